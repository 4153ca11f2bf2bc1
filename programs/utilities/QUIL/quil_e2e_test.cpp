// QUIL in a real terminal: from RUMB into the action codes, a code added
// and back to RUMB and MENU; from MENU into QUIL, the listing sent to the
// screen report, which QUEB shows on the way out, and back to MENU.
#include <gtest/gtest.h>

#include "lib/records/sales_manager/sales_manager_records.h"
#include "platform/core/bytes.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::quil {
namespace {

using e2e::TmuxSession;

// Form 1 goes to the screen: printer 15, port 1.
class Installation : public e2e::Installation {
 public:
  // The programs named are those the two tests pass through. The doubled backslashes put the
  // escapes into the settings as text. The four bytes they name are two 2-byte integers, low byte
  // first: 0F 00 is 15 and 01 00 is 1.
  Installation()
      : e2e::Installation({"HALDOREN", "MENU0702", "RUMB0702", "QUIL0702", "QUEB0702"},
                          "CompanyName = End-to-end Trading\nFormPrinters = \\x0F\\x00\\x01\\x00\n") {}
};

TEST(QuilEndToEnd, ActionCodesFromRumbAndBack) {
  Installation inst;
  {
    // The inner block ends the session before the data file is compared. Inside it, each wait for
    // a screen text comes before the keys meant for that screen, and a failed wait prints what the
    // screen showed.
    TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
    ASSERT_TRUE(s.WaitFor("Terms, customer types and salesreps set-up")) << s.ScreenText();
    s.TypeText("D");
    ASSERT_TRUE(s.WaitFor("Set Up Terms, Type, Salesrep, Phone Action Codes")) << s.ScreenText();
    s.TypeText("4");
    ASSERT_TRUE(s.WaitFor("Set up Action Codes")) << s.ScreenText();
    // Typed in small letters on purpose: the record expected below holds the code as NEW.
    s.TypeText("new");
    s.SendKeys("Enter");
    s.TypeText("New action");
    s.SendKeys("Enter");
    s.SendKeys("Escape");
    ASSERT_TRUE(s.WaitFor("Are the entries correct")) << s.ScreenText();
    s.TypeText("Y");
    ASSERT_TRUE(s.WaitFor("Do you wish to print a report")) << s.ScreenText();
    s.TypeText("N");
    // RUMB's screen follows directly on the report question, without QUIL's own menu in between.
    ASSERT_TRUE(s.WaitFor("Set Up Terms, Type, Salesrep, Phone Action Codes")) << s.ScreenText();
    s.SendKeys("Escape");
    ASSERT_TRUE(s.WaitFor("Terms, customer types and salesreps set-up")) << s.ScreenText();
  }
  // The header is one 33-byte record: the count 1 in two bytes, then 31 blanks. The new code
  // follows as record 2.
  std::string want = bytes::MkI(1) + std::string(31, ' ');
  want += sales_manager::ActionCodeRecord{"NEW", "New action"}.Encode();
  EXPECT_EQ(inst.Data("SMACTCOD.RND"), want);
}

TEST(QuilEndToEnd, TheListingOnTheScreenIsShownByQueb) {
  Installation inst;
  // The header is 8 bytes, a count of 1 and six blanks. Its single entry gives SMITH contact
  // record 2, but no contact file is put there, as listing the index needs the entry alone.
  inst.Put("SMINDEX.RND", bytes::MkI(1) + std::string(6, ' ') + sales_manager::ContactIndexEntry("SMITH", 2));
  {
    TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
    ASSERT_TRUE(s.WaitFor("Sales-manager file utilities")) << s.ScreenText();
    s.TypeText("B");
    ASSERT_TRUE(s.WaitFor("Sales Manager Utilities Menu")) << s.ScreenText();
    s.TypeText("2");
    ASSERT_TRUE(s.WaitFor("O P T I O N S")) << s.ScreenText();
    s.TypeText("1");
    ASSERT_TRUE(s.WaitFor("Sales Manager Utilities Menu")) << s.ScreenText();
    // Item 4 would normally lead back to MENU, but the report on the screen sends the program
    // through QUEB first.
    s.TypeText("4");
    ASSERT_TRUE(s.WaitFor("SCREEN.REP")) << s.ScreenText();
    ASSERT_TRUE(s.WaitFor("SMITH")) << s.ScreenText();
    s.SendKeys("Escape");
    ASSERT_TRUE(s.WaitFor("Sales-manager file utilities")) << s.ScreenText();
  }
  const std::string record = e2e::Installation::ReadFile(inst.dir() / "record.txt");
  const size_t queb = record.find("Program=QUEB0702");
  ASSERT_NE(queb, std::string::npos) << record;
  // The search for the caller starts where QUEB was found, so that an earlier mention of QUIL0702
  // in the record cannot satisfy it.
  EXPECT_NE(record.find("CallerCode=QUIL0702", queb), std::string::npos) << record;
}

}  // namespace
}  // namespace hal::quil
