// The generator's inventory set for an installation's system parameters:
// one item file and item index per division of SYSPARAM, and line dates in
// its fiscal years, so that the reports find the items of every division
// the menu offers and lines in the periods they ask for.
#pragma once

#include <cstdint>

#include "lib/sysparam/sysparam_writer.h"
#include "tools/datagen/inventory_data.h"

namespace hal::datagen {

// The set's divisions are the distinct division codes of `setup` in their
// order; its fiscal years those of `setup` that are set up. The rest keeps
// InventorySet's defaults.
InventorySet InventoryForInstallation(const sysparam::SysparamSetup& setup, uint32_t seed);

}  // namespace hal::datagen
