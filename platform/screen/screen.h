// The 80 x 25 text screen: a buffer of character and attribute cells that
// is the programs' video memory (row r, column c at byte (r-1)*160+(c-1)*2,
// character first, attribute second: foreground bits 0-3, background bits
// 4-6, blink bit 7), with the cursor and the current colour of the run
// time's text output. A front end (the terminal, or none when headless)
// shows the buffer; tests read the cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hal::screen {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;
inline constexpr int kVideoBytes = kRows * kCols * 2;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// What shows the buffer to a person. Headless runs have none.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // The buffer and the cursor have changed: the display is to show them at
  // once, or within a moment when it gathers changes that come in quick
  // succession into one update.
  virtual void Present(const uint8_t* video, int cursorRow, int cursorCol, bool cursorVisible) = 0;
  // A point where a person could look or answer: what Present was given is
  // on the display now, not a moment later.
  virtual void Flush() {}
  virtual void Bell() = 0;
};
void SetFrontEnd(FrontEnd* frontEnd);  // nullptr: headless
FrontEnd* CurrentFrontEnd();

// Direct access to the video memory (4000 bytes).
uint8_t* VideoMemory();
Cell At(int row, int col);                 // 1-based
void Put(int row, int col, Cell cell);

// Cursor, 1-based.
void Locate(int row, int col);
int CursorRow();
int CursorCol();
void SetCursorVisible(bool visible);
bool CursorVisible();

// The current colour, as the run time's COLOR statement sets it:
// foreground 0-15, 16-31 meaning blinking 0-15; background 0-7 (only its
// three bits are taken).
void Color(int fore, int back);
void SetForeground(int fore);
void SetBackground(int back);
int Foreground();
int Background();
uint8_t CurrentAttribute();

// Print code page 437 text at the cursor in the current colour; the cursor
// moves on, wrapping to the next row after column 80 (and staying on row 25).
// Print and Cls hand the change to the front end at once, which shows it
// at once or within a moment (a terminal gathers the writes of one screen
// into one update); changes made with Put or straight into VideoMemory go
// with the next Print, Cls or Refresh.
void Print(std::string_view text);
// Print at (row, col): Locate then Print.
void PrintAt(int row, int col, std::string_view text);
// Clear the whole screen to blanks in the current colour, cursor to (1, 1).
void Cls();
void Beep();
int BeepCount();  // for tests: beeps sounded since start or the last Reset()

// Bring the front end up to date and have it show the screen now (called
// before every keyboard wait, and by code that changed the video memory
// directly or printed and then works for a while).
void Refresh();

// Test helpers: the characters of a row (80 bytes) or of a span.
std::string RowText(int row);
std::string TextAt(int row, int col, int length);
// Back to the start state: blank screen in colour 7 on 0, cursor (1, 1)
// hidden, no beeps counted.
void Reset();

}  // namespace hal::screen
