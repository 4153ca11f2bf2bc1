/*
 * Checks the string functions mostly through tables, with one row per input and its expected
 * results. The rows concentrate on the edges: empty texts, counts of zero or below, positions just
 * outside the text, and bytes that are not plain letters. Copying and viewing trims share one
 * table, so the two forms cannot drift apart unnoticed.
 */
#include "platform/runtime/string_functions.h"

#include <gtest/gtest.h>

namespace hal::runtime {
namespace {

TEST(StringFunctions, UCaseChangesTheLettersAToZOnly) {
  // The characters @ [ ` { are the direct neighbours of the two letter ranges and would show a
  // bound that is off by one. The last row passes its length, because a plain literal would end at
  // the zero byte.
  const std::pair<std::string, std::string> cases[] = {
      {"abc xyz", "ABC XYZ"},
      {"MiXeD 123", "MIXED 123"},
      {"", ""},
      {"a-z@[`{", "A-Z@[`{"},
      {"\x82\xe9\xff" "q", "\x82\xe9\xff" "Q"},  // bytes above 127 as they are
      {std::string("a\0b", 3), std::string("A\0B", 3)},
  };
  for (const auto& [s, upper] : cases) EXPECT_EQ(UCase(s), upper) << '"' << s << '"';
}

TEST(StringFunctions, TrimsCutBlanksOrTheGivenCharacters) {
  struct Case {
    std::string s;
    std::string characters;
    std::string left, right, both;
  };
  // The set is unordered: " \t\r" removes any mix of the three from the ends, while the blank
  // inside "a b" stays.
  const Case cases[] = {
      {"  ab c  ", " ", "ab c  ", "  ab c", "ab c"},
      {"abc", " ", "abc", "abc", "abc"},
      {"", " ", "", "", ""},
      {"    ", " ", "", "", ""},
      // Blanks only: tabs and line ends stay.
      {"\t a \r", " ", "\t a \r", "\t a \r", "\t a \r"},
      // With a set of characters, any of them goes.
      {" \t a b\r \r", " \t\r", "a b\r \r", " \t a b", "a b"},
      {" \t\r", " \t\r", "", "", ""},
      {"\n x\f\v", " \t\n\v\f\r", "x\f\v", "\n x", "x"},
      {"xxAxx", "x", "Axx", "xxA", "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE('"' + c.s + '"');
    EXPECT_EQ(LTrim(c.s, c.characters), c.left);
    EXPECT_EQ(RTrim(c.s, c.characters), c.right);
    EXPECT_EQ(Trim(c.s, c.characters), c.both);
    EXPECT_EQ(LTrimView(c.s, c.characters), c.left);
    EXPECT_EQ(RTrimView(c.s, c.characters), c.right);
    EXPECT_EQ(TrimView(c.s, c.characters), c.both);
  }
  // These calls leave out the set and so check the default of a blank.
  EXPECT_EQ(Trim("  a  "), "a");
  EXPECT_EQ(LTrim("  a  "), "a  ");
  EXPECT_EQ(RTrim("  a  "), "  a");
}

TEST(StringFunctions, IsBlankIsTrueForNothingButBlanks) {
  // A tab and a zero byte are not blanks here, and the empty text counts as blank.
  const std::pair<std::string, bool> cases[] = {
      {"", true}, {" ", true}, {"     ", true}, {" a ", false}, {"\t", false}, {std::string(1, '\0'), false},
  };
  for (const auto& [s, blank] : cases) EXPECT_EQ(IsBlank(s), blank) << '"' << s << '"';
}

TEST(StringFunctions, TrimViewsLookIntoTheirText) {
  const std::string text = "  key  ";
  const std::string_view view = TrimView(text);
  EXPECT_EQ(view, "key");
  // Comparing addresses proves that nothing was copied: the view starts two bytes into text. Such
  // a view is valid only as long as the text it looks into.
  EXPECT_EQ(view.data(), text.data() + 2);
  EXPECT_EQ(RTrimView(text).data(), text.data());
}

TEST(StringFunctions, LeftRightAndMidTakePartsOfATextWithinItsEnds) {
  struct Case {
    std::string s;
    int n;
    std::string left, right;
  };
  // One row serves both functions. A count above the length gives the whole text, without padding.
  const Case cases[] = {
      {"ABCDEF", 2, "AB", "EF"}, {"ABCDEF", 6, "ABCDEF", "ABCDEF"}, {"ABC", 5, "ABC", "ABC"},
      {"ABC", 0, "", ""},        {"ABC", -1, "", ""},               {"", 3, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Left(c.s, c.n), c.left) << c.s << " " << c.n;
    EXPECT_EQ(Right(c.s, c.n), c.right) << c.s << " " << c.n;
  }
  struct MidCase {
    size_t start, length;
    std::string mid;
  };
  // The text has six characters, so start 6 is the last valid one and 7 the first beyond it; start
  // 0 lies before the 1-based range. A length of 10 from position 5 is cut to the two characters
  // left.
  const MidCase mids[] = {
      {1, 2, "96"}, {3, 2, "12"}, {5, 2, "31"}, {5, 10, "31"}, {6, 1, "1"},
      {7, 1, ""},   {0, 2, ""},   {100, 1, ""}, {2, 0, ""},
  };
  for (const MidCase& m : mids) EXPECT_EQ(Mid("961231", m.start, m.length), m.mid) << m.start << " " << m.length;
  // Without a length, the rest of the text is taken.
  EXPECT_EQ(Mid("961231", 3), "1231");
}

TEST(StringFunctions, RepeatJoinsCopiesOfAPiece) {
  struct Case {
    std::string piece;
    int times;
    std::string out;
  };
  const Case cases[] = {
      {"=", 5, "====="}, {"\xCD", 3, "\xCD\xCD\xCD"}, {"ab", 3, "ababab"},
      {"x", 1, "x"},     {"x", 0, ""},                {"x", -2, ""},
      {"", 4, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Repeat(c.piece, c.times), c.out) << c.piece << " " << c.times;
}

// Both functions return exactly n characters for a positive n. They differ in the side that is
// padded or cut: "ABCDEF" in 4 keeps "ABCD" or "CDEF".
TEST(StringFunctions, FitAndFitRight) {
  struct Case {
    const char* s;
    int n;
    const char *fit, *fitRight;
  };
  const Case cases[] = {
      {"ABC", 5, "ABC  ", "  ABC"}, {"ABCDEF", 4, "ABCD", "CDEF"}, {"", 2, "  ", "  "},
      {"AB", 2, "AB", "AB"},        {"AB", 0, "", ""},              {"AB", -3, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Fit(c.s, c.n), c.fit) << c.s << " " << c.n;
    EXPECT_EQ(FitRight(c.s, c.n), c.fitRight) << c.s << " " << c.n;
  }
}

TEST(StringFunctions, LetterSpacedPutsOneBlankBetweenCharacters) {
  // A blank in the text is a character like any other, so "a b" gets one more on each side of it
  // and shows three.
  const std::pair<std::string, std::string> cases[] = {
      {"Net", "N e t"}, {"A", "A"}, {"", ""}, {"a b", "a   b"}, {"Page  ", "P a g e    "},
  };
  for (const auto& [s, spaced] : cases) EXPECT_EQ(LetterSpaced(s), spaced) << '"' << s << '"';
}

}  // namespace
}  // namespace hal::runtime
