// Removing paid invoices over a customer file, its index and a ledger
// written from their byte layouts: the new ledger's postings, order, count
// and chains, the chain heads, the inactivity marks, and the answers and
// faults that change nothing.
#include <string>
#include <vector>

#include "lib/dates/date_test_years.h"
#include "lib/records/customers/customer_record.h"
#include "lib/records/ledger/ledger_entry.h"
#include "platform/keyboard/keycodes.h"
#include "programs/utilities/PENO/peno_test_fixture.h"
#include "programs/utilities/PENO/remove_paid_invoices.h"

namespace hal::peno {
namespace {

using customers::CustomerRecord;
using customers::testing::Customer;
using customers::testing::Entry;
using testing::PenoTest;

// One ledger posting in short form. The first in a list becomes record 2, and next is a record
// number in that same numbering, with 0 ending the chain.
struct Posting {
  const char* code;
  int type;
  const char* reference;
  const char* date;
  double amount;
  int next;
};

// Record 1 is 103 bytes with the posting count in its first two; the encoded postings follow in
// list order. The code serves as both ship-to and bill-to code.
std::string LedgerBytes(const std::vector<Posting>& postings) {
  std::string file(103, ' ');
  bytes::PutI16(file, 0, static_cast<int>(postings.size()));
  for (const Posting& p : postings) {
    records::LedgerEntry e;
    e.ShipToCode = customers::CustomerCode(p.code);
    e.BillToCode = e.ShipToCode;
    e.PostingTypeCode = p.type;
    e.Reference = p.reference;
    e.PostingDate = p.date;
    e.Amount = p.amount;
    e.NextPosting = p.next;
    file += e.Encode();
  }
  return file;
}

// The head is set by hand and must agree with the posting numbering of LedgerBytes, where the
// first posting is record 2.
CustomerRecord WithHead(const std::string& code, int head) {
  CustomerRecord c = Customer(code);
  c.LedgerChainHead = head;
  return c;
}

class RemovePaidTest : public PenoTest {
 protected:
  void SetUp() override {
    PenoTest::SetUp();
    Common().Today = "961215";  // the default cut-off is 961130
    std::string sysparam = testing::SysparamBytes({testing::DivisionRow("01", "Main", "01", "Main")}, {});
    // Replaces the third 73-byte stretch of SYSPARAM, bytes 146 to 218 counted from 0, with a
    // month-end year for 96.
    sysparam.replace(2 * 73, 73, dates::testing::MonthEndYear(96, 1));
    dir.Put("SYSPARAM.RND", sysparam);
  }
  // Plays the typed keys through the whole utility and closes the files before the caller compares
  // what is on disk.
  void Run(const std::vector<std::string>& typed) {
    StartUp();
    keys.Add(typed);
    std::string key;
    RemovePaidInvoices(key);
    files::CloseEveryFile();
  }
  // Record numbers start at 1, so record 2 of a 103-byte layout begins at offset 103.
  std::string Record(const std::string& file, int record, size_t length) {
    return file.substr(static_cast<size_t>(record - 1) * length, length);
  }
};

// A's records 2 and 3 add up to 0 and end on 961010, before the cut-off, so they go and old record
// 5 becomes new record 2. B keeps old record 4 as new record 3 and loses its two cancelling
// credits. C's index entry is negative, so C is not walked: its posting is not copied and its head
// becomes 0.
TEST_F(RemovePaidTest, SettledGroupsLeaveTheLedgerAndEveryChainHeadNamesTheNewOne) {
  const std::string ledger = LedgerBytes({
      {"A", 1, "  1001", "961001", 100, 3},      // 2: paid before the cut-off
      {"A", 3, "  1001", "961010", -100, 5},     // 3
      {"B", 1, "  2001", "961201", 30, 6},       // 4: open
      {"A", 1, "  1002", "961020", 50, 0},       // 5: open
      {"B", 4, "CREDIT", "961101", -10, 7},      // 6: credits that cancel
      {"B", 4, "CREDIT", "961105", 10, 0},       // 7
      {"C", 1, "  3001", "961020", 70, 0},       // 8: C's entry is deleted
  });
  dir.Put("ARBKET.RND", ledger);
  dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes({WithHead("A", 2), WithHead("B", 4), WithHead("C", 8)}, 2));
  dir.Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"A", 2}, {"B", 3}, {"C", -4}}));
  Run({keys::kEnter, "Y"});
  EXPECT_EQ(keys.Left(), 0u);
  EXPECT_EQ(screen::BeepCount(), 6);  // the explanation's, then five
  const std::string purged = dir.Contents("ARBKET.RND");
  // The count record and two postings.
  ASSERT_EQ(purged.size(), 3u * 103);
  EXPECT_EQ(bytes::GetI16(purged, 0), 2);
  EXPECT_EQ(purged.substr(2, 101), std::string(101, ' '));
  std::string first = Record(ledger, 5, 103), second = Record(ledger, 4, 103);
  // Old record 4 was linked to the first credit. With the credits gone it is the last of B's
  // chain, so its expected link is 0; old record 5 already ended its chain and is compared
  // unchanged.
  bytes::PutI16(second, 101, 0);
  EXPECT_EQ(Record(purged, 2, 103), first);
  EXPECT_EQ(Record(purged, 3, 103), second);
  const std::string file = dir.Contents("ARCUSTS.RND");
  EXPECT_EQ(CustomerRecord::Decode(Record(file, 2, 350)).LedgerChainHead, 2);
  EXPECT_EQ(CustomerRecord::Decode(Record(file, 3, 350)).LedgerChainHead, 3);
  EXPECT_EQ(CustomerRecord::Decode(Record(file, 4, 350)).LedgerChainHead, 0);
  EXPECT_EQ(Peno().ledgerCount, 2);
}

