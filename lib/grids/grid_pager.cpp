/*
 * Keeps a table of row texts and moves a cursor over it page by page. Run drives the page loop
 * and, inside it, the row loop; within editRow the editor passes keys to HandleKey, which changes
 * page, cursor or rows, and then calls EndRow to store the text. Setting currentRow_ to 0 breaks
 * the row loop, and leftRow_ tells Run that a key has already chosen the page. A finished run can
 * leave the page out of range, so OpenAt comes before another Run.
 */
#include "lib/grids/grid_pager.h"

#include <algorithm>
#include <utility>

#include "lib/common/shared_common.h"

namespace hal::grids {

namespace {

const std::string kNoRow;

}  // namespace

GridPager::GridPager(PagerLimits limits, std::vector<std::string> rows) : limits_(limits) {
  rowCount_ = static_cast<int>(rows.size());
  rows_.assign(1, "");
  rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
  // Room for element 0 and one spare past the last row: 8 rows with a limit of 8 give indexes 0 to
  // 9.
  rows_.resize(static_cast<size_t>(std::max(rowCount_, limits_.maxRows) + 2));
}

std::vector<std::string> GridPager::Rows() const {
  return std::vector<std::string>(rows_.begin() + 1, rows_.begin() + 1 + rowCount_);
}

const std::string& GridPager::Row(int absolute) const {
  if (absolute < 1 || absolute > rowCount_) return kNoRow;
  return rows_[static_cast<size_t>(absolute)];
}

void GridPager::StoreRow(int absolute, std::string text) {
  if (absolute < 1) return;
  if (static_cast<size_t>(absolute) + 1 >= rows_.size()) rows_.resize(static_cast<size_t>(absolute) + 2);
  rows_[static_cast<size_t>(absolute)] = std::move(text);
  if (absolute > rowCount_) rowCount_ = absolute;
}

void GridPager::Clear() {
  for (std::string& row : rows_) row.clear();
  rowCount_ = 0;
}

int GridPager::OpeningPage() const {
  const int pageRows = limits_.pageRows;
  // q allows for the rows shared between pages: 8 rows at 4 a page give q = 3 and page (3 + 8 - 1)
  // / 4 + 1 = 3.
  const int q = rowCount_ / pageRows + 1;
  return (q + rowCount_ - 1) / pageRows + 1;
}

void GridPager::OpenAt(int page) {
  page_ = std::min(page, limits_.maxPages);
  lastPage_ = page_;
}

int GridPager::DataRowsOnPage() const {
  if (lastPage_ > page_) return limits_.pageRows;
  return EndStartRow();
}

int GridPager::EndStartRow() const {
  const int pageRows = limits_.pageRows;
  // Each earlier page adds pageRows - 1 rows, which is -1 modulo pageRows, hence the added page
  // number: 6 rows on page 2 at 4 a page give (2 + 6 - 1) % 4 = 3.
  const int rows = (page_ + rowCount_ - 1) % pageRows;
  return rows == 0 && rowCount_ > 0 ? pageRows : rows;
}

void GridPager::LeavePage() {
  leftRow_ = true;
  moved_ = true;
  currentRow_ = 0;
}

void GridPager::ShowRows(int from, int through) const {
  if (!hooks_.showRow) return;
  for (int i = from; i <= through; ++i) hooks_.showRow(i, FirstRowOfPage(page_) + i);
}

void GridPager::InsertLine() {
  const int a = editedRow_;
  if (rowCount_ >= limits_.maxRows || a > rowCount_) return;
  if (static_cast<size_t>(rowCount_ + 2) > rows_.size()) rows_.resize(static_cast<size_t>(rowCount_ + 2));
  // Copies from the end down, so that no row is overwritten before it has moved.
  for (int r = rowCount_; r >= a; --r) rows_[static_cast<size_t>(r + 1)] = rows_[static_cast<size_t>(r)];
  rows_[static_cast<size_t>(a)].clear();
  ++rowCount_;
  // Must come before LeavePage, which sets currentRow_ to 0.
  ShowRows(currentRow_, std::min(DataRowsOnPage() + 1, limits_.pageRows));
  LeavePage();
}

void GridPager::DeleteLine() {
  const int a = editedRow_;
  if (a > rowCount_) return;
  const bool last = a == rowCount_;
  for (int r = a; r < rowCount_; ++r) rows_[static_cast<size_t>(r)] = rows_[static_cast<size_t>(r + 1)];
  rows_[static_cast<size_t>(rowCount_)].clear();
  --rowCount_;
  if (!last) ShowRows(currentRow_, DataRowsOnPage());
  const int pageRows = limits_.pageRows;
  // Set after the redraw, which still counts with the old last page. 7 remaining rows at 4 a page
  // give (1 + 7) / 4 + 1 = 3, or 2 with a shift of -1.
  lastPage_ = (rowCount_ / pageRows + rowCount_ + limits_.deleteShift) / pageRows + 1;
  LeavePage();
}

bool GridPager::HandleKey(const std::string& k) {
  const SharedCommon& c = Common();
  const int pageRows = limits_.pageRows;
  const int a = editedRow_;
  if (k == c.KeyUp) {
    // Row 1 of a later page repeats the last row of the page before, so Up changes the page from
    // row 2 already.
    if (currentRow_ > 2 || (page_ == 1 && currentRow_ > 1)) {
      --currentRow_;
      moved_ = true;
      return true;
    }
    if (page_ > 1) {
      --page_;
      startRow_ = pageRows;
      LeavePage();
      return true;
    }
    return false;
  }
  if (k == c.KeyDown) {
    if (a <= rowCount_ && currentRow_ < pageRows) {
      ++currentRow_;
      moved_ = true;
      return true;
    }
    if (a <= rowCount_ && currentRow_ == pageRows && page_ < limits_.maxPages) {
      ++page_;
      LeavePage();
      return true;
    }
    return false;
  }
  if (k == c.KeyPgUp) {
    if (page_ <= 1) return false;
    --page_;
    LeavePage();
    return true;
  }
  if (k == c.KeyPgDn) {
    const int limit = limits_.pageDown == PageDownRule::kByRowCount ? rowCount_ / pageRows + 1 : lastPage_;
    if (page_ >= limit) return false;
    ++page_;
    LeavePage();
    return true;
  }
  if (k == c.KeyHome) {
    page_ = 1;
    LeavePage();
    return true;
  }
  if (k == c.KeyEnd) {
    page_ = lastPage_;
    startRow_ = EndStartRow();
    LeavePage();
    return true;
  }
  if (k == c.KeyEsc) {
    // Page 0 takes Run to the finish hook.
    page_ = 0;
    LeavePage();
    return true;
  }
  if (k == c.KeyInsertLine) {
    // A refused insertion also returns true but leaves the cursor alone, so the same row is edited
    // again.
    InsertLine();
    return true;
  }
  if (k == c.KeyDeleteLine) {
    DeleteLine();
    return true;
  }
  return false;
}

bool GridPager::KeepsRow(const std::string& key) const {
  const SharedCommon& c = Common();
  // A line key has already shifted the rows, so storing the edited text would overwrite what now
  // stands at editedRow_.
  return (editedRow_ <= rowCount_ || !moved_) && key != c.KeyDeleteLine && key != c.KeyInsertLine;
}

bool GridPager::EndRow(const std::string& key, std::string text) {
  if (!KeepsRow(key)) return false;
  // Uses editedRow_ because HandleKey may already have moved the cursor.
  StoreRow(editedRow_, std::move(text));
  if (key.empty()) ++currentRow_;
  return true;
}

void GridPager::Run(PagerHooks hooks) {
  hooks_ = std::move(hooks);
  const int pageRows = limits_.pageRows;
  const int maxPages = limits_.maxPages;
  while (page_ >= 1 && page_ <= maxPages) {
    if (hooks_.showPage) hooks_.showPage();
    if (startRow_ != 0) currentRow_ = startRow_;
    else currentRow_ = page_ > 1 ? 2 : 1;
    startRow_ = 0;
    leftRow_ = false;
    while (currentRow_ >= 1 && currentRow_ <= pageRows) {
      editedRow_ = AbsoluteRow();
      hooks_.editRow();
    }
    // Only stepping past the last body row gets here with leftRow_ false.
    if (!leftRow_) ++page_;
    if (lastPage_ < page_) lastPage_ = page_;
    if (page_ == 0 || page_ > maxPages || rowCount_ > limits_.maxRows) {
      if (hooks_.finish && hooks_.finish()) page_ = 1;
      else break;
    }
  }
}

}  // namespace hal::grids
