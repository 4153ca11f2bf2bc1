// FURB in a real terminal: from HALDOREN through MENU into FURB's eleven
// fields, a summarized listing into the column chooser, Esc there back to
// MENU; and a user whose level FURB does not allow, sent back to HALDOREN
// without the block.
#include <gtest/gtest.h>

#include "lib/records/customers/customer_files_fixture.h"
#include "programs/reports/frame/report_e2e_checks.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::furb {
namespace {

using e2e::TmuxSession;
namespace fixture = customers::testing;

void PutCustomers(const e2e::Installation& inst) {
  inst.PutCodeTablesForDask();
  inst.Put("ARCUSTS.RND", fixture::CustomerFileBytes({fixture::Customer("BBB"), fixture::Customer("CCC")}, 2));
  inst.Put("ARINDEX.RND", fixture::IndexBytes({}, {{"BBB", 2}, {"CCC", 3}}));
}

TEST(FurbEndToEnd, FromMenuThroughTheFieldsIntoTheColumnChooserAndBack) {
  e2e::Installation inst({"HALDOREN", "MENU0702", "FURB0702"}, "CompanyName = End-to-end Trading\n");
  PutCustomers(inst);
  TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
  ASSERT_TRUE(s.WaitFor("Customer master listing")) << s.ScreenText();
  s.TypeText("4");
  ASSERT_TRUE(s.WaitFor("Customer Master Listing")) << s.ScreenText();
  // Each field's key ("" for none: the one type, term and salesrep are
  // taken without one) and its answer text.
  const struct {
    const char* key;
    const char* answer;
  } fields[] = {
      {"Enter", "Start with bill to 'BBB'."},
      {"Enter", "Stop with bill to 'CCC'."},
      {"Enter", "Print report for all territories."},
      {"", "Print report for type 'Retail'."},
      {"", "Print report for term 'Net 30 days'."},
      {"", "Print report for salesrep 'House account'."},
      {"Enter", "Print report for all currency codes."},
      {"Enter", "Print all active and non active customers."},
      {"S", "Print summarized master listing."},
  };
  for (const auto& f : fields) {
    const std::string key = f.key;
    if (key == "S") {
      s.SendKeys("Enter");  // field 9
      s.TypeText("S");
    } else if (!key.empty()) {
      s.SendKeys(key);
    }
    ASSERT_TRUE(s.WaitFor(f.answer)) << f.answer << "\n" << s.ScreenText();
  }
  ASSERT_TRUE(s.WaitFor("Cannot sort by Bill to codes for Summarized listing.")) << s.ScreenText();
  s.SendKeys("Enter");
  ASSERT_TRUE(s.WaitFor("Print report in (1) 80 (2) 132 (3) 255 columns ?")) << s.ScreenText();
  ASSERT_TRUE(s.WaitFor("Summarized Master Listing")) << s.ScreenText();
  s.TypeText("1");
  ASSERT_TRUE(s.WaitFor("Max:  80")) << s.ScreenText();
  ASSERT_TRUE(s.WaitFor("Select which fields to include.")) << s.ScreenText();
  s.SendKeys("Escape");
  ASSERT_TRUE(s.WaitFor("Returning to accounts receivable reports menu. Please wait ...")) << s.ScreenText();
  ASSERT_TRUE(s.WaitFor("Customer master listing")) << s.ScreenText();
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());
  reports::testing::ExpectBackAtMenuFrom(inst, "FURB0702");
}

TEST(FurbEndToEnd, ARefusedUserIsSentToHaldorenWithoutTheBlock) {
  e2e::Installation inst({"HALDOREN", "MENU0702", "FURB0702"}, "UserLevel = 1\n");
  PutCustomers(inst);
  TmuxSession s(inst.HaldorenCommand() + " FURB", inst.path(""), inst.Environment());
  ASSERT_TRUE(s.WaitFor("User is not authorized to use this routine.")) << s.ScreenText();
  s.TypeText(" ");
  ASSERT_TRUE(s.WaitFor("Customer master listing")) << s.ScreenText();
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());
  reports::testing::ExpectHaldorenStartedWithoutTheBlock(inst);
}

}  // namespace
}  // namespace hal::furb
