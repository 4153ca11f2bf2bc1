/*
 * Runs the grid in which a code table is edited, with the pager deciding which row comes next and
 * this class handling the fields within it. A stored row is split into cells, each field is
 * offered as text, checked and stored back into its cell, and the joined cells return to the
 * pager. The field rules are called with the editor itself and may change its public state, so the
 * order of the steps in EditRow matters to them. Rows and cells stay in their stored binary form
 * throughout; text exists only for input and display.
 */
#include "programs/setup/RUMB/code_table_grid_editor.h"

#include <algorithm>

#include "lib/common/number_texts.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/input/edit_field.h"
#include "lib/screen_io/messages.h"
#include "platform/core/bytes.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/print_using.h"
#include "platform/screen/screen.h"
#include "programs/setup/RUMB/rumb_state.h"
#include "lib/grids/draw_grid.h"

namespace hal::rumb {

namespace b = hal::bytes;

namespace {

constexpr int kMessageYes = 7;
constexpr int kMessageNo = 8;
constexpr int kMessageEntriesCorrect = 6;

// An empty string counts as blank too, which lets EditRow treat a cell never filled in like one of
// blanks.
bool AllBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

void NormalColours() { screen::Color(Common().NormalColour, Common().BackColour); }

}  // namespace

void BlankRow24() {
  NormalColours();
  screen::PrintAt(24, 1, std::string(79, ' '));
}

// `use` is declared before pager_, so the limits are already moved in when the pager is built from
// them; swapping the two members would break this.
CodeTableGridEditor::CodeTableGridEditor(GridUse gridUse, std::vector<std::string> rows)
    : use(std::move(gridUse)), pager_(use.limits, std::move(rows)) {
  cells.assign(static_cast<size_t>(use.layout.FieldCount() + 1), "");
}

// These widths are the row's format on disk: SplitRow and JoinCells both go by them, so they must
// agree with the table's record. A text field with a negative maxLength takes no bytes.
int CodeTableGridEditor::StoredWidth(int f) const {
  const catalogue::FieldLine& line = use.layout.fields[static_cast<size_t>(f)];
  if (line.valueType == "S") return 4;
  if (line.valueType == "I") return 2;
  if (line.valueType == "D") return 8;
  return std::max(line.maxLength, 0);
}

// Each field starts where the one before it ends: stored widths of 12, 4 and 2 put the fields at
// offsets 0, 12 and 16. An empty row gives empty cells, for which EditRow offers the default
// values.
std::vector<std::string> CodeTableGridEditor::SplitRow(const std::string& row) const {
  std::vector<std::string> out(static_cast<size_t>(use.layout.FieldCount() + 1));
  if (row.empty()) return out;
  size_t at = 0;
  for (int f = 1; f <= use.layout.FieldCount(); ++f) {
    const size_t width = static_cast<size_t>(StoredWidth(f));
    out[static_cast<size_t>(f)] = b::GetText(row, at, width);
    at += width;
  }
  return out;
}

std::string CodeTableGridEditor::JoinCells() const {
  std::string row;
  for (int f = 1; f <= use.layout.FieldCount(); ++f) {
    std::string cell = cells[static_cast<size_t>(f)];
    // A cell never filled in (a row left by a movement key before its
    // fields were passed) is stored as what the field would have offered:
    // a number as 0, not as blanks that would read back as a number; a
    // text as its default text.
    const catalogue::FieldLine& line = use.layout.fields[static_cast<size_t>(f)];
    const bool binary = line.valueType == "S" || line.valueType == "I" || line.valueType == "D";
    if (cell.empty() && !binary) cell = Fit(line.defaultValue, StoredWidth(f));
    // Padding or cutting to the exact width keeps the later fields at their offsets; zero bytes
    // make an unfilled number read back as 0.
    cell.resize(static_cast<size_t>(StoredWidth(f)), binary ? '\0' : ' ');
    row += cell;
  }
  return row;
}

// An empty cell is 0 without any decoding, since it has no bytes to read; a text cell is parsed as
// a number.
double CodeTableGridEditor::CellValue(const std::vector<std::string>& rowCells, int f) const {
  const std::string& cell = rowCells[static_cast<size_t>(f)];
  const std::string& type = use.layout.fields[static_cast<size_t>(f)].valueType;
  if (cell.empty()) return 0;
  if (type == "S") return static_cast<double>(b::GetF32(cell, 0));
  if (type == "I") return b::GetI16(cell, 0);
  if (type == "D") return b::GetF64(cell, 0);
  return runtime::Val(cell);
}

double CodeTableGridEditor::CellValue(int f) const { return CellValue(cells, f); }

bool CodeTableGridEditor::CellBlank(int f) const { return AllBlank(cells[static_cast<size_t>(f)]); }

// Numeric cells are decoded here without a check for an empty cell. EditRow comes here only when
// CellBlank is false, which rules that case out; a rule calling it must do the same.
std::string CodeTableGridEditor::CellInputText(int f) const {
  const catalogue::FieldLine& line = use.layout.fields[static_cast<size_t>(f)];
  const std::string& cell = cells[static_cast<size_t>(f)];
  if (line.valueType == "I") return IntText(b::GetI16(cell, 0), line.maxLength);
  if (line.valueType == "S") return SingleText(b::GetF32(cell, 0), line.maxLength);
  if (line.valueType == "D") return DoubleText(b::GetF64(cell, 0), line.maxLength);
  return cell;
}

void CodeTableGridEditor::StoreValue(int f, double value) {
  const std::string& type = use.layout.fields[static_cast<size_t>(f)].valueType;
  std::string cell;
  if (type == "I") {
    b::PutI16(cell, 0, runtime::CInt(value));
  } else if (type == "S") {
    b::PutF32(cell, 0, static_cast<float>(value));
  } else if (type == "D") {
    b::PutF64(cell, 0, value);
  } else {
    // A text cell takes only whole numbers, as the value passes through CInt before it is written
    // out.
    cell = Fit(IntText(runtime::CInt(value), StoredWidth(f)), StoredWidth(f));
  }
  cells[static_cast<size_t>(f)] = cell;
}

void CodeTableGridEditor::StoreCell(int f, const std::string& input) {
  const catalogue::FieldLine& line = use.layout.fields[static_cast<size_t>(f)];
  if (line.valueType == "I" || line.valueType == "S" || line.valueType == "D")
    StoreValue(f, runtime::Val(input));
  else
    cells[static_cast<size_t>(f)] = Fit(input, line.maxLength);
}

void CodeTableGridEditor::ShowCells(int bodyRow, const std::vector<std::string>& rowCells) const {
  NormalColours();
  const int screenRow = BodyScreenRow(bodyRow);
  for (int f = 1; f <= use.layout.FieldCount(); ++f) {
    const catalogue::FieldLine& line = use.layout.fields[static_cast<size_t>(f)];
    const std::string& cell = rowCells[static_cast<size_t>(f)];
    const int width = std::max(line.displayWidth, 0);
    std::string shown;
    if (cell.empty()) {
      shown = std::string(static_cast<size_t>(width), ' ');
    } else if (line.yesNo && line.displayWidth > 1) {
      if (cell == "Y") shown = Message(kMessageYes);
      else if (cell == "N") shown = Message(kMessageNo);
    } else if (line.numeric) {
      const double value = CellValue(rowCells, f);
      const bool hidden = use.rules.hideCell && use.rules.hideCell(rowCells, f);
      // Zero shows as blanks, so a stored 0 and a cell never filled in look the same in the grid.
      if (value == 0 || hidden)
        shown = std::string(static_cast<size_t>(width), ' ');
      else if (!line.format.empty())
        shown = line.valueType == "S"
                    ? runtime::Using(line.format, {static_cast<float>(value)})
                    : runtime::Using(line.format, {value});
      else
        shown = Fit(cell, width);
    } else {
      shown = Fit(cell, width);
    }
    // Nothing to print, as for a yes/no cell holding neither "Y" nor "N": the screen keeps what
    // stood there.
    if (shown.empty()) continue;
    screen::PrintAt(screenRow, line.column, shown);
  }
}

void CodeTableGridEditor::ShowBodyRow(int bodyRow, int absolute) const {
  ShowCells(bodyRow, SplitRow(pager_.Row(absolute)));
}

void CodeTableGridEditor::ShowPageNumber() const {
  const size_t item = static_cast<size_t>(use.pageItem);
  // No positions are known until the grid has been drawn, so nothing is printed before that.
  if (item >= titlePositions.size()) return;
  screen::Color(Common().HighlightFore, Common().HighlightBack);
  screen::PrintAt(titleRow, titlePositions[item], runtime::Using("##", {pager_.Page()}));
  NormalColours();
}

void CodeTableGridEditor::ShowRowNumber() const {
  if (titlePositions.size() < 2) return;
  screen::Color(Common().HighlightFore, Common().HighlightBack);
  screen::PrintAt(titleRow, titlePositions[1], runtime::Using("###", {absoluteRow}));
  NormalColours();
}

void CodeTableGridEditor::DrawLayoutGrid() {
  GridLayout& l = use.layout;
  std::vector<std::string> titles = l.columnTitles;
  // The title bar goes where the cursor stands, so the row is noted before the drawing moves it.
  titleRow = screen::CursorRow();
  titlePositions.assign(static_cast<size_t>(l.TitleItemCount() + 1), 0);
  grids::DrawGrid(l.separatorRow - 2, use.limits.pageRows, l.TitleItemCount(), l.titleItems,
                  l.ColumnCount(), titles, l.columnWidths, titlePositions);
}

// Edits one row until `field` leaves the range 1 to fieldCount. An input ended without a key moves
// on to the next field, and a key the pager accepts sets `field` to 0 and ends the row. Otherwise
// `field` stays, unless a rule changes it, and the same field is offered again. The cells go back
// to the pager in every case, with the key that ended the row.
void CodeTableGridEditor::EditRow() {
  const int fieldCount = use.layout.FieldCount();
  field = 1;
  absoluteRow = pager_.AbsoluteRow();
  if (use.showRowNumber) ShowRowNumber();
  cells = SplitRow(pager_.Row(absoluteRow));
  const int thisRow = pager_.CurrentRow();
  ShowCells(thisRow, cells);
  key.clear();
  while (field >= 1 && field <= fieldCount) {
    pager_.BeginField();
    // Kept apart from `field`, which may already be 0 when the input is validated and stored
    // below.
    const int f = field;
    catalogue::FieldLine& line = use.layout.fields[static_cast<size_t>(f)];
    // The field lines are shared by all rows of the grid, so the screen row is set anew for each
    // input.
    line.row = BodyScreenRow(thisRow);
    std::string input;
    if (!CellBlank(f))
      input = use.rules.inputText ? use.rules.inputText(*this, f) : CellInputText(f);
    else
      input = line.defaultValue;
    const std::string help = use.rules.helpLine ? use.rules.helpLine(*this, f) : line.helpText;
    if (!help.empty()) {
      const std::string centred = CenterText(help);
      screen::PrintAt(24, 1, centred);
      NormalColours();
    }
    key.clear();
    const bool skip = use.rules.preEdit && use.rules.preEdit(*this, f, input);
    if (!skip) EditField(line, key, input);
    BlankRow24();
    // The key is handled before validation: an accepted key leaves the row even when the input is
    // invalid, and that input is then not stored.
    if (!key.empty() && line.exitKeys == ExitKeys::kEndInput && pager_.HandleKey(key)) field = 0;
    const bool valid = !use.rules.validate || use.rules.validate(*this, f, input);
    if (valid) {
      if (use.rules.store) use.rules.store(*this, f, input);
      else StoreCell(f, input);
      if (key.empty()) field = use.rules.nextField ? use.rules.nextField(*this, f) : f + 1;
    } else if (absoluteRow <= pager_.RowCount()) {
      screen::Beep();
    }
  }
  ShowCells(thisRow, cells);
  pager_.EndRow(key, JoinCells());
}

// True means "N", the entries are not correct, and editing goes on; any other answer ends it.
bool CodeTableGridEditor::Finish() const {
  std::string answer;
  int column = 0;
  YesNoPrompt(Message(kMessageEntriesCorrect), 24, column, true, answer, 0);
  return answer == "N";
}

void CodeTableGridEditor::Run() {
  pager_.OpenAt(pager_.OpeningPage());
  if (use.clearAndDraw) {
    NormalColours();
    screen::Cls();
    DrawLayoutGrid();
  }
  if (use.rules.afterDraw) use.rules.afterDraw(*this);
  grids::PagerHooks hooks;
  hooks.showPage = [this] {
    ShowPageNumber();
    // FirstRowOfPage gives the row before the page's first one, as `i` starts at 1: with 0, body
    // row 1 shows table row 1.
    for (int i = 1; i <= use.limits.pageRows; ++i) ShowBodyRow(i, pager_.FirstRowOfPage(pager_.Page()) + i);
  };
  hooks.editRow = [this] { EditRow(); };
  hooks.finish = [this] { return Finish(); };
  hooks.showRow = [this](int bodyRow, int absolute) { ShowBodyRow(bodyRow, absolute); };
  pager_.Run(std::move(hooks));
  NormalColours();
}

}  // namespace hal::rumb
