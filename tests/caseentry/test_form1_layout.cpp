// The case window as built matches the design recorded control by control: place, caption or
// text, colours, font, visibility, state and keyboard order (ControlDump.h).
#include "caseentry/Form1.h"

#include "platform/ControlDump.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace platform;

namespace {

// Taken from the window as designed; regenerate with the disabled test below only when the design
// itself changes.
constexpr ControlChecksum kForm1Design[] = {
    {"", 0xd140054a}, {"Frame4", 0x4c339606}, {"Label11", 0x420dd9b6}, {"ClaimantName", 0x44cc7554},
    {"ParentFrame", 0xd4350033}, {"Label20", 0x13906341}, {"OptionMother", 0x0b4305b4},
    {"OptionFather", 0xb5cef575}, {"NumChildLabel", 0xbd2a7de7}, {"NumChild", 0x379b23b0},
    {"MinChildLabel", 0x30ad9f7b}, {"MinChild", 0x8ea99a61}, {"Label3", 0xe6feaff4}, {"ClaimAge", 0x78ebe04f},
    {"Label2", 0x9ee731d3}, {"YrsMarriage", 0x1da2a132}, {"Label5", 0x9a9d0ffd}, {"EdSkillScore", 0xe03fe0f1},
    {"RunWaWs", 0x65dd61a9}, {"EdSkillsCommand", 0xf2cea669}, {"ClearAll", 0x226068e3},
    {"Frame1", 0xc0dfcfa1}, {"NoMinorOption", 0x3e9af024}, {"CustodialOption", 0xba49cc8c},
    {"NonCustodialOption", 0x49320be6}, {"SharedOption", 0x40d9546a}, {"SplitOption", 0xd941c1bc},
    {"SharedCalc", 0x517b2892}, {"ShareSplitFrame", 0x15da9274}, {"Label18", 0xff6e101f},
    {"Label19", 0x824ac09f}, {"PercentOfTime", 0x5a1a4b98}, {"ClaimDays", 0x9f19194a},
    {"PercentOfTimeValue", 0x59f36782}, {"Label17", 0x9c8af3b9}, {"PayerDays", 0xfbdfb88e},
    {"PayerPerCent", 0xb746e3e1}, {"Frame10", 0xa6a912e1}, {"ClaimantPossessionSplit", 0x4bbe4cfe},
    {"OtherPossessionSplit", 0xa52495d2}, {"FrameDay", 0x80eb6f25}, {"ClaimDayCareLabel", 0x02b2c97e},
    {"ClaimDayCare", 0xc1ad24c4}, {"ClaimNumCareLabel", 0x564ba5b4}, {"ClaimNumCare", 0xba702424},
    {"OtherDayCareLabel", 0xf98f324f}, {"OtherDayCare", 0xa4a91bdd}, {"PayerNumCareLabel", 0x55b2a921},
    {"OtherNumCare", 0x02e7b629}, {"Frame3", 0x58a6e304}, {"Frame5", 0xe72f3052},
    {"ClaimHeadHouse", 0x28e55d80}, {"ClaimSingle", 0x8336c4f8}, {"ClaimMarried", 0x95b0883d},
    {"ClaimItemizedCheck", 0x9c0f4fed}, {"ClaimSelfCheck", 0xf713928c}, {"Label7", 0x27b9534e},
    {"ClaimGrossInc", 0x361957d2}, {"EnterClaimIncome", 0x3af75897}, {"Label1", 0xb07b5377},
    {"ClaimDependents", 0x79810695}, {"Label9", 0x070834f7}, {"ClaimDepend17", 0xfa955a41},
    {"Label8", 0x010008e2}, {"ClaimDepend6", 0xd241e096}, {"Label13", 0x381f7096}, {"Label23", 0x8e7b4f89},
    {"ClaimStateTaxCombo", 0x44488b69}, {"ClaimStateTax", 0xd7cf6084}, {"Label25", 0x37f85d44},
    {"ClaimLocalTaxCombo", 0x6bb76cb9}, {"Label21", 0xf2f52e5d}, {"Frame2", 0xfb118bcb},
    {"Frame6", 0x86d1a09d}, {"PayerHeadHouse", 0xc75f6c7a}, {"PayerSingle", 0xba51a9be},
    {"PayerMarried", 0x48a44cd3}, {"PayerItemizedCheck", 0xbeb7e0ea}, {"PayerSelfCheck", 0x7ed7c6da},
    {"Label4", 0x889b3bf3}, {"PayGrossInc", 0xf5cc6a94}, {"EnterPayerIncome", 0x11094889},
    {"Label15", 0x1f07320d}, {"PayerDependents", 0x23d732b4}, {"Label10", 0x7c79f42d},
    {"PayerDepend17", 0xf347e8a4}, {"Label12", 0xfc5309a6}, {"PayerDepend6", 0xcb28974d},
    {"Label14", 0x00b3497e}, {"Label24", 0x70f02f0d}, {"PayerStateTaxCombo", 0x1fb8ac62},
    {"PayerStateTax", 0x3302faff}, {"Label22", 0xc73e2006}, {"PayerLocalTaxCombo", 0xa58bca10},
    {"Label26", 0x1acaaa72}, {"Frame8", 0x7f6e299b}, {"ClaimHealthCareLabel", 0x5a9f5bbd},
    {"ClaimHealthCare", 0xa5d2023d}, {"ClaimExtraordLabel", 0x28a96f9c}, {"ClaimExtraord", 0xe4b3a830},
    {"ClaimMedLabel", 0x68547048}, {"ClaimMed", 0x93376b9d}, {"OtherHealthCareLabel", 0x589636a4},
    {"OtherHealthCare", 0xf0d97baf}, {"OtherExtraordLabel", 0x39df85df}, {"OtherExtraord", 0x6fa5fe0c},
    {"OtherMedLabel", 0x5088b723}, {"OtherMed", 0x406798ae}, {"Frame9", 0xf48fa188},
    {"ClaimSpecialLabel", 0xbbd22013}, {"ClaimSpecial", 0xad584f7d}, {"OtherSpecialLabel", 0x395780b0},
    {"OtherSpecial", 0xddfc9cc6}, {"Frame7", 0x27fddd23}, {"Label6", 0x9908b92e},
    {"CurrentMaintTransfer", 0xa3e77954}, {"OptionTaxedToPayer", 0x691a51db},
    {"OptionTaxedToPayee", 0xc8c96628}, {"ChildSupport", 0xa626404b}, {"CSLabel", 0x603cf123},
    {"ChildSupportButton", 0x8a2a7ec7}, {"AlimonyButton", 0x3c44f580}, {"CharacterizationFrame", 0x2714cdb9},
    {"CharOption1", 0x3a736659}, {"CharOption2", 0x94f13b3c}, {"CharOption3", 0x24c239af},
    {"TradeMark", 0x56dee708}, {"lblProductName", 0xda3f0831}, {"lblVersion", 0x673be182},
    {"FIle", 0xfa8d4f83}, {"Save", 0xad9c8396}, {"Open", 0xce7f55b9}, {"FileSep1", 0x17a09bfa},
    {"Quit", 0x689f7fd6}, {"Print", 0x58247a91}, {"PrinterSetup", 0xfa570553}, {"PrintSep1", 0x0d8d725e},
    {"PrintScreenImage", 0xd3de62eb}, {"PrintSep2", 0xbadc290f}, {"PrintPopUp", 0x97ef1f8e},
    {"PR", 0x6e22d4d6}, {"ChangePrintDefault", 0xe254fa63}, {"PRSep1", 0xdd3092d6}, {"DataLoc", 0x180aa9fa},
    {"LastLocation", 0xc1a867fc}, {"DataLocSep1", 0xa16b4068}, {"USerDefault", 0xb8aab059},
    {"PRSep2", 0x32cb2681}, {"Colors", 0xe57eb8fb}, {"PRSep3", 0xa1e3769c}, {"Scaling", 0x34107078},
    {"PRSep4", 0xb458c8b7}, {"ExtrapDef", 0x15603d6a}, {"dont", 0x44b44673}, {"ExtrapSep1", 0x4c829b57},
    {"Curve", 0xbb7d6d95}, {"ExtrapSep2", 0xf2640ed2}, {"Linear", 0xf6c8fa41}, {"CSTable", 0x74284842},
    {"ProposedTables", 0x6409f85f}, {"PriorTables", 0xf8cabaad}, {"Tools", 0x84d20a6d}, {"DB", 0x087e3b4a},
    {"ToolsSep1", 0xe3b5b43a}, {"IRA", 0xb5aa67ee}, {"ToolsSep2", 0x6a496b4b}, {"FinCalc", 0x336e8be2},
    {"ToolsSep3", 0x4e46d79c}, {"OnightE", 0xad07871c}, {"AssetIndex", 0xbf6a6aa4}, {"View", 0x3d956cc9},
    {"NewHelp", 0xd670cfd9}, {"ViewSep1", 0x6f4e72ba}, {"ViewManual", 0x8020228e}, {"ViewSep2", 0x6ec90a19},
    {"WSInstructions", 0x363dbe9a}, {"Split", 0x02cc0446}, {"DualWS", 0x8df9c3d7}, {"Shared", 0x6161df28},
    {"Colorado", 0x43157458}, {"SumDays", 0x4d204ee1}, {"SquaredDays", 0x1687297e},
    {"ChildFrame(0)", 0xc7d837ea}, {"ChildLabel(0)", 0x97ae7421}, {"ClaimChild(0)", 0x66e7742c},
    {"OtherChild(0)", 0x4323ee0d}, {"ChildFrame(1)", 0x2bc9f85d}, {"ChildLabel(1)", 0x16062344},
    {"ClaimChild(1)", 0x77f1c65e}, {"OtherChild(1)", 0x12bee453}, {"ChildFrame(2)", 0x8342ebe6},
    {"ChildLabel(2)", 0xc0278dd4}, {"ClaimChild(2)", 0xe217db68}, {"OtherChild(2)", 0x28bb3631},
    {"ChildFrame(3)", 0xf86461d7}, {"ChildLabel(3)", 0x670db35b}, {"ClaimChild(3)", 0x1ea639a1},
    {"OtherChild(3)", 0xa42b4cae}, {"ChildFrame(4)", 0x94c68236}, {"ChildLabel(4)", 0x4108a0e3},
    {"ClaimChild(4)", 0x2a3f08f7}, {"OtherChild(4)", 0xdbcf54f8}, {"ChildFrame(5)", 0xf5a36fed},
    {"ChildLabel(5)", 0xca667053}, {"ClaimChild(5)", 0xc0825a68}, {"OtherChild(5)", 0x9fefa399},
};

class Form1LayoutTest : public ::testing::Test {
protected:
    void SetUp() override { DiscardAllForms(); }
    void TearDown() override { DiscardAllForms(); }
    FakeScreenScope screen_{ScreenInfo{800, 600, 15, 15}};
};

TEST_F(Form1LayoutTest, EveryControlOpensAsDesigned)
{
    const QStringList problems = CompareWithChecksums(FormInstance<Form1>(), kForm1Design);
    for (const QString& p : problems)
        ADD_FAILURE() << p.toStdString();
}

// The window's lines, then the rows of the table above.
TEST_F(Form1LayoutTest, DISABLED_PrintDesign)
{
    Form1& f = FormInstance<Form1>();
    std::cout << DumpControls(f).join(QLatin1Char('\n')).toStdString() << "\n\n"
              << ChecksumTableSource(f).toStdString();
}

} // namespace
