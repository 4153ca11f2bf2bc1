/*
 * Lets the operator edit the next invoice numbers on screen and writes them back only after a "Y".
 * InvoiceNumberGrid draws the frame, opens and locks the file, loads the table and hands it to
 * EditPages, which runs EditRow for a row and asks the closing question. EditRow takes the cells
 * in turn and passes the movement keys to HandleKey. They steer by one GridState: a page outside 1
 * to 2 ends the paging, a field outside 1 to 5 ends the row. SaveInvoiceNumbers needs the file
 * still open under kInvoiceNumberFileNo and locked.
 */
#include "programs/utilities/PENO/invoice_number_grid.h"

#include "lib/common/number_texts.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/grids/draw_grid.h"
#include "lib/input/array_lookup_field.h"
#include "lib/input/edit_field.h"
#include "lib/records/data_file.h"
#include "lib/records/invoice_numbers/invoice_number_record.h"
#include "lib/screen_io/messages.h"
#include "lib/sysparam/division_pick_list.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/print_using.h"
#include "platform/screen/screen.h"
#include "programs/utilities/PENO/peno_messages.h"
#include "programs/utilities/PENO/peno_state.h"
#include "programs/utilities/PENO/peno_steps.h"
#include "programs/utilities/PENO/utilities.h"

