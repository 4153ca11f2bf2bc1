/*
 * Runs the two keyboard dialogues on top of the screen and keyboard layers. Each picks its words
 * by market, draws its text in the requested colour, shows the cursor and loops on WaitKey until
 * an accepted key arrives, then hides the cursor and restores NormalColour. Placement comes from
 * shared centring arithmetic that rounds halves to even.
 */
#include "lib/screen_io/messages.h"

#include <string_view>

#include "lib/common/shared_common.h"
#include "platform/keyboard/keyboard.h"
#include "platform/runtime/conversions.h"
#include "platform/screen/screen.h"

namespace hal {

namespace {

constexpr int kOneLineLimit = 50;
constexpr int kBlankWidth = 79;

struct MarketWords {
  std::string_view pressSpace;
  std::string_view yesKeys;
  std::string_view noKeys;
  std::string_view yesWord;
  std::string_view noWord;
  std::string_view hint;
};

// Markets other than the four known ones get the English words.
const MarketWords& WordsFor(const std::string& marketCode) {
  // In both languages the hint has 6 characters and the answer words have 3, hence the blank in
  // "No "; the erase width in YesNoPrompt relies on this.
  static const MarketWords kEnglish{" Press <space> to continue. ", "Yy1", "Nn0", "Yes", "No ", " (y/n)"};
  static const MarketWords kFrench{" <Espace> pour continuer. ", "Oo1", "Nn0", "Oui", "Non", " (o/n)"};
  return marketCode == "F" ? kFrench : kEnglish;
}

int ForegroundOrNormal(int colour) { return colour > 0 ? colour : Common().NormalColour; }

// The size test keeps out multi-character key codes as well as the empty string.
bool IsOneOf(const std::string& key, std::string_view choices) {
  return key.size() == 1 && choices.find(key[0]) != std::string_view::npos;
}

void BlankRow(int row) {
  screen::SetCursorVisible(false);
  screen::PrintAt(row, 1, std::string(kBlankWidth, ' '));
}

}  // namespace

// The 1 is added before rounding, so the result is not simply CentredOffset plus 1: span 79 and
// length 50 give 15.5, thus 16, while the offset is 14.5, thus 14.
int CentredColumn(int span, int length) {
  return static_cast<int>(runtime::RoundHalfEven((span - length) / 2.0 + 1));
}

int CentredOffset(int span, int length) {
  return static_cast<int>(runtime::RoundHalfEven((span - length) / 2.0));
}

void PressSpace(const std::string& message, int row, int colour) {
  const MarketWords& words = WordsFor(Common().MarketCode);
  screen::SetForeground(ForegroundOrNormal(colour));
  const int length = static_cast<int>(message.size());
  const bool twoLines = length > kOneLineLimit;
  if (twoLines) {
    const int column = CentredColumn(kBlankWidth, length);
    screen::PrintAt(row, column, message);
    screen::PrintAt(row + 1, column, words.pressSpace);
  } else {
    // 52 is 80 less the 28 characters of the English request. At the limit of 50 the message
    // starts in column 2 and the request ends in column 79.
    screen::PrintAt(row, CentredColumn(52, length), message);
    screen::Print(words.pressSpace);
  }
  screen::SetCursorVisible(true);
  for (;;) {
    const std::string key = keyboard::WaitKey();
    if (key == " " || key == "\r") break;
  }
  BlankRow(row);
  if (twoLines) BlankRow(row + 1);
  screen::SetForeground(Common().NormalColour);
}

void YesNoPrompt(const std::string& question, int row, int& column, bool erase,
                 std::string& answer, int colour) {
  const SharedCommon& c = Common();
  const MarketWords& words = WordsFor(c.MarketCode);
  answer = "";
  screen::SetForeground(ForegroundOrNormal(colour));
  const int length = static_cast<int>(question.size());
  // 68 is 79 less the 11 characters that follow the question, so question and answer are centred
  // together. The result is written back, and a later call with the same variable reuses that
  // column.
  if (column == 0) column = CentredColumn(68, length);
  screen::PrintAt(row, column, question);
  screen::Print(words.hint);
  screen::Print("? ");
  screen::SetCursorVisible(true);
  std::string key;
  do {
    key = keyboard::WaitKey();
  } while (!IsOneOf(key, words.yesKeys) && !IsOneOf(key, words.noKeys));
  // The colour changes before the word is printed, so the echoed answer appears in NormalColour.
  screen::SetForeground(c.NormalColour);
  screen::SetCursorVisible(false);
  const bool yes = IsOneOf(key, words.yesKeys);
  answer = yes ? "Y" : "N";
  screen::Print(yes ? words.yesWord : words.noWord);
  if (erase) {
    screen::SetForeground(c.BackColour);
    // 11 covers the hint (6), "? " (2) and the word (3).
    screen::PrintAt(row, column, std::string(static_cast<size_t>(length) + 11, ' '));
  }
  screen::SetForeground(c.NormalColour);
}

}  // namespace hal
