/*
 * Runs a modal dialogue in which each step fills a further part of one SummaryColumns.
 * ChooseSummaryColumns drives it: it loads the rows, saves the screen, draws the box and takes the
 * page width, then has the fields chosen, the order set and the print positions worked out. The
 * sequence is fixed, because the fit of a column is measured against the page width, the numbering
 * needs the finished choice and the spreading needs the numbering. Rows and order numbers count
 * from 1, and catalogue row r stands on screen row kFirstRow - 1 + r. While the box is open the
 * shared BackColour is the box's own, so helpers that need the parameter screen's background get
 * it as an argument.
 */
#include "programs/reports/FURB/column_chooser.h"

#include <algorithm>

#include "lib/common/catalogue_items.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/dates/edit_date_field.h"
#include "lib/input/edit_field.h"
#include "lib/screen_io/messages.h"
#include "lib/screen_io/screen_area.h"
#include "platform/keyboard/keyboard.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/reports/FURB/listing_selection.h"

namespace hal::furb {

namespace {

// The values are message numbers in the catalogue, and names without a value count on from the one
// before: kFieldTitle is 43 and kSelectOrder 54. A name put in between would shift all that follow
// it up to the next explicit number.
enum Message {
  kAreTheAboveCorrect = 3, kBoxTitle = 42, kFieldTitle, kLengthTitle, kYesNoTitle, kColumnTitle, kShipViaLabel,
  kYes, kNo, kPageWidthQuestion, kMaxLabel, kTotalLabel, kSelectFields, kSelectOrder,
  kSalesHistoryDate = 75,
};

constexpr int kBoxColour = 4;
constexpr int kBoxBack = 8;
constexpr int kTop = 2, kBottom = 23, kLeft = 27, kRight = 78;  // the single frame
constexpr int kSaveBottom = 22, kSaveRight = 80;
constexpr int kTableTop = 4, kTitleRow = 5, kRuleRow = 6, kTableBottom = 21;
// The cells take 20 + 8 + 5 + 8 = 41 columns; with three joins and two edges the table is 46 wide
// and runs from column 30 to 75. The joins fall on 51, 60 and 66, and the fixed title and value
// columns depend on that.
constexpr int kCellWidths[] = {20, 8, 5, 8};
constexpr int kTableLeft = 30;
constexpr int kFirstRow = 7;  // screen row of catalogue row 1
constexpr int kLabelColumn = 32, kWidthColumn = 54, kAnswerColumn = 62, kOrderColumn = 70;
constexpr int kStatusRow = 22, kMaxColumn = 31, kMaxValueColumn = 37, kTotalColumn = 47, kTotalValueColumn = 55;
constexpr int kHelpRow = 24;
// Indexed by the key pressed, "1" to "3", less one.
constexpr int kPageWidths[] = {80, 132, 255};
constexpr int kFldsItems = 4;
constexpr int kShipViaRow = 9;
constexpr int kShipViaField = 21;

std::string Repeat(const std::string& piece, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}

// One line of the double-line table: its left edge, the filling of each
// cell, the join between two cells and its right edge.
std::string TableLine(const std::string& left, const std::string& fill, const std::string& join,
                      const std::string& right) {
  std::string line = left;
  for (size_t i = 0; i < std::size(kCellWidths); ++i) {
    if (i > 0) line += join;
    line += Repeat(fill, kCellWidths[i]);
  }
  return line + right;
}

// Paints from the outside in, each layer over the last: the frame with a blank interior that wipes
// the screen beneath, then the table, then the titles. Drawing the table before the frame's rows
// would erase it.
void DrawBox(const reports::CatalogueTables& t) {
  const SharedCommon& c = Common();
  screen::Color(kBoxColour, kBoxBack);
  const int inside = kRight - kLeft - 1;
  screen::PrintAt(kTop, kLeft, c.SingleTopLeft + Repeat(c.SingleHorizontal, inside) + c.SingleTopRight);
  for (int row = kTop + 1; row < kBottom; ++row)
    screen::PrintAt(row, kLeft, c.SingleVertical + std::string(static_cast<size_t>(inside), ' ') + c.SingleVertical);
  screen::PrintAt(kBottom, kLeft, c.SingleBottomLeft + Repeat(c.SingleHorizontal, inside) + c.SingleBottomRight);
  screen::PrintAt(kTableTop, kTableLeft, TableLine(c.DoubleTopLeft, c.DoubleHorizontal, c.JoinTopTee, c.DoubleTopRight));
  const std::string body = TableLine(c.DoubleVertical, " ", c.SingleVertical, c.DoubleVertical);
  // Fills the title row and the rule's row too; the rule is then printed over row 6, so it has to
  // come after this loop.
  for (int row = kTableTop + 1; row < kTableBottom; ++row) screen::PrintAt(row, kTableLeft, body);
  screen::PrintAt(kRuleRow, kTableLeft, TableLine(c.JoinLeftTee, c.SingleHorizontal, c.SingleCross, c.JoinRightTee));
  screen::PrintAt(kTableBottom, kTableLeft,
                  TableLine(c.DoubleBottomLeft, c.DoubleHorizontal, c.JoinBottomTee, c.DoubleBottomRight));

  screen::Color(c.HighlightFore, c.HighlightBack);
  screen::PrintAt(kTop + 1, 31, t.Message(kBoxTitle));
  screen::PrintAt(kTitleRow, 31, t.Message(kFieldTitle));
  screen::PrintAt(kTitleRow, 52, t.Message(kLengthTitle));
  screen::PrintAt(kTitleRow, 61, t.Message(kYesNoTitle));
  screen::PrintAt(kTitleRow, 67, t.Message(kColumnTitle));
}

void Normal() { screen::Color(Common().NormalColour, Common().BackColour); }

bool IsEsc(const std::string& key) { return key == Common().KeyEsc; }

// Leaves the highlight colours set, so whatever prints next must choose its own colours first.
void ShowTotal(const SummaryColumns& s) {
  screen::Color(Common().HighlightFore, Common().HighlightBack);
  screen::PrintAt(kStatusRow, kTotalValueColumn, runtime::Using("###", {s.totalWidth}));
}

void ShowChoice(const reports::CatalogueTables& t, int row, bool chosen) {
  Normal();
  screen::PrintAt(kFirstRow - 1 + row, kAnswerColumn, Fit(t.Message(chosen ? kYes : kNo), 3));
}

void ShowOrder(int row, int order) {
  Normal();
  screen::PrintAt(kFirstRow - 1 + row, kOrderColumn, order > 0 ? runtime::Using("##", {order}) : "  ");
}

// Row 24 on the background of the parameter screen.
void Help(const std::string& text, int screenBack) {
  // Common().BackColour holds the box's background while the chooser runs, which is why the
  // screen's own is passed in.
  screen::Color(Common().NormalColour, screenBack);
  screen::PrintAt(kHelpRow, 1, std::string(80, ' '));
  if (!text.empty()) screen::PrintAt(kHelpRow, 1, CenterText(text));
}

// Only "Y" confirms; with any other answer the callers go through their step again.
bool Confirmed(const reports::CatalogueTables& t) {
  std::string answer;
  int column = 0;
  YesNoPrompt(t.Message(kAreTheAboveCorrect), kHelpRow, column, true, answer, 0);
  return answer == "Y";
}

// Moves within `count` places (1-based) by the key that ended the input;
// count + 1 leaves the list.
int Move(const std::string& key, int at, int count, bool homeAndEnd) {
  const SharedCommon& c = Common();
  // An ended input without a key counts as moving down. From the last place this gives count + 1,
  // so with 14 rows the loop of the caller ends at 15.
  if (key.empty() || key == c.KeyDown) return at + 1;
  if (key == c.KeyUp) return std::max(at - 1, 1);
  if (homeAndEnd && key == c.KeyHome) return 1;
  if (homeAndEnd && key == c.KeyEnd) return count;
  // Any other key stays on the same place, as do Home and End where the caller does not allow
  // them.
  return at;
}

// Takes a choice of `row`, or refuses it (false) when the column would not
// fit the page.
bool TakeChoice(SummaryColumns& s, int row, bool want) {
  SummaryColumn& col = s.rows[static_cast<size_t>(row)];
  if (want && !col.chosen) {
    // The 1 is the separator that a further column brings. With 76 of 80 columns used, a width of
    // 3 still fits and a width of 4 is refused, before anything has been changed.
    if (col.width + s.totalWidth + 1 > s.pageWidth) return false;
    ++s.chosenCount;
    // The count has already gone up, so more than 1 means another column was there and a separator
    // is due.
    s.totalWidth += col.width + (s.chosenCount > 1 ? 1 : 0);
  } else if (!want && col.chosen) {
    --s.chosenCount;
    // The mirror of the step above: the count has already gone down, and a separator goes only if
    // a column remains. Widths 6 and 30 make 37, and clearing the 30 takes off 31 and leaves 6. A
    // row whose answer is unchanged reaches neither branch, so it is not counted twice.
    s.totalWidth -= col.width + (s.chosenCount >= 1 ? 1 : 0);
  }
  col.chosen = want;
  return true;
}

// Esc in the list gives up the whole chooser, whereas Esc at the date or a refused confirmation
// returns to row 1 with the choices kept.
bool SelectSummaryFields(const reports::CatalogueTables& t, SummaryColumns& s, int screenBack) {
  for (;;) {
    Help(t.Message(kSelectFields), screenBack);
    int row = 1;
    while (row <= kSummaryRows) {
      std::string text = s.rows[static_cast<size_t>(row)].chosen ? "Y" : "N";
      std::string key;
      ExitKeys exitKeys = ExitKeys::kEndInput;
      Normal();
      // The field edits one character but the place may show a three-letter word, so the rest is
      // cleared first.
      screen::PrintAt(kFirstRow - 1 + row, kAnswerColumn, "   ");
      EditField(kFirstRow - 1 + row, kAnswerColumn, 1, true, false, false, Masking::kShown, exitKeys, 1, key, text);
      if (IsEsc(key)) return false;
      // A refusal stays on the row, and the next pass takes its text from the stored state again,
      // so the field returns to "N".
      if (!TakeChoice(s, row, runtime::RTrim(text) == "Y")) {
        screen::Beep();
        continue;
      }
      ShowChoice(t, row, s.rows[static_cast<size_t>(row)].chosen);
      ShowTotal(s);
      row = Move(key, row, kSummaryRows, true);
    }
    Help("", screenBack);
    screen::PrintAt(kHelpRow, 9, t.Message(kSalesHistoryDate));
    std::string key;
    // Proposes the first day of the current month: Today is yymmdd, so "920420" becomes "920401".
    // The proposal is made afresh in each round.
    std::string date = Common().Today.substr(0, 4) + "01";
    EditDateField(kHelpRow, 65, true, dates::DateMode::kAnyDate, key, date);
    Help("", screenBack);
    // Tested before the date is stored, so an abandoned date does not reach the result.
    if (IsEsc(key)) continue;
    s.salesHistoryStartDate = date;
    if (Confirmed(t)) return true;
  }
}

std::vector<int> ChosenRows(const SummaryColumns& s) {
  std::vector<int> rows;
  for (int r = 1; r < static_cast<int>(s.rows.size()); ++r)
    if (s.rows[static_cast<size_t>(r)].chosen) rows.push_back(r);
  return rows;
}

bool SelectSummaryOrder(const reports::CatalogueTables& t, SummaryColumns& s, int screenBack) {
  // Gives a complete numbering from 1 to the count before the operator changes anything. Later
  // changes are swaps, so no number can be missing or used twice at any moment. It stays outside
  // the loop so that a refused confirmation keeps the order reached so far.
  NumberSummaryOrder(s);
  for (int r = 1; r < static_cast<int>(s.rows.size()); ++r) ShowOrder(r, s.rows[static_cast<size_t>(r)].order);
  const std::vector<int> chosen = ChosenRows(s);
  const int count = static_cast<int>(chosen.size());
  // With nothing chosen there is no order to ask for, and the chooser still ends successfully.
  if (count == 0) return true;
  const int width = count < 10 ? 1 : 2;
  // A one-digit field sits on the second of the two places, in line with the numbers ShowOrder
  // prints right-aligned.
  const int column = count < 10 ? kOrderColumn + 1 : kOrderColumn;
  for (;;) {
    Help(t.Message(kSelectOrder), screenBack);
    int k = 1;
    while (k <= count) {
      const int row = chosen[static_cast<size_t>(k - 1)];
      std::string text = std::to_string(s.rows[static_cast<size_t>(row)].order);
      std::string key;
      ExitKeys exitKeys = ExitKeys::kEndInput;
      Normal();
      EditField(kFirstRow - 1 + row, column, width, false, true, false, Masking::kShown, exitKeys, width, key, text);
      if (IsEsc(key)) return false;
      // Blank input becomes 0 and so fails the range test like any other number outside 1 to
      // count.
      const int v = runtime::IsBlank(text) ? 0 : static_cast<int>(runtime::Val(text));
      if (v < 1 || v > count) {
        screen::Beep();
        ShowOrder(row, s.rows[static_cast<size_t>(row)].order);
        continue;
      }
      const int old = s.rows[static_cast<size_t>(row)].order;
      if (v != old) {
        // Has to be read before the swap, which overwrites this entry with the current row.
        const int other = s.columnAtOrder[static_cast<size_t>(v)];
        SwapSummaryOrder(s, row, v);
        ShowOrder(other, s.rows[static_cast<size_t>(other)].order);
      }
      // Printed even when the number is unchanged, so the edited text gives way to the normal
      // form.
      ShowOrder(row, v);
      k = Move(key, k, count, false);
    }
    Help("", screenBack);
    if (Confirmed(t)) return true;
  }
}

}  // namespace

std::vector<SummaryColumn> LoadSummaryColumns(const catalogue::Catalogue& catalogue, const std::string& companyName,
                                              const std::string& shipViaLabel) {
  // Element 0 is a placeholder that makes the index equal to the catalogue's row number.
  std::vector<SummaryColumn> rows(1);
  for (const std::string& line : catalogue.Lines("FLDS", kSummaryRows)) {
    SummaryColumn& col = rows.emplace_back();
    col.label = runtime::RTrim(GetField(line, 1));
    col.width = catalogue::WholeNumber(GetField(line, 2));
    col.shortHeading = runtime::RTrim(GetField(line, 3));
    if (col.shortHeading.empty()) col.shortHeading = col.label;
    col.fieldNumber = catalogue::WholeNumber(GetField(line, kFldsItems));
  }
  // The size test protects the index when the section has fewer rows. Only the texts and the field
  // number are replaced; the width stays the one in the catalogue.
  if (IsPeltonGard(companyName) && static_cast<int>(rows.size()) > kShipViaRow) {
    SummaryColumn& via = rows[kShipViaRow];
    via.label = via.shortHeading = shipViaLabel;
    via.fieldNumber = kShipViaField;
  }
  return rows;
}

void NumberSummaryOrder(SummaryColumns& s) {
  // The placeholder at 0 makes the size less one the number just given. With rows 2, 3 and 6
  // chosen the list becomes 0, 2, 3, 6 and their orders 1, 2, 3.
  s.columnAtOrder.assign(1, 0);
  for (int r = 1; r < static_cast<int>(s.rows.size()); ++r) {
    SummaryColumn& col = s.rows[static_cast<size_t>(r)];
    col.order = 0;
    if (!col.chosen) continue;
    s.columnAtOrder.push_back(r);
    col.order = static_cast<int>(s.columnAtOrder.size()) - 1;
  }
}

// Keeps the rows' order numbers and columnAtOrder inverse to each other. Moving row 1 to place 3
// turns 0, 1, 2, 3 into 0, 3, 2, 1. The row must be a chosen one and the order between 1 and the
// count; giving a row the number it already has changes nothing.
void SwapSummaryOrder(SummaryColumns& s, int row, int order) {
  const int old = s.rows[static_cast<size_t>(row)].order;
  const int other = s.columnAtOrder[static_cast<size_t>(order)];
  s.rows[static_cast<size_t>(other)].order = old;
  s.columnAtOrder[static_cast<size_t>(old)] = other;
  s.rows[static_cast<size_t>(row)].order = order;
  s.columnAtOrder[static_cast<size_t>(order)] = row;
}

void SpreadSummaryColumns(SummaryColumns& s) {
  const int count = static_cast<int>(s.columnAtOrder.size()) - 1;
  s.columnStart.assign(static_cast<size_t>(count + 1), 0);
  if (count < 1) return;
  int widths = 0;
  for (int n = 1; n <= count; ++n) widths += s.rows[static_cast<size_t>(s.columnAtOrder[static_cast<size_t>(n)])].width;
  // TakeChoice has counted a separator between each two columns, so for a choice made in the box
  // the spare width covers at least one blank per gap.
  const int spare = s.pageWidth - widths;
  s.columnStart[1] = 1;
  for (int n = 1; n < count; ++n) {
    // The remainder goes one by one to the leftmost gaps. On 80 columns, widths 30, 14, 14, 14
    // leave 8 for three gaps, which become 3, 3 and 2 and give starts 1, 34, 51, 67. With a single
    // column the loop does not run, so there is no division by zero.
    int gap = spare / (count - 1) + (n <= spare % (count - 1) ? 1 : 0);
    // Width beyond the cap stays unused at the right of the page.
    gap = std::min(gap, 3);
    const int width = s.rows[static_cast<size_t>(s.columnAtOrder[static_cast<size_t>(n)])].width;
    s.columnStart[static_cast<size_t>(n + 1)] = s.columnStart[static_cast<size_t>(n)] + width + gap;
  }
}

bool ChooseSummaryColumns(const catalogue::Catalogue& catalogue, const reports::CatalogueTables& t,
                          SummaryColumns& s) {
  SharedCommon& c = Common();
  // Clears what an earlier run left, so the caller may pass the same object again.
  s = SummaryColumns{};
  s.rows = LoadSummaryColumns(catalogue, c.CompanyName, t.Message(kShipViaLabel));
  std::string saved;
  SaveScreenArea(kTop, kLeft, kSaveBottom, kSaveRight, saved);
  const int screenBack = c.BackColour;
  const int fore = screen::Foreground(), back = screen::Background();
  // Set before anything is printed in the box, because Normal and the input fields take their
  // background from here. The old value is held in screenBack until the end.
  c.BackColour = kBoxBack;

  DrawBox(t);
  Normal();
  for (int r = 1; r <= kSummaryRows; ++r) {
    const SummaryColumn& col = s.rows[static_cast<size_t>(r)];
    screen::PrintAt(kFirstRow - 1 + r, kLabelColumn, col.label);
    screen::PrintAt(kFirstRow - 1 + r, kWidthColumn, runtime::Using("####", {col.width}));
    screen::PrintAt(kFirstRow - 1 + r, kAnswerColumn, t.Message(kNo));
  }
  screen::Color(kBoxColour, kBoxBack);
  screen::PrintAt(kStatusRow, 29, t.Message(kPageWidthQuestion));
  bool ok = false;
  for (;;) {
    const std::string key = keyboard::WaitKey();
    if (IsEsc(key)) break;
    // Keys that arrive as longer strings fail the length test, and every key but Esc and these
    // three is ignored while the question stays up.
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '3') {
      s.pageWidth = kPageWidths[key[0] - '1'];
      s.narrowPage = key == "1";
      ok = true;
      break;
    }
  }
  if (ok) {
    screen::Color(kBoxColour, kBoxBack);
    screen::PrintAt(kStatusRow, 28, std::string(50, ' '));
    screen::Color(c.HighlightFore, c.HighlightBack);
    screen::PrintAt(kStatusRow, kMaxColumn, t.Message(kMaxLabel));
    screen::PrintAt(kStatusRow, kMaxValueColumn, runtime::Using("###", {s.pageWidth}));
    screen::PrintAt(kStatusRow, kTotalColumn, t.Message(kTotalLabel));
    ShowTotal(s);
    // Esc among the fields skips the order step. Both outcomes fall through to the restoring
    // below, so there is only one way out once the box is drawn.
    ok = SelectSummaryFields(t, s, screenBack) && SelectSummaryOrder(t, s, screenBack);
    if (ok) SpreadSummaryColumns(s);
  }
  RestoreScreenArea(kTop, kLeft, saved);
  c.BackColour = screenBack;
  // The frame's bottom row lies outside the saved area, on the row the
  // parameter screen keeps for its lookup boxes and questions; the help
  // row's questions were erased on the box's background.
  screen::Color(c.NormalColour, screenBack);
  screen::PrintAt(kBottom, kLeft, std::string(kRight - kLeft + 1, ' '));
  Help("", screenBack);
  // Comes last because the clean-up prints above set colours of their own.
  screen::Color(fore, back);
  return ok;
}

}  // namespace hal::furb
