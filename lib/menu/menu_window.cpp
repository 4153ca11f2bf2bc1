/*
 * Draws the menu over the current screen and then reads keys until the user leaves or picks an
 * item. The layout is computed once and shared by the drawing, the highlight and the echo of the
 * chosen key. The date and division choices run inside the key loop and return to it, changing the
 * shared settings while the window stays up. Results go back through key and choice, and key also
 * holds each key while it is being handled.
 */
#include "lib/menu/menu_window.h"

#include <array>

#include "lib/common/shared_common.h"
#include "lib/menu/menu_choices.h"
#include "lib/menu/menu_layout.h"
#include "lib/windows/dos_shell_popup.h"
#include "lib/windows/window_frame.h"
#include "platform/keyboard/keyboard.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

using menu::MenuLayout;

// Messages that earlier work may have left on the screen.
constexpr std::array<const char*, 4> kLeftOverWords = {"wait", "Printing", "Working", "Relinking"};

// The search is case-sensitive and matches parts of words, so "wait" is also found in "waiting".
// One match blanks the whole row, hence the break.
void ClearLeftOverMessages() {
  for (int row : {1, 23, 24}) {
    const std::string text = screen::RowText(row);
    for (const char* word : kLeftOverWords) {
      if (text.find(word) != std::string::npos) {
        menu::BlankRow(row);
        break;
      }
    }
  }
}

// Serves both the first drawing and each move of the highlight. The item must lie between 1 and
// itemCount, as it indexes items directly.
void DrawItem(const MenuLayout& layout, const std::vector<std::string>& items, int item, bool highlighted) {
  const SharedCommon& c = Common();
  if (highlighted) {
    screen::Color(c.HighlightFore, c.HighlightBack);
  } else {
    screen::Color(c.NormalColour, c.BackColour);
  }
  windows::PrintClipped(layout.ItemRow(item), layout.ItemColumn(),
                        menu::ItemLine(item, items[static_cast<size_t>(item)]));
  screen::Color(c.NormalColour, c.BackColour);
}

// Prints on rows that exist; a menu of more than 11 items reaches above row 1.
void PrintRow(int row, int col, const std::string& text) {
  if (row >= 1 && row <= screen::kRows) windows::PrintClipped(row, col, text);
}

void DrawWindow(const MenuLayout& layout, const std::string& title, const std::vector<std::string>& items) {
  const SharedCommon& c = Common();
  const int w = layout.width;
  const int frameLeft = layout.FrameLeft();
  screen::Color(c.FrameColour, c.BackColour);
  // TopRow is 12 - itemCount, so 12 items put the top line on row 0, where PrintRow leaves it out.
  PrintRow(layout.TopRow(), frameLeft, c.DoubleTopLeft + windows::RepeatText(c.DoubleHorizontal, w) + c.DoubleTopRight);
  for (int row = layout.TopRow() + 1; row < menu::kBottomFrameRow; ++row) {
    PrintRow(row, frameLeft, c.DoubleVertical);
    PrintRow(row, menu::kRightFrameColumn, c.DoubleVertical);
  }
  PrintRow(menu::kBottomFrameRow, frameLeft,
           c.DoubleBottomLeft + windows::RepeatText(c.DoubleHorizontal, w) + c.DoubleBottomRight);

  screen::Color(c.ShadowColour, 0);
  const std::string shade(1, windows::kShadowCharacter);
  for (int row = layout.TopRow() + 1; row <= menu::kBottomFrameRow; ++row) {
    PrintRow(row, menu::kRightFrameColumn + 1, shade);
  }
  // For a width of 37 the left is 39, and these 38 characters cover columns 40 to 77, meeting the
  // side shadow at column 77.
  PrintRow(menu::kBottomFrameRow + 1, layout.left + 1, std::string(static_cast<size_t>(w + 1), windows::kShadowCharacter));

  // The inside starts blank, whatever the screen held there.
  screen::Color(c.NormalColour, c.BackColour);
  for (int row = layout.TopRow() + 1; row < menu::kBottomFrameRow; ++row) {
    // The blanks end at column 75, just short of the right frame line.
    PrintRow(row, layout.left, std::string(static_cast<size_t>(w), ' '));
  }
  PrintRow(layout.TitleRow(), layout.TitleColumn(title), title);
  PrintRow(layout.AskRow(), layout.PromptColumn(), menu::kAskLine);
  // Item 1 starts highlighted, matching the initial value of current in MenuWindow.
  for (int item = 1; item <= layout.itemCount; ++item) DrawItem(layout, items, item, item == 1);
  PrintRow(menu::kPromptRow, layout.PromptColumn(), menu::kPrompt);
}

