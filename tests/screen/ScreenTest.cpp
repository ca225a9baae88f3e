#include "ScreenTest.h"

#include "model/TheModel.h"
#include "platform/Fonts.h"
#include "platform/ScreenMetrics.h"
#include "shell/Startup.h"

using namespace platform;
namespace ht = platform::testing;

void ScreenTest::SetUp()
{
    WindowTest::SetUp();
    settingsDir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(settingsDir_->isValid());
    previousSettingsDir_ = qgetenv("MDCALC_SETTINGS_DIR");
    qputenv("MDCALC_SETTINGS_DIR", settingsDir_->path().toUtf8());
    RegisterBundledFonts();
    SetEndProgramHandler([] {});
    ResetProgramEndRequest();
}

void ScreenTest::TearDown()
{
    WindowTest::TearDown();
    SetEndProgramHandler({});
    ResetProgramEndRequest();
    SetFakeScreen(std::nullopt);
    TheModel().Reset();
    if (previousSettingsDir_.isEmpty())
        qunsetenv("MDCALC_SETTINGS_DIR");
    else
        qputenv("MDCALC_SETTINGS_DIR", previousSettingsDir_);
}

void ScreenTest::ExpectReadable(const Form& form, const std::string& what, std::span<const ht::AllowedCover> allowed)
{
    const QStringList problems = ht::UnreadableTexts(form, allowed);
    EXPECT_TRUE(problems.isEmpty()) << what << " (" << form.Name().toStdString() << "):\n"
                                    << problems.join('\n').toStdString();
    // The window itself lies on the screen, frame and caption included.
    if (form.WindowState() == Form::Normal && form.MdiParent() == nullptr) {
        const WorkArea a = ScreenWorkArea();
        const double pixel = ScreenTwipsPerPixelX();
        EXPECT_GE(form.Left(), a.left - pixel) << what;
        EXPECT_GE(form.Top(), a.top - pixel) << what;
        EXPECT_LE(form.Left() + form.Width(), a.left + a.width + pixel) << what;
        EXPECT_LE(form.Top() + form.Height(), a.top + a.height + pixel) << what;
    }
}
