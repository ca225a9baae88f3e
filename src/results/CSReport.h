#pragma once
// The child support report: one page drawn into the preview window's open document from the
// last child support computation - title and preparer lines, both parties' yearly and monthly
// figures beside the case data, the presumed monthly calculation beside the total support, the
// transfer with its formula and notes, the tiered support, the closing notes and a footer.
//
// It computes no support figure and reruns nothing; it never starts, ends, prints or saves the
// document (the opener does, see shell/FormVS.h).

#include "engineui/TaxCreditPrintout.h"
#include "model/CaseModel.h"
#include "platform/DocumentSurface.h"

#include <string>

// What the report takes from outside the model's figures.
struct CSReportContext {
    std::string CaseName;  // the results window's case name, as its box holds it
    enum class Extrapolation { None, Dont, Curve, Linear };
    Extrapolation Choice = Extrapolation::Dont;  // the results window's checked item
    PreparerLines Preparer;                      // the preparer settings
    std::string Date;                            // today, in the short date form
};

// Layout of the page, twips from its top-left corner: three equal columns of a letter page.
namespace csreport {
inline constexpr double StartY = 400;
inline constexpr double ClaimAmountEdge = 4280;
inline constexpr double OtherColumnX = 4780;
inline constexpr double OtherAmountEdge = 8360;
inline constexpr double ThirdColumnX = 8860;
inline constexpr double TierHeadingX = 7120;
inline constexpr double TierValueX = 8120;
inline constexpr double FooterY = 14940;
} // namespace csreport

// Draws the report onto the surface's current page from the model's figures.
void DrawCSReport(platform::DocumentSurface& VS, CaseModel& m, const CSReportContext& context);

// The report as the results window's preview command draws it: the case name and extrapolation
// choice of the results window, the preparer settings and today's date.
void MakeCSReport(platform::DocumentSurface& VS);
