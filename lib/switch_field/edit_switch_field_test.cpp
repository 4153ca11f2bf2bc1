#include "lib/switch_field/edit_switch_field.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/windows/popups_test_support.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

namespace k = hal::keys;

class EditSwitchFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    Common() = SharedCommon{};
    keyboard::ScriptKeys({});
  }
};

struct Case {
  const char* what;
  int maxLength;
  int upperCase, numeric, masked, exitKeys;
  const char* switches;
  std::string start;
  std::vector<std::string> keys;
  std::string text, exitKey;
  int memoCalls = 0, phoneCalls = 0;
};

TEST_F(EditSwitchFieldTest, KeysTable) {
  const std::string F11 = k::kF11, F12 = k::kF12;
  const Case cases[] = {
      {"switch character in an empty numeric field", 13, 0, -1, 0, 0, "DdCc", "", {"c"}, "c", ""},
      {"amount then a switch character", 13, 0, -1, 0, 0, "DdCc", "", {"1", "5", "0", "0", "d"}, "1500d", ""},
      {"letters other than switches refused in a numeric field", 13, 0, -1, 0, 0, "DdCc", "",
       {"x", "1", "\r"}, "1", ""},
      {"no switch characters: a letter is only a letter", 6, -1, 0, 0, -1, "", "", {"d", "c", "\r"}, "DC", ""},
      {"exit keys off: Escape and arrows ignored", 13, 0, -1, 0, 0, "DdCc", "",
       {"\x1B", k::kUp, k::kDown, k::kPgUp, "7", "\r"}, "7", ""},
      {"exit keys on: Escape returned", 6, -1, 0, 0, -1, "", "", {"1", "\x1B"}, "1", Common().KeyEsc},
      {"exit keys on: Up returned", 6, -1, 0, 0, -1, "", "", {k::kUp}, "", k::kUp},
      {"memo key with exit keys on ends as Enter", 6, -1, 0, 0, -1, "", "", {"4", "2", F11}, "42", "", 1, 0},
      {"phone key with exit keys on ends as Enter", 6, -1, 0, 0, -1, "", "", {"4", F12}, "4", "", 0, 1},
      {"memo and phone keys with exit keys off go on editing", 30, 0, 0, 0, 0, "", "",
       {F11, F12, "a", "\r"}, "a", "", 1, 1},
      {"arrow-end flag means nothing: Left moves inside the field", 6, -1, 0, 0, -2, "", "",
       {"a", "b", k::kLeft, "x", "\r"}, "AX", ""},
      {"scanner flag means nothing: input stops at the length", 3, -1, 0, -9, -1, "", "",
       {"a", "b", "c", "d", "\r"}, "ABC", ""},
  };
  for (const Case& c : cases) {
    SetUp();
    windows::testing::CountingPopups popups;
    Common().PopupContext = "@SEARCH";
    keyboard::ScriptKeys(c.keys);
    int masked = c.masked, exitKeys = c.exitKeys;
    std::string key = "unset", text = c.start;
    EditSwitchField(24, 52, c.maxLength, c.upperCase, c.numeric, 0, masked, exitKeys, c.maxLength, c.switches, key,
                    text);
    EXPECT_EQ(text, c.text) << c.what;
    EXPECT_EQ(key, c.exitKey) << c.what;
    EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u) << c.what;
    EXPECT_EQ(popups.memoCalls(), c.memoCalls) << c.what;
    EXPECT_EQ(popups.phoneLogCalls(), c.phoneCalls) << c.what;
    EXPECT_EQ(Common().PopupContext, "@SEARCH") << c.what;
    EXPECT_EQ(masked, c.masked) << c.what;
    EXPECT_EQ(exitKeys, c.exitKeys) << c.what;
  }
}

