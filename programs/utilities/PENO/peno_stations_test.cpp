// PENO beside another workstation: the invoice number table locked for the
// whole grid edit, the files of the key-amount reset, of the purges and of
// the code change taken before any customer changes, and the GST prompt
// that leaves the customer file free.
#include <functional>

#include "lib/records/customers/customer_files.h"
#include "platform/clock/clock.h"
#include "platform/files/files_test_support.h"
#include "programs/utilities/PENO/change_customer_code.h"
#include "programs/utilities/PENO/peno_test_fixture.h"
#include "programs/utilities/PENO/remove_deleted_customers.h"
#include "programs/utilities/PENO/remove_paid_invoices.h"
#include "lib/dates/date_test_years.h"
#include "lib/records/ledger/ledger_entry.h"
#include "programs/utilities/PENO/utilities.h"

namespace hal::peno {
namespace {

using customers::testing::Customer;
using files::testing::Child;
using testing::PenoTest;

// Keys for one station: `atFirst` runs when the first key is asked for.
class StationKeys : public keyboard::KeySource {
 public:
  StationKeys(std::vector<std::string> keys, std::function<void()> atFirst)
      : keys_(std::move(keys)), atFirst_(std::move(atFirst)) {}
  std::optional<std::string> Poll(int) override {
    rows25.push_back(screen::RowText(25));
    // The callback runs inside the first request for a key, so the code under test is by then
    // waiting at its prompt with its files as it holds them there. next_ moves on afterwards, so
    // later keys do not run it again.
    if (next_ == 0 && atFirst_) atFirst_();
    // Running out of keys throws, so a prompt that asks for more than the script holds ends the
    // run instead of waiting.
    if (next_ >= keys_.size()) throw keyboard::ScriptExhausted();
    return keys_[next_++];
  }
  // Checked by the callers after the run: a prompt that ended too early would leave keys unread.
  bool Done() const { return next_ == keys_.size(); }
  std::vector<std::string> rows25;

 private:
  std::vector<std::string> keys_;
  std::function<void()> atFirst_;
  size_t next_ = 0;
};

class PenoStationsTest : public PenoTest {
 protected:
  void SetUp() override {
    PenoTest::SetUp();
    Common().WaitSeconds = 1;
    std::vector<customers::CustomerRecord> list = {Customer("ACME"), Customer("BETA"), Customer("CORA")};
    for (customers::CustomerRecord& c : list) {
      // Balance and chain head start away from zero, so a reset that got through would show up as
      // changed bytes in ARCUSTS.
      c.Balance = 99.5;
      c.LedgerChainHead = 7;
    }
    dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(list, 3, "OLDNUMBER"));
    // The number beside each code is its record in ARCUSTS. Record 1 is the header, so the first
    // customer, ACME, is at 2.
    dir.Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"ACME", 2}, {"BETA", 3}, {"CORA", 4}}));
  }
  // `run` waits for a file another station holds, shows "File is in use"
  // and, the wait answered "N" (the last key given), starts HALDOREN.
  void StopsWhileInUse(const std::function<void()>& run) {
    {
      clock::FakeClock fake;
      clock::ScopedFakeClock use(fake);
      // Transfer gives back nothing when `run` simply returns, so the check below fails unless the
      // run ended by starting another program. A failed ASSERT leaves this helper and not the
      // calling test.
      const auto t = Transfer(run);
      ASSERT_TRUE(t);
      EXPECT_EQ(t->program, "HALDOREN");
    }
    // With no key left, the closing "N" was really taken by the wait; a run that stopped earlier
    // would leave it in the queue.
    EXPECT_EQ(keys.Left(), 0u);
    // The whole screen was noted at each key asked for, so the message is found on whichever row
    // and at whichever key it appeared.
    bool inUse = false;
    for (const auto& rows : keys.screens)
      for (const std::string& row : rows) inUse = inUse || row.find("File is in use") != std::string::npos;
    EXPECT_TRUE(inUse);
  }
  // Answers every question of the other side's wait with "N".
  struct NoToWaiting : keyboard::KeySource {
    std::optional<std::string> Poll(int) override {
      rows25.push_back(screen::RowText(25));
      return std::string("N");
    }
    std::vector<std::string> rows25;
  };
};

