// The preparer and display-scaling windows: what each shows when it opens, and what it stores
// when the user works in it and closes it.
#include "ShellTestSupport.h"

#include "shell/Form14.h"
#include "shell/FormScaling.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

using namespace platform;
namespace pt = platform::testing;

namespace {

// Md is the settings section every test in this file writes with Put and reads back with Get.
constexpr const char* Md = "Kestrum_Md";
// Unset marks a table entry that Store skips, so the window finds nothing stored under that key at
// all.
constexpr const char* Unset = nullptr;  // a setting never stored

// The fixture adds only Store, so a case table can mix keys that are stored with keys that are
// never stored.
class PrefsWindowTest : public ShellTest {
protected:
    // Only Unset is skipped: an empty string is stored as an empty value, which the "empty and odd
    // values" case treats differently from a key never stored.
    void Store(const char* key, const char* value)
    {
        if (value != Unset)
            Put(Md, key, value);
    }
};

// Each case stores its values, opens the window, checks the two text boxes and four check boxes,
// closes it untouched and checks all six keys.
TEST_F(PrefsWindowTest, PreparerWindowShowsTheStoredChoicesAndStoresWhatItShowsWhenClosed)
{
    const struct Case {
        const char* name;
        // stored and saved follow the order of keys below.
        const char* stored[6];  // PreparerName, PreparerOffice, NameCheck, OfficeCheck, DateCheck, ShadedCheck
        int shown[4];           // the four check boxes as the window opens
        // saved also gives the expected text of the two boxes as the window opens, because closing
        // without changes stores exactly what the boxes show.
        const char* saved[6];   // after closing at once
    } cases[] = {
        {"first use", {Unset, Unset, Unset, Unset, Unset, Unset}, {1, 1, 1, 0}, {"", "", "Yes", "Yes", "Yes", "No"}},
        {"every choice off",
         {"Pat Lee", "Lee & Ames, LLC", "No", "No", "No", "No"},
         {0, 0, 0, 0},
         {"Pat Lee", "Lee & Ames, LLC", "No", "No", "No", "No"}},
        // Anything but "No" prints; only "Yes" shades.
        {"empty and odd values",
         {"  Pat  ", "", "", "no", "YES", "yes"},
         {1, 1, 1, 0},
         {"  Pat  ", "", "Yes", "Yes", "Yes", "No"}},
        {"shading on", {"A", "B", "Yes", "Yes", "Yes", "Yes"}, {1, 1, 1, 1}, {"A", "B", "Yes", "Yes", "Yes", "Yes"}},
    };
    // Same order as Case::stored and Case::saved, so index i ties a value to its key.
    const char* keys[6] = {"PreparerName", "PreparerOffice", "NameCheck", "OfficeCheck", "DateCheck", "ShadedCheck"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tearing down and setting up again gives each case an empty settings store, so a key
        // written by an earlier case, including by the close, does not count as stored here.
        TearDown();
        SetUp();
        for (int i = 0; i < 6; ++i)
            Store(keys[i], c.stored[i]);

        // The window opens non-modally: the test keeps working in it after the call returns.
        Form14& f = ShowPreparerWindow(nullptr);
        EXPECT_TRUE(f.Visible());
        EXPECT_FALSE(f.IsModalShown());
        EXPECT_EQ(f.PreparerName.Text().toStdString(), c.saved[0]);
        EXPECT_EQ(f.PreparerOffice.Text().toStdString(), c.saved[1]);
        EXPECT_EQ(f.PrintNameCheck.Value(), c.shown[0]);
        EXPECT_EQ(f.PrintOfficeCheck.Value(), c.shown[1]);
        EXPECT_EQ(f.PrintDateCheck.Value(), c.shown[2]);
        EXPECT_EQ(f.PrintShadedCheck.Value(), c.shown[3]);

        // Closing unloads the form and writes all six keys, even those never stored; on first use
        // that is "", "", "Yes", "Yes", "Yes", "No".
        pt::CloseByUser(f);
        EXPECT_FALSE(IsInstanceLoaded<Form14>());
        // The key name goes into the failure message so a mismatch names its setting.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Get(Md, keys[i]), c.saved[i]) << keys[i];
    }
}

TEST_F(PrefsWindowTest, PreparerWindowStoresWhatTheUserChanged)
{
    Form14& f = ShowPreparerWindow(nullptr);
    // A double quote would break the case file's fields: it becomes an apostrophe.
    pt::TypeInto(f.PreparerName, "Dana \"DJ\" O'Hara");
    pt::TypeInto(f.PreparerOffice, "Family Law Group");
    // A click flips a box from its opening state: on first use the name box opens ticked, so it
    // stores "No", and the shaded box opens clear, so it stores "Yes".
    pt::Click(f.PrintNameCheck);
    pt::Click(f.PrintShadedCheck);
    // SetValue sets the box without a click, putting it in the greyed state 2 that no click here
    // produces.
    f.PrintDateCheck.SetValue(2);  // greyed counts as ticked
    pt::CloseByUser(f);

    // Both double quotes become apostrophes; the apostrophe already in the name is kept as it is.
    EXPECT_EQ(Get(Md, "PreparerName"), "Dana 'DJ' O'Hara");
    EXPECT_EQ(Get(Md, "PreparerOffice"), "Family Law Group");
    EXPECT_EQ(Get(Md, "NameCheck"), "No");
    EXPECT_EQ(Get(Md, "OfficeCheck"), "Yes");
    EXPECT_EQ(Get(Md, "DateCheck"), "Yes");
    EXPECT_EQ(Get(Md, "ShadedCheck"), "Yes");

    // The printers read the same choices.
    const PreparerChoices p = ReadPreparerChoices();
    // ReadPreparerChoices turns the stored "Yes"/"No" texts into booleans, so "No" for NameCheck
    // reads as printName false.
    EXPECT_EQ(p.name, "Dana 'DJ' O'Hara");
    EXPECT_EQ(p.office, "Family Law Group");
    EXPECT_FALSE(p.printName);
    EXPECT_TRUE(p.printOffice);
    EXPECT_TRUE(p.printDate);
    EXPECT_TRUE(p.shadeIndividualExpenses);
}

TEST_F(PrefsWindowTest, PrintersReadEmptyChoicesAsFreshInstallDefaults)
{
    // Nothing stored: names, offices and dates print, nothing is shaded; merely opening and
    // closing the window changes none of that.
    const PreparerChoices fresh = ReadPreparerChoices();
    EXPECT_TRUE(fresh.printName && fresh.printOffice && fresh.printDate);
    EXPECT_FALSE(fresh.shadeIndividualExpenses);
    // Opening and closing in one call stores the first-use values, which must read back as the
    // same four defaults as nothing stored.
    pt::CloseByUser(ShowPreparerWindow(nullptr));
    const PreparerChoices after = ReadPreparerChoices();
    EXPECT_TRUE(after.printName && after.printOffice && after.printDate);
    EXPECT_FALSE(after.shadeIndividualExpenses);
}

TEST_F(PrefsWindowTest, PreparerWindowOpenedAgainKeepsItsSizeAndWhatWasTyped)
{
    // A fixed fake screen gives both opens the same screen to size against.
    SetFakeScreen(ScreenInfo{1024, 768, 15, 15});
    Form14& f = ShowPreparerWindow(nullptr);
    const float width = f.Width(), fontSize = f.PreparerName.FontSize();
    pt::TypeInto(f.PreparerName, "Kim");
    // The second call hands back the window already open, checked by address, and does not reload
    // the boxes from settings, so "Kim" survives although nothing is stored yet.
    Form14& again = ShowPreparerWindow(nullptr);
    EXPECT_EQ(&again, &f);
    EXPECT_EQ(f.Width(), width);
    EXPECT_EQ(f.PreparerName.FontSize(), fontSize);
    EXPECT_EQ(f.PreparerName.Text(), "Kim");
    pt::CloseByUser(f);
    // The typed name reaches the settings only when the window is closed.
    EXPECT_EQ(Get(Md, "PreparerName"), "Kim");
}

// Preferences that cannot be saved (here a file stands where the settings folder would be, which
// stops every user) stay for the session, and closing the window says so once.
TEST_F(PrefsWindowTest, PreparerChoicesThatCannotBeSavedStayForTheSessionAndAreToldOnce)
{
    // The temporary folder and the blocker file inside it are removed when the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString blocker = dir.filePath("blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The settings folder is asked for beneath a plain file, so creating it fails with ENOTDIR,
    // the error the message below quotes.
    const QString folder = blocker + "/settings";
    // The variable points the settings folder at the path that cannot be made.
    qputenv("MDCALC_SETTINGS_DIR", folder.toLocal8Bit());

    Form14& f = ShowPreparerWindow(nullptr);
    pt::TypeInto(f.PreparerName, "Pat Lee");
    // The OK answer is queued before closing, because the close is what shows the message box.
    pt::AnswerNextMsgBox(msgbox::OK);
    pt::CloseByUser(f);
    const auto told = pt::ShownOfKind("MsgBox");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].title, "Preferences Not Saved");
    // The message quotes the folder with native separators and the system's text for ENOTDIR.
    EXPECT_EQ(told[0].text.toStdString(),
              ("Your preferences could not be saved in the folder " + QDir::toNativeSeparators(folder) + ": " +
               qt_error_string(ENOTDIR) +
               ".\n\nWhat you choose stays in effect until you close the program, but it will not be kept for "
               "next time.")
                  .toStdString());
    // Get still returns the value: it is held for the session although the write failed.
    EXPECT_EQ(Get(Md, "PreparerName"), "Pat Lee");
    EXPECT_EQ(ReadPreparerChoices().name, "Pat Lee");

    // Opened again, the window shows the name; closed again, nothing more is said.
    Form14& again = ShowPreparerWindow(nullptr);
    EXPECT_EQ(again.PreparerName.Text(), "Pat Lee");
    pt::TypeInto(again.PreparerOffice, "Lee & Ames");
    pt::CloseByUser(again);
    // Still one message box: a second failed save says nothing more.
    EXPECT_EQ(pt::ShownOfKind("MsgBox").size(), 1u);
    EXPECT_EQ(Get(Md, "PreparerOffice"), "Lee & Ames");

    // Written once the folder can be made.
    ASSERT_TRUE(QFile::remove(blocker));
    // With the blocker gone the folder can be made; FlushSettings writes the values held so far
    // and reports success.
    EXPECT_TRUE(FlushSettings());
    // The file is named after the section: the folder, then Kestrum_Md.ini.
    QFile settings(folder + "/" + Md + ".ini");
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray content = settings.readAll();
    // The file content is printed if the check fails.
    EXPECT_TRUE(content.contains("PreparerName=Pat Lee")) << content.constData();
}

