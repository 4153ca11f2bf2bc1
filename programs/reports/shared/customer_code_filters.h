// The code filters the customer reports share: a territory pattern, the
// type, terms, salesrep and currency a customer must have. Each filter
// text "><" lets every customer pass.
#pragma once

#include <string>

#include "lib/records/customers/customer_record.h"

namespace hal::reports {

struct CustomerCodeFilters {
  std::string territory;  // 3 characters, "?" = any character at that place
  std::string type;       // row number of ARTYPE as text
  std::string terms;      // row number of ARTERM as text
  std::string salesrep;   // 3 characters
  std::string currency;   // "U", "C" or "B"; "P" counts as "B"
};

inline constexpr char kAllCodes[] = "><";

// Whether the customer is not deleted and passes every filter. An empty
// filter (a field never answered) lets no customer pass.
bool PassesCodeFilters(const customers::CustomerRecord& customer, const CustomerCodeFilters& filters);

}  // namespace hal::reports
