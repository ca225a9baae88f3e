#include "shell/Form20.h"

#include "model/TheModel.h"
#include "platform/Errors.h"
#include "platform/Forms.h"
#include "platform/Settings.h"
#include "runtime/Runtime.h"
#include "shell/DesignStyles.h"
#include "shell/OpenedWindows.h"
#include "shell/Prefs.h"
#include "shell/ScaleTheme.h"
#include "shell/TabHook.h"

#include <QString>

#include <string>

using namespace platform;

namespace {

namespace ds = design;

constexpr OleColor DefaultThemeColor = 8421504;   // grey
constexpr OleColor DefaultBackColor = 12632319;   // light rose
constexpr OleColor DefaultForeColor = 0;          // black
constexpr OleColor SysButtonFace = SystemColor(syscolor::ButtonFace);

// Each style: what it saves and sets, and which colours it lets the user choose.
struct LookRow {
    const char* visualStyle;  // saved "VisualStyle"
    const char* borderStyle;  // saved "BorderStyle"
    bool useVisualStyles;
    int border;
    bool themeColor, backColor, fontColor;  // colour buttons offered
};
constexpr LookRow kLooks[] = {
    /* Themed   */ {"False", "5", false, 5, true, true, false},
    /* Standard */ {"True", "3", true, 3, false, true, true},
    /* Solid    */ {"False", "3", false, 3, false, true, true},
};

const LookRow& Look(Form20::ButtonLook look)
{
    return kLooks[static_cast<int>(look)];
}

// Designed with the Solid style chosen, so the theme colour is not offered.
constexpr LayoutRow kForm20Layout[] = {
    Row("Frame6", ds::GroupFrame, "Form Background Color", 120, 2820, 6960, 900),
    Row("Picture4", ds::Swatch, 240, 390, 480, 300),
    Row("Picture5", ds::Swatch, 3600, 390, 480, 300),
    Row("FormDefault", ds::Option, "Pellanor Default", 840, 405, 2520, 270).Tab(10),
    Row("FormWin", ds::Option, "Your Desktop's Default", 4200, 405, 2640, 270).Tab(11),
    Row("Button4", ds::PushButton, "Click To Use This Button Style and Button Color In Program", 120, 3840, 6960, 480)
        .Tab(12),
    Row("Frame5", ds::GroupFrame, "Select Button Colors", 3600, 120, 3480, 2580),
    Row("SetDefault", ds::PlainButton, "Click To ReSet To The Original Button Colors And Style", 240, 1920, 3000, 480)
        .Tab(9),
    Row("Picture1", ds::Swatch, 2520, 345, 720, 330).Hidden(),
    Row("Picture2", ds::Swatch, 2520, 885, 720, 330),
    Row("Picture3", ds::Swatch, 2520, 1425, 720, 330),
    Row("ButtonPlus1", ds::OwnLookButton, "Theme Color", 240, 300, 2160, 420).Disabled().Tab(6),
    Row("ButtonPlus2", ds::OwnLookButton, "Back Color", 240, 840, 2160, 420).Tab(7),
    Row("ButtonPlus3", ds::OwnLookButton, "Font Color", 240, 1380, 2160, 420).Tab(8),
    Row("Frame1", ds::GroupFrame, "Select Button Style", 120, 120, 3360, 2580),
    Row("Option3", ds::Option, "Solid", 240, 435, 1200, 270).Chosen().Tab(0),
    Row("Option2", ds::Option, "Standard", 240, 1035, 1200, 270).Tab(2),
    Row("Option1", ds::Option, "Themed", 240, 1635, 1200, 270).Tab(4),
    Row("Button", ds::OwnLookButton, "Themed", 1560, 1560, 1560, 420).Tab(5),
    Row("Button2", ds::OwnLookButton, "Standard", 1560, 960, 1560, 420).Tab(3),
    Row("Button3", ds::OwnLookButton, "Solid", 1560, 360, 1560, 420).Tab(1),
};

// The three colours of the palette table: the system colours and the program's own.
struct PaletteColors {
    OleColor titleFore, back, textFore;
};
constexpr PaletteColors SystemColors{SystemColor(syscolor::ActiveTitleBar), SysButtonFace,
                                     SystemColor(syscolor::ButtonText)};
constexpr PaletteColors MakerColors{OwnTitleBlue, OwnBackGrey, OwnTextBlack};

void ApplyPalette(Form& Window, const PaletteColors& from, const PaletteColors& to)
{
    for (Control* c : Window.Controls()) {
        if (!c->HasColors())
            continue;
        Try([&] {
            if (c->ForeColor() == from.titleFore)
                c->SetForeColor(to.titleFore);
        });
        Try([&] {
            if (c->BackColor() == from.back)
                c->SetBackColor(to.back);
        });
        Try([&] {
            if (c->ForeColor() == from.textFore)
                c->SetForeColor(to.textFore);
        });
    }
    if (Window.Name() == QLatin1String("Form16"))
        Window.SetBackColor(to.back);
}

std::string ColorText(OleColor c)
{
    return std::to_string(c);
}

} // namespace

