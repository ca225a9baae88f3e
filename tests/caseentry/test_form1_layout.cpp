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
    {"", 0xd140054a}, {"Frame4", 0xbdc84809}, {"Label11", 0xe50b9f11}, {"ClaimantName", 0x44cc7554},
    {"ParentFrame", 0x3c7c64f0}, {"Label20", 0x58022d06}, {"OptionMother", 0xe66ab251},
    {"OptionFather", 0x747f070c}, {"NumChildLabel", 0x24dc1c6f}, {"NumChild", 0x9aa805b2},
    {"MinChildLabel", 0xa35cf129}, {"MinChild", 0x4cbfadaf}, {"Label3", 0xaba58998}, {"ClaimAge", 0x59cbbc59},
    {"Label2", 0x2373ba99}, {"YrsMarriage", 0xce08ce00}, {"Label5", 0x2b2cf8a1}, {"EdSkillScore", 0x23e311f3},
    {"RunWaWs", 0x48b29024}, {"EdSkillsCommand", 0xda6c55b8}, {"ClearAll", 0x09d95166},
    {"Frame1", 0x408a8de6}, {"NoMinorOption", 0xac3c48c2}, {"CustodialOption", 0x913a910a},
    {"NonCustodialOption", 0x84d54954}, {"SharedOption", 0x5c833d58}, {"SplitOption", 0xd0f09352},
    {"SharedCalc", 0x17870515}, {"ShareSplitFrame", 0x53398f7d}, {"Label18", 0xe1d4623e},
    {"Label19", 0xabe2dfa0}, {"PercentOfTime", 0x2e7504bd}, {"ClaimDays", 0x4eee1b6f},
    {"PercentOfTimeValue", 0x95575d5b}, {"Label17", 0x3ca73b9f}, {"PayerDays", 0xbe3f155b},
    {"PayerPerCent", 0x1e74b677}, {"Frame10", 0x18eea3a9}, {"ClaimantPossessionSplit", 0xb0a5e9b5},
    {"OtherPossessionSplit", 0x39ceda79}, {"FrameDay", 0x546a3a63}, {"ClaimDayCareLabel", 0xfd1f7b8a},
    {"ClaimDayCare", 0x4c411fdc}, {"ClaimNumCareLabel", 0xd5ae6a1e}, {"ClaimNumCare", 0x7abd6196},
    {"OtherDayCareLabel", 0x95ae7983}, {"OtherDayCare", 0x40db1631}, {"PayerNumCareLabel", 0x0c95589d},
    {"OtherNumCare", 0x0b34874b}, {"Frame3", 0x8c3be134}, {"Frame5", 0xf8305ea8},
    {"ClaimHeadHouse", 0x1b61a2ed}, {"ClaimSingle", 0x15bf6fa0}, {"ClaimMarried", 0x6fa53ff0},
    {"ClaimItemizedCheck", 0xdb823679}, {"ClaimSelfCheck", 0xb8c684a4}, {"Label7", 0x4ae9649f},
    {"ClaimGrossInc", 0x1379f67e}, {"EnterClaimIncome", 0x3c2db931}, {"Label1", 0x71e70bfc},
    {"ClaimDependents", 0x0db4a8f9}, {"Label9", 0x30b46b80}, {"ClaimDepend17", 0x7883c7e3},
    {"Label8", 0x22cdc7e1}, {"ClaimDepend6", 0x31e7b419}, {"Label13", 0x2f71ecd3}, {"Label23", 0x9bfeea4e},
    {"ClaimStateTaxCombo", 0x13a58e93}, {"ClaimStateTax", 0x91ca3784}, {"Label25", 0x5031bea8},
    {"ClaimLocalTaxCombo", 0xfeb28143}, {"Label21", 0xd446978f}, {"Frame2", 0xbd88f093},
    {"Frame6", 0x399c832d}, {"PayerHeadHouse", 0xf4967c38}, {"PayerSingle", 0xa3f41544},
    {"PayerMarried", 0x0ace54ae}, {"PayerItemizedCheck", 0xa78b71bd}, {"PayerSelfCheck", 0x249bcaf8},
    {"Label4", 0xb989d60f}, {"PayGrossInc", 0x19e63377}, {"EnterPayerIncome", 0xccfe4c8e},
    {"Label15", 0x3b7be93f}, {"PayerDependents", 0x2ecf3d19}, {"Label10", 0xcba713bd},
    {"PayerDepend17", 0xbab1304b}, {"Label12", 0x098c24d0}, {"PayerDepend6", 0xa0b8b5c6},
    {"Label14", 0x905d3dfa}, {"Label24", 0x5e27e523}, {"PayerStateTaxCombo", 0xa75dd51c},
    {"PayerStateTax", 0xf283e2d7}, {"Label22", 0x56b8123f}, {"PayerLocalTaxCombo", 0x00347881},
    {"Label26", 0xc6c13476}, {"Frame8", 0xe31ec015}, {"ClaimHealthCareLabel", 0x05bd6d35},
    {"ClaimHealthCare", 0x3b8ed45e}, {"ClaimExtraordLabel", 0x21c6a8ee}, {"ClaimExtraord", 0x9c89fda3},
    {"ClaimMedLabel", 0x1d2e9dc4}, {"ClaimMed", 0xd85f976e}, {"OtherHealthCareLabel", 0x407e5b7a},
    {"OtherHealthCare", 0x8bbb43bc}, {"OtherExtraordLabel", 0x6c47d44b}, {"OtherExtraord", 0x0e510a15},
    {"OtherMedLabel", 0x9ee51555}, {"OtherMed", 0xa0e5d2b3}, {"Frame9", 0xb2f1e3bc},
    {"ClaimSpecialLabel", 0x2dce7d00}, {"ClaimSpecial", 0x802fc5ff}, {"OtherSpecialLabel", 0xaab637e6},
    {"OtherSpecial", 0xf8976a74}, {"Frame7", 0x3ae48e93}, {"Label6", 0x721a0c5c},
    {"CurrentMaintTransfer", 0xfa0fcb0c}, {"OptionTaxedToPayer", 0xcfa43a0f},
    {"OptionTaxedToPayee", 0xaf7fd890}, {"ChildSupport", 0xf52935fd}, {"CSLabel", 0x05a33430},
    {"ChildSupportButton", 0xce2c239d}, {"AlimonyButton", 0x7154af97}, {"CharacterizationFrame", 0x6b101ec2},
    {"CharOption1", 0x96b4b22a}, {"CharOption2", 0x17396529}, {"CharOption3", 0x30854f9a},
    {"TradeMark", 0x8919c257}, {"lblProductName", 0x76414b60}, {"lblVersion", 0x24995f11},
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
    {"ChildFrame(0)", 0x9bf50534}, {"ChildLabel(0)", 0x76c570bf}, {"ClaimChild(0)", 0xfa39c5f7},
    {"OtherChild(0)", 0xfe510828}, {"ChildFrame(1)", 0x65d4bdca}, {"ChildLabel(1)", 0x39826665},
    {"ClaimChild(1)", 0xd41cbf1b}, {"OtherChild(1)", 0x61d9c4f0}, {"ChildFrame(2)", 0x4af485eb},
    {"ChildLabel(2)", 0x3744eb33}, {"ClaimChild(2)", 0x291e36df}, {"OtherChild(2)", 0x01d9ab30},
    {"ChildFrame(3)", 0x93b77f81}, {"ChildLabel(3)", 0x6553f8b9}, {"ClaimChild(3)", 0x1e14548f},
    {"OtherChild(3)", 0x22ab10ec}, {"ChildFrame(4)", 0xc8d2f6a2}, {"ChildLabel(4)", 0xd43771cf},
    {"ClaimChild(4)", 0xb28d3197}, {"OtherChild(4)", 0xd57753bb}, {"ChildFrame(5)", 0x5ce39dd0},
    {"ChildLabel(5)", 0xf9ee3c88}, {"ClaimChild(5)", 0x54abc6ea}, {"OtherChild(5)", 0xeb54c80b},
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
