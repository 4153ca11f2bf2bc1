/*
 * Works out the menu window's columns from its texts, and turns item numbers into keys and back
 * through one string, so both directions agree.
 */
#include "lib/menu/menu_layout.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/conversions.h"

namespace hal::menu {
namespace {

constexpr const char* kItemKeys = "1234567890ABC";
constexpr int kLeastWidth = 37;
constexpr int kWidthAroundText = 13;

}  // namespace

int MenuLayout::AnswerColumn() const { return PromptColumn() + static_cast<int>(std::strlen(kPrompt)); }

int MenuLayout::TitleColumn(const std::string& title) const {
  // With left 39, width 37 and a title of 10 characters the sum is 52.5, and the half goes to the
  // even column 52.
  return static_cast<int>(runtime::RoundHalfEven(left + width / 2.0 - static_cast<double>(title.size()) / 2.0));
}

MenuLayout LayoutFor(int itemCount, const std::string& title, const std::vector<std::string>& items) {
  MenuLayout layout;
  // Element 0 is not an item; an empty vector gives 0, not -1.
  const int given = std::max(static_cast<int>(items.size()) - 1, 0);
  layout.itemCount = std::clamp(itemCount, 0, std::min(kMostItems, given));
  size_t longest = title.size();
  for (int i = 1; i <= layout.itemCount; ++i) longest = std::max(longest, items[static_cast<size_t>(i)].size());
  layout.width = std::max(static_cast<int>(longest) + kWidthAroundText, kLeastWidth);
  layout.left = kRightFrameColumn - layout.width;
  return layout;
}

char ItemKey(int item) { return item >= 1 && item <= kMostItems ? kItemKeys[item - 1] : ' '; }

int ItemOfKey(char key) {
  // strchr also finds the closing zero byte, which would count as item 14.
  const char* at = key == '\0' ? nullptr : std::strchr(kItemKeys, key);
  return at == nullptr ? 0 : static_cast<int>(at - kItemKeys) + 1;
}

std::string ItemLine(int item, const std::string& text) {
  return std::string(" ") + ItemKey(item) + ".  " + text + "?";
}

}  // namespace hal::menu