// The child opens the grid and halts at its first key, still holding the table. This side then
// tries to read record 1, is asked about waiting and answers "N". The word 'D' lets the child go
// on, and it leaves the grid with Esc and "Y".
TEST_F(PenoStationsTest, AnotherStationsReadOfTheInvoiceTableWaitsWhileTheGridIsOpen) {
  // Two records of 8 bytes: a header with the count 1 in its first two bytes, then one row of four
  // characters and a four-byte single. The 8 matches the record length given to the open below.
  std::string table = "  " + std::string(6, ' ');
  bytes::PutI16(table, 0, 1);
  table += "????" + bytes::MkS(5);
  dir.Put("ARINVNUM.RND", table);
  Child grid([&](Child& me) {
    StartUp();
    StationKeys station({keys::kEsc, "Y"}, [&] {
      me.Send('G');
      // Receive blocks here, inside the key request, and so keeps the grid open until the parent
      // has finished its attempt.
      if (me.Receive() != 'D') throw std::runtime_error("no word from the other station");
    });
    keyboard::SetKeySource(&station);
    InvoiceNumberGrid();
    keyboard::SetKeySource(nullptr);
    if (!station.Done()) throw std::runtime_error("keys left over");
    files::CloseEveryFile();
  });
  ASSERT_EQ(grid.Receive(), 'G');
  {
    clock::FakeClock fake;
    clock::ScopedFakeClock use(fake);
    NoToWaiting answers;
    keyboard::SetKeySource(&answers);
    // The open stands outside the try because it is expected to succeed; it is the read under
    // Guard that meets the lock and brings up the question.
    files::RecordFile& f = files::OpenRecordNumber(10, "C:ARINVNUM.RND", 8);
    try {
      errors::Guard(300, [&] { return f.Read(1); });
      ADD_FAILURE() << "the read went through while the grid held the table";
    } catch (const transfer::TransferRequested& t) {
      EXPECT_EQ(t.program, "HALDOREN");
    }
    // Stops the test before element 0 is used if no question was ever asked.
    ASSERT_FALSE(answers.rows25.empty());
    EXPECT_NE(answers.rows25[0].find("File is in use"), std::string::npos) << answers.rows25[0];
  }
  grid.Send('D');
  EXPECT_EQ(grid.Wait(), 0);
  // Leaving the grid without an edit must give back the same 16 bytes.
  EXPECT_EQ(dir.Contents("ARINVNUM.RND"), table);
}

// SetUp writes no ledger, so the child's open is what creates ARBKET. The reset would delete that
// file and clear customer fields; the test shows that the refused wait comes before either, with
// ARCUSTS byte for byte as before and ARBKET still there.
TEST_F(PenoStationsTest, ALedgerOpenElsewhereStopsTheResetBeforeAnyCustomerChanges) {
  Child other([&](Child& me) {
    files::OpenRecordNumber(5, "C:ARBKET.RND", 103);
    me.Send('O');
    me.Receive();
  });
  ASSERT_EQ(other.Receive(), 'O');
  const std::string customersBefore = dir.Contents("ARCUSTS.RND");
  StartUp();
  // Question 7 "Y", then the entries are correct; the wait is answered "N".
  keys.Add({keys::kEnd, keys::kUp, "Y", keys::kEsc, "Y", "N"});
  clock::FakeClock fake;
  clock::ScopedFakeClock use(fake);
  const auto t = Transfer([] { ZeroKeyCustomerAmounts(); });
  ASSERT_TRUE(t);
  EXPECT_EQ(t->program, "HALDOREN");
  EXPECT_EQ(keys.Left(), 0u);
  files::CloseEveryFile();
  EXPECT_EQ(dir.Contents("ARCUSTS.RND"), customersBefore);
  EXPECT_TRUE(dir.Has("ARBKET.RND"));
  other.Send('Q');
  EXPECT_EQ(other.Wait(), 0);
}

