// The summarized listing's column chooser: a framed box over the right of
// the parameter screen in which the operator picks the page width, the
// customer fields printed as columns, the date from which historical sales
// count and the order of the columns; the columns are then spread over the
// page. The screen under the box and BackColour are put back when it closes.
#pragma once

#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"
#include "programs/reports/frame/catalogue_tables.h"

namespace hal::furb {

inline constexpr int kSummaryRows = 14;

// One row of the catalogue's field list.
struct SummaryColumn {
  std::string label;
  int width = 0;
  std::string shortHeading;  // the label when the catalogue gives none
  int fieldNumber = 0;       // of the 37-field customer form; 12 type, 13 terms, 23 sales
  bool chosen = false;
  int order = 0;             // print order, 0 when not chosen
};

struct SummaryColumns {
  std::vector<SummaryColumn> rows;  // 1-based: element 0 unused
  int pageWidth = 0;                // 80, 132 or 255
  bool narrowPage = false;          // on only for 80
  int chosenCount = 0;
  int totalWidth = 0;               // chosen widths and one separator between two
  std::vector<int> columnAtOrder{0};  // the row printed n-th (1-based)
  std::vector<int> columnStart{0};    // its print column (1-based)
  std::string salesHistoryStartDate;  // yymmdd
};

// The 14 rows of section FLDS; for the client of IsPeltonGard row 9 is the
// ship via (`shipViaLabel`) in place of the contact name.
std::vector<SummaryColumn> LoadSummaryColumns(const catalogue::Catalogue& catalogue, const std::string& companyName,
                                              const std::string& shipViaLabel);

// Gives `row` the order number `order`; the other chosen row that held it
// takes the row's old number.
void SwapSummaryOrder(SummaryColumns& columns, int row, int order);
// Numbers the chosen rows in catalogue order 1 to C.
void NumberSummaryOrder(SummaryColumns& columns);
// The print column of each chosen column in print order: the first at 1,
// the spare width shared out as gaps of at most 3 between them. A single
// column starts at 1.
void SpreadSummaryColumns(SummaryColumns& columns);

// The whole chooser. Returns false when the operator left with Esc
// (QuitFlag); `columns` then holds what was chosen so far.
bool ChooseSummaryColumns(const catalogue::Catalogue& catalogue, const reports::CatalogueTables& tables,
                          SummaryColumns& columns);

}  // namespace hal::furb
