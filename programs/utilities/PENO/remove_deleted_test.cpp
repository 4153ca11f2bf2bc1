// Removing deleted customers over customer files written from their byte
// layouts: which customers stay, their order, the rebuilt ship-to chains,
// the headers, and the answers and faults that change nothing.
#include <string>
#include <vector>

#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/customer_record.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "programs/utilities/PENO/peno_test_fixture.h"
#include "programs/utilities/PENO/remove_deleted_customers.h"

namespace hal::peno {
namespace {

using customers::CustomerRecord;
using customers::testing::Customer;
using customers::testing::Entry;
using testing::PenoTest;

// A customer with both link fields holding stale values, which the run
// must not carry over.
CustomerRecord Stale(const std::string& code, const std::string& billTo = "") {
  CustomerRecord c = Customer(code, billTo);
  c.ShipToLink = 13;
  c.RelinkTail = 14;
  // Unlike the two links, the ledger chain head belongs to the customer and has to survive the
  // copy.
  c.LedgerChainHead = 21;
  return c;
}

class RemoveDeletedTest : public PenoTest {
 protected:
  // Records count from 1, so record 2, the first customer, starts at byte 350.
  CustomerRecord StoredCustomer(int record) {
    const std::string file = dir.Contents("ARCUSTS.RND");
    return CustomerRecord::Decode(file.substr(static_cast<size_t>(record - 1) * 350, 350));
  }
  // Runs the whole utility with the given answer, then closes every file so that the tests compare
  // what is on disk.
  void RunAnswering(const std::string& answer) {
    StartUp();
    keys.Add(answer);
    RemoveDeletedCustomers();
    files::CloseEveryFile();
  }
};

// One set of files and what should come out of them. A negative record number in an entry means
// the entry is deleted. The expected links are record numbers of the new file, where the first
// customer is record 2.
struct CustomerCase {
  const char* name;
  std::vector<Entry> overflow, main;
  std::vector<CustomerRecord> customers;   // records 2 onward
  std::vector<std::string> codes;          // the new file's customers in order
  std::vector<int> links;                  // their ShipToLink
};

TEST_F(RemoveDeletedTest, LiveCustomersAreCopiedInCodeOrderWithTheirChainsRebuilt) {
  // The deletion marker sits in the record while the index entry stays live, the reverse of the
  // case where the entry alone is negative.
  const CustomerRecord marked = [] {
    CustomerRecord c = Stale("B");
    c.BillToCode = "*@*@*@";
    return c;
  }();
  // In the case with two bill-tos, X, XA, XB, Y and YA become records 2 to 6. X therefore links to
  // 3, XA to 4, XB ends its chain, Y links to 6 and YA ends the second chain. Where bill-to Q is
  // deleted, QA and QB stay but belong to no chain. With everyone deleted, the customer file is a
  // header alone and the index a header with a blank overflow area.
  const std::vector<CustomerCase> cases = {
      {"nothing deleted", {}, {{"A", 2}, {"B", 3}}, {Stale("A"), Stale("B")}, {"A", "B"}, {0, 0}},
      {"entry deleted, record not marked", {}, {{"A", 2}, {"B", -3}}, {Stale("A"), Stale("B")}, {"A"}, {0}},
      {"record marked, entry live", {}, {{"A", 2}, {"B", 3}}, {Stale("A"), marked}, {"A"}, {0}},
      {"overflow entries among the sorted",
       {{"B", 4}, {"D", 5}},
       {{"A", 2}, {"C", 3}},
       {Stale("A"), Stale("C"), Stale("B"), Stale("D")},
       {"A", "B", "C", "D"},
       {0, 0, 0, 0}},
      {"ship-tos entered C, A, B",
       {},
       {{"P", 2}, {"PA", 4}, {"PB", 5}, {"PC", 3}},
       {Stale("P"), Stale("PC", "P"), Stale("PA", "P"), Stale("PB", "P")},
       {"P", "PA", "PB", "PC"},
       {3, 4, 5, 0}},
      {"ship-to of a deleted bill-to",
       {{"QB", 4}},
       {{"Q", -2}, {"QA", 3}},
       {Stale("Q"), Stale("QA", "Q"), Stale("QB", "Q")},
       {"QA", "QB"},
       {0, 0}},
      {"two bill-tos, ship-tos in the overflow",
       {{"XB", 5}, {"YA", 6}},
       {{"X", 2}, {"XA", 4}, {"Y", 3}},
       {Stale("X"), Stale("Y"), Stale("XA", "X"), Stale("XB", "X"), Stale("YA", "Y")},
       {"X", "XA", "XB", "Y", "YA"},
       {3, 4, 0, 6, 0}},
      {"everyone deleted", {}, {{"A", -2}}, {Stale("A")}, {}, {}},
  };
  for (const CustomerCase& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Put("ARINDEX.RND", customers::testing::IndexBytes(c.overflow, c.main, "KEPT"));
    dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(c.customers, 9, "GST0000001"));
    // The cases share one process, so the counts of the case before are cleared.
    Peno() = PenoState{};
    RunAnswering("Y");
    const std::string index = dir.Contents("ARINDEX.RND");
    const int n = static_cast<int>(c.codes.size());
    // The header and 200 overflow records come before the sorted list, even when that list is
    // empty.
    ASSERT_EQ(index.size(), static_cast<size_t>(201 + n) * 8);
    EXPECT_EQ(bytes::GetI16(index, 0), 0);
    EXPECT_EQ(bytes::GetI16(index, 2), n);
    EXPECT_EQ(index.substr(4, 4), "KEPT");
    // An unused overflow entry is six blanks and a two-byte zero.
    for (int r = 2; r <= 201; ++r)
      ASSERT_EQ(customers::testing::IndexRecord(index, r), std::string(6, ' ') + std::string(2, '\0')) << r;
    const std::string file = dir.Contents("ARCUSTS.RND");
    ASSERT_EQ(file.size(), static_cast<size_t>(1 + n) * 350);
    const customers::CustomerFileHeader header = customers::CustomerFileHeader::Decode(file.substr(0, 350));
    EXPECT_EQ(header.RecordCount, n);
    EXPECT_EQ(header.ActiveCount, n);
    // Everything after the two counts in bytes 0-3 must match the header the case started with.
    EXPECT_EQ(file.substr(4, 346),
              customers::testing::CustomerFileBytes(c.customers, 9, "GST0000001").substr(4, 346));
    for (int k = 0; k < n; ++k) {
      const std::string code = customers::CustomerCode(c.codes[static_cast<size_t>(k)]);
      // Sorted entry k is index record 202 + k and names customer record k + 2, so both files
      // follow the same order.
      EXPECT_EQ(customers::testing::IndexRecord(index, 202 + k), customers::testing::EntryBytes({code, k + 2}));
      const CustomerRecord stored = StoredCustomer(k + 2);
      EXPECT_EQ(stored.ShipToCode, code);
      EXPECT_EQ(stored.ShipToLink, c.links[static_cast<size_t>(k)]) << code;
      EXPECT_EQ(stored.RelinkTail, 0) << code;
      EXPECT_EQ(stored.LedgerChainHead, 21) << code;
    }
    EXPECT_EQ(Peno().overflowCount, 0);
    EXPECT_EQ(Peno().sortedCount, n);
    EXPECT_EQ(Peno().customerCount, n);
    EXPECT_EQ(screen::BeepCount(), 3);  // the explanation's, then two when done
    screen::Reset();
  }
}

// The files stay open here, so the lookups go through whatever the utility left open. B comes out
// of the overflow list into record 2, which moves C from record 4 to record 3 and leaves two
// sorted entries.
TEST_F(RemoveDeletedTest, ALaterUtilityOfTheSameRunFindsCustomersInTheNewFiles) {
  dir.Put("ARINDEX.RND", customers::testing::IndexBytes({{"B", 3}}, {{"A", -2}, {"C", 4}}));
  dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes({Stale("A"), Stale("B"), Stale("C")}, 2));
  StartUp();
  keys.Add("Y");
  RemoveDeletedCustomers();
  const customers::IndexFind c = customers::FindShipTo("C");
  EXPECT_TRUE(c.inMain);
  EXPECT_EQ(c.recordNumber, 3);
  EXPECT_EQ(c.counts.overflowCount, 0);
  EXPECT_EQ(c.counts.sortedCount, 2);
  EXPECT_EQ(customers::ReadCustomer(3).ShipToCode, "C     ");
  EXPECT_FALSE(customers::FindShipTo("A").Found());
}

