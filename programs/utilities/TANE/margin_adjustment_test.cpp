// The margin figures of a profit record, the search for an invoice and the
// written adjustment, on files written from their byte layouts.
#include "programs/utilities/TANE/margin_adjustment.h"
#include "programs/utilities/TANE/tane_test_records.h"

#include <gtest/gtest.h>

#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"

namespace hal::tane {
namespace {

using records::ProfitRecord;
using records::SalesHistoryRecord;
using testing::Header;
using testing::Invoice;

// Runs the three calculations without files, each case starting from the same stored invoice and
// the same slot contents.
TEST(MarginFigures, SalesAreTheTotalLessTaxesAndOtherAndTheChangeMovesTheSlot) {
  const struct {
    const char* what;
    MarginFigures entered;  // sales and cost; the rest as stored
    // InvoiceTotal after the change. In the first case it is 90 + 5 + 2 + 3 = 100, in the taxes
    // case 100 + 6 + 3 + 3 = 112.
    double totalAfter;
    // The slot starts at sales 1000 and cost 500 and moves by the difference from 100 and 50, so
    // sales of 90 give 990 and a cost of 60 gives 510.
    double slotSalesAfter, slotCostAfter;
  } cases[] = {
      {"sales 90 for 100", {50, 4, 5, 2, 90}, 100, 990, 500},
      {"cost 60 for 50", {60, 4, 5, 2, 100}, 110, 1000, 510},
      {"both, entered with more decimals", {49.996, 4, 5, 2, 100.004}, 110, 1000, 500},
      {"taxes moved: the total follows, the slot does not", {50, 4, 6, 3, 100}, 112, 1000, 500},
  };
  const ProfitRecord stored = Invoice("ACME  ", "   123", "240115", 110, 5, 2, 3, 50);
  const MarginFigures before = StoredFigures(stored);
  // The sales of 100 are derived, 110 - 5 - 2 - 3; the other four figures come straight from the
  // record.
  EXPECT_EQ(before, (MarginFigures{50, 4, 5, 2, 100}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ProfitRecord after = AdjustedRecord(stored, c.entered);
    EXPECT_DOUBLE_EQ(after.InvoiceTotal, c.totalAfter);
    // The record keeps the cost as entered: 49.996 stays 49.996 here, while the slot below takes
    // it as 50.00.
    EXPECT_EQ(after.Cost, c.entered.cost);
    EXPECT_EQ(after.OtherAmount, 3);
    SalesHistoryRecord h;
    // Index 1 is slot 2, the one passed to AdjustSlot.
    h.SlotSales[1] = 1000;
    h.SlotCost[1] = 500;
    AdjustSlot(h, 2, before, c.entered);
    EXPECT_DOUBLE_EQ(h.SlotSales[1], c.slotSalesAfter);
    EXPECT_DOUBLE_EQ(h.SlotCost[1], c.slotCostAfter);
    // The neighbours on both sides must stay at zero, which an index off by one would break.
    EXPECT_EQ(h.SlotSales[0], 0);
    EXPECT_EQ(h.SlotSales[2], 0);
  }
}

// Gives each test a profit file with three invoices in records 2 to 4 and a sales history with one
// customer in record 2.
class MarginFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    // All three share number and date. The first differs by customer, and the two of ACME differ
    // in their amounts, so a test can tell which one was found or written.
    invoices = {Invoice("BETA  ", "   123", "240115", 10, 0, 0, 0, 1),
                Invoice("ACME  ", "   123", "240115", 110, 5, 2, 3, 50),
                Invoice("ACME  ", "   123", "240115", 220, 0, 0, 0, 9)};
    Write(static_cast<int>(invoices.size()));
    SalesHistoryRecord h;
    h.ShipToCode = h.BillToCode = "ACME  ";
    h.SlotSales[1] = 1000;
    h.SlotCost[1] = 500;
    dir.Put("ARSALE24.RND", Header(220, 1) + h.Encode());
  }
  // The count goes into the header only; all the invoices are written whatever it says. This lets
  // a test give a header that counts too many or too few.
  void Write(int count) {
    std::string file = Header(106, count);
    for (const ProfitRecord& r : invoices) file += r.Encode();
    dir.Put("ARPROF01.RND", file);
  }
  // Runs before the fixture's members are destroyed, so files are closed while the data directory
  // still exists.
  void TearDown() override { files::CloseEveryFile(); }
  customers::testing::CustomerDataDirectory dir;
  std::vector<ProfitRecord> invoices;
};

// The customer, number and date cases show that all three texts must match, and the count cases
// show where the search stops. A count of 1 ends it at record 2, before ACME's first invoice in
// record 3.
TEST_F(MarginFilesTest, FindsTheFirstMatchingRecordAmongThoseOnFile) {
  const struct {
    const char* what;
    int count;
    const char* billTo;
    const char* number;
    const char* date;
    int found;  // 0: none
  } cases[] = {
      {"the first of two matching", 3, "ACME  ", "   123", "240115", 3},
      {"another customer's invoice of that number", 3, "BETA  ", "   123", "240115", 2},
      {"left-aligned number does not match", 3, "ACME  ", "123   ", "240115", 0},
      {"another date", 3, "ACME  ", "   123", "240116", 0},
      {"a count past the end searches what is on file", 90, "ACME  ", "   123", "240115", 3},
      {"a count below the record", 1, "ACME  ", "   123", "240115", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Files are closed before Write replaces ARPROF, so the open that follows starts on the new
    // contents.
    files::CloseEveryFile();
    Write(c.count);
    records::DataFile profit = records::OpenProfitFile("01", 1);
    const auto found = FindInvoice(profit, c.billTo, c.number, c.date);
    // 0 can stand for none because invoices begin at record 2.
    EXPECT_EQ(found ? found->recordNumber : 0, c.found);
    profit.Close();
  }
}

// Only the record shown is adjusted: the figures changed, another invoice
// of the same figures in its place (the file emptied and posted into
// meanwhile) or a count that no longer reaches it leave both files as they
// are.
TEST_F(MarginFilesTest, WritesTheProfitRecordAndTheSlotOnlyWhenTheRecordIsStillTheOneShown) {
  // A copy, taken before the loop changes invoices[1]; it plays the record the user saw, with a
  // total of 110.
  const ProfitRecord shown = invoices[1];
  // Sales fall from 100 to 90 and cost rises from 50 to 60, so a full write leaves a total of 100
  // and a slot of 990 and 510.
  const MarginFigures entered{60, 4, 5, 2, 90};
  const struct {
    const char* what;
    int historyRecord;
    double storedTotal;  // ARPROF's record 3 before the write
    AdjustResult result;
    double totalAfter, slotSales, slotCost;
    // The two defaults describe an unchanged file, so just the last two cases need to name them.
    const char* storedNumber = "   123";  // record 3's invoice number before the write
    int storedCount = 3;                  // ARPROF's count before the write
  } cases[] = {
      {"written", 2, 110, AdjustResult::kWritten, 100, 990, 510},
      {"no history record", 0, 110, AdjustResult::kWrittenNoHistory, 100, 1000, 500},
      {"history record past the end", 7, 110, AdjustResult::kHistoryPastEnd, 100, 1000, 500},
      {"changed meanwhile", 2, 111, AdjustResult::kChangedMeanwhile, 111, 1000, 500},
      {"another invoice in its place", 2, 110, AdjustResult::kChangedMeanwhile, 110, 1000, 500, "   124"},
      {"no longer among the records counted", 2, 110, AdjustResult::kChangedMeanwhile, 110, 1000, 500, "   123", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    files::CloseEveryFile();
    // Each case may write to both files, so both are built again. It also restores invoices[1]
    // before the case's own changes are made.
    SetUp();
    invoices[1].InvoiceTotal = c.storedTotal;
    invoices[1].InvoiceNumber = c.storedNumber;
    Write(c.storedCount);
    // Taken after the files are rebuilt and before the write, as the contents an unwritten history
    // must still have.
    const std::string salesBefore = dir.Contents("ARSALE24.RND");
    {
      records::DataFile profit = records::OpenProfitFile("01", 1);
      records::DataFile sales = records::OpenSalesFile("24", 1);
      // Record 3 holds ACME's first invoice and slot 2 is index 1. The history record 7 lies past
      // the two records ARSALE has.
      EXPECT_EQ(WriteAdjustment(profit, sales, {3, shown, entered, c.historyRecord, 2}), c.result);
      profit.Close();
      sales.Close();
    }
    const std::string profitAfter = dir.Contents("ARPROF01.RND");
    // Header and three invoices: the write replaces a record in place and must not lengthen the
    // file.
    ASSERT_EQ(profitAfter.size(), 4u * 106);
    // Record 3 starts at byte 2 * 106 = 212.
    const ProfitRecord after = ProfitRecord::Decode(std::string_view(profitAfter).substr(2 * 106, 106));
    EXPECT_DOUBLE_EQ(after.InvoiceTotal, c.totalAfter);
    // The new cost is in the profit record even when the history was not written; only a refused
    // adjustment leaves 50.
    EXPECT_EQ(after.Cost, c.result == AdjustResult::kChangedMeanwhile ? 50 : 60);
    // The other invoices are untouched.
    EXPECT_EQ(profitAfter.substr(106, 106), invoices[0].Encode());
    EXPECT_EQ(profitAfter.substr(3 * 106, 106), invoices[2].Encode());
    const std::string salesAfter = dir.Contents("ARSALE24.RND");
    ASSERT_EQ(salesAfter.size(), salesBefore.size());
    const SalesHistoryRecord h = SalesHistoryRecord::Decode(std::string_view(salesAfter).substr(220, 220));
    EXPECT_DOUBLE_EQ(h.SlotSales[1], c.slotSales);
    EXPECT_DOUBLE_EQ(h.SlotCost[1], c.slotCost);
    // Compares the whole file, header included, for each result other than a full write.
    if (c.result != AdjustResult::kWritten) {
      EXPECT_EQ(salesAfter, salesBefore);
    }
  }
}

}  // namespace
}  // namespace hal::tane
