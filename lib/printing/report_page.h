// The page helpers of every report on the report channel: a centred title
// line (double width where the printer has it), the page break, the reset
// of the LaserJet 4 at the end, and the long date of report headings.
#pragma once

#include <string>

namespace hal::printing {

// One title line centred in `width` (132 for wide reports, 80 otherwise);
// `condensed` (CondensedReports for width 132, else false) chooses the
// condensed double-width strings. A model without double width gets the
// title letter-spaced.
void PrintReportTitle(const std::string& title, int& width, bool condensed);
// page + 1; on a printer, line feeds to the end of the form (PageLength
// lines) when the page has lines, and `line` back to 0.
void TopOfForm(int& page, int& line);
// ESC "E" for the LaserJet 4 when the report is complete (no `more`) and
// went to a printer.
void EndOfReportReset(int& spare1, int& spare2, bool more);
// YYMMDD as "January 5, 1994".
void ReportDateText(const std::string& date, std::string& text);

}  // namespace hal::printing
