/*
 * Shows a framed list of options and waits until a key settles the choice. MakeLayout fixes style,
 * size and position once; the drawing functions and HotKeyOption then read that Layout, so what is
 * painted and what a key picks agree. OptionWindow saves the screen below, runs the key loop and
 * restores the screen when the loop ends. Options count from 1, with element 0 of the vector
 * unused. While the window is open the shared BackColour holds the window's own background, and
 * each way out of the loop passes the code that puts the caller's value back.
 */
#include "lib/windows/option_window.h"

#include <algorithm>
#include <cctype>

#include "lib/common/shared_common.h"
#include "lib/windows/dos_shell_popup.h"
#include "lib/windows/popups.h"
#include "lib/windows/window_frame.h"
#include "lib/screen_io/messages.h"
#include "lib/screen_io/screen_area.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

constexpr int kWindowBackground = 8;  // BackColour while a window is open
// The digits 1 to 9 and 0 give ten hot keys, hence the limit.
constexpr int kMostNumberedOptions = 10;
const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string kCheckListHelp = "Press <space> to toggle 'on' and 'off'.";

enum class Prefix { kNumber, kLetter, kNone };

// The geometry and style of one window. From top downwards come the frame, the title, a rule, the
// options and the bottom frame, with at most one separator among the options.
struct Layout {
  int top = 1, left = 2, count = 0;
  int width = 0, height = 0;
  Prefix prefix = Prefix::kNumber;
  bool numbered = false, arrowsMove = false, checkList = false, checkHelp = false;
  int separatorAbove = 0;  // option with a separator line above it; 0: none

  int Separators() const { return separatorAbove > 0 ? 1 : 0; }
  // Option 1 sits at top + 3. With separatorAbove 3, option 2 is at top + 4, the separator at top
  // + 5 and option 3 at top + 6.
  int OptionRow(int i) const { return top + i + 2 + (separatorAbove > 0 && i >= separatorAbove ? 1 : 0); }
  int BottomRow() const { return top + count + Separators() + 3; }
};

// True for text ending in "[x]" with any one character as x; the mark is therefore the last
// character but one.
bool HasCheckBox(const std::string& option) {
  const size_t n = option.size();
  return n >= 3 && option[n - 1] == ']' && option[n - 3] == '[';
}

std::string PrefixOf(const Layout& lay, int i) {
  switch (lay.prefix) {
    // The remainder makes option 10 show "0", the digit that HotKeyOption accepts for it.
    case Prefix::kNumber: return std::string(1, static_cast<char>('0' + i % 10)) + ". ";
    case Prefix::kLetter: return std::string(1, kLetters[static_cast<size_t>(i - 1)]) + ". ";
    case Prefix::kNone: break;
  }
  return "";
}

// The width includes both edge characters, so the middle is repeated two times fewer.
void DrawFrameRow(int row, int left, const std::string& first, const std::string& middle,
                  const std::string& last, int width) {
  windows::PrintClipped(row, left, first + windows::RepeatText(middle, width - 2) + last);
}

void DrawOption(const Layout& lay, const std::vector<std::string>& options, int i, bool underBar) {
  const SharedCommon& c = Common();
  const int row = lay.OptionRow(i);
  screen::Color(c.ShadowColour, kWindowBackground);
  windows::PrintClipped(row, lay.left, c.DoubleVertical);
  windows::PrintClipped(row, lay.left + lay.width - 1, c.DoubleVertical);
  if (!underBar) {
    screen::Color(c.NormalColour, kWindowBackground);
  } else if (c.ColourScreen != 0) {
    screen::Color(c.InputColour, kWindowBackground);
  } else {
    screen::Color(c.HighlightFore, c.HighlightBack);
  }
  std::string line = "  " + PrefixOf(lay, i) + options[static_cast<size_t>(i)];
  // Fills the line up to the right frame, so redrawing an option also wipes the bar's colour
  // behind a short text.
  line.resize(static_cast<size_t>(lay.width - 2), ' ');
  windows::PrintClipped(row, lay.left + 1, line);
}

