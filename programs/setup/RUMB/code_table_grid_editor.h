// CodeTableGridEditor: the paged full-screen grid in which RUMB edits a
// code table, one table row per grid row (terms, customer types, a
// salesrep's product-line commissions). A use gives the limits, the layout
// from the catalogue, the row table and its field rules; the editor runs
// the page, row and field loops, the movement and line keys, and the
// closing "Are the entries correct" question.
//
// The paging (pages sharing one row, the movement and line keys) is the
// shared GridPager's. A cell holds its field's bytes as stored
// ("S" 4-byte single, "I" 2-byte integer, "D" 8-byte double, text fitted
// to the input width); a row is its cells joined in field order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lib/grids/grid_pager.h"
#include "programs/setup/RUMB/grid_layout.h"

namespace hal::rumb {

using GridLimits = grids::PagerLimits;

class CodeTableGridEditor;

// The rules of one use. Every hook may be left empty for the default.
struct GridRules {
  // Before the field is edited; `input` is the text about to be edited.
  // Returns true when the field is not edited (its input is validated and
  // stored as if typed).
  std::function<bool(CodeTableGridEditor&, int field, std::string& input)> preEdit;
  // Whether `input` is valid for the field. Default: anything.
  std::function<bool(CodeTableGridEditor&, int field, const std::string& input)> validate;
  // Stores a valid input into its cell. Default: StoreCell.
  std::function<void(CodeTableGridEditor&, int field, const std::string& input)> store;
  // The field edited after `field` when no key was returned. Default: field + 1.
  std::function<int(CodeTableGridEditor&, int field)> nextField;
  // The input text offered for a cell that is not blank. Default: CellInputText.
  std::function<std::string(CodeTableGridEditor&, int field)> inputText;
  // Whether a numeric cell of this row shows blank whatever it holds.
  std::function<bool(const std::vector<std::string>& cells, int field)> hideCell;
  // The help line shown while the field is edited. Default: the field's help text.
  std::function<std::string(CodeTableGridEditor&, int field)> helpLine;
  // Draws what the use shows besides the grid, after the grid is drawn.
  std::function<void(CodeTableGridEditor&)> afterDraw;
};

struct GridUse {
  GridLimits limits;
  GridLayout layout;
  GridRules rules;
  bool showRowNumber = true;  // the row number at the first title-bar item
  int pageItem = 2;           // the title-bar item the page number stands at
  bool clearAndDraw = true;   // clear the screen and draw the grid on opening
};

class CodeTableGridEditor {
 public:
  // `rows` are the table's rows 1 to rows.size() (the row count).
  CodeTableGridEditor(GridUse use, std::vector<std::string> rows);

  // Runs the editor until the user answers the closing question with
  // anything but "N".
  void Run();

  // Draws the title bar at the cursor and the grid below it (the use's
  // opening when clearAndDraw is set).
  void DrawLayoutGrid();

  // The rows 1 to RowCount() of the table as edited.
  std::vector<std::string> Rows() const { return pager_.Rows(); }
  int RowCount() const { return pager_.RowCount(); }

  // The fields' stored widths and cell conversions.
  int StoredWidth(int field) const;
  double CellValue(int field) const;           // numeric value of a cell
  double CellValue(const std::vector<std::string>& cells, int field) const;
  std::string CellInputText(int field) const;  // the cell as the input text
  void StoreCell(int field, const std::string& input);
  void StoreValue(int field, double value);    // a numeric cell set to `value`
  bool CellBlank(int field) const;

  // The state the rules read and change.
  GridUse use;
  std::vector<std::string> cells;  // the current row's cells, element 0 unused
  int field = 1;
  int absoluteRow = 0;  // the table row being edited
  std::string key;      // the key that ended the last input ("" Enter)

  // Screen positions of the title-bar items (from the grid drawing) and the
  // title bar's row.
  std::vector<int> titlePositions;
  int titleRow = 1;

 private:
  std::vector<std::string> SplitRow(const std::string& row) const;
  std::string JoinCells() const;
  void ShowCells(int bodyRow, const std::vector<std::string>& rowCells) const;
  void ShowBodyRow(int bodyRow, int absolute) const;
  int BodyScreenRow(int bodyRow) const { return use.layout.separatorRow + bodyRow; }
  void ShowPageNumber() const;
  void ShowRowNumber() const;
  void EditRow();
  bool Finish() const;

  grids::GridPager pager_;
};

// Blanks row 24 (79 blanks from column 1) in NormalColour on BackColour.
void BlankRow24();

}  // namespace hal::rumb