// Called before each key is read, because drawing the highlight or asking for a date or division
// prints elsewhere.
void RestCursor(const MenuLayout& layout) {
  screen::Locate(menu::kPromptRow, layout.AnswerColumn());
  screen::SetCursorVisible(true);
}

// Printable keys count in upper case; extended keys as they are.
std::string Upper(std::string key) {
  return key.size() == 1 ? runtime::UCase(key) : key;
}

}  // namespace

void MenuWindow(int itemCount, const std::string& title, const std::vector<std::string>& items, std::string& key,
                std::string& choice) {
  SharedCommon& c = Common();
  const MenuLayout layout = menu::LayoutFor(itemCount, title, items);

  ClearLeftOverMessages();
  // Taken once, before DrawWindow, and used for each later division change.
  const bool divisionNameShown = menu::DivisionNameShown();
  DrawWindow(layout, title, items);

  int current = 1;
  // The old item is redrawn plain before current moves on; in the other order its highlight would
  // stay. Without items there is nothing to index, so it returns at once.
  auto highlight = [&](int item) {
    if (layout.itemCount < 1) return;
    DrawItem(layout, items, current, false);
    current = item;
    DrawItem(layout, items, current, true);
  };
  // The echo shows the key but choice gets the item number: item 10 echoes "0" and returns "10".
  // Clearing key tells the caller that this was not an Escape.
  auto choose = [&](int item) {
    highlight(item);
    screen::Color(c.NormalColour, c.BackColour);
    windows::PrintClipped(menu::kPromptRow, layout.AnswerColumn(), std::string(1, menu::ItemKey(item)));
    choice = std::to_string(item);
    key.clear();
  };

  for (;;) {
    RestCursor(layout);
    key = Upper(keyboard::WaitKey());
    if (key == c.KeyEsc || key == "\x1B" || key == c.KeyPgUp) {
      // Both forms of Escape and KeyPgUp become KeyEsc, so the caller has one value to test;
      // choice is left alone.
      key = c.KeyEsc;
      break;
    }
    if (key == c.KeyShell) {
      DosShellPopup();
    } else if (key == c.KeyUp && layout.itemCount > 0) {
      // Up from the first item wraps to the last, and Down from the last to the first.
      highlight(current == 1 ? layout.itemCount : current - 1);
    } else if (key == c.KeyDown && layout.itemCount > 0) {
      highlight(current == layout.itemCount ? 1 : current + 1);
    } else if (key == c.KeyHome && layout.itemCount > 0) {
      highlight(1);
    } else if (key == c.KeyEnd && layout.itemCount > 0) {
      highlight(layout.itemCount);
    } else if (key == "M") {
      choice = "M";
      key.clear();
      break;
    } else if (key == "D") {
      menu::ChangeAccountingDate();
    } else if (key == "P" && c.DivisionCount > 1) {
      // With a single division "P" falls through to the item test, picks nothing there and ends in
      // the beep.
      menu::ChangeDivision(divisionNameShown);
    } else if (const int item = key.size() == 1 ? menu::ItemOfKey(key[0]) : 0; item >= 1 && item <= layout.itemCount) {
      // A key of an item beyond the menu, such as "5" with four items, beeps as well.
      choose(item);
      break;
    } else if ((key == "\r" || key == c.KeyPgDn) && layout.itemCount > 0) {
      choose(current);
      break;
    } else {
      screen::Beep();
    }
  }
  screen::Color(c.NormalColour, c.BackColour);
}

}  // namespace hal
