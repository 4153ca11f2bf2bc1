/*
 * Edits a list of text lines one key at a time and shows a part of them in a screen window.
 * HandleKey changes the lines, the cursor or the insert mode, then scrolls the window to the
 * current line. Draw only reads that state, so the caller draws after a handled key. Line, column
 * and top line all count from 1, and the list keeps at least one line.
 */
#include "programs/customers/DASK/popups/line_editor.h"

#include <algorithm>

#include "lib/common/shared_common.h"
#include "platform/keyboard/keycodes.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"

namespace hal::popups {

std::string TrimmedRight(const std::string& text) { return runtime::RTrim(text); }

LineEditor::LineEditor(const LineEditorLayout& layout, std::vector<std::string> lines)
    : layout_(layout), lines_(std::move(lines)) {
  if (layout_.maxLines < 1) layout_.maxLines = 1;
  if (layout_.visibleRows < 1) layout_.visibleRows = 1;
  // Line() indexes without a check, so the list must hold a line from the start.
  if (lines_.empty()) lines_.emplace_back();
  for (std::string& line : lines_)
    if (static_cast<int>(line.size()) > layout_.width) line.resize(static_cast<size_t>(layout_.width));
}

void LineEditor::KeepCurrentShown() {
  if (current_ < top_) top_ = current_;
  if (current_ > top_ + layout_.visibleRows - 1) top_ = current_ - layout_.visibleRows + 1;
  if (top_ < 1) top_ = 1;
}

void LineEditor::Type(char ch) {
  std::string& line = Line();
  const size_t at = static_cast<size_t>(column_ - 1);
  if (insertMode_) {
    // Only while the line has room for one more character.
    if (static_cast<int>(TrimmedRight(line).size()) >= layout_.width) return;
    // The cursor can stand past the text, and an insert beyond the end of a string throws, so the
    // gap is filled with blanks first.
    if (line.size() < at) line.resize(at, ' ');
    line.insert(at, 1, ch);
    // A blank typed at the end is trimmed away again, but the cursor still moves on and the next
    // character pads the gap.
    line = TrimmedRight(line);
    if (static_cast<int>(line.size()) > layout_.width) line.resize(static_cast<size_t>(layout_.width));
  } else {
    if (line.size() <= at) line.resize(at + 1, ' ');
    line[at] = ch;
  }
  column_ = std::min(column_ + 1, layout_.width);
}

LineEditor::Outcome LineEditor::HandleKey(const std::string& key) {
  const SharedCommon& c = Common();
  const int count = LineCount();
  const int rows = layout_.visibleRows;
  if (key == keys::kEsc || key == c.KeyEsc) return Outcome::kLeave;

  if (key == c.KeyLeft) {
    if (column_ > 1) --column_;
  } else if (key == c.KeyRight) {
    if (column_ < layout_.width) ++column_;
  } else if (key == c.KeyHome) {
    const size_t first = Line().find_first_not_of(' ');
    column_ = first == std::string::npos ? 1 : static_cast<int>(first) + 1;
  } else if (key == c.KeyEnd) {
    column_ = std::min(static_cast<int>(TrimmedRight(Line()).size()) + 1, layout_.width);
  } else if (key == keys::kBackspace) {
    if (column_ > 1) {
      --column_;
      std::string& line = Line();
      // Past the end of the text only the cursor moves.
      if (static_cast<size_t>(column_ - 1) < line.size()) line.erase(static_cast<size_t>(column_ - 1), 1);
    }
  } else if (key == c.KeyDel) {
    std::string& line = Line();
    if (static_cast<size_t>(column_ - 1) < line.size()) line.erase(static_cast<size_t>(column_ - 1), 1);
  } else if (key == c.KeyIns) {
    insertMode_ = !insertMode_;
  } else if (key == c.KeyUp) {
    if (current_ > 1) --current_;
  } else if (key == c.KeyDown) {
    if (current_ < count) ++current_;
  } else if (key == keys::kEnter) {
    if (count < layout_.maxLines) {
      std::string& line = Line();
      const size_t at = static_cast<size_t>(column_ - 1);
      // With the cursor at column 6 of "hello world", "hello" stays and " world" goes below, its
      // blank included.
      std::string rest = at < line.size() ? line.substr(at) : "";
      if (at < line.size()) line.erase(at);
      lines_.insert(lines_.begin() + current_, rest);
      ++current_;
      column_ = 1;
    }
  } else if (key == c.KeyDeleteLine) {
    cut_ = Line();
    // The only line is emptied, not erased, so that Line() stays valid.
    if (count > 1) {
      lines_.erase(lines_.begin() + (current_ - 1));
      current_ = std::min(current_, LineCount());
    } else {
      Line().clear();
    }
  } else if (key == c.KeyInsertLine) {
    if (count < layout_.maxLines && current_ <= count) {
      lines_.insert(lines_.begin() + (current_ - 1), cut_);
      // The cut text can be put back once; a further insert adds an empty line.
      cut_.clear();
    }
  } else if (key == keys::kCtrlHome) {
    current_ = 1;
    column_ = 1;
    top_ = 1;
  } else if (key == keys::kCtrlEnd) {
    current_ = count;
    top_ = std::max(1, count - rows + 1);
  } else if (key == c.KeyPgUp) {
    if (top_ > 1) {
      const int newTop = std::max(1, top_ - rows);
      // The cursor line moves as far as the window, so it keeps its screen row.
      current_ -= top_ - newTop;
      top_ = newTop;
    }
  } else if (key == c.KeyPgDn) {
    if (count > rows) {
      const int newTop = std::min(top_ + rows, count - rows + 1);
      if (newTop > top_) {
        current_ = std::min(current_ + (newTop - top_), count);
        top_ = newTop;
      }
    }
  } else if (key.size() == 1 && key[0] >= ' ' && key[0] <= '~') {
    Type(key[0]);
  } else {
    return Outcome::kIgnored;
  }
  KeepCurrentShown();
  return Outcome::kHandled;
}

void LineEditor::Draw() const {
  for (int i = 0; i < layout_.visibleRows; ++i) {
    const int n = top_ + i;
    std::string text = n <= LineCount() ? lines_[static_cast<size_t>(n - 1)] : "";
    text.resize(static_cast<size_t>(std::max(layout_.drawWidth, layout_.width)), ' ');
    screen::PrintAt(layout_.firstRow + i, layout_.column, text);
  }
  PlaceCursor();
}

void LineEditor::PlaceCursor() const {
  screen::Locate(layout_.firstRow + (current_ - top_), layout_.column + column_ - 1);
  screen::SetCursorVisible(true);
}

}  // namespace hal::popups
