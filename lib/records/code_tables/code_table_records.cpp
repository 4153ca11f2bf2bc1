/*
 * Maps four kinds of fixed-length record between their stored bytes and typed structs. Each record
 * type has one field table of names, offsets, widths, kinds and members, and its Decode and Encode
 * both go through that table, so reading and writing cannot drift apart. Changing an offset or
 * width here changes the stored format, and the table must still fill the record length it is
 * built with.
 */
#include "lib/records/code_tables/code_table_records.h"

#include <cstdio>

namespace hal::records {

using K = FieldKind;

// For 0 to 99 the result is six characters, the width of BillToCode: 7 gives "TYPE07". The
// remainder keeps the number to two digits, so 107 gives "TYPE07" as well.
std::string TypeRowBillTo(int typeNumber) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", typeNumber % 100);
  return std::string("TYPE") + digits;
}

const Layout<TermsRecord>& TermsLayout() {
  using R = TermsRecord;
  // Built once, on the first call, and shared by reference afterwards. Each field starts where the
  // one before it ends, and the last ends at the record length: DueDay at 20 with width 2 gives
  // 22.
  static const Layout<R> layout(kTermsRecordLength, {
      {"Description", 0, 12, K::kText, &R::Description},
      {"DiscountPercent", 12, 4, K::kSingle, &R::DiscountPercent},
      {"DiscountDays", 16, 2, K::kInt16, &R::DiscountDays},
      {"NetDays", 18, 2, K::kInt16, &R::NetDays},
      {"DueDay", 20, 2, K::kInt16, &R::DueDay},
  });
  return layout;
}

const Layout<CustomerTypeRecord>& CustomerTypeLayout() {
  using R = CustomerTypeRecord;
  // Discount1 is carried as raw bytes, unlike Discount2 and Discount3, because what it holds
  // depends on PricingBase.
  static const Layout<R> layout(kTypeRecordLength, {
      {"Description", 0, 12, K::kText, &R::Description},
      {"PricingBase", 12, 1, K::kText, &R::PricingBase},
      {"Discount1", 13, 4, K::kBytes, &R::Discount1Bytes},
      {"SalesOver1", 17, 8, K::kDouble, &R::SalesOver1},
      {"Discount2", 25, 4, K::kSingle, &R::Discount2},
      {"SalesOver2", 29, 8, K::kDouble, &R::SalesOver2},
      {"Discount3", 37, 4, K::kSingle, &R::Discount3},
      {"PriceLevel", 41, 1, K::kText, &R::PriceLevel},
  });
  return layout;
}

const Layout<SalesrepRecord>& SalesrepLayout() {
  using R = SalesrepRecord;
  static const Layout<R> layout(kSalesrepRecordLength, {
      {"SalesrepCode", 0, 3, K::kText, &R::SalesrepCode},
      {"SalesrepName", 3, 25, K::kText, &R::SalesrepName},
      {"CommissionType", 28, 1, K::kText, &R::CommissionType},
      {"ProductLine", 29, 3, K::kText, &R::ProductLine},
      {"BaseCommission", 32, 4, K::kSingle, &R::BaseCommission},
      {"Discount1", 36, 4, K::kSingle, &R::Discount1},
      {"Commission1", 40, 4, K::kSingle, &R::Commission1},
      {"Discount2", 44, 4, K::kSingle, &R::Discount2},
      {"Commission2", 48, 4, K::kSingle, &R::Commission2},
      {"Discount3", 52, 4, K::kSingle, &R::Discount3},
      {"Commission3", 56, 4, K::kSingle, &R::Commission3},
      {"MaximumDiscount", 60, 4, K::kSingle, &R::MaximumDiscount},
  });
  return layout;
}

const Layout<SpecialPriceRecord>& SpecialPriceLayout() {
  using R = SpecialPriceRecord;
  // Offsets count from 0, so OtherBytes at 59 with width 11 is bytes 60-70 counted from 1.
  static const Layout<R> layout(kSpecialPriceRecordLength, {
      {"ShipToCode", 0, 6, K::kText, &R::ShipToCode},
      {"BillToCode", 6, 6, K::kText, &R::BillToCode},
      {"DivisionCode", 12, 2, K::kText, &R::DivisionCode},
      {"ProfitCentreCode", 14, 2, K::kText, &R::ProfitCentreCode},
      {"ProductLine", 16, 3, K::kText, &R::ProductLine},
      {"ProductFrom", 19, 12, K::kText, &R::ProductFrom},
      {"ProductTo", 31, 12, K::kText, &R::ProductTo},
      {"MinimumQuantity", 43, 4, K::kSingle, &R::MinimumQuantity},
      {"SpecialPrice", 47, 8, K::kDouble, &R::SpecialPrice},
      {"DiscountPercent", 55, 4, K::kSingle, &R::DiscountPercent},
      // OtherAmount, OtherFlag and OtherWord, carried as one.
      {"OtherBytes", 59, 11, K::kBytes, &R::OtherBytes},
  });
  return layout;
}

// Text comes back at its full stored width: "Net 30 Days" is decoded with a blank behind it, to 12
// characters.
TermsRecord TermsRecord::Decode(std::string_view bytes) { return TermsLayout().Decode(bytes); }
std::string TermsRecord::Encode() const { return TermsLayout().Encode(*this); }

float CustomerTypeRecord::Discount1() const { return bytes::GetF32(Discount1Bytes, 0); }
// Replaces all four bytes, so on a base-7 type it would overwrite the integer and the two blanks.
// PricingBase is not looked at here; that is left to the caller.
void CustomerTypeRecord::SetDiscount1(float value) { Discount1Bytes = bytes::MkS(value); }
int CustomerTypeRecord::Base7Word() const { return bytes::GetI16(Discount1Bytes, 0); }

CustomerTypeRecord CustomerTypeRecord::Decode(std::string_view bytes) {
  return CustomerTypeLayout().Decode(bytes);
}
std::string CustomerTypeRecord::Encode() const { return CustomerTypeLayout().Encode(*this); }

SalesrepRecord SalesrepRecord::Decode(std::string_view bytes) { return SalesrepLayout().Decode(bytes); }
std::string SalesrepRecord::Encode() const { return SalesrepLayout().Encode(*this); }

SpecialPriceRecord SpecialPriceRecord::Decode(std::string_view bytes) {
  return SpecialPriceLayout().Decode(bytes);
}
std::string SpecialPriceRecord::Encode() const { return SpecialPriceLayout().Encode(*this); }

}  // namespace hal::records