void DrawWindow(const Layout& lay, const std::string& title, const std::vector<std::string>& options, int current) {
  const SharedCommon& c = Common();
  const int w = lay.width;
  screen::Color(c.ShadowColour, kWindowBackground);
  DrawFrameRow(lay.top, lay.left, c.DoubleTopLeft, c.DoubleHorizontal, c.DoubleTopRight, w);
  windows::PrintClipped(lay.top + 1, lay.left, c.DoubleVertical);
  windows::PrintClipped(lay.top + 1, lay.left + w - 1, c.DoubleVertical);
  DrawFrameRow(lay.top + 2, lay.left, c.JoinLeftTee, c.SingleHorizontal, c.JoinRightTee, w);
  if (lay.separatorAbove > 0) {
    DrawFrameRow(lay.top + lay.separatorAbove + 2, lay.left, c.DoubleVertical, c.SingleHorizontal, c.DoubleVertical, w);
  }
  DrawFrameRow(lay.BottomRow(), lay.left, c.DoubleBottomLeft, c.DoubleHorizontal, c.DoubleBottomRight, w);

  // The offset may come out below zero for a wide title; a negative length must not reach the
  // string constructor.
  const int leading = std::max(0, CentredOffset(w - 1, static_cast<int>(title.size())));
  std::string titleLine = std::string(static_cast<size_t>(leading), ' ') + title;
  titleLine.resize(static_cast<size_t>(w - 2), ' ');
  screen::Color(c.HighlightFore, c.HighlightBack);
  windows::PrintClipped(lay.top + 1, lay.left + 1, titleLine);

  for (int i = 1; i <= lay.count; ++i) DrawOption(lay, options, i, i == current);
  windows::DrawShadow(lay.top, lay.left, w, lay.BottomRow(), 0);
}

// optionCount is also a result: a numbered list of 12 comes back to the caller as 10. The other
// limits, 26 letters and the size of the vector, change only the layout's own count.
Layout MakeLayout(int top, int left, const std::string& title, int& optionCount,
                  const std::vector<std::string>& options, OptionStyle style, int separatorAbove) {
  Layout lay;
  lay.numbered = style == OptionStyle::kNumbered;
  lay.arrowsMove = style == OptionStyle::kLetteredAcross;
  if (style == OptionStyle::kFirstCharacter) {
    lay.prefix = Prefix::kNone;
  } else {
    lay.prefix = lay.numbered ? Prefix::kNumber : Prefix::kLetter;
  }
  // Element 0 is not an option, so the vector holds one option fewer than its size. An empty
  // vector gives -1, which the max below turns into 0.
  int count = std::min(optionCount, static_cast<int>(options.size()) - 1);
  if (lay.numbered && count > kMostNumberedOptions) count = kMostNumberedOptions;
  if (!lay.numbered && count > static_cast<int>(kLetters.size())) count = static_cast<int>(kLetters.size());
  count = std::max(count, 0);
  if (lay.numbered && optionCount > kMostNumberedOptions) optionCount = kMostNumberedOptions;
  lay.count = count;

  // One option with a check box is enough to make the whole list a check list.
  for (int i = 1; i <= count; ++i) lay.checkList = lay.checkList || HasCheckBox(options[static_cast<size_t>(i)]);
  // True for a check list in any style but the numbered one, the first-character style included. A
  // separator number outside 1 to count is ignored and leaves separatorAbove at 0.
  const bool letteredCheckList = !lay.numbered && lay.checkList;
  if (lay.numbered || letteredCheckList) {
    if (separatorAbove >= 1 && separatorAbove <= count) lay.separatorAbove = separatorAbove;
  }
  lay.checkHelp = letteredCheckList;

  size_t longest = title.size();
  for (int i = 1; i <= count; ++i) longest = std::max(longest, options[static_cast<size_t>(i)].size());
  // Two frame columns, two leading blanks and one trailing blank make 5; a prefix such as "1. "
  // adds 3. A longest text of 21 characters thus gives a numbered window 29 columns wide.
  lay.width = static_cast<int>(longest) + (lay.prefix == Prefix::kNone ? 5 : 8);
  // Frames, title and options, and a row for the separator that the
  // numbered style and a lettered check list may draw: placement and the
  // saved area count it whether or not a separator is drawn.
  lay.height = count + 4 + (lay.numbered || letteredCheckList ? 1 : 0);
  lay.top = top;
  lay.left = left;
  windows::PlaceWindow(lay.top, lay.left, lay.width, lay.height);
  return lay;
}

