// Saving and restoring rectangles of the text screen, so that a window
// leaves the screen as it found it. A ScreenSaveBuffer is a byte string:
// width - 1, height - 1, then the character and attribute of every cell of
// the rectangle row by row, then two spare blanks.
//
// Coordinates are 1-based rows (1-25) and columns (1-80). Calls whose
// rectangle does not lie wholly on the screen, or whose buffer is too short
// for the size it names, change nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace hal {

// Copies the rectangle into `buffer` (2 x width x height + 4 bytes).
// Refused (buffer unchanged): top below 1, bottom above 25, left below 1,
// right above 80, top after bottom or left after right.
void SaveScreenArea(int top, int left, int bottom, int right, std::string& buffer);

// Puts the rectangle held in `buffer` back with its top-left corner at
// (top, left). Refused: a corner off the screen, a rectangle that would run
// past row 25 or column 80, or a buffer shorter than its cells.
void RestoreScreenArea(int top, int left, const std::string& buffer);

// The raw copies behind the two procedures above; they expect coordinates
// already checked.
void CopyScreenToBuffer(int top, int left, int bottom, int right, std::string& buffer);
void CopyBufferToScreen(int top, int left, const std::string& buffer);

// Sets the attribute of every cell of the rectangle to the low byte of
// `attribute`, leaving the characters. Refused like SaveScreenArea.
void FillScreenAttribute(int top, int left, int bottom, int right, int attribute);

// The video memory the copies work on.
uint8_t* SelectVideoSegment();
// Byte offset of a 0-based row and column in the video memory.
std::size_t ScreenCellOffset(int row, int column);

// Bytes a buffer needs for its size bytes and cells (without the spare).
std::size_t ScreenBufferCellBytes(const std::string& buffer);

}  // namespace hal
