// The distribution grid in a real terminal: from the module menu to the
// cash-receipts stand-in, a mode "P" entry in HIXE distributed over three
// lines (one switched between the columns, one deleted again), posted, and
// back through the cash-receipts program to the menu; then the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/profit/profit_record.h"
#include "lib/records/sales_history/sales_history.h"
#include "platform/runtime/string_functions.h"
#include "tools/datagen/datagen.h"
#include "tools/e2e/installation.h"
#include "programs/posting/HIXE/grid/posted_files_test_support.h"
#include "tools/e2e/tmux_session.h"

namespace hal::hixe::grid {
namespace {

namespace fs = std::filesystem;

class Installation : public e2e::Installation {
 public:
  // The settings give no GlAccountLength: a fresh installation's accounts
  // have the six characters HALDOREN takes then.
  Installation() : e2e::Installation({"HALDOREN", "MENU0702", "KUVO0702", "HIXE0702"}) {
    datagen::UseDataDirectory(data().string());
    datagen::LedgerFixture f;
    f.customers = {datagen::PostingCustomer("ACME"), datagen::PostingCustomer("CASH")};
    f.chains = {{datagen::Entry("ACME", "1001", 1, 20)}, {}};
    datagen::WriteCustomersAndLedger(f);
    datagen::GeneralLedgerSet oneBank = datagen::SmallGeneralLedger();
    oneBank.banks = {"100100"};
    datagen::WriteGeneralLedger(oneBank);
    Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"ACME", 2}, {"CASH", 3}}));
    Put("ARTERM.RND", e2e::TableFile(22, "Net 30 days"));
  }
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(data())) files[e.path().filename().string()] = Data(e.path().filename().string());
    return files;
  }
};

using testing::GlLinesOf;
using testing::Money;
using testing::RecordsOf;

