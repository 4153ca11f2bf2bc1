#include "programs/reports/shared/on_hand_as_of.h"

#include <string>

#include "lib/lookup/lookup_support.h"
#include "lib/records/inventory/inventory_files.h"

namespace hal::reports {

float OnHandAsOf(float onHand, const records::DataFile& lines, int head, std::string_view asOfDate,
                 std::string_view divisionPattern, BackOut span) {
  const std::string pattern(divisionPattern);
  records::WalkLineChain(lines, head, records::LineChain::kItem,
                         [&](int, const records::InventoryBucketRecord& line) {
                           if (!line.IsCounted() || !lookup::FilterPasses(pattern, line.Division)) return true;
                           const bool inSpan = span == BackOut::kOnAndAfter ? line.LineDate >= asOfDate
                                                                            : line.LineDate > asOfDate;
                           if (inSpan) onHand -= line.Quantity;
                           return true;
                         });
  return onHand;
}

}  // namespace hal::reports
