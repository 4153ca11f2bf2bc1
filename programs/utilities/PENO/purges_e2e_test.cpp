// Both purges in a real terminal: from HALDOREN through MENU's "Remove paid
// invoices" with the default date, back to MENU; then PENO's item 1 and
// back to MENU; then the files' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/dates/date_test_years.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/ledger/ledger_entry.h"
#include "platform/core/bytes.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::peno {
namespace {

using e2e::TmuxSession;

// Six records of 73 bytes are laid out here. Record 1 starts with a two-byte zero, record 2 is
// blank, and the month-end year text begins record 3 at byte 146.
std::string Sysparam() {
  std::string file(73, ' ');
  bytes::PutI16(file, 0, 0);
  file += std::string(73, ' ') + dates::testing::MonthEndYear(97, 1) + std::string(3 * 73, ' ');
  return file;
}

// Codes are padded to the six-byte width by hand. `next` is the record number of the customer's
// following posting, and 0 ends the chain.
records::LedgerEntry Posting(int type, const char* reference, const char* date, double amount, int next) {
  records::LedgerEntry e;
  e.ShipToCode = e.BillToCode = "A     ";
  e.PostingTypeCode = type;
  e.Reference = reference;
  e.PostingDate = date;
  e.Amount = amount;
  e.NextPosting = next;
  return e;
}

TEST(PenoEndToEnd, RemovePaidInvoicesFromMenuThenDeletedCustomersFromPeno) {
  e2e::Installation inst({"HALDOREN", "MENU0702", "PENO0702"}, "CompanyName = End-to-end Trading\n");
  inst.Put("SYSPARAM.RND", Sysparam());
  std::string ledger(103, ' ');
  bytes::PutI16(ledger, 0, 3);
  // Customer A's chain runs through records 2, 3 and 4. Invoice 1001 is cancelled by its payment
  // (100 - 100 = 0), while 1002 still owes 50, so two of the three postings should go.
  ledger += Posting(1, "  1001", "970401", 100, 3).Encode() + Posting(3, "  1001", "970410", -100, 4).Encode() +
            Posting(1, "  1002", "970501", 50, 0).Encode();
  inst.Put("ARBKET.RND", ledger);
  customers::CustomerRecord a = customers::testing::Customer("A");
  a.LedgerChainHead = 2;
  inst.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes({a, customers::testing::Customer("B")}, 1));
  // The negative record number marks B's entry as deleted, although record 3 still holds an
  // ordinary customer B.
  inst.Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"A", 2}, {"B", -3}}));
  {
    TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
    ASSERT_TRUE(s.WaitFor("Remove paid invoices")) << s.ScreenText();
    s.TypeText("G");
    ASSERT_TRUE(s.WaitFor("Enter date to remove paid invoices.")) << s.ScreenText();
    // Enter alone accepts the date the program offers.
    s.SendKeys("Enter");
    ASSERT_TRUE(s.WaitFor("Are you sure you want to continue")) << s.ScreenText();
    s.TypeText("Y");
    ASSERT_TRUE(s.WaitFor("Returning to accounts receivable menu")) << s.ScreenText();
    // The menu must be back on the screen before the next key is typed, or the key could reach the
    // program that is still finishing.
    ASSERT_TRUE(s.WaitFor("Receivables file utilities")) << s.ScreenText();
    s.TypeText("A");
    ASSERT_TRUE(s.WaitFor("Accounts Receivable Utilities Menu")) << s.ScreenText();
    s.TypeText("1");
    ASSERT_TRUE(s.WaitFor("Are you sure you want to continue")) << s.ScreenText();
    s.TypeText("Y");
    ASSERT_TRUE(s.WaitFor("Accounts Receivable Utilities Menu")) << s.ScreenText();
    s.SendKeys("Escape");
    ASSERT_TRUE(s.WaitFor("Receivables file utilities")) << s.ScreenText();
  }
  // The files are read after the session has gone out of scope.
  const std::string purged = inst.Data("ARBKET.RND");
  ASSERT_EQ(purged.size(), 2u * 103);
  EXPECT_EQ(bytes::GetI16(purged, 0), 1);
  // Invoice 1002 has moved from record 4 to record 2, the first after the header, and still ends
  // its chain.
  EXPECT_EQ(purged.substr(103), Posting(1, "  1002", "970501", 50, 0).Encode());
  const std::string file = inst.Data("ARCUSTS.RND");
  ASSERT_EQ(file.size(), 2u * 350);
  EXPECT_EQ(bytes::GetI16(file, 0), 1);
  EXPECT_EQ(bytes::GetI16(file, 2), 1);
  // The head is 2 as before, but record 2 is now invoice 1002 and no longer invoice 1001.
  EXPECT_EQ(customers::CustomerRecord::Decode(file.substr(350)).LedgerChainHead, 2);
  const std::string index = inst.Data("ARINDEX.RND");
  // One header, 200 overflow records and one sorted entry make 202 records, so A's entry is record
  // 202, at byte 201 * 8.
  ASSERT_EQ(index.size(), 202u * 8);
  EXPECT_EQ(index.substr(201 * 8), customers::testing::EntryBytes({"A", 2}));
}

}  // namespace
}  // namespace hal::peno