namespace hal::peno {

namespace {

constexpr int kInvoiceNumberFileNo = 10;
constexpr char kEvery[] = "??";

// Cells are numbered from 1 and the vector from 0. The result refers to the shared state, so a
// change made through it would outlast the row being edited.
catalogue::FieldLine& Field(int f) { return Peno().gridFields[static_cast<size_t>(f - 1)]; }

void ClearRow24() { screen::PrintAt(24, 1, std::string(79, ' ')); }

void ShowCentredOnRow24(const std::string& text) {
  ClearRow24();
  screen::PrintAt(24, CentredColumn(80, static_cast<int>(text.size())), text);
}

std::string Cell(const GridCells& c, int f) {
  switch (f) {
    case 1: return c.division;
    case 2: return c.divisionName;
    case 3: return c.centre;
    case 4: return c.centreName;
    default: return c.number;
  }
}

// A new or inserted row holds no number bytes and counts as 0, which is shown as blanks and edited
// from the field's default.
float NumberOf(const GridCells& c) { return c.number.size() == 4 ? bytes::GetF32(c.number, 0) : 0.0f; }

// One code from a pick list (DV or PC) at the field's position; "??" and
// listed codes are taken. Returns the key ("" for Enter).
std::string PickCode(const std::vector<std::string>& list, int field, int nameField, int screenRow,
                     bool stopOnAnyKey, std::string& code, std::string& name) {
  // The filler in element 0 makes position 1 the first listed code. Position 0 stands for a code
  // that is not in the list; of equal codes the last one sets the start.
  std::vector<std::string> table{""};
  table.insert(table.end(), list.begin(), list.end());
  const int count = static_cast<int>(list.size());
  float position = 0;
  for (int i = 1; i <= count; ++i)
    if (table[static_cast<size_t>(i)].compare(0, 2, Fit(code, 2)) == 0) position = static_cast<float>(i);
  for (;;) {
    bool found = false;
    std::string key = "PENO";
    ArrayLookupField(table, count, screenRow, Field(nameField).column, screenRow, Field(field).column, 2, 2, true,
                     false, true, found, position, key, code);
    const std::string padded = Fit(code, 2);
    if (padded == kEvery) {
      name = std::string(kNameWidth, ' ');
      code = padded;
      return key;
    }
    if (found != 0 && position >= 1 && position <= static_cast<float>(count)) {
      name = Fit(table[static_cast<size_t>(position)].substr(2), static_cast<int>(kNameWidth));
      code = padded;
      return key;
    }
    // Reached with an unlisted code. In the division cell a key other than Enter gets out with it,
    // so the operator can move off an unfinished cell; in the profit-centre cell only Esc does.
    // Otherwise the lookup runs again, so Enter cannot pass an unlisted code.
    if (stopOnAnyKey ? !key.empty() : key == Common().KeyEsc) {
      code = padded;
      return key;
    }
  }
}

void ShowPageNumber(int page, int column) {
  const SharedCommon& c = Common();
  screen::Color(c.HighlightFore, c.HighlightBack);
  screen::PrintAt(1, column, runtime::Using("##", {page}));
  screen::Color(c.NormalColour, c.BackColour);
}

// page, row and field count from 1. A startRow above 0 is the row on which EditPages begins its
// next page; leftRow makes it leave the current page's rows, and moved tells EditRow that a key
// changed the position.
struct GridState {
  InvoiceTable table;
  int page = 1, row = 1, field = 1, startRow = 0;
  bool leftRow = false, moved = false, save = false;
  // The table row under the cursor: page 2, row 3 gives 17 + 3 = 20. It can be one above RowCount,
  // on the empty row where a new entry is typed.
  int A() const { return (page - 1) * kPageRows + row; }
};

// Rows past the end of the table are painted blank, which wipes what a longer page or a deleted
// row left on the screen.
void ShowPageRows(const GridState& g, int fromRow, int toRow) {
  const int s = Peno().gridRow;
  for (int r = fromRow; r <= toRow && r <= kPageRows; ++r) {
    const int a = (g.page - 1) * kPageRows + r;
    ShowInvoiceNumberRow(a <= g.table.RowCount() ? CutRow(g.table.rows[static_cast<size_t>(a - 1)]) : GridCells{},
                         s + r);
  }
}

// The line above the data rows repeats row 17 while page 2 is shown, so the entry before row 18
// stays in view. On page 1 it is blank.
void ShowPage(const GridState& g) {
  const int s = Peno().gridRow;
  ShowInvoiceNumberRow(g.page == 2 && g.table.RowCount() >= kPageRows ? CutRow(g.table.rows[kPageRows - 1])
                                                                       : GridCells{},
                       s);
  ShowPageRows(g, 1, kPageRows);
}

// The movement keys of the DV column.
void HandleKey(GridState& g, const std::string& key) {
  const SharedCommon& c = Common();
  const int a = g.A();
  // A multiple of 17 gives the page after the last full one: 17 rows give 2, where row 18 can be
  // added, and 34 rows give 3, which EditPages takes as the end of editing.
  const int lastPage = g.table.RowCount() / kPageRows + 1;
  // Field 0 ends EditRow's loop and leftRow ends the row loop in EditPages, so the target page is
  // painted afresh even when it is the current one.
  auto leave = [&](int page) {
    g.page = page;
    g.leftRow = g.moved = true;
    g.field = 0;
  };
  if (key == c.KeyUp) {
    if (g.row > 1) {
      --g.row;
      g.moved = true;
      g.field = 0;
    } else if (g.page > 1) {
      leave(g.page - 1);
    }
  } else if (key == c.KeyDown) {
    // The cursor goes at most one row past the table: with 4 rows, Down reaches row 5 and stops
    // there, so new entries leave no gaps.
    if (a <= g.table.RowCount() && g.row < kPageRows) {
      ++g.row;
      g.moved = true;
      g.field = 0;
    } else if (a <= g.table.RowCount() && g.page < kMaxPages) {
      leave(g.page + 1);
    }
  } else if (key == c.KeyPgUp) {
    if (g.page > 1) leave(g.page - 1);
  } else if (key == c.KeyPgDn) {
    if (g.page < lastPage) leave(g.page + 1);
  } else if (key == c.KeyHome) {
    leave(1);
  } else if (key == c.KeyEnd) {
    leave(lastPage);
    // 20 rows give 3, the last entry on page 2. A multiple of 17 gives 0, and the page then starts
    // on row 1.
    g.startRow = g.table.RowCount() % kPageRows;
  } else if (key == c.KeyEsc) {
    leave(0);
  } else if (key == c.KeyInsertLine) {
    const int page = g.page;
    leave(page);
    g.startRow = g.row;
    if (InsertRow(g.table, a)) ShowPageRows(g, g.row, RowsOnPage(g.table.RowCount(), g.page) + 1);
  } else if (key == c.KeyDeleteLine) {
    const int page = g.page;
    leave(page);
    g.startRow = g.row;
    if (DeleteRow(g.table, a)) ShowPageRows(g, g.row, kPageRows);
  }
}

// Works on a copy of the cells and stores it at the end. The name cells return "" at once and are
// passed over; a key that moves nothing keeps the cursor in its cell.
void EditRow(GridState& g, std::string& key) {
  const int s = Peno().gridRow;
  const int screenRow = s + g.row;
  const int a = g.A();
  g.field = 1;
  GridCells cells = a <= g.table.RowCount() ? CutRow(g.table.rows[static_cast<size_t>(a - 1)]) : GridCells{};
  ShowInvoiceNumberRow(cells, screenRow);
  while (g.field >= 1 && g.field <= 5) {
    g.leftRow = g.moved = false;
    const int f = g.field;
    std::string input;
    key = EditInvoiceNumberCell(f, screenRow, cells, input);
    if (!key.empty() && Field(f).exitKeys == ExitKeys::kEndInput) HandleKey(g, key);
    if (f == 5) {
      const double value = runtime::Val(input);
      if (!ValidInvoiceNumber(value)) {
        // A refused number such as 0 or -5 is not stored, and the cell is asked again with the
        // number it had. If a movement key has already changed g.field, the row is left with the
        // old number.
        if (g.field == 5) continue;
      } else {
        cells.number = bytes::MkS(static_cast<float>(value));
      }
    }
    if (key.empty() && g.field == f) ++g.field;
  }
  ShowInvoiceNumberRow(cells, screenRow);
  const SharedCommon& c = Common();
  // After an insert or delete, row a is no longer the row these cells came from, so storing them
  // would overwrite another entry. A row past the table's end is added only when Enter went
  // through all its cells, not when a key moved off it.
  if ((a <= g.table.RowCount() || !g.moved) && key != c.KeyDeleteLine && key != c.KeyInsertLine) {
    if (a > g.table.RowCount()) g.table.rows.resize(static_cast<size_t>(a));
    g.table.rows[static_cast<size_t>(a - 1)] = JoinCells(cells);
    if (key.empty()) ++g.row;
  }
}

void EditPages(GridState& g, int pageColumn) {
  g.page = StartPage(g.table.RowCount());
  while (g.page == 1 || g.page == 2) {
    ShowPageNumber(g.page, pageColumn);
    ShowPage(g);
    g.row = g.startRow > 0 ? g.startRow : 1;
    g.leftRow = false;
    while (g.row >= 1 && g.row <= kPageRows) {
      g.startRow = 0;
      std::string key;
      EditRow(g, key);
      if (g.leftRow) break;
    }
    // Enter on row 17 ends the row loop without leftRow: page 1 leads to page 2, and page 2 to 3,
    // which brings the question.
    if (!g.leftRow) ++g.page;
    if (g.page == 0 || g.page > kMaxPages) {
      // An empty table is left without a question and without a save.
      if (g.table.RowCount() == 0) return;
      int column = 0;
      std::string answer;
      YesNoPrompt(Text(kEntriesCorrect), 24, column, -1, answer, 0);
      ClearRow24();
      if (answer == "Y") {
        g.save = true;
        return;
      }
      // An answer other than "Y" reopens page 1 with the edits still in the table.
      g.page = 1;
    }
  }
}

}  // namespace

void ShowInvoiceNumberRow(const GridCells& cells, int screenRow) {
  for (int f = 1; f <= 5; ++f) {
    const catalogue::FieldLine& field = Field(f);
    std::string text;
    if (f == 5) {
      const float number = NumberOf(cells);
      text = number == 0 ? std::string(static_cast<size_t>(field.displayWidth), ' ') : runtime::Using(field.format, {number});
    } else {
      text = Fit(Cell(cells, f), field.displayWidth);
    }
    screen::PrintAt(screenRow, field.column, text);
  }
}

std::string EditInvoiceNumberCell(int field, int screenRow, GridCells& cells, std::string& input) {
  std::string key;
  switch (field) {
    case 1: {
      ShowCentredOnRow24(Text(kEnterDivision));
      std::string code = cells.division, name = cells.divisionName;
      key = PickCode(Peno().divisionPickList, 1, 2, screenRow, true, code, name);
      cells.division = code;
      if (Fit(code, 2) == kEvery || name != cells.divisionName) cells.divisionName = name;
      screen::PrintAt(screenRow, Field(1).column, Fit(code, 2));
      ClearRow24();
      break;
    }
    case 3: {
      if (Fit(cells.division, 2) == kEvery) {
        cells.centre = kEvery;
        cells.centreName = std::string(kNameWidth, ' ');
      } else {
        const std::vector<std::string> list = sysparam::ProfitCentrePickList(Common(), cells.division);
        if (list.size() == 1) {
          cells.centre = list[0].substr(0, 2);
          cells.centreName = Fit(list[0].substr(2), static_cast<int>(kNameWidth));
        } else {
          ShowCentredOnRow24(Text(kEnterProfitCentre));
          std::string code = cells.centre, name = cells.centreName;
          key = PickCode(list, 3, 4, screenRow, false, code, name);
          cells.centre = code;
          cells.centreName = name;
          ClearRow24();
        }
      }
      screen::PrintAt(screenRow, Field(3).column, Fit(cells.centre, 2));
      screen::PrintAt(screenRow, Field(4).column, Fit(cells.centreName, Field(4).displayWidth));
      break;
    }
    case 5: {
      ShowCentredOnRow24(Text(kEnterNextNumber));
      const float number = NumberOf(cells);
      input = number == 0 ? Field(5).defaultValue : SingleText(number, Field(5).maxLength);
      // A copy, because the screen row changes with each call while the field line is shared.
      catalogue::FieldLine line = Field(5);
      line.row = screenRow;
      EditField(line, key, input);
      ClearRow24();
      break;
    }
    default:
      break;  // the name cells are shown, not edited
  }
  return key;
}

void SaveInvoiceNumbers(const InvoiceTable& table) {
  ShowCentredOnRow24(Text(kSaving));
  const std::vector<std::string> records = SaveRecords(table);
  errors::Guard(steps::kInvoiceNumbers, [&] {
    files::RecordFile& file = files::RecordNumber(kInvoiceNumberFileNo);
    // records[0] is record 1, so records[i] goes to record i + 1. Record 1 is written last, so its
    // count changes only once the rows it counts are in place.
    for (size_t i = 1; i < records.size(); ++i) file.Write(static_cast<int64_t>(i) + 1, records[i]);
    file.Write(1, records[0]);
  });
  ClearRow24();
}

void InvoiceNumberGrid() {
  errors::EnterStep(steps::kInvoiceNumbers);
  PenoState& s = Peno();
  screen::Cls();
  // The filler first elements here and below make the lists count from 1; the counts passed to
  // DrawGrid leave them out.
  std::vector<std::string> titles{""};
  titles.insert(titles.end(), s.columnHeadings.begin(), s.columnHeadings.end());
  std::vector<std::string> opts{""};
  opts.insert(opts.end(), s.gridTitles.begin(), s.gridTitles.end());
  std::vector<int> widths{0};
  widths.insert(widths.end(), s.columnWidths.begin(), s.columnWidths.end());
  std::vector<int> optPos(opts.size(), 0);
  screen::Locate(1, 1);
  // One row more than a page holds, for the context row above the 17 data rows.
  grids::DrawGrid(s.gridRow - 3, kPageRows + 1, static_cast<int>(opts.size()) - 1, opts,
                  static_cast<int>(titles.size()) - 1, titles, widths, optPos);
  records::DataFile file =
      records::DataFile::Open(records::kInvoiceNumberFile, kInvoiceNumberFileNo, steps::kInvoiceNumbers);
  // Locked for the whole edit: another station's invoice waits for it.
  records::WithLocks({file.Target()}, [&] {
    const std::optional<InvoiceTable> table = errors::Guard(steps::kInvoiceNumbers, [&] {
      files::RecordFile& f = file.Records();
      std::vector<std::string> records;
      for (int64_t n = 1; n <= f.RecordCount(); ++n) records.push_back(f.Read(n));
      return LoadInvoiceNumbers(records, Common());
    });
    if (!table) {
      screen::Beep();
      PressSpace("ARINVNUM holds more than 34 rows; the grid cannot show them all.", 24, Common().ShadowColour);
      // Leaves only the locked block; the file is still closed below.
      return;
    }
    GridState g;
    g.table = *table;
    EditPages(g, optPos.size() > 2 ? optPos[2] : 1);
    if (g.save) SaveInvoiceNumbers(g.table);
  });
  file.Close();
}

}  // namespace hal::peno
