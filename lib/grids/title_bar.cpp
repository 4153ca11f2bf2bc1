/*
 * Prints a row of highlighted items with even gaps and works out where a value can be written in
 * each. DrawTitleBar measures the items first, then prints from the cursor, noting each start
 * column in valueColumns, and finally turns those starts into value columns. Placement relies on
 * the live cursor, so the order of the prints matters.
 */
#include "lib/grids/title_bar.h"

#include <algorithm>

#include "lib/common/shared_common.h"
#include "platform/screen/screen.h"

namespace hal::grids {
namespace {

int Length(const std::string& text) { return static_cast<int>(text.size()); }

// True for an empty item as well, since all_of holds on an empty range.
bool IsPlaceholder(const std::string& item) {
  return std::all_of(item.begin(), item.end(), [](char c) { return c == '+'; });
}

// Characters before the first pair of adjacent blanks (the whole length
// when there is none).
int LabelLength(const std::string& item) {
  // A single blank does not end the label: "Customer Form  " gives 13.
  auto at = item.find("  ");
  return at == std::string::npos ? Length(item) : static_cast<int>(at);
}

void PrintHighlighted(const std::string& item) {
  const SharedCommon& common = Common();
  screen::Color(common.HighlightFore, common.HighlightBack);
  screen::Print(" " + item + " ");
}

void BackToNormal() { screen::Color(Common().NormalColour, Common().BackColour); }

}  // namespace

void TabToColumn(int column) {
  column = std::clamp(column, 1, screen::kCols);
  // Moving to the next row prints no blanks; a cursor exactly on the column stays put.
  if (screen::CursorCol() > column) {
    screen::Locate(screen::CursorRow() + 1, column);
    return;
  }
  screen::Print(std::string(static_cast<size_t>(column - screen::CursorCol()), ' '));
}

void DrawTitleBar(int itemCount, const std::vector<std::string>& items,
                  std::vector<int>& valueColumns) {
  if (itemCount <= 0) return;
  // Items missing from the vector read as empty; the static string keeps the returned reference
  // valid.
  auto item = [&](int i) -> const std::string& {
    static const std::string kNone;
    return static_cast<size_t>(i) < items.size() ? items[static_cast<size_t>(i)] : kNone;
  };
  if (valueColumns.size() < static_cast<size_t>(itemCount) + 1)
    valueColumns.resize(static_cast<size_t>(itemCount) + 1, 0);
  for (int i = 1; i <= itemCount; ++i) valueColumns[static_cast<size_t>(i)] = 0;

  if (itemCount == 1) {
    TabToColumn(77 - Length(item(1)));
    valueColumns[1] = screen::CursorCol();
    PrintHighlighted(item(1));  // the colours stay highlighted
  } else {
    int total = 0;
    for (int i = 1; i <= itemCount; ++i) total += Length(item(i)) + 2;
    // An overfull row gets no gaps; the last item then moves on to the
    // next row through the tab.
    int gap = std::max(0, (77 - total) / (itemCount - 1));
    screen::Print(" ");
    for (int i = 1; i < itemCount; ++i) {
      valueColumns[static_cast<size_t>(i)] = screen::CursorCol();
      // The blanks cover the item's full width, so later items keep their places.
      if (IsPlaceholder(item(i))) {
        screen::Print(std::string(item(i).size() + 2, ' '));
      } else {
        PrintHighlighted(item(i));
        BackToNormal();
      }
      screen::Print(std::string(static_cast<size_t>(gap), ' '));
    }
    // The tab also fills columns lost when the gap was rounded down. A 15-character item starts at
    // 62 and its trailing blank lands on 62 + 17 - 1 = 78.
    TabToColumn(77 - Length(item(itemCount)));
    valueColumns[static_cast<size_t>(itemCount)] = screen::CursorCol();
    PrintHighlighted(item(itemCount));
    BackToNormal();
  }
  // The 2 covers the leading blank and the one after the label: start 2 and label "Bill to" give 2
  // + 7 + 2 = 11.
  for (int i = 1; i <= itemCount; ++i)
    valueColumns[static_cast<size_t>(i)] += LabelLength(item(i)) + 2;
}

}  // namespace hal::grids
