/*
 * Converts between the typed records and their 73-byte images, with no file access. An encoder
 * starts from a blank record and puts its fields at fixed 0-based offsets; the matching decoder
 * reads the same offsets, so the two must be changed together. The offsets here are one less than
 * the byte positions given in the header.
 */
#include "lib/sysparam/sysparam_records.h"

#include "platform/core/bytes.h"

namespace hal::sysparam {

namespace {

constexpr size_t kLength = static_cast<size_t>(kRecordLength);

// An empty record counts as not marked, which also keeps record[0] from being read when there is
// no byte.
bool Marked(std::string_view record) { return !record.empty() && record[0] == '@'; }

// Period 0 is at offset 1, behind the marker, and period 11 at 1 + 66 = 67, so its six characters
// end exactly at byte 73.
size_t PeriodEndOffset(size_t period) { return 1 + 6 * period; }  // 0-based

}  // namespace

std::string BlankRecord() { return std::string(kLength, ' '); }

HeaderRecord DecodeHeader(std::string_view record) {
  return {bytes::GetI16(record, 0), bytes::GetText(record, 2, 10)};
}

std::string Encode(const HeaderRecord& r) {
  // Starting from blanks fixes the length and leaves the bytes behind the stamp as spaces.
  std::string b = BlankRecord();
  bytes::PutI16(b, 0, r.DivisionCount);
  bytes::PutText(b, 2, 10, r.DataVersionStamp);
  return b;
}

FiscalYearRecord DecodeFiscalYear(std::string_view record) {
  FiscalYearRecord r;
  r.SetUp = Marked(record);
  // The dates are read whether or not the marker is present; callers must test SetUp before
  // relying on them.
  for (size_t p = 0; p < 12; ++p) r.PeriodEnds[p] = bytes::GetText(record, PeriodEndOffset(p), 6);
  return r;
}

std::string Encode(const FiscalYearRecord& r) {
  std::string b = BlankRecord();
  if (r.SetUp) b[0] = '@';
  for (size_t p = 0; p < 12; ++p) bytes::PutText(b, PeriodEndOffset(p), 6, r.PeriodEnds[p]);
  return b;
}

ExchangeRateRecord DecodeExchangeRate(std::string_view record) {
  return {Marked(record), bytes::GetF32(record, 31)};
}

std::string Encode(const ExchangeRateRecord& r) {
  std::string b = BlankRecord();
  if (r.Set) b[0] = '@';
  // The rate is written even when Set is false, so only the marker tells whether it counts.
  bytes::PutF32(b, 31, r.ExchangeRate);
  return b;
}

DivisionRecord DecodeDivision(std::string_view record) {
  DivisionRecord r;
  r.DivisionCode = bytes::GetText(record, 0, 2);
  r.DivisionName = bytes::GetText(record, 2, 29);
  r.StateTaxRate = bytes::GetF32(record, 31);
  r.CityTaxRate = bytes::GetF32(record, 35);
  r.ProfitCentreCode = bytes::GetText(record, 39, 2);
  r.ProfitCentreName = bytes::GetText(record, 41, 29);
  return r;
}

std::string Encode(const DivisionRecord& r) {
  std::string b = BlankRecord();
  bytes::PutText(b, 0, 2, r.DivisionCode);
  bytes::PutText(b, 2, 29, r.DivisionName);
  bytes::PutF32(b, 31, r.StateTaxRate);
  bytes::PutF32(b, 35, r.CityTaxRate);
  bytes::PutText(b, 39, 2, r.ProfitCentreCode);
  bytes::PutText(b, 41, 29, r.ProfitCentreName);
  return b;
}

InventoryOptionsRecord DecodeInventoryOptions(std::string_view record) {
  // The options text starts behind the marker, so its character n is byte n + 1 of the record.
  return {Marked(record), bytes::GetText(record, 1, kLength - 1)};
}

std::string Encode(const InventoryOptionsRecord& r) {
  std::string b = BlankRecord();
  if (r.Set) b[0] = '@';
  bytes::PutText(b, 1, kLength - 1, r.Options);
  return b;
}

// For a record shorter than three bytes substr gives what there is, so "@Y" or an empty record
// compares unequal and reads as off.
bool DecodeDeletedLogSwitch(std::string_view record) { return record.substr(0, 3) == kDeletedLogOn; }

std::string EncodeDeletedLogSwitch(bool on) {
  std::string b = BlankRecord();
  if (on) bytes::PutText(b, 0, 3, kDeletedLogOn);
  return b;
}

}  // namespace hal::sysparam
