/*
 * Paints the phone log popup in text mode: a ruled list of calls on top, a box for note lines
 * beneath it and a message row. DrawPhoneLogWindow lays down the frames and headings, then blanks
 * the contents through the same functions that later fill them, so it comes first and the others
 * repaint only their own area. Nothing about the calls is kept here; callers pass in what is to be
 * shown. Each function sets its colour before printing and leaves it set on return.
 */
#include "programs/customers/DASK/popups/phone_log_window.h"

#include "lib/common/dates_times.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/windows/window_frame.h"
#include "platform/screen/screen.h"

namespace hal::popups {

namespace {

struct ListColumn {
  int column;
  int width;
  const char* heading;
};

// The order is shared with the texts array in ShowCallLine, which is matched to it by index. The
// widths also set the frame: 67 characters of columns, 6 joins and 2 ends make 75, which is
// exactly kLeft to kRight (3 to 77).
const ListColumn kColumns[] = {
    {kDateColumn, 8, "  Date  "},
    {kSalesrepColumn, 3, "Srp"},
    {kTimeColumn, 5, "Time "},
    {kMinutesColumn, 3, "Min"},
    {kActionColumn, 3, "Act"},
    {kTalkToColumn, 8, "Talk To "},
    {kShortNoteColumn, 37, "         S h o r t   N o t e         "},
};

constexpr int kLeft = 3;
constexpr int kRight = 77;
constexpr int kInside = kRight - kLeft - 1;  // 73

// Read afresh at each call, so a changed setting takes effect at the next repaint.
bool Colour() { return Common().ColourScreen != 0; }

// A line across the list: `left`, the columns' widths of `fill` joined by
// `join`, `right`.
std::string ListRule(const std::string& left, const std::string& fill, const std::string& join,
                     const std::string& right) {
  std::string rule = left;
  bool first = true;
  for (const ListColumn& c : kColumns) {
    if (!first) rule += join;
    rule += windows::RepeatText(fill, c.width);
    first = false;
  }
  return rule + right;
}

}  // namespace

void UseListColour() { screen::Color(Colour() ? 10 : 7, 0); }
void UseFrameColour() { screen::Color(Colour() ? 4 : 7, 0); }
void UseMessageColour() { screen::Color(7, Colour() ? 9 : 0); }

void DrawPhoneLogWindow() {
  const SharedCommon& c = Common();
  screen::SetCursorVisible(false);
  UseFrameColour();
  windows::PrintClipped(3, kLeft, ListRule(c.SingleTopLeft, c.SingleHorizontal, c.SingleTopTee, c.SingleTopRight));
  windows::PrintClipped(5, kLeft, ListRule(c.SingleLeftTee, c.SingleHorizontal, c.SingleCross, c.SingleRightTee));
  windows::PrintClipped(14, kLeft,
                        ListRule(c.SingleBottomLeft, c.SingleHorizontal, c.SingleBottomTee, c.SingleBottomRight));
  for (int row = 4; row <= 13; ++row) {
    // Row 5 already holds the rule under the headings.
    if (row == 5) continue;
    windows::PrintClipped(row, kLeft, c.SingleVertical);
    for (const ListColumn& col : kColumns) windows::PrintClipped(row, col.column + col.width, c.SingleVertical);
  }
  screen::Color(c.HighlightFore, c.HighlightBack);
  for (const ListColumn& col : kColumns) windows::PrintClipped(4, col.column, col.heading);
  // The headings changed the colour, so the frame's is set again for the note box.
  UseFrameColour();
  windows::PrintClipped(15, kLeft, c.SingleTopLeft + windows::RepeatText(c.SingleHorizontal, kInside) + c.SingleTopRight);
  for (int row = kNoteBoxFirstRow; row < kNoteBoxFirstRow + kNoteBoxLines; ++row) {
    windows::PrintClipped(row, kLeft, c.SingleVertical);
    windows::PrintClipped(row, kRight, c.SingleVertical);
  }
  windows::PrintClipped(22, kLeft,
                        c.SingleBottomLeft + windows::RepeatText(c.SingleHorizontal, kInside) + c.SingleBottomRight);
  for (int row = kFirstListRow; row < kFirstListRow + kCallsPerPage; ++row) ShowCallLine(row, nullptr);
  ShowNoteBox({});
  ClearMessageRow();
}

// A null call blanks the row.
void ShowCallLine(int row, const PhoneCallRecord* call) {
  UseListColour();
  if (call == nullptr) {
    for (const ListColumn& col : kColumns) windows::PrintClipped(row, col.column, std::string(static_cast<size_t>(col.width), ' '));
    return;
  }
  // An empty or all-blank date is shown as 8 spaces and never reaches ShowDate.
  const bool noDate = call->CallDate.find_first_not_of(' ') == std::string::npos;
  const std::string texts[] = {noDate ? std::string(8, ' ') : ShowDate(call->CallDate),
                               call->SalesrepCode, call->CallTime, call->CallMinutes,
                               call->ActionCode, call->TalkTo, call->ShortNote};
  // Fitting each text to its full column width wipes what the row showed before and spares the
  // vertical lines.
  for (size_t i = 0; i < std::size(kColumns); ++i)
    windows::PrintClipped(row, kColumns[i].column, Fit(texts[i], kColumns[i].width));
}

// Rows without a line are blanked, so an empty vector clears the box; lines past kNoteBoxLines are
// not shown.
void ShowNoteBox(const std::vector<std::string>& lines) {
  UseListColour();
  for (int i = 0; i < kNoteBoxLines; ++i) {
    const std::string text = static_cast<size_t>(i) < lines.size() ? lines[static_cast<size_t>(i)] : "";
    windows::PrintClipped(kNoteBoxFirstRow + i, kLeft + 1, Fit(text, kInside));
  }
}

// Overwrites only the text's own length; the rest of a longer message stays until ClearMessageRow.
void ShowMessage(int column, const std::string& text) {
  UseMessageColour();
  windows::PrintClipped(kMessageRow, column, text);
}

void ClearMessageRow() {
  screen::Color(Common().NormalColour, Common().BackColour);
  windows::PrintClipped(kMessageRow, 1, std::string(screen::kCols, ' '));
}

}  // namespace hal::popups
