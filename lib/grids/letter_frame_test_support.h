// For the grid tests: a fresh screen and shared block whose frame
// characters are plain letters, so that expected rows read easily, with
// distinct colours for the frame, the highlight and normal text.
#pragma once

#include "lib/common/shared_common.h"
#include "platform/screen/screen.h"

namespace hal::grids::testing {

inline void UseLetterFrame() {
  screen::Reset();
  Common() = SharedCommon{};
  SharedCommon& k = Common();
  k.DoubleTopLeft = "[";
  k.DoubleTopRight = "]";
  k.DoubleBottomLeft = "{";
  k.DoubleBottomRight = "}";
  k.DoubleLeftTee = "<";
  k.DoubleRightTee = ">";
  k.DoubleVertical = "|";
  k.DoubleHorizontal = "=";
  k.SingleVertical = "!";
  k.JoinTopTee = "T";
  k.JoinBottomTee = "B";
  k.JoinCross = "+";
  k.FrameColour = 11;
  k.BackColour = 1;
  k.HighlightFore = 15;
  k.HighlightBack = 4;
  k.NormalColour = 7;
}

}  // namespace hal::grids::testing
