// HIXE in a real terminal: started by the cash-receipts stand-in from the
// module menu, it refuses an invoice number on file and chains back on
// Escape, leaving every data file as it was and no work file; started
// straight from HALDOREN it refuses to run and ends in MENU; a mode "S"
// entry with one bank is posted and handed back with its code blanked.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/profit/profit_record.h"
#include "tools/datagen/datagen.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::hixe {
namespace {

namespace fs = std::filesystem;

class Installation : public e2e::Installation {
 public:
  Installation() : e2e::Installation({"HALDOREN", "MENU0702", "KUVO0702", "HIXE0702"}) {
    datagen::UseDataDirectory(data().string());
    datagen::LedgerFixture f;
    f.customers = {datagen::PostingCustomer("ACME"), datagen::PostingCustomer("CASH")};
    f.chains = {{datagen::Entry("ACME", "1001", 1, 20)}, {}};
    datagen::WriteCustomersAndLedger(f);
    datagen::WriteGeneralLedger(datagen::SmallGeneralLedger());
    Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"ACME", 2}, {"CASH", 3}}));
    Put("ARTERM.RND", e2e::TableFile(22, "Net 30 days"));
  }
  // Every file of the data directory with its bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(data())) files[e.path().filename().string()] = Data(e.path().filename().string());
    return files;
  }
};

// One answer typed at a prompt, the key that ends it ("" for a
// one-character field, which ends by itself) and the text that follows.
struct Answer {
  const char* typed;
  const char* end;
  const char* next;
};

bool Shown(e2e::TmuxSession& s, const std::string& text) {
  const bool shown = s.WaitFor(text);
  EXPECT_TRUE(shown) << text << "\n" << s.ScreenText();
  return shown;
}

// Types the answers in turn; false at the first text that does not follow.
bool Give(e2e::TmuxSession& s, const std::vector<Answer>& answers) {
  for (const Answer& a : answers) {
    if (*a.typed) s.TypeText(a.typed);
    if (*a.end) s.SendKeys(a.end);
    if (!Shown(s, a.next)) return false;
  }
  return true;
}

TEST(HixeEndToEnd, AnInvoiceOnFileIsRefusedAndEscapeChainsBackToKuvo) {
  Installation inst;
  // HALDOREN writes SYSPARAM on its first start: the snapshot is taken in
  // MENU, before the run.
  e2e::TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
  auto expect = [&](const std::string& text) { return Shown(s, text); };
  ASSERT_TRUE(expect("Cash receipts (posting entry)"));
  const auto before = inst.Files();
  s.TypeText("F");
  ASSERT_TRUE(expect("Customer (or CASH):"));
  ASSERT_TRUE(Give(s, {
      {"acme", "Enter", "Amount:"},
      {"250", "Enter", "Entry mode (S, P, C, N):"},
      {"P", "", "Payment reference:"},
      {"CHQ1", "Enter", "Posting date (YYMMDD):"},
      {"", "Enter", "Please enter invoice number?"},  // the accounting date
      {"1001", "Enter", "Invoice is already on file."},
  }));
  s.TypeText(" ");
  ASSERT_TRUE(expect("Please enter invoice number?"));
  s.SendKeys("Escape");
  ASSERT_TRUE(expect("Handed back by HIXE0702:"));
  EXPECT_TRUE(expect("Customer code  [ACME  ]"));
  EXPECT_TRUE(expect("The entry was not posted."));
  s.SendKeys("Escape");
  ASSERT_TRUE(expect("Cash receipts (posting entry)"));
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());

  EXPECT_EQ(inst.Files(), before);
  const std::string record = e2e::Installation::ReadFile(inst.path("record.txt"));
  // KUVO's second arrival is the one back from HIXE.
  const size_t first = record.find("Program=KUVO0702\n");
  ASSERT_NE(first, std::string::npos) << record;
  const size_t back = record.find("Program=KUVO0702\n", first + 1);
  ASSERT_NE(back, std::string::npos) << record;
  const std::string returned = record.substr(back);
  EXPECT_NE(returned.find("CallerCode=HIXE0702\n"), std::string::npos);
  EXPECT_NE(returned.find("PostCustomerCode=ACME  \n"), std::string::npos);
  EXPECT_NE(returned.find("PostPeriod=6\n"), std::string::npos);
  EXPECT_NE(returned.find("SalesYearSuffix=97\n"), std::string::npos);
  EXPECT_NE(returned.find("BankList(1)=100100 Bank - chequing account\n"), std::string::npos);
}

TEST(HixeEndToEnd, StartedFromHaldorenItRefusesAndEndsInMenu) {
  Installation inst;
  e2e::TmuxSession s(inst.HaldorenCommand() + " HIXE", inst.path(""), inst.Environment());
  ASSERT_TRUE(s.WaitFor("HIXE is started by the cash-receipts program only.")) << s.ScreenText();
  const auto before = inst.Files();
  s.TypeText(" ");
  ASSERT_TRUE(s.WaitFor("Cash receipts (posting entry)")) << s.ScreenText();
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());
  EXPECT_EQ(inst.Files(), before);
  for (const auto& [name, bytes] : before) EXPECT_FALSE(name.starts_with("KUVO")) << name;
}

