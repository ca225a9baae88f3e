/*
 * Builds the ordered list of box texts that fills the three sheet copies from the case window's
 * texts and both parties' income records, together with the monthly alimony figure. The writes
 * ClearData1 returns come first. Each Fill call then appends, line by line, the Claimant's text
 * for the Claimant's column and the Other party's text for the other column. Under split custody,
 * placeholder writes for some expense boxes are appended last, so a window applying the list in
 * order ends with them.
 */
#include "worksheetcalc/WorksheetImport.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"
#include "worksheetcalc/WorksheetFormats.h"

namespace worksheetcalc {

namespace {

// A rounded amount as the import writes it: the digits in plain decimal, after a blank (zero
// or more) or "-".
std::string SignedDigits(double whole)
{
    // Zero and negative zero take the blank, since neither is below 0: 151 gives " 151" and -151
    // gives "-151", and the "$" put before it gives "$ 151".
    return (whole < 0.0 ? "-" : " ") + runtime::Format(std::fabs(whole), "0");
}

// Whole dollars, an exact half to the even neighbour (not RoundToWhole: 1250.5 gives 1250).
double WholeDollars(float amount) { return runtime::RoundHalfEven(amount); }

// The Claimant's and the Other party's texts of one line.
struct PartyTexts {
    std::string Claimant;
    std::string Other;
};

// Boxes is indexed by Column: [0] is the Parent 1 column's box and [1] is the Parent 2 column's
// box.
struct ImportLine {
    std::array<std::string_view, 2> Boxes;  // m, f
    PartyTexts Texts;
};

void Fill(BoxWrites& out, int member, Column claimant, std::initializer_list<ImportLine> lines)
{
    for (const ImportLine& line : lines) {
        out.push_back({{line.Boxes[Index(claimant)], member}, line.Texts.Claimant});
        out.push_back({{line.Boxes[Index(Other(claimant))], member}, line.Texts.Other});
    }
}

}  // namespace

WorksheetImport GetDataFrom(const CaseModel& m, const WorksheetImportInputs& in)
{
    WorksheetImport out;
    out.Writes = ClearData1();
    // Any choice but Parent 2, None included, puts the Claimant in the Parent 1 column.
    const Column claimant = in.Claimant == ClaimantParent::Parent2 ? Column::Parent2 : Column::Parent1;

    // Text that is not an amount gives 0, and the amount is narrowed to float before anything else
    // uses it.
    const std::optional<double> alimony = ReadAmountText(in.CurrentMaintTransfer);
    out.AlimonyTransferMo = alimony ? static_cast<float>(*alimony) : 0.0f;

    const PartyIncome& c = m.ClaimIncome;
    const PartyIncome& o = m.PayerIncome;
    const PartyTexts gross{in.ClaimGrossInc, in.PayGrossInc};
    const PartyTexts childSupport{"$" + SignedDigits(WholeDollars(c.PriorChildSupportAmt)),
                                  "$" + SignedDigits(WholeDollars(o.PriorChildSupportAmt))};
    const PartyTexts alimonyPaid{
        "$" + SignedDigits(WholeDollars(c.PriorMaintPaidAmt + c.PriorMaintPaid2Amt)),
        "$" + SignedDigits(WholeDollars(o.PriorMaintPaidAmt + o.PriorMaintPaid2Amt))};
    // The party who receives the alimony adds it, the party who pays subtracts it.
    const double awarded = WholeDollars(out.AlimonyTransferMo);
    const std::string digits = " " + runtime::Format(std::fabs(awarded), "0");
    const bool claimantPays = awarded < 0.0;
    const PartyTexts alimonyAwarded{(claimantPays ? "-$" : "+$") + digits, (claimantPays ? "+$" : "-$") + digits};
    const PartyTexts childCare{in.ClaimDayCare, in.OtherDayCare};
    const PartyTexts health{in.ClaimHealthCare, in.OtherHealthCare};
    const PartyTexts extraord{in.ClaimExtraord, in.OtherExtraord};
    const PartyTexts cashMedical{in.ClaimMed, in.OtherMed};
    const PartyTexts additional{in.ClaimSpecial, in.OtherSpecial};

    // Both family copies take the same boxes. The shared copy below puts its expenses in other
    // boxes and adds the overnights in m9 and f9.
    for (int member : {kFirstFamilyCopy, kSecondFamilyCopy}) {
        Fill(out.Writes, member, claimant,
             {{{"m1", "f1"}, gross},
              {{"m2", "f2"}, childSupport},
              {{"m3", "f3"}, alimonyPaid},
              {{"m4", "f4"}, alimonyAwarded},
              {{"m8", "f8"}, childCare},
              {{"m9", "f9"}, health},
              {{"m10", "f10"}, extraord},
              {{"m17", "f17"}, cashMedical},
              {{"m11", "f11"}, additional}});
    }
    Fill(out.Writes, kSharedCopy, claimant,
         {{{"m1", "f1"}, gross},
          {{"m2", "f2"}, childSupport},
          {{"m3", "f3"}, alimonyPaid},
          {{"m4", "f4"}, alimonyAwarded},
          {{"m15", "f15"}, childCare},
          {{"m16", "f16"}, health},
          {{"m17", "f17"}, extraord},
          {{"m33", "f33"}, cashMedical},
          {{"m18", "f18"}, additional},
          {{"m9", "f9"}, {in.ClaimDays, in.PayerDays}}});

    // These writes come after the Fill writes for the same boxes, so the placeholder replaces the
    // imported expense text. arrays is indexed by Column, so the first family's sheet loses the
    // Other party's column and the second family's sheet loses the Claimant's.
    if (in.Split) {
        // Each family's sheet keeps the expenses of the parent the children live with.
        const auto blankExpenses = [&](int member, Column column) {
            const char* arrays[2][5] = {{"m8", "m9", "m10", "m17", "m11"}, {"f8", "f9", "f10", "f17", "f11"}};
            for (const char* array : arrays[Index(column)])
                out.Writes.push_back({{array, member}, std::string(kAmountPlaceholder)});
        };
        blankExpenses(kFirstFamilyCopy, Other(claimant));
        blankExpenses(kSecondFamilyCopy, claimant);
    }
    return out;
}

}  // namespace worksheetcalc
