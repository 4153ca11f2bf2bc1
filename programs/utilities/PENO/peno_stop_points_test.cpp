// Both purges stopped before each of their changing file calls: afterwards
// the customer files and the ledger are the whole old set or the whole new
// set, never a mixture.
#include <signal.h>
#include <sys/wait.h>

#include <functional>
#include <string>
#include <vector>

#include "lib/dates/date_test_years.h"
#include "lib/records/ledger/ledger_entry.h"
#include "platform/files/fault_seam.h"
#include "platform/files/files_test_support.h"
#include "platform/files/record_file.h"
#include "platform/keyboard/keycodes.h"
#include "programs/utilities/PENO/peno_test_fixture.h"
#include "programs/utilities/PENO/remove_deleted_customers.h"
#include "programs/utilities/PENO/remove_paid_invoices.h"

namespace hal::peno {
namespace {

using customers::CustomerRecord;
using customers::testing::Customer;
using testing::PenoTest;

// After the header the postings are records 2 to 5, and `next` names the record that follows in
// the chain: A runs 2, 3, 4 and ends at 0, B has just 5. Invoice 1001 comes to 100 - 100 = 0 while
// 1002 still owes 40, so the ledger holds both a settled and an open invoice.
std::string Ledger() {
  std::string file(103, ' ');
  bytes::PutI16(file, 0, 4);
  const struct {
    const char* code;
    int type;
    const char* reference;
    double amount;
    int next;
  } postings[] = {{"A", 1, "  1001", 100, 3}, {"A", 3, "  1001", -100, 4}, {"A", 1, "  1002", 40, 0}, {"B", 1, "  2001", 5, 0}};
  for (const auto& p : postings) {
    records::LedgerEntry e;
    e.ShipToCode = customers::CustomerCode(p.code);
    e.BillToCode = e.ShipToCode;
    e.PostingTypeCode = p.type;
    e.Reference = p.reference;
    e.PostingDate = "961001";
    e.Amount = p.amount;
    e.NextPosting = p.next;
    file += e.Encode();
  }
  return file;
}

class PenoStopPointsTest : public PenoTest {
 protected:
  void SetUp() override {
    PenoTest::SetUp();
    Common().Today = "961215";
    std::string sysparam = testing::SysparamBytes({testing::DivisionRow("01", "Main", "01", "Main")}, {});
    sysparam.replace(2 * 73, 73, dates::testing::MonthEndYear(96, 1));
    dir.Put("SYSPARAM.RND", sysparam);
  }
  // The customers are records 2 to 5 in the order listed, so B's chain head 5 and A's 2 match the
  // ledger. GONE carries *@*@*@ as its bill-to code, and the active count is 3 for four records.
  void PutOldSet() {
    std::vector<CustomerRecord> list = {Customer("B"), Customer("A"), Customer("AB", "A"), Customer("GONE")};
    list[0].LedgerChainHead = 5;
    list[1].LedgerChainHead = 2;
    list[3].BillToCode = "*@*@*@";
    dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(list, 3));
    dir.Put("ARINDEX.RND", customers::testing::IndexBytes({{"AB", 4}}, {{"A", 3}, {"B", 2}, {"GONE", 5}}));
    dir.Put("ARBKET.RND", Ledger());
  }
  // Opening each file once through RecordFile before reading its bytes makes the compared set the
  // one that a program opening the files would find after the stop.
  std::vector<std::string> Set() {
    files::CloseEveryFile();
    for (const char* name : {"C:ARINDEX.RND", "C:ARCUSTS.RND", "C:ARBKET.RND"}) files::RecordFile::Open(name, 8)->Close();
    return {dir.Contents("ARINDEX.RND"), dir.Contents("ARCUSTS.RND"), dir.Contents("ARBKET.RND")};
  }
};

struct Purge {
  const char* name;
  std::vector<std::string> keys;
  std::function<void()> run;
};

// A complete run first gives the new set and the number of changing calls. The purge is then
// repeated from the old set once for each such call, stopped at that call.
TEST_F(PenoStopPointsTest, APurgeStoppedAnywhereLeavesTheOldSetOrTheNewSet) {
  const std::vector<Purge> purges = {
      {"removing deleted customers", {"Y"}, [] { RemoveDeletedCustomers(); }},
      {"removing paid invoices", {keys::kEnter, "Y"}, [] {
         std::string key;
         RemovePaidInvoices(key);
       }},
  };
  for (const Purge& p : purges) {
    SCOPED_TRACE(p.name);
    PutOldSet();
    const std::vector<std::string> oldSet = Set();
    StartUp();
    keys.Add(p.keys);
    // Stop number 0 matches no call, as they count from 1, so this run goes to its end and is
    // merely counted.
    files::fault::Arm({0, files::fault::Action::kStop, 0});
    p.run();
    const int calls = files::fault::ChangingCallsSinceArm();
    files::fault::Disarm();
    const std::vector<std::string> newSet = Set();
    // If both sets were equal, the comparisons below could not tell them apart.
    ASSERT_NE(newSet, oldSet);
    ASSERT_GT(calls, 0);
    int oldOnes = 0, newOnes = 0;
    for (int nth = 1; nth <= calls; ++nth) {
      SCOPED_TRACE(nth);
      PutOldSet();
      files::CloseEveryFile();
      // The stopped run happens in a child, so this process survives to examine the files left
      // behind.
      files::testing::Child child([&](files::testing::Child&) {
        StartUp();
        keys.Add(p.keys);
        files::fault::Arm({nth, files::fault::Action::kStop, 0});
        p.run();
        files::fault::Disarm();
      });
      child.Wait();
      const std::vector<std::string> after = Set();
      EXPECT_TRUE(after == oldSet || after == newSet);
      oldOnes += after == oldSet;
      newOnes += after == newSet;
    }
    // Stops before the commit leave the old set, the last ones the new.
    EXPECT_GT(oldOnes, 0);
    EXPECT_GT(newOnes, 0);
    // Character 9 follows "removing ": 'd' for the deleted customers, 'p' for the paid invoices.
    RecordProperty(std::string(p.name[9] == 'd' ? "deleted" : "paid") + "_stop_points", calls);
  }
}

}  // namespace
}  // namespace hal::peno
