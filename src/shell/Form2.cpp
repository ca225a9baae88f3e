#include "shell/Form2.h"

#include "shell/DesignStyles.h"
#include "shell/TabHook.h"

using namespace platform;

namespace {

namespace ds = design;

// One cell of a scoring table: row i of a column, the rows under the column headings.
constexpr LayoutRow Cell(const char* column, int i, const char* text, float left, float width)
{
    return Row(column, ds::PlainLabel, text, left, 660 + 420.0f * static_cast<float>(i), width, 240).Element(i);
}

// Columns of the two tables (left, width), in twips inside their frame.
constexpr float BandLeft = 480, BandWidth = 3600, IncomeScoreLeft = 4440, IncomeScoreWidth = 1200;
constexpr float LevelLeft = 240, LevelWidth = 3960, EdScoreLeft = 4320, EdScoreWidth = 900, RangeLeft = 5340,
                RangeWidth = 1200;

constexpr LayoutRow kForm2Layout[] = {
    Row("SSTab1", ds::Tabs, 120, 120, 7200, 3840).Tab(0),
    Row("RichTextBox1", ds::NoteText,
        "The Education Skills Score, in reference to these tables, is a continuum based on how marketable the "
        "claimant is given his/her education and skills. The question to ask is does the claimant possess the sort "
        "of education or training that makes him/her marketable (at the defined level) in the short to mid run. "
        "Education equivalents and/or gross income potential should be considered. The scale should also be used "
        "in relation to the claimant's past labor market history. See the program documentation for further "
        "information and direction on this score.",
        240, 600, 6720, 3000)
        .Font(9.0f),

    // "Score By Income"
    Row("Frame2", ds::HolderFrame, 180, 480, 6840, 3240),
    Row("Label4", ds::PlainLabel, "Present Income Potential", BandLeft, 240, BandWidth, 240).Bold(),
    Row("Label5", ds::PlainLabel, "Score", IncomeScoreLeft, 240, IncomeScoreWidth, 240).Bold(),
    Cell("IncomeBand", 0, "$0 - $20,000", BandLeft, BandWidth),
    Cell("IncomeBand", 1, "$20,000 - $32,000", BandLeft, BandWidth),
    Cell("IncomeBand", 2, "$32,000 - $45,000", BandLeft, BandWidth),
    Cell("IncomeBand", 3, "$45,000 - $55,000", BandLeft, BandWidth),
    Cell("IncomeBand", 4, "$55,000 - $84,000", BandLeft, BandWidth),
    Cell("IncomeBand", 5, "$84,000 +", BandLeft, BandWidth),
    Cell("IncomeScore", 0, "14-15", IncomeScoreLeft, IncomeScoreWidth).Bold(),
    Cell("IncomeScore", 1, "11-13", IncomeScoreLeft, IncomeScoreWidth).Bold(),
    Cell("IncomeScore", 2, "8-11", IncomeScoreLeft, IncomeScoreWidth).Bold(),
    Cell("IncomeScore", 3, "6-8", IncomeScoreLeft, IncomeScoreWidth).Bold(),
    Cell("IncomeScore", 4, "3-6", IncomeScoreLeft, IncomeScoreWidth).Bold(),
    Cell("IncomeScore", 5, "0-2", IncomeScoreLeft, IncomeScoreWidth).Bold(),

    // "Score By Education"
    Row("Frame1", ds::HolderFrame, 180, 480, 6840, 3240),
    Row("Label1", ds::PlainLabel, "Level of Education", LevelLeft, 240, LevelWidth, 240).Bold(),
    Row("Label2", ds::PlainLabel, "Score", EdScoreLeft, 240, EdScoreWidth, 240).Bold(),
    Row("Label3", ds::PlainLabel, "Range", RangeLeft, 240, RangeWidth, 240).Bold(),
    Cell("EdLevel", 0, "No High School Diploma", LevelLeft, LevelWidth),
    Cell("EdLevel", 1, "High School Diploma", LevelLeft, LevelWidth),
    Cell("EdLevel", 2, "College Credits (at least 30, but no degree)", LevelLeft, LevelWidth),
    Cell("EdLevel", 3, "College Degree", LevelLeft, LevelWidth),
    Cell("EdLevel", 4, "Master's Degree", LevelLeft, LevelWidth),
    Cell("EdLevel", 5, "PhD/Professional Degree", LevelLeft, LevelWidth),
    Cell("EdScore", 0, "15", EdScoreLeft, EdScoreWidth).Bold(),
    Cell("EdScore", 1, "12", EdScoreLeft, EdScoreWidth).Bold(),
    Cell("EdScore", 2, "9", EdScoreLeft, EdScoreWidth).Bold(),
    Cell("EdScore", 3, "6", EdScoreLeft, EdScoreWidth).Bold(),
    Cell("EdScore", 4, "3", EdScoreLeft, EdScoreWidth).Bold(),
    Cell("EdScore", 5, "0", EdScoreLeft, EdScoreWidth).Bold(),
    Cell("EdRange", 0, "(13-15)", RangeLeft, RangeWidth),
    Cell("EdRange", 1, "(11-13)", RangeLeft, RangeWidth),
    Cell("EdRange", 2, "(8-11)", RangeLeft, RangeWidth),
    Cell("EdRange", 3, "(5-8)", RangeLeft, RangeWidth),
    Cell("EdRange", 4, "(2-5)", RangeLeft, RangeWidth),
    Cell("EdRange", 5, "(0-2)", RangeLeft, RangeWidth),
};

} // namespace

Form2::Form2() : Form("Form2")
{
    SetCaption(QStringLiteral("Education/Skills Reference Table"));
    SetClientSize(7440, 4080);

    SSTab1.SetTabs(3);
    SSTab1.SetTabsPerRow(3);
    SSTab1.SetTabHeight(360);
    SSTab1.SetTabCaption(0, QStringLiteral("About Score"));
    SSTab1.SetTabCaption(1, QStringLiteral("Score By Income"));
    SSTab1.SetTabCaption(2, QStringLiteral("Score By Education"));
    RichTextBox1.SetMultiLine(true);
    for (int i = 0; i < Rows; ++i) {
        IncomeBand.Add(i);
        IncomeScore.Add(i);
        EdLevel.Add(i);
        EdScore.Add(i);
        EdRange.Add(i);
    }
    ApplyLayout(*this, kForm2Layout);
}

std::span<const LayoutRow> Form2::DesignLayout()
{
    return kForm2Layout;
}

void Form2::Form_Load()
{
    HookTabForPalette(SSTab1);
}
