/*
 * Turns an installation's system parameters into the inventory set that WriteInventory takes,
 * keeping the first of repeated division codes.
 */
#include "tools/datagen/installation_inventory.h"

#include <algorithm>

#include "lib/sysparam/sysparam_records.h"

namespace hal::datagen {

InventorySet InventoryForInstallation(const sysparam::SysparamSetup& setup, uint32_t seed) {
  InventorySet set;
  set.seed = seed;
  // InventorySet starts with divisions 01 and 02, which would otherwise stay in the list.
  set.divisions.clear();
  for (const sysparam::DivisionRecord& d : setup.Divisions)
    if (std::find(set.divisions.begin(), set.divisions.end(), d.DivisionCode) == set.divisions.end())
      set.divisions.push_back(d.DivisionCode);
  for (const sysparam::FiscalYearRecord& year : setup.FiscalYears)
    if (year.SetUp) set.fiscalYears.push_back(sysparam::Encode(year));
  return set;
}

}  // namespace hal::datagen
