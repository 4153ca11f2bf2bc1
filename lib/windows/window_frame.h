// Placement and shadows of the library's pop-up windows. A window's top row
// and left column come from the caller and are corrected when the window
// would leave the screen; a window moved ends its counted height on row 23
// and its width in column 76.
#pragma once

#include <string>
#include <string_view>

namespace hal::windows {

inline constexpr char kShadowCharacter = '\xB0';  // light shade
inline constexpr int kLowestShadowRow = 23;
inline constexpr int kRightmostShadowColumn = 76;
// A caller's place is kept while top + height and left + width stay
// within these.
inline constexpr int kLowestKeptRow = 24;
inline constexpr int kRightmostKeptColumn = 79;

// `width` is the window's width in columns (its shadow lies in column
// left + width); `height` its height in rows as the window's own rules
// count it (from its top row to the row of its shadow, or one more).
// A top below 1, or one with top + height above 24, becomes
// 23 - height; a left of 1 becomes 2; a left below 1, or one with
// left + width above 79, becomes 76 - width. So a window asked for near an
// edge stays where it was asked for as long as it and its shadow fit. A
// window too big for the screen keeps its top row 1 and left column 2 and
// is cut at the screen's edges.
void PlaceWindow(int& top, int& left, int width, int height);

// One-character shadow of the window from (top, left), `width` columns
// wide, whose bottom frame is on row `bottom`: the shadow character in
// column left + width on rows top + 1 to bottom, and on row bottom + 1 from
// column left + 1 for `width` characters; in ShadowColour on `background`.
// `piece` (a frame character of the shared block, one or more bytes)
// `times` times over.
std::string RepeatText(std::string_view piece, int times);

// Writes text from (row, col) in the current colour, cut at the screen's
// edges (no wrapping to the next row); the cursor does not move.
void PrintClipped(int row, int col, std::string_view text);

void DrawShadow(int top, int left, int width, int bottom, int background);

}  // namespace hal::windows
