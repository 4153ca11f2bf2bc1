/*
 * Keeps the screen in one State object that all functions here share. Text output packs the
 * current colours into an attribute byte, stores cells through Put, moves the cursor and then
 * presents the buffer to the front end, if one is set. Put, Locate, the colour setters and Reset
 * change only the state, so their effect shows at a later present.
 */
#include "platform/screen/screen.h"

#include <algorithm>
#include <array>

namespace hal::screen {
namespace {

struct State {
  std::array<uint8_t, kVideoBytes> video{};
  int row = 1, col = 1;
  bool cursorVisible = false;
  int fore = 7, back = 0;
  int beeps = 0;
  FrontEnd* frontEnd = nullptr;
  State() { Blank(); }
  void Blank() {
    for (int i = 0; i < kVideoBytes; i += 2) {
      video[static_cast<size_t>(i)] = ' ';
      video[static_cast<size_t>(i) + 1] = 0x07;
    }
  }
};

// Built on the first call, so the buffer is already blank for whichever function runs first.
State& S() {
  static State state;
  return state;
}

// Text goes to the front end at once, as it showed at once from video
// memory: a program that prints "Please wait" and then works without
// reading the keyboard is seen doing so.
void ShowNow() {
  State& s = S();
  if (s.frontEnd) s.frontEnd->Present(s.video.data(), s.row, s.col, s.cursorVisible);
}

// Takes a 1-based position that has passed OnScreen: (4, 1) gives 3 * 160 = 480.
size_t Offset(int row, int col) { return static_cast<size_t>((row - 1) * kCols * 2 + (col - 1) * 2); }
bool OnScreen(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }

}  // namespace

void SetFrontEnd(FrontEnd* frontEnd) { S().frontEnd = frontEnd; }
FrontEnd* CurrentFrontEnd() { return S().frontEnd; }

uint8_t* VideoMemory() { return S().video.data(); }

Cell At(int row, int col) {
  if (!OnScreen(row, col)) return {};
  size_t o = Offset(row, col);
  return {S().video[o], S().video[o + 1]};
}

void Put(int row, int col, Cell cell) {
  if (!OnScreen(row, col)) return;
  size_t o = Offset(row, col);
  S().video[o] = cell.ch;
  S().video[o + 1] = cell.attr;
}

void Locate(int row, int col) {
  S().row = std::clamp(row, 1, kRows);
  S().col = std::clamp(col, 1, kCols);
}
int CursorRow() { return S().row; }
int CursorCol() { return S().col; }
void SetCursorVisible(bool visible) { S().cursorVisible = visible; }
bool CursorVisible() { return S().cursorVisible; }

void Color(int fore, int back) {
  SetForeground(fore);
  SetBackground(back);
}
// Five bits are kept, so that 16-31 survive to mark blinking; 32 wraps to 0.
void SetForeground(int fore) { S().fore = fore & 31; }
void SetBackground(int back) { S().back = back & 7; }
int Foreground() { return S().fore; }
int Background() { return S().back; }

uint8_t CurrentAttribute() {
  int fore = S().fore;
  // Fore 30 on back 1 gives 0x80 | 0x10 | 0x0E = 0x9E.
  int blink = fore >= 16 ? 0x80 : 0;
  return static_cast<uint8_t>(blink | ((S().back & 7) << 4) | (fore & 15));
}

void Print(std::string_view text) {
  State& s = S();
  uint8_t attr = CurrentAttribute();
  for (char c : text) {
    Put(s.row, s.col, {static_cast<uint8_t>(c), attr});
    if (s.col < kCols) {
      ++s.col;
    } else if (s.row < kRows) {
      // At (25, 80) neither branch runs: nothing scrolls, and further characters overwrite the
      // last cell.
      s.col = 1;
      ++s.row;
    }
  }
  ShowNow();
}

void PrintAt(int row, int col, std::string_view text) {
  Locate(row, col);
  Print(text);
}

void Cls() {
  uint8_t attr = CurrentAttribute();
  for (int i = 0; i < kVideoBytes; i += 2) {
    S().video[static_cast<size_t>(i)] = ' ';
    S().video[static_cast<size_t>(i) + 1] = attr;
  }
  Locate(1, 1);
  ShowNow();
}

void Beep() {
  // Counted even when headless.
  ++S().beeps;
  if (S().frontEnd) S().frontEnd->Bell();
}
int BeepCount() { return S().beeps; }

void Refresh() {
  ShowNow();
  if (S().frontEnd) S().frontEnd->Flush();
}

std::string RowText(int row) { return TextAt(row, 1, kCols); }

std::string TextAt(int row, int col, int length) {
  std::string out;
  // The span stops at column 80 without wrapping; positions off the screen read as spaces, from
  // At's default Cell.
  for (int c = col; c < col + length && c <= kCols; ++c) out += static_cast<char>(At(row, c).ch);
  return out;
}

void Reset() {
  // The front end stays attached and is not told of the change.
  State& s = S();
  s.Blank();
  s.row = s.col = 1;
  s.cursorVisible = false;
  s.fore = 7;
  s.back = 0;
  s.beeps = 0;
}

}  // namespace hal::screen