// Keeps the text of row 18 each time the screen is presented, since the utility overwrites that
// row customer by customer and the final screen would show just the last one.
class Row18Recorder : public screen::FrontEnd {
 public:
  void Present(const uint8_t*, int, int, bool) override { rows.push_back(screen::RowText(18)); }
  void Bell() override {}
  std::vector<std::string> rows;
};

TEST_F(RemoveDeletedTest, RelinkAndCleanUpLinesNameEachCustomerInTurn) {
  // Z is billed to Q, which is not in the file, so it should appear on the clean-up line but not
  // among the connections.
  dir.Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"P", 2}, {"PA", 4}, {"PB", 5}, {"PC", 3}, {"Z", 6}}));
  dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(
                             {Stale("P"), Stale("PC", "P"), Stale("PA", "P"), Stale("PB", "P"), Stale("Z", "Q")}, 9));
  StartUp();
  keys.Add("Y");
  Row18Recorder recorder;
  screen::SetFrontEnd(&recorder);
  RemoveDeletedCustomers();
  // The recorder is a local object, so it is detached before the test ends.
  screen::SetFrontEnd(nullptr);
  files::CloseEveryFile();
  std::vector<std::string> connected, cleaned;
  for (const std::string& row : recorder.rows) {
    // Strings count from 0 and screen columns from 1: text printed at column 17 is found at index
    // 16.
    if (row.substr(16, 20) == "Connecting ship to [") {
      const std::string pair = row.substr(36, 6) + row.substr(56, 6);
      if (pair.substr(0, 6) == "      " || pair.substr(6) == "      ") continue;  // drawn, not yet filled
      // The same row can be presented several times, so repeats are folded. The ship-to is printed
      // before the bill-to, but all three pairs share bill-to P, so a row caught between the two
      // prints still shows a correct pair.
      if (connected.empty() || connected.back() != pair) connected.push_back(pair);
      EXPECT_EQ(row.substr(42, 14), "] to bill to [") << row;
    }
    if (row.substr(11, 22) == "Cleaning up customer [" && row.substr(33, 6) != "      ") {
      const std::string code = row.substr(33, 6);
      if (cleaned.empty() || cleaned.back() != code) cleaned.push_back(code);
      EXPECT_EQ(row.substr(39, 1), "-") << row;
    }
  }
  // A ship-to of a bill-to that is not in the file is passed over.
  EXPECT_EQ(connected, (std::vector<std::string>{"PA    P     ", "PB    P     ", "PC    P     "}));
  EXPECT_EQ(cleaned, (std::vector<std::string>{"P     ", "PA    ", "PB    ", "PC    ", "Z     "}));
}

