// The worksheet page as designed, generated from the worksheets' line structure: each line of a
// sheet is a caption and up to three boxes (Parent 1, Parent 2, Combined) of a kind (entry,
// computed, shaded), so one table per sheet gives the captions, the boxes with their design
// texts, the ruling line under the row and the keyboard order (entry boxes only, in the page's
// reading order: line by line, the parties' blocks one column after the other). Places are twips
// on the design screen; start-up scales them.
#include "worksheet/Form9.h"
#include "worksheet/Form9Design.h"

#include "shell/DesignStyles.h"
#include "worksheetcalc/WorksheetBoxes.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

using namespace platform;

namespace worksheet_design {

namespace {

namespace ds = design;

// Columns: captions on the left, then Parent 1, Parent 2 and Combined.
constexpr float kLeft = 240;
// Column geometry in twips. Captions run from 240 to 6600, then three 1500-wide columns start at
// 6660, 8220 and 9780, each 60 after the previous one ends. kRight is therefore 11280, kWidth (the
// full-width span) is 11040, and the 11580 page leaves 300 on the right.
constexpr float kCaptionWidth = 6360;
constexpr float kParent1X = 6660;
constexpr float kParent2X = 8220;
constexpr float kCombinedX = 9780;
constexpr float kColumnWidth = 1500;
constexpr float kRight = kCombinedX + kColumnWidth;
constexpr float kWidth = kRight - kLeft;
constexpr float kPageWidth = 11580;
// The space between one line's tallest part and the next line; the rule is drawn halfway through
// it.
constexpr float kRowGap = 90;
constexpr float kHeadLine = 270;   // a 9.75 point heading
constexpr float kSmallLine = 240;  // an 8.25 point caption
constexpr float kTitleLine = 345;  // a 12 point title

// A box's kind picks its style in StyleOf; None leaves that column without a box.
enum class Kind { None, Entry, Computed, ComputedOpen, Shaded, ShadedOpen };

struct SheetBox {
    const char* array = nullptr;
    Kind kind = Kind::None;
    int member = -1;  // -1: the sheet copy's own member
};

struct SheetRow {
    const char* caption;
    SheetBox parent1, parent2, combined;
    bool mark = false;                          // the "*Extrapolated*" mark stands beside it
    const char* secondFamilyCaption = nullptr;  // the second family's wording where it differs
    bool adjustmentBands = false;               // the factors by overnights follow the caption
};

// Shorthands for the sheet tables below.
constexpr Kind E = Kind::Entry;
constexpr Kind C = Kind::Computed;
constexpr Kind S = Kind::Shaded;

// Worksheet A, primary physical custody (the first family's copy and the second family's).
const SheetRow kWorksheetA[] = {
    {"1. MONTHLY ACTUAL INCOME (Before taxes)\n(Code, Family Law Article 12-204 (b))", {"m1", E}, {"f1", E}, {"com1", S}},
    {"a. Minus preexisting child support payment\nactually paid", {"m2", E}, {"f2", E}, {"com2", S}},
    {"b. Minus alimony actually paid", {"m3", E}, {"f3", E}, {"com3", S}},
    {"c. Plus/minus alimony awarded in this case", {"m4", E}, {"f4", E}, {"com4", S}},
    {"2. MONTHLY ADJUSTED ACTUAL INCOME", {"m5", C}, {"f5", C}, {"com5", C}},
    {"3. PERCENTAGE SHARE OF INCOME (Divide each\n parent's income on line 2 by the combined\nincome on line 2.)",
     {"m6", C}, {"f6", C}, {"com6", S}},
    {"4. BASIC CHILD SUPPORT OBLIGATION (Apply line 2\nCombined Income to Child Support Schedule)", {"m7", S},
     {"f7", S}, {"com7", C}, true,
     "4. BASIC CHILD SUPPORT OBLIGATION (Apply line 2\nCombined Income to Child Support Schedule.)"},
    {"a. Work-Related Child Care Expenses\n(Code, Family Law Article, 12-204(g))", {"m8", E}, {"f8", E}, {"com8", C},
     false, "a. Work-Related Child Care Expenses\n(Code, Family Law Article 12-204 (g))"},
    {"b. Health Insurance Expenses\n(Code, Family Law Article, 12-204 (h)(1))", {"m9", E}, {"f9", E}, {"com9", C}},
    {"c. Extrordinary Medical Expenses\n(Code, Family Law Article, 12-204 (h)(2))", {"m10", E}, {"f10", E},
     {"com10", C}, false, "c. Extrordinary Medical Expenses\n(Code, Family Law Article 12-204 (h)(2))"},
    {"d. Cash Medical Support (Code, FLA 12-102 (c) -\napplies only to a child support order under\nTitle IV, Part "
     "D of the Social Security Act.)",
     {"m17", E}, {"f17", E}, {"com17", C}},
    {"e. Additional Expenses\n(Code, Family Law Article 12-204 (i))", {"m11", E}, {"f11", E}, {"com11", C}},
    {"5. TOTAL CHILD SUPPORT OBLIGATION\n(Add lines 4, 4a, 4b, 4c, 4d and 4e)", {"m12", S}, {"f12", S}, {"com12", C},
     false, "5. TOTAL CHILD SUPPORT OBLIGATION\n(Add lines 4, 4a, 4b, 4c, 4d and 4 e)"},
    {"6. EACH PARENT'S CHILD SUPPORT\nOBLIGATION (Multiply line 5 by line 3 for\neach parent.)", {"m13", C},
     {"f13", C}, {"com13", S}, false,
     "6. EACH PARENT'S CHILD SUPPORT\nOBLIGATION (Multiply line 5 by line 3 for\neach parent)"},
    {"7. TOTAL DIRECT PAY BY EACH PARENT\n(Add the expenses shown on lines 4a, 4b, 4c,\n4d and 4e paid for each parent.)",
     {"m14", C}, {"f14", C}, {"com14", S}},
    {"8. RECOMMENDED CHILD SUPPORT AMOUNT\n(Subtract line 7 from line 6 for each parent.)", {"m15", C}, {"f15", C},
     {"com15", S}},
    {"9. RECOMMENDED CHILD SUPPORT ORDER\n(Bring down amount from line 8 for the non-\ncustodial parent only. If this is "
     "a negative number,\nsee Comment (2) below.)",
     {"m16", C}, {"f16", C}, {"com16", S}},
};

// Worksheet B, shared physical custody (member 2). Line 10's table of overnights follows its
// caption separately.
const SheetRow kWorksheetB[] = {
    {"1. MONTHLY ACTUAL INCOME (Before taxes)\n(Code, Family Law Article 12-201 (b))", {"m1", E}, {"f1", E}, {"com1", S}},
    {"a. Minus preexisting child support payment actually paid", {"m2", E}, {"f2", E}, {"com2", S}},
    {"b. Minus alimony actually paid", {"m3", E}, {"f3", E}, {"com3", S}},
    {"c. Plus/minus alimony awarded in this case", {"m4", E}, {"f4", E}, {"com4", S}},
    {"2. MONTHLY ADJUSTED ACTUAL INCOME", {"m5", C}, {"f5", C}, {"com5", C}},
    {"3. SHARE OF INCOME (Divide each parent's\nincome on line 2 by the combined income on line 2.)", {"m6", C},
     {"f6", C}, {"com6", S}},
    {"4. BASIC CHILD SUPPORT OBLIGATION (Apply\nline 2 Combined Income to Child Support Schedule.)", {"m7", S},
     {"f7", S}, {"com7", C}, true},
    {"5. ADJUSTED BASIC CHILD SUPPORT OBLIGATION\n(Multiply line 4 by 1.5)", {"m8", Kind::ShadedOpen},
     {"f8", Kind::ShadedOpen}, {"com8", C}},
    {"6. OVERNIGHTS with each parent (Must total 365)", {"m9", E}, {"f9", E}, {"com9", C}},
    {"7. PERCENTAGE WITH EACH PARENT (Divide Line 6  by 365)", {"m10", C}, {"f10", C}, {"com10", S}},
    {"STOP HERE IF line 7 is less than 25% for either parent.\nShared custody does not apply. (Use Worksheet A)",
     {"m11", S}, {"f11", S}, {"com11", S}},
    {"8. EACH PARENT'S SHARE OF ADJUSTED BASIC CHILD\nSUPPORT OBLIGATION (Multiply line 5 by line 3 for\neach "
     "parent.)",
     {"m12", C}, {"f12", C}, {"com12", S}},
    {"9. THEORETICAL BASIC CHILD SUPPORT OBLIGATION \nFOR TIME WITH OTHER PARENT\n(Multiply line 8A by line 7B; put "
     "answer on line 9A.)\n(Multiply line 8B by line 7A; and put answer on line 9B.)",
     {"mNew9", C}, {"fNew9", C}, {"com12", S, 3}},
    {"10. SHARED PHYSICAL CUSTODY ADJUSTMENT\n(If line 7 for a parent is more than 25% but less than 30%\nmultiply "
     "that parent's line 9 by the amount below:",
     {"mNew10", C}, {"fNew10", C}, {"com12", S, 4}, false, nullptr, true},
    {"11. ADJUSTED THEORETICAL BASIC CHILD SUPPORT\nOBLIGATION (If the shared physical custody adjustment\napplies, "
     "add line 10 to that parent's line 9; put answer here)",
     {"m13", C}, {"f13", C}, {"com13", S}},
    {"12.  NET BASIC CHILD SUPPORT OBLIGATION\nIf there is no shared physical custody adjustment: Subtract\nline 9 "
     "lesser amount from greater amount. Place answer here under\n under column with greater amount in line 9. Shared "
     "\nphysical custody adjustment: For that parent use amount from\n line 11 instead of line 9 when completing "
     "calculation.)",
     {"m14", C}, {"f14", C}, {"com14", S}},
    {"13. EXPENSES\na. Work-Related Child Care Expenses\n(Code, Family Law Article, 12-204(g))", {"m15", E},
     {"f15", E}, {"com15", Kind::ComputedOpen}},
    {"b. Health Insurance Expenses\n(Code, Family Law Article, 12-204 (h)(1))", {"m16", E}, {"f16", E}, {"com16", C}},
    {"c. Extrordinary Medical Expenses\n(Code, Family Law Article, 12-204 (h)(2))", {"m17", E}, {"f17", E},
     {"com17", Kind::ComputedOpen}},
    {"d. Cash Medical Support (Code, FLA 12-102 (c) - applies\nonly to a child support order under Title IV,\nPart D "
     "of the Social Security Act.",
     {"m33", E}, {"f33", E}, {"com33", Kind::ComputedOpen}},
    {"e. Additional Expenses\n(Code, Family Law Article, 12-204 (i))", {"m18", E}, {"f18", E},
     {"com18", Kind::ComputedOpen}},
    {"14. NET ADJUSTMENT FROM WORKSHEET C. Enter amount\nfrom line l, if applicable. If not, continue to line 15.",
     {"m19", C}, {"f19", C}, {"com19", S}},
    {"15. NET BASIC CHILD SUPPORT OBLIGATION\n(From line 12, Worksheet B)", {"m20", C}, {"f20", C}, {"com20", S}},
    {"16. RECOMMENDED CHILD SUPPORT ORDER (If the\nsame parent owes money under lines 14 and 15, add\nthese two "
     "figures to obtain the amount owed by that\nparent. If one parent owes money under line 14 and\nthe other owes "
     "money under line 15, subtract the lesser\namount from the greater amount.\nThe parent owing the greater of the "
     "two amounts on\nlines 14 and 15 will owe that difference as the child support\nobligation. NOTE: The amount "
     "owed in a shared custody\narrangement may not exceed the amount that would be\nowed if the obligor parent were "
     "a non-custodial parent.\nSee Worksheet A).",
     {"m21", C}, {"f21", C}, {"com21", S}},
};

// Worksheet C (member 2): two columns, no Combined.
const SheetRow kWorksheetC[] = {
    {"a. Total amount of direct payments for Line 13a expenses multiplied by\neach parent's percentage of income "
     "(line 3, WORKSHEET B)",
     {"m22", C}, {"f22", C}, {}},
    {"b. Excess payments made by the parent who pays more than the amount\n in Line a above. (Subtract "
     "proportionate share from amount paid.)",
     {"m23", C}, {"f23", C}, {}},
    {"c. Total amount of direct payments made for Line 13b expenses multiplied by\neach parents's percentage of "
     "income (Line 3, WORKSHEET B)",
     {"m24", C}, {"f24", C}, {}},
    {"d. The excess amount of direct payments made by the parent who pays more\nthan the amount calculated on Line "
     "c, above.",
     {"m25", C}, {"f25", C}, {}},
    {"e. Total amount of direct payments made for Line 13c expenses multiplied by\neach parent's percentage of "
     "income (Line 3, WORKSHEET B)",
     {"m26", C}, {"f26", C}, {}},
    {"f. The excess amount of direct payments made by the parent who pays more\nthan the amount calculated in Line "
     "e, above",
     {"m27", C}, {"f27", C}, {}},
    {"g. Total amount of direct payments made for Line 13d expenses multiplied by\neach parent's percentage of "
     "income (Line 3, WORKSHEET B)",
     {"m28", C}, {"f28", C}, {}},
    {"h. The excess amount of direct payments made by the parent who pays more\nthan the amount calculated in Line "
     "g, above",
     {"m29", C}, {"f29", C}, {}},
    {"i. Total amount of direct payments made for Line 13e expenses multiplied by\neach parent's percentage of "
     "income (Line 3, WORKSHEET B)",
     {"m32", C}, {"f32", C}, {}},
    {"j. The excess amount of direct payments made by the parent who pays more\nthan the amount calculated in Line "
     "i, above",
     {"m34", C}, {"f34", C}, {}},
    {"k. For each parent, add Lines b,d,f,h and j.", {"m30", C}, {"f30", C}, {}},
    {"l. Subtract lesser amount from greater amount in Line k, above. Place the\nanswer on this line under the lesser "
     "amount in Line k. Also enter this\nanswer on line 14 of WORKSHEET B, in the same parent's column.",
     {"m31", C}, {"f31", C}, {}},
};

// Worksheet B line 10's factors by overnights, in two column pairs.
const std::pair<const char*, const char*> kAdjustmentBands[2][3] = {
    {{"92-94", ".10"}, {"99-102", ".06"}, {"106-109", ".02"}},
    {{"95-98", ".08"}, {"103-105", ".04"}, {nullptr, nullptr}},
};

// The instruction texts break only where their own line breaks stand. Closing sizes each caption
// by LineCount, so A's five lines take 1200 twips and B's three take 720.
constexpr const char* kCommentsInstructionA =
    "Comments or special adjustments, such as (1) any adjustment for certain third party benefits paid to or for the "
    "child \nof an obligor who is disabled, retired or receiving benefits as a result of a compensable claim (see "
    "Code, Family Law\nArticle 12-204 (j) or (2) that there is a negative dollar amount on line 9, which indicates a "
    "recommended child \nsupport order directing the custodial parent to reimburse the non-custodial parent this "
    "amount for\ndirect pay expenses):";
constexpr const char* kCommentsInstructionB =
    "Comments or special adjustments, such as any adjustment for certain third party benefits paid to or for\nthe "
    "child of an obligor who is disabled, retired, or receiving benefits as a result of a compensable claim\n(See "
    "Code, Family Law Article, 12-204 (j)):";
constexpr const char* kWorksheetCInstruction =
    "INSTRUCTIONS FOR WORKSHEET C: Use Worksheet C ONLY if any of the expenses listed in line 13 \nis paid or "
    "received by the parents in a different proportion than the percentage share of income\nentered on line 3 of "
    "Worksheet B. Example: One parent pays 100% of day care, or parents split\neducation/medical costs 50/50 and "
    "line 3 is other than 50/50. If there is more than one 13e expense, \nmake calculations on lines i and j below "
    "for each expense.";
// One title text serves both Worksheet A copies; only the caption index differs.
constexpr const char* kTitleA = "WORKSHEET A - CHILD SUPPORT OBLIGATION: PRIMARY PHYSICAL CUSTODY";
constexpr const char* kRuleA = "Md. Rule 9-206(c)";

int LineCount(const char* text)
{
    // Counts the line breaks plus one, so a text with no break is one line and "a\nb" is two.
    return 1 + static_cast<int>(std::count(text, text + std::char_traits<char>::length(text), '\n'));
}

// Captions of labels the page numbers from here on (the named members of t lie below).
constexpr int kFirstFreeCaption = 100;

// Collects the created elements and the layout rows in step. Element adds one of each; Member adds
// only a row, for a control the page declares by name, which BuildControls therefore never
// creates.
class Builder {
public:
    Design design;

