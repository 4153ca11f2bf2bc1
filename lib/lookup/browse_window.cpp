/*
 * Shows the entries of an index in a framed window and lets the user pick one by moving a bar or
 * typing a key. Run sizes and draws the window, then loops: ShowPage prints the page, EditField
 * reads a key or a typed value, and the answer moves the bar, refills the page or leaves. An
 * IndexWalk steps through the main and overflow lists together; PositionOn or ResumeFrom sets its
 * place, and FillForward or FillBackward then collects rows that pass the filter. The chosen entry
 * goes back through the caller's BrowseWindowArgs, while the screen and the shared back colour are
 * restored on leaving.
 */
#include "lib/lookup/browse_window.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/index/index_search.h"
#include "lib/input/edit_field.h"
#include "lib/lookup/field_search_window.h"
#include "lib/lookup/lookup_support.h"
#include "lib/screen_io/messages.h"
#include "lib/screen_io/screen_area.h"
#include "lib/windows/window_frame.h"
#include "platform/core/bytes.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/number_form.h"
#include "platform/runtime/print_using.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

using lookup::FieldText;
using lookup::IndexWalk;
using lookup::IsBlank;

const std::string kNotEnoughData = "Not enough data to use window.";
const std::string kItemContext = "IN";
constexpr char kBarCharacter = '\x10';
constexpr int kWindowBackColour = 8;

// One list row: the entry, where the walk stood on it and its columns.
// The position of the list the entry came from is the entry's own; the
// other list's is x.5, which the walks read as x going forward and x + 1
// going backward, so that a walk can resume from the row either way.
struct Row {
  std::string key;      // shown, cut or padded to the key width
  std::string walkKey;  // as the walk returned it
  float mainPosition = 0, overflowPosition = 0;
  bool fromMain = false, fromOverflow = false;
  int recordNumber = 0;
  std::string columns[3];
};

// Cuts a heading to its column, or spaces out a short one, and centres it. "KEY" in a width of 8
// has 2 * 3 < 8 and becomes "K E Y"; in a width of 6 it stays "KEY". An empty result tells Draw to
// print nothing.
std::string PrepareHeading(std::string heading, int width) {
  if (heading.empty() || width <= 0) return {};
  if (static_cast<int>(heading.size()) > width) heading.resize(static_cast<size_t>(width));
  if (2 * static_cast<int>(heading.size()) < width) {
    std::string spaced;
    for (char ch : heading) {
      if (!spaced.empty()) spaced += ' ';
      spaced += ch;
    }
    heading = spaced;
  }
  const int lead = CentredOffset(width, static_cast<int>(heading.size()));
  return Fit(std::string(static_cast<size_t>(std::max(lead, 0)), ' ') + heading, width);
}

// One run of the window. The page and the walk are separate: after a fill the walk stands where
// the fill stopped, not on the bar, so paging first sets it back to an edge row with ResumeFrom.
class Browse {
 public:
  explicit Browse(BrowseWindowArgs& a) : a_(a), c_(Common()) {}
  void Run();

 private:
  void Normalise();
  void CountPassingEntries(int& passing);
  void NoteLastPassingRecord();
  void Draw();
  void ShowPage();
  void PositionOn(const std::string& key);
  void FillForward(bool fromPositioning, bool fromBackwardAtStart);
  void FillBackward(bool fromForwardAtEnd);
  bool StepPassing(bool forward, Row& row);
  Row MakeRow(bool forward, const std::string& data);
  bool Passes(const std::string& data) const;
  std::string ColumnText(const BrowseColumn& column, int link, const std::string& data);
  void ResumeFrom(const Row& row);
  void BarAfter(const std::string& walkKey);
  void BarBefore(const std::string& walkKey);
  void BarOnKeyNotBelow(const std::string& key);
  void MoveToTypedKey(const std::string& typed);
  void TakeRowAsCurrent();
  void Leave();

  // In the item context the second key counts as part of the first. The sum of the two widths
  // stays the same, so list entries are still read at their full length.
  int WalkKeyWidth() const { return inContext_ ? a_.keyWidth + a_.key2Width : a_.keyWidth; }
  int WalkKey2Width() const { return inContext_ ? 0 : a_.key2Width; }
  // The top border, the headings and a rule stand above the first list row.
  int RowScreenRow(int i) const { return top_ + 3 + i; }
  // Gives -1 for an empty page, so loops up to it do not run.
  int LastRow() const { return static_cast<int>(page_.size()) - 1; }

