/*
 * Plays scripted keys into the dialogues and compares what was on screen during the wait with what
 * remains afterwards. The key source takes a snapshot at each poll, since PressSpace has blanked
 * its text by the time it returns. Tables of cases cover layout, accepted keys, market words and
 * colours, and the centring functions are also checked directly. Each Keys call must come before
 * the dialogue it feeds.
 */
#include "lib/screen_io/messages.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "lib/common/shared_common.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

// Hands out scripted keys and records the screen as it was when each key
// was asked for, so that a test can see what the dialogue showed while it
// waited.
class WatchingKeys : public keyboard::KeySource {
 public:
  explicit WatchingKeys(std::deque<std::string> keys) : keys_(std::move(keys)) {}
  std::optional<std::string> Poll(int) override {
    // Running out of keys throws, so a dialogue that ignores a key it should accept fails the test
    // instead of waiting forever.
    if (keys_.empty()) throw keyboard::ScriptExhausted();
    Seen seen;
    // Screen rows count from 1 but the vector from 0, so rows[11] holds row 12.
    for (int r = 1; r <= 25; ++r) seen.rows.push_back(screen::RowText(r));
    seen.cursorVisible = screen::CursorVisible();
    // The cell left of the cursor holds the last character the dialogue printed, so its attribute
    // shows the colour in use during the wait.
    seen.messageAttr = screen::At(screen::CursorRow(), screen::CursorCol() - 1).attr;
    seen_.push_back(seen);
    std::string key = keys_.front();
    keys_.pop_front();
    return key;
  }
  struct Seen {
    std::vector<std::string> rows;
    bool cursorVisible = false;
    uint8_t messageAttr = 0;
  };
  // Throws when no key was asked for, which exposes a dialogue that returned without waiting.
  const Seen& first() const { return seen_.at(0); }
  size_t asked() const { return seen_.size(); }
  size_t left() const { return keys_.size(); }

 private:
  std::deque<std::string> keys_;
  std::vector<Seen> seen_;
};

// Starts each test from a blank screen and default shared data, with colours 7 on 1. The dialogues
// set the foreground but not the background, so the background chosen here is the one that shows
// up as 0x10 in the expected attributes.
class DialogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    Common() = SharedCommon{};
    Common().NormalColour = 7;
    Common().BackColour = 1;
    screen::Color(7, 1);
  }
  void TearDown() override { keyboard::SetKeySource(nullptr); }
  void Keys(std::deque<std::string> keys) {
    // Replaces the previous source along with its snapshots, so references obtained from first()
    // do not outlive the next Keys call.
    watch_.emplace(std::move(keys));
    keyboard::SetKeySource(&*watch_);
  }
  WatchingKeys& watch() { return *watch_; }
  std::optional<WatchingKeys> watch_;
};

const std::string kEnglishRequest = " Press <space> to continue. ";

// Both sides of the 50-character limit are covered. Length 47 uses span 52: 5 / 2 + 1 = 3.5, so
// column 4. Length 51 uses span 79: 28 / 2 + 1 = 15, with the request below it in the same column.
TEST_F(DialogueTest, PressSpaceLaysOutOneOrTwoLines) {
  struct Case {
    int length;
    int messageColumn;
    bool twoLines;
  };
  // The column is (span - length) / 2 + 1 rounded as a whole, halves to
  // the even neighbour: 2.5 -> 2, 3.5 -> 4.
  const Case cases[] = {{50, 2, false},  {49, 2, false},  {48, 3, false}, {47, 4, false},
                        {46, 4, false},  {0, 27, false},  {51, 15, true}, {52, 14, true},
                        {53, 14, true},  {54, 14, true},  {56, 12, true}};
  for (const Case& c : cases) {
    // Clears what the previous case left, so the blank-row checks concern this length alone.
    screen::Reset();
    const std::string message(static_cast<size_t>(c.length), 'm');
    Keys({" "});
    PressSpace(message, 12, 0);
    const auto& rows = watch().first().rows;
    const size_t col = static_cast<size_t>(c.messageColumn - 1);
    // Length 0 compares an empty text here; for that case the request check below carries the
    // proof, expecting it from column 27.
    EXPECT_EQ(rows[11].substr(col, message.size()), message) << c.length;
    if (c.twoLines) {
      EXPECT_EQ(rows[12].substr(col, kEnglishRequest.size()), kEnglishRequest) << c.length;
    } else {
      EXPECT_EQ(rows[11].substr(col + message.size(), kEnglishRequest.size()), kEnglishRequest) << c.length;
      EXPECT_EQ(rows[12], std::string(80, ' ')) << c.length;
    }
    EXPECT_TRUE(watch().first().cursorVisible);
    // Afterwards the rows are blank and the cursor hidden.
    EXPECT_EQ(screen::RowText(12), std::string(80, ' ')) << c.length;
    EXPECT_EQ(screen::RowText(13), std::string(80, ' ')) << c.length;
    EXPECT_FALSE(screen::CursorVisible());
  }
}