// The customer is added while the prompt is waiting for keys. The number must then go in without
// putting back an older header: one kept from before the prompt would return both counts from 4 to
// 3.
TEST_F(PenoStationsTest, WhileTheGstPromptIsOpenAnotherStationAddsACustomer) {
  Child prompt([&](Child& me) {
    StartUp();
    // The field opens with the number on file and the cursor behind it, so ten backspaces, the
    // full field width, clear OLDNUMBER before NEW is typed.
    std::vector<std::string> typed(10, keys::kBackspace);
    for (const char* k : {"N", "E", "W", keys::kEnter.c_str()}) typed.push_back(k);
    StationKeys station(typed, [&] {
      me.Send('P');
      if (me.Receive() != 'D') throw std::runtime_error("no word from the other station");
    });
    keyboard::SetKeySource(&station);
    SetGstRegistrationNumber();
    keyboard::SetKeySource(nullptr);
    if (!station.Done()) throw std::runtime_error("keys left over");
    files::CloseEveryFile();
  });
  ASSERT_EQ(prompt.Receive(), 'P');
  // The other station locks ARCUSTS at once (no wait) and adds DORA.
  {
    files::RecordFile& f = files::OpenRecordNumber(4, "C:ARCUSTS.RND", 350);
    f.Lock();
    // The header is read after the lock is taken, so the counts written back belong to the file as
    // it stands. Customer n is at record n + 1, which puts the fourth, DORA, at record 5.
    customers::CustomerFileHeader header = customers::CustomerFileHeader::Decode(f.Read(1));
    f.Write(5, Customer("DORA").Encode());
    header.RecordCount = 4;
    header.ActiveCount = 4;
    f.Write(1, header.Encode());
    f.Unlock();
    files::CloseNumber(4);
  }
  prompt.Send('D');
  EXPECT_EQ(prompt.Wait(), 0);
  const std::string file = dir.Contents("ARCUSTS.RND");
  const customers::CustomerFileHeader header = customers::CustomerFileHeader::Decode(file.substr(0, 350));
  EXPECT_EQ(header.RecordCount, 4);
  EXPECT_EQ(header.ActiveCount, 4);
  // The registration number fills offsets 14 to 23 of the header, padded with spaces. Record 5
  // begins at offset 4 * 350 = 1400.
  EXPECT_EQ(file.substr(14, 10), "NEW       ");
  EXPECT_EQ(file.substr(4 * 350, 6), "DORA  ");
}

struct PurgeCase {
  const char* name;
  std::vector<std::string> keys;  // up to the question answered "Y"
  std::function<void()> run;
};

// Each purge runs twice over the same files. While the child holds ARCUSTS it must stop with
// index, customers and ledger unchanged; once the child has closed it, the same keys must carry
// the purge through.
TEST_F(PenoStationsTest, CustomersOpenElsewhereStopEachPurgeUntilTheyAreClosed) {
  Common().Today = "961215";
  std::string sysparam = testing::SysparamBytes({testing::DivisionRow("01", "Main", "01", "Main")}, {});
  // SYSPARAM has records of 73 bytes: a header, a blank one, then the three fiscal years. Offset 2
  // * 73 = 146 is therefore the first year's record.
  sysparam.replace(2 * 73, 73, dates::testing::MonthEndYear(96, 1));
  dir.Put("SYSPARAM.RND", sysparam);
  const std::vector<PurgeCase> purges = {
      {"removing deleted customers", {"Y"}, [] { RemoveDeletedCustomers(); }},
      {"removing paid invoices", {keys::kEnter, "Y"}, [] {
         std::string key;
         RemovePaidInvoices(key);
       }},
  };
  for (const PurgeCase& p : purges) {
    SCOPED_TRACE(p.name);
    // The files are written anew for each purge because the one before has changed them. BETA's
    // record number is negative here, unlike in SetUp.
    dir.Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"ACME", 2}, {"BETA", -3}, {"CORA", 4}}));
    std::vector<customers::CustomerRecord> list = {Customer("ACME"), Customer("BETA"), Customer("CORA")};
    // ACME's chain starts at ledger record 2, the first posting after the 103-byte header.
    list[0].LedgerChainHead = 2;
    dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(list, 3));
    std::string ledger(103, ' ');
    bytes::PutI16(ledger, 0, 1);
    records::LedgerEntry paid;
    paid.ShipToCode = paid.BillToCode = "ACME  ";
    paid.PostingTypeCode = 1;
    paid.Reference = "  1001";
    paid.PostingDate = "961001";
    dir.Put("ARBKET.RND", ledger + paid.Encode());
    const std::vector<std::string> before = {dir.Contents("ARINDEX.RND"), dir.Contents("ARCUSTS.RND"),
                                             dir.Contents("ARBKET.RND")};
    Child other([&](Child& me) {
      files::OpenRecordNumber(4, "C:ARCUSTS.RND", 350);
      me.Send('O');
      me.Receive();
    });
    ASSERT_EQ(other.Receive(), 'O');
    errors::ResetForTests();
    screen::Reset();
    // A fresh key list also drops the screens noted so far; otherwise "File is in use" from the
    // first purge would satisfy the search for the second.
    keys = testing::Keys{};
    StartUp();
    keys.Add(p.keys);
    keys.Add("N");  // the wait answered "N"
    StopsWhileInUse(p.run);
    files::CloseEveryFile();
    EXPECT_EQ((std::vector<std::string>{dir.Contents("ARINDEX.RND"), dir.Contents("ARCUSTS.RND"),
                                        dir.Contents("ARBKET.RND")}),
              before);
    other.Send('Q');
    EXPECT_EQ(other.Wait(), 0);

    errors::ResetForTests();
    StartUp();
    keys.Add(p.keys);
    p.run();
    files::CloseEveryFile();
    EXPECT_EQ(keys.Left(), 0u);
    // The change now shows that the purge had work to do, so the equal files in the first round
    // come from the stop and not from an empty task.
    EXPECT_NE((std::vector<std::string>{dir.Contents("ARINDEX.RND"), dir.Contents("ARCUSTS.RND"),
                                        dir.Contents("ARBKET.RND")}),
              before);
  }
}

