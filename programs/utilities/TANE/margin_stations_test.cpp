// TANE beside another station: a posting into the same period while TANE
// shows an invoice, and a second TANE confirming the same invoice.
#include <gtest/gtest.h>

#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/lock_order.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"
#include "platform/files/files_test_support.h"
#include "programs/utilities/TANE/margin_adjustment.h"
#include "programs/utilities/TANE/tane_test_records.h"

namespace hal::tane {
namespace {

using records::ProfitRecord;
using records::SalesHistoryRecord;
using testing::Header;

// Sets up one invoice in ARPROF record 2 and its customer's history in ARSALE record 2. The tests
// let a child act between the parent's search and its write, which is the time the user would
// spend typing.
class MarginStationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    ProfitRecord r;
    r.ShipToCode = r.BillToCode = "ACME  ";
    r.InvoiceNumber = "   123";
    r.InvoiceDate = "240115";
    r.InvoiceTotal = 110;
    r.StateTax = 5;
    r.CityTax = 2;
    r.OtherAmount = 3;
    r.Cost = 50;
    // The invoice's sales are 110 - 5 - 2 - 3 = 100, and its date is taken to fall in slot 2,
    // index 1 below.
    dir.Put("ARPROF01.RND", Header(106, 1) + r.Encode());
    SalesHistoryRecord h;
    h.ShipToCode = h.BillToCode = "ACME  ";
    h.SlotSales[1] = 1000;
    h.SlotCost[1] = 500;
    dir.Put("ARSALE24.RND", Header(220, 1) + h.Encode());
  }
  void TearDown() override { files::CloseEveryFile(); }
  // Reads the bytes on disk and not an open DataFile, so the checks see what was written. Record 2
  // starts at byte 220.
  SalesHistoryRecord History() {
    return SalesHistoryRecord::Decode(dir.Contents("ARSALE24.RND").substr(220, 220));
  }
  ProfitRecord Profit(int record) {
    return ProfitRecord::Decode(dir.Contents("ARPROF01.RND").substr(static_cast<size_t>(record - 1) * 106, 106));
  }
  customers::testing::CustomerDataDirectory dir;
};

// The sales drop from 100 to 90 and the cost rises from 50 to 60.
const MarginFigures kEntered{60, 0, 5, 2, 90};

// The parent keeps the record it found while the child posts, then writes. The adjustment must
// move the slot as it now stands, not as it stood when the invoice was shown.
TEST_F(MarginStationsTest, APostingWhileTheInvoiceIsShownKeepsItsSales) {
  records::DataFile profit = records::OpenProfitFile("01", 1);
  records::DataFile sales = records::OpenSalesFile("24", 1);
  const auto found = FindInvoice(profit, "ACME  ", "   123", "240115");
  ASSERT_TRUE(found);
  // While the user types: another station posts an invoice into the same
  // period, appending its profit record and adding 50 of sales and 20 of
  // cost to the slot, in the posting's lock order.
  files::testing::Child posting([](files::testing::Child&) {
    // The child drops the files it has open and opens its own before it locks.
    files::CloseEveryFile();
    records::DataFile p = records::OpenProfitFile("01", 1);
    records::DataFile s = records::OpenSalesFile("24", 1);
    // Reading, adding and writing the slot stay under one hold of the locks, as in
    // WriteAdjustment, so neither can lose the other's change.
    records::WithLocks({p.Target(), s.Target()}, [&] {
      ProfitRecord r;
      r.BillToCode = "ACME  ";
      r.InvoiceNumber = "   124";
      records::WriteProfitRecord(p, r);
      SalesHistoryRecord h = SalesHistoryRecord::Decode(s.Read(2));
      h.SlotSales[1] += 50;
      h.SlotCost[1] += 20;
      s.Write(2, h.Encode());
    });
    p.Close();
    s.Close();
  });
  // The parent has both files open here but holds no lock, so the child can take its own and
  // finish.
  ASSERT_EQ(posting.Wait(), 0);
  EXPECT_EQ(WriteAdjustment(profit, sales, {found->recordNumber, found->record, kEntered, 2, 2}),
            AdjustResult::kWritten);
  profit.Close();
  sales.Close();
  // 1000 + 50 posted - 100 + 90 = 1040. A slot value remembered from before the posting would give
  // 990.
  EXPECT_DOUBLE_EQ(History().SlotSales[1], 1040);
  // 500 + 20 posted - 50 + 60 = 530.
  EXPECT_DOUBLE_EQ(History().SlotCost[1], 530);
  EXPECT_DOUBLE_EQ(Profit(2).InvoiceTotal, 100);
  // The posted invoice went into record 3 and is untouched by the write to record 2.
  EXPECT_EQ(Profit(3).InvoiceNumber, "   124");
}

// Both stations find the same record, and the child confirms first. The parent's copy still says
// total 110 and cost 50 while the file now says 100 and 60, so the encoded records differ.
TEST_F(MarginStationsTest, TheSecondOfTwoConfirmationsIsRefusedAndTheFirstKept) {
  records::DataFile profit = records::OpenProfitFile("01", 1);
  records::DataFile sales = records::OpenSalesFile("24", 1);
  const auto found = FindInvoice(profit, "ACME  ", "   123", "240115");
  ASSERT_TRUE(found);
  files::testing::Child other([](files::testing::Child&) {
    files::CloseEveryFile();
    records::DataFile p = records::OpenProfitFile("01", 1);
    records::DataFile s = records::OpenSalesFile("24", 1);
    const auto mine = FindInvoice(p, "ACME  ", "   123", "240115");
    ASSERT_TRUE(mine);
    EXPECT_EQ(WriteAdjustment(p, s, {mine->recordNumber, mine->record, kEntered, 2, 2}),
              AdjustResult::kWritten);
    p.Close();
    s.Close();
  });
  ASSERT_EQ(other.Wait(), 0);
  // Other figures than the child's, so a write that got through would show in the checks.
  const MarginFigures mine{50, 0, 5, 2, 80};
  EXPECT_EQ(WriteAdjustment(profit, sales, {found->recordNumber, found->record, mine, 2, 2}),
            AdjustResult::kChangedMeanwhile);
  profit.Close();
  sales.Close();
  // Only the child's change counts: 1000 - 100 + 90. Applying the parent's as well would subtract
  // the old 100 twice and leave 970.
  EXPECT_DOUBLE_EQ(History().SlotSales[1], 990);
  EXPECT_DOUBLE_EQ(History().SlotCost[1], 510);
  EXPECT_DOUBLE_EQ(Profit(2).InvoiceTotal, 100);
  EXPECT_EQ(Profit(2).Cost, 60);
}

}  // namespace
}  // namespace hal::tane
