// The multi-line text editor of the phone log's note box and of the memo
// window: lines of at most `width` characters, a cursor line and column,
// insert or overwrite, a one-line cut buffer, and a window of
// `visibleRows` rows that scrolls over the lines. Keys are compared with
// the key codes of the shared block.
#pragma once

#include <string>
#include <vector>

namespace hal::popups {

struct LineEditorLayout {
  int firstRow = 1;      // screen row of the window's first line
  int column = 1;        // screen column of the lines' first character
  int visibleRows = 1;   // rows of the window
  int width = 72;        // most characters of a line
  int drawWidth = 72;    // columns blanked behind each line
  int maxLines = 1;      // most lines
};

class LineEditor {
 public:
  enum class Outcome { kHandled, kLeave, kIgnored };

  // `lines` (at least one empty line is kept) are cut to the width.
  LineEditor(const LineEditorLayout& layout, std::vector<std::string> lines);

  // One key: an editing key is handled, KeyEsc or the Escape character
  // ends the editing, anything else is ignored.
  Outcome HandleKey(const std::string& key);

  // Shows the window's lines (rows past the last line blank) and puts the
  // cursor at the current line and column.
  void Draw() const;
  void PlaceCursor() const;

  const std::vector<std::string>& Lines() const { return lines_; }  // line n at n - 1
  int LineCount() const { return static_cast<int>(lines_.size()); }
  int CurrentLine() const { return current_; }
  int Column() const { return column_; }
  int TopLine() const { return top_; }
  bool InsertMode() const { return insertMode_; }
  const std::string& CutBuffer() const { return cut_; }

 private:
  std::string& Line() { return lines_[static_cast<size_t>(current_ - 1)]; }
  void Type(char ch);
  void KeepCurrentShown();

  LineEditorLayout layout_;
  std::vector<std::string> lines_;
  int current_ = 1;
  int column_ = 1;
  int top_ = 1;
  bool insertMode_ = false;
  std::string cut_;
};

// `text` without its trailing blanks.
std::string TrimmedRight(const std::string& text);

}  // namespace hal::popups