// The child holds the index, while the code also stands in ARCUSTS and ARBKET. Comparing the three
// files together shows that the refusal comes before the first of them is altered. The second
// round repeats the same typing with the index free.
TEST_F(PenoStationsTest, AnIndexOpenElsewhereStopsTheCodeChangeBeforeAnyFileChangesUntilItIsClosed) {
  records::LedgerEntry posting;
  posting.ShipToCode = posting.BillToCode = "ACME  ";
  std::string ledger(103, ' ');
  bytes::PutI16(ledger, 0, 1);
  dir.Put("ARBKET.RND", ledger + posting.Encode());
  const std::vector<std::string> before = {dir.Contents("ARINDEX.RND"), dir.Contents("ARCUSTS.RND"),
                                           dir.Contents("ARBKET.RND")};
  // Files are closed before they are read back, so the comparison sees what has reached the disk.
  const auto stored = [&] {
    files::CloseEveryFile();
    return std::vector<std::string>{dir.Contents("ARINDEX.RND"), dir.Contents("ARCUSTS.RND"), dir.Contents("ARBKET.RND")};
  };
  const auto typeCodes = [&] {
    keys.Type("ACME");
    keys.Add(keys::kEnter);
    keys.Type("ZED");
    keys.Add({keys::kEnter, "Y"});
  };
  Child other([&](Child& me) {
    files::OpenRecordNumber(2, "C:ARINDEX.RND", 8);
    me.Send('O');
    me.Receive();
  });
  ASSERT_EQ(other.Receive(), 'O');
  StartUp();
  typeCodes();
  keys.Add("N");  // the wait answered "N"
  StopsWhileInUse([] { ChangeCustomerCode(); });
  EXPECT_EQ(stored(), before);
  other.Send('Q');
  EXPECT_EQ(other.Wait(), 0);

  errors::ResetForTests();
  StartUp();
  typeCodes();
  ChangeCustomerCode();
  EXPECT_EQ(keys.Left(), 0u);
  const std::vector<std::string> after = stored();
  // Both files keep two six-character codes at the front of a record. ACME was in both places of
  // customer record 2 (offset 350) and of ledger record 2 (offset 103), so both halves must now
  // read ZED.
  EXPECT_EQ(after[1].substr(350, 12), "ZED   ZED   ");
  EXPECT_EQ(after[2].substr(103, 12), "ZED   ZED   ");
}

}  // namespace
}  // namespace hal::peno