// The tightest one-line case: the message fills columns 2 to 51 and the 28-character request
// columns 52 to 79, leaving one blank at either edge.
TEST_F(DialogueTest, FiftyCharactersFillColumnsTwoToSeventyNine) {
  Keys({"\r"});
  PressSpace(std::string(50, 'x'), 5, 0);
  const std::string& row = watch().first().rows[4];
  EXPECT_EQ(row[0], ' ');
  EXPECT_EQ(row.substr(1, 50), std::string(50, 'x'));
  EXPECT_EQ(row.substr(51, 28), kEnglishRequest);
  EXPECT_EQ(row[79], ' ');
}

TEST_F(DialogueTest, PressSpaceWaitsForSpaceOrEnterOnly) {
  // The length is passed explicitly because the code starts with a NUL, which would otherwise end
  // the string at once.
  const std::string esc = "\x1B", f1 = std::string("\0;", 2);
  for (const std::string& ender : {std::string(" "), std::string("\r")}) {
    // Five keys are ignored, among them "\n", as Enter is expected as "\r". The sixth ends the
    // wait, and the seventh must stay in the queue for whoever reads next.
    Keys({esc, "a", "Y", f1, "\n", ender, "left over"});
    PressSpace("Done", 20, 0);
    EXPECT_EQ(watch().asked(), 6u);
    EXPECT_EQ(watch().left(), 1u);
  }
}

TEST_F(DialogueTest, PressSpaceRequestByMarket) {
  struct Case {
    std::string market;
    std::string request;
  };
  // Only "F" selects French; an unknown code and an empty one both fall back to English.
  const Case cases[] = {{"U", kEnglishRequest}, {"C", kEnglishRequest}, {"B", kEnglishRequest},
                        {"F", " <Espace> pour continuer. "}, {"X", kEnglishRequest}, {"", kEnglishRequest}};
  for (const Case& c : cases) {
    Common().MarketCode = c.market;
    Keys({" "});
    PressSpace("Hi", 3, 0);
    EXPECT_NE(watch().first().rows[2].find("Hi" + c.request), std::string::npos) << c.market;
  }
}

TEST_F(DialogueTest, PressSpaceColourAndNormalColourAfter) {
  Common().NormalColour = 3;
  Common().ShadowColour = 12;
  Keys({" "});
  PressSpace("Careful", 10, Common().ShadowColour);
  // The attribute holds the background in its upper half and the foreground in the lower:
  // background 1 and colour 12 give 0x1C.
  EXPECT_EQ(watch().first().messageAttr, 0x10 | 12);  // background kept
  EXPECT_EQ(screen::Foreground(), 3);
  EXPECT_EQ(screen::Background(), 1);

  Keys({" "});
  PressSpace("Plain", 10, 0);
  EXPECT_EQ(watch().first().messageAttr, 0x10 | 3);
  Keys({" "});
  // A negative colour is treated like 0 and falls back to NormalColour.
  PressSpace("Plain", 10, -4);
  EXPECT_EQ(watch().first().messageAttr, 0x10 | 3);
}

TEST_F(DialogueTest, YesNoAnswersByKeyAndMarket) {
  struct Case {
    std::string market;
    std::vector<std::string> keys;  // the last one answers
    std::string answer;
    std::string word;
  };
  // The letters depend on the market while the digits do not: "O" is passed over in market U but
  // means yes in F, where "Y" and "y" are passed over until "1" answers.
  const Case cases[] = {
      {"U", {"Y"}, "Y", "Yes"},          {"U", {"y"}, "Y", "Yes"},
      {"U", {"1"}, "Y", "Yes"},          {"U", {"N"}, "N", "No "},
      {"U", {"n"}, "N", "No "},          {"U", {"0"}, "N", "No "},
      {"U", {"O", "o", "x", "\x1B", "\r", "2", "n"}, "N", "No "},
      {"B", {"y"}, "Y", "Yes"},          {"C", {"0"}, "N", "No "},
      {"F", {"O"}, "Y", "Oui"},          {"F", {"o"}, "Y", "Oui"},
      {"F", {"Y", "y", "1"}, "Y", "Oui"}, {"F", {"n"}, "N", "Non"},
      {"Q", {"y"}, "Y", "Yes"},
  };
  for (const Case& c : cases) {
    screen::Reset();
    Common().MarketCode = c.market;
    Keys(std::deque<std::string>(c.keys.begin(), c.keys.end()));
    int column = 10;
    // The initial text must be replaced, which shows that the answer does not depend on what the
    // caller passed in.
    std::string answer = "junk";
    YesNoPrompt("Print it", 5, column, false, answer, 0);
    const std::string hint = c.market == "F" ? " (o/n)" : " (y/n)";
    EXPECT_EQ(answer, c.answer) << c.market << " " << c.keys.back();
    // 19 characters from column 10 are the question (8), the hint (6), "? " (2) and the word (3).
    EXPECT_EQ(screen::TextAt(5, 10, 19), "Print it" + hint + "? " + c.word) << c.market;
    EXPECT_EQ(watch().left(), 0u) << "keys after the answer must stay unread";
    EXPECT_EQ(column, 10);
  }
}

