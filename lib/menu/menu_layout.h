// Where the menu window lies: a frame that ends at column 76 and row 21
// and grows upwards as items are added, with its shadow one column right
// and one row down.
#pragma once

#include <string>
#include <vector>

namespace hal::menu {

inline constexpr int kMostItems = 13;  // keys 1-9, 0, A, B, C
inline constexpr int kRightFrameColumn = 76;
inline constexpr int kBottomFrameRow = 21;
inline constexpr int kPromptRow = 19;
inline constexpr const char* kAskLine = "Would you like to";
inline constexpr const char* kPrompt = "Enter number of desired action: ";

struct MenuLayout {
  int itemCount = 0;
  int width = 0;  // W: columns between the frame's corners
  int left = 0;   // L: the frame's left edge is column L - 1

  int FrameLeft() const { return left - 1; }
  int TopRow() const { return 12 - itemCount; }
  int TitleRow() const { return 14 - itemCount; }
  int AskRow() const { return 16 - itemCount; }
  int ItemRow(int item) const { return 17 - itemCount + item; }
  int ItemColumn() const { return left + 5; }
  int PromptColumn() const { return left + 2; }
  // Where the key of the chosen item is echoed: just after the prompt.
  int AnswerColumn() const;
  int TitleColumn(const std::string& title) const;
};

// W := the longest of the title and items 1..itemCount, plus 13, at least
// 37; L := 76 - W. itemCount is taken as 0 to 13 and never beyond the items
// given (element 0 unused).
MenuLayout LayoutFor(int itemCount, const std::string& title, const std::vector<std::string>& items);

// The character that picks item 1-13: 1-9, 0, A, B, C.
char ItemKey(int item);
// The item a key picks (1-13), 0 for none.
int ItemOfKey(char key);

// The item's line: " " + key + ".  " + text + "?".
std::string ItemLine(int item, const std::string& text);

}  // namespace hal::menu