// The option a hot key picks, 0 when it picks none.
int HotKeyOption(const Layout& lay, const std::vector<std::string>& options, const std::string& key) {
  // Longer strings stand for special keys and never pick an option.
  if (key.size() != 1) return 0;
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  int option = 0;
  if (lay.prefix == Prefix::kNone) {
    // The search stops at the first match, so of two options with the same first letter the upper
    // one is picked.
    for (int i = 1; i <= lay.count && option == 0; ++i) {
      const std::string& text = options[static_cast<size_t>(i)];
      if (!text.empty() && std::toupper(static_cast<unsigned char>(text[0])) == static_cast<unsigned char>(upper)) option = i;
    }
  } else if (lay.prefix == Prefix::kNumber) {
    if (upper >= '1' && upper <= '9') option = upper - '0';
    if (upper == '0') option = 10;
  } else {
    const size_t letter = kLetters.find(upper);
    if (letter != std::string::npos) option = static_cast<int>(letter) + 1;
  }
  // A digit or letter beyond the list picks nothing: "0" means option 10, and with nine options
  // the result is 0.
  return option <= lay.count ? option : 0;
}

bool IsOneOf(const std::string& key, std::initializer_list<const std::string*> keys) {
  return std::any_of(keys.begin(), keys.end(), [&](const std::string* k) { return key == *k; });
}

}  // namespace

