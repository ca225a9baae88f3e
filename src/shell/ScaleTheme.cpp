#include "shell/ScaleTheme.h"

#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "runtime/Runtime.h"
#include "platform/ScreenMetrics.h"
#include "shell/Prefs.h"
#include "model/TheModel.h"
#include "shell/DesignStyles.h"

#include <algorithm>
#include <optional>

using platform::Control;
using platform::Form;
using platform::OleColor;
// A layout statement that fails is passed over so one odd control never stops the rest.
using platform::Try;

namespace {

constexpr OleColor SysTitleBar = platform::SystemColor(platform::syscolor::ActiveTitleBar);
constexpr OleColor SysButtonFace = platform::SystemColor(platform::syscolor::ButtonFace);
constexpr OleColor SysButtonText = platform::SystemColor(platform::syscolor::ButtonText);

std::optional<OleColor> ColorFromText(const std::string& text)
{
    const auto v = runtime::CDbl(text);
    if (!v)
        return std::nullopt;
    const auto l = runtime::CLng(*v);
    if (!l)
        return std::nullopt;
    return static_cast<OleColor>(*l);
}

// Text to a yes/no value: "True"/"False" in any case, or a number (non-zero is true).
std::optional<bool> BoolFromText(const std::string& text)
{
    QString t = QString::fromStdString(text).trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const auto v = runtime::CDbl(text))
        return *v != 0.0;
    return std::nullopt;
}

std::optional<int> IntFromText(const std::string& text)
{
    const auto v = runtime::CDbl(text);
    if (!v)
        return std::nullopt;
    const auto i = runtime::CInt(*v);
    if (!i)
        return std::nullopt;
    return static_cast<int>(*i);
}

void ScaleFont(Control& c, double factor)
{
    if (c.HasFont())
        c.SetFontSize(static_cast<float>(c.FontSize() * factor));
}

void ScaleWindow(Form& Frm)
{
    Try([&] { Frm.SetWidth(static_cast<float>(Frm.Width() * TheModel().DisplayScaleX)); });
    Try([&] { Frm.SetHeight(static_cast<float>(Frm.Height() * TheModel().DisplayScaleY)); });
    Try([&] { Frm.SetTop(static_cast<float>(Frm.Top() * TheModel().DisplayScaleY)); });
}

void ApplyAdjustment()
{
    const double adj = ScreenAdjustment();
    TheModel().DisplayScaleX *= adj;
    TheModel().DisplayScaleY *= adj;
    TheModel().DisplayScaleMin *= adj;
}

void LoadIfNeeded(Form& Frm)
{
    if (!Frm.IsLoaded())
        Frm.Load();
}

void MaximiseIfLoaded(const char* name)
{
    if (Form* f = platform::FindForm(QString::fromLatin1(name)))
        f->SetWindowState(Form::Maximized);
}

} // namespace

ScreenFactors ReadScreenFactors()
{
    CaseModel& m = TheModel();
    m.ScreenTwipsPerPixelX = platform::ScreenTwipsPerPixelX();
    m.ScreenTwipsPerPixelY = platform::ScreenTwipsPerPixelY();
    const auto widthTwips = static_cast<float>(platform::ScreenWidthTwips());
    const auto heightTwips = static_cast<float>(platform::ScreenHeightTwips());
    m.ScreenHeightPx = heightTwips / m.ScreenTwipsPerPixelY;
    m.ScreenWidthPx = widthTwips / m.ScreenTwipsPerPixelX;

    ScreenFactors f;
    f.y = heightTwips / 9000.0f;
    f.x = widthTwips / 12000.0f;
    f.min = f.x > f.y ? f.y : f.x;
    return f;
}

double ScreenAdjustment()
{
    const std::string text = prefs::Get(prefs::AppMd, "MonAdj");
    const auto v = runtime::CDbl(text);
    if (!v || *v < 0.5 || *v > 1.0)
        return 1.0;
    // An adjustment that brings a screen wider than 640 pixels down to the factor of a 640 x 480
    // large-font screen would make the program refuse to start; there it counts as none.
    const ScreenFactors f = ReadScreenFactors();
    if (TheModel().ScreenWidthPx > 640.0f && static_cast<float>(static_cast<double>(f.x) * *v) == 0.64f)
        return 1.0;
    return *v;
}

