// The customer listing's selections, filled by its eleven parameter fields
// and read by the listing's walk, filters, sort and page layout.
#pragma once

#include <string>

namespace hal::furb {

enum class ListingSortOrder { kNone, kBillTo, kShipTo, kZip, kShipVia, kTerritory };

struct ListingSelection {
  std::string firstBillTo, lastBillTo;  // 6 characters
  std::string territoryFilter;          // a pattern ("?" any character) or "><" = all
  std::string typeFilter, termsFilter;  // row number in 2 characters, or "><"
  std::string salesrepFilter;           // salesrep code, or "><"
  std::string currencyFilter;           // "U", "C", "B" (pounds) or "><"
  bool noActivityOnly = false;
  bool activeOnly = false;              // never both on
  int noActivityMonths = 12;
  int activityMonths = 12;
  bool summarizedListing = false;
  ListingSortOrder sortOrder = ListingSortOrder::kNone;
  int sortKeyLength = 0;                // 0 for bill-to order
  std::string firstColumnLabel, secondColumnLabel;
  // Where the range of the first and last bill-to lies in the two index
  // lists (the first's places, the last's places).
  int startMain = 0, startOverflow = 0;
  int endMain = 0, endOverflow = 0;
};

// The client whose ship-via order sorts by a short key and whose chooser
// offers the ship via in place of the contact name: the first 11
// characters of the company name are "PELTON GARD".
bool IsPeltonGard(const std::string& companyName);

}  // namespace hal::furb
