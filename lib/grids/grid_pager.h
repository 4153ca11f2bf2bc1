// GridPager: the paging of the full-screen grid editors (RUMB's code tables,
// HIXE's distribution, the action codes): a table of row texts shown a page
// of body rows at a time, the page and row loops, and the movement and line
// keys. The editor that runs it owns the screen: it shows the rows, edits the
// fields of the row at the cursor and asks the closing question.
//
// Pages overlap by one row: page p shows the rows (p-1)*(pageRows-1)+1 to
// (p-1)*(pageRows-1)+pageRows, so the last row of a page is the first row of
// the next, and the cursor starts on row 2 of every later page (row 1 was
// edited on the page before).
//
// A run, through Run():
//   while 1 <= page <= maxPages:
//     hooks.showPage();                  page number and the page's rows
//     cursor on the start row (End, Up from the top) or on row 2 / row 1
//     while 1 <= currentRow <= pageRows:
//       hooks.editRow();                 edits the row at the cursor; on each
//                                        ending key it calls HandleKey, and
//                                        when the row is left, EndRow
//     past the last body row: the next page; the last page reached is kept
//     page 0 (Escape), beyond maxPages or more than maxRows rows:
//       hooks.finish() true: page 1 again; false: the run ends
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hal::grids {

// How far PgDn goes.
enum class PageDownRule {
  kByRowCount,        // while page < INT(rows / pageRows) + 1
  kToLastPageReached  // up to the last page reached
};

struct PagerLimits {
  int maxPages = 1;
  int pageRows = 1;
  int maxRows = 1;  // Insert line is refused at this many rows
  PageDownRule pageDown = PageDownRule::kByRowCount;
  // After a deletion the last page becomes
  // INT((INT(rows / pageRows) + rows + deleteShift) / pageRows) + 1.
  int deleteShift = 0;
};

struct PagerHooks {
  std::function<void()> showPage;
  std::function<void()> editRow;
  std::function<bool()> finish;  // true: edit again from page 1
  // Shows table row `absolute` (empty text beyond the last) on body row
  // `bodyRow`; used to redraw the rows below an inserted or deleted line.
  std::function<void(int bodyRow, int absolute)> showRow;
};

class GridPager {
 public:
  // `rows` are the table's rows 1 to rows.size().
  GridPager(PagerLimits limits, std::vector<std::string> rows);

  const PagerLimits& Limits() const { return limits_; }

  // The rows.
  int RowCount() const { return rowCount_; }
  std::vector<std::string> Rows() const;
  // Row `absolute`'s text; "" for a row beyond the last.
  const std::string& Row(int absolute) const;
  // Sets row `absolute`; a row beyond the last raises the count to it.
  void StoreRow(int absolute, std::string text);
  // Drops every row.
  void Clear();

  // The page the table opens on: the page that shows its last row,
  // INT((INT(rows / pageRows) + 1 + rows - 1) / pageRows) + 1.
  int OpeningPage() const;
  // Sets the page and the last page reached (cut down to maxPages).
  void OpenAt(int page);

  // Runs the page loop until hooks.finish returns false (or, with no
  // finish hook, until the pages end).
  void Run(PagerHooks hooks);

  // The cursor.
  int Page() const { return page_; }
  int CurrentRow() const { return currentRow_; }  // body row on the page
  int LastPage() const { return lastPage_; }
  int FirstRowOfPage(int page) const { return (page - 1) * (limits_.pageRows - 1); }
  int AbsoluteRow() const { return FirstRowOfPage(page_) + currentRow_; }
  // The table row of the row being edited (the cursor's when its edit began).
  int EditedRow() const { return editedRow_; }
  // The rows in use on the current page: pageRows when the last page lies
  // beyond it, else (page + rows - 1) MOD pageRows (pageRows for 0 with rows).
  int DataRowsOnPage() const;

  // Called before each field of a row is edited: forgets the last key's flags.
  void BeginField() { leftRow_ = false; moved_ = false; }

  // Handles a key that ended a field with exit keys. Returns whether the key
  // took effect; Home, End, Escape, Insert line and Delete line always do, a
  // refused Up, Down, PgUp or PgDn does not. Keys are compared with the key
  // codes of the shared settings.
  bool HandleKey(const std::string& key);

  // Whether the last key moved the cursor (Up, Down or a page change).
  bool Moved() const { return moved_; }
  // Whether the row just edited is to be kept: it exists, or the cursor did
  // not move away from the new row, and the key was no line key.
  bool KeepsRow(const std::string& key) const;
  // Ends the edited row: stores `text` when KeepsRow (a new row raises
  // the count) and, after Enter (key ""), moves to the next row. Returns
  // whether the row was stored.
  bool EndRow(const std::string& key, std::string text);

 private:
  void LeavePage();
  int EndStartRow() const;
  void ShowRows(int from, int through) const;
  void InsertLine();
  void DeleteLine();

  PagerLimits limits_;
  PagerHooks hooks_;
  std::vector<std::string> rows_;  // element 0 unused
  int rowCount_ = 0;
  int page_ = 1;
  int currentRow_ = 1;
  int lastPage_ = 1;
  int startRow_ = 0;
  int editedRow_ = 0;
  bool leftRow_ = false;
  bool moved_ = false;
};

}  // namespace hal::grids