TEST(GridEndToEnd, AModePEntryIsDistributedPostedAndHandedBack) {
  Installation inst;
  e2e::TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
  auto expect = [&](const std::string& text) {
    const bool shown = s.WaitFor(text);
    EXPECT_TRUE(shown) << text << "\n" << s.ScreenText();
    return shown;
  };
  // A division field offered with a value: cleared, then typed.
  auto division = [&](const char* code) {
    s.SendKeys("BSpace");
    s.SendKeys("BSpace");
    s.TypeText(code);
    s.SendKeys("Enter");
  };
  ASSERT_TRUE(expect("Cash receipts (posting entry)"));
  const auto before = inst.Files();
  s.TypeText("F");
  ASSERT_TRUE(expect("Customer (or CASH):"));
  s.TypeText("acme");
  s.SendKeys("Enter");
  ASSERT_TRUE(expect("Amount:"));
  s.TypeText("250");
  s.SendKeys("Enter");
  ASSERT_TRUE(expect("Entry mode (S, P, C, N):"));
  s.TypeText("P");
  ASSERT_TRUE(expect("Payment reference:"));
  s.TypeText("CHQ1");
  s.SendKeys("Enter");
  ASSERT_TRUE(expect("Posting date (YYMMDD):"));
  s.SendKeys("Enter");
  ASSERT_TRUE(expect("Please enter invoice number?"));
  s.TypeText("2005");
  s.SendKeys("Enter");
  ASSERT_TRUE(expect("Enter comment:"));
  s.SendKeys("Enter");
  ASSERT_TRUE(expect(" Page  1"));
  ASSERT_TRUE(expect("City sales tax payable"));  // the preset line

  // Line 1, the preset city-tax line: 50.00 credit.
  s.SendKeys("Enter");
  division("01");
  s.TypeText("01");
  s.SendKeys("Enter");
  ASSERT_TRUE(expect("Press 'D' to switch to the debit column."));
  s.TypeText("50");
  s.SendKeys("Enter");
  ASSERT_TRUE(expect("Balance of invoice outstanding      200.00"));
  // Line 2: sales, switched to the debit column and back, 200.00 credit.
  s.TypeText("400100");
  s.SendKeys("Enter");
  division("02");
  ASSERT_TRUE(expect("Press 'D' to switch to the debit column."));
  s.TypeText("d");
  ASSERT_TRUE(expect("Press 'C' to switch to the credit column."));
  s.TypeText("c");
  ASSERT_TRUE(expect("Press 'D' to switch to the debit column."));
  s.TypeText("200");
  s.SendKeys("Enter");
  ASSERT_TRUE(expect("Sales - hardware"));
  // Line 3: 99.00 on the service sales, deleted again.
  s.TypeText("400200");
  s.SendKeys("Enter");
  division("02");
  s.TypeText("99");
  s.SendKeys("Enter");
  ASSERT_TRUE(expect("Balance of invoice outstanding      -99.00"));
  s.SendKeys("Up");
  s.SendKeys("F8");
  // Balanced: Escape starts the posting.
  s.SendKeys("Escape");
  ASSERT_TRUE(expect("Post to A/R in division ["));
  division("01");
  s.TypeText("02");
  s.SendKeys("Enter");
  ASSERT_TRUE(expect("Post to Bank in division ["));
  division("01");
  s.TypeText("01");
  s.SendKeys("Enter");
  ASSERT_TRUE(expect("Post this entry (y/n)?"));
  s.TypeText("Y");
  ASSERT_TRUE(expect("Handed back by HIXE0702:"));
  EXPECT_TRUE(expect("Customer code  [      ]"));
  s.SendKeys("Escape");
  ASSERT_TRUE(expect("Cash receipts (posting entry)"));
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());

  const auto after = inst.Files();
  for (const auto& [name, bytes] : after) EXPECT_FALSE(name.starts_with("KUVO")) << name;
  // The ledger: the two entries of invoice 2005 behind the ones before.
  const std::string& ledgerBefore = before.at("ARBKET.RND");
  const std::string& ledger = after.at("ARBKET.RND");
  ASSERT_EQ(ledger.size(), ledgerBefore.size() + 2 * records::kLedgerRecordLength);
  std::vector<std::string> entries;
  for (const std::string& r : RecordsOf(ledger.substr(ledgerBefore.size() - records::kLedgerRecordLength),
                                        records::kLedgerRecordLength)) {
    const records::LedgerEntry e = records::LedgerEntry::Decode(r);
    entries.push_back(e.ShipToCode + e.Reference + " " + std::to_string(e.PostingTypeCode) + " " + Money(e.Amount));
  }
  EXPECT_EQ(entries, (std::vector<std::string>{"ACME    2005 1 250.00", "ACME    2005 2 -250.00"}));
  // The general ledger: the bank line, then the two lines kept, in order.
  ASSERT_TRUE(after.count("GLBKET06.RND"));
  const std::vector<std::string> gl = GlLinesOf(after.at("GLBKET06.RND"));
  EXPECT_EQ(gl, (std::vector<std::string>{"1001000101 250.00 ACME   inv   2005",
                                          "2302000101 -50.00 ACME   inv 2005", "4001000201 -200.00 ACME   inv 2005"}));
  // The profit record and the sale in the history.
  ASSERT_TRUE(after.count("ARPROF06.RND"));
  const std::vector<std::string> profit = RecordsOf(after.at("ARPROF06.RND"), records::kProfitRecordLength);
  ASSERT_EQ(profit.size(), 1u);
  const records::ProfitRecord p = records::ProfitRecord::Decode(profit[0]);
  EXPECT_EQ(Money(p.InvoiceTotal) + " " + Money(p.CityTax) + " " + Money(p.OtherAmount), "250.00 50.00 0.00");
  // Period 6 is in the first fiscal year: the sale also goes into slot 1
  // of the next year's file.
  std::vector<std::string> sales;
  for (const auto& [name, bytes] : after) {
    if (!name.starts_with("ARSALE")) continue;
    for (const std::string& r : RecordsOf(bytes, records::kSalesHistoryLength)) {
      const records::SalesHistoryRecord h = records::SalesHistoryRecord::Decode(r);
      for (size_t i = 0; i < h.SlotSales.size(); ++i) {
        if (h.SlotSales[i] != 0 || h.SlotCost[i] != 0)
          sales.push_back(name + " " + h.ShipToCode + " " + std::to_string(i + 1) + ":" + Money(h.SlotSales[i]) + "/" +
                          Money(h.SlotCost[i]));
      }
    }
  }
  EXPECT_EQ(sales, (std::vector<std::string>{"ARSALE97.RND ACME   7:200.00/0.00", "ARSALE98.RND ACME   1:200.00/0.00"}));
  // Nothing else changed.
  for (const auto& [name, bytes] : before) {
    if (name != "ARBKET.RND" && name != "ARCUSTS.RND" && name != "GLBUDGET.RND") {
      EXPECT_EQ(after.at(name), bytes) << name;
    }
  }
}

}  // namespace
}  // namespace hal::hixe::grid