    // A text that lives as long as the program.
    const char* Keep(const std::string& s) { return design.texts.insert(s).first->c_str(); }

    void Element(const char* array, int index, ControlKind kind, Panel panel, LayoutRow row, int alignment = 0)
    {
        // row.Element(index) ties the row to that member of its array, and the element list keeps
        // the same order as those rows.
        design.elements.push_back({array, index, kind, panel, alignment});
        design.rows.push_back(row.Element(index));
    }
    void Member(LayoutRow row) { design.rows.push_back(row); }

    // A caption of the label array t: the member given, or the next free one.
    void Caption(Panel panel, const ControlStyle& style, const char* text, float x, float y, float w, float h,
                 int index = -1, int alignment = 0)
    {
        // With no index, a caption takes the next free number from 100 up; ColumnHeads and Title
        // pass fixed indices below 100 instead.
        if (index < 0)
            index = nextCaption_++;
        Element("t", index, ControlKind::Label, panel, Row("t", style, text, x, y, w, h), alignment);
    }
    // An entry box takes the next keyboard number, or the one given (a number from Reserve).
    void Box(const char* array, int member, const ControlStyle& style, Panel panel, float x, float y, float w,
             float h = kBoxHeight, int maxLength = -1, int alignment = 0, int tab = -1)
    {
        // The box shows its design text: its placeholder, or nothing.
        LayoutRow row = Row(array, style, DesignText(array, member), x, y, w, h);
        // A negative maxLength puts no length limit on the row.
        if (maxLength >= 0)
            row = row.Max(maxLength);
        // Only a box whose style has tabStop set takes a keyboard number. A number given from a
        // Reserve block keeps that block's order; otherwise the next free number goes.
        if (style.tabStop.value_or(false))
            row = row.Tab(tab >= 0 ? tab : nextTab_++);
        Element(array, member, ControlKind::TextBox, panel, row, alignment);
    }
    // Keyboard numbers for a block of entry boxes made in another order than the keyboard takes
    // them; returns the first.
    int Reserve(int count)
    {
        // With nextTab_ at 10, Reserve(8) returns 10 and moves on to 18, so the block's eight
        // boxes get 10 to 17 in whatever order they are made.
        const int first = nextTab_;
        nextTab_ += count;
        return first;
    }
    void Rule(Panel panel, float y)
    {
        // Rules are numbered 0 upward, each a horizontal line from kLeft to kRight at height y.
        Element("L", nextLine_++, ControlKind::Line, panel, LineRow("L", ds::SheetRule, kLeft, y, kRight, y));
    }

private:
    // The text a value box shows at design: its placeholder (as "Clear Sheet" writes it),
    // except Worksheet B's overnights total, which only a clear fills; other boxes are empty.
    const char* DesignText(const char* array, int member)
    {
        // The placeholders are read once, on the first call, from the clear's writes, keyed by
        // array and member.
        if (placeholders_.empty())
            for (const worksheetcalc::BoxWrite& w : worksheetcalc::ClearData1())
                placeholders_[{std::string(w.Box.Array), w.Box.Member}] = w.Text;
        // The shared copy's com9 is empty at design; only a clear fills it.
        if (std::string_view(array) == "com9" && member == worksheetcalc::kSharedCopy)
            return "";
        const auto it = placeholders_.find({array, member});
        // Copied into the design's texts, because placeholders_ goes with the Builder once Build
        // returns, while the design lives on.
        return it == placeholders_.end() ? "" : Keep(it->second);
    }

