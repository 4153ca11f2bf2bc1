/*
 * Drives the pop-up with prepared keys in a temporary directory and judges it by what it leaves
 * behind. The batch files used here write marker files such as ran3.txt, so the test can tell
 * which one ran and that the others did not. The screen is compared cell by cell before and after.
 * The pop-up reads its keys from the keyboard source set by the test, so that source must be in
 * place before DosShellPopup is called.
 */
#include "lib/windows/dos_shell_popup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "lib/common/shared_common.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "platform/shell/own_terminal_test_support.h"

namespace hal {
namespace {

namespace fs = std::filesystem;
namespace k = hal::keys;

// Runs each test in a fresh current directory, where the pop-up looks for
// its batch files.
class DosShellPopupTest : public ::testing::Test {
 protected:
  // The old directory is noted before the switch, for TearDown. The process id in the name keeps
  // test processes running side by side apart, and remove_all clears what an earlier process with
  // the same id may have left.
  void SetUp() override {
    screen::Reset();
    Common() = SharedCommon{};
    keyboard::ScriptKeys({});
    old_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("halshell_test_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
    files::ClearDriveMap();
  }
  // Leaves the temporary directory before removing it, so the process is not left with a current
  // directory that no longer exists.
  void TearDown() override {
    keyboard::SetKeySource(nullptr);
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  static void WriteFile(const std::string& name, const std::string& content) {
    // The stream is a temporary that closes at the end of the statement, so the length on disk is
    // right when the pop-up checks it.
    std::ofstream(name, std::ios::binary) << content;
  }
  fs::path old_, dir_;
};

// Collects whole cells, attribute included, so a comparison also catches a wrong colour under the
// right character.
std::vector<screen::Cell> WholeScreen() {
  std::vector<screen::Cell> cells;
  for (int r = 1; r <= screen::kRows; ++r)
    for (int c = 1; c <= screen::kCols; ++c) cells.push_back(screen::At(r, c));
  return cells;
}

// Gives neighbouring rows different letters and colours, so a row restored in the wrong place or
// with the wrong attribute shows. The cursor ends at 12,34, which the round-trip tests expect
// back.
void PaintBusyScreen() {
  for (int r = 1; r <= screen::kRows; ++r) {
    screen::Color(r % 16, r % 8);
    screen::PrintAt(r, 1, std::string(80, static_cast<char>('A' + r)));
  }
  screen::Color(7, 1);
  screen::Locate(12, 34);
  screen::SetCursorVisible(true);
}

TEST_F(DosShellPopupTest, ChoicesFollowTheBatchFilesPresent) {
  EXPECT_EQ(DosShellChoices(), (std::vector<std::string>{"Go to DOS prompt", "Cancel this operation"}));
  EXPECT_TRUE(fs::is_empty(dir_)) << "looking creates no file";

  WriteFile("HALSHEL1.BAT", "true\n");
  WriteFile("HALSHEL2.BAT", "");
  WriteFile("HALSHEL3.BAT", "true\n");
  EXPECT_EQ(DosShellChoices(), (std::vector<std::string>{"Go to DOS prompt", "Execute HALSHEL1",
                                                         "Execute HALSHEL3", "Cancel this operation"}));
  EXPECT_FALSE(fs::exists("HALSHEL2.BAT")) << "an empty batch file is removed";
  EXPECT_TRUE(fs::exists("HALSHEL1.BAT"));
}

TEST_F(DosShellPopupTest, BatchFileRoundTripComesBackToTheSameScreen) {
  WriteFile("HALSHEL1.BAT", "echo one > ran1.txt\n");
  WriteFile("HALSHEL3.BAT", "echo three > ran3.txt\n");
  PaintBusyScreen();
  const auto before = WholeScreen();

  // Options: 1 DOS prompt, 2 HALSHEL1, 3 HALSHEL3, 4 cancel.
  std::vector<std::string> helpRows;
  // Copies rows 3 to 8 on the first poll, while the help box is up; after the pop-up returns, the
  // restored screen no longer shows them. It answers "3" on every poll, which picks by position:
  // HALSHEL1 is option 2 and HALSHEL3 option 3, as HALSHEL2 is missing.
  struct Watch : keyboard::KeySource {
    std::vector<std::string>* rows;
    std::optional<std::string> Poll(int) override {
      if (rows->empty())
        for (int r = 3; r <= 8; ++r) rows->push_back(screen::RowText(r));
      return std::string("3");
    }
  } watch;
  watch.rows = &helpRows;
  keyboard::SetKeySource(&watch);
  DosShellPopup();
  // The source is a local object, so it is detached before it goes out of scope.
  keyboard::SetKeySource(nullptr);

  EXPECT_TRUE(fs::exists("ran3.txt"));
  EXPECT_FALSE(fs::exists("ran1.txt"));
  EXPECT_TRUE(WholeScreen() == before) << "characters and colours as before";
  EXPECT_EQ(screen::CursorRow(), 12);
  EXPECT_EQ(screen::CursorCol(), 34);
  EXPECT_TRUE(screen::CursorVisible());
  // Not the 7 on 1 that PaintBusyScreen set: the pop-up leaves the block's normal colours as the
  // current ones.
  EXPECT_EQ(screen::Foreground(), Common().NormalColour);
  EXPECT_EQ(screen::Background(), Common().BackColour);

  ASSERT_EQ(helpRows.size(), 6u);
  // Index 4 is column 5. The 73 characters are the box's 72 columns and one of shadow; helpRows[1]
  // is screen row 4, the first text line.
  EXPECT_EQ(helpRows[1].substr(4, 73),
            "\xBA  You have pressed the F6 key. This function takes you to DOS.        \xBA\xB0");
  EXPECT_EQ(helpRows[3].substr(4, 73),
            "\xBA  by typing 'EXIT' at the DOS prompt.                                 \xBA\xB0");
  EXPECT_EQ(helpRows[5].substr(5, 72), std::string(72, '\xB0'));
}

TEST_F(DosShellPopupTest, PromptRoundTripComesBackToTheSameScreen) {
  // The prompt runs on a terminal of its own; what the user types comes
  // from a pipe, and the screen is checked where the pop-up ran.
  const auto seen = hal::testing::InOwnTerminal([] {
    // The findings travel back as a string, because the pop-up runs in a process of its own and
    // the test's checks are made outside it.
    PaintBusyScreen();
    const auto before = WholeScreen();
    int fds[2];
    if (pipe(fds) != 0) return std::string("no pipe");
    const std::string typed = "echo typed > prompt.txt\nEXIT\n";
    if (write(fds[1], typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) return std::string("short write");
    // With the write end closed, the reader meets the end of input after the typed lines instead
    // of waiting for more.
    close(fds[1]);
    // The pipe takes the place of standard input for the shell, while the menu key comes from the
    // script below.
    dup2(fds[0], 0);
    close(fds[0]);
    setenv("SHELL", "/bin/sh", 1);
    keyboard::ScriptKeys({"1"});
    DosShellPopup();
    return std::string(WholeScreen() == before ? "same screen" : "changed screen") + ", cursor " +
           std::to_string(screen::CursorRow()) + "," + std::to_string(screen::CursorCol());
  });
  ASSERT_TRUE(seen.has_value()) << "the pop-up's process did not end by itself";
  EXPECT_EQ(*seen, "same screen, cursor 12,34");
  EXPECT_TRUE(fs::exists("prompt.txt")) << "what was typed at the prompt ran";
}

TEST_F(DosShellPopupTest, CancelAndEscapeRunNothing) {
  WriteFile("HALSHEL1.BAT", "echo one > ran.txt\n");
  // With one batch file the menu is 1 prompt, 2 HALSHEL1, 3 cancel. "3" returns the cancel
  // position and Esc returns 0; both must leave the batch file alone.
  for (const std::string& key : {std::string("3"), k::kEsc}) {
    keyboard::ScriptKeys({key});
    DosShellPopup();
    EXPECT_FALSE(fs::exists("ran.txt"));
  }
}

TEST_F(DosShellPopupTest, BatchFilesAreFoundInAnyCaseAndTheFileNumbersLeftAlone) {
  WriteFile("halshel2.bat", "echo two > ran2.txt\n");
  WriteFile("halshel4.bat", "");
  // Occupies file number 1 before the pop-up looks for batch files, so a search that used or
  // closed that number would be noticed at the end.
  files::OpenRecordNumber(1, "SCRATCH.RND", 16).Write(1, std::string(16, 'x'));
  EXPECT_EQ(DosShellChoices(), (std::vector<std::string>{"Go to DOS prompt", "Execute HALSHEL2", "Cancel this operation"}));
  EXPECT_FALSE(fs::exists("halshel4.bat"));
  keyboard::ScriptKeys({"2"});
  DosShellPopup();
  EXPECT_TRUE(fs::exists("ran2.txt"));
  EXPECT_TRUE(files::IsNumberOpen(1)) << "the scratch file of the phone log or memo editor stays open";
  files::CloseNumber(1);
}

TEST_F(DosShellPopupTest, AllNineBatchFilesKeepCancelReachable) {
  // Each batch file creates a marker carrying its own number, ran1 to ran9.
  for (int n = 1; n <= 9; ++n) WriteFile("HALSHEL" + std::to_string(n) + ".BAT", "echo > ran" + std::to_string(n) + "\n");
  const auto choices = DosShellChoices();
  ASSERT_EQ(choices.size(), 11u);
  EXPECT_EQ(choices.back(), "Cancel this operation");

  // With eleven choices the window is lettered: K is the cancel line, I runs
  // the eighth batch file.
  keyboard::ScriptKeys({"K"});
  DosShellPopup();
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(fs::exists("ran" + std::to_string(n)));
  // Lower case must work as a hot key too. "i" is the ninth letter: choice 9 gives index 7 and so
  // HALSHEL8.
  keyboard::ScriptKeys({"i"});
  DosShellPopup();
  EXPECT_TRUE(fs::exists("ran8"));
  // The bar starts on choice 1. The first Up wraps to choice 11, the cancel line, and the second
  // reaches choice 10, which is index 8 and so HALSHEL9.
  keyboard::ScriptKeys({k::kUp, k::kUp, k::kEnter});
  DosShellPopup();
  EXPECT_TRUE(fs::exists("ran9")) << "the last batch file is reachable";
}

}  // namespace
}  // namespace hal
