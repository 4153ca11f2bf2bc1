// PENO in a real terminal: from HALDOREN through MENU into the invoice
// number grid, a number changed and saved, back to MENU; then started by
// WAMI straight into the grid and back to WAMI; then ARINVNUM's bytes.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/bytes.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::peno {
namespace {

namespace fs = std::filesystem;
using e2e::TmuxSession;

std::string InvoiceFile(float number) {
  std::string file(8, ' ');
  bytes::PutI16(file, 0, 1);
  return file + "????" + bytes::MkS(number);
}

// The grid's one row "????": the code kept, the number replaced by `typed`,
// saved.
::testing::AssertionResult ChangeTheNumber(TmuxSession& s, const std::string& typed) {
  // Each key waits for the screen it belongs to, because the program runs in its own terminal and
  // a key sent early could reach a different prompt. A failed wait returns the screen text for the
  // message.
  if (!s.WaitFor("Initialize Invoice Numbers")) return ::testing::AssertionFailure() << s.ScreenText();
  // The backslash breaks up the character sequence that older C++ standards read as a trigraph;
  // the text searched for has two plain question marks.
  if (!s.WaitFor("Enter division, use '?\?' for all.")) return ::testing::AssertionFailure() << s.ScreenText();
  s.SendKeys("Enter");
  if (!s.WaitFor("Enter the next invoice number.")) return ::testing::AssertionFailure() << s.ScreenText();
  // The cursor stands behind the number on file.
  for (int i = 0; i < 6; ++i) s.SendKeys("BSpace");
  // The numbers on file in this test, 1 and then 250, have at most three digits, so six backspaces
  // clear them.
  s.TypeText(typed);
  s.SendKeys("Enter");
  if (!s.WaitFor("Enter division, use '?\?' for all.")) return ::testing::AssertionFailure() << s.ScreenText();
  s.SendKeys("Escape");
  if (!s.WaitFor("Are all the entries correct")) return ::testing::AssertionFailure() << s.ScreenText();
  // Returns right after the confirming key, without waiting for the save; the caller's next wait
  // for a menu covers that.
  s.TypeText("Y");
  return ::testing::AssertionSuccess();
}

// Looks for the name prefix in the data directory, so a leftover of either work file is found
// whatever its suffix.
bool NoWorkFileLeft(const e2e::Installation& inst) {
  for (const auto& entry : fs::directory_iterator(inst.data()))
    if (entry.path().filename().string().starts_with("PENO")) return false;
  return true;
}

TEST(PenoEndToEnd, InvoiceGridFromMenuAndFromWami) {
  e2e::Installation inst({"HALDOREN", "MENU0702", "PENO0702", "WAMI0702"},
                         "CompanyName = End-to-end Trading\n");
  inst.Put("ARINVNUM.RND", InvoiceFile(1));
  {
    // The inner block ends this session object before the data file is compared and the second
    // session starts.
    TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
    ASSERT_TRUE(s.WaitFor("Receivables file utilities")) << s.ScreenText();
    s.TypeText("A");
    ASSERT_TRUE(s.WaitFor("Accounts Receivable Utilities Menu")) << s.ScreenText();
    s.TypeText("2");
    ASSERT_TRUE(ChangeTheNumber(s, "250"));
    ASSERT_TRUE(s.WaitFor("Accounts Receivable Utilities Menu")) << s.ScreenText();
    s.SendKeys("Escape");
    ASSERT_TRUE(s.WaitFor("Returning to accounts receivable menu. Please wait ...")) << s.ScreenText();
    ASSERT_TRUE(s.WaitFor("Receivables file utilities")) << s.ScreenText();
  }
  EXPECT_EQ(inst.Data("ARINVNUM.RND"), InvoiceFile(250));
  EXPECT_TRUE(NoWorkFileLeft(inst));
  {
    // The second start works on the file as the first one left it, with 250 as the number to
    // replace.
    TmuxSession s(inst.HaldorenCommand() + " WAMI", inst.path(""), inst.Environment());
    ASSERT_TRUE(s.WaitFor("Reset the next invoice numbers")) << s.ScreenText();
    s.TypeText("2");
    ASSERT_TRUE(ChangeTheNumber(s, "777"));
    ASSERT_TRUE(s.WaitFor("Returning to point of sale utilities menu")) << s.ScreenText();
    ASSERT_TRUE(s.WaitFor("Reset the next invoice numbers")) << s.ScreenText();
    s.SendKeys("Escape");
    ASSERT_TRUE(s.WaitFor("Receivables file utilities")) << s.ScreenText();
  }
  EXPECT_EQ(inst.Data("ARINVNUM.RND"), InvoiceFile(777));
  EXPECT_TRUE(NoWorkFileLeft(inst));
  // The program named is WAMI0702 with PENO0702 as its caller, the name that LeavePeno passes on
  // when it leaves.
  const std::string record = e2e::Installation::ReadFile(inst.dir() / "record.txt");
  EXPECT_NE(record.find("Program=WAMI0702"), std::string::npos);
  EXPECT_NE(record.find("CallerCode=PENO0702"), std::string::npos);
}

}  // namespace
}  // namespace hal::peno
