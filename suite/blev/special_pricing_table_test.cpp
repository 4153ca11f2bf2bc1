/*
 * Tests the special pricing table through its three outward sides: the lines built from ARSPCUST,
 * the screen, and the chain to MENU. Each test writes its own file to a scratch drive and starts
 * from a default shared block, a reset screen and an empty key script. Transfers are intercepted,
 * so a chain surfaces as an exception carrying the program name and the encoded block.
 */
#include "suite/blev/special_pricing_table.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "lib/common/shared_common_codec.h"
#include "lib/records/code_tables/code_table_records.h"
#include "platform/files/files_test_support.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"

namespace hal::suite {
namespace {

using records::SpecialPriceRecord;

// Only the two codes and the price vary; the fixed fields produce the part of the expected lines
// that the rows share.
SpecialPriceRecord Price(const std::string& shipTo, const std::string& billTo, double price) {
  SpecialPriceRecord p;
  p.ShipToCode = shipTo;
  p.BillToCode = billTo;
  p.DivisionCode = "01";
  p.ProfitCentreCode = "02";
  p.ProductLine = "HW";
  p.ProductFrom = "A100";
  p.ProductTo = "A199";
  p.MinimumQuantity = 10;
  p.SpecialPrice = price;
  p.DiscountPercent = 2.5f;
  return p;
}

class BlevTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Common() = SharedCommon{};
    Common().DataDrive = "C";
    screen::Reset();
    keyboard::ScriptKeys({});
    transfer::InterceptForTests(true);
  }
  void TearDown() override { transfer::InterceptForTests(false); }
  void PutPrices(const std::vector<SpecialPriceRecord>& prices, int headerCount) {
    // The stored count is given separately from the rows, so a test can write more rows than the
    // header admits.
    std::string file = records::WithStoredCount("", headerCount, records::kSpecialPriceRecordLength);
    for (const SpecialPriceRecord& p : prices) file += p.Encode();
    drive_.Put("ARSPCUST.RND", file);
  }
  files::testing::ScratchDrive drive_;
};

TEST_F(BlevTest, ListsTheLiveRowsWithTypeRowsByTheirType) {
  PutPrices({Price("><><><", "TYPE05", 12.5), Price("CUST01", "CUST01", 1234.5),
             Price("><><><", "*@*@*@", 3), Price("CUST02", "BILL02", 7)},
            3);  // the header counts three rows: the fourth is not in the table
  const std::vector<std::string> lines = SpecialPricingLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "Type 05       01 02 HW  A100         A199              10.00      12.50   2.50");
  EXPECT_EQ(lines[1],
            "CUST01 CUST01 01 02 HW  A100         A199              10.00   1,234.50   2.50");
  // Rows and titles must be equally wide, or the columns would drift from their headings.
  EXPECT_EQ(lines[1].size(), SpecialPricingTitles().size());
}

TEST_F(BlevTest, MissingFileIsAnEmptyTable) { EXPECT_TRUE(SpecialPricingLines().empty()); }

TEST_F(BlevTest, EscapeChainsToMenuAsBlev) {
  PutPrices({Price("><><><", "TYPE01", 1)}, 1);
  Common().CallerCode = "RUMB0702";
  // A one-row table has no second page, so the page key must leave row 3 as it was.
  keyboard::ScriptKeys({Common().KeyPgDn, Common().KeyEsc});
  try {
    RunSpecialPricingTable();
    FAIL() << "no transfer";
  } catch (const transfer::TransferRequested& t) {
    EXPECT_EQ(t.program, "MENU0702");
    EXPECT_EQ(DecodeSharedCommon(t.block).CallerCode, "BLEV0702");
  }
  EXPECT_EQ(screen::TextAt(3, 1, 7), "Type 01");
}

}  // namespace
}  // namespace hal::suite