  BrowseWindowArgs& a_;
  SharedCommon& c_;
  bool inContext_ = false;
  IndexWalk walk_;
  // Set when PositionOn has put the walk on an entry that no row shows yet; the next step then
  // takes that entry instead of moving past it.
  bool startWithCurrent_ = false;
  int rows_ = 0, top_ = 0, left_ = 0, width_ = 0;
  // Compared with the first and last row of the page to see whether there is anything left to page
  // to; 0 while none is found.
  int firstPassingRecord_ = 0, lastPassingRecord_ = 0;
  std::vector<Row> page_;
  // An index into page_, not a screen row.
  int bar_ = 0;
  std::map<int, std::string> heldRecords_;  // the record each column file last gave
  std::string saved_;
  int callerBack_ = 0, callerRow_ = 0, callerCol_ = 0;
};

void Browse::Normalise() {
  // The bounds are brought into range first, because the walk below gets copies of them.
  a_.mainFirst = lookup::NormalFirst(a_.mainFirst);
  a_.overflowFirst = lookup::NormalFirst(a_.overflowFirst);
  a_.mainLast = lookup::NormalLast(a_.mainLast, a_.mainEntries);
  a_.overflowLast = lookup::NormalLast(a_.overflowLast, a_.overflowEntries);
  a_.mainPosition = lookup::NormalPosition(a_.mainPosition);
  a_.overflowPosition = lookup::NormalPosition(a_.overflowPosition);
  walk_.keyWidth = WalkKeyWidth();
  walk_.key2Width = WalkKey2Width();
  walk_.fileNumber = a_.fileNumber;
  walk_.mainFirst = a_.mainFirst;
  walk_.overflowFirst = a_.overflowFirst;
  walk_.mainLast = a_.mainLast;
  walk_.overflowLast = a_.overflowLast;
}

bool Browse::Passes(const std::string& data) const {
  // Without a filter field or a data file there is nothing to test, so each entry passes.
  if (a_.layout.filterOffset <= 0 || a_.dataFile <= 0) return true;
  return lookup::FilterPasses(a_.filterPattern, FieldText(data, a_.layout.filterOffset, 2));
}

// The pre-pass over the first entries: how many pass the filter (no more
// than the row count needs), and the record of the first that does.
void Browse::CountPassingEntries(int& passing) {
  // Works on a copy, so the window's own walk keeps its place, and widens it from the caller's
  // bounds to the whole of both lists.
  IndexWalk first = walk_;
  first.mainFirst = 1;
  first.overflowFirst = 1;
  first.mainLast = a_.mainEntries;
  first.overflowLast = a_.overflowEntries;
  first.FromStart();
  passing = 0;
  // The count stops at one more than this limit, which is enough for BrowseRowCount. With 12 rows
  // the limit is 14, so at most 15 entries are counted, and the test 2 * 12 - 10 > 15 already
  // fails.
  const int limit = 2 * rows_ - 10;
  while (passing <= limit) {
    first.Next();
    if (first.Ended()) break;
    if (!first.Returned()) continue;
    if (!Passes(lookup::ReadDataRecord(a_.dataFile, first.recordNumber))) continue;
    if (passing == 0) firstPassingRecord_ = first.recordNumber;
    ++passing;
  }
}

void Browse::NoteLastPassingRecord() {
  // A copy again, walked backward from the end of both lists, so the first entry that passes is
  // the last one the user can reach.
  IndexWalk last = walk_;
  last.mainLast = a_.mainEntries;
  last.overflowLast = a_.overflowEntries;
  last.FromEnd();
  for (;;) {
    last.Prev();
    if (last.Ended()) return;
    if (!last.Returned()) continue;
    if (Passes(lookup::ReadDataRecord(a_.dataFile, last.recordNumber))) {
      lastPassingRecord_ = last.recordNumber;
      return;
    }
  }
}

