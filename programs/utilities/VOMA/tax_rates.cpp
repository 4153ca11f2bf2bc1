/*
 * Rewrites customers' tax rates in one pass over the customer index. ChangeTaxRates takes the file
 * lock before it reads the index counts and releases it after the walk, so reading, changing and
 * writing back a record happen under one lock. In the walk, InRange selects the customer and
 * ChangeCustomerRates handles city and state rates independently; showCode is called once even
 * when both change.
 */
#include "programs/utilities/VOMA/tax_rates.h"

#include "lib/common/rounding.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/customer_walk.h"
#include "platform/core/bytes.h"
#include "platform/runtime/string_functions.h"

namespace hal::voma {

namespace {

// The stored rate as the comparison reads it: its 4 bytes rounded to 3
// decimals.
bool RateMatches(float oldRate, float stored) {
  return oldRate == 0 || oldRate == RoundStoredSingle(bytes::MkS(stored), 3);
}

void MarkChanged(customers::CustomerRecord& customer) {
  // A customer marked added keeps that mark, however often its rates change.
  if (customer.ChangeMark != customers::kMarkAdded) customer.ChangeMark = customers::kMarkChanged;
}

}  // namespace

bool InRange(const TaxRateChange& change, const customers::CustomerRecord& customer) {
  return change.firstBillTo <= customer.ShipToCode && customer.ShipToCode <= change.lastBillTo;
}

bool ChangeCustomerRates(const TaxRateChange& change, customers::CustomerRecord& customer) {
  bool changed = false;
  const std::string city = runtime::RTrim(customer.CityTaxStatus);
  if (change.newCityRate && (city == "E" || city == "I") &&
      RateMatches(change.oldCityRate, customer.CityTaxRate)) {
    customer.CityTaxRate = *change.newCityRate;
    MarkChanged(customer);
    changed = true;
  }
  if (change.newStateRate && runtime::RTrim(customer.StateTaxStatus) == "E" &&
      RateMatches(change.oldStateRate, customer.StateTaxRate)) {
    customer.StateTaxRate = *change.newStateRate;
    MarkChanged(customer);
    changed = true;
  }
  return changed;
}

void ChangeTaxRates(const TaxRateChange& change,
                    const std::function<void(const std::string&)>& showCode) {
  customers::LockCustomerFile();
  const customers::CustomerWalkRange whole{1, 1, customers::ReadIndexCounts()};
  customers::WalkCustomerEntries(
      whole, customers::WalkDirection::kForward, [&](const customers::CustomerEntry& entry) {
        customers::CustomerRecord customer = customers::ReadCustomer(entry.recordNumber);
        // The walk covers the whole index, so a customer outside the range is passed over without
        // a write.
        if (!InRange(change, customer)) return true;
        if (ChangeCustomerRates(change, customer)) showCode(customer.ShipToCode);
        customers::WriteCustomer(entry.recordNumber, customer);
        return true;
      });
  customers::UnlockCustomerFile();
}

}  // namespace hal::voma
