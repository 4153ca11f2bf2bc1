/*
 * Checks the record layouts from two sides. One test sends patterned bytes through Decode and
 * Encode and expects them back unchanged, which shows that no byte is lost but not that a field
 * stands in the right place. The next writes values at literal offsets and reads them by member
 * name, which pins the places down. The last covers the header helpers with short, full and partly
 * kept headers.
 */
#include "lib/records/sales_manager/sales_manager_records.h"

#include <gtest/gtest.h>

#include "platform/core/bytes.h"

namespace hal::sales_manager {
namespace {

// Bytes 0, 1, 2, ... of a record: every byte different, none blank.
std::string Distinct(int length) {
  // The values run from 33 to 122 and start again after 90 bytes, so a field shifted by a few
  // bytes still shows up in the 184-byte contact.
  std::string b;
  for (int i = 0; i < length; ++i) b += static_cast<char>(33 + i % 90);
  return b;
}

TEST(SalesManagerRecords, EveryRecordKeepsEveryByteThroughDecodeAndEncode) {
  // The lambdas capture nothing, so they convert to plain function pointers and one loop can serve
  // all five record types.
  struct Case {
    const char* name;
    int length;
    std::string (*roundTrip)(const std::string&);
  } cases[] = {
      {"contact", kContactLength, [](const std::string& b) { return ContactRecord::Decode(b).Encode(); }},
      {"action", kActionHistoryLength, [](const std::string& b) { return ActionHistoryRecord::Decode(b).Encode(); }},
      {"product", kProductInterestLength,
       [](const std::string& b) { return ProductInterestRecord::Decode(b).Encode(); }},
      {"memo", kMemoLineLength, [](const std::string& b) { return MemoLineRecord::Decode(b).Encode(); }},
      {"action code", kActionCodeLength, [](const std::string& b) { return ActionCodeRecord::Decode(b).Encode(); }},
  };
  for (const Case& c : cases) {
    std::string b = Distinct(c.length);
    // Offset 10 falls in a text field of the contact, memo and action code records, and in kept
    // bytes of the other two, so both kinds must carry a zero byte.
    b[10] = '\0';  // a byte no text would hold
    EXPECT_EQ(c.roundTrip(b), b) << c.name;
  }
}

TEST(SalesManagerRecords, LinksAndCodesStandWhereTheFilesHoldThem) {
  std::string contact = Distinct(kContactLength);
  // The offsets are written out here rather than taken from the layout, so a field moved by
  // mistake in the table fails the test.
  bytes::PutText(contact, 0, 6, "SMITHJ");
  bytes::PutText(contact, 6, 15, "Smith");
  bytes::PutText(contact, 21, 15, "John");
  bytes::PutI16(contact, 176, 11);
  bytes::PutI16(contact, 178, 22);
  bytes::PutI16(contact, 180, 33);
  // A negative value shows that links are read as signed 16-bit numbers.
  bytes::PutI16(contact, 182, -44);
  const ContactRecord c = ContactRecord::Decode(contact);
  EXPECT_EQ(c.ContactCode, "SMITHJ");
  // Decode keeps the padding: a 15-byte name field gives 15 characters, so code that compares or
  // prints names must allow for trailing blanks.
  EXPECT_EQ(c.LastName, "Smith" + std::string(10, ' '));
  EXPECT_EQ(c.FirstName, "John" + std::string(11, ' '));
  EXPECT_EQ(std::vector<int>({c.CompanyLink, c.ProductLink, c.ActionLink, c.ContactLink}),
            std::vector<int>({11, 22, 33, -44}));

  std::string action = Distinct(kActionHistoryLength);
  bytes::PutText(action, 6, 3, "CAL");
  bytes::PutText(action, 39, 6, "961231");
  bytes::PutI16(action, 55, 7);
  bytes::PutI16(action, 57, 8);
  const ActionHistoryRecord a = ActionHistoryRecord::Decode(action);
  EXPECT_EQ(a.ActionCode, "CAL");
  EXPECT_EQ(a.DueDate, "961231");
  EXPECT_EQ(a.ActionLink, 7);
  EXPECT_EQ(a.MemoLink, 8);

  std::string product = Distinct(kProductInterestLength);
  bytes::PutText(product, 6, 3, "P01");
  // 300 does not fit in one byte, so both bytes of the link have to be read.
  bytes::PutI16(product, 64, 300);
  const ProductInterestRecord p = ProductInterestRecord::Decode(product);
  EXPECT_EQ(p.ProductLine, "P01");
  EXPECT_EQ(p.ProductLink, 300);

  std::string memo = Distinct(kMemoLineLength);
  bytes::PutI16(memo, 60, 9);
  EXPECT_EQ(MemoLineRecord::Decode(memo).MemoLink, 9);

  // 12 characters and 21 blanks make the 33 bytes of the record; the blank after "CB" belongs to
  // the 3-byte code.
  const ActionCodeRecord code = ActionCodeRecord::Decode("CB Call back" + std::string(21, ' '));
  EXPECT_EQ(code.ActionCode, "CB ");
  EXPECT_EQ(code.ActionText, "Call back" + std::string(21, ' '));

  EXPECT_EQ(ContactIndexEntry("AB", 5), "AB    " + bytes::MkI(5));
}

TEST(SalesManagerRecords, HeadersKeepTheirOtherBytesOrGetBlanks) {
  EXPECT_EQ(HeaderCount(""), 0);
  // A 2-byte header holds the first count but has no bytes 3-4, so the second counter reads as 0.
  EXPECT_EQ(HeaderActiveCount(bytes::MkI(3)), 0);
  EXPECT_EQ(HeaderActiveCount(bytes::MkI(3) + bytes::MkI(2)), 2);
  EXPECT_EQ(HeaderWithCount(bytes::MkI(9) + "abcdef", 4, 8), bytes::MkI(4) + "abcdef");
  EXPECT_EQ(HeaderWithCount("", 4, 8), bytes::MkI(4) + "      ");
  // With keptFrom 5 the old bytes 3-4 are dropped and come back as blanks, while "yz" stays at
  // bytes 5-6 and blanks fill up to 8.
  EXPECT_EQ(HeaderWithCount("xxxxyz", 4, 8, 5), bytes::MkI(4) + "  yz  ");
}

}  // namespace
}  // namespace hal::sales_manager
