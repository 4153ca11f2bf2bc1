/*
 * Pins the stored form of the code table records: fields are compared at literal offsets rather
 * than through the field tables, so a shifted table entry fails here. Decoding and encoding again
 * must give back the same bytes, including those this module does not interpret.
 */
#include "lib/records/code_tables/code_table_records.h"

#include <gtest/gtest.h>

#include "platform/core/bytes.h"

namespace hal::records {
namespace {

TEST(CodeTableRecords, TermsLayoutByteForByte) {
  TermsRecord t{"Net 30 Days", 2.0f, 10, 30, 0};
  std::string r = t.Encode();
  ASSERT_EQ(r.size(), 22u);
  // Eleven characters in a 12-byte field: one blank is added on encoding, and decoding below keeps
  // it.
  EXPECT_EQ(r.substr(0, 12), "Net 30 Days ");
  EXPECT_EQ(r.substr(12, 4), bytes::MkS(2.0f));
  // The three 2-byte integers lie side by side from offset 16 to 21, so one comparison covers them
  // all.
  EXPECT_EQ(r.substr(16, 6), bytes::MkI(10) + bytes::MkI(30) + bytes::MkI(0));
  TermsRecord back = TermsRecord::Decode(r);
  EXPECT_EQ(back.Description, "Net 30 Days ");
  EXPECT_EQ(back.NetDays, 30);
  EXPECT_EQ(back.Encode(), r);
}

TEST(CodeTableRecords, Base7TypeKeepsItsDiscountBytes) {
  std::string stored(42, ' ');
  stored.replace(0, 12, "Special     ");
  stored[12] = '7';
  // Two bytes of integer and two blanks fill the four bytes of Discount1. The number fields after
  // it are set to encoded zeros, as the record was first filled with blanks.
  stored.replace(13, 4, bytes::MkI(1234) + "  ");
  stored.replace(17, 8, bytes::MkD(0));
  stored.replace(25, 4, bytes::MkS(0));
  stored.replace(29, 8, bytes::MkD(0));
  stored.replace(37, 4, bytes::MkS(0));
  stored[41] = '0';
  CustomerTypeRecord t = CustomerTypeRecord::Decode(stored);
  EXPECT_EQ(t.Base7Word(), 1234);
  EXPECT_EQ(t.Encode(), stored);
}

TEST(CodeTableRecords, TypeFieldOffsets) {
  CustomerTypeRecord t;
  t.Description = "Retailers";
  t.PricingBase = "4";
  t.SetDiscount1(5.0f);
  t.SalesOver1 = 1000;
  t.Discount2 = 7.5f;
  t.SalesOver2 = 5000;
  t.Discount3 = 10;
  t.PriceLevel = "2";
  std::string r = t.Encode();
  ASSERT_EQ(r.size(), 42u);
  EXPECT_EQ(r.substr(13, 4), bytes::MkS(5.0f));
  EXPECT_EQ(r.substr(17, 8), bytes::MkD(1000));
  EXPECT_EQ(r.substr(25, 4), bytes::MkS(7.5f));
  EXPECT_EQ(r.substr(29, 8), bytes::MkD(5000));
  EXPECT_EQ(r.substr(37, 4), bytes::MkS(10));
  EXPECT_EQ(r[41], '2');
}

TEST(CodeTableRecords, SalesrepAndSpecialPriceRoundTrip) {
  SalesrepRecord s;
  s.SalesrepCode = "JS";
  s.SalesrepName = "John Smith";
  s.CommissionType = "2";
  s.ProductLine = "???";
  s.BaseCommission = 5;
  s.MaximumDiscount = 20;
  std::string r = s.Encode();
  ASSERT_EQ(r.size(), 64u);
  EXPECT_EQ(r.substr(0, 3), "JS ");
  EXPECT_EQ(r.substr(29, 3), "???");
  EXPECT_EQ(r.substr(60, 4), bytes::MkS(20));
  EXPECT_EQ(SalesrepRecord::Decode(r).Encode(), r);
  // Only three bytes are passed, just enough for the salesrep code, which is all that IsFree looks
  // at.
  EXPECT_TRUE(SalesrepRecord::Decode("*@*").IsFree());

  // The number fields are filled with 'x' too, so the round trip also requires their bits to come
  // back unchanged.
  std::string p(70, 'x');
  p.replace(0, 6, "><><><");
  p.replace(6, 6, TypeRowBillTo(7));
  SpecialPriceRecord sp = SpecialPriceRecord::Decode(p);
  EXPECT_TRUE(sp.IsTypeRow());
  EXPECT_EQ(sp.BillToCode, "TYPE07");
  EXPECT_EQ(sp.Encode(), p);  // the foreign bytes 60-70 survive
}

TEST(CodeTableRecords, EveryTableCoversItsWholeRecordAndNamesItsFields) {
  // The field tables are checked when built; each also covers every byte
  // of its record, so that nothing stored is lost on a rewrite.
  auto covered = [](const auto& layout) {
    size_t bytesCovered = 0;
    // A byte left out of a table would make the sum smaller than the record length.
    for (const auto& f : layout.Fields()) bytesCovered += f.width;
    return bytesCovered;
  };
  EXPECT_EQ(covered(TermsLayout()), 22u);
  EXPECT_EQ(covered(CustomerTypeLayout()), 42u);
  EXPECT_EQ(covered(SalesrepLayout()), 64u);
  EXPECT_EQ(covered(SpecialPriceLayout()), 70u);

  TermsRecord t{"Net 30 Days", 2.0f, 10, 30, 0};
  EXPECT_EQ(TermsLayout().Number(t.Encode(), "NetDays"), 30);
  // The members not listed keep their defaults. The name is found by its field name and returned
  // with its blanks, 25 characters in all.
  EXPECT_EQ(SalesrepLayout().Text(SalesrepRecord{"JS", "John Smith", "2", "???"}.Encode(), "SalesrepName"),
            "John Smith               ");
}

}  // namespace
}  // namespace hal::records
