/*
 * Checks the colour arithmetic by value alone, with no terminal open. Fixed tables pin the colour
 * order and the style of chosen attribute bytes, while nested loops take each pair number there
 * and back for both colour depths.
 */
#include "platform/screen/terminal_colours.h"

#include <gtest/gtest.h>

#include <set>

namespace hal::screen {
namespace {

TEST(TerminalColours, PcColoursInTheTerminalsOrder) {
  // PC: black blue green cyan red magenta brown grey; terminal: black red
  // green yellow blue magenta cyan white.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(TerminalColour(pc), expected[pc]) << pc;
}

TEST(TerminalColours, AttributeBytesOnEachKindOfTerminal) {
  struct Case { uint8_t attr; ColourDepth depth; TerminalStyle style; const char* what; };
  using D = ColourDepth;
  // Styles are filled by position: fore, back, bold, blink, reverse, underline, invisible; what is
  // left out keeps its default. 0x9E splits into blink (0x80), background 1 and foreground 14,
  // which become terminal colours 4 and 11. The Mono rows expect 7, 0 because StyleFor leaves the
  // colours untouched there.
  const Case cases[] = {
      {0x07, D::Sixteen, {7, 0}, "grey on black"},
      {0x1F, D::Sixteen, {15, 4}, "bright white on blue"},
      {0x4E, D::Sixteen, {11, 1}, "yellow on red"},
      {0x9E, D::Sixteen, {11, 4, false, true}, "blinking yellow on blue"},
      {0x1F, D::Eight, {7, 4, true}, "bright white is bold white with 8 colours"},
      {0x3C, D::Eight, {1, 6, true}, "light red on cyan"},
      {0x71, D::Eight, {4, 7}, "blue on grey"},
      {0x07, D::Mono, {7, 0}, "normal"},
      {0x0F, D::Mono, {7, 0, true}, "bright"},
      {0x70, D::Mono, {7, 0, false, false, true}, "reverse"},
      {0x17, D::Mono, {7, 0}, "grey on blue stays readable"},
      {0x1F, D::Mono, {7, 0, true}, "white on blue is bright"},
      {0x01, D::Mono, {7, 0, false, false, false, true}, "underline"},
      {0x00, D::Mono, {7, 0, false, false, false, false, true}, "hidden"},
      {0x87, D::Mono, {7, 0, false, true}, "blinking"},
  };
  // The comparison covers all fields, so a flag set by mistake fails too.
  for (const Case& c : cases) EXPECT_EQ(StyleFor(c.attr, c.depth), c.style) << c.what;
}

TEST(TerminalColours, EveryColourCombinationHasItsOwnPairAndWhiteOnBlackIsTheDefault) {
  for (ColourDepth depth : {ColourDepth::Eight, ColourDepth::Sixteen}) {
    int fores = depth == ColourDepth::Sixteen ? 16 : 8;
    std::set<int> pairs;
    for (int back = 0; back < 8; ++back)
      for (int fore = 0; fore < fores; ++fore) {
        int pair = PairNumber(fore, back, depth);
        EXPECT_GE(pair, 0);
        EXPECT_LT(pair, PairCount(depth));
        pairs.insert(pair);
        // Starts outside the colour range, so an output left unset cannot match.
        int f = -1, b = -1;
        PairColours(pair, depth, f, b);
        EXPECT_EQ(f, fore);
        EXPECT_EQ(b, back);
      }
    // With the range checks above, this proves the numbers have neither gaps nor duplicates: 64
    // pairs for 8 colours, 128 for 16.
    EXPECT_EQ(static_cast<int>(pairs.size()), PairCount(depth));
    EXPECT_EQ(PairNumber(7, 0, depth), 0);
  }
}

}  // namespace
}  // namespace hal::screen
