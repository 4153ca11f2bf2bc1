/*
 * Steps out of the program to a command prompt or to one of the numbered batch files, and puts the
 * screen back afterwards. DosShellPopup saves the screen and cursor, draws the help box, lets
 * OptionWindow pick a line, runs what was picked and restores the screen. The menu lines and the
 * mapping from choice to file both come from one list of usable batch numbers, so that list must
 * not be built again between showing the menu and acting on it.
 */
#include "lib/windows/dos_shell_popup.h"

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/screen_io/screen_area.h"
#include "lib/windows/option_window.h"
#include "lib/windows/window_frame.h"
#include "platform/files/dos_files.h"
#include "platform/files/dos_names.h"
#include "platform/screen/screen.h"
#include "platform/shell/shell.h"

namespace hal {
namespace {

const char* const kHelpLines[] = {
    "You have pressed the F6 key. This function takes you to DOS.",
    "You can return to this position and continue working in Haldoren",
    "by typing 'EXIT' at the DOS prompt.",
};
const std::string kTitle = "DOS Shell Operations";
const std::string kGoToPrompt = "Go to DOS prompt";
const std::string kExecute = "Execute HALSHEL";
const std::string kCancel = "Cancel this operation";
constexpr int kMostNumberedChoices = 10;
constexpr int kCheckBatchFilesStep = 110;  // location reported by the error handler

std::string BatchFileName(int n) { return "HALSHEL" + std::to_string(n) + ".BAT"; }

// The batch files worth offering, by number. An empty one is deleted. The
// check works on names only and keeps away from the numbered files, which
// the phone log, the memo editor or the field search window may hold open.
std::vector<int> UsableBatchFiles() {
  // A single wildcard listing comes first, so a directory without such files costs one lookup
  // instead of nine. The pattern can also match a name without a digit; the loop below offers
  // numbers 1 to 9 only.
  std::vector<int> usable;
  const bool any = !errors::Guard(kCheckBatchFilesStep, [] { return files::ListFiles("HALSHEL?.BAT"); }).empty();
  if (!any) return usable;
  for (int n = 1; n <= 9; ++n) {
    const std::string name = BatchFileName(n);
    // The test for existence comes before the one for length. A file with content is offered; one
    // of length zero is deleted and left out. An error in any of these steps is reported under the
    // same location.
    const bool worthOffering = errors::Guard(kCheckBatchFilesStep, [&] {
      if (!files::FileExists(name)) return false;
      if (files::FileLength(name) > 0) return true;
      files::DeleteFile(name);
      return false;
    });
    if (worthOffering) usable.push_back(n);
  }
  return usable;
}

// The order is fixed: the prompt is choice 1, the batch files follow from choice 2, and cancel
// comes last. DosShellPopup works out the file from this position.
std::vector<std::string> ChoicesFor(const std::vector<int>& batchFiles) {
  std::vector<std::string> choices{kGoToPrompt};
  for (int n : batchFiles) choices.push_back(kExecute + std::to_string(n));
  choices.push_back(kCancel);
  return choices;
}

void DrawHelpBox() {
  const SharedCommon& c = Common();
  const std::string shadow(1, windows::kShadowCharacter);
  screen::SetCursorVisible(false);
  screen::Color(c.ShadowColour, c.BackColour);
  windows::PrintClipped(3, 5, c.DoubleTopLeft + windows::RepeatText(c.DoubleHorizontal, 70) + c.DoubleTopRight);
  int row = 4;
  for (const char* line : kHelpLines) {
    std::string text = line;
    // Two blanks and 68 characters fill the 70 columns between the frames, so the right edge and
    // its shadow line up with the top and bottom rows.
    text.resize(68, ' ');
    windows::PrintClipped(row++, 5, c.DoubleVertical + "  " + text + c.DoubleVertical + shadow);
  }
  windows::PrintClipped(7, 5, c.DoubleBottomLeft + windows::RepeatText(c.DoubleHorizontal, 70) + c.DoubleBottomRight + shadow);
  // The shadow row starts one column right of the box and one row below it: columns 6 to 77
  // against the box's 5 to 76.
  windows::PrintClipped(8, 6, windows::RepeatText(shadow, 72));
}

}  // namespace

std::vector<std::string> DosShellChoices() { return ChoicesFor(UsableBatchFiles()); }

void DosShellPopup() {
  SharedCommon& c = Common();
  // Read before anything is drawn, since the box and the window both move the cursor.
  const int cursorRow = screen::CursorRow(), cursorCol = screen::CursorCol();
  std::string savedScreen;
  SaveScreenArea(1, 1, screen::kRows, screen::kCols, savedScreen);

  const std::vector<int> batchFiles = UsableBatchFiles();
  const std::vector<std::string> choices = ChoicesFor(batchFiles);
  DrawHelpBox();

  // OptionWindow counts its options from 1, so element 0 is a filler.
  std::vector<std::string> options{""};
  options.insert(options.end(), choices.begin(), choices.end());
  // Variables and not literals, because OptionWindow takes them by reference and may change the
  // position and the count.
  int top = 10, left = 40, count = static_cast<int>(choices.size()), choice = 1;
  // Ten numbered options would leave "Cancel this operation" out: more
  // choices are lettered instead.
  const OptionStyle style = count > kMostNumberedChoices ? OptionStyle::kLettered : OptionStyle::kNumbered;
  std::string key;
  OptionWindow(top, left, kTitle, count, options, style, 0, key, choice);

  // With HALSHEL1 and HALSHEL3 present, choice 3 gives index 1 and so HALSHEL3. Choice 4, the
  // cancel line, gives index 2, which is past the end, and Esc gives choice 0 and index -2;
  // neither runs anything.
  const int batchIndex = choice - 2;  // choices 2 ... hold the batch files
  if (choice == 1) {
    // The cleared screen is sent out before the shell starts, so the prompt does not appear among
    // the help box and the menu.
    screen::Cls();
    screen::Refresh();
    shell::RunInteractiveShell();
  } else if (batchIndex >= 0 && batchIndex < static_cast<int>(batchFiles.size())) {
    const std::string name = BatchFileName(batchFiles[static_cast<size_t>(batchIndex)]);
    shell::RunBatchFile(errors::Guard(kCheckBatchFilesStep, [&] { return files::HostPath(name); }));
  }

  RestoreScreenArea(1, 1, savedScreen);
  // The caller gets NormalColour on BackColour and a visible cursor, whatever was set before the
  // call; characters, their colours and the cursor position come back as saved.
  screen::Color(c.NormalColour, c.BackColour);
  screen::Locate(cursorRow, cursorCol);
  screen::SetCursorVisible(true);
  screen::Refresh();
}

}  // namespace hal