    std::map<std::pair<std::string, int>, std::string> placeholders_;
    int nextCaption_ = kFirstFreeCaption;
    int nextLine_ = 0;
    int nextTab_ = 0;
};

const ControlStyle& StyleOf(Kind k)
{
    // Computed and None both fall through to the computed style.
    switch (k) {
    case Kind::Entry: return ds::SheetEntryBox;
    case Kind::ComputedOpen: return ds::SheetComputedOpenBox;
    case Kind::Shaded: return ds::SheetShadedBox;
    case Kind::ShadedOpen: return ds::SheetShadedOpenBox;
    case Kind::Computed:
    case Kind::None: break;
    }
    return ds::SheetComputedBox;
}

// One line of a sheet: its caption, its boxes, the mark beside line 4 and the rule below. The
// columns are those of Worksheets A and B, or, for Worksheet C, Parent 1 and Parent 2 moved to
// the right to leave its long captions room. Returns the next line's top.
float SheetLine(Builder& b, Panel panel, int member, const SheetRow& line, float y, bool twoColumns = false)
{
    // The second family's wording is used where a row has one; every other row and copy uses the
    // main caption.
    const char* caption = member == worksheetcalc::kSecondFamilyCopy && line.secondFamilyCaption
                              ? line.secondFamilyCaption
                              : line.caption;
    // Each caption line is 270 twips, so a three-line caption is 810 high.
    const float captionHeight = static_cast<float>(LineCount(caption)) * kCaptionLine;
    float height = captionHeight;
    if (line.adjustmentBands) {
        // The factors by overnights below the caption, in two column pairs.
        for (int pair = 0; pair < 2; ++pair)
            for (int r = 0; r < 3; ++r) {
                // The second column pair has only two bands; its empty slot is skipped, so the
                // five bands make ten labels.
                const auto& [nights, factor] = kAdjustmentBands[pair][r];
                if (nights == nullptr)
                    continue;
                // The pairs start at 600 and 2700 twips. Each factor sits 960 right of its nights,
                // and each band row lies 240 below the last, starting under the caption.
                const float x = 600 + static_cast<float>(pair) * 2100;
                const float rowTop = y + captionHeight + static_cast<float>(r) * kSmallLine;
                b.Caption(panel, ds::SheetSmallCaption, nights, x, rowTop, 900, kSmallLine);
                b.Caption(panel, ds::SheetSmallCaption, factor, x + 960, rowTop, 600, kSmallLine);
            }
        // The three band rows add 720 twips even where a pair fills only two.
        height += 3 * kSmallLine;
    }
    // Worksheet C's caption stretches to 60 before Parent 2's usual column: 8220 - 60 - 240 = 7920
    // twips.
    const float captionWidth = twoColumns ? kParent2X - 60 - kLeft : kCaptionWidth;
    b.Caption(panel, ds::SheetCaption, caption, kLeft, y, captionWidth, captionHeight);
    // For two columns, Parent 1 moves to 8220 and Parent 2 to 9780. The third slot stays unused
    // there, since C's rows have no Combined box.
    const float columns[3] = {twoColumns ? kParent2X : kParent1X, twoColumns ? kCombinedX : kParent2X, kCombinedX};
    const SheetBox* boxes[3] = {&line.parent1, &line.parent2, &line.combined};
    for (int c = 0; c < 3; ++c)
        if (boxes[c]->kind != Kind::None)
            b.Box(boxes[c]->array, boxes[c]->member >= 0 ? boxes[c]->member : member, StyleOf(boxes[c]->kind), panel,
                  columns[c], y, kColumnWidth);
    if (line.mark) {
        constexpr float markWidth = 2400;
        // One mark per copy, with the copy's member, right-aligned and hidden at design. It is
        // 2400 twips wide and ends at Parent 2's right edge, 9720, so it starts at 7320.
        b.Element("ExText2", member, ControlKind::TextBox, panel,
                  Row("ExText2", ds::SheetMarkBox, "*Extrapolated* --->", kParent2X + kColumnWidth - markWidth, y,
                      markWidth, kBoxHeight)
                      .Hidden(),
                  1);
    }
    // A line is as tall as its box or its caption, whichever is more, plus the gap. A one-line
    // caption (270) gives y + 315 + 90 as the next top, with the rule at y + 360.
    const float next = y + std::max(kBoxHeight, height) + kRowGap;
    b.Rule(panel, next - kRowGap / 2);
    return next;
}

// Column heads over Parent 1, Parent 2 (and Combined), with the custody labels below.
float ColumnHeads(Builder& b, Panel panel, float y, int parent1, int parent2, int combined, int under1, int under2,
                  const char* underText1, const char* underText2, bool twoColumns = false)
{
    // For Worksheet C the heads move right with the boxes. The function returns y + 360 without
    // custody labels, or y + 600 with them.
    const float x1 = twoColumns ? kParent2X : kParent1X;
    const float x2 = twoColumns ? kCombinedX : kParent2X;
    b.Caption(panel, ds::SheetHeading, "Parent 1", x1, y, kColumnWidth, kHeadLine, parent1, 2);
    b.Caption(panel, ds::SheetHeading, "Parent 2", x2, y, kColumnWidth, kHeadLine, parent2, 2);
    if (combined >= 0)
        b.Caption(panel, ds::SheetHeading, "Combined", kCombinedX, y, kColumnWidth, kHeadLine, combined, 2);
    // A negative under1 means no labels under the heads.
    if (under1 < 0)
        return y + kHeadLine + 90;
    // The labels are 300 wider than the column and start 150 to its left, so they stay centred
    // over it.
    b.Caption(panel, ds::SheetSmallCaption, underText1, x1 - 150, y + kHeadLine, kColumnWidth + 300, kSmallLine,
              under1, 2);
    b.Caption(panel, ds::SheetSmallCaption, underText2, x2 - 150, y + kHeadLine, kColumnWidth + 300, kSmallLine,
              under2, 2);
    return y + kHeadLine + kSmallLine + 90;
}

// The court caption: seal, court, county, case number, court address, and both parties.
float CourtCaption(Builder& b, Panel panel, int copy, float y, const char* seal)
{
    // The seal's picture box, 570 x 645 twips, at the top left of the caption.
    b.Member(Row(seal, ds::SheetPicture, kLeft, y, 570, 645));
    b.Element("TableCaption", copy, ControlKind::Label, panel,
              Row("TableCaption", ds::SheetHeading, "Circuit Court For", 960, y + 30, 1740, kHeadLine));
    // Only the second copy's County box has a length limit, 65 characters.
    b.Box("County", copy, ds::SheetWordsBox, panel, 2760, y, 4380, kBoxHeight, copy == 1 ? 65 : -1);
    b.Caption(panel, ds::SheetHeading, "Case No.", 7320, y + 30, 900, kHeadLine);
    // The case number runs to the right edge, 11280 - 8220 = 3060 twips, with 40 characters at
    // most.
    b.Box("CaseNumber", copy, ds::SheetWordsBox, panel, 8220, y, kRight - 8220, kBoxHeight, 40);
    b.Caption(panel, ds::SheetSmallCaption, "  City or County", 2760, y + 330, 2400, kSmallLine);
    b.Box("CourtAddress", copy, ds::SheetWordsBox, panel, 2760, y + 600, 4380);
    b.Caption(panel, ds::SheetSmallCaption, "  Court Address", 2760, y + 930, 2400, kSmallLine);

    // The keyboard takes the plaintiff's four boxes, then the defendant's.
    const float top = y + 1260;
    const float xs[2] = {960, 6300};
    const float ws[2] = {4560, kRight - 6300};
    b.Caption(panel, ds::SheetHeading, " vs.", 5640, top + 30, 600, kHeadLine);
    // The boxes are made row by row, both sides at once, but numbered plaintiff first. firstTab +
    // 4 * side + i gives the plaintiff's four the first four numbers and the defendant's the next
    // four.
    const int firstTab = b.Reserve(8);
    for (int side = 0; side < 2; ++side) {
        // On the first copy the members are 0 and 1; on the second, 2 and 3. The even member is
        // the plaintiff, the odd one the defendant.
        const int member = 2 * copy + side;
        const char* arrays[4] = {"CaseName", "CaseAdd", "CaseCity", "CasePhone"};
        const char* names[4] = {side == 0 ? "  Plaintiff" : "  Defendant", copy == 0 ? "  Address" : "  Street Address",
                                "  City, State, Zip", "  Telephone"};
        for (int i = 0; i < 4; ++i) {
            const float rowTop = top + static_cast<float>(i) * 600;
            b.Box(arrays[i], member, ds::SheetWordsBox, panel, xs[side], rowTop, ws[side], kBoxHeight, -1, 0,
                  firstTab + 4 * side + i);
            b.Caption(panel, ds::SheetSmallCaption, names[i], xs[side], rowTop + 330, 2400, kSmallLine);
        }
    }
    // Four rows 600 apart end 2400 below their top.
    return top + 2400;
}

// The sheet's title and its court rule.
float Title(Builder& b, Panel panel, float y, int title, int rule)
{
    // The title and rule take the indices given, and the block ends 765 below y (345 + 270 + 150).
    b.Caption(panel, ds::SheetTitle, kTitleA, kLeft, y, kWidth, kTitleLine, title, 2);
    b.Caption(panel, ds::SheetHeading, kRuleA, kLeft, y + kTitleLine + 30, kWidth, kHeadLine, rule, 2);
    return y + kTitleLine + kHeadLine + 150;
}

// Three rows of two children each: the left pair holds the lower member, the right pair the
// member three higher. The keyboard takes the left column's children, then the right's.
float ChildrenTable(Builder& b, Panel panel, float y, int first, const char* nameHead)
{
    // The left and right children columns, each a 3600-wide name and a 1740-wide birth date.
    const float nameX[2] = {kLeft, 5760};
    const float birthX[2] = {3900, 9420};
    for (int side = 0; side < 2; ++side) {
        b.Caption(panel, ds::SheetHeading, nameHead, nameX[side], y, 3600, kHeadLine, -1, 2);
        b.Caption(panel, ds::SheetHeading, "Date of Birth", birthX[side], y, 1740, kHeadLine, -1, 2);
    }
    const int firstTab = b.Reserve(12);
    for (int r = 0; r < 3; ++r) {
        const float rowTop = y + kHeadLine + 60 + static_cast<float>(r) * 345;
        for (int side = 0; side < 2; ++side) {
            // With first 1, the left column holds members 1 to 3 and the right 4 to 6; with first
            // 7, they hold 7 to 9 and 10 to 12.
            const int member = first + r + 3 * side;
            // Each child takes two keyboard numbers, name then birth date. The right column starts
            // six past the left, so the keyboard finishes the left column first.
            const int tab = firstTab + 6 * side + 2 * r;
            b.Box("Child", member, ds::SheetWordsBox, panel, nameX[side], rowTop, 3600, kBoxHeight, 38, 2, tab);
            b.Box("Birth", member, ds::SheetWordsBox, panel, birthX[side], rowTop, 1740, kBoxHeight, 20, 2, tab + 1);
        }
    }
    // Heading, gap, three 345 rows and 120 below: the table is 1485 twips tall.
    return y + kHeadLine + 60 + 3 * 345 + 120;
}

// The comments instruction, the comments box, "Prepared By:" with two lines and "Date:".
float Closing(Builder& b, Panel panel, float y, int copy, const char* instruction)
{
    // The instruction takes 240 twips a line, as LineCount counts them.
    const float height = static_cast<float>(LineCount(instruction)) * kSmallLine;
    b.Caption(panel, ds::SheetSmallCaption, instruction, kLeft, y, kWidth, height);
    y += height + 60;
    b.Box("Comments", copy, ds::SheetWordsBox, panel, kLeft, y, kWidth, 1500);
    y += 1500 + 120;
    // The second copy's preparer lines allow 70 characters, the first's 80.
    const int maxPreparer = copy == 1 ? 70 : 80;
    b.Caption(panel, ds::SheetHeading, "Prepared By:", kLeft, y + 30, 1440, kHeadLine);
    // Two preparer lines per copy: members 0 and 1 on the first, 2 and 3 on the second.
    b.Box("Preparedby", 2 * copy, ds::SheetWordsBox, panel, 1740, y, 6060, kBoxHeight, maxPreparer);
    b.Box("Preparedby", 2 * copy + 1, ds::SheetWordsBox, panel, 1740, y + 345, 6060, kBoxHeight, maxPreparer);
    b.Caption(panel, ds::SheetHeading, "Date:", 8040, y + 30, 600, kHeadLine);
    b.Box("Dated", copy, ds::SheetWordsBox, panel, 8640, y, kRight - 8640);
    // The block ends 180 below the second preparer line.
    return y + 345 + kBoxHeight + 180;
}

// Worksheet A of one family: heads, lines 1 to 9 and the closing block.
float WorksheetA(Builder& b, Panel panel, int member, float y)
{
    const bool first = member == worksheetcalc::kFirstFamilyCopy;
    // The parent label sits hidden above the heads, which start one heading line lower. The copy
    // picks which label it is.
    b.Member(Row(first ? "ParentLabel1" : "ParentLabel3", ds::SheetHeading, "", kLeft, y, 6000, kHeadLine).Hidden());
    // Each copy passes its own caption indices for the heads and custody labels, so the two
    // copies' members of t do not coincide.
    y = ColumnHeads(b, panel, y + kHeadLine, first ? 18 : 26, first ? 25 : 27, first ? 81 : 9, first ? 19 : 11,
                    first ? 22 : 10, "Custodial Parent", "Non-Custodial Parent");
    for (const SheetRow& line : kWorksheetA)
        y = SheetLine(b, panel, member, line, y);
    // The closing block starts 90 below the last line's next top.
    return Closing(b, panel, y + 90, member, kCommentsInstructionA);
}

// Worksheets B and C.
float WorksheetsBAndC(Builder& b, float y)
{
    const Panel panel = Panel::Frame2;
    const int member = worksheetcalc::kSharedCopy;
    // Worksheet B's heads carry "Shared Custody" under both parents.
    y = ColumnHeads(b, panel, y, 1, 0, 12, 6, 7, "Shared Custody", "Shared Custody");
    for (const SheetRow& line : kWorksheetB)
        y = SheetLine(b, panel, member, line, y);
    // After B's closing block, C's instruction, title and lines follow on the same panel.
    y = Closing(b, panel, y + 90, member, kCommentsInstructionB);

    const float instructionHeight = static_cast<float>(LineCount(kWorksheetCInstruction)) * kSmallLine;
    b.Caption(panel, ds::SheetSmallCaption, kWorksheetCInstruction, kLeft, y, kWidth, instructionHeight);
    y += instructionHeight + 120;
    b.Caption(panel, ds::SheetSubTitle, "WORKSHEET C - FOR ADJUSTMENTS, LINE 14, WORKSHEET B", kLeft, y, kWidth,
              kTitleLine, 2, 2);
    // Worksheet C's heads use the two shifted columns, with no Combined head and no labels under
    // them.
    y = ColumnHeads(b, panel, y + kTitleLine + 60, 3, 4, -1, -1, -1, nullptr, nullptr, true);
    for (const SheetRow& line : kWorksheetC)
        y = SheetLine(b, panel, member, line, y, true);
    // The panel ends 240 below Worksheet C's last line.
    return y + 240;
}

Design Build()
{
    Builder b;
    b.design.pageWidth = kPageWidth;

    // The red label at the top of the page, empty at design.
    b.Member(Row("Tablelabel", ds::SheetRedLabel, "", kLeft, 120, 5400, kHeadLine + 45));
    // The first copy's court caption sits on the page itself at 540, followed by the title 120
    // below and the children table (members 1 to 6).
    float y = CourtCaption(b, Panel::Page, 0, 540, "Picture3");
    y = Title(b, Panel::Page, y + 120, 13, 5);
    y = ChildrenTable(b, Panel::Page, y, 1, "Name of Child");
    // The measuring pictures, hidden in the top right corner.
    b.Member(Row("Picture1", ds::SheetPicture, kPageWidth - 300, 120, 240, 240).Hidden());
    b.Member(Row("Picture2", ds::SheetPicture, kPageWidth - 300, 420, 240, 240).Hidden());

    // The first family's Worksheet A, with Worksheets B and C in the same place.
    const float sheetTop = y;
    // Sheets start 60 below their panel's top, and the heights returned are the panels' heights.
    const float firstHeight = WorksheetA(b, Panel::Frame1, worksheetcalc::kFirstFamilyCopy, 60);
    // Worksheets B and C go on Frame2, which takes the same place as Frame1.
    const float sharedHeight = WorksheetsBAndC(b, 60);

    // The second family's complete Worksheet A below the first.
    float z = CourtCaption(b, Panel::Frame3, 1, 240, "Picture4");
    // The second copy's title and rule take their own indices, 8 and 14.
    z = Title(b, Panel::Frame3, z + 120, 8, 14);
    z = ChildrenTable(b, Panel::Frame3, z, 7, "Children");
    const float secondHeight = WorksheetA(b, Panel::Frame3, worksheetcalc::kSecondFamilyCopy, z);

    // The panel rows come after their contents. Frame1 is shown at design, Frame2 and Frame3 are
    // hidden, and Frame3 starts directly under Frame1.
    b.Member(Row("Frame1", ds::SheetPanel, 0, sheetTop, kPageWidth, firstHeight));
    b.Member(Row("Frame2", ds::SheetPanel, 0, sheetTop, kPageWidth, sharedHeight).Hidden());
    b.Member(Row("Frame3", ds::SheetPanel, 0, sheetTop + firstHeight, kPageWidth, secondHeight).Hidden());
    // Room for the taller arrangement, Frame1 with Frame3 under it or Frame2 alone, plus 240.
    b.design.pageHeight = std::max(sheetTop + firstHeight + secondHeight, sheetTop + sharedHeight) + 240;
    // Moving a std::set keeps its strings where they are, so the pointers Keep handed out stay
    // valid in the returned design.
    return std::move(b.design);
}

}  // namespace

const Design& Form9Design()
{
    // Built once, on the first call; every later call returns the same design.
    static const Design design = Build();
    return design;
}

}  // namespace worksheet_design

std::span<const LayoutRow> Form9::DesignLayout()
{
    // The rows of that one static design, valid as long as the program runs.
    return worksheet_design::Form9Design().rows;
}