TEST_F(RemovePaidTest, DorvaKelMarksInactiveCustomersButNeverTheCashCustomer) {
  // The name only begins with the nine letters that are tested, which is enough to switch the
  // client's rules on.
  Common().CompanyName = "Dorva Kellar Ltd";
  dir.Put("ARBKET.RND", LedgerBytes({
                            {"D1", 1, "  1001", "950101", 100, 0},  // 2: old and open
                            {"D2", 1, "  2001", "961201", 4, 4},    // 3: recent, within 5.00
                            {"D2", 3, "  2001", "961202", -4, 0},   // 4
                        }));
  dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(
                             {WithHead("CASH", 0), WithHead("D1", 2), WithHead("D2", 3), WithHead("D3", 0)}, 4));
  dir.Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"CASH", 2}, {"D1", 3}, {"D2", 4}, {"D3", 5}}));
  Run({keys::kEnter, "Y"});
  const std::string file = dir.Contents("ARCUSTS.RND");
  const std::vector<std::string> billTo = {CustomerRecord::Decode(Record(file, 2, 350)).BillToCode,
                                           CustomerRecord::Decode(Record(file, 3, 350)).BillToCode,
                                           CustomerRecord::Decode(Record(file, 4, 350)).BillToCode,
                                           CustomerRecord::Decode(Record(file, 5, 350)).BillToCode};
  // D1 is marked because 950101 is before the cut-off, and D3 because it has no postings. CASH has
  // none either but is exempt. D2 stays because its stored postings reach 961202, even though none
  // of them is kept.
  EXPECT_EQ(billTo, (std::vector<std::string>{"CASH  ", "*@*@*@", "D2    ", "*@*@*@"}));
  // Marking a customer does not remove its ledger: D1's open posting is still carried over as
  // record 2.
  EXPECT_EQ(CustomerRecord::Decode(Record(file, 3, 350)).LedgerChainHead, 2);
  EXPECT_EQ(CustomerRecord::Decode(Record(file, 4, 350)).LedgerChainHead, 0);
  // The count record and D1's posting. D2's pair balances to 0 and is left out although it is
  // dated after the cut-off.
  EXPECT_EQ(dir.Contents("ARBKET.RND").size(), 2u * 103);
}