// ---- palettes -----------------------------------------------------------------------------------

void ApplyMakerPalette(Form& Window)
{
    ApplyPalette(Window, SystemColors, MakerColors);
}

void ApplySystemPalette(Form& Window)
{
    ApplyPalette(Window, MakerColors, SystemColors);
}

// ---- the window ---------------------------------------------------------------------------------

Form20::Form20() : Form("Form20")
{
    SetCaption(QStringLiteral("Button Color Picker"));
    SetClientSize(7200, 4440);
    SetFixedDialog(true);

    // The samples are each designed in their own style, which nothing changes; only their
    // colours follow the swatches.
    Button.SetBorderStyle(5);
    Button.SetThemeColor(DefaultThemeColor);
    Button.SetBackColor(DefaultBackColor);
    Button2.SetBorderStyle(3);
    Button2.SetUseVisualStyles(true);
    Button2.SetThemeColor(FromRGB(0, 255, 0));
    Button3.SetBorderStyle(3);
    Button3.SetUseVisualStyles(false);
    Button3.SetThemeColor(DefaultBackColor);
    Button3.SetBackColor(DefaultBackColor);
    for (CommandButton* b : {&Button, &Button2, &Button3})
        b->SetForeColor(DefaultForeColor);

    ApplyLayout(*this, kForm20Layout);

    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Button.Click = [this] { Button_Click(); };
    Button2.Click = [this] { Button2_Click(); };
    Button3.Click = [this] { Button3_Click(); };
    ButtonPlus1.Click = [this] { ButtonPlus1_Click(); };
    ButtonPlus2.Click = [this] { ButtonPlus2_Click(); };
    ButtonPlus3.Click = [this] { ButtonPlus3_Click(); };
    SetDefault.Click = [this] { SetDefault_Click(); };
    Button4.Click = [this] { Button4_Click(); };
    FormDefault.Click = [this] { FormDefault_Click(); };
    FormWin.Click = [this] { FormWin_Click(); };
}

std::span<const LayoutRow> Form20::DesignLayout()
{
    return kForm20Layout;
}

void Form20::Form_Load()
{
    const ButtonSettings saved = ButtonSettings::Read();
    auto color = [](const std::string& text) {
        const auto v = runtime::CDbl(text);
        const auto l = v ? runtime::CLng(*v) : std::nullopt;
        return l ? static_cast<OleColor>(*l) : OleColor{0};
    };
    Picture1.SetBackColor(color(saved.ThemeColor));
    Picture2.SetBackColor(color(saved.BackColor));
    Picture3.SetBackColor(color(saved.ForeColor));
    for (CommandButton* b : {&Button, &Button2, &Button3, &Button4}) {
        b->SetThemeColor(Picture1.BackColor());
        b->SetBackColor(Picture2.BackColor());
        b->SetForeColor(Picture3.BackColor());
    }

    const bool visual = QString::fromStdString(saved.VisualStyle).trimmed().compare(QLatin1String("True"),
                                                                                     Qt::CaseInsensitive) == 0;
    const auto border = runtime::CDbl(saved.BorderStyle);
    const ButtonLook look = visual                     ? ButtonLook::Standard
                            : border && *border == 3.0 ? ButtonLook::Solid
                                                       : ButtonLook::Themed;
    SelectLook(look);
    ShowLookControls(look);

    // Opening the window re-applies the stored palette; anything but the program's own
    // palette is the system palette from now on.
    if (prefs::Get(prefs::AppLook, "ScreenDefault") == "PN")
        FormDefault.SetValue(true);
    else
        FormWin.SetValue(true);
}

Form20::ButtonLook Form20::SelectedLook() const
{
    if (Option1.Value())
        return ButtonLook::Themed;
    if (Option2.Value())
        return ButtonLook::Standard;
    return ButtonLook::Solid;
}

void Form20::ShowLookControls(ButtonLook look)
{
    const LookRow& row = Look(look);
    ButtonPlus1.SetEnabled(row.themeColor);
    Picture1.SetVisible(row.themeColor);
    ButtonPlus2.SetEnabled(row.backColor);
    Picture2.SetVisible(row.backColor);
    ButtonPlus3.SetEnabled(row.fontColor);
    Picture3.SetVisible(row.fontColor);
}

void Form20::ChooseLook(ButtonLook look)
{
    ShowLookControls(look);
    const LookRow& row = Look(look);
    Button4.SetThemeColor(Picture1.BackColor());
    Button4.SetBackColor(Picture2.BackColor());
    Button4.SetForeColor(Picture3.BackColor());
    Button4.SetBorderStyle(row.border);
    Button4.SetUseVisualStyles(row.useVisualStyles);
}

void Form20::SelectLook(ButtonLook look)
{
    OptionButton& option = look == ButtonLook::Themed     ? Option1
                            : look == ButtonLook::Standard ? Option2
                                                           : Option3;
    if (option.Value())
        ChooseLook(look);
    else
        option.SetValue(true);  // its Click makes the choice
}

