#include "shell/OpenedWindows.h"

#include "platform/Form.h"
#include "platform/TestHarness.h"

#include <array>

using namespace platform;

namespace {

constexpr std::array<const char*, 1> kCaseWindow{"Form1"};
constexpr std::array<const char*, 2> kResults{"Form5", "Form3"};
constexpr std::array<const char*, 1> kChildSupportResults{"Form5"};
constexpr std::array<const char*, 1> kAlimonyResults{"Form3"};
constexpr std::array<const char*, 1> kPreview{"FormVS"};
constexpr std::array<const char*, 1> kPension{"Form7"};
constexpr std::array<const char*, 1> kWithdrawal{"Form72t"};
constexpr std::array<const char*, 2> kIncome{"Form12", "Form13"};
constexpr std::array<const char*, 2> kBusiness{"Form26", "Form27"};
constexpr std::array<const char*, 2> kBonus{"FormBonusCS", "FormBonusAlm"};
constexpr std::array<const char*, 3> kCaseAndResults{"Form1", "Form5", "Form3"};
// The preparer's name is changed from the case window, the results and the worksheet.
constexpr std::array<const char*, 4> kPreparerOpeners{"Form1", "Form5", "Form3", "Form9"};

constexpr OpenedWindow kOpened[] = {
    {"Form2", "skills table", kCaseWindow},
    {"Form16", "parenting time", kCaseWindow},
    {"Form14", "preparer's name and office", kPreparerOpeners},
    {"FormScaling", "display scaling", kCaseWindow},
    {"Form20", "button colours", kCaseWindow},
    {"FormOnight", "overnight count estimator", kCaseAndResults},
    {"Form23", "income imputation", kIncome},
    {"FormBus", "About The Business Deduction Dialog", kBusiness},
    {"Form10", "tax credits", kResults},
    {"FormBonusCS", "child support bonus calculator", kChildSupportResults},
    {"FormDepends", "dependency/overnight flip tool", kChildSupportResults},
    {"FormBonusAlm", "alimony bonus calculator", kAlimonyResults},
    {"Form4", "About Present Value", kAlimonyResults},
    {"Form18", "bonus help", kBonus},
    {"Form8", "pension valuation help", kPension},
    {"Form72tA", "About 72t Methods", kWithdrawal},
    {"Form72tB", "About 72t Interest", kWithdrawal},
    {"FormFind", "Find Text", kPreview},
    {"Form17", "PDF notice", kPreview},
};

// Checked in tests: a window shown over an opener the list does not give it.
void CheckListed(const Form& window, const Form& opener)
{
    if (!IsTestMode())
        return;
    if (const OpenedWindow* entry = OpenedWindowNamed(window.Name()))
        for (const char* name : entry->openers)
            if (opener.Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return;
    testing::ReportFailure(QStringLiteral("%1 was shown over %2, which the windows opened from another do not list")
                               .arg(window.Name(), opener.Name()));
}

void PlaceOver(Form& window, const Form* opener)
{
    if (opener != nullptr)
        CheckListed(window, *opener);
    if (window.Visible())
        return;
    if (opener != nullptr)
        window.CenterOver(*opener);
    else
        window.CenterOnScreen();
}

} // namespace

std::span<const OpenedWindow> WindowsOpenedFromAnother()
{
    return kOpened;
}

const OpenedWindow* OpenedWindowNamed(const QString& name)
{
    for (const OpenedWindow& w : kOpened)
        if (name.compare(QLatin1String(w.window), Qt::CaseInsensitive) == 0)
            return &w;
    return nullptr;
}

void ShowOver(Form& window, const Form* opener)
{
    PlaceOver(window, opener);
    window.Show();
}

void ShowModalOver(Form& window, Form* opener)
{
    PlaceOver(window, opener);
    window.ShowModal(opener);
}
