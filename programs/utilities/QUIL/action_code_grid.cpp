/*
 * Lets the user edit the action codes in a paged grid and returns the edited rows. The pager owns
 * the rows, the current page and the current line, while `ActionCodeGrid` draws and edits through
 * the hooks it hands over. `Run` must place the pager and draw the frame first, since drawing
 * yields the column where the page number goes. Each row is one string of 33 characters, split
 * into code and text for the screen and joined again after editing.
 */
#include "programs/utilities/QUIL/action_code_grid.h"

#include <algorithm>

#include "lib/common/field_modes.h"
#include "lib/common/shared_common.h"
#include "lib/grids/draw_grid.h"
#include "lib/grids/grid_pager.h"
#include "lib/input/edit_field.h"
#include "lib/screen_io/messages.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/utilities/QUIL/action_codes.h"

namespace hal::quil {

namespace {

constexpr int kGridTop = 2;
constexpr int kFirstBodyRow = 4;  // grid line i is on screen row 4 + i

// The two fields of a line: code and action text.
struct GridField {
  int column;
  int width;
  bool upperCase;
  ExitKeys exitKeys;  // the movement and line keys act only after the code
};
// The widths add up to the 33 characters of a row, and `Cells` relies on the code being the first
// three.
constexpr GridField kFields[] = {
    {16, 3, true, ExitKeys::kEndInput},
    {30, 30, false, ExitKeys::kIgnored},
};

void NormalColours() { screen::Color(Common().NormalColour, Common().BackColour); }

// The page that shows the last row: 1 up to a page's rows, else the
// smallest P with (P - 1) * 16 + 17 not below the count.
int OpeningPage(int count) {
  // The added 15 rounds the division by 16 up: 18 rows give 16 / 16 + 1 = 2, 33 still give 2, and
  // 34 give 32 / 16 + 1 = 3.
  if (count <= kActionPageRows) return 1;
  return (count - kActionPageRows + (kActionPageRows - 2)) / (kActionPageRows - 1) + 1;
}

class ActionCodeGrid {
 public:
  explicit ActionCodeGrid(std::vector<std::string> rows)
      : pager_({kActionGridPages, kActionPageRows, kRowsOnPages, grids::PageDownRule::kByRowCount, 0},
               std::move(rows)) {}

  void Run() {
    pager_.OpenAt(OpeningPage(pager_.RowCount()));
    NormalColours();
    screen::Cls();
    screen::Locate(1, 1);
    std::vector<std::string> titles = {"", "Code", "Action"};
    // Must have an element for each title before the grid is drawn; `showPage` prints the page
    // number at the third.
    positions_.assign(3, 0);
    grids::DrawGrid(kGridTop, kActionPageRows, 2, {"", "Set up Action Codes", "Page   "}, 2, titles, {0, 8, 45},
                    positions_);
    grids::PagerHooks hooks;
    hooks.showPage = [this] {
      screen::Color(Common().HighlightFore, Common().HighlightBack);
      screen::PrintAt(1, positions_[2], runtime::Using("##", {pager_.Page()}));
      NormalColours();
      const int first = pager_.FirstRowOfPage(pager_.Page());
      for (int i = 1; i <= kActionPageRows; ++i) ShowLine(i, Cells(pager_.Row(first + i)));
    };
    hooks.editRow = [this] { EditLine(); };
    hooks.finish = [] {
      std::string answer;
      int column = 0;
      YesNoPrompt("Are the entries correct", 24, column, true, answer, 0);
      // True sends the user back into the grid with the edits kept; any answer but "N" ends the
      // run.
      return answer == "N";
    };
    hooks.showRow = [this](int line, int absolute) { ShowLine(line, Cells(pager_.Row(absolute))); };
    pager_.Run(std::move(hooks));
    NormalColours();
  }

  std::vector<std::string> Rows() const { return pager_.Rows(); }

 private:
  // A row's two cells; an empty row gives two empty cells.
  static std::vector<std::string> Cells(const std::string& row) {
    if (row.empty()) return {"", ""};
    // Padding to the full width first keeps `substr(3)` within the string even for a row shorter
    // than the code.
    std::string padded = runtime::Fit(row, kFields[0].width + kFields[1].width);
    return {padded.substr(0, 3), padded.substr(3)};
  }

  static void ShowLine(int line, const std::vector<std::string>& cells) {
    NormalColours();
    for (size_t f = 0; f < 2; ++f)
      screen::PrintAt(kFirstBodyRow + line, kFields[f].column, runtime::Fit(cells[f], kFields[f].width));
  }

  // Edits code then text on copies of the cells; the pager gets the result only through `EndRow`,
  // with the key that ended the line.
  void EditLine() {
    const int line = pager_.CurrentRow();
    std::vector<std::string> cells = Cells(pager_.Row(pager_.AbsoluteRow()));
    ShowLine(line, cells);
    std::string key;
    size_t field = 0;
    while (field < 2) {
      pager_.BeginField();
      const GridField& f = kFields[field];
      ExitKeys exitKeys = f.exitKeys;
      std::string input = cells[field];
      key.clear();
      EditField(kFirstBodyRow + line, f.column, f.width, f.upperCase, false, false, Masking::kShown, exitKeys,
                f.width, key, input);
      // Fitted to the exact width, so that the joined cells keep the text starting at the fourth
      // character.
      cells[field] = runtime::Fit(input, f.width);
      // An empty key is Enter and moves on to the next field. Any other key ends the line only
      // from the code field and only if the pager takes it; otherwise the same field is asked
      // again with its input kept.
      if (key.empty()) {
        ++field;
      } else if (f.exitKeys != ExitKeys::kIgnored && pager_.HandleKey(key)) {
        break;
      }
    }
    ShowLine(line, cells);
    // After Enter on both fields the key is empty, which lets the pager tell a finished line from
    // one left by a movement key.
    pager_.EndRow(key, cells[0] + cells[1]);
  }

  grids::GridPager pager_;
  std::vector<int> positions_;
};

}  // namespace

std::vector<std::string> RunActionCodeGrid(std::vector<std::string> rows) {
  // Rows past the pages' reach are kept as they are, behind the others.
  std::vector<std::string> beyond;
  if (rows.size() > static_cast<size_t>(kRowsOnPages)) {
    // Copied before the resize cuts them off: of 330 rows, 321 go to the grid and 9 wait here.
    // They follow directly behind the edited rows, even if some of those were deleted.
    beyond.assign(rows.begin() + kRowsOnPages, rows.end());
    rows.resize(static_cast<size_t>(kRowsOnPages));
  }
  ActionCodeGrid grid(std::move(rows));
  grid.Run();
  std::vector<std::string> edited = grid.Rows();
  edited.insert(edited.end(), beyond.begin(), beyond.end());
  return edited;
}

}  // namespace hal::quil