// The credits lie between an open invoice and the payment that joins it, so the kept stretch runs
// from record 2 to 5 and takes them along. They cannot be skipped in the copy, but their type
// changes from 4 to 9.
TEST_F(RemovePaidTest, CancellingCreditsInsideAKeptStretchAreWrittenRemovedIntoTheNewLedgerOnly) {
  const std::string ledger = LedgerBytes({
      {"E", 1, "  3001", "961201", 30, 3},     // 2: open, after the cut-off
      {"E", 4, "CREDIT", "961001", -10, 4},    // 3: credits that cancel
      {"E", 4, "CREDIT", "961002", 10, 5},     // 4
      {"E", 3, "  3001", "961203", -5, 0},     // 5: joins the invoice
  });
  dir.Put("ARBKET.RND", ledger);
  dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes({WithHead("E", 2)}, 1));
  dir.Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"E", 2}}));
  Run({keys::kEnter, "Y"});
  const std::string purged = dir.Contents("ARBKET.RND");
  ASSERT_EQ(purged.size(), 5u * 103);
  std::vector<int> types, links;
  for (int r = 2; r <= 5; ++r) {
    const records::LedgerEntry e = records::LedgerEntry::Decode(Record(purged, r, 103));
    types.push_back(e.PostingTypeCode);
    links.push_back(e.NextPosting);
  }
  EXPECT_EQ(types, (std::vector<int>{1, 9, 9, 3}));
  // The new links equal the old ones because E is the sole customer and nothing before or inside
  // its stretch was dropped.
  EXPECT_EQ(links, (std::vector<int>{3, 4, 5, 0}));
  EXPECT_EQ(CustomerRecord::Decode(Record(dir.Contents("ARCUSTS.RND"), 2, 350)).LedgerChainHead, 2);
}

// A group record and a chain map record as the work files hold them.
std::string GroupBytes(double balance, const char* latest, int first, int last) {
  std::string r(18, '\0');
  bytes::PutF64(r, 0, balance);
  bytes::PutText(r, 8, 6, latest);
  bytes::PutI16(r, 14, first);
  bytes::PutI16(r, 16, last);
  return r;
}
// Four bytes: the customer's record number, then the new chain head.
std::string ChainMapBytes(int customer, int head) {
  std::string r(4, '\0');
  bytes::PutI16(r, 0, customer);
  bytes::PutI16(r, 2, head);
  return r;
}