std::string Browse::ColumnText(const BrowseColumn& column, int link, const std::string& data) {
  if (column.file <= 0) return {};
  std::string record;
  // A link offset of 0 or less means that the column has no record number of its own in the data
  // record.
  const int linked = link > 0 ? bytes::GetI16(FieldText(data, link, 2), 0) : 0;
  if (linked > 0) {
    record = lookup::ReadDataRecord(column.file, linked);
    heldRecords_[column.file] = record;
  } else if (column.file == a_.dataFile) {
    record = data;
  } else {
    // The record last read from this file, empty if there was none. This lets column 3 show a
    // second field of the record that column 2 linked to, and it relies on MakeRow building column
    // 2 first.
    record = heldRecords_[column.file];
  }
  const std::string field = FieldText(record, column.offset, column.width);
  double value = 0;
  if (column.type == "V") {
    value = runtime::Val(field);
  } else if (column.type == "I") {
    // The binary types read their fixed size of 2, 4 or 8 bytes, whatever the column's width says.
    value = bytes::GetI16(FieldText(record, column.offset, 2), 0);
  } else if (column.type == "S") {
    value = static_cast<double>(bytes::GetF32(FieldText(record, column.offset, 4), 0));
  } else if (column.type == "D") {
    value = bytes::GetF64(FieldText(record, column.offset, 8), 0);
  } else {
    // Any other type is shown as text and skips the number formatting below.
    return Fit(field, column.shown);
  }
  const std::string shown = column.format.empty()
                                ? runtime::Str(value)
                                : runtime::Using(column.format, {value});
  return Fit(shown, column.shown);
}

Row Browse::MakeRow(bool forward, const std::string& data) {
  Row row;
  row.walkKey = walk_.key;
  // The shown key can be shorter than walkKey, which in the item context also holds the second
  // key. The bar is placed by walkKey, so both are kept.
  row.key = Fit(walk_.key, a_.keyWidth);
  row.recordNumber = walk_.recordNumber;
  row.fromMain = walk_.fromMain;
  row.fromOverflow = !row.fromMain;
  // Example for a main entry met while the overflow list stands at 3: going forward the row gets
  // 3.5, read as 3 forward and 4 backward; going backward it gets 2.5, read as 2 forward and 3
  // backward.
  const float half = forward ? 0.5f : -0.5f;
  if (row.fromMain) {
    row.mainPosition = walk_.mainPosition;
    row.overflowPosition = walk_.overflowPosition + half;
  } else {
    row.overflowPosition = walk_.overflowPosition;
    row.mainPosition = walk_.mainPosition + half;
  }
  if (a_.dataFile > 0) row.columns[0] = FieldText(data, a_.column1Offset, a_.column1Width);
  row.columns[1] = ColumnText(a_.layout.column2, a_.layout.column2Link, data);
  row.columns[2] = ColumnText(a_.layout.column3, a_.layout.column3Link, data);
  return row;
}

// Steps once (unless the walk already stands on a positioned entry) until
// an entry passes the filter; false when the walk ends first.
bool Browse::StepPassing(bool forward, Row& row) {
  for (;;) {
    if (startWithCurrent_) {
      // Holds for one step only; if the filter rejects the positioned entry, the loop moves on
      // from it.
      startWithCurrent_ = false;
    } else if (forward) {
      walk_.Next();
    } else {
      walk_.Prev();
    }
    if (walk_.Ended()) return false;
    if (!walk_.Returned()) continue;
    const std::string data = lookup::ReadDataRecord(a_.dataFile, walk_.recordNumber);
    if (!Passes(data)) continue;
    // The row is written only for an entry that passes, so on false the caller's row is unchanged.
    row = MakeRow(forward, data);
    return true;
  }
}

// Fills the page downward from the walk's place. The two flags say who called: after positioning,
// the entry the walk stands on is included; when called from FillBackward, a short page is
// accepted. Without the second flag a list shorter than the page would send the two fills back and
// forth without end.
void Browse::FillForward(bool fromPositioning, bool fromBackwardAtStart) {
  if (!fromPositioning) startWithCurrent_ = false;
  page_.clear();
  Row row;
  bool hitEnd = false;
  while (static_cast<int>(page_.size()) < rows_) {
    if (!StepPassing(true, row)) {
      hitEnd = true;
      break;
    }
    page_.push_back(row);
  }
  if (hitEnd && static_cast<int>(page_.size()) < rows_ && !fromBackwardAtStart) {
    // The last page is shown full: fill it from the end instead.
    walk_.FromEnd();
    FillBackward(true);
  }
}

