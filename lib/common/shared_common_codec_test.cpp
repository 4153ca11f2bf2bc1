/*
 * Pins the byte layout of the shared block and the text form of its members. Most layout tests
 * start from a block, encode it, and then compare, damage or decode the bytes; the settings tests
 * go through SetSharedMember and the record lines. DistinctBlock supplies a block in which no two
 * members look alike, so a round trip that mixes members up cannot pass as equal.
 */
#include "lib/common/shared_common_codec.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>

#include "platform/runtime/comma_locale_test_support.h"

namespace hal {
namespace {

// Every member set to a value that differs from its default and from every
// other member, so that a member lost, swapped or misplaced shows.
SharedCommon DistinctBlock() {
  // The values follow the table position n: text 1 is v1 plus two bytes, integer 6 is -1006,
  // single 90 is 22.5. Quarters are exact in a float, so equality is a fair test.
  SharedCommon b;
  int n = 0;
  for (const auto& m : SharedCommonMembers()) {
    ++n;
    std::visit([&](auto p) {
      using P = decltype(p);
      // The NUL and the 0xFF byte show whether texts are cut at a terminator or changed by a
      // signed char. The length 2 is needed, since the literal would otherwise end at its NUL.
      if constexpr (std::is_same_v<P, TextMember>) b.*p = "v" + std::to_string(n) + std::string("\0\xFF", 2);
      else if constexpr (std::is_same_v<P, IntMember>) b.*p = -1000 - n;
      else if constexpr (std::is_same_v<P, SingleMember>) b.*p = 0.25f * static_cast<float>(n);
      else
        for (size_t i = 0; i < (b.*p).size(); ++i) (b.*p)[i] = "row" + std::to_string(i) + std::string(73, '#');
    }, m.field);
  }
  // The explicit 16 keeps the part after the NUL; the damaged-block test counts on this length.
  b.Extension = std::string("posting\0hand-off", 16);
  return b;
}

TEST(SharedCommonLayout, MembersArePositionsOneTo120EachOnceWithDistinctFields) {
  const auto& members = SharedCommonMembers();
  // An assertion that ends the test, because the fixed indexes below, up to 119, need all the
  // entries.
  ASSERT_EQ(members.size(), 120u);
  std::set<std::string> names;
  for (size_t i = 0; i < members.size(); ++i) {
    EXPECT_EQ(members[i].number, static_cast<int>(i) + 1);
    EXPECT_TRUE(names.insert(members[i].name).second) << members[i].name;
  }
  // Two entries naming the same struct member would leave another one out.
  for (size_t i = 0; i < members.size(); ++i)
    for (size_t j = i + 1; j < members.size(); ++j)
      EXPECT_FALSE(members[i].field == members[j].field) << members[i].name << " and " << members[j].name;
  // The fixed positions that other programs rely on.
  EXPECT_STREQ(members[0].name, "ProgramSuffix");
  // Indexes count from 0 and positions from 1, so index 86 is position 87.
  EXPECT_STREQ(members[86].name, "CallerCode");
  EXPECT_STREQ(members[103].name, "DivisionTable");
  EXPECT_STREQ(members[105].name, "ChainParameter");
  EXPECT_STREQ(members[119].name, "ShadowColour");
  int reserved = 0;
  for (const auto& m : members) reserved += m.reserved();
  EXPECT_EQ(reserved, 10);  // 2, 5, 66, 68, 73, 77, 78, 96, 98, 100
}

TEST(SharedCommonLayout, RoundTripKeepsEveryMemberAndTheExtension) {
  // The default block covers empty texts and an empty extension, the other one filled members.
  for (const SharedCommon& b : {SharedCommon{}, DistinctBlock()}) {
    SharedCommon back = DecodeSharedCommon(EncodeSharedCommon(b));
    EXPECT_TRUE(back == b);
    EXPECT_EQ(SharedCommonRecordLines(back), SharedCommonRecordLines(b));
  }
}

TEST(SharedCommonLayout, EncodingIsFixedByteForByte) {
  // A changed layout breaks every program that was built before it: the
  // head and the first members are pinned here.
  SharedCommon b;
  std::string e = EncodeSharedCommon(b);
  // Low byte first: version 1 is 01 00 and the count 120 is 78 00.
  EXPECT_EQ(e.substr(0, 8), std::string("HSCB\x01\x00\x78\x00", 8));
  // The literal is split because a hex escape takes all the hex digits that follow, and 0702 would
  // become part of it. Two length bytes and four characters bring the next member to offset 14.
  EXPECT_EQ(e.substr(8, 6), std::string("\x04\x00" "0702", 6));   // ProgramSuffix
  EXPECT_EQ(e.substr(14, 2), std::string("\x00\x00", 2));         // Reserved2
  EXPECT_EQ(e.substr(16, 3), std::string("\x01\x00" "U", 3));     // MarketCode
  EXPECT_EQ(e.substr(e.size() - 4), std::string(4, '\0'));        // empty extension
}

TEST(SharedCommonLayout, DecoderRefusesDamagedBlocks) {
  const std::string good = EncodeSharedCommon(DistinctBlock());
  std::string badMarker = good;
  badMarker[0] = 'X';
  std::string otherVersion = good;
  // Byte 4 is the low byte of the version; byte 6, changed below, is that of the member count.
  otherVersion[4] = 2;
  std::string otherCount = good;
  otherCount[6] = 119;
  std::string hugeText = good;
  // Bytes 8 and 9 are the length of the first text. Together they now claim 65535 bytes, more than
  // the whole block holds.
  hugeText[8] = '\xFF';
  hugeText[9] = '\xFF';
  std::string hugeExtension = good;
  // The extension's 16 bytes end the block, so the byte just before them is the highest of its
  // length: 16 becomes 0x7F000010.
  hugeExtension[good.size() - 16 - 1] = '\x7F';
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"marker only", "HSCB"},
      {"wrong marker", badMarker},
      {"other layout version", otherVersion},
      {"other member count", otherCount},
      {"text longer than the block", hugeText},
      {"extension longer than the block", hugeExtension},
      {"cut in the last byte", good.substr(0, good.size() - 1)},
      {"cut in the middle", good.substr(0, good.size() / 2)},
      {"a byte too many", good + "x"},
  };
  for (const auto& c : cases) EXPECT_THROW(DecodeSharedCommon(c.bytes), BadSharedBlock) << c.what;
  // Shows that the refusals above come from the damage and not from the block they started with.
  EXPECT_NO_THROW(DecodeSharedCommon(good));
}

