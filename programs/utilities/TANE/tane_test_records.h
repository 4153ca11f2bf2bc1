// Profit records and file headers for TANE's tests.
#pragma once

#include <string>

#include "lib/records/profit/profit_record.h"
#include "platform/core/bytes.h"

namespace hal::tane::testing {

inline records::ProfitRecord Invoice(const std::string& billTo, const std::string& number, const std::string& date,
                                     double total, float state, float city, double other, double cost) {
  records::ProfitRecord r;
  r.ShipToCode = billTo;
  r.BillToCode = billTo;
  r.InvoiceNumber = number;
  r.InvoiceDate = date;
  r.InvoiceTotal = total;
  r.StateTax = state;
  r.CityTax = city;
  r.OtherAmount = other;
  r.Cost = cost;
  r.Commission = 4;
  return r;
}

// Record 1 of a counted file: `count` in bytes 1-2, blanks behind.
inline std::string Header(int length, int count) {
  std::string h(static_cast<size_t>(length), ' ');
  bytes::PutI16(h, 0, count);
  return h;
}

}  // namespace hal::tane::testing