void Form20::Option1_Click() { ChooseLook(ButtonLook::Themed); }
void Form20::Option2_Click() { ChooseLook(ButtonLook::Standard); }
void Form20::Option3_Click() { ChooseLook(ButtonLook::Solid); }
void Form20::Button_Click() { SelectLook(ButtonLook::Themed); }
void Form20::Button2_Click() { SelectLook(ButtonLook::Standard); }
void Form20::Button3_Click() { SelectLook(ButtonLook::Solid); }
void Form20::ButtonPlus1_Click() { ChooseColor(1); }
void Form20::ButtonPlus2_Click() { ChooseColor(2); }
void Form20::ButtonPlus3_Click() { ChooseColor(3); }

void Form20::ChooseColor(int which)
{
    CommonDialog& dialog = which == 1 ? CommonDialog1 : which == 2 ? CommonDialog2 : CommonDialog3;
    PictureBox& swatch = which == 1 ? Picture1 : which == 2 ? Picture2 : Picture3;
    // Opens on the colour last chosen in this dialog (black the first time).
    dialog.Flags = cdl::CCRGBInit;
    dialog.CancelError = true;
    try {
        dialog.ShowColor();
    } catch (const DialogCancelled&) {
        return;
    }
    const OleColor chosen = dialog.Color;
    swatch.SetBackColor(chosen);
    for (CommandButton* b : {&Button, &Button2, &Button3, &Button4}) {
        if (which == 1)
            b->SetThemeColor(chosen);
        else if (which == 2)
            b->SetBackColor(chosen);
        else
            b->SetForeColor(chosen);
    }
}

void Form20::SetSwatchColors(OleColor theme, OleColor back, OleColor fore)
{
    Picture1.SetBackColor(theme);
    Picture2.SetBackColor(back);
    Picture3.SetBackColor(fore);
    for (CommandButton* b : {&Button, &Button2, &Button3, &Button4}) {
        b->SetThemeColor(theme);
        b->SetBackColor(back);
        b->SetForeColor(fore);
    }
}

void Form20::SetDefault_Click()
{
    SetSwatchColors(DefaultThemeColor, DefaultBackColor, DefaultForeColor);
    SelectLook(ButtonLook::Themed);
}

void Form20::ApplyButtonStyle(Form& Window)
{
    const LookRow& row = Look(SelectedLook());
    ButtonSettings s;
    s.BackColor = ColorText(Picture2.BackColor());
    s.ForeColor = ColorText(Picture3.BackColor());
    s.ThemeColor = ColorText(Picture1.BackColor());
    s.VisualStyle = row.visualStyle;
    s.BorderStyle = row.borderStyle;
    for (Control* c : Window.Controls())
        Try([&] {
            if (HasButtonMarker(*c))
                ApplyButtonSettings(*c, s);
        });
}

void Form20::Button4_Click()
{
    for (const char* name : ButtonStyleWindows)
        if (Form* w = FindForm(QString::fromLatin1(name)))
            ApplyButtonStyle(*w);
    {
        SettingsBatch batch;
        prefs::Save(prefs::AppLook, "ThemeColor", ColorText(Picture1.BackColor()));
        prefs::Save(prefs::AppLook, "BackColor", ColorText(Picture2.BackColor()));
        prefs::Save(prefs::AppLook, "ForeColor", ColorText(Picture3.BackColor()));
        const LookRow& row = Look(SelectedLook());
        prefs::Save(prefs::AppLook, "VisualStyle", row.visualStyle);
        prefs::Save(prefs::AppLook, "BorderStyle", row.borderStyle);
    }
    Unload();
}

void Form20::FormDefault_Click()
{
    ChoosePalette(true);
}

void Form20::FormWin_Click()
{
    ChoosePalette(false);
}

void Form20::ChoosePalette(bool programPalette)
{
    for (const char* name : PaletteWindows) {
        Form* w = FindForm(QString::fromLatin1(name));
        if (w == nullptr)
            continue;
        if (programPalette)
            ApplyMakerPalette(*w);
        else
            ApplySystemPalette(*w);
    }
    // The income windows' tab controls take the palette's background where they paint the
    // button face; it shows the next time they repaint.
    for (const char* name : {"Form12", "Form13"})
        if (Form* w = FindForm(QString::fromLatin1(name)))
            if (auto* tab = dynamic_cast<TabControl*>(w->FindControl(QStringLiteral("SSTab1"))))
                HookTabWithPalette(*tab, programPalette);
    prefs::Save(prefs::AppLook, "ScreenDefault", programPalette ? "PN" : "Sys");

    // The two swatches always show the two palettes' backgrounds.
    Picture4.SetBackColor(OwnBackGrey);
    Picture5.SetBackColor(SysButtonFace);
    TheModel().PaletteBackColor = programPalette ? OwnBackGrey : SysButtonFace;
}

void ShowButtonColorWindow(Form* owner)
{
    Form20& f = FormInstance<Form20>();
    ScaleAndThemeForm(f);
    ShowModalOver(f, owner);
    if (Form20* still = LoadedInstance<Form20>())
        still->Unload();
}