TEST(SharedCommonLayout, EncoderRefusesValuesThatDoNotFit) {
  SharedCommon b;
  b.PageLength = 40000;
  EXPECT_THROW(EncodeSharedCommon(b), std::out_of_range);
  // Has to be valid again first: PageLength is encoded before CompanyName and would throw its own
  // exception, hiding the length error.
  b.PageLength = 66;
  b.CompanyName = std::string(70000, 'x');
  EXPECT_THROW(EncodeSharedCommon(b), std::length_error);
}

TEST(SharedCommonSettings, SetMemberFromText) {
  const struct {
    const char* name;
    const char* value;
    bool ok;
  } cases[] = {
      {"DataPath", "\\DATA\\AR", true},         // DOS backslashes stay
      {"KeyUp", "\\x00H", true},                // an extended key
      {"PageLength", "-12", true},
      {"PageLength", "+60", true},
      {"PageLength", "6O", false},
      {"PageLength", "", false},
      {"PageLength", "40000", false},
      {"DefaultExchangeRate", "1.3625", true},
      {"DefaultExchangeRate", "abc", false},
      {"DivisionTable(34)", "row", true},
      {"DivisionTable(35)", "row", false},
      {"DivisionTable", "row", false},
      {"CompanyName(1)", "x", false},
      {"NoSuchMember", "x", false},
  };
  for (const auto& c : cases) {
    SharedCommon b;
    // An empty result means the member was set. Each case gets a fresh block, so none depends on
    // an earlier one.
    EXPECT_EQ(SetSharedMember(b, c.name, c.value).empty(), c.ok) << c.name << " = " << c.value;
  }
  SharedCommon b;
  SetSharedMember(b, "DataPath", "\\DATA\\AR");
  SetSharedMember(b, "KeyUp", "\\x00H");
  SetSharedMember(b, "DivisionTable(2)", "02 West");
  SetSharedMember(b, "DefaultExchangeRate", "1.5");
  EXPECT_EQ(b.DataPath, "\\DATA\\AR");
  // The escape stands for one byte, so the value is the two characters NUL and H.
  EXPECT_EQ(b.KeyUp, std::string("\0H", 2));
  EXPECT_EQ(b.DivisionTable[2], "02 West");
  EXPECT_EQ(b.DefaultExchangeRate, 1.5f);
}