// A run that must not change the files. `keys` holds the answer and, for a fault, the space that
// dismisses the message.
struct UnchangedCase {
  const char* name;
  std::vector<Entry> main;
  std::vector<std::string> keys;
  const char* message;   // shown on row 24, "" for none
  int beeps;
};

TEST_F(RemoveDeletedTest, NoAndFaultyFilesLeaveEveryByteAsItWas) {
  // The customer file has three records, the header and customers A and B, so 9 lies beyond it. In
  // the last case the entries are swapped: A names record 3, which is within the file but holds B.
  // The explanation beeps once and a fault once more.
  const std::vector<UnchangedCase> cases = {
      {"answer N", {{"A", 2}, {"B", -3}}, {"N"}, "", 1},
      {"entry beyond the file", {{"A", 2}, {"B", 9}}, {"Y", " "}, "Customer B      names record 9", 2},
      {"entry of another code", {{"A", 3}, {"B", 2}}, {"Y", " "}, "Customer A      names record 3 of customer B", 2},
  };
  for (const UnchangedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string index = customers::testing::IndexBytes({}, c.main);
    const std::string file = customers::testing::CustomerFileBytes({Stale("A"), Stale("B")}, 2);
    dir.Put("ARINDEX.RND", index);
    dir.Put("ARCUSTS.RND", file);
    StartUp();
    keys.Add(c.keys);
    RemoveDeletedCustomers();
    files::CloseEveryFile();
    // Every key must have been used, which shows that the fault message did wait for its space.
    EXPECT_EQ(keys.Left(), 0u);
    EXPECT_EQ(dir.Contents("ARINDEX.RND"), index);
    EXPECT_EQ(dir.Contents("ARCUSTS.RND"), file);
    if (*c.message != '\0') {
      EXPECT_TRUE(keys.Saw(c.message));
    }
    EXPECT_EQ(screen::BeepCount(), c.beeps);
    screen::Reset();
  }
}

}  // namespace
}  // namespace hal::peno