// Fills the page upward from the walk's place, with the same guard against endless turning back as
// FillForward.
void Browse::FillBackward(bool fromForwardAtEnd) {
  startWithCurrent_ = false;
  std::vector<Row> upward;
  Row row;
  bool hitStart = false;
  while (static_cast<int>(upward.size()) < rows_) {
    if (!StepPassing(false, row)) {
      hitStart = true;
      break;
    }
    upward.push_back(row);
  }
  // The start was reached with rows to spare, so the rows collected are dropped and the page is
  // filled from the first entry down.
  if (hitStart && static_cast<int>(upward.size()) < rows_ && !fromForwardAtEnd) {
    walk_.FromStart();
    FillForward(false, true);
    return;
  }
  // Fewer entries than rows fill the page from the top.
  page_.assign(upward.rbegin(), upward.rend());
}

// Puts the walk back on a row of the page. The half positions stored with the row make this work
// for a step in either direction.
void Browse::ResumeFrom(const Row& row) {
  walk_.mainPosition = row.mainPosition;
  walk_.overflowPosition = row.overflowPosition;
  walk_.key = row.walkKey;
  walk_.recordNumber = row.recordNumber;
  // The row is already on the page, so the next step must go to its neighbour and not repeat it.
  startWithCurrent_ = false;
}

// The bar on the first row after `walkKey` (the last row when none is).
void Browse::BarAfter(const std::string& walkKey) {
  // Needed because a short last page is refilled from the end. With five rows and entries A to H,
  // paging down from A-E shows D-H, and the bar goes to F, the first entry not seen before.
  bar_ = std::max(LastRow(), 0);
  for (int i = 0; i <= LastRow(); ++i) {
    if (index::CompareKeys(page_[static_cast<size_t>(i)].walkKey, walkKey) > 0) {
      bar_ = i;
      return;
    }
  }
}

// The bar on the last row before `walkKey` (the first row when none is).
void Browse::BarBefore(const std::string& walkKey) {
  // The mirror case: paging up from D-H refills from the start to A-E, and the bar goes to C, the
  // nearest entry before D.
  bar_ = 0;
  for (int i = LastRow(); i >= 0; --i) {
    if (index::CompareKeys(page_[static_cast<size_t>(i)].walkKey, walkKey) < 0) {
      bar_ = i;
      return;
    }
  }
}

void Browse::BarOnKeyNotBelow(const std::string& key) {
  // If all rows are below the key the bar stays on the last one, or on 0 for an empty page.
  bar_ = std::max(LastRow(), 0);
  for (int i = 0; i <= LastRow(); ++i) {
    if (index::CompareKeys(page_[static_cast<size_t>(i)].walkKey, key) >= 0) {
      bar_ = i;
      return;
    }
  }
}

