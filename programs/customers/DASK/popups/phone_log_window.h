// The phone log's window: the call list (rows 3-14, 8 lines a page) and the
// note box (rows 15-22), with messages and prompts on row 25.
#pragma once

#include <string>
#include <vector>

#include "lib/records/phone/phone_records.h"

namespace hal::popups {

inline constexpr int kCallsPerPage = 8;
inline constexpr int kFirstListRow = 6;
inline constexpr int kNoteBoxFirstRow = 16;
inline constexpr int kNoteBoxLines = 6;
inline constexpr int kMessageRow = 25;

// Screen columns of the list's columns 1-7 and their widths.
inline constexpr int kDateColumn = 4, kSalesrepColumn = 13, kTimeColumn = 17,
                     kMinutesColumn = 23, kActionColumn = 27, kTalkToColumn = 31,
                     kShortNoteColumn = 40;

// The frame, the headings and the empty note box.
void DrawPhoneLogWindow();

// List line `line` on its row of the page (or the row blank when `call` is
// nothing), in the list colour.
void ShowCallLine(int row, const PhoneCallRecord* call);

// The note box: `lines` (at most six) on rows 16-21, the rest blank.
void ShowNoteBox(const std::vector<std::string>& lines);

// Row 25: `text` from `column` in the message colour; ClearMessageRow
// blanks the row.
void ShowMessage(int column, const std::string& text);
void ClearMessageRow();

// The colours of the list texts, the frame and the messages.
void UseListColour();
void UseFrameColour();
void UseMessageColour();

}  // namespace hal::popups
