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
  EXPECT_NE(ledger.find("  2005", ledgerBefore.size()), std::string::npos);
  EXPECT_TRUE(after.count("GLBKET06.RND"));
  EXPECT_TRUE(after.count("ARPROF06.RND"));
}

}  // namespace
}  // namespace hal::hixe
