/*
 * Draws a framed question screen from top to bottom and tells the caller where each answer is
 * typed; a separate function does the cursor arithmetic between the fields. Colours and frame
 * characters come from the shared data, which must therefore be set up before drawing. The drawing
 * leaves NormalColour on BackColour active for the input that follows.
 */
#include "lib/screen_io/parameter_screen.h"

#include <algorithm>

#include "lib/common/shared_common.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"

namespace hal {

namespace {

constexpr int kFrameRight = 79;
constexpr int kBottomRow = 22;
constexpr int kFirstPromptRow = 3;
constexpr int kPromptColumn = 5;

// Writes just columns 1 and 79, so it can follow a prompt on the same row without erasing it.
void FramedEmptyRow(int row) {
  const SharedCommon& c = Common();
  screen::SetForeground(c.FrameColour);
  screen::PrintAt(row, 1, c.DoubleVertical);
  screen::PrintAt(row, kFrameRight, c.DoubleVertical);
}

}  // namespace

void DrawSpecScreen(const std::string& title, int rows, const std::vector<std::string>& prompts,
                    std::vector<int>& answerColumns) {
  const SharedCommon& c = Common();
  const std::string shownTitle = title.substr(0, kSpecScreenMaxTitle);
  const int shownRows = std::clamp(rows, 0, kSpecScreenMaxRows);
  // The vector is grown but not shrunk, so a caller's longer vector keeps its extra elements.
  if (answerColumns.size() < static_cast<size_t>(shownRows))
    answerColumns.resize(static_cast<size_t>(shownRows), 0);

  // Must precede Cls, so that the cleared screen takes on BackColour.
  screen::SetBackground(c.BackColour);
  screen::Cls();

  screen::SetForeground(c.FrameColour);
  screen::PrintAt(1, 1, c.DoubleTopLeft);
  // The fill shrinks as the title grows, so the line ends in column 79 either way: 33 characters
  // leave 41 fill characters and put the title in columns 44 to 76.
  screen::Print(runtime::Repeat(c.DoubleHorizontal, kSpecScreenMaxTitle - static_cast<int>(shownTitle.size())));
  screen::SetForeground(c.NormalColour);
  screen::Print(" " + shownTitle + " ");
  screen::SetForeground(c.FrameColour);
  screen::Print(c.DoubleHorizontal + c.DoubleTopRight);

  FramedEmptyRow(2);
  for (int i = 1; i <= shownRows; ++i) {
    const int row = i + kFirstPromptRow - 1;
    const size_t index = static_cast<size_t>(i - 1);
    const std::string prompt = index < prompts.size() ? prompts[index] : std::string();
    if (!prompt.empty()) {
      screen::SetForeground(c.NormalColour);
      screen::PrintAt(row, kPromptColumn, prompt + "?");
      answerColumns[index] = kPromptColumn + static_cast<int>(prompt.size()) + 2;
    }
    FramedEmptyRow(row);
  }
  // With 19 prompt rows this starts at row 22 and does nothing.
  for (int row = shownRows + kFirstPromptRow; row < kBottomRow; ++row) FramedEmptyRow(row);

  screen::SetForeground(c.FrameColour);
  screen::PrintAt(kBottomRow, 1, c.DoubleBottomLeft);
  screen::Print(runtime::Repeat(c.DoubleHorizontal, kFrameRight - 2));
  screen::Print(c.DoubleBottomRight);

  screen::Color(c.NormalColour, c.BackColour);
}

// Enter alone is not limited: with 5 fields, Enter on field 4 gives 5, which tells the caller that
// input is complete, while KeyDown stays on 4.
int NextSpecField(int field, const std::string& key, int fields) {
  const SharedCommon& c = Common();
  if (key.empty()) return field + 1;
  if (key == c.KeyUp) return std::max(field - 1, 0);
  if (key == c.KeyDown) return std::min(field + 1, fields - 1);
  if (key == c.KeyHome) return 0;
  if (key == c.KeyEnd) return fields - 1;
  return field;
}

}  // namespace hal