ButtonSettings ButtonSettings::Read()
{
    ButtonSettings s;
    s.ThemeColor = prefs::Get(prefs::AppLook, "ThemeColor");
    s.BackColor = prefs::Get(prefs::AppLook, "BackColor");
    s.ForeColor = prefs::Get(prefs::AppLook, "ForeColor");
    s.VisualStyle = prefs::Get(prefs::AppLook, "VisualStyle");
    s.BorderStyle = prefs::Get(prefs::AppLook, "BorderStyle");
    return s;
}

bool HasButtonMarker(const Control& c)
{
    const auto v = runtime::CDbl(c.Tag().toStdString());
    return v && *v == 1000.0;
}

void ApplyButtonSettings(Control& c, const ButtonSettings& s)
{
    if (c.HasColors()) {
        if (const auto back = ColorFromText(s.BackColor))
            c.SetBackColor(*back);
        if (const auto fore = ColorFromText(s.ForeColor))
            c.SetForeColor(*fore);
    }
    auto* button = dynamic_cast<platform::CommandButton*>(&c);
    if (button == nullptr)
        return;
    if (const auto theme = ColorFromText(s.ThemeColor))
        button->SetThemeColor(*theme);
    if (const auto visual = BoolFromText(s.VisualStyle))
        button->SetUseVisualStyles(*visual);
    if (const auto border = IntFromText(s.BorderStyle))
        button->SetBorderStyle(*border);
}

void SwapControlPalette(Control& c, const std::string& screenDefault)
{
    if (!c.HasColors())
        return;
    OleColor fore = c.ForeColor();
    OleColor back = c.BackColor();
    if (screenDefault == "PN") {
        if (fore == SysTitleBar)
            fore = OwnTitleBlue;
        if (back == SysButtonFace)
            back = OwnBackGrey;
        if (fore == SysButtonText)
            fore = OwnTextBlack;
    } else if (screenDefault == "Sys") {
        if (fore == OwnTitleBlue)
            fore = SysTitleBar;
        if (back == OwnBackGrey)
            back = SysButtonFace;
        if (fore == OwnTextBlack)
            fore = SysButtonText;
    }
    c.SetColors(back, fore);  // one change on screen for both
}

