/*
 * Checks the posting hand-off's byte form and printed form against one fully filled sample.
 * Filled() builds the sample, and the tests encode it, damage its bytes, overfill its values or
 * print it. Expected offsets and line counts follow from the member order and the sample's text
 * lengths, so a change to either has to be followed here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "lib/hand_over/posting_hand_off.h"
#include "lib/hand_over/posting_hand_off_test_support.h"

namespace hal {
namespace {

// Every member away from its default, the unused bytes included.
PostingHandOff Filled() {
  PostingHandOff h = testing::SamplePostingHandOff("ACME", 17);
  h.PostCustomerName = "Acme Tools";
  h.PostExchangeRate = 1.3125;
  h.PostCurrencyCode = "C";
  for (size_t i = 0; i < 35; ++i) h.TermDescriptions[i] = "Terms " + std::to_string(i);
  h.BankList[2] = "102000Second bank";
  h.Unused10 = std::string("\x01\x02\x03\x04", 4);
  h.ExchangeDifferenceAccount = "790000";
  h.Unused13 = "u13";
  h.PostAmount = -1234.5;
  return h;
}

TEST(PostingHandOff, RoundTripsEveryMemberInOrder) {
  const PostingHandOff h = Filled();
  // A member missing from the table would come back at its default and break the equality.
  EXPECT_EQ(DecodePostingHandOff(EncodePostingHandOff(h)), h);
  EXPECT_EQ(PostingHandOffMembers().size(), 22u);
  // The first member leads the bytes: length 6, then the code.
  const std::string bytes = EncodePostingHandOff(h);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x06\x00", 2) + "ACME  ");
}

TEST(PostingHandOff, RefusesShortLongAndDamagedExtensions) {
  const std::string good = EncodePostingHandOff(Filled());
  std::string badLength = good;
  // Byte 1 is the high byte of the length, so 6 becomes 0x7F06, or 32518.
  badLength[1] = '\x7F';  // the first text claims more bytes than there are
  std::string nanRate = good;
  // PostExchangeRate follows the code, the name and the record number.
  const size_t rateAt = 2 + 6 + 2 + 10 + 2;
  // The rate starts at byte 22, and eight bytes of 0xFF read as a double are a NaN.
  for (size_t i = 0; i < 8; ++i) nanRate[rateAt + i] = '\xFF';
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"one byte short", good.substr(0, good.size() - 1)},
      {"half", good.substr(0, good.size() / 2)},
      {"one byte long", good + "x"},
      {"text length past the end", badLength},
      {"rate not a number", nanRate},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(DecodePostingHandOff(c.bytes), hand_over::BadHandOver) << c.what;
    SharedCommon block;
    // Read through the block, the same bytes must give nothing instead of an exception.
    block.Extension = c.bytes;
    EXPECT_FALSE(PostingHandOffOf(block).has_value()) << c.what;
  }
}

TEST(PostingHandOff, EncodingRefusesValuesTheLayoutCannotHold) {
  PostingHandOff h = Filled();
  // The record number takes two signed bytes, so 32767 is the highest that fits.
  h.PostCustomerRecord = 40000;
  EXPECT_THROW(EncodePostingHandOff(h), hand_over::BadHandOver);
  h = Filled();
  // A two-byte length reaches 65535 at most.
  h.PostCustomerName = std::string(70000, 'x');
  EXPECT_THROW(EncodePostingHandOff(h), hand_over::BadHandOver);
}

TEST(PostingHandOff, RecordLinesNameEveryMemberAndListElement) {
  const std::string lines = PostingHandOffRecordLines(Filled());
  EXPECT_NE(lines.find("PostCustomerCode=ACME  \n"), std::string::npos);
  EXPECT_NE(lines.find("TermDescriptions(34)=Terms 34\n"), std::string::npos);
  EXPECT_NE(lines.find("BankList(2)=102000Second bank\n"), std::string::npos);
  EXPECT_NE(lines.find("Unused10=\\x01\\x02\\x03\\x04\n"), std::string::npos);
  EXPECT_NE(lines.find("PostAmount=-1234.5\n"), std::string::npos);
  // 22 members less the two lists, plus 35 and 4 element lines, make 59.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 22 - 2 + 35 + 4);
}

}  // namespace
}  // namespace hal