// Enter and hot keys return the option with an empty exitKey. Other keys that close the window are
// returned in exitKey, with choice 0, or with the current option in the across style. On a check
// list the marks are changed in the caller's options, and leaving from the last line returns that
// line with KeyEsc.
void OptionWindow(int& windowTop, int& windowLeft, const std::string& title, int& optionCount,
                  std::vector<std::string>& options, OptionStyle style, int separatorAbove,
                  std::string& exitKey, int& choice) {
  SharedCommon& c = Common();
  const Layout lay = MakeLayout(windowTop, windowLeft, title, optionCount, options, style, separatorAbove);
  windowTop = lay.top;
  windowLeft = lay.left;
  // Nothing has been drawn or changed in the block yet, so leaving here needs no restoring.
  if (lay.count < 1) {
    choice = 0;
    exitKey = c.KeyEsc;
    return;
  }

  const int callerBack = c.BackColour;
  // The window with its shadow, as far as it lies on the screen.
  const int saveTop = lay.top, saveLeft = lay.left;
  std::string saved;
  // Must run before the window is drawn. Four lettered options without check boxes at top 10 have
  // height 8: the frame covers rows 10 to 17, and row 18 is saved for the shadow.
  SaveScreenArea(saveTop, saveLeft, std::min(lay.top + lay.height, screen::kRows),
                 std::min(lay.left + lay.width, screen::kCols), saved);
  c.BackColour = kWindowBackground;
  // The caller's choice says where the bar starts; 0 or a number past the end is moved to the
  // nearest option.
  int current = std::clamp(choice, 1, lay.count);
  DrawWindow(lay, title, options, current);
  if (lay.checkHelp) {
    // The help line stands on the bottom screen row, outside the frame, so it takes the caller's
    // background and not the window's.
    screen::Color(c.StatusColour, callerBack);
    windows::PrintClipped(screen::kRows, lay.left + 6, kCheckListHelp);
  }

  // The old line is redrawn plain while current still points to it; only then does the bar move
  // on.
  auto moveBar = [&](int to) {
    DrawOption(lay, options, current, false);
    current = to;
    DrawOption(lay, options, current, true);
  };
  auto finish = [&](int chosen, const std::string& key) {
    choice = chosen;
    exitKey = key;
  };

  for (;;) {
    std::string key = keyboard::InKey();
    if (key.empty()) {
      // Park the cursor in the screen's last cell.
      screen::Put(screen::kRows, screen::kCols, {' ', screen::At(screen::kRows, screen::kCols).attr});
      screen::Locate(screen::kRows, screen::kCols);
      continue;
    }
    const bool onLast = current == lay.count;
    if (key == "\x1B" || key == c.KeyEsc) {
      // Esc leaves an ordinary list from anywhere, but a check list only from its last option;
      // elsewhere it beeps.
      if (!lay.checkList) {
        finish(0, c.KeyEsc);
        break;
      }
      if (onLast) {
        finish(current, c.KeyEsc);
        break;
      }
      screen::Beep();
      continue;
    }
    // In a check list Enter and space both switch the mark, so this must come before the plain
    // Enter below. The last option is the way out and is not switched.
    if (lay.checkList && (key == "\r" || key == " ")) {
      if (onLast) {
        finish(current, c.KeyEsc);
        break;
      }
      std::string& option = options[static_cast<size_t>(current)];
      if (HasCheckBox(option)) {
        char& mark = option[option.size() - 2];
        mark = mark == '*' ? ' ' : '*';
      }
      // Moving the bar redraws the line just left, which is what makes the new mark visible. The
      // last option was dealt with above, so current + 1 stays within the list.
      moveBar(current + 1);
      continue;
    }
    if (key == "\r") {
      finish(current, "");
      break;
    }
    // The bar follows Left and Right in the across style and Up and Down in the others, and wraps
    // round at both ends.
    if (key == (lay.arrowsMove ? c.KeyLeft : c.KeyUp)) {
      moveBar(current == 1 ? lay.count : current - 1);
      continue;
    }
    if (key == (lay.arrowsMove ? c.KeyRight : c.KeyDown)) {
      moveBar(current == lay.count ? 1 : current + 1);
      continue;
    }
    // In the across style Up, Down and these other keys close the window and go back to the caller
    // along with the option under the bar.
    if (lay.arrowsMove && IsOneOf(key, {&c.KeyUp, &c.KeyDown, &c.KeyHome, &c.KeyEnd, &c.KeyInsertLine,
                                        &c.KeyDeleteLine, &c.KeySearch, &c.KeySpareExit, &c.KeyPgUp,
                                        &c.KeyPgDn, &c.KeyMemo, &c.KeyPhone})) {
      finish(current, key);
      break;
    }
    if (!lay.arrowsMove && IsOneOf(key, {&c.KeyInsertLine, &c.KeySearch, &c.KeyPgUp, &c.KeyPgDn, &c.KeyHome})) {
      finish(0, key);
      break;
    }
    // In the across style the memo and phone keys have already closed the window above, so only
    // the shell key gets here. DosShellPopup opens an option window of its own, so OptionWindow is
    // entered a second time; the inner call puts back the BackColour and screen it found, and this
    // loop goes on.
    if (key == c.KeyShell || key == c.KeyMemo || key == c.KeyPhone) {
      if (key == c.KeyShell) {
        DosShellPopup();
      } else if (key == c.KeyMemo) {
        windows::OpenMemoPopup();
      } else {
        windows::OpenPhoneLogPopup();
      }
      continue;
    }
    // Tested after the command keys, so a key configured as a command wins over the same character
    // as a hot key. No Enter is needed: the bar moves to the option and the window closes.
    if (const int option = HotKeyOption(lay, options, key); option > 0) {
      moveBar(option);
      finish(option, "");
      break;
    }
    screen::Beep();
  }

  // Put back before the colour call below, which reads it.
  c.BackColour = callerBack;
  RestoreScreenArea(saveTop, saveLeft, saved);
  screen::Color(c.NormalColour, c.BackColour);
  // The help line can lie outside the saved area, so it is blanked here; its 39 characters fit
  // within the 40 blanks.
  if (lay.checkHelp) windows::PrintClipped(screen::kRows, lay.left + 6, std::string(40, ' '));
}

}  // namespace hal
