/*
 * Pins the byte format of the customer file from both sides. Fields are set and the encoded bytes
 * checked at literal offsets, the field table is walked for gaps, and the file header is rewritten
 * over filler bytes to show what stays untouched. The offsets are written out here and not taken
 * from the table, so a mistaken change to the table fails a test.
 */
#include "lib/records/customers/customer_record.h"

#include <gtest/gtest.h>

#include "platform/core/bytes.h"

namespace hal::customers {
namespace {

// The fractions used, such as 7.25 and -12.5, are exact in binary, so the stored bytes can be
// compared without rounding.
TEST(CustomerRecord, FieldsLandAtTheirOffsets) {
  CustomerRecord c;
  c.ShipToCode = "ACME01";
  c.BillToCode = "ACME01";
  c.CustomerName = "Acme Hardware";
  c.TelephoneNumber = RightAligned("555-1234", 14);
  c.TypeCode = 2;
  c.TermCode = 3;
  c.CreditLimit = 5000;
  c.CityTaxRate = 1.5f;
  c.Balance = -12.5;
  c.ShipToLink = 17;
  c.SalesHistoryRec3 = 9;
  c.FaxNumber = RightAligned("555-9999", 14);
  // Too large for two bytes, so it would be lost if this field were stored like the other chain
  // heads.
  c.ItemLineChainHead = 70000;
  c.StateTaxRate = 7.25f;
  c.PhoneChainHead = 4;
  c.ChangeMark = "^";
  std::string r = c.Encode();
  ASSERT_EQ(r.size(), 350u);
  EXPECT_EQ(r.substr(0, 12), "ACME01ACME01");
  EXPECT_EQ(r.substr(146, 14), "      555-1234");  // right-aligned in 14
  EXPECT_EQ(r.substr(196, 4), bytes::MkI(2) + bytes::MkI(3));
  EXPECT_EQ(r.substr(200, 8), bytes::MkD(5000));
  EXPECT_EQ(r.substr(224, 4), bytes::MkS(1.5f));
  EXPECT_EQ(r.substr(293, 8), bytes::MkD(-12.5));
  EXPECT_EQ(r.substr(303, 2), bytes::MkI(17));
  EXPECT_EQ(r.substr(317, 2), bytes::MkI(9));
  EXPECT_EQ(r.substr(335, 4), bytes::MkL(70000));
  EXPECT_EQ(r.substr(343, 4), bytes::MkS(7.25f));
  EXPECT_EQ(r.substr(347, 2), bytes::MkI(4));
  EXPECT_EQ(r[349], '^');
  // A full round trip also covers the fields not set above: their defaults must come back as the
  // same bytes.
  EXPECT_EQ(CustomerRecord::Decode(r).Encode(), r);
}

// The 39 fields follow one another in record order with no byte between
// them, so every byte of a customer record is some field's.
TEST(CustomerRecord, FieldTableCoversTheRecordInOrder) {
  const auto& fields = CustomerLayout().Fields();
  ASSERT_EQ(fields.size(), 39u);
  // Holds where the next field must start. After ShipToCode, 0 + 6, the second field has to be at
  // 6; a gap or an overlap fails at the first field it displaces.
  size_t next = 0;
  for (const auto& f : fields) {
    EXPECT_EQ(f.offset, next) << f.name;
    next = f.offset + f.width;
  }
  EXPECT_EQ(next, 350u);
  EXPECT_EQ(std::string(fields.front().name), "ShipToCode");
  EXPECT_EQ(std::string(fields.back().name), "ChangeMark");
}

TEST(CustomerRecord, DeletedAndBillToRoles) {
  CustomerRecord c;
  c.ShipToCode = "SHIP01";
  c.BillToCode = "ACME01";
  EXPECT_FALSE(c.IsBillTo());
  c.BillToCode = std::string(kDeletedCustomerMarker);
  // Goes through the bytes on purpose: the marker is six characters, exactly the field's width, so
  // it comes back without padding and still compares equal.
  EXPECT_TRUE(CustomerRecord::Decode(c.Encode()).IsDeleted());
}

TEST(CustomerFileHeader, RewriteKeepsTheBytesItDoesNotChange) {
  // The filler shows any byte that a rewrite touches by mistake, which blanks or zeros could hide.
  std::string stored(350, 'z');
  stored.replace(0, 4, bytes::MkI(5) + bytes::MkI(4));
  CustomerFileHeader h = CustomerFileHeader::Decode(stored);
  EXPECT_EQ(h.RecordCount, 5);
  EXPECT_EQ(h.ActiveCount, 4);
  h.ActiveCount = 3;
  std::string r = h.Encode();
  EXPECT_EQ(r.substr(2, 2), bytes::MkI(3));
  EXPECT_EQ(r.substr(4), stored.substr(4));

  std::string fresh = CustomerFileHeader::Fresh(2, 2, "R123456789").Encode();
  EXPECT_EQ(fresh.substr(0, 8), bytes::MkI(2) + bytes::MkI(2) + bytes::MkS(1.0f));
  EXPECT_EQ(fresh.substr(8, 6), "      ");
  EXPECT_EQ(fresh.substr(14, 10), "R123456789");
  EXPECT_EQ(fresh.substr(24), std::string(326, ' '));
}

}  // namespace
}  // namespace hal::customers