// The text form of a block is the same whatever the host's locale: a
// settings file written under one reads back under any other.
TEST(SharedCommonSettings, NumbersIgnoreTheLocale) {
  // The cases refuse "1,3625" because parsing stops at the comma, " 1.5" because blanks are not
  // skipped, and "nan" because it is not finite.
  hal::testing::CommaLocale comma;
  if (!comma.found()) GTEST_SKIP() << "no locale with a decimal comma is installed";
  const struct {
    const char* value;
    bool ok;
    float read;
  } cases[] = {
      {"1.3625", true, 1.3625f}, {"+0.5", true, 0.5f}, {"2", true, 2.0f}, {"1e-3", true, 0.001f},
      {"1,3625", false, 0},      {" 1.5", false, 0},   {"1e400", false, 0}, {"nan", false, 0},
  };
  for (const auto& c : cases) {
    SharedCommon b;
    EXPECT_EQ(SetSharedMember(b, "DefaultExchangeRate", c.value).empty(), c.ok) << c.value << " under " << comma.name();
    if (c.ok) {
      EXPECT_EQ(b.DefaultExchangeRate, c.read) << c.value;
    }
  }
  SharedCommon b;
  b.DefaultExchangeRate = 1.5f;
  b.DefaultStateTaxRate = 0.1f;
  const std::string lines = SharedCommonRecordLines(b);
  // The line feeds on both sides make the match cover a whole line, so extra digits or a decimal
  // comma would fail.
  EXPECT_NE(lines.find("\nDefaultExchangeRate=1.5\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("\nDefaultStateTaxRate=0.100000001\n"), std::string::npos) << lines;
}

TEST(SharedCommonSettings, RecordLinesEscapeAndReadBack) {
  // The last sample is four plain characters that look like an escape; it must come back as they
  // are and not as the letter A.
  const std::string samples[] = {"", "plain text", "\\DATA", std::string("\0\x1B\x7F\xC9", 4), "\\x41"};
  for (const auto& raw : samples) {
    std::string esc = EscapeValue(raw);
    for (char c : esc) EXPECT_TRUE(c >= 32 && c <= 126) << esc;
    EXPECT_EQ(UnescapeValue(esc), raw);
  }
  // Every line of a record is Name=value and reads back into the same block.
  SharedCommon b = DistinctBlock();
  SharedCommon back;
  std::string lines = SharedCommonRecordLines(b);
  size_t start = 0, count = 0;
  while (start < lines.size()) {
    // Always found, since each line ends in a line feed and those inside values are escaped.
    size_t end = lines.find('\n', start);
    std::string line = lines.substr(start, end - start);
    start = end + 1;
    auto eq = line.find('=');
    ASSERT_NE(eq, std::string::npos) << line;
    ++count;
    // Handled here because SetSharedMember knows only the members of the table.
    if (line.starts_with("Extension=")) {
      back.Extension = UnescapeValue(line.substr(eq + 1));
      continue;
    }
    ASSERT_EQ(SetSharedMember(back, line.substr(0, eq), line.substr(eq + 1)), "") << line;
  }
  // 119 single members, 35 table rows and the extension line.
  EXPECT_EQ(count, 119u + 35u + 1u);
  EXPECT_TRUE(back == b);
}

}  // namespace
}  // namespace hal
