// The special customer pricing table (the BLEV stand-in): the rows of
// ARSPCUST, special prices for one customer or for one customer type,
// listed on the screen a page at a time; Escape leaves for MENU. The real
// program maintains the rows; the stand-in only shows them.
#pragma once

#include <string>
#include <vector>

namespace hal::suite {

inline constexpr int kPricingFirstRow = 3;
inline constexpr int kPricingPageRows = 21;  // rows 3 to 23

// The column titles over the rows.
std::string SpecialPricingTitles();

// One line per live row of ARSPCUST in the data directory (rows whose
// bill-to is "*@*@*@" are deleted and left out), in file order. A row of a
// customer type shows "Type nn" in place of the customer codes.
std::vector<std::string> SpecialPricingLines();

// Shows `lines` from rows 3 to 23 with the titles on rows 1 and 2 and a
// status line on row 25; the page keys move by a page, the vertical keys
// by a line; Escape returns.
void ViewSpecialPricing(const std::vector<std::string>& lines);

// The stand-in's run: the table, then a chain to MENU with CallerCode
// "BLEV" + ProgramSuffix.
[[noreturn]] void RunSpecialPricingTable();

}  // namespace hal::suite
