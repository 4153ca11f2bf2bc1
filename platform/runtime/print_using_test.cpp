/*
 * Runs pictures through the formatter and compares the complete output, padding included. A table
 * covers one value per picture; the tests after it cover what a single value cannot show, namely
 * repeating the picture, stopping at a field without a value, and the two errors. The errors are
 * told apart by the code in the exception.
 */
#include "platform/runtime/print_using.h"

#include <gtest/gtest.h>

#include "platform/core/dos_error.h"

namespace hal::runtime {
namespace {

struct PictureCase {
  const char* picture;
  UsingValue value;
  const char* expected;
};

TEST(PrintUsing, PictureTable) {
  // Some rows turn on the order of steps. 0.999 in .## is rounded to 1.00 before the width is
  // checked, so it overflows. In ####.##, the comma stands behind the point and is literal text.
  // The single 1234567.89f is cut to seven digits, 1234568, before the two decimals are added as
  // zeros.
  const PictureCase cases[] = {
      // Digits, point and rounding half away from zero at the decimals.
      {"##.##", 1.005, " 1.01"},
      {"##.##", 2.675, " 2.68"},
      {"##.##", -2.675, "-2.68"},
      {"##.##", 2.674, " 2.67"},
      {"##.##", 0.78, " 0.78"},
      {".##", 0.78, ".78"},
      {"###", 0, "  0"},
      {"###", 2.5, "  3"},
      {"###.", 12.3, " 12."},
      {"##########.##", 1234567.89, "   1234567.89"},
      {"##.##", -0.001, " 0.00"},
      // A negative number takes a digit position for its "-".
      {"##.##", -1.5, "-1.50"},
      {"#.##", -0.5, "-.50"},
      {"##.##", -0.5, "-0.50"},
      {"#.##", -1.5, "%-1.50"},
      // Overflow: the number in full after "%".
      {"##.##", 111.22, "%111.22"},
      {".##", 0.999, "%1.00"},
      {"###.##", 999.995, "%1000.00"},
      {"#,###", 12345678, "%12,345,678"},
      // Signs.
      {"+##.##", -68.95, "-68.95"},
      {"+##.##", 2.4, " +2.40"},
      {"+##", 0, " +0"},
      {"##.##+", -68.95, "68.95-"},
      {"##.##+", 2.4, " 2.40+"},
      {"##.##-", -68.95, "68.95-"},
      {"##.##-", 22.449, "22.45 "},
      // Thousands separators only left of the point.
      {"####,.##", 1234.5, "1,234.50"},
      {"####.##,", 1234.5, "1234.50,"},
      {"#,###,###.##", 1234567.891, "1,234,567.89"},
      {"#,###,###.##", -1234.5, "   -1,234.50"},
      {"#,###", 123, "  123"},
      // Dollar sign and asterisk fill.
      {"$$###.##", 456.78, " $456.78"},
      {"$$#,###.##", 1234.5, " $1,234.50"},
      {"$###.##", 5.5, "$  5.50"},
      {"**#.#", 12.39, "*12.4"},
      {"**#.#", -0.9, "*-0.9"},
      {"**#.#", 765.1, "765.1"},
      {"**$##.##", 2.34, "***$2.34"},
      {"**$#,###.##", 1234.5, "**$1,234.50"},
      // Exponent form.
      {"##.##^^^^", 234.56, " 2.35E+02"},
      {"###.##^^^^", 234.56, " 23.46E+01"},
      {".####^^^^-", -888888, ".8889E+06-"},
      {"+.##^^^^", 123, "+.12E+03"},
      {"##.##^^^^", 0, " 0.00E+00"},
      {"##.##^^^^^", 234.56, " 2.35E+002"},
      // Singles are taken to 7 digits before rounding.
      {"##.##", 2.675f, " 2.68"},
      {"#######.##", 1234567.89f, "1234568.00"},
      // Literal characters and text fields.
      {"_!##.##_!", 12.34, "!12.34!"},
      {"Total: ###.## EUR", 5, "Total:   5.00 EUR"},
      {"!", "ABC", "A"},
      {"!", "", " "},
      {"\\  \\", "ABCDEFG", "ABCD"},
      {"\\  \\", "AB", "AB  "},
      {"\\\\", "XYZ", "XY"},
      {"[&]", "Hello", "[Hello]"},
      {"\\x &", "A", "\\x A"},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(std::string("picture \"") + c.picture + '"');
    std::string text;
    // An exception is recorded as a failure of this row, and the remaining rows still run.
    EXPECT_NO_THROW(text = Using(c.picture, {c.value}));
    EXPECT_EQ(text, c.expected);
  }
}

// In the second example "B" wraps round to the & field, the blank after it is copied, and output
// stops at ##.## because no value is left. With no values at all, the text before the first field
// still appears.
TEST(PrintUsing, PictureRepeatsForMoreValuesAndStopsAtTheNextField) {
  EXPECT_EQ(Using("## ", {1, 2, 3}), " 1  2  3 ");
  EXPECT_EQ(Using("& ##.## ", {"A", 1.5, "B"}), "A  1.50 B ");
  EXPECT_EQ(Using("(##) and (##)", {7}), "( 7) and (");
  EXPECT_EQ(Using("Head ###", {}), "Head ");
  // Integers of any width are numbers.
  EXPECT_EQ(Using("#### ###", {static_cast<short>(-12), 42u}), " -12  42");

}

TEST(PrintUsing, WrongKindOfValueIsTypeMismatch) {
  // The text "12" reads as a number but is still refused, since the kind of the value decides and
  // not its content.
  const std::vector<std::pair<const char*, UsingValue>> wrong = {
      {"###", "12"}, {"&", 12}, {"!", 1.5f}, {"\\ \\", 3}};
  for (const auto& [picture, value] : wrong) {
    try {
      Using(picture, {value});
      // Reached only when the call did not throw. The exception is caught by hand so that its code
      // can be compared.
      ADD_FAILURE() << picture;
    } catch (const DosError& e) {
      EXPECT_EQ(e.code(), err::kTypeMismatch) << picture;
    }
  }
}

TEST(PrintUsing, ValuesForAPictureWithoutFieldsAreRefused) {
  try {
    Using("no fields", {1});
    ADD_FAILURE();
  } catch (const DosError& e) {
    EXPECT_EQ(e.code(), err::kIllegalFunctionCall);
  }
  // The same picture is accepted when there is no value to place, and comes back as plain text.
  EXPECT_EQ(Using("no fields", {}), "no fields");
}

}  // namespace
}  // namespace hal::runtime
