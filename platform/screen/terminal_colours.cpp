#include "platform/screen/terminal_colours.h"

namespace hal::screen {
namespace {

constexpr int kWhite = 7;

int ForeCount(ColourDepth depth) { return depth == ColourDepth::Sixteen ? 16 : 8; }

// Pair 0 and the pair of white on black trade places.
int SwapDefault(int n) { return n == 0 ? kWhite : n == kWhite ? 0 : n; }

}  // namespace

int TerminalColour(int pcColour) {
  static constexpr int kOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kOrder[pcColour & 7] + (pcColour & 8);
}

TerminalStyle StyleFor(uint8_t attribute, ColourDepth depth) {
  TerminalStyle s;
  int fore = attribute & 0x0F;
  int back = (attribute >> 4) & 0x07;
  s.blink = (attribute & 0x80) != 0;
  switch (depth) {
    case ColourDepth::Sixteen:
      s.fore = TerminalColour(fore);
      s.back = TerminalColour(back);
      break;
    case ColourDepth::Eight:
      s.fore = TerminalColour(fore & 7);
      s.back = TerminalColour(back);
      s.bold = (fore & 8) != 0;
      break;
    case ColourDepth::Mono:
      // As a monochrome adapter shows the colour attributes: text the
      // black on black is hidden, dark text on a lit background
      // is reverse video, blue text is underlined, bright text is bold.
      if (fore == 0 && back == 0) {
        s.invisible = true;
      } else if (back != 0 && ((fore & 7) == 0 || back == kWhite)) {
        s.reverse = true;
      } else {
        s.underline = (fore & 7) == 1 && back == 0;
        s.bold = (fore & 8) != 0 && fore != 8;
      }
      break;
  }
  return s;
}

int PairCount(ColourDepth depth) { return depth == ColourDepth::Mono ? 1 : ForeCount(depth) * 8; }

int PairNumber(int fore, int back, ColourDepth depth) {
  if (depth == ColourDepth::Mono) return 0;
  return SwapDefault(back * ForeCount(depth) + fore);
}

void PairColours(int pair, ColourDepth depth, int& fore, int& back) {
  if (depth == ColourDepth::Mono) {
    fore = kWhite;
    back = 0;
    return;
  }
  int n = SwapDefault(pair);
  fore = n % ForeCount(depth);
  back = n / ForeCount(depth);
}

}  // namespace hal::screen
