// The program's own words: its texts speak of the user's desktop and of PDF readers in general,
// never of another platform or of one vendor's product.
#include "ShellTestSupport.h"

#include "alimony/Form3.h"
#include "alimony/Form4.h"
#include "alimony/FormBonusAlm.h"
#include "calculators/Form7.h"
#include "calculators/Form72t.h"
#include "calculators/FormFin.h"
#include "caseentry/Form1.h"
#include "engineui/Form10.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form23.h"
#include "income/Form26.h"
#include "income/Form27.h"
#include "income/FormBus.h"
#include "parenting/Form16.h"
#include "parenting/FormDepends.h"
#include "parenting/FormOnight.h"
#include "results/Form18.h"
#include "results/Form5.h"
#include "results/FormBonusCS.h"
#include "worksheet/Form9.h"
#include "worksheet/MDIForm1.h"

#include "platform/ControlDump.h"
#include "shell/Form14.h"
#include "shell/Form17.h"
#include "shell/Form2.h"
#include "shell/Form20.h"
#include "shell/Form6.h"
#include "shell/FormFind.h"
#include "shell/FormScaling.h"
#include "shell/FormVS.h"
#include "shell/MessageBox.h"

#include <QRegularExpression>

#include <functional>

using namespace platform;

namespace {

class OwnWords : public ShellTest {};

TEST_F(OwnWords, NoWindowNamesAnotherPlatformOrAVendorsProduct)
{
    const std::function<Form&()> windows[] = {
        [] () -> Form& { return FormInstance<frmSplash>(); },
        [] () -> Form& { return FormInstance<Box>(); },
        [] () -> Form& { return FormInstance<Form1>(); },
        [] () -> Form& { return FormInstance<Form2>(); },
        [] () -> Form& { return FormInstance<Form3>(); },
        [] () -> Form& { return FormInstance<Form4>(); },
        [] () -> Form& { return FormInstance<Form5>(); },
        [] () -> Form& { return FormInstance<Form6>(); },
        [] () -> Form& { return FormInstance<Form7>(); },
        [] () -> Form& { return FormInstance<Form9>(); },
        [] () -> Form& { return FormInstance<Form10>(); },
        [] () -> Form& { return FormInstance<Form12>(); },
        [] () -> Form& { return FormInstance<Form13>(); },
        [] () -> Form& { return FormInstance<Form14>(); },
        [] () -> Form& { return FormInstance<Form16>(); },
        [] () -> Form& { return FormInstance<Form17>(); },
        [] () -> Form& { return FormInstance<Form18>(); },
        [] () -> Form& { return FormInstance<Form20>(); },
        [] () -> Form& { return FormInstance<Form23>(); },
        [] () -> Form& { return FormInstance<Form26>(); },
        [] () -> Form& { return FormInstance<Form27>(); },
        [] () -> Form& { return FormInstance<Form72t>(); },
        [] () -> Form& { return FormInstance<Form72tA>(); },
        [] () -> Form& { return FormInstance<Form72tB>(); },
        [] () -> Form& { return FormInstance<FormBonusAlm>(); },
        [] () -> Form& { return FormInstance<FormBonusCS>(); },
        [] () -> Form& { return FormInstance<FormBus>(); },
        [] () -> Form& { return FormInstance<FormDepends>(); },
        [] () -> Form& { return FormInstance<FormFin>(); },
        [] () -> Form& { return FormInstance<FormFind>(); },
        [] () -> Form& { return FormInstance<FormOnight>(); },
        [] () -> Form& { return FormInstance<FormScaling>(); },
        [] () -> Form& { return FormInstance<FormVS>(); },
        [] () -> Form& { return FormInstance<MDIForm1>(); },
    };
    static const QRegularExpression otherPlatform(QStringLiteral("\\b(Windows|Microsoft|Adobe|Acrobat)\\b"));
    for (const auto& build : windows) {
        Form& form = build();
        SCOPED_TRACE(form.Name().toStdString());
        for (const QString& line : DumpControls(form)) {
            EXPECT_FALSE(otherPlatform.match(line).hasMatch()) << line.toStdString();
        }
    }

    // The two texts that did.
    EXPECT_EQ(FormInstance<Form20>().FormWin.Caption(), "Your Desktop's Default");
    EXPECT_TRUE(FormInstance<Form17>().Label2.Caption().contains(
        "which can be viewed or printed with a PDF reader. PDF is a suitable file format"));
    EXPECT_TRUE(FormInstance<Form17>().Label2.Caption().endsWith(
        "NOTE: Saving this image is not a substitute for saving your case data to file."));
}

} // namespace
