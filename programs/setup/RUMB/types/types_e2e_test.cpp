// RUMB's customer types in a real terminal: from HALDOREN through MENU into
// the types set-up, a base-7 type saved, the hand-over to the special
// customer pricing table BLEV, and back to MENU.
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

class Installation : public e2e::Installation {
 public:
  // These are the programs the path runs through; BLEV0702 has to be among them because the save
  // ends in a transfer to it.
  Installation()
      : e2e::Installation({"HALDOREN", "MENU0702", "RUMB0702", "BLEV0702"},
                          "CompanyName = End-to-end Trading\n") {}
};

TEST(TypesEndToEnd, Base7TypeSavedHandsOverToTheSpecialPricingTable) {
  Installation inst;
  records::SpecialPriceRecord price;
  price.ShipToCode = "><><><";
  price.BillToCode = "TYPE01";
  price.ProductLine = "HW";
  price.SpecialPrice = 12.5;
  // A header record with the count 1, then the one price row as record 2. Its bill-to TYPE01
  // belongs to the type entered below, which lands on row 1 and so becomes type 01.
  std::ofstream(inst.data() / "ARSPCUST.RND", std::ios::binary)
      << records::WithStoredCount("", 1, records::kSpecialPriceRecordLength) + price.Encode();

  TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
  ASSERT_TRUE(s.WaitFor("Terms, customer types and salesreps set-up")) << s.ScreenText();
  s.TypeText("D");
  ASSERT_TRUE(s.WaitFor("Set Up Terms, Type, Salesrep, Phone Action Codes")) << s.ScreenText();
  s.TypeText("2");
  ASSERT_TRUE(s.WaitFor("Update Type")) << s.ScreenText();
  ASSERT_TRUE(s.WaitFor("7.  Pick up selling prices from special customer pricing table.")) << s.ScreenText();
  s.TypeText("Dealers");
  s.SendKeys("Enter");
  // The single digit is taken without Enter. The reminder is raised while the input is checked and
  // waits for a key, so the Space must come before the Escape that ends the editing.
  s.TypeText("7");
  ASSERT_TRUE(s.WaitFor("Remember to set up special customer prices.")) << s.ScreenText();
  s.SendKeys("Space");
  s.SendKeys("Escape");
  ASSERT_TRUE(s.WaitFor("Are the entries correct (y/n)?")) << s.ScreenText();
  // (68 - 23) / 2 + 1 = 23.5 gives column 24.
  EXPECT_EQ(s.Screen()[23].find("Are the entries correct (y/n)?"), 23u) << s.ScreenText();
  s.TypeText("Y");
  ASSERT_TRUE(s.WaitFor("Special customer pricing table")) << s.ScreenText();
  ASSERT_TRUE(s.WaitFor("Type 01")) << s.ScreenText();
  // The first Escape leaves BLEV and must bring the menu text back; the second ends the run from
  // the menu.
  s.SendKeys("Escape");
  ASSERT_TRUE(s.WaitFor("Terms, customer types and salesreps set-up")) << s.ScreenText();
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());

  records::CustomerTypeRecord type;
  type.Description = "Dealers";
  type.PricingBase = "7";
  // A base-7 row holds a two-byte integer and two spaces where other rows hold the discount; on a
  // new row that integer is 0.
  type.Discount1Bytes = std::string(2, '\0') + "  ";
  type.PriceLevel = "0";
  EXPECT_EQ(ReadFile(inst.data() / "ARTYPE.RND"),
            records::WithStoredCount(std::string(42, ' '), 1, 42) + type.Encode());
  const std::string record = ReadFile(fs::path(inst.path("record.txt")));
  const size_t blev = record.find("Program=BLEV0702\n");
  ASSERT_NE(blev, std::string::npos) << record;
  // Searching from BLEV's entry onward keeps a caller code noted earlier from satisfying the
  // check.
  EXPECT_NE(record.find("CallerCode=RUMB0702\n", blev), std::string::npos);
  // The save deletes RUMB's work file before the transfer, since control does not come back to do
  // it later.
  for (const auto& entry : fs::directory_iterator(inst.data()))
    EXPECT_FALSE(entry.path().filename().string().starts_with("RUMB")) << entry.path();
}

}  // namespace
}  // namespace hal::rumb
