// The records of SYSPARAM, the suite's system parameter file: a random-access
// file of 73-byte records numbered from 1.
//   1        DivisionCount (2-byte int), DataVersionStamp (text 10)
//   2        not interpreted
//   3, 4, 5  fiscal years 1-3: "@" when set up, 12 period-end dates YYMMDD
//   6        "@" when the exchange rate is set; the rate (single) at bytes 32-35
//   7 ...    one record per division and profit centre
//   198      "@" + the inventory options
//   200      "@YY" switches the log of deleted customers on
// Text is space-padded; integers and singles are little-endian.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace hal::sysparam {

inline constexpr int kRecordLength = 73;
inline constexpr int kHeaderRecord = 1;
inline constexpr int kFirstFiscalYearRecord = 3;
inline constexpr int kExchangeRateRecord = 6;
inline constexpr int kFirstDivisionRecord = 7;
inline constexpr int kMaxDivisions = 34;
inline constexpr int kInventoryOptionsRecord = 198;
inline constexpr int kDeletedLogRecord = 200;
inline constexpr int kRecordCount = 200;
inline constexpr const char* kCurrentDataVersion = "HAL702-002";
inline constexpr const char* kSetUpMarker = "@";
inline constexpr const char* kDeletedLogOn = "@YY";

struct HeaderRecord {
  int DivisionCount = 0;
  std::string DataVersionStamp;  // 10
};

struct FiscalYearRecord {
  bool SetUp = false;                    // byte 1 "@"
  std::array<std::string, 12> PeriodEnds;  // YYMMDD at bytes 2, 8, ..., 68
};

struct ExchangeRateRecord {
  bool Set = false;          // byte 1 "@"
  float ExchangeRate = 0.0f;  // bytes 32-35
};

struct DivisionRecord {
  std::string DivisionCode;      // 1-2
  std::string DivisionName;      // 3-31
  float StateTaxRate = 0.0f;     // 32-35
  float CityTaxRate = 0.0f;      // 36-39
  std::string ProfitCentreCode;  // 40-41
  std::string ProfitCentreName;  // 42-70
};

struct InventoryOptionsRecord {
  bool Set = false;     // byte 1 "@"
  std::string Options;  // bytes 2-73: characters 3-4 the sale division, 13 the matrix mode
};

// Bytes missing from a short record read as blanks in text and 0 in numbers.
HeaderRecord DecodeHeader(std::string_view record);
FiscalYearRecord DecodeFiscalYear(std::string_view record);
ExchangeRateRecord DecodeExchangeRate(std::string_view record);
DivisionRecord DecodeDivision(std::string_view record);
InventoryOptionsRecord DecodeInventoryOptions(std::string_view record);
// Only the exact "@YY" at bytes 1-3 switches the log on.
bool DecodeDeletedLogSwitch(std::string_view record);

// Each gives exactly 73 bytes; unused bytes are blanks.
std::string Encode(const HeaderRecord& r);
std::string Encode(const FiscalYearRecord& r);
std::string Encode(const ExchangeRateRecord& r);
std::string Encode(const DivisionRecord& r);
std::string Encode(const InventoryOptionsRecord& r);
std::string EncodeDeletedLogSwitch(bool on);
std::string BlankRecord();

}  // namespace hal::sysparam
