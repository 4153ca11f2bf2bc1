// VOMA's rewrite: the city and state tax rates of the customers whose
// ShipToCode lies in a range of bill-to codes, changed where the customer's
// tax status allows it and its stored rate is the old rate (any rate when
// the old rate is 0).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "lib/records/customers/customer_record.h"

namespace hal::voma {

struct TaxRateChange {
  std::string firstBillTo;  // 6 characters
  std::string lastBillTo;
  float oldCityRate = 0;    // rounded to 3 decimals; 0 matches every rate
  float oldStateRate = 0;
  // A new rate is set only by an answer taken with Enter; a rate never
  // taken is not written, and every customer keeps its own.
  std::optional<float> newCityRate;
  std::optional<float> newStateRate;
};

// Whether `customer` lies in the range (compared with its ShipToCode).
bool InRange(const TaxRateChange& change, const customers::CustomerRecord& customer);

// Applies the change to one customer of the range: returns whether a rate
// was set. Each rate set marks the record changed ("@") unless it is marked
// added ("^").
bool ChangeCustomerRates(const TaxRateChange& change, customers::CustomerRecord& customer);

// Under the whole-file lock on ARCUSTS (file 4), walks the customer index
// (file 2) in code order and writes back every live entry's customer of
// the range, changed or not; `showCode` gets the code of each customer
// whose rate is changed.
void ChangeTaxRates(const TaxRateChange& change,
                    const std::function<void(const std::string&)>& showCode);

}  // namespace hal::voma
