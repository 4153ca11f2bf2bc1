// What TIVA's fifteen parameter fields choose: the aging method and basis,
// the report date, the bill-to range and the filters. A member whose field
// was never visited keeps its start value.
#pragma once

#include <string>

namespace hal::tiva {

struct AgingSelection {
  int agingMethod = 0;                // 1 by days, 2 by calendar months
  std::string receivablesOrDeposits;  // "R", "D" or "B"
  std::string divisionFilter;         // a division code, "><" for all
  std::string divisionName;           // "All" for all
  std::string reportDate;             // YYMMDD
  std::string firstBillTo, lastBillTo;
  // List places bounding the report's walk of the customer index: the
  // first code's places less 1 (not below 0), the last code's plus 1 (not
  // above the list's count).
  int walkStartMain = 0, walkStartOverflow = 0;
  int walkEndMain = 0, walkEndOverflow = 0;
  std::string territoryFilter;        // "?" matches any character; "???" all
  std::string typeFilter, termsFilter;  // the row number as text, "><" for all
  std::string typeName, termsName;
  std::string salesrepFilter;         // a salesrep code, "><" for all
  std::string salesrepName;           // "" for all
  std::string currencyFilter;         // "U", "C", "B" (pounds sterling), "><" for all
  std::string ageByDate;              // "I" invoice date, "D" due date
  int agingLimit1 = 30, agingLimit2 = 60, agingLimit3 = 90;
};

}  // namespace hal::tiva
