// DASK in a real terminal, started from the module menu on a new data
// directory: the first use sets up CASH, the customer is found and shown,
// and Escape returns to the menu; the phone key and the memo key open the
// customer's call log and memo from the form, and what is saved there is
// found again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/bytes.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::dask {
namespace {

namespace fs = std::filesystem;


// An installation with the code tables DASK needs.
class Installation : public e2e::Installation {
 public:
  Installation() : e2e::Installation({"HALDOREN", "MENU0702", "DASK0702"}) {
    PutCodeTablesForDask();
  }
};

TEST(DaskEndToEnd, FirstUseThenFindTheCashCustomerAndLeave) {
  Installation inst;
  e2e::TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
  ASSERT_TRUE(s.WaitFor("Customer file maintenance")) << s.ScreenText();
  s.TypeText("1");
  ASSERT_TRUE(s.WaitFor("A customer 'CASH' has been set up.")) << s.ScreenText();
  s.TypeText(" ");
  ASSERT_TRUE(s.WaitFor("Enter bill to code:")) << s.ScreenText();
  s.TypeText("cash");
  s.SendKeys("Enter");
  ASSERT_TRUE(s.WaitFor("Enter ship to code:")) << s.ScreenText();
  s.SendKeys("Enter");
  ASSERT_TRUE(s.WaitFor("This is a cash customer.")) << s.ScreenText();
  EXPECT_NE(s.Screen()[0].find("CASH"), std::string::npos) << s.ScreenText();
  s.TypeText("3");  // no change
  ASSERT_TRUE(s.WaitFor("Enter bill to code:")) << s.ScreenText();
  // Two customers are too few for the browse window: its message, and the
  // prompt stays, now at the first code, which Enter takes.
  s.SendKeys("F2");
  ASSERT_TRUE(s.WaitFor("Not enough data to use window.")) << s.ScreenText();
  EXPECT_EQ(s.Screen()[24].find("Not enough data to use window. Press <space> to continue."), 11u)
      << s.ScreenText();
  s.TypeText(" ");
  s.SendKeys("Enter");
  ASSERT_TRUE(s.WaitFor("Enter ship to code:")) << s.ScreenText();
  s.SendKeys("Enter");
  ASSERT_TRUE(s.WaitFor("This is a cash customer.")) << s.ScreenText();
  s.TypeText("3");  // no change
  ASSERT_TRUE(s.WaitFor("Enter bill to code:")) << s.ScreenText();
  s.SendKeys("Escape");
  ASSERT_TRUE(s.WaitFor("Customer file maintenance")) << s.ScreenText();
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());

  EXPECT_EQ(inst.Data("ARINDEX.RND"), std::string("\x02\0\0\0    CASH  \x02\0HOUSE \x03\0", 24));
  EXPECT_EQ(inst.Data("ARCUSTS.RND").size(), 3u * 350);
}

TEST(DaskEndToEnd, PhoneAndMemoKeysFromTheFormSaveACallAndAMemo) {
  Installation inst;
  inst.Put("SMACTCOD.RND", e2e::TableFile(33, "CALCall back"));
  e2e::TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
  auto expect = [&](const std::string& text) {
    const bool shown = s.WaitFor(text);
    EXPECT_TRUE(shown) << text << "\n" << s.ScreenText();
    return shown;
  };
  ASSERT_TRUE(expect("Customer file maintenance"));
  s.TypeText("1");
  ASSERT_TRUE(expect("A customer 'CASH' has been set up."));
  s.TypeText(" ");
  ASSERT_TRUE(expect("Enter bill to code:"));
  s.TypeText("cash");
  s.SendKeys("Enter");
  ASSERT_TRUE(expect("Enter ship to code:"));
  s.SendKeys("Enter");
  ASSERT_TRUE(expect("Do you wish to"));
  s.TypeText("1");  // update: the cursor is in the customer's name

  // A new call with one note line.
  s.SendKeys("F12");
  ASSERT_TRUE(expect("S h o r t   N o t e"));
  s.SendKeys("Enter");  // the date offered
  s.SendKeys("Enter");  // the time offered
  s.TypeText("5");
  s.SendKeys("Enter");
  ASSERT_TRUE(expect("Enter Action Code:"));
  s.SendKeys("Enter");  // the first code
  s.TypeText("Bob");
  s.SendKeys("Enter");
  s.TypeText("Asked for a copy");
  s.SendKeys("Enter");
  s.TypeText("Sent by post");
  s.SendKeys("Escape");
  ASSERT_TRUE(expect("Do you wish to save the new message"));
  s.TypeText("Y");
  ASSERT_TRUE(expect("Update Customer"));

  // A memo of one line.
  s.SendKeys("F11");
  ASSERT_TRUE(expect(" Editing Customer Memo CASH "));
  s.TypeText("Pays by cheque");
  s.SendKeys("Escape");
  ASSERT_TRUE(expect("Do you wish to save the changes"));
  s.TypeText("Y");
  ASSERT_TRUE(expect("Update Customer"));

  // Both are there when the keys are pressed again.
  s.SendKeys("F12");
  ASSERT_TRUE(expect("Asked for a copy"));
  s.SendKeys("Up");
  ASSERT_TRUE(expect("Sent by post"));
  s.SendKeys("Escape");
  s.SendKeys("F11");
  ASSERT_TRUE(expect("Pays by cheque"));
  s.SendKeys("Escape");
  ASSERT_TRUE(expect("Do you wish to save the changes"));
  s.TypeText("N");

  // The form left without saving it.
  s.SendKeys("Escape");
  ASSERT_TRUE(expect("Are the entries correct"));
  s.TypeText("N");
  ASSERT_TRUE(expect("Do you want work on the same ship to code"));
  s.TypeText("N");
  ASSERT_TRUE(expect("Enter bill to code:"));
  s.SendKeys("Escape");
  ASSERT_TRUE(expect("Customer file maintenance"));
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());

  const std::string calls = inst.Data("ARPHONE.RND");
  ASSERT_EQ(calls.size(), 2u * 77);
  EXPECT_EQ(bytes::GetI16(calls, 0), 1);
  const std::string call = calls.substr(77);
  EXPECT_EQ(call.substr(0, 15), "CASH  970615HOU");
  EXPECT_EQ(call.substr(20, 51), "5  CALBob     Asked for a copy                     ");
  EXPECT_EQ(bytes::GetI16(call, 71), 0);
  EXPECT_EQ(bytes::GetI32(call, 73), 2);
  const std::string notes = inst.Data("ARPHMEMO.RND");
  ASSERT_EQ(notes.size(), 2u * 90);
  EXPECT_EQ(bytes::GetI32(notes, 0), 1);
  EXPECT_EQ(notes.substr(90, 9), "CASH  HOU");
  EXPECT_EQ(notes.substr(99, 5), call.substr(15, 5));  // the call's time
  EXPECT_EQ(notes.substr(104, 72), "Sent by post" + std::string(60, ' '));
  EXPECT_EQ(bytes::GetI32(notes, 176), 0);
  // The call hangs from CASH, which the cancelled form left as it was.
  const std::string customers = inst.Data("ARCUSTS.RND");
  ASSERT_EQ(customers.size(), 3u * 350);
  EXPECT_EQ(bytes::GetI16(customers, 350 + 347), 2);
  EXPECT_EQ(inst.Data("ARCASH.MEO"), "Pays by cheque\r\n");
}

}  // namespace
}  // namespace hal::dask
