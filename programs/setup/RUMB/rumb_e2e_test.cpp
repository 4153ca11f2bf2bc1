// RUMB in a real terminal: from HALDOREN through MENU into the terms
// set-up, a term saved and its list printed to the screen, the screen
// report viewer showing it, and back to MENU.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/records/code_tables/code_table_records.h"
#include "platform/core/bytes.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::rumb {
namespace {

namespace fs = std::filesystem;
using e2e::TmuxSession;

std::string ReadFile(const fs::path& path) { return e2e::Installation::ReadFile(path); }

// Form 1 (every code table list) goes to the screen: printer 15, port 1.
class Installation : public e2e::Installation {
 public:
  Installation()
      : e2e::Installation({"HALDOREN", "MENU0702", "RUMB0702", "QUEB0702"},
                          "CompanyName = End-to-end Trading\nFormPrinters = \\x0F\\x00\\x01\\x00\n") {}
};

// From MENU into the terms set-up's grid, the cursor in the first term's
// description.
::testing::AssertionResult OpenTheTermsGrid(TmuxSession& s) {
  if (!s.WaitFor("Terms, customer types and salesreps set-up"))
    return ::testing::AssertionFailure() << s.ScreenText();
  s.TypeText("D");
  if (!s.WaitFor("Set Up Terms, Type, Salesrep, Phone Action Codes"))
    return ::testing::AssertionFailure() << s.ScreenText();
  s.TypeText("1");
  if (!s.WaitFor("Update Terms")) return ::testing::AssertionFailure() << s.ScreenText();
  return ::testing::AssertionSuccess();
}

// The rest of the term after its description: 2 % within 10 days, net 30.
::testing::AssertionResult FillTheTermAfterItsDescription(TmuxSession& s) {
  s.SendKeys("Enter");
  s.TypeText("2");
  s.SendKeys("Enter");
  s.TypeText("10");
  s.SendKeys("Enter");
  s.TypeText("30");
  s.SendKeys("Enter");
  if (!s.WaitFor("  2.00")) return ::testing::AssertionFailure() << s.ScreenText();
  return ::testing::AssertionSuccess();
}

// ARTERM holding that term alone.
std::string Net30TermsFile() {
  records::TermsRecord term;
  term.Description = "Net 30 Days";
  term.DiscountPercent = 2;
  term.DiscountDays = 10;
  term.NetDays = 30;
  return records::WithStoredCount(std::string(22, ' '), 1, 22) + term.Encode();
}

TEST(RumbEndToEnd, SetUpATermPrintItToTheScreenAndReturnToMenu) {
  Installation inst;
  TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
  ASSERT_TRUE(OpenTheTermsGrid(s));
  s.TypeText("Net 30 Days");
  ASSERT_TRUE(FillTheTermAfterItsDescription(s));
  s.SendKeys("Escape");
  ASSERT_TRUE(s.WaitFor("Are the entries correct (y/n)?")) << s.ScreenText();
  // Centred questions: (68 - 23) / 2 + 1 = 23.5 gives column 24.
  EXPECT_EQ(s.Screen()[23].find("Are the entries correct (y/n)?"), 23u) << s.ScreenText();
  s.TypeText("Y");
  ASSERT_TRUE(s.WaitFor("Do you wish to print a report (y/n)?")) << s.ScreenText();
  // (68 - 29) / 2 + 1 = 20.5 gives column 20.
  EXPECT_EQ(s.Screen()[23].find("Do you wish to print a report (y/n)?"), 19u) << s.ScreenText();
  s.TypeText("Y");
  // The screen report viewer shows the list.
  ASSERT_TRUE(s.WaitFor("Customer Terms")) << s.ScreenText();
  ASSERT_TRUE(s.WaitFor("Net 30 Days")) << s.ScreenText();
  EXPECT_NE(s.ScreenText().find("End-to-end Trading"), std::string::npos);
  s.SendKeys("Escape");
  ASSERT_TRUE(s.WaitFor("Terms, customer types and salesreps set-up")) << s.ScreenText();
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());

  EXPECT_EQ(ReadFile(inst.dir() / "drive" / "DATA" / "ARTERM.RND"), Net30TermsFile());
  const std::string record = ReadFile(inst.dir() / "record.txt");
  const size_t queb = record.find("Program=QUEB0702\n");
  ASSERT_NE(queb, std::string::npos) << record;
  EXPECT_NE(record.find("CallerCode=RUMB0702\n", queb), std::string::npos);
  // No work file is left in the data directory.
  for (const auto& entry : fs::directory_iterator(inst.dir() / "drive" / "DATA"))
    EXPECT_FALSE(entry.path().filename().string().starts_with("RUMB")) << entry.path();
}

// RUMB registers no pop-ups: the memo and phone keys in a field change
// nothing on the screen and nothing in what is typed.
TEST(RumbEndToEnd, MemoAndPhoneKeysInAFieldChangeNothing) {
  Installation inst;
  TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
  ASSERT_TRUE(OpenTheTermsGrid(s));
  s.TypeText("Net 30 Day");
  ASSERT_TRUE(s.WaitFor("Net 30 Day*")) << s.ScreenText();
  const std::vector<std::string> before = s.Screen();

  s.SendKeys("F11");
  s.SendKeys("F12");
  s.SendKeys("F11");
  // Keys are taken in order: once the last letter shows, the pop-up keys
  // have been read.
  s.TypeText("s");
  ASSERT_TRUE(s.WaitFor("Net 30 Days")) << s.ScreenText();
  const std::vector<std::string> after = s.Screen();
  ASSERT_EQ(after.size(), before.size());
  for (size_t row = 0; row < before.size(); ++row) {
    std::string expected = before[row];
    const size_t at = expected.find("Net 30 Day*");
    if (at != std::string::npos) expected[at + 10] = 's';
    EXPECT_EQ(after[row], expected) << "row " << row + 1;
  }

  ASSERT_TRUE(FillTheTermAfterItsDescription(s));
  s.SendKeys("Escape");
  ASSERT_TRUE(s.WaitFor("Are the entries correct (y/n)?")) << s.ScreenText();
  s.TypeText("Y");
  ASSERT_TRUE(s.WaitFor("Do you wish to print a report (y/n)?")) << s.ScreenText();
  s.TypeText("N");
  ASSERT_TRUE(s.WaitFor("Enter number of desired action:")) << s.ScreenText();
  s.TypeText("5");
  ASSERT_TRUE(s.WaitFor("Terms, customer types and salesreps set-up")) << s.ScreenText();
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());

  EXPECT_EQ(ReadFile(inst.dir() / "drive" / "DATA" / "ARTERM.RND"), Net30TermsFile());
}

}  // namespace
}  // namespace hal::rumb