TEST_F(RemovePaidTest, TheWorkFilesHoldTheLastCustomersGroupsAndEveryWalkedCustomersNewHeadUntilTheExit) {
  dir.Put("ARBKET.RND", LedgerBytes({
                            {"A", 1, "  1001", "961001", 100, 3},   // 2: settled before the cut-off
                            {"A", 3, "  1001", "961010", -100, 4},  // 3
                            {"A", 1, "  1002", "961020", 50, 5},    // 4: open
                            {"A", 1, "  1003", "961201", 20, 0},    // 5: after the cut-off
                            {"B", 2, "   PAY", "961001", -25, 7},   // 6: a leading open payment
                            {"B", 1, "  2001", "961005", 25, 8},    // 7: settled
                            {"B", 3, "  2001", "961006", -25, 0},   // 8
                            {"C", 1, "  3001", "961020", 70, 0},    // 9: C's entry is deleted
                        }));
  dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes({WithHead("A", 2), WithHead("B", 6), WithHead("C", 9)}, 3));
  dir.Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"A", 2}, {"B", 3}, {"C", -4}}));
  // Takes the steps of Run apart from closing the files, so the work files are examined while the
  // utility's state is still in place.
  StartUp();
  keys.Add({keys::kEnter, "Y"});
  std::string key;
  RemovePaidInvoices(key);
  const std::vector<std::string> workFiles = WorkFilesOnDisk();
  ASSERT_EQ(workFiles.size(), 2u);
  const auto onDisk = [&](size_t i) { return dir.Contents(workFiles[i]); };
  // A's three groups, then its two kept ones over records 1 and 2; B's two
  // over records 1 and 2, then its kept one over record 1.
  EXPECT_EQ(onDisk(0), GroupBytes(-25, "961001", 6, 6) + GroupBytes(0, "961006", 7, 8) + GroupBytes(20, "961201", 5, 5));
  // A is customer record 2 and its two kept postings take ledger records 2 and 3, so B, customer
  // record 3, starts at 4. C is not walked and gets no entry.
  EXPECT_EQ(onDisk(1), ChainMapBytes(2, 2) + ChainMapBytes(3, 4));
  const std::string purged = dir.Contents("ARBKET.RND");
  ASSERT_EQ(purged.size(), 4u * 103);
  EXPECT_EQ(records::LedgerEntry::Decode(Record(purged, 4, 103)).Reference, "   PAY");
  const std::string file = dir.Contents("ARCUSTS.RND");
  const std::vector<int> heads = {CustomerRecord::Decode(Record(file, 2, 350)).LedgerChainHead,
                                  CustomerRecord::Decode(Record(file, 3, 350)).LedgerChainHead,
                                  CustomerRecord::Decode(Record(file, 4, 350)).LedgerChainHead};
  EXPECT_EQ(heads, (std::vector<int>{2, 4, 0}));
  // Leaving PENO is what clears the work files away; finishing the utility does not.
  ASSERT_TRUE(Transfer([] { LeavePeno({"MENU", 1}); }));
  EXPECT_TRUE(WorkFilesOnDisk().empty());
}

struct UnchangedCase {
  const char* name;
  std::vector<std::string> keys;
  // The ledger in these cases ends at record 3, so 9 points outside it, while 2 leads back to the
  // chain's first posting.
  int nextOfLast;   // a link that breaks the chain, or 0
  int beeps;
};

TEST_F(RemovePaidTest, EscapeNoAndBrokenChainsLeaveEveryByteAsItWas) {
  const std::vector<UnchangedCase> cases = {
      {"Escape at the date", {keys::kEsc}, 0, 1},
      {"answer N", {keys::kEnter, "N"}, 0, 1},
      {"a link beyond the ledger", {keys::kEnter, "Y", " "}, 9, 2},
      {"a link back into the chain", {keys::kEnter, "Y", " "}, 2, 2},
  };
  for (const UnchangedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The two postings settle each other before the cut-off, so a completed run would drop them.
    // Finding the bytes unchanged therefore shows that the run stopped.
    const std::string ledger = LedgerBytes({{"A", 1, "  1001", "961001", 100, 3}, {"A", 3, "  1001", "961010", -100, c.nextOfLast}});
    const std::string file = customers::testing::CustomerFileBytes({WithHead("A", 2)}, 1);
    const std::string index = customers::testing::IndexBytes({}, {{"A", 2}});
    dir.Put("ARBKET.RND", ledger);
    dir.Put("ARCUSTS.RND", file);
    dir.Put("ARINDEX.RND", index);
    Run(c.keys);
    EXPECT_EQ(keys.Left(), 0u);
    EXPECT_EQ(dir.Contents("ARBKET.RND"), ledger);
    EXPECT_EQ(dir.Contents("ARCUSTS.RND"), file);
    if (c.nextOfLast != 0) {
      // The code is shown at its full width of six, hence the run of blanks after the A.
      EXPECT_TRUE(keys.Saw("Customer A      has a ledger chain"));
    }
    EXPECT_EQ(screen::BeepCount(), c.beeps);
    screen::Reset();
  }
}

}  // namespace
}  // namespace hal::peno
