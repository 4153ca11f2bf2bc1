// SOLV in a real terminal: from HALDOREN through MENU, a selection raised
// by a percentage (the box shown while another station still holds
// ARSPCUST), back to MENU; then started by WAMI, left with Escape, back to
// WAMI and on to MENU; then ARSPCUST's bytes.
#include <gtest/gtest.h>

#include "lib/common/data_file_names.h"
#include "platform/files/file_numbers.h"
#include "platform/files/record_file.h"
#include "tools/datagen/datagen.h"
#include "programs/utilities/SOLV/solv_test_fixture.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::solv {
namespace {

using e2e::TmuxSession;
using records::SpecialPriceRecord;
namespace fixture = customers::testing;

// Only the two customer codes and the price vary; the remaining fields are the same in each row,
// so that the selection is decided by the customer.
SpecialPriceRecord Row(const std::string& shipTo, const std::string& billTo, double price) {
  return testing::Price(shipTo, billTo, "01", "01", "123", price, "IT00001", "IT00009");
}

// The bytes the whole file must have: the saved header, then the encoded rows in their order.
std::string Table(const std::string& header, const std::vector<SpecialPriceRecord>& rows) {
  std::string bytes = header;
  for (const SpecialPriceRecord& r : rows) bytes += r.Encode();
  return bytes;
}

// Covers two sessions on one data directory: the first changes prices, the second must leave the
// file as the first left it.
TEST(SolvEndToEnd, APercentageFromMenuAndEscapeFromWami) {
  e2e::Installation inst({"HALDOREN", "MENU0702", "SOLV0702", "WAMI0702"}, "CompanyName = End-to-end Trading\n");
  inst.Put("ARCUSTS.RND", fixture::CustomerFileBytes({fixture::Customer("BBB"), fixture::Customer("CCC")}, 2));
  // The index points to records 2 and 3, where the two customers stand in ARCUSTS.RND.
  inst.Put("ARINDEX.RND", fixture::IndexBytes({}, {{"BBB", 2}, {"CCC", 3}}));
  datagen::UseDataDirectory(inst.data().string());
  // The middle row is a type row. It is not part of the change expected below and must keep its
  // price of 4.
  std::vector<SpecialPriceRecord> rows = {Row("BBB", "BBB", 10), Row("><><><", "TYPE01", 4), Row("CCC", "CCC", 2)};
  datagen::WriteSpecialPrices(rows);
  // The header is saved before the run, so the later comparisons also prove that the adjustment
  // left its 70 bytes alone.
  const std::string header = inst.Data("ARSPCUST.RND").substr(0, 70);
  {
    TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
    ASSERT_TRUE(s.WaitFor("Special price adjustment")) << s.ScreenText();
    s.TypeText("C");
    ASSERT_TRUE(s.WaitFor("Adjust special customer prices")) << s.ScreenText();
    ASSERT_TRUE(s.WaitFor("Clear any entry, press <enter> for first ship to.")) << s.ScreenText();
    s.SendKeys("Enter");
    ASSERT_TRUE(s.WaitFor("Start with bill to 'BBB'.")) << s.ScreenText();
    ASSERT_TRUE(s.WaitFor("Clear any entry, press <enter> for last ship to.")) << s.ScreenText();
    s.SendKeys("Enter");
    ASSERT_TRUE(s.WaitFor("Stop with bill to 'CCC   '.")) << s.ScreenText();
    // One division with one profit centre: both taken without a question.
    ASSERT_TRUE(s.WaitFor("Select division '01'.")) << s.ScreenText();
    ASSERT_TRUE(s.WaitFor("Clear any entry, press <enter> for first product.")) << s.ScreenText();
    s.SendKeys("Enter");
    ASSERT_TRUE(s.WaitFor("Clear any entry, press <enter> for last product.")) << s.ScreenText();
    s.SendKeys("Enter");
    ASSERT_TRUE(s.WaitFor("Clear any entry, press <enter> for all.")) << s.ScreenText();
    s.SendKeys("Enter");
    ASSERT_TRUE(s.WaitFor("Select all product lines.")) << s.ScreenText();
    s.TypeText("P");
    ASSERT_TRUE(s.WaitFor("Enter positive number to increase, negative number to decrease.")) << s.ScreenText();
    s.TypeText("10");
    s.SendKeys("Enter");
    ASSERT_TRUE(s.WaitFor("Increase price by 10 percent.")) << s.ScreenText();
    ASSERT_TRUE(s.WaitFor("Enter (2) 1/10, (3) 1/100, (4) 1/1000, (5) 1/10000.")) << s.ScreenText();
    // Digit 2 rounds to tenths, which both expected prices, 11 and 2.2, already fit.
    s.TypeText("2");
    ASSERT_TRUE(s.WaitFor("Are the above correct")) << s.ScreenText();
    {
      // Another station holds ARSPCUST: SOLV shows its box and waits.
      auto held = files::RecordFile::Open(DataFileName("ARSPCUST"), records::kSpecialPriceRecordLength);
      // The lock is taken before Y is typed. Otherwise the adjustment could finish and the box be
      // gone before the test has looked at the screen.
      held->Lock();
      s.TypeText("Y");
      ASSERT_TRUE(s.WaitFor("  Start Item  ")) << s.ScreenText();
      EXPECT_NE(s.ScreenText().find("  Adjusted  "), std::string::npos) << s.ScreenText();
      // Releasing the lock lets SOLV finish and return to the menu, which the next wait depends
      // on.
      held->Unlock();
      held->Close();
    }
    ASSERT_TRUE(s.WaitFor("Receivables file utilities")) << s.ScreenText();
  }
  // Ten percent more: 10 becomes 11 and 2 becomes 2.2, while rows[1] stays as written.
  rows[0].SpecialPrice = 11;
  rows[2].SpecialPrice = 2.2;
  EXPECT_EQ(inst.Data("ARSPCUST.RND"), Table(header, rows));
  {
    // The added argument starts WAMI, so that SOLV is entered from there and must find its way
    // back.
    TmuxSession s(inst.HaldorenCommand() + " WAMI", inst.path(""), inst.Environment());
    ASSERT_TRUE(s.WaitFor("Special price adjustment")) << s.ScreenText();
    s.TypeText("3");
    ASSERT_TRUE(s.WaitFor("Clear any entry, press <enter> for first ship to.")) << s.ScreenText();
    // Escape at the very first prompt leaves before anything is selected, so no price may change
    // in this session.
    s.SendKeys("Escape");
    ASSERT_TRUE(s.WaitFor("Returning to point of sale utilities menu")) << s.ScreenText();
    ASSERT_TRUE(s.WaitFor("Select a utility:")) << s.ScreenText();
    s.SendKeys("Escape");
    ASSERT_TRUE(s.WaitFor("Receivables file utilities")) << s.ScreenText();
  }
  // The same bytes as after the first session.
  EXPECT_EQ(inst.Data("ARSPCUST.RND"), Table(header, rows));
  const std::string record = e2e::Installation::ReadFile(inst.dir() / "record.txt");
  EXPECT_NE(record.find("Program=WAMI0702"), std::string::npos);
  // This is the caller code that LeaveSolv passes on, with the program suffix 0702.
  EXPECT_NE(record.find("CallerCode=QORB0702"), std::string::npos);
  files::ClearDriveMap();
}

}  // namespace
}  // namespace hal::solv
