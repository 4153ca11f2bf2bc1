// The quantity of an item on hand at a past date, worked back from the
// quantity on hand now by backing out the item's transaction lines dated
// after the date (or on and after it).
#pragma once

#include <string_view>
#include <vector>

#include "lib/records/data_file.h"
#include "lib/records/inventory/inventory_records.h"

namespace hal::reports {

enum class BackOut {
  kOnAndAfter,  // the quantity at the start of the date
  kAfter,       // the quantity at the end of the date
};

// `onHand` less the quantity of each counted line (kind above 0) of the
// item's chain from `head` whose division passes `divisionPattern` (two
// characters, "?" any character, "><" every division) and whose date falls
// in the backed-out span. A chain that loops or leaves the file ends where
// the line walk ends it, with what was backed out up to there.
float OnHandAsOf(float onHand, const records::DataFile& lines, int head, std::string_view asOfDate,
                 std::string_view divisionPattern, BackOut span);
// The same over the item's lines already read, in the order of its chain.
float OnHandAsOf(float onHand, const std::vector<records::InventoryBucketRecord>& chain, std::string_view asOfDate,
                 std::string_view divisionPattern, BackOut span);

}  // namespace hal::reports