TEST_F(EditSwitchFieldTest, ColoursAreSetOnTheBackColour) {
  Common().InputColour = 14;
  Common().NormalColour = 3;
  Common().BackColour = 2;
  screen::Color(7, 0);
  keyboard::ScriptKeys({"a", "\r"});
  int masked = 0, exitKeys = 0;
  std::string key, text;
  EditSwitchField(24, 32, 30, 0, 0, 0, masked, exitKeys, 30, "", key, text);
  EXPECT_EQ(screen::Foreground(), 3);
  EXPECT_EQ(screen::Background(), 2);
  EXPECT_EQ(screen::At(24, 32).ch, 'a');
  EXPECT_EQ(screen::At(24, 32).attr, (2 << 4) | 3);
}

// A shell that leaves at once stands for the user typing EXIT.
class ShellAsExit {
 public:
  ShellAsExit() {
    const char* old = getenv("SHELL");
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("SHELL", "/bin/true", 1);
  }
  ~ShellAsExit() {
    if (had_) {
      setenv("SHELL", old_.c_str(), 1);
    } else {
      unsetenv("SHELL");
    }
  }

 private:
  bool had_ = false;
  std::string old_;
};

TEST_F(EditSwitchFieldTest, ShellKeyPutsBackEveryCellAndTheCursor) {
  ShellAsExit shell;
  for (int colourScreen : {1, 7, 9}) {
    SetUp();
    Common().ColourScreen = colourScreen;
    // Every attribute, blinking and bright backgrounds included.
    for (int r = 1; r <= screen::kRows; ++r) {
      for (int col = 1; col <= screen::kCols; ++col) {
        screen::Put(r, col, screen::Cell{static_cast<uint8_t>(33 + (r * 7 + col) % 90),
                                         static_cast<uint8_t>((r * screen::kCols + col) % 256)});
      }
    }
    std::vector<screen::Cell> before;
    for (int r = 1; r <= screen::kRows; ++r) {
      for (int col = 1; col <= screen::kCols; ++col) before.push_back(screen::At(r, col));
    }
    int masked = 0, exitKeys = -1;
    std::string key, text;
    std::vector<screen::Cell> afterShell;
    int rowAfter = 0, colAfter = 0;
    // Looks at the screen when the shell has come back, before the next key.
    class Watch : public keyboard::KeySource {
     public:
      Watch(std::vector<screen::Cell>& cells, int& row, int& col) : cells_(cells), row_(row), col_(col) {}
      std::optional<std::string> Poll(int) override {
        switch (n_++) {
          case 0: return std::string("1");
          case 1: return keys::kF6;
          case 2:
            for (int r = 1; r <= screen::kRows; ++r) {
              for (int c = 1; c <= screen::kCols; ++c) cells_.push_back(screen::At(r, c));
            }
            row_ = screen::CursorRow();
            col_ = screen::CursorCol();
            return std::string("2");
          default: return std::string("\r");
        }
      }

     private:
      std::vector<screen::Cell>& cells_;
      int& row_;
      int& col_;
      int n_ = 0;
    } watch(afterShell, rowAfter, colAfter);
    keyboard::SetKeySource(&watch);
    EditSwitchField(24, 52, 6, -1, 0, 0, masked, exitKeys, 6, "", key, text);
    keyboard::SetKeySource(nullptr);
    EXPECT_EQ(text, "12");
    ASSERT_EQ(afterShell.size(), before.size());
    size_t differing = 0;
    for (size_t i = 0; i < before.size(); ++i) {
      const int row = static_cast<int>(i) / screen::kCols + 1;
      const int col = static_cast<int>(i) % screen::kCols + 1;
      if (row == 24 && col >= 52 && col < 58) continue;  // the field itself
      if (!(afterShell[i] == before[i])) ++differing;
    }
    EXPECT_EQ(differing, 0u) << "ColourScreen " << colourScreen;
    EXPECT_EQ(rowAfter, 24);
    EXPECT_EQ(colAfter, 53);
  }
}

}  // namespace
}  // namespace hal