// Opens the scaling window over a stand-in case window and runs `work` in it while it is up.
void WithScalingWindow(const std::function<void(FormScaling&)>& work)
{
    // The handler runs when the modal window named "FormScaling" shows: it runs work on it and
    // closes it, so work sees the window up and the test resumes only after it has gone.
    pt::AnswerNextModal("FormScaling", [&](Form& f) {
        // The cast is sound because the handler is tied to the window name "FormScaling".
        auto& w = static_cast<FormScaling&>(f);
        work(w);
        pt::CloseByUser(w);
    });
    ShowScalingWindow(nullptr);
}

TEST_F(PrefsWindowTest, ScalingWindowStoresTheTypedFactorInItsShortFormOrOne)
{
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"0.5", "0.5"}, {"1", "1"},       {"0.49", "1"},    {"2", "1"},        {"abc", "1"},
        {".75", "0.75"}, {"0.80", "0.8"}, {"0.7 of it", "0.7"}, {"", "1"}, {"-0.6", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Starting from 0.9 each time means a stored "1" can only have come from applying.
        Put(Md, "MonAdj", "0.9");
        WithScalingWindow([&](FormScaling& w) {
            pt::ReplaceText(w.Adjustment, c.typed);
            pt::Click(w.ApplyScaling);
            // The box shows what was stored; applying does not close the window.
            EXPECT_EQ(w.Adjustment.Text().toStdString(), c.stored);
            EXPECT_EQ(Get(Md, "MonAdj"), c.stored);
            EXPECT_TRUE(w.Visible());
        });
        EXPECT_FALSE(IsInstanceLoaded<FormScaling>());
        // A rejected value falls back to "1" without any message box.
        EXPECT_TRUE(pt::ShownOfKind("Box").empty());
    }
}