// Puts the walk on the wanted key or, failing that, on the next entry after it. Both lists are
// searched, and both positions are kept, since the walk goes on through the two together. The
// caller must fill the page with fromPositioning set, or the entry found here is skipped.
void Browse::PositionOn(const std::string& wanted) {
  const int kw = WalkKeyWidth(), k2 = WalkKey2Width();
  const std::string key = Fit(wanted, kw);
  // The two flags first serve the searches as their found marks; further down they are set again
  // to tell which list the entry came from.
  walk_.fromMain = walk_.fromOverflow = false;
  walk_.recordNumber = 0;
  walk_.mainPosition = walk_.overflowPosition = 0;
  std::string mainCandidate, overflowCandidate;
  int mainRecord = 0, overflowRecord = 0;
  if (a_.mainLast > 0 && a_.fileNumber != 0) {
    int position = 0;
    IndexBinarySearch(kw, k2, a_.mainLast, a_.fileNumber, key, walk_.fromMain, position, mainRecord);
    if (position > 0) {
      mainCandidate = lookup::ReadListEntry(a_.fileNumber, position, kw, k2).key;
      walk_.mainPosition = static_cast<float>(position);
    }
  }
  const int overflowFile = index::FileOf(a_.fileNumber);
  if (a_.overflowLast > 0 && overflowFile != 0) {
    int position = 0;
    IndexBinarySearch(kw, k2, a_.overflowLast, overflowFile, key, walk_.fromOverflow, position,
                      overflowRecord);
    if (position > 0) {
      overflowCandidate = lookup::ReadListEntry(overflowFile, position, kw, k2).key;
      walk_.overflowPosition = static_cast<float>(position);
    } else {
      overflowRecord = 0;
    }
  }
  // A record number without an entry behind it must not count as a hit.
  if (mainCandidate.empty()) mainRecord = 0;
  bool takeMain;
  if (walk_.fromMain) {
    takeMain = true;
  } else if (walk_.fromOverflow) {
    takeMain = false;
  } else {
    // Neither search reported a hit, so the larger candidate wins. The second test covers a main
    // entry equal to the key when the overflow candidate is just as large.
    takeMain = !mainCandidate.empty() && (index::CompareKeys(mainCandidate, overflowCandidate) > 0 ||
                                          mainCandidate == key);
  }
  walk_.key = takeMain ? mainCandidate : overflowCandidate;
  walk_.recordNumber = takeMain ? mainRecord : overflowRecord;
  walk_.fromMain = takeMain && walk_.recordNumber > 0;
  walk_.fromOverflow = !takeMain && walk_.recordNumber > 0;
  // The candidate may lie before the wanted key. If it is C and D was wanted, the walk moves on to
  // the next entry of either list, say F.
  if (index::CompareKeys(walk_.key, key) < 0) walk_.Next();
  startWithCurrent_ = walk_.Returned();
  a_.currentKey = Fit(walk_.key, a_.keyWidth);
}

void Browse::TakeRowAsCurrent() {
  // With no rows the caller's arguments stay as they are.
  if (page_.empty()) return;
  const Row& row = page_[static_cast<size_t>(bar_)];
  a_.currentKey = row.key;
  a_.recordNumber = row.recordNumber;
  // Turns the half positions back into list places: 3.5 becomes 3 and 2.5 becomes 2. The list the
  // entry came from has a whole number already.
  a_.mainPosition = std::floor(row.mainPosition);
  a_.overflowPosition = std::floor(row.overflowPosition);
  a_.fromMain = row.fromMain;
  a_.fromOverflow = row.fromOverflow;
}

// Lines from the top: border, headings, rule, n list rows, rule, prompt, border. That makes the n
// + 6 lines Run asks PlaceWindow for, so a line added here must be added there and to
// RowScreenRow.
void Browse::Draw() {
  const SharedCommon& c = c_;
  const int r = top_, col = left_, w = width_, n = rows_;
  const int frame = c.ColourScreen > 0 ? 4 : 7;
  // Four cells are not part of the inside: the left edge, the bar's column, its divider and the
  // right edge.
  const std::string inner = windows::RepeatText(c.SingleHorizontal, w - 4);
  const std::string blanks(static_cast<size_t>(w - 4), ' ');
  screen::Color(frame, c.BackColour);
  windows::PrintClipped(r, col, c.SingleTopLeft + c.SingleHorizontal + c.SingleTopTee + inner +
                                    c.SingleTopRight);
  const std::string listLine = c.SingleVertical + " " + c.SingleVertical + blanks + c.SingleVertical;
  windows::PrintClipped(r + 1, col, listLine);
  windows::PrintClipped(r + 2, col, c.SingleLeftTee + c.SingleHorizontal + c.SingleCross + inner +
                                        c.SingleRightTee);
  for (int i = 0; i < n; ++i) windows::PrintClipped(RowScreenRow(i), col, listLine);
  windows::PrintClipped(r + n + 3, col, c.SingleLeftTee + c.SingleHorizontal + c.SingleBottomTee +
                                            inner + c.SingleRightTee);
  windows::PrintClipped(r + n + 4, col, c.SingleVertical +
                                            std::string(static_cast<size_t>(w - 2), ' ') +
                                            c.SingleVertical);
  windows::PrintClipped(r + n + 5, col, c.SingleBottomLeft +
                                            windows::RepeatText(c.SingleHorizontal, w - 2) +
                                            c.SingleBottomRight);

  const int kw = a_.keyWidth, c1 = a_.column1Width, c2 = a_.layout.column2.shown;
  const struct {
    // References are enough here: the brace initialisation keeps the empty strings made below
    // alive as long as the array itself.
    const std::string& text;
    int width, column;
  } headings[] = {
      {a_.layout.keyHeading, kw, col + 4},
      {a_.dataFile > 0 ? a_.layout.column1Heading : std::string(), c1, col + kw + 5},
      {a_.layout.column2.file > 0 ? a_.layout.column2Heading : std::string(), c2,
       col + kw + c1 + 6},
      {a_.layout.column3.file > 0 ? a_.layout.column3Heading : std::string(),
       a_.layout.column3.shown, col + kw + c1 + c2 + 7},
  };
  screen::Color(c.HighlightFore, c.HighlightBack);
  for (const auto& h : headings) {
    const std::string text = PrepareHeading(h.text, h.width);
    if (!text.empty()) windows::PrintClipped(r + 1, h.column, text);
  }
  screen::Color(c.NormalColour, c.BackColour);
  windows::PrintClipped(r + n + 4, col + 4, a_.layout.promptText + "?");
  windows::DrawShadow(r, col, w, r + n + 5, 0);
  screen::Color(c.NormalColour, c.BackColour);
}

