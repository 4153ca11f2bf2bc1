// Writing SYSPARAM for an installation without the suite's own set-up (the
// suite maintains the file; a stand-alone build of the module creates it).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lib/sysparam/sysparam_records.h"

namespace hal::sysparam {

struct SysparamSetup {
  std::string DataVersionStamp = kCurrentDataVersion;
  std::array<FiscalYearRecord, 3> FiscalYears{};
  ExchangeRateRecord ExchangeRate{};
  std::vector<DivisionRecord> Divisions;  // at most 34
  InventoryOptionsRecord InventoryOptions{};
  bool DeletedLog = false;
};

// Records 1 to 200 of the file (record n at index n - 1); records that hold
// nothing are blanks. More than 34 divisions: std::invalid_argument.
std::vector<std::string> EncodeSysparam(const SysparamSetup& setup);

// Fiscal year `year` (for example 1996) with its periods ending on the last
// day of each calendar month.
FiscalYearRecord CalendarFiscalYear(int year);

// One division 01 with profit centre 01, exchange rate 1, no fiscal years:
// the least a stand-alone installation needs to start.
SysparamSetup StandaloneSetup();

// Writes the whole file `dosName` under a whole-file lock, replacing its records.
void WriteSysparam(const std::string& dosName, const SysparamSetup& setup);
// Writes it only when the file is missing or empty (checked under the lock,
// so two workstations starting at once write it once). True when written.
bool CreateSysparamIfMissing(const std::string& dosName, const SysparamSetup& setup);

}  // namespace hal::sysparam