TEST_F(PrefsWindowTest, ScalingWindowOpensOnTheStoredFactorSoApplyingKeepsIt)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"0.8", "0.8"}, {"0.50", "0.5"}, {"", "1"}, {"abc", "1"}, {"1.5", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Put(Md, "MonAdj", c.stored);
        WithScalingWindow([&](FormScaling& w) {
            EXPECT_EQ(w.Adjustment.Text().toStdString(), c.shown);
            pt::Click(w.ApplyScaling);
        });
        EXPECT_EQ(Get(Md, "MonAdj"), c.shown);
    }
}

TEST_F(PrefsWindowTest, ScalingResetStoresOne)
{
    Put(Md, "MonAdj", "0.6");
    WithScalingWindow([&](FormScaling& w) {
        // The typed 0.55 is never applied: reset replaces both the box and the setting with "1".
        pt::ReplaceText(w.Adjustment, "0.55");
        pt::Click(w.ReSetScaling);
        EXPECT_EQ(w.Adjustment.Text(), "1");
        EXPECT_EQ(Get(Md, "MonAdj"), "1");
    });
}

TEST_F(PrefsWindowTest, WindowsShowTheirCaptionsAndTexts)
{
    Form14& p = ShowPreparerWindow(nullptr);
    EXPECT_EQ(p.Caption(), "Preparer's Name and Office");
    // The double blank inside this caption is expected exactly as it stands.
    EXPECT_EQ(p.PrintNameCheck.Caption(), "Show This Name On Printed  Reports");
    EXPECT_EQ(p.PrintShadedCheck.Caption(),
              "On Shared Worksheet Printouts, Always Shade Out Individual Expenses on Lines 13 a,b,c,d");
    // Every caption is shown whole.
    for (const CheckBox* box : {&p.PrintNameCheck, &p.PrintOfficeCheck, &p.PrintDateCheck, &p.PrintShadedCheck})
        EXPECT_EQ(box->CaptionLines().join(' '), box->Caption()) << box->Name().toStdString();

    WithScalingWindow([&](FormScaling& w) {
        EXPECT_EQ(w.Caption(), "Program Display Scaling");
        EXPECT_EQ(w.Scaling.Caption(), "Scaling Adjustment");
        EXPECT_EQ(w.ApplyScaling.Caption(), "Apply Scaling at Next Start-up of This Program");
        EXPECT_EQ(w.ReSetScaling.Caption(), " Reset Scaling to Default");
        // Both scaling buttons carry the tag "1000".
        EXPECT_EQ(w.ApplyScaling.Tag(), "1000");
        EXPECT_EQ(w.ReSetScaling.Tag(), "1000");
        EXPECT_TRUE(w.Scale.Locked());
        EXPECT_TRUE(w.Scale.Text().startsWith("This tool is primarily provided"));
        // The long apply caption must still fit on one line.
        EXPECT_EQ(w.ApplyScaling.CaptionLines().size(), 1);
    });
}

} // namespace
