// What the programs take from SYSPARAM, and how it reaches the shared block.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"

namespace hal::sysparam {

struct SystemParameters {
  int DivisionCount = 0;
  std::string DataVersionStamp;
  // The whole record of fiscal years 1-3 when it starts with "@", else "".
  std::array<std::string, 3> FiscalYears;
  bool ExchangeRateSet = false;
  double ExchangeRate = 0.0;  // rounded to 4 decimals as a single, then to 5
  // Records 7 to 6 + DivisionCount, each the whole 73-byte record.
  std::vector<std::string> DivisionRows;
  bool InventoryOptionsSet = false;
  std::string InventoryOptions;  // record 198 after its "@"
  bool DeletedLog = false;       // record 200 starts with "@YY"
};

// From the records of a file holding `recordCount` records; `readRecord`
// gives record n (1-based). DivisionCount is taken as 0 to 34 and never
// beyond the division records the file holds; an empty file gives nothing set.
SystemParameters DecodeSystemParameters(const std::function<std::string(int)>& readRecord,
                                        int64_t recordCount);

// Reads SYSPARAM of the data directory (DataFileName("SYSPARAM"), shared,
// 73-byte records). A missing file is created empty, as every data file.
// File errors are raised as DosError.
SystemParameters ReadSystemParameters();
SystemParameters ReadSystemParameters(const std::string& dosName);

// DivisionCount and DivisionTable rows 1 to DivisionCount (the other rows
// emptied): what every program that needs the division list loads at start-up.
void LoadDivisionTable(const SystemParameters& p, SharedCommon& block);
// FiscalYear1-3 (each "" when not set up).
void LoadFiscalYears(const SystemParameters& p, SharedCommon& block);
// Everything the suite menu puts into the block: the division table, the
// fiscal years, InventoryOptions and, when set, DefaultExchangeRate.
void FillSharedCommon(const SystemParameters& p, SharedCommon& block);

// Fiscal calendar: period p (1-12) of fiscal year y (1-3) is fiscal period
// 12 x (y - 1) + p. The end date YYMMDD of fiscal period 1-36 of the block's
// fiscal years; "" when its year is not set up or the period is out of range.
std::string PeriodEndDate(const SharedCommon& block, int fiscalPeriod);
// "19" + characters 68-69 of a fiscal year's record (the year of its twelfth
// period end); "" when the year is not set up.
std::string FiscalYearEndYear(const std::string& yearRecord);

// A DivisionTable row as the menu window shows it.
struct DivisionView {
  std::string DivisionCode;      // characters 1-2
  std::string DivisionName;      // characters 3-31 without trailing blanks
  float StateTaxRate = 0.0f;     // characters 32-35, rounded to 4 decimals
  float CityTaxRate = 0.0f;      // characters 36-39, rounded to 4 decimals
  std::string ProfitCentreCode;  // characters 40-41
  std::string ProfitCentreName;  // characters 42-70 without trailing blanks
};
DivisionView ViewDivisionRow(const std::string& row);
// The distinct division codes of rows 1 to DivisionCount, in table order.
std::vector<std::string> DivisionCodes(const SharedCommon& block);
// The rows of one division, one per profit centre, in table order.
std::vector<DivisionView> ProfitCentresOf(const SharedCommon& block, const std::string& divisionCode);

}  // namespace hal::sysparam