namespace {

void SetScreenFactors()
{
    CaseModel& m = TheModel();
    const ScreenFactors f = ReadScreenFactors();
    m.DisplayScaleY = f.y;
    m.DisplayScaleX = f.x;
    m.DisplayScaleMin = f.min;
}

// A window stretched by the factors must still fit the screen's work area, frame and caption
// included: where it would not, the factors that window is scaled with (and that the caller
// reads afterwards) are lowered to what fits, so the window and its contents shrink alike.
void FitFactorsToWorkArea(const Form& Frm)
{
    if (Frm.WindowState() != Form::Normal || Frm.MdiParent() != nullptr)
        return;
    CaseModel& m = TheModel();
    const platform::WorkArea area = platform::ScreenWorkArea();
    const double width = Frm.Width(), height = Frm.Height();
    bool limited = false;
    if (width > 0 && width * m.DisplayScaleX > area.width) {
        m.DisplayScaleX = area.width / width;
        limited = true;
    }
    if (height > 0 && height * m.DisplayScaleY > area.height) {
        m.DisplayScaleY = area.height / height;
        limited = true;
    }
    if (limited)
        m.DisplayScaleMin = std::min({m.DisplayScaleMin, m.DisplayScaleX, m.DisplayScaleY});
}

void ScaleFormAndControls(Form& Frm)
{
    CaseModel& m = TheModel();
    const QString& name = Frm.Name();
    FitFactorsToWorkArea(Frm);
    ScaleWindow(Frm);
    const ButtonSettings buttons = ButtonSettings::Read();
    const std::string screenDefault = prefs::Get(prefs::AppLook, "ScreenDefault");
    const bool ownsBackColor = name == QLatin1String("Box") || name == QLatin1String("Form16") ||
                               name == QLatin1String("frmSplash");

    // Copy: a handler run by a property change may not add controls, but be safe.
    const std::vector<Control*> controls = Frm.Controls();
    for (Control* c : controls) {
        Try([&] {
            if (m.DisplayScaleMin <= 1.0)
                ScaleFont(*c, m.DisplayScaleMin);
        });
        if (c->HasGeometry()) {
            Try([&] { c->SetLeft(static_cast<float>(c->Left() * m.DisplayScaleX)); });
            Try([&] { c->SetTop(static_cast<float>(c->Top() * m.DisplayScaleY)); });
            Try([&] { c->SetWidth(static_cast<float>(c->Width() * m.DisplayScaleX)); });
            Try([&] { c->SetHeight(static_cast<float>(c->Height() * m.DisplayScaleY)); });
        }
        Try([&] {
            if (m.DisplayScaleMin > 1.0)
                ScaleFont(*c, m.DisplayScaleMin);
        });
        Try([&] {
            if (HasButtonMarker(*c))
                ApplyButtonSettings(*c, buttons);
        });
        Try([&] { SwapControlPalette(*c, screenDefault); });
        if (ownsBackColor) {
            if (screenDefault == "PN")
                Frm.SetBackColor(OwnBackGrey);
            else if (screenDefault == "Sys")
                Frm.SetBackColor(SysButtonFace);
        }
    }

    Try([&] {
        if (name == QLatin1String("Form20")) {
            if (Control* p4 = Frm.FindControl(QStringLiteral("Picture4")))
                p4->SetBackColor(OwnBackGrey);
            if (Control* p5 = Frm.FindControl(QStringLiteral("Picture5")))
                p5->SetBackColor(SysButtonFace);
        } else if (name == QLatin1String("FormVS")) {
            if (Control* vs = Frm.FindControl(QStringLiteral("VS")))
                vs->SetBackColor(design::White);
        } else if (name == QLatin1String("Form16")) {
            Frm.SetWindowState(Form::Maximized);
        }
    });
}

// The tab control keeps the controls of the pages not shown far to the left: the walk selects
// the pages in turn until the control's Left reads 0 or more, and scales it there. It only looks
// where the controls lie, so the pages are selected quietly: no tab Click runs (a Click handler
// may build other windows), and the page the walk ends on is shown once at the end.
void ScaleTabFormControls(Form& Frm, const ButtonSettings& buttons)
{
    CaseModel& m = TheModel();
    FitFactorsToWorkArea(Frm);
    ScaleWindow(Frm);

    auto* tab = dynamic_cast<platform::TabControl*>(Frm.FindControl(QStringLiteral("SSTab1")));
    const std::string screenDefault = prefs::Get(prefs::AppLook, "ScreenDefault");
    std::optional<platform::TabControl::QuietPages> quiet;
    if (tab != nullptr)
        quiet.emplace(*tab);
    auto selectTab = [&](int t) { return tab != nullptr && tab->SetTab(t); };

    const std::vector<Control*> controls = Frm.Controls();
    for (Control* c : controls) {
        Try([&] { selectTab(0); });
        Try([&] {
            if (m.DisplayScaleMin <= 1.0)
                ScaleFont(*c, m.DisplayScaleMin);
        });
        if (c->HasGeometry()) {
            Try([&] { c->SetTop(static_cast<float>(c->Top() * m.DisplayScaleY)); });
            Try([&] { c->SetWidth(static_cast<float>(c->Width() * m.DisplayScaleX)); });
            Try([&] { c->SetHeight(static_cast<float>(c->Height() * m.DisplayScaleY)); });
        }
        Try([&] {
            if (m.DisplayScaleMin > 1.0)
                ScaleFont(*c, m.DisplayScaleMin);
        });
        Try([&] {
            if (HasButtonMarker(*c))
                ApplyButtonSettings(*c, buttons);
        });
        // Try the first four pages.
        if (c->HasGeometry()) {
            Try([&] {
                for (int page = 0; page <= 4; ++page) {
                    if (page > 0 && !selectTab(page))
                        break;
                    if (c->Left() >= 0.0f) {
                        c->SetLeft(static_cast<float>(c->Left() * m.DisplayScaleX));
                        break;
                    }
                    if (page == 3) {
                        selectTab(4);
                        break;
                    }
                }
            });
        }
        Try([&] { SwapControlPalette(*c, screenDefault); });
    }
    quiet.reset();

    if (tab != nullptr) {
        Try([&] { tab->SetTabMaxWidth(static_cast<float>(tab->TabMaxWidth() * m.DisplayScaleX)); });
        Try([&] { tab->SetTabHeight(static_cast<float>(tab->TabHeight() * m.DisplayScaleY)); });
        // The tab captions' font was scaled with the controls, once, like every other font.
        if (static_cast<float>(m.DisplayScaleX) == 0.8f)
            Try([&] { tab->SetWidth(static_cast<float>(tab->Width() * 0.8)); });
        if (static_cast<float>(m.DisplayScaleX) == 0.64f)
            Try([&] { tab->SetWidth(static_cast<float>(tab->Width() * 0.64)); });
    }
    MaximiseIfLoaded("Form12");
    MaximiseIfLoaded("Form13");
}

void NoteScaled(Form& Frm)
{
    const CaseModel& m = TheModel();
    Frm.SetScaled({m.DisplayScaleX, m.DisplayScaleY, m.DisplayScaleMin});
}

void UseFactorsOf(const Form& Frm)
{
    CaseModel& m = TheModel();
    m.DisplayScaleX = Frm.ScaledWith().x;
    m.DisplayScaleY = Frm.ScaledWith().y;
    m.DisplayScaleMin = Frm.ScaledWith().min;
}

} // namespace

