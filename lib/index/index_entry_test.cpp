#include "lib/index/index_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace hal::index {
namespace {

TEST(IndexEntryLayout, CustomerAndItemEntriesEncodeToTheirBytes) {
  // ARINDEX: 6-character code, no key part 2, record number; 8 bytes.
  EXPECT_EQ(EncodeEntry({"AB", "", 258}, 6, 0), std::string("AB    \x02\x01", 8));
  // A deleted customer keeps its code with the record number negated.
  EXPECT_EQ(EncodeEntry({"ZED001", "", -5}, 6, 0), std::string("ZED001\xFB\xFF", 8));
  // INDEX<division>: 12-character item code, 2-character division; 16 bytes.
  EXPECT_EQ(EncodeEntry({"WIDGET", "03", 7}, 12, 2), std::string("WIDGET      03\x07\x00", 16));
  EXPECT_EQ(EntryLength(6, 0), 8);
  EXPECT_EQ(EntryLength(12, 2), 16);
}

TEST(IndexEntryLayout, DecodeReadsFieldsAndDeletedMark) {
  const IndexEntry item = DecodeEntry(std::string("WIDGET      03\xFE\xFF", 16), 12, 2);
  EXPECT_EQ(item.key, "WIDGET      ");
  EXPECT_EQ(item.key2, "03");
  EXPECT_EQ(item.recordNumber, -2);
  EXPECT_FALSE(item.IsLive());

  struct Case {
    int recordNumber;
    bool live;
  };
  for (const Case c : {Case{1, true}, Case{32767, true}, Case{0, false}, Case{-1, false},
                       Case{-32768, false}}) {
    const IndexEntry e = DecodeEntry(EncodeEntry({"K", "", c.recordNumber}, 6, 0), 6, 0);
    EXPECT_EQ(e.recordNumber, c.recordNumber);
    EXPECT_EQ(e.IsLive(), c.live) << c.recordNumber;
  }
  // A record past the end of the file reads as no bytes: blank key, record 0.
  const IndexEntry none = DecodeEntry("", 6, 0);
  EXPECT_EQ(none.key, "      ");
  EXPECT_EQ(none.recordNumber, 0);
}

TEST(IndexListAddressing, SignSelectsTheList) {
  struct Case {
    int fileNumber;
    int64_t position;
    int64_t record;
  };
  for (const Case c : {Case{-2, 1, 202}, Case{-2, 12, 213}, Case{2, 1, 2}, Case{2, 200, 201},
                       Case{7, 0, 1}, Case{-7, 0, 201}}) {
    EXPECT_EQ(ListRecord(c.fileNumber, c.position), c.record) << c.fileNumber << " " << c.position;
  }
  EXPECT_EQ(FileOf(-2), 2);
  EXPECT_EQ(FileOf(2), 2);
}

TEST(IndexKeyOrder, ByteOrderWithPrefixFirst) {
  struct Case {
    std::string a;
    std::string b;
    int order;
  };
  const Case cases[] = {
      {"ABC", "ABD", -1},
      {"ABC", "ABC", 0},
      {"AB", "ABC", -1},          // a prefix sorts first
      {"AB    ", "ABC   ", -1},   // blank pads below letters
      {"", "      ", -1},
      {"Z", "\x80", -1},          // character codes above 127 sort above ASCII
      {"a", "B", 1},              // lower case above upper case
      {std::string("A\0", 2), "A", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareKeys(c.a, c.b), c.order) << c.a << " vs " << c.b;
    EXPECT_EQ(CompareKeys(c.b, c.a), -c.order) << c.b << " vs " << c.a;
  }
  EXPECT_TRUE(IsBlankKey(""));
  EXPECT_TRUE(IsBlankKey("      "));
  EXPECT_FALSE(IsBlankKey("  A   "));
}

TEST(TwoListHeader, CountsReadAndRewrittenWithOtherBytesKept) {
  std::string header("\x03\x00\x10\x27KEPT", 8);
  const TwoListCounts counts = DecodeTwoListCounts(header);
  EXPECT_EQ(counts.overflowCount, 3);
  EXPECT_EQ(counts.sortedCount, 10000);
  EncodeTwoListCounts({200, 32566}, header);
  EXPECT_EQ(header, std::string("\xC8\x00\x36\x7FKEPT", 8));
  // An empty file's header counts as both lists empty.
  EXPECT_EQ(DecodeTwoListCounts("").overflowCount, 0);
  EXPECT_EQ(DecodeTwoListCounts("").sortedCount, 0);
}

}  // namespace
}  // namespace hal::index
