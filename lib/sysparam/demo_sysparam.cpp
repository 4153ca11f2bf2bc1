/*
 * Builds one fixed demo setup and passes it to the writer, either over whatever the file holds or
 * only when the file is missing or empty. Both routes use the same setup, so they write the same
 * content.
 */
#include "lib/sysparam/demo_sysparam.h"

namespace hal::sysparam {

SysparamSetup DemoSetup() {
  SysparamSetup s;
  s.FiscalYears = {CalendarFiscalYear(1996), CalendarFiscalYear(1997), CalendarFiscalYear(1998)};
  s.ExchangeRate = {true, 1.365f};
  // One row per division and profit centre, so division 01 repeats its name and tax rates in both
  // of its rows.
  s.Divisions = {
      {"01", "NORTH DIVISION", 0.06f, 0.01f, "01", "RETAIL"},
      {"01", "NORTH DIVISION", 0.06f, 0.01f, "02", "WHOLESALE"},
      {"02", "SOUTH DIVISION", 0.0725f, 0.0f, "01", "SERVICE"},
  };
  // Characters 3-4: the sale division; character 13: the size/colour matrix mode.
  s.InventoryOptions = {true, "  01        N"};
  s.DeletedLog = true;
  return s;
}

bool WriteDemoSysparam(const std::string& dosName, bool replace) {
  if (!replace) return CreateSysparamIfMissing(dosName, DemoSetup());
  WriteSysparam(dosName, DemoSetup());
  return true;
}

}  // namespace hal::sysparam