void Browse::ShowPage() {
  const SharedCommon& c = c_;
  const int kw = a_.keyWidth, c1 = a_.column1Width, c2 = a_.layout.column2.shown;
  screen::Color(c.NormalColour, c.BackColour);
  for (int i = 0; i < rows_; ++i) {
    const int row = RowScreenRow(i);
    windows::PrintClipped(row, left_ + 1, " ");
    // Blanks up to the cell before the right edge, so a shorter key or page leaves nothing of the
    // old one and the frame stays whole.
    windows::PrintClipped(row, left_ + 4, std::string(static_cast<size_t>(width_ - 5), ' '));
    // Rows below a short page are blanked and get no text.
    if (i > LastRow()) continue;
    const Row& entry = page_[static_cast<size_t>(i)];
    windows::PrintClipped(row, left_ + 4, entry.key);
    if (a_.dataFile > 0) windows::PrintClipped(row, left_ + kw + 5, entry.columns[0]);
    if (a_.layout.column2.file > 0) windows::PrintClipped(row, left_ + kw + c1 + 6, entry.columns[1]);
    if (a_.layout.column3.file > 0)
      windows::PrintClipped(row, left_ + kw + c1 + c2 + 7, entry.columns[2]);
  }
  // An empty page has no row for the bar to stand on.
  if (!page_.empty()) {
    screen::Color(c.HighlightFore, c.HighlightBack);
    windows::PrintClipped(RowScreenRow(bar_), left_ + 1, std::string(1, kBarCharacter));
    screen::Color(c.NormalColour, c.BackColour);
  }
}

// Moves the bar to a typed key, and reads the index again only if the key falls outside the page.
void Browse::MoveToTypedKey(const std::string& typed) {
  const std::string t = Fit(typed, a_.keyWidth);
  for (int i = 0; i <= LastRow(); ++i) {
    if (page_[static_cast<size_t>(i)].key == t) {
      bar_ = i;
      return;
    }
  }
  // A key between two rows goes to the later one: with C and F on the page, D puts the bar on F.
  for (int i = 0; i < LastRow(); ++i) {
    if (page_[static_cast<size_t>(i)].key < t && t < page_[static_cast<size_t>(i) + 1].key) {
      bar_ = i + 1;
      return;
    }
  }
  PositionOn(t);
  FillForward(true, false);
  // The bar is searched for, not set to row 0, because near the end of the list the page is
  // refilled from the end and the key can be further down.
  BarOnKeyNotBelow(t);
}

void Browse::Leave() {
  // The back colour goes back into the shared block before it is used to set the caller's colours.
  c_.BackColour = callerBack_;
  RestoreScreenArea(top_, left_ - 1, saved_);
  screen::Color(c_.NormalColour, c_.BackColour);
  screen::Locate(callerRow_, callerCol_);
  screen::SetCursorVisible(true);
}