TEST(HixeEndToEnd, AModeSEntryWithOneBankIsPostedAndHandedBack) {
  Installation inst;
  datagen::GeneralLedgerSet oneBank = datagen::SmallGeneralLedger();
  oneBank.banks = {"100100"};
  datagen::WriteGeneralLedger(oneBank);
  e2e::TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
  auto expect = [&](const std::string& text) { return Shown(s, text); };
  ASSERT_TRUE(expect("Cash receipts (posting entry)"));
  const auto before = inst.Files();
  const std::string ledgerBefore = inst.Data("ARBKET.RND");
  s.TypeText("F");
  ASSERT_TRUE(expect("Customer (or CASH):"));
  ASSERT_TRUE(Give(s, {
      {"acme", "Enter", "Amount:"},
      {"250", "Enter", "Entry mode (S, P, C, N):"},
      {"S", "", "Payment reference:"},
      {"CHQ1", "Enter", "Posting date (YYMMDD):"},
      {"", "Enter", "Please enter invoice number?"},
      {"2005", "Enter", "Enter comment:"},
      {"", "Enter", "Post to A/R in division ["},
      {"01", "Enter", "Post to A/R in division [01], profit center"},
      {"02", "Enter", "Post to Bank in division ["},
      {"01", "Enter", "Post to Bank in division [01], profit center"},
      {"01", "Enter", "Post this entry (y/n)?"},
      {"Y", "", "G/L posting out of balance by -250."},
  }));
  s.TypeText(" ");
  ASSERT_TRUE(expect("Handed back by HIXE0702:"));
  EXPECT_TRUE(expect("Customer code  [      ]"));
  s.SendKeys("Escape");
  ASSERT_TRUE(expect("Cash receipts (posting entry)"));
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());

  const auto after = inst.Files();
  for (const auto& [name, bytes] : after) EXPECT_FALSE(name.starts_with("KUVO")) << name;
  // The two entries of invoice 2005 appended behind the ledger's.
  const std::string& ledger = after.at("ARBKET.RND");
  ASSERT_EQ(ledger.size(), ledgerBefore.size() + 2 * 103);
  const std::vector<std::pair<int, double>> entries = {{1, 250}, {2, -250}};
  for (size_t i = 0; i < entries.size(); ++i) {
    const records::LedgerEntry e =
        records::LedgerEntry::Decode(ledger.substr(ledgerBefore.size() + 103 * i, 103));
    EXPECT_EQ(e.ShipToCode, "ACME  ");
    EXPECT_EQ(e.Reference, "  2005");
    EXPECT_EQ(e.DivisionCode, "01");
    EXPECT_EQ(e.AppliedTo, "  CHQ1");
    EXPECT_EQ(e.PostingTypeCode, entries[i].first);
    EXPECT_DOUBLE_EQ(e.Amount, entries[i].second);
  }
  // The profit record with the divisions picked, and the bank's one line.
  const std::string& profit = after.at("ARPROF06.RND");
  ASSERT_EQ(profit.size(), 2u * records::kProfitRecordLength);
  const records::ProfitRecord p = records::ProfitRecord::Decode(profit.substr(records::kProfitRecordLength));
  EXPECT_EQ(p.DivisionCode + p.ProfitCentreCode, "0102");
  EXPECT_EQ(p.InvoiceNumber, "  2005");
  const std::string& bucket = after.at("GLBKET06.RND");
  ASSERT_EQ(bucket.size(), 2u * records::kGlBucketLength);
  const records::GlBucketRecord line = records::GlBucketRecord::Decode(bucket.substr(records::kGlBucketLength));
  EXPECT_EQ(line.AccountKey, "1001000101");
  EXPECT_DOUBLE_EQ(line.Amount, -250);
  // Every other file as it was, but the budget record of that line.
  for (const auto& [name, bytes] : before) {
    if (name == "ARBKET.RND" || name == "GLBUDGET.RND") continue;
    EXPECT_TRUE(after.count(name) && after.at(name) == bytes) << name;
  }
  const std::string& budget = after.at("GLBUDGET.RND");
  ASSERT_EQ(budget.size(), before.at("GLBUDGET.RND").size());
  int changed = 0;
  for (size_t at = 0; at < budget.size(); at += records::kGlBudgetLength) {
    if (budget.compare(at, records::kGlBudgetLength, before.at("GLBUDGET.RND"), at, records::kGlBudgetLength) != 0) {
      ++changed;
      EXPECT_EQ(records::GlBudgetRecord::Decode(budget.substr(at, records::kGlBudgetLength)).AccountKey, "1001000101");
    }
  }
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(after.size(), before.size() + 2);  // GLBKET06 and ARPROF06
}

}  // namespace
}  // namespace hal::hixe
