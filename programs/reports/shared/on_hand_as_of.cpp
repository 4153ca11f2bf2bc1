/*
 * Takes a line's quantity back out of the present stock when the line passes the tests on kind,
 * division and date. Both forms share those tests and differ only in whether the lines are walked
 * in the file or come already read.
 */
#include "programs/reports/shared/on_hand_as_of.h"

#include <string>

#include "lib/lookup/lookup_support.h"
#include "lib/records/inventory/inventory_files.h"

namespace hal::reports {
namespace {

// What the line changed in the stock when it is backed out, else 0.
float BackedOut(const records::InventoryBucketRecord& line, std::string_view asOfDate, const std::string& pattern,
                BackOut span) {
  if (!line.IsCounted() || !lookup::FilterPasses(pattern, line.Division)) return 0;
  // The dates compare as text, so both must be in the same year-first form, such as 960310.
  const bool inSpan = span == BackOut::kOnAndAfter ? line.LineDate >= asOfDate : line.LineDate > asOfDate;
  return inSpan ? line.Quantity : 0;
}

}  // namespace

float OnHandAsOf(float onHand, const records::DataFile& lines, int head, std::string_view asOfDate,
                 std::string_view divisionPattern, BackOut span) {
  const std::string pattern(divisionPattern);
  records::WalkLineChain(lines, head, records::LineChain::kItem,
                         [&](int, const records::InventoryBucketRecord& line) {
                           // Subtracting undoes the line: a sale of -5 turns 100 into 105.
                           onHand -= BackedOut(line, asOfDate, pattern, span);
                           // True keeps the walk going to the next line.
                           return true;
                         });
  return onHand;
}

float OnHandAsOf(float onHand, const std::vector<records::InventoryBucketRecord>& chain, std::string_view asOfDate,
                 std::string_view divisionPattern, BackOut span) {
  const std::string pattern(divisionPattern);
  for (const records::InventoryBucketRecord& line : chain) onHand -= BackedOut(line, asOfDate, pattern, span);
  return onHand;
}

}  // namespace hal::reports