TEST_F(DialogueTest, YesNoCentresAndReturnsTheColumn) {
  struct Case {
    int length, column;
  };
  // (68 - length) / 2 + 1: 24.5 -> 24, 23.5 -> 24, 22.5 -> 22, 21.5 -> 22.
  const Case cases[] = {{20, 25}, {21, 24}, {22, 24}, {23, 24}, {25, 22}, {27, 22}, {68, 1}};
  for (const Case& c : cases) {
    Keys({"y"});
    int column = 0;
    std::string answer;
    const std::string question(static_cast<size_t>(c.length), 'q');
    YesNoPrompt(question, 8, column, false, answer, 0);
    EXPECT_EQ(column, c.column) << c.length;
  }
  // A caller that keeps the variable asks at the same place next time.
  Keys({"y"});
  int column = 0;
  std::string answer;
  YesNoPrompt(std::string(20, 'a'), 8, column, false, answer, 0);
  screen::Reset();
  Keys({"n"});
  // Centred by itself, this 14-character question would start in column 28; the 25 kept from the
  // first call wins because it is not 0.
  YesNoPrompt("Other question", 9, column, false, answer, 0);
  EXPECT_EQ(column, 25);
  EXPECT_EQ(screen::TextAt(9, 25, 14), "Other question");
}

TEST_F(DialogueTest, YesNoEraseBlanksInBackColour) {
  Common().BackColour = 1;
  Common().NormalColour = 7;
  // Filling the row with marks reveals exactly which cells the erase touches: columns 30 to 48,
  // with 29 marks left before them and 32 after.
  screen::PrintAt(6, 1, std::string(80, '#'));
  Keys({"n"});
  int column = 30;
  std::string answer;
  YesNoPrompt("Erase me", 6, column, true, answer, 14);
  EXPECT_EQ(answer, "N");
  EXPECT_TRUE(watch().first().cursorVisible);
  EXPECT_FALSE(screen::CursorVisible());
  // Question (8) + hint (6) + "? " + word (3) = 19 = length + 11.
  EXPECT_EQ(screen::TextAt(6, 30, 19), std::string(19, ' '));
  // Foreground and background are both 1, because the blanks are written in BackColour.
  EXPECT_EQ(screen::At(6, 30).attr, 0x11);
  EXPECT_EQ(screen::TextAt(6, 1, 29), std::string(29, '#'));
  EXPECT_EQ(screen::TextAt(6, 49, 32), std::string(32, '#'));
  EXPECT_EQ(screen::Foreground(), 7);
}

TEST_F(DialogueTest, YesNoColours) {
  Common().NormalColour = 2;
  Keys({"y"});
  int column = 1;
  std::string answer;
  YesNoPrompt("Go", 4, column, false, answer, 13);
  EXPECT_EQ(screen::At(4, 1).attr, 0x10 | 13);    // question in the caller's colour
  // "Go" takes columns 1 and 2, the hint 3 to 8 and "? " 9 and 10, so column 12 is the middle
  // letter of "Yes".
  EXPECT_EQ(screen::At(4, 12).attr, 0x10 | 2);    // the word in NormalColour
  EXPECT_EQ(screen::Foreground(), 2);
  Keys({"y"});
  YesNoPrompt("Go", 5, column, false, answer, 0);
  EXPECT_EQ(screen::At(5, 1).attr, 0x10 | 2);
}

// Column and offset are rounded separately, so their difference varies: span 52 gives 4 and 2 for
// length 47, 2 and 2 for length 49, and 2 and 1 for length 50.
TEST(CentredColumnTest, TheWholeColumnIsRoundedHalvesToEven) {
  struct Case {
    int span, length, column, offset;
  };
  const Case cases[] = {
      {79, 51, 15, 14}, {79, 50, 16, 14},  // 15.5 -> 16; offset 14.5 -> 14
      {79, 48, 16, 16},                    // 16.5 -> 16; offset 15.5 -> 16
      {52, 47, 4, 2},   {52, 49, 2, 2},  {52, 50, 2, 1}, {68, 20, 25, 24},
      {79, 79, 1, 0},   {28, 15, 8, 6},  {28, 17, 6, 6}, {80, 29, 26, 26},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CentredColumn(c.span, c.length), c.column) << c.span << " " << c.length;
    EXPECT_EQ(CentredOffset(c.span, c.length), c.offset) << c.span << " " << c.length;
  }
}

}  // namespace
}  // namespace hal