void FitWindowToWorkArea(Form& Frm)
{
    const platform::WorkArea area = platform::ScreenWorkArea();
    if (Frm.Width() > area.width)
        Frm.SetWidth(static_cast<float>(area.width));
    if (Frm.Height() > area.height)
        Frm.SetHeight(static_cast<float>(area.height));
}

void ScaleAndThemeForm(Form& Frm)
{
    CaseModel& m = TheModel();
    SetScreenFactors();

    LoadIfNeeded(Frm);
    const double unadjustedMin = m.DisplayScaleMin;
    const QString& name = Frm.Name();

    // The results window's fonts are tuned for one common screen.
    if (name == QLatin1String("Form5") && m.ScreenWidthPx == 1280.0f && m.ScreenHeightPx == 960.0f) {
        if (m.ScreenTwipsPerPixelX == 12.0f)
            m.DisplayScaleMin = 1.24;
        else if (m.ScreenTwipsPerPixelX == 15.0f)
            m.DisplayScaleMin = 1.58;
    }

    // The preview is laid out for the real screen; it applies the adjustment when it closes.
    if (name != QLatin1String("FormVS"))
        ApplyAdjustment();

    // A window still loaded keeps the scaling it got when it was loaded, and the caller gets
    // the factors it was scaled with, to size what it adds.
    if (Frm.Scaled()) {
        UseFactorsOf(Frm);
    } else {
        ScaleFormAndControls(Frm);
        NoteScaled(Frm);
    }

    if (name == QLatin1String("Form5"))
        m.DisplayScaleMin = unadjustedMin;
}

void ScaleAndThemeTabForm(Form& Frm)
{
    SetScreenFactors();
    const ButtonSettings buttons = ButtonSettings::Read();

    LoadIfNeeded(Frm);
    ApplyAdjustment();
    if (Frm.Scaled()) {
        UseFactorsOf(Frm);
    } else {
        ScaleTabFormControls(Frm, buttons);
        NoteScaled(Frm);
    }
}
