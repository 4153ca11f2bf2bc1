// The memo editor: the customer's memo in a window of 18 lines with a
// status line, its own DOS shell key, and the question whether to save the
// changes on leaving.
#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/screen_io/messages.h"
#include "lib/screen_io/screen_area.h"
#include "lib/windows/popups_context.h"
#include "lib/windows/window_frame.h"
#include "platform/files/dos_files.h"
#include "platform/files/dos_names.h"
#include "platform/keyboard/keyboard.h"
#include "platform/runtime/print_using.h"
#include "platform/screen/screen.h"
#include "platform/shell/shell.h"
#include "programs/customers/DASK/popups/line_editor.h"
#include "programs/customers/DASK/popups/memo_file.h"
#include "programs/customers/DASK/popups/memo_popup.h"
#include "programs/customers/DASK/popups/open_popups.h"
#include "programs/customers/DASK/popups/popup_context_fields.h"
#include "programs/customers/DASK/popups/popup_steps.h"

namespace hal {

namespace popups {

namespace {

// The frame takes rows 4 to 24: text lines in rows 5 to 22, the status line in row 23.
constexpr int kTopRow = 4;
constexpr int kFirstLineRow = 5;
constexpr int kShownLines = 18;
constexpr int kStatusRow = 23;
constexpr int kBottomRow = 24;
constexpr int kLeftColumn = 3;
constexpr int kRightColumn = 77;
constexpr int kTextColumn = 4;
// One column wider than a memo line, so the last text column does not touch the right side.
constexpr int kInsideWidth = kRightColumn - kLeftColumn - 1;  // 73
constexpr int kInsColumn = 67;
constexpr int kQuestionRow = 25;
const std::string kShellBatch = "HALSHELL.BAT";

// The name needs at least its two ledger letters, since substr(2) throws on a shorter one. "ARC100
// " gives " Editing Customer Memo C100 ".
std::string Title(const std::string& memoName) {
  const std::string code = TrimmedRight(memoName.substr(2));
  return (memoName.compare(0, 2, "AP") == 0 ? " Editing Vendor Memo " : " Editing Customer Memo ") +
         code + " ";
}

void DrawWindow(const std::string& title) {
  const SharedCommon& c = Common();
  screen::Color(c.FrameColour, c.BackColour);
  windows::PrintClipped(kTopRow, kLeftColumn,
                        c.SingleTopLeft + windows::RepeatText(c.SingleHorizontal, kInsideWidth) +
                            c.SingleTopRight);
  for (int row = kFirstLineRow; row <= kStatusRow; ++row) {
    windows::PrintClipped(row, kLeftColumn, c.SingleVertical);
    windows::PrintClipped(row, kRightColumn, c.SingleVertical);
  }
  windows::PrintClipped(kBottomRow, kLeftColumn,
                        "\xD4" + windows::RepeatText(c.DoubleHorizontal, kInsideWidth) + "\xBE");
  screen::Color(c.StatusColour, c.BackColour);
  // Centred over the whole frame, 73 columns inside and two sides, and printed after the top edge
  // so that it replaces part of it.
  const int titleColumn =
      kLeftColumn + CentredColumn(kInsideWidth + 2, static_cast<int>(title.size())) - 1;
  windows::PrintClipped(kTopRow, titleColumn, title);
  screen::Color(c.NormalColour, c.BackColour);
}

void ShowStatus(const LineEditor& editor) {
  const SharedCommon& c = Common();
  std::string status = "  Line " + runtime::Using("###", {editor.CurrentLine()}) + " of " +
                       runtime::Using("###", {editor.LineCount()}) + " (Maximim 360 lines).";
  // Padding to 73 columns wipes the whole row, so INS has to be printed after it.
  status.resize(kInsideWidth, ' ');
  screen::Color(c.StatusColour, c.BackColour);
  windows::PrintClipped(kStatusRow, kTextColumn, status);
  windows::PrintClipped(kStatusRow, kInsColumn, editor.InsertMode() ? "INS" : "   ");
  screen::Color(c.NormalColour, c.BackColour);
  // Comes last so that the cursor ends in the text, not on the status row.
  editor.PlaceCursor();
}

}  // namespace

// Keeps the whole screen and the cursor position in locals, runs the batch file or a prompt on a
// cleared screen, and puts both back, so that RunMemoEditor can go on without drawing its window
// again.
void RunMemoShell() {
  const int cursorRow = screen::CursorRow(), cursorCol = screen::CursorCol();
  std::string saved;
  SaveScreenArea(1, 1, screen::kRows, screen::kCols, saved);
  const bool batchPresent = errors::Guard(steps::kFindShellBatch, [] {
    // The length is asked only of a file that exists; an empty batch file counts as none.
    return files::FileExists(kShellBatch) && files::FileLength(kShellBatch) > 0;
  });
  const SharedCommon& c = Common();
  screen::Color(c.NormalColour, c.BackColour);
  screen::Cls();
  int row = 1;
  for (const std::string& line : MemoShellHelp()) screen::PrintAt(row++, 1, line);
  screen::Refresh();
  if (batchPresent) {
    shell::RunBatchFile(errors::Guard(steps::kFindShellBatch, [] { return files::HostPath(kShellBatch); }));
  } else {
    shell::RunInteractiveShell();
  }
  RestoreScreenArea(1, 1, saved);
  screen::Locate(cursorRow, cursorCol);
  screen::SetCursorVisible(true);
  screen::Refresh();
}

std::vector<std::string> MemoShellHelp() {
  return {
      std::string("This function automatically executes a batch file ") + "'HALSHELL.BAT' if you have",
      "one in the current directory. For example, a HALSHELL.BAT holding:",
      "    CD \\WP",
      "    WP",
      "    CD \\HALDOREN",
      "    EXIT",
      "",
      std::string("Enter 'EXIT' when you are ready to return to the ") + "HALDOREN accounting system.",
  };
}

// Reads the memo, edits it in a window and writes it only on a yes. The editor works on lines in
// memory, so leaving without saving drops the edits and keeps the file's text.
void RunMemoEditor(const std::string& memoName) {
  const SharedCommon& c = Common();
  const std::string path = MemoPath(memoName);
  MemoText memo = ReadMemo(path);

  const int cursorRow = screen::CursorRow(), cursorCol = screen::CursorCol();
  const bool cursorShown = screen::CursorVisible();
  std::string saved;
  // Reaches the bottom of the screen because the save question appears in row 25, below the frame.
  SaveScreenArea(kTopRow, 1, screen::kRows, screen::kCols, saved);

  DrawWindow(Title(memoName));
  // Only the lines within the limit move into the editor; memo.beyondLimit stays here for the
  // save.
  LineEditor editor({kFirstLineRow, kTextColumn, kShownLines, kMemoLineWidth, kInsideWidth,
                     kMostMemoLines},
                    std::move(memo.lines));
  editor.Draw();
  ShowStatus(editor);
  for (;;) {
    const std::string key = keyboard::WaitKey();
    // Taken before the editor sees it, as HandleKey has no branch for the shell key.
    if (key == c.KeyShell) {
      RunMemoShell();
      continue;
    }
    const LineEditor::Outcome outcome = editor.HandleKey(key);
    if (outcome == LineEditor::Outcome::kLeave) break;
    if (outcome == LineEditor::Outcome::kHandled) {
      editor.Draw();
      ShowStatus(editor);
    }
  }

  std::vector<std::string> lines = editor.Lines();
  while (!lines.empty() && TrimmedRight(lines.back()).empty()) lines.pop_back();
  int column = 0;
  std::string answer;
  // Asked on every leave, changed or not; an answer other than Y writes nothing.
  YesNoPrompt("Do you wish to save the changes", kQuestionRow, column, true, answer, c.ShadowColour);
  if (answer == "Y") {
    // Without this a file of 400 lines would be cut to the 360 edited ones.
    lines.insert(lines.end(), memo.beyondLimit.begin(), memo.beyondLimit.end());
    WriteMemo(path, lines);
  }

  RestoreScreenArea(kTopRow, 1, saved);
  screen::Color(c.NormalColour, c.BackColour);
  screen::Locate(cursorRow, cursorCol);
  screen::SetCursorVisible(cursorShown);
  screen::Refresh();
}

void MemoPopup() {
  OpenPopups& open = Popups();
  ++open.memoCalls;
  // Stops a second memo from opening over the first when the memo key is pressed inside it; the
  // call is counted all the same.
  if (open.memoOpen) return;
  const std::optional<windows::PopupContext>& context = windows::CurrentPopupContext();
  if (!context) return;
  const std::optional<std::string> name = MemoNameOf(*context);
  if (!name) return;
  FlagScope scope(open.memoOpen);
  // The name becomes part of a path in RunMemoEditor, which makes no check of its own, so this has
  // to come first.
  if (!IsSafeMemoName(*name)) {
    std::string row;
    SaveScreenArea(25, 1, 25, screen::kCols, row);
    screen::Beep();
    PressSpace(kMemoNameRefused, 25, Common().ShadowColour);
    RestoreScreenArea(25, 1, row);
    return;
  }
  RunMemoEditor(*name);
}

}  // namespace popups

}  // namespace hal
