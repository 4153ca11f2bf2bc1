// The code change in a real terminal: from HALDOREN through MENU to PENO's
// menu item 7, a bill-to with two ship-tos renamed, back to MENU; DASK then finds
// the bill-to under its new code, a ship-to with it, and the memo under the
// new code.
#include <gtest/gtest.h>

#include <string>

#include "lib/records/customers/customer_files_fixture.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::peno {
namespace {

using customers::testing::Customer;
using e2e::TmuxSession;

TEST(PenoEndToEnd, ABillToRenamedInPenoIsFoundUnderItsNewCodeInDask) {
  e2e::Installation inst({"HALDOREN", "MENU0702", "PENO0702", "DASK0702"});
  inst.PutCodeTablesForDask();
  inst.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(
                              {Customer("CASH"), Customer("AB"), Customer("AB1", "AB"), Customer("AB2", "AB")}, 4));
  inst.Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"AB", 3}, {"AB1", 4}, {"AB2", 5}, {"CASH", 2}}));
  inst.Put("ARAB.MEO", "Pays by cheque\r\n");
  {
    TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
    auto expect = [&](const std::string& text) {
      const bool shown = s.WaitFor(text);
      EXPECT_TRUE(shown) << text << "\n" << s.ScreenText();
      return shown;
    };
    ASSERT_TRUE(expect("Receivables file utilities"));
    s.TypeText("A");
    ASSERT_TRUE(expect("Accounts Receivable Utilities Menu"));
    s.TypeText("7");
    ASSERT_TRUE(expect("Enter current customer code."));
    s.TypeText("ab");
    s.SendKeys("Enter");
    s.TypeText("zz");
    s.SendKeys("Enter");
    ASSERT_TRUE(expect("Are you sure you want to continue"));
    s.TypeText("Y");
    ASSERT_TRUE(expect("Accounts Receivable Utilities Menu"));
    s.SendKeys("Escape");
    ASSERT_TRUE(expect("Customer file maintenance"));
    s.TypeText("1");
    ASSERT_TRUE(expect("Enter bill to code:"));
    s.TypeText("zz");
    s.SendKeys("Enter");
    ASSERT_TRUE(expect("Enter ship to code:"));
    s.SendKeys("Enter");
    ASSERT_TRUE(expect("Do you wish to"));
    s.SendKeys("F11");
    ASSERT_TRUE(expect(" Editing Customer Memo ZZ "));
    ASSERT_TRUE(expect("Pays by cheque"));
    s.SendKeys("Escape");
    ASSERT_TRUE(expect("Do you wish to save the changes"));
    s.TypeText("N");
    ASSERT_TRUE(expect("Do you wish to"));
    s.TypeText("3");  // no change
    ASSERT_TRUE(expect("Enter bill to code:"));
    s.TypeText("zz");
    s.SendKeys("Enter");
    ASSERT_TRUE(expect("Enter ship to code:"));
    s.SendKeys("BSpace");  // the field starts from the bill-to's code
    s.SendKeys("BSpace");
    s.TypeText("ab1");
    s.SendKeys("Enter");
    ASSERT_TRUE(expect("Do you wish to"));
    ASSERT_TRUE(expect("Customer AB1"));
  }
  const std::string file = inst.Data("ARCUSTS.RND");
  EXPECT_EQ(file.substr(2 * 350, 12), "ZZ    ZZ    ");
  EXPECT_EQ(file.substr(3 * 350, 12), "AB1   ZZ    ");
  EXPECT_EQ(inst.Data("ARZZ.MEO"), "Pays by cheque\r\n");
}

}  // namespace
}  // namespace hal::peno
