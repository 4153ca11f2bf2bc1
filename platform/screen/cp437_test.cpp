/*
 * Compares the glyph table with the C library's converter where the two should agree, and with
 * fixed values where the PC shows symbols instead of control codes. Further tests take the glyphs
 * back to their bytes and check the two replacements used without UTF-8.
 */
#include "platform/screen/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <set>

namespace hal::screen {
namespace {

// The C library's own code page 437 converter, for the printable range
// where it agrees with the PC (it makes 0x01-0x1F and 0x7F control codes).
char32_t LibraryGlyph(uint8_t ch) {
  // Naming the byte order keeps a byte order mark out of the four-byte output.
  iconv_t cd = iconv_open("UTF-32LE", "IBM437");
  if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
  char in[1] = {static_cast<char>(ch)};
  unsigned char out[4] = {};
  char* inp = in;
  char* outp = reinterpret_cast<char*>(out);
  size_t inLeft = 1, outLeft = 4;
  size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) return 0;
  // The bytes arrive lowest first, so 'A' comes as 0x41, 0, 0, 0.
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

TEST(Cp437, PrintableRangeMatchesTheStandardCodePage) {
  // The helper returns 0 on failure, so one known letter shows whether the converter works.
  if (LibraryGlyph('A') != U'A') GTEST_SKIP() << "no IBM437 converter in this C library";
  // The range stops before 0xFF, which is shown as a plain blank here but is a no-break space in
  // the standard code page.
  for (int ch = 0x20; ch <= 0xFE; ++ch) {
    if (ch == 0x7F) continue;
    EXPECT_EQ(Cp437ToUnicode(static_cast<uint8_t>(ch)), LibraryGlyph(static_cast<uint8_t>(ch)))
        << "byte " << ch;
  }
}

TEST(Cp437, ControlRangeShowsThePcSymbolsNotControlCodes) {
  struct Case { uint8_t ch; char32_t glyph; };
  const Case cases[] = {
      {0x01, U'\u263A'}, {0x03, U'\u2665'}, {0x07, U'\u2022'}, {0x08, U'\u25D8'},
      {0x0A, U'\u25D9'}, {0x0D, U'\u266A'}, {0x10, U'\u25BA'}, {0x18, U'\u2191'},
      {0x1B, U'\u2190'}, {0x1F, U'\u25BC'}, {0x7F, U'\u2302'},
      {0x00, U' '},      {0xFF, U' '},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp437ToUnicode(c.ch), c.glyph) << int(c.ch);
  // U+00A0 is the first code point after both control ranges and ASCII.
  for (int ch = 1; ch < 0x20; ++ch) EXPECT_GE(Cp437ToUnicode(static_cast<uint8_t>(ch)), U'\u00A0');
}

TEST(Cp437, EveryGlyphLeadsBackToItsByte) {
  std::set<char32_t> seen;
  // Byte 0 is left out because it shares the blank with 0x20, and one glyph can lead back to only
  // one byte.
  for (int ch = 1; ch <= 0xFE; ++ch) {
    char32_t glyph = Cp437ToUnicode(static_cast<uint8_t>(ch));
    EXPECT_TRUE(seen.insert(glyph).second) << "glyph of byte " << ch << " used twice";
    auto back = UnicodeToCp437(glyph);
    // This must end the test on failure, as the next line reads the optional's value.
    ASSERT_TRUE(back.has_value()) << ch;
    EXPECT_EQ(*back, ch);
  }
  EXPECT_EQ(UnicodeToCp437(U'\u00A0'), 0xFF);
  EXPECT_FALSE(UnicodeToCp437(U'\u20AC').has_value());  // euro sign: not in the code page
}

TEST(Cp437, FramesWithoutUtf8UseTheLineDrawingSet) {
  struct Case { uint8_t ch; char acs; char ascii; };
  // Single, double and mixed frame characters of one shape share a letter, such as 't' for 0xC3,
  // 0xCC and 0xC7.
  const Case cases[] = {
      {0xC4, 'q', '-'}, {0xCD, 'q', '-'}, {0xB3, 'x', '|'}, {0xBA, 'x', '|'},
      {0xDA, 'l', '+'}, {0xC9, 'l', '+'}, {0xBF, 'k', '+'}, {0xBB, 'k', '+'},
      {0xC0, 'm', '+'}, {0xC8, 'm', '+'}, {0xD9, 'j', '+'}, {0xBC, 'j', '+'},
      {0xC3, 't', '+'}, {0xCC, 't', '+'}, {0xB4, 'u', '+'}, {0xB9, 'u', '+'},
      {0xC2, 'w', '+'}, {0xCB, 'w', '+'}, {0xC1, 'v', '+'}, {0xCA, 'v', '+'},
      {0xC5, 'n', '+'}, {0xCE, 'n', '+'}, {0xD8, 'n', '+'}, {0xD1, 'w', '+'},
      {0xCF, 'v', '+'}, {0xB6, 'u', '+'}, {0xC7, 't', '+'},
      {0xB0, 'a', '#'}, {0xDB, '0', '#'},
      {'A', 0, 'A'},    {0x82, 0, 'e'},   {0xA4, 0, 'n'}, {0xE0, 0, '?'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AcsLetter(c.ch), c.acs) << int(c.ch);
    EXPECT_EQ(AsciiFallback(c.ch), c.ascii) << int(c.ch);
  }
}

}  // namespace
}  // namespace hal::screen