void Browse::Run() {
  const int total = a_.mainEntries + a_.overflowEntries;
  if (total < kBrowseMinimumEntries) {
    screen::Beep();
    PressSpace(kNotEnoughData, 25, c_.ShadowColour);
    return;
  }
  // Must come before Normalise, which takes the walk's key widths from it.
  inContext_ = a_.contextCode == kItemContext;
  Normalise();
  // The rows before the filter is counted, then shrunk to what passes it.
  rows_ = BrowseRowCount(a_.windowRows, total, std::numeric_limits<int>::max());
  int passing = 0;
  CountPassingEntries(passing);
  // The count above needed a first row number for its limit; now the rows can shrink to what
  // passes the filter.
  rows_ = BrowseRowCount(a_.windowRows, total, passing);
  // Handed back to the caller; given to a later call, it counts as a request for that many rows.
  a_.windowRows = rows_;
  NoteLastPassingRecord();

  const int columns = (a_.dataFile > 0 ? 1 : 0) + (a_.layout.column2.file > 0 ? 1 : 0) +
                      (a_.layout.column3.file > 0 ? 1 : 0);
  // Example: a key of 6, a first column of 20 and a second of 10 make 36, plus 2 for the columns
  // and 6 for the frame and gaps: 44. The second column then covers left + 32 to left + 41, and
  // the right edge is left + 43.
  width_ = a_.keyWidth + a_.column1Width + a_.layout.column2.shown + a_.layout.column3.shown +
           columns + 6;
  windows::PlaceWindow(a_.windowTop, a_.windowLeft, width_, rows_ + 6);
  top_ = a_.windowTop;
  left_ = a_.windowLeft;

  callerRow_ = screen::CursorRow();
  callerCol_ = screen::CursorCol();
  callerBack_ = c_.BackColour;
  c_.BackColour = kWindowBackColour;
  screen::SetCursorVisible(false);
  // Saved before anything is drawn, with a margin around the window and cut to the screen. Leave
  // restores it from the same corner.
  SaveScreenArea(top_, left_ - 1, std::min(top_ + rows_ + 7, screen::kRows),
                 std::min(left_ + width_, screen::kCols), saved_);

  std::string prompt = a_.layout.promptText;
  // Leaves room for the question mark and the key field on the same line. With width 44 and key 6
  // the prompt may take 31 cells; the field then covers left + 37 to left + 42, just inside the
  // right edge.
  const int room = std::max(width_ - a_.keyWidth - 7, 0);
  if (static_cast<int>(prompt.size()) > room) prompt.resize(static_cast<size_t>(room));
  a_.layout.promptText = lookup::TrimRight(prompt);
  Draw();

  // A copy, because PositionOn overwrites currentKey with the key it finds, and the bar is placed
  // by the key first asked for.
  const std::string startKey = a_.currentKey;
  PositionOn(startKey);
  FillForward(true, false);
  BarOnKeyNotBelow(Fit(startKey, WalkKeyWidth()));
  TakeRowAsCurrent();

  const int inputRow = top_ + rows_ + 4;
  const int inputColumn = left_ + static_cast<int>(a_.layout.promptText.size()) + 6;
  for (;;) {
    ShowPage();
    std::string text = page_.empty() ? a_.currentKey : page_[static_cast<size_t>(bar_)].key;
    std::string key;
    // Set in each round, since EditField may write it back. In this mode the navigation keys
    // return here, while left and right still move within the field.
    ExitKeys exitKeys = ExitKeys::kEndInput;
    EditField(inputRow, inputColumn, a_.keyWidth, a_.upperCaseInput, a_.numericInput, false, Masking::kShown,
              exitKeys, a_.keyWidth, key, text);
    text = Fit(text, a_.keyWidth);
    a_.currentKey = text;
    a_.exitKey = key;
    // Points into page_, so it is valid only until a fill or a move replaces the page.
    const Row* barRow = page_.empty() ? nullptr : &page_[static_cast<size_t>(bar_)];

    // Both keys leave with the bar's row as the current entry; exitKey tells the caller that it
    // was not chosen with Enter.
    if (key == c_.KeyEsc || key == c_.KeyLookup) {
      if (barRow != nullptr) {
        TakeRowAsCurrent();
      } else {
        a_.fromMain = a_.fromOverflow = false;
        a_.recordNumber = 0;
      }
      break;
    }
    if (key == c_.KeySearch) {
      std::string result;
      FieldSearchWindow(a_.contextCode, a_.filterPattern, a_.spareText, a_.mainEntries,
                        a_.fileNumber, a_.keyWidth, a_.key2Width, a_.overflowEntries, a_.dataFile,
                        result);
      // A blank result means that the search gave no key, and the bar stays where it is.
      if (!IsBlank(result)) {
        a_.currentKey = Fit(result, a_.keyWidth);
        MoveToTypedKey(a_.currentKey);
      }
    } else if (key == c_.KeyUp || key == c_.KeyPgUp) {
      if (key == c_.KeyUp && barRow != nullptr && bar_ > 0) {
        --bar_;
      } else if (barRow != nullptr && page_.front().recordNumber != firstPassingRecord_) {
        // A copy, as the fill replaces the page while its key is still needed for the bar. Up on
        // the first row ends here too and pages like PgUp.
        const Row first = page_.front();
        ResumeFrom(first);
        FillBackward(false);
        BarBefore(first.walkKey);
      }
    } else if (key == c_.KeyDown || key == c_.KeyPgDn) {
      if (key == c_.KeyDown && barRow != nullptr && bar_ < LastRow()) {
        ++bar_;
      } else if (barRow != nullptr && page_.back().recordNumber != lastPassingRecord_) {
        // Copied for the same reason as in paging up.
        const Row last = page_.back();
        ResumeFrom(last);
        FillForward(false, false);
        BarAfter(last.walkKey);
      }
    } else if (key == c_.KeyHome) {
      walk_.FromStart();
      FillForward(false, false);
      bar_ = 0;
    } else if (key == c_.KeyEnd) {
      walk_.FromEnd();
      FillBackward(false);
      bar_ = std::max(LastRow(), 0);
    } else {
      // Enter and all keys not handled above come here. A blank answer is returned as no entry:
      // record 0 and both positions 0.
      if (IsBlank(text) && a_.blankAllowed) {
        a_.fromMain = a_.fromOverflow = false;
        a_.mainPosition = a_.overflowPosition = 0;
        a_.recordNumber = 0;
        break;
      }
      // Only a key that matches the bar's row is taken. A different key just moves the bar, so the
      // user sees the entry and confirms it with a second Enter.
      if (barRow != nullptr && lookup::TrimRight(text) == lookup::TrimRight(barRow->key)) {
        TakeRowAsCurrent();
        break;
      }
      if (!IsBlank(text)) MoveToTypedKey(text);
    }
    // Keeps the arguments in step with the bar after each move and replaces the typed text put
    // into currentKey above.
    TakeRowAsCurrent();
  }
  Leave();
}

}  // namespace

int BrowseRowCount(int requestedRows, int totalEntries, int passingEntries) {
  int rows = requestedRows;
  // No request: takes the largest count in the allowed range below half the entries. With 21
  // entries the half is 10, so 9 rows, if the limits allow that many.
  if (rows < 1) {
    rows = kBrowseMinimumRows;
    for (int i = kBrowseMinimumRows; i <= kBrowseMaximumRows; ++i)
      if (i < totalEntries / 2) rows = i;
  }
  rows = std::min(rows, kBrowseMaximumRows);
  // Few passing entries shrink the window: 12 rows with 9 passing give 14 > 9, so 9 rows, or the
  // minimum if that is more. The result can also grow: 20 rows with 25 passing give 30 > 25, so
  // 25, which is why the maximum is applied again below.
  if (2 * rows - 10 > passingEntries) rows = std::max(passingEntries, kBrowseMinimumRows);
  return std::min(rows, kBrowseMaximumRows);
}

void BrowseWindow(BrowseWindowArgs& a) {
  const int fileNumber = a.fileNumber;
  Browse(a).Run();
  // The caller gets its file number back whatever the run did to the field.
  a.fileNumber = fileNumber;
}

}  // namespace hal
