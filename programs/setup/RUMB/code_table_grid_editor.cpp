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

bool AllBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

void NormalColours() { screen::Color(Common().NormalColour, Common().BackColour); }

}  // namespace

void BlankRow24() {
  NormalColours();
  screen::PrintAt(24, 1, std::string(79, ' '));
}

CodeTableGridEditor::CodeTableGridEditor(GridUse gridUse, std::vector<std::string> rows)
    : use(std::move(gridUse)) {
  rowCount_ = static_cast<int>(rows.size());
  rows_.assign(1, "");
  rows_.insert(rows_.end(), rows.begin(), rows.end());
  rows_.resize(static_cast<size_t>(std::max(rowCount_, use.limits.maxRows) + 2));
  cells.assign(static_cast<size_t>(use.layout.FieldCount() + 1), "");
}

std::vector<std::string> CodeTableGridEditor::Rows() const {
  return std::vector<std::string>(rows_.begin() + 1, rows_.begin() + 1 + rowCount_);
}

int CodeTableGridEditor::StoredWidth(int f) const {
  const catalogue::FieldLine& line = use.layout.fields[static_cast<size_t>(f)];
  if (line.valueType == "S") return 4;
  if (line.valueType == "I") return 2;
  if (line.valueType == "D") return 8;
  return std::max(line.maxLength, 0);
}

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
    cell.resize(static_cast<size_t>(StoredWidth(f)), binary ? '\0' : ' ');
    row += cell;
  }
  return row;
}

std::string CodeTableGridEditor::RowText(int absolute) const {
  if (absolute < 1 || absolute > rowCount_ || static_cast<size_t>(absolute) >= rows_.size()) return "";
  return rows_[static_cast<size_t>(absolute)];
}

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
    if (shown.empty()) continue;
    screen::PrintAt(screenRow, line.column, shown);
  }
}

void CodeTableGridEditor::ShowBodyRow(int bodyRow, int absolute) const {
  ShowCells(bodyRow, SplitRow(RowText(absolute)));
}

int CodeTableGridEditor::DataRowsOnPage() const {
  const int pageRows = use.limits.pageRows;
  if (lastPage_ > page) return pageRows;
  const int rows = (page + rowCount_ - 1) % pageRows;
  return rows == 0 && rowCount_ > 0 ? pageRows : rows;
}

int CodeTableGridEditor::EndStartRow() const {
  const int pageRows = use.limits.pageRows;
  const int rows = (page + rowCount_ - 1) % pageRows;
  return rows == 0 && rowCount_ > 0 ? pageRows : rows;
}

int CodeTableGridEditor::LastPageFor() const {
  const int pageRows = use.limits.pageRows;
  const int q = rowCount_ / pageRows + 1;
  return (q + rowCount_ - 1) / pageRows + 1;
}

void CodeTableGridEditor::ShowPageNumber() const {
  const size_t item = static_cast<size_t>(use.pageItem);
  if (item >= titlePositions.size()) return;
  screen::Color(Common().HighlightFore, Common().HighlightBack);
  screen::PrintAt(titleRow, titlePositions[item], runtime::Using("##", {page}));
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
  titleRow = screen::CursorRow();
  titlePositions.assign(static_cast<size_t>(l.TitleItemCount() + 1), 0);
  grids::DrawGrid(l.separatorRow - 2, use.limits.pageRows, l.TitleItemCount(), l.titleItems,
                  l.ColumnCount(), titles, l.columnWidths, titlePositions);
}

void CodeTableGridEditor::LeavePage() {
  leftRow_ = true;
  moved_ = true;
  currentRow = 0;
}

void CodeTableGridEditor::InsertLine() {
  const int a = absoluteRow;
  if (rowCount_ < use.limits.maxRows && a <= rowCount_) {
    if (static_cast<size_t>(rowCount_ + 2) > rows_.size()) rows_.resize(static_cast<size_t>(rowCount_ + 2));
    for (int r = rowCount_; r >= a; --r) rows_[static_cast<size_t>(r + 1)] = rows_[static_cast<size_t>(r)];
    rows_[static_cast<size_t>(a)].clear();
    ++rowCount_;
    const int through = std::min(DataRowsOnPage() + 1, use.limits.pageRows);
    for (int i = currentRow; i <= through; ++i) ShowBodyRow(i, FirstRowOfPage(page) + i);
    LeavePage();
  }
}

void CodeTableGridEditor::DeleteLine() {
  const int a = absoluteRow;
  if (a <= rowCount_) {
    const bool last = a == rowCount_;
    for (int r = a; r < rowCount_; ++r) rows_[static_cast<size_t>(r)] = rows_[static_cast<size_t>(r + 1)];
    rows_[static_cast<size_t>(rowCount_)].clear();
    --rowCount_;
    if (!last) {
      const int through = DataRowsOnPage();
      for (int i = currentRow; i <= through; ++i) ShowBodyRow(i, FirstRowOfPage(page) + i);
    }
    lastPage_ = LastPageFor();
    LeavePage();
  }
}

