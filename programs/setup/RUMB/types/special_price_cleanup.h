// The special customer prices of customer types (ARSPCUST rows with the
// ship-to "><><><" and the bill-to "TYPE" + the two-digit type): when a
// type stops being base "7" its rows are deleted or moved to another
// base-"7" type.
#pragma once

#include <string>
#include <vector>

#include "lib/records/data_file.h"
#include "programs/setup/RUMB/types/types_setup.h"

namespace hal::rumb {

// For each type of `base7` (base "7" when loaded) whose row in `saved` is
// no longer base "7": tells the user so on row 17, then deletes its special
// prices (without asking when no saved type is base "7") or, on "N", asks
// for the base-"7" type to move them to. `prices` is ARSPCUST (file 7) and
// `specialPriceCount` its record count.
void FixBase7SpecialPrices(const records::DataFile& prices, const std::vector<Base7Type>& base7,
                           const std::vector<std::string>& saved, int specialPriceCount);

// Whether a saved type row has pricing base "7".
bool IsBase7Row(const std::string& row);

// Rewrites the bill-to key of every type row of ARSPCUST (`prices`, records
// 2 to count + 1) whose bill-to is `fromKey` to `toKey`, the file locked
// through the lock order while it is swept. Returns how many rows changed.
int RekeyTypeRows(const records::DataFile& prices, const std::string& fromKey, const std::string& toKey,
                  int specialPriceCount);

}  // namespace hal::rumb
