// MOLK in a real terminal: HALDOREN, MENU's sales analysis entry with report
// 5, the steps with their defaults, Esc, and MENU again with the CallerCode
// MOLK left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "lib/records/customers/customer_files_fixture.h"
#include "lib/sysparam/sysparam_writer.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::molk {
namespace {

using e2e::TmuxSession;

// The fiscal year has to cover June 1997, the month whose first and last day the date steps offer
// below.
std::string Sysparam() {
  sysparam::SysparamSetup setup = sysparam::StandaloneSetup();
  setup.FiscalYears[0] = sysparam::CalendarFiscalYear(1997);
  std::string file;
  for (const std::string& r : sysparam::EncodeSysparam(setup)) file += r;
  return file;
}

// Walks report 5 through its steps up to the customer type and leaves with Esc, so nothing is
// printed. Each key waits for the text that shows the program is ready for it, except the two item
// steps, whose keys are sent one after the other.
TEST(MolkEndToEnd, FromTheMenuThroughTheStepsAndBack) {
  e2e::Installation inst({"HALDOREN", "MENU0702", "MOLK0702"}, "CompanyName = End-to-end Trading\n");
  inst.Put("SYSPARAM.RND", Sysparam());
  inst.Put("ARTYPE.RND", e2e::TableFile(42, "Retail"));
  inst.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes({customers::testing::Customer("ACME")}, 1));
  // The index entry names record 2 for ACME, the one customer in the file written above.
  inst.Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"ACME", 2}}));
  {
    TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
    ASSERT_TRUE(s.WaitFor("Sales analysis reports")) << s.ScreenText();
    s.TypeText("7");
    ASSERT_TRUE(s.WaitFor("Sales Analysis with Comparisions by Customer")) << s.ScreenText();
    // The menu choice reaches MOLK as the report kind in CallerCode, and RunMolk takes its title
    // and steps from it.
    s.TypeText("5");
    // One division: the first step takes no input.
    ASSERT_TRUE(s.WaitFor("Print report for division '01'.")) << s.ScreenText();
    ASSERT_TRUE(s.WaitFor("Use '?' as wild card.")) << s.ScreenText();
    s.SendKeys("Enter");  // all product lines
    ASSERT_TRUE(s.WaitFor("Print report for all product lines.")) << s.ScreenText();
    s.SendKeys("Enter");  // first item
    s.SendKeys("Enter");  // last item
    ASSERT_TRUE(s.WaitFor("Please specify starting date to be printed? 97.06.01")) << s.ScreenText();
    s.SendKeys("Enter");
    ASSERT_TRUE(s.WaitFor("Please specify ending date to be printed? 97.06.30")) << s.ScreenText();
    s.SendKeys("Enter");
    ASSERT_TRUE(s.WaitFor("Compare by 'F'iscal, 'P'ast 12 months, or 'C'alender.")) << s.ScreenText();
    // The comparison step offers a default, so typing "P" shows that another basis is accepted
    // from the keyboard.
    s.TypeText("P");
    ASSERT_TRUE(s.WaitFor("Compare with past 12 month figures.")) << s.ScreenText();
    s.SendKeys("Enter");  // percentages by amount
    ASSERT_TRUE(s.WaitFor("Calculate percentages based on amount.")) << s.ScreenText();
    // No key is sent between the percentage step and this text: the type 'Retail' appears without
    // input.
    ASSERT_TRUE(s.WaitFor("Print report for type 'Retail'.")) << s.ScreenText();
    s.SendKeys("Escape");
    ASSERT_TRUE(s.WaitFor("Sales analysis reports")) << s.ScreenText();
    ASSERT_TRUE(s.WaitFor("Loading program. Please wait ...")) << s.ScreenText();
  }
  // Read after the block above has closed the terminal session.
  const std::string record = e2e::Installation::ReadFile(inst.dir() / "record.txt");
  // MENU's second arrival, from MOLK.
  const size_t first = record.find("Program=MENU0702");
  // This check has to stop the test: npos + 1 wraps to 0, and the next search would start again at
  // the top of the record.
  ASSERT_NE(first, std::string::npos) << record;
  const size_t back = record.find("Program=MENU0702", first + 1);
  ASSERT_NE(back, std::string::npos) << record;
  // Searching from the second arrival keeps an earlier CallerCode in the record from satisfying
  // the check.
  EXPECT_NE(record.find("CallerCode=MOLK0702", back), std::string::npos) << record;
}

// Starting MOLK directly leaves CallerCode without a report kind, so RunMolk shows its message and
// returns early, and LeaveMolk still goes on to MENU.
TEST(MolkEndToEnd, StartedByHaldorenWithoutAReportItSaysSoAndGoesToTheMenu) {
  e2e::Installation inst({"HALDOREN", "MENU0702", "MOLK0702"});
  inst.Put("SYSPARAM.RND", Sysparam());
  {
    TmuxSession s(inst.HaldorenCommand() + " MOLK", inst.path(""), inst.Environment());
    ASSERT_TRUE(s.WaitFor("No sales analysis report was chosen.")) << s.ScreenText();
    // Answers the PressSpace that holds the message on the screen.
    s.SendKeys("Space");
    ASSERT_TRUE(s.WaitFor("Sales analysis reports")) << s.ScreenText();
  }
  // RunMolk has to return before it reaches OpenInventoryBucketFile, so no line file may have
  // appeared.
  EXPECT_FALSE(std::filesystem::exists(inst.data() / "INBKET.RND"));
  const std::string record = e2e::Installation::ReadFile(inst.dir() / "record.txt");
  // HALDOREN went straight to MOLK here, so MENU's first arrival is already the one that MOLK
  // caused.
  const size_t menu = record.find("Program=MENU0702");
  ASSERT_NE(menu, std::string::npos) << record;
  EXPECT_NE(record.find("CallerCode=MOLK0702", menu), std::string::npos) << record;
}

}  // namespace
}  // namespace hal::molk
