#pragma once
// The alimony report: one page drawn into an open document of the print-preview window's
// surface, from the last alimony computation and the boxes of the results window. From the
// top: the title and preparer lines; the case score, the term recommendations and the award
// sentence with the case data beside them; the two parties' income and tax table with the
// present value beside it; the notes; the footer. It computes nothing of the alimony, never
// starts, ends, prints or saves the document, and never starts a page.

#include <string>

namespace platform {
class DocumentSurface;
}

// What the report prints of the results window's boxes, as they stand.
struct AlimonyReportBoxes {
    std::string CaseName;      // ClaimantName: the case name after one blank
    std::string CaseScore;     // CaseScore: the score as shown
    std::string DiscountRate;  // PresentValueDiscount: the rate as typed
};

// Draws the report at the document's current page. Stores each party's monthly expenses paid
// (StoreExpensesPaid) and reloads the preparer's name and office from the settings.
void MakeAlimonyReport(platform::DocumentSurface& VS, const AlimonyReportBoxes& boxes);

// The same with the boxes of Form3.
void MakeAlimonyReport(platform::DocumentSurface& VS);

// Layout of the page, in twips from its top-left corner: three columns of a letter page's
// width (12,240), the amounts of the two parties right-aligned at their edges.
namespace alimony_report {
inline constexpr double kStartY = 600;
inline constexpr double kOtherPartyX = 4780;
inline constexpr double kThirdColumnX = 8860;
inline constexpr double kClaimAmountEdge = 4280;
inline constexpr double kPayerAmountEdge = 8360;
inline constexpr double kFooterY = 14840;
} // namespace alimony_report