void CodeTableGridEditor::HandleKey(const std::string& k) {
  const SharedCommon& c = Common();
  const int pageRows = use.limits.pageRows;
  const int a = absoluteRow;
  bool effect = false;
  if (k == c.KeyUp) {
    if (currentRow > 2 || (page == 1 && currentRow > 1)) {
      --currentRow;
      moved_ = true;
      effect = true;
    } else if (page > 1) {
      --page;
      startRow_ = pageRows;
      LeavePage();
      effect = true;
    }
  } else if (k == c.KeyDown) {
    if (a <= rowCount_ && currentRow < pageRows) {
      ++currentRow;
      moved_ = true;
      effect = true;
    } else if (a <= rowCount_ && currentRow == pageRows && page < use.limits.maxPages) {
      ++page;
      LeavePage();
      effect = true;
    }
  } else if (k == c.KeyPgUp) {
    if (page > 1) {
      --page;
      LeavePage();
      effect = true;
    }
  } else if (k == c.KeyPgDn) {
    if (page < rowCount_ / pageRows + 1) {
      ++page;
      LeavePage();
      effect = true;
    }
  } else if (k == c.KeyHome) {
    page = 1;
    LeavePage();
    effect = true;
  } else if (k == c.KeyEnd) {
    page = lastPage_;
    startRow_ = EndStartRow();
    LeavePage();
    effect = true;
  } else if (k == c.KeyEsc) {
    page = 0;
    LeavePage();
    effect = true;
  } else if (k == c.KeyInsertLine) {
    InsertLine();
    effect = true;
  } else if (k == c.KeyDeleteLine) {
    DeleteLine();
    effect = true;
  }
  if (effect) field = 0;
}

void CodeTableGridEditor::EditRow() {
  const int fieldCount = use.layout.FieldCount();
  field = 1;
  startRow_ = 0;
  absoluteRow = FirstRowOfPage(page) + currentRow;
  if (use.showRowNumber) ShowRowNumber();
  cells = SplitRow(RowText(absoluteRow));
  ShowCells(currentRow, cells);
  key.clear();
  const int thisRow = currentRow;
  while (field >= 1 && field <= fieldCount) {
    leftRow_ = false;
    moved_ = false;
    const int f = field;
    catalogue::FieldLine& line = use.layout.fields[static_cast<size_t>(f)];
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
    if (!key.empty() && line.exitKeys == ExitKeys::kEndInput) HandleKey(key);
    const bool valid = !use.rules.validate || use.rules.validate(*this, f, input);
    if (valid) {
      if (use.rules.store) use.rules.store(*this, f, input);
      else StoreCell(f, input);
      if (key.empty()) field = use.rules.nextField ? use.rules.nextField(*this, f) : f + 1;
    } else if (absoluteRow <= rowCount_) {
      screen::Beep();
    }
  }
  ShowCells(thisRow, cells);
  const SharedCommon& c = Common();
  if ((absoluteRow <= rowCount_ || !moved_) && key != c.KeyDeleteLine && key != c.KeyInsertLine) {
    if (static_cast<size_t>(absoluteRow) >= rows_.size()) rows_.resize(static_cast<size_t>(absoluteRow + 2));
    rows_[static_cast<size_t>(absoluteRow)] = JoinCells();
    if (absoluteRow > rowCount_) rowCount_ = absoluteRow;
    if (key.empty()) ++currentRow;
  }
}

void CodeTableGridEditor::Run() {
  const int pageRows = use.limits.pageRows;
  const int maxPages = use.limits.maxPages;
  page = std::min(LastPageFor(), maxPages);
  lastPage_ = page;
  if (use.clearAndDraw) {
    NormalColours();
    screen::Cls();
    DrawLayoutGrid();
  }
  if (use.rules.afterDraw) use.rules.afterDraw(*this);
  while (page >= 1 && page <= maxPages) {
    ShowPageNumber();
    for (int i = 1; i <= pageRows; ++i) ShowBodyRow(i, FirstRowOfPage(page) + i);
    if (startRow_ != 0) currentRow = startRow_;
    else currentRow = page > 1 ? 2 : 1;
    leftRow_ = false;
    while (currentRow >= 1 && currentRow <= pageRows) EditRow();
    if (!leftRow_) ++page;
    if (lastPage_ < page) lastPage_ = page;
    if (page == 0 || page > maxPages || rowCount_ > use.limits.maxRows) {
      std::string answer;
      int column = 0;
      YesNoPrompt(Message(kMessageEntriesCorrect), 24, column, true, answer, 0);
      if (answer == "N") page = 1;
      else break;
    }
  }
  NormalColours();
}

}  // namespace hal::rumb
