#include "lib/switch_field/edit_switch_field.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include <optional>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/windows/popups_test_support.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "platform/shell/own_terminal_test_support.h"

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
    std::string key = "unset", text = c.start;
    // Any flag other than 0 is on.
    EditSwitchField(24, 52, c.maxLength, c.upperCase != 0, c.numeric != 0, false, c.masked != 0, c.exitKeys != 0,
                    c.maxLength, c.switches, key, text);
    EXPECT_EQ(text, c.text) << c.what;
    EXPECT_EQ(key, c.exitKey) << c.what;
    EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u) << c.what;
    EXPECT_EQ(popups.memoCalls(), c.memoCalls) << c.what;
    EXPECT_EQ(popups.phoneLogCalls(), c.phoneCalls) << c.what;
    EXPECT_EQ(Common().PopupContext, "@SEARCH") << c.what;
  }
}

TEST_F(EditSwitchFieldTest, ColoursAreSetOnTheBackColour) {
  Common().InputColour = 14;
  Common().NormalColour = 3;
  Common().BackColour = 2;
  screen::Color(7, 0);
  keyboard::ScriptKeys({"a", "\r"});
  std::string key, text;
  EditSwitchField(24, 32, 30, false, false, false, false, false, 30, "", key, text);
  EXPECT_EQ(screen::Foreground(), 3);
  EXPECT_EQ(screen::Background(), 2);
  EXPECT_EQ(screen::At(24, 32).ch, 'a');
  EXPECT_EQ(screen::At(24, 32).attr, (2 << 4) | 3);
}

// Fills the screen with every attribute, blinking and bright backgrounds
// included, and a character per cell.
void PaintEveryAttribute() {
  for (int r = 1; r <= screen::kRows; ++r) {
    for (int col = 1; col <= screen::kCols; ++col) {
      screen::Put(r, col, screen::Cell{static_cast<uint8_t>(33 + (r * 7 + col) % 90),
                                       static_cast<uint8_t>((r * screen::kCols + col) % 256)});
    }
  }
}

std::vector<screen::Cell> WholeScreen() {
  std::vector<screen::Cell> cells;
  for (int r = 1; r <= screen::kRows; ++r) {
    for (int col = 1; col <= screen::kCols; ++col) cells.push_back(screen::At(r, col));
  }
  return cells;
}

// Hands out "1", the shell key, then notes the screen, the cursor and the
// text the shell left on its first row as the shell came back, then "2"
// and Enter.
class ShellWatch : public keyboard::KeySource {
 public:
  std::optional<std::string> Poll(int) override {
    switch (n_++) {
      case 0: return std::string("1");
      case 1:
        before = WholeScreen();
        return keys::kF6;
      case 2:
        after = WholeScreen();
        row = screen::CursorRow();
        col = screen::CursorCol();
        return std::string("2");
      default: return std::string("\r");
    }
  }
  std::vector<screen::Cell> before, after;
  int row = 0, col = 0;

 private:
  int n_ = 0;
};

// Typed at the prompt through a pipe: a command, then the word that leaves.
std::string TypeAtPrompt(const std::string& typed) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  if (write(fds[1], typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) return "short write";
  close(fds[1]);
  dup2(fds[0], 0);
  close(fds[0]);
  setenv("SHELL", "/bin/sh", 1);
  return "";
}

TEST_F(EditSwitchFieldTest, ShellKeyPutsBackEveryCellAndTheCursor) {
  const struct {
    int colourScreen;
    const char* leave;
  } cases[] = {{1, "EXIT"}, {7, "exit"}, {9, "EXIT"}, {2, "exit"}};
  const std::string marker = ::testing::TempDir() + "switch_shell_prompt.txt";
  for (const auto& c : cases) {
    std::filesystem::remove(marker);
    const auto seen = hal::testing::InOwnTerminal([&] {
      const std::string problem = TypeAtPrompt("echo typed > '" + marker + "'\n" + c.leave + "\n");
      if (!problem.empty()) return problem;
      screen::Reset();
      Common() = SharedCommon{};
      Common().ColourScreen = c.colourScreen;
      PaintEveryAttribute();
      ShellWatch watch;
      keyboard::SetKeySource(&watch);
      std::string key, text;
      EditSwitchField(24, 52, 6, true, false, false, false, true, 6, "", key, text);
      keyboard::SetKeySource(nullptr);
      return std::string(watch.after == watch.before ? "same screen" : "changed screen") + ", cursor " +
             std::to_string(watch.row) + "," + std::to_string(watch.col) + ", value " + text;
    });
    ASSERT_TRUE(seen.has_value()) << "the editor's process did not end by itself";
    EXPECT_EQ(*seen, "same screen, cursor 24,53, value 12") << "ColourScreen " << c.colourScreen;
    EXPECT_TRUE(std::filesystem::exists(marker)) << "what was typed at the prompt ran";
  }
  std::filesystem::remove(marker);
}

TEST_F(EditSwitchFieldTest, ShellShowsItsLineOnAClearScreenAndOnTheTerminal) {
  // The screen the prompt runs on, as a front end was last shown it with
  // the shell's line on row 1; and what reached the terminal's output.
  const auto seen = hal::testing::InOwnTerminal([&] {
    const std::string problem = TypeAtPrompt("EXIT\n");
    if (!problem.empty()) return problem;
    int out[2];
    if (pipe(out) != 0) return std::string("no pipe");
    dup2(out[1], 1);
    close(out[1]);
    screen::Reset();
    PaintEveryAttribute();
    class Seen : public screen::FrontEnd {
     public:
      void Present(const uint8_t*, int, int, bool cursorVisible) override {
        if (screen::RowText(1).starts_with("Enter")) {
          first = screen::RowText(1) + "|" + screen::RowText(2) + "|" + std::to_string(screen::At(1, 1).attr) +
                  (cursorVisible ? "|cursor" : "|no cursor");
        }
      }
      void Bell() override {}
      std::string first;
    } frontEnd;
    screen::SetFrontEnd(&frontEnd);
    SwitchFieldShell();
    screen::SetFrontEnd(nullptr);
    close(1);
    std::string shown;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) shown.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    return frontEnd.first + "\n" + shown.substr(0, shown.find('\n') + 1);
  });
  ASSERT_TRUE(seen.has_value());
  std::string line = kSwitchShellLine;
  line.resize(80, ' ');
  EXPECT_EQ(*seen, line + "|" + std::string(80, ' ') + "|7|cursor\n" + kSwitchShellLine + "\n");
}

}  // namespace
}  // namespace hal
