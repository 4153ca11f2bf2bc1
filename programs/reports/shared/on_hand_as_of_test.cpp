// The quantity on hand at a past date, backed out of an item's chain.
#include "programs/reports/shared/on_hand_as_of.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/files/file_numbers.h"

namespace hal::reports {
namespace {

// The fields that decide what is backed out; the item code is the same for every line PutChain
// writes.
struct Line {
  int kind;
  const char* division;
  const char* date;
  float quantity;
};

// INBKET with the lines chained in order from record 2; returns the head.
int PutChain(customers::testing::CustomerDataDirectory& dir, const std::vector<Line>& chain, int loopTo = 0) {
  // The header takes record 1, which is why the first line lands in record 2.
  std::string file = records::InventoryBucketHeader{static_cast<int>(chain.size()), std::string(216, ' ')}.Encode();
  for (size_t i = 0; i < chain.size(); ++i) {
    records::InventoryBucketRecord r;
    r.ItemCode = "BOLT";
    r.LineKind = chain[i].kind;
    r.Division = chain[i].division;
    r.LineDate = chain[i].date;
    r.Quantity = chain[i].quantity;
    // Line i sits in record i + 2, so the line after it is in i + 3. The last line gets loopTo: 0
    // ends the chain, and a record number bends it back.
    r.NextItemLine = i + 1 < chain.size() ? static_cast<int>(i) + 3 : loopTo;
    file += r.Encode();
  }
  dir.Put("INBKET.RND", file);
  return chain.empty() ? 0 : 2;
}

TEST(OnHandAsOf, BacksOutTheCountedLinesOfTheDivisionInTheSpan) {
  struct Case {
    const char* name;
    std::vector<Line> chain;
    const char* date;
    const char* pattern;
    BackOut span;
    float expected;  // from 100 on hand now
  };
  // Each expected value is 100 less the quantities backed out. With lines either way, -5 and 20
  // fall after the date and -7 before it: 100 + 5 - 20 = 85. Under "?2" divisions 02 and 12 pass
  // and 03 does not: 100 + 5 + 2 = 107.
  const Case cases[] = {
      {"no line after the date", {{1, "01", "960101", -5}, {3, "01", "960309", 8}}, "960310", "01",
       BackOut::kOnAndAfter, 100},
      {"empty chain", {}, "960310", "01", BackOut::kOnAndAfter, 100},
      {"a sale on the date, on and after", {{1, "01", "960310", -5}}, "960310", "01", BackOut::kOnAndAfter, 105},
      {"a sale on the date, after", {{1, "01", "960310", -5}}, "960310", "01", BackOut::kAfter, 100},
      {"lines after the date either way",
       {{1, "01", "960311", -5}, {4, "01", "960401", 20}, {1, "01", "960309", -7}},
       "960310", "01", BackOut::kAfter, 85},
      {"kinds 0 and below never",
       {{0, "01", "960311", -5}, {-1, "01", "960311", -6}, {2, "01", "960311", 3}},
       "960310", "01", BackOut::kOnAndAfter, 97},
      {"another division never", {{1, "02", "960311", -5}, {1, "01", "960311", -2}}, "960310", "01",
       BackOut::kOnAndAfter, 102},
      {"every division", {{1, "02", "960311", -5}, {1, "01", "960311", -2}, {0, "03", "960311", -9}}, "960310",
       "><", BackOut::kOnAndAfter, 107},
      {"a wildcard takes the line's character",
       {{1, "02", "960311", -5}, {1, "12", "960311", -2}, {1, "03", "960311", -4}}, "960310", "?2",
       BackOut::kOnAndAfter, 107},
  };
  for (const Case& c : cases) {
    // Each case has its own directory, so no chain of an earlier case can be read by mistake.
    customers::testing::CustomerDataDirectory dir;
    const int head = PutChain(dir, c.chain);
    const records::DataFile lines = records::OpenInventoryBucketFile(7, 9001);
    EXPECT_FLOAT_EQ(OnHandAsOf(100, lines, head, c.date, c.pattern, c.span), c.expected) << c.name;
    // The same over the lines read beforehand.
    std::vector<records::InventoryBucketRecord> read;
    // The same walk collects the lines, so both forms work on the same lines in the same order and
    // must agree.
    records::WalkLineChain(lines, head, records::LineChain::kItem, [&](int, const records::InventoryBucketRecord& l) {
      read.push_back(l);
      return true;
    });
    EXPECT_FLOAT_EQ(OnHandAsOf(100, read, c.date, c.pattern, c.span), c.expected) << c.name;
    // The files are closed while the directory still exists and before the next case opens the
    // bucket file again.
    files::CloseEveryFile();
  }
}

TEST(OnHandAsOf, AChainThatComesRoundEndsWithWhatWasBackedOutSoFar) {
  customers::testing::CustomerDataDirectory dir;
  // Records 2 and 3, the last pointing back to the first.
  const int head = PutChain(dir, {{1, "01", "960311", -5}, {1, "01", "960312", -1}}, 2);
  const records::DataFile lines = records::OpenInventoryBucketFile(7, 9001);
  // Record 2 is backed out twice: 100 + 5 + 1 + 5 = 111.
  const float result = OnHandAsOf(100, lines, head, "960310", "01", BackOut::kOnAndAfter);
  // The walk stops after as many steps as the file has records (three,
  // with the header): 2, 3 and 2 again.
  EXPECT_FLOAT_EQ(result, 111);
  files::CloseEveryFile();
}

}  // namespace
}  // namespace hal::reports
