#include "programs/setup/tables/code_table_records.h"

#include <cstdio>

#include "platform/core/bytes.h"

namespace hal::setup {
namespace b = hal::bytes;

std::string TypeRowBillTo(int typeNumber) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", typeNumber % 100);
  return std::string("TYPE") + digits;
}

int HeaderCount(std::string_view header) { return b::GetI16(header, 0); }

std::string WithHeaderCount(std::string header, int count, int recordLength) {
  if (header.size() < static_cast<size_t>(recordLength)) header.resize(static_cast<size_t>(recordLength), ' ');
  b::PutI16(header, 0, count);
  return header;
}

TermsRecord TermsRecord::Decode(std::string_view r) {
  TermsRecord t;
  t.Description = b::GetText(r, 0, 12);
  t.DiscountPercent = b::GetF32(r, 12);
  t.DiscountDays = b::GetI16(r, 16);
  t.NetDays = b::GetI16(r, 18);
  t.DueDay = b::GetI16(r, 20);
  return t;
}

std::string TermsRecord::Encode() const {
  std::string r;
  b::PutText(r, 0, 12, Description);
  b::PutF32(r, 12, DiscountPercent);
  b::PutI16(r, 16, DiscountDays);
  b::PutI16(r, 18, NetDays);
  b::PutI16(r, 20, DueDay);
  return r;
}

float CustomerTypeRecord::Discount1() const { return b::GetF32(Discount1Bytes, 0); }
void CustomerTypeRecord::SetDiscount1(float value) { Discount1Bytes = b::MkS(value); }
int CustomerTypeRecord::Base7Word() const { return b::GetI16(Discount1Bytes, 0); }

CustomerTypeRecord CustomerTypeRecord::Decode(std::string_view r) {
  CustomerTypeRecord t;
  t.Description = b::GetText(r, 0, 12);
  t.PricingBase = b::GetText(r, 12, 1);
  t.Discount1Bytes = std::string(r.substr(std::min<size_t>(13, r.size()), 4));
  t.Discount1Bytes.resize(4, '\0');
  t.SalesOver1 = b::GetF64(r, 17);
  t.Discount2 = b::GetF32(r, 25);
  t.SalesOver2 = b::GetF64(r, 29);
  t.Discount3 = b::GetF32(r, 37);
  t.PriceLevel = b::GetText(r, 41, 1);
  return t;
}

std::string CustomerTypeRecord::Encode() const {
  std::string r;
  b::PutText(r, 0, 12, Description);
  b::PutText(r, 12, 1, PricingBase);
  b::Ensure(r, 17);
  for (size_t i = 0; i < 4; ++i) r[13 + i] = i < Discount1Bytes.size() ? Discount1Bytes[i] : '\0';
  b::PutF64(r, 17, SalesOver1);
  b::PutF32(r, 25, Discount2);
  b::PutF64(r, 29, SalesOver2);
  b::PutF32(r, 37, Discount3);
  b::PutText(r, 41, 1, PriceLevel);
  return r;
}

SalesrepRecord SalesrepRecord::Decode(std::string_view r) {
  SalesrepRecord s;
  s.SalesrepCode = b::GetText(r, 0, 3);
  s.SalesrepName = b::GetText(r, 3, 25);
  s.CommissionType = b::GetText(r, 28, 1);
  s.ProductLine = b::GetText(r, 29, 3);
  s.BaseCommission = b::GetF32(r, 32);
  s.Discount1 = b::GetF32(r, 36);
  s.Commission1 = b::GetF32(r, 40);
  s.Discount2 = b::GetF32(r, 44);
  s.Commission2 = b::GetF32(r, 48);
  s.Discount3 = b::GetF32(r, 52);
  s.Commission3 = b::GetF32(r, 56);
  s.MaximumDiscount = b::GetF32(r, 60);
  return s;
}

std::string SalesrepRecord::Encode() const {
  std::string r;
  b::PutText(r, 0, 3, SalesrepCode);
  b::PutText(r, 3, 25, SalesrepName);
  b::PutText(r, 28, 1, CommissionType);
  b::PutText(r, 29, 3, ProductLine);
  b::PutF32(r, 32, BaseCommission);
  b::PutF32(r, 36, Discount1);
  b::PutF32(r, 40, Commission1);
  b::PutF32(r, 44, Discount2);
  b::PutF32(r, 48, Commission2);
  b::PutF32(r, 52, Discount3);
  b::PutF32(r, 56, Commission3);
  b::PutF32(r, 60, MaximumDiscount);
  return r;
}

SpecialPriceRecord SpecialPriceRecord::Decode(std::string_view r) {
  SpecialPriceRecord p;
  p.ShipToCode = b::GetText(r, 0, 6);
  p.BillToCode = b::GetText(r, 6, 6);
  p.DivisionCode = b::GetText(r, 12, 2);
  p.ProfitCentreCode = b::GetText(r, 14, 2);
  p.ProductLine = b::GetText(r, 16, 3);
  p.ProductFrom = b::GetText(r, 19, 12);
  p.ProductTo = b::GetText(r, 31, 12);
  p.MinimumQuantity = b::GetF32(r, 43);
  p.SpecialPrice = b::GetF64(r, 47);
  p.DiscountPercent = b::GetF32(r, 55);
  p.OtherBytes.assign(11, '\0');
  for (size_t i = 0; i < 11 && 59 + i < r.size(); ++i) p.OtherBytes[i] = r[59 + i];
  return p;
}

std::string SpecialPriceRecord::Encode() const {
  std::string r;
  b::PutText(r, 0, 6, ShipToCode);
  b::PutText(r, 6, 6, BillToCode);
  b::PutText(r, 12, 2, DivisionCode);
  b::PutText(r, 14, 2, ProfitCentreCode);
  b::PutText(r, 16, 3, ProductLine);
  b::PutText(r, 19, 12, ProductFrom);
  b::PutText(r, 31, 12, ProductTo);
  b::PutF32(r, 43, MinimumQuantity);
  b::PutF64(r, 47, SpecialPrice);
  b::PutF32(r, 55, DiscountPercent);
  b::Ensure(r, 70);
  for (size_t i = 0; i < 11; ++i) r[59 + i] = i < OtherBytes.size() ? OtherBytes[i] : '\0';
  return r;
}

}  // namespace hal::setup
