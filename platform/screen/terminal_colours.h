// How a cell's attribute byte is shown on a terminal: the PC's colour order
// (blue 1, green 2, cyan 3, red 4 ...) mapped onto the terminal's (red 1,
// green 2, yellow 3, blue 4 ...); 16 colours where the terminal has them,
// bold for bright where it has 8; a monochrome display's rendering (bright,
// underline, reverse, hidden) where there are no colours.
#pragma once

#include <cstdint>

namespace hal::screen {

enum class ColourDepth { Mono, Eight, Sixteen };

struct TerminalStyle {
  int fore = 7, back = 0;  // terminal colour numbers (not used in Mono)
  bool bold = false, blink = false, reverse = false, underline = false, invisible = false;
  bool operator==(const TerminalStyle&) const = default;
};

// The terminal's colour number of a PC colour 0-15 (8-15 only with 16 colours).
int TerminalColour(int pcColour);
TerminalStyle StyleFor(uint8_t attribute, ColourDepth depth);

// Colour pairs: one per foreground and background, numbered so that white
// on black is pair 0 (the terminal's default pair, set to white on black).
int PairCount(ColourDepth depth);
int PairNumber(int fore, int back, ColourDepth depth);
void PairColours(int pair, ColourDepth depth, int& fore, int& back);

}  // namespace hal::screen
