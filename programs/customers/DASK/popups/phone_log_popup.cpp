// The phone log: opening (the customer's calls copied into the work file
// and a new line appended), browsing the pages of 8 lines, entering the new
// call or changing an earlier one, and saving it.
#include "programs/customers/DASK/popups/phone_log_popup.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/dates/edit_date_field.h"
#include "lib/input/array_lookup_field.h"
#include "lib/input/edit_field.h"
#include "lib/screen_io/messages.h"
#include "lib/screen_io/screen_area.h"
#include "lib/windows/popups_context.h"
#include "platform/clock/clock.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "lib/records/customers/customer_files.h"
#include "programs/customers/DASK/popups/line_editor.h"
#include "programs/customers/DASK/popups/open_popups.h"
#include "lib/records/phone/phone_files.h"
#include "programs/customers/DASK/popups/phone_log_save.h"
#include "programs/customers/DASK/popups/phone_log_window.h"
#include "programs/customers/DASK/popups/phone_work_file.h"
#include "programs/customers/DASK/popups/popup_context_fields.h"

namespace hal {

namespace popups {

namespace {

constexpr int kMessageColumn = 19;
constexpr int kActionPromptColumn = 12;

// PressSpace puts a message of more than 50 characters on two rows, the
// request below it: such a message starts on row 24 so that both fit.
void ShowRefusal(const std::string& text) {
  screen::Beep();
  // Exactly 50 characters still go on kMessageRow. The 36 of kTooManyCalls fit there; a refusal of
  // 52 starts one row higher.
  PressSpace(text, text.size() > 50 ? kMessageRow - 1 : kMessageRow, Common().ShadowColour);
}

using runtime::IsBlank;

std::string ClockTime() {
  const clock::TimeOfDay t = clock::CurrentTimeOfDay();
  char text[8];
  // The remainders hold hours and minutes to two digits, so the text fits both the buffer and the
  // five columns of CallTime.
  std::snprintf(text, sizeof text, "%02d:%02d", t.hours % 100, t.minutes % 100);
  return text;
}

int PageOf(int line) { return (line - 1) / kCallsPerPage + 1; }
int RowOf(int line) { return kFirstListRow + (line - 1) % kCallsPerPage; }
// A page that is not full ends at the new line: page 2 of 9 lines ends at 9, not 16.
int LastLineOfPage(int page, int lineCount) { return std::min(page * kCallsPerPage, lineCount); }

class PhoneLog {
 public:
  PhoneLog(const PhoneContext& context, const customers::CustomerRecord& customer)
      : context_(context), customer_(customer) {}

  void Run();

 private:
  // What the date field decided: close the log without saving, show the list again at selected_,
  // or go on from the date.
  enum class LineEnd { kLeaveList, kMoved, kColumns };

  bool Load();
  void ShowPage(int page);
  std::vector<std::string> NotesOf(const PhoneCallRecord& call);
  LineEnd EditDate(PhoneWorkRecord& line, bool isNew, bool& modifying);
  // Columns 3 to 7 and the note lines; returns the note lines.
  std::vector<std::string> EditColumns(PhoneWorkRecord& line, bool isNew);
  std::vector<std::string> EditNotes(const std::vector<std::string>& notes);
  void AskAndSave(const PhoneWorkRecord& line, const std::vector<std::string>& notes, bool isNew);

  PhoneContext context_;
  customers::CustomerRecord customer_;
  PhoneFiles files_;
  std::unique_ptr<PhoneWorkFile> work_;
  std::vector<std::string> actions_;
  int lineCount_ = 0;  // the calls and the new line
  int selected_ = 0;
  int shownPage_ = 0;
};

// Ends after one call, whether it was saved, declined or refused. Both the normal path and the
// refusal for too many calls pass through the clean-up at the end, which closes the files, deletes
// the work file and puts screen and cursor back.
void PhoneLog::Run() {
  // Cursor and screen are taken before the window is drawn, as drawing changes both.
  const int cursorRow = screen::CursorRow(), cursorCol = screen::CursorCol();
  const bool cursorShown = screen::CursorVisible();
  const std::string suffix = ClockSuffix();
  actions_ = LoadActionCodes();
  work_ = PhoneWorkFile::Create(suffix);
  std::string saved;
  SaveScreenArea(1, 1, screen::kRows, screen::kCols, saved);
  DrawPhoneLogWindow();
  files_.OpenCalls();
  files_.OpenNotes();

  if (Load()) {
    selected_ = lineCount_;
    for (;;) {
      ShowPage(PageOf(selected_));
      // Read afresh on each turn, so a date typed over a call that is merely passed is forgotten:
      // the work file is written again only after the columns.
      PhoneWorkRecord line = work_->Read(selected_);
      const bool isNew = selected_ == lineCount_;
      ShowNoteBox(isNew ? std::vector<std::string>{} : NotesOf(line.call));
      bool modifying = false;
      const LineEnd end = EditDate(line, isNew, modifying);
      if (end == LineEnd::kLeaveList) break;
      if (end == LineEnd::kMoved) continue;
      if (!isNew && !modifying) {
        // Passed over: on to the next line.
        ++selected_;
        continue;
      }
      const std::vector<std::string> notes = EditColumns(line, isNew);
      work_->Write(selected_, line);
      AskAndSave(line, notes, isNew);
      break;
    }
  } else {
    ShowRefusal(kTooManyCalls);
  }

  files_.CloseAll();
  work_->CloseAndDelete();
  RestoreScreenArea(1, 1, saved);
  const SharedCommon& c = Common();
  screen::Color(c.NormalColour, c.BackColour);
  screen::Locate(cursorRow, cursorCol);
  screen::SetCursorVisible(cursorShown);
  screen::Refresh();
}

// Copies the calls into the work file and adds the new line. Returns false when no room is left
// for that line, and then lineCount_ stays 0, so Run must not enter the list.
bool PhoneLog::Load() {
  const auto chain = ReadCallChain(files_, customer_.PhoneChainHead, kMostListLines);
  int line = 0;
  for (const auto& [record, call] : chain) {
    PhoneWorkRecord w;
    w.call = call;
    // The record number travels with the line, because a place in the list does not tell the place
    // in the calls file.
    w.callRecord = record;
    work_->Write(++line, w);
  }
  // With 1599 calls the new line is the 1600th and fits; with 1600 it does not.
  if (line >= kMostListLines) return false;
  // The list now lives in the work file, so the calls file is not held open while the user types.
  // The notes file stays open for NotesOf.
  files_.CloseCalls();

  PhoneWorkRecord fresh;
  // The code comes from the customer record, not from the context: for ship-to ACME01 the context
  // names the bill-to ACME.
  fresh.call.CustomerCode = customer_.ShipToCode;
  fresh.call.SalesrepCode = context_.salesrep;
  fresh.call.CallDate = Fit(Common().Today, 6);
  fresh.call.CallTime = ClockTime();
  work_->Write(++line, fresh);
  lineCount_ = line;
  return true;
}

void PhoneLog::ShowPage(int page) {
  const int first = (page - 1) * kCallsPerPage + 1;
  for (int i = 0; i < kCallsPerPage; ++i) {
    const int line = first + i;
    if (line <= lineCount_) {
      const PhoneWorkRecord w = work_->Read(line);
      // All eight rows are drawn, the ones past the last line as empty, so nothing of the page
      // shown before remains.
      ShowCallLine(RowOf(line), &w.call);
    } else {
      ShowCallLine(RowOf(line), nullptr);
    }
  }
  shownPage_ = page;
}

std::vector<std::string> PhoneLog::NotesOf(const PhoneCallRecord& call) {
  std::vector<std::string> notes;
  for (const auto& [record, note] : ReadNoteChain(files_, call.FirstNoteLine, kNoteBoxLines)) {
    // The first dropped line ends the list even if the chain goes on: of one, two, dropped, four,
    // the box shows one and two.
    if (note.IsDropped()) break;
    notes.push_back(TrimmedRight(note.NoteText));
  }
  return notes;
}

// Stays on the date until a key decides. On an existing call the phone key sets modifying; from
// then on an empty key, as after Enter, is the one way out, and Esc is ignored too.
PhoneLog::LineEnd PhoneLog::EditDate(PhoneWorkRecord& line, bool isNew, bool& modifying) {
  const SharedCommon& c = Common();
  OpenPopups& open = Popups();
  const int row = RowOf(selected_);
  for (;;) {
    if (!isNew && !modifying) ShowMessage(kMessageColumn, kEditExisting);
    std::string key;
    std::string date = TrimmedRight(line.call.CallDate);
    // An empty key comes back both after Enter and after the memo was open. The changed call count
    // tells the two apart; without it, closing the memo would leave the date.
    const int memoCallsBefore = open.memoCalls;
    open.phoneKeyInsideLog = false;
    EditDateField(row, kDateColumn, true, dates::DateMode::kAnyDate, key, date);
    ClearMessageRow();
    // The phone key can arrive as the field's key, or through PhoneLogPopup, which sets the flag
    // while the field is being edited.
    const bool phoneKey = key == c.KeyPhone || (key.empty() && open.phoneKeyInsideLog);
    const bool memoOpened = key.empty() && open.memoCalls != memoCallsBefore;
    open.phoneKeyInsideLog = false;
    // Tested before the phone key sets modifying, so a date typed over an existing call before
    // that key is dropped, and the next line shows the stored one again.
    if (isNew || modifying) line.call.CallDate = Fit(date, 6);
    ShowCallLine(row, &line.call);

    if (phoneKey) {
      if (!isNew) modifying = true;
      continue;
    }
    if (memoOpened) continue;  // back from the memo: still on the date
    if (key.empty()) return LineEnd::kColumns;
    if (modifying) continue;  // no moving away from a call being changed

    const int page = PageOf(selected_);
    const int lastPage = PageOf(lineCount_);
    if (key == c.KeyEsc) return LineEnd::kLeaveList;
    if (key == c.KeyUp) {
      // At the first line nothing moves, but kMoved is still returned and Run draws the page
      // again.
      if (selected_ > 1) --selected_;
    } else if (key == c.KeyDown) {
      if (selected_ < lineCount_) ++selected_;
    } else if (key == c.KeyPgUp) {
      if (page > 1) selected_ = LastLineOfPage(page - 1, lineCount_);
    } else if (key == c.KeyPgDn) {
      if (page < lastPage) selected_ = LastLineOfPage(page + 1, lineCount_);
    } else if (key == c.KeyHome) {
      selected_ = LastLineOfPage(1, lineCount_);
    } else if (key == c.KeyEnd) {
      selected_ = lineCount_;
    } else {
      continue;
    }
    return LineEnd::kMoved;
  }
}

// Walks the columns time, minutes, action, talk-to and short note as numbers 3 to 7. Each value
// goes into line as soon as its field ends, so Esc keeps what was entered so far.
std::vector<std::string> PhoneLog::EditColumns(PhoneWorkRecord& line, bool isNew) {
  const SharedCommon& c = Common();
  OpenPopups& open = Popups();
  const int row = RowOf(selected_);
  // Entry 0 of actions_ is not a code; the first one is at 1. Without a table the code is three
  // blanks.
  const std::string firstAction =
      actions_.size() > 1 ? actions_[1].substr(0, 3) : std::string(3, ' ');
  // Read before the first column, so that leaving with Esc hands an existing call's own notes to
  // the save and not an empty list.
  std::vector<std::string> notes = isNew ? std::vector<std::string>{} : NotesOf(line.call);
  if (isNew) line.call.SalesrepCode = context_.salesrep;
  ShowCallLine(row, &line.call);

  int column = 3;
  while (column <= 7) {
    std::string key;
    ExitKeys exitKeys = ExitKeys::kEndInput;
    open.phoneKeyInsideLog = false;
    switch (column) {
      case 3: {
        std::string text = TrimmedRight(line.call.CallTime);
        EditField(row, kTimeColumn, 5, true, false, false, Masking::kShown, exitKeys, 5, key, text);
        line.call.CallTime = Fit(text, 5);
        break;
      }
      case 4: {
        std::string text = TrimmedRight(line.call.CallMinutes);
        EditField(row, kMinutesColumn, 3, true, false, false, Masking::kShown, exitKeys, 3, key, text);
        line.call.CallMinutes = Fit(text, 3);
        break;
      }
      case 5: {
        ShowMessage(kActionPromptColumn, kActionPrompt);
        std::string code = line.call.ActionCode;
        if (isNew && IsBlank(code)) code = firstAction;
        bool found = false;
        float position = 1.5f;
        const int count = static_cast<int>(actions_.size()) - 1;
        ArrayLookupField(actions_, count, kMessageRow, 37, kMessageRow, 31, 3, 3, true, false, true, found,
                         position, key, code);
        // A code cleared by the user becomes the first of the table again, for an existing call as
        // well as a new one.
        if (IsBlank(code)) code = firstAction;
        line.call.ActionCode = Fit(code, 3);
        ClearMessageRow();
        break;
      }
      case 6: {
        std::string text = TrimmedRight(line.call.TalkTo);
        EditField(row, kTalkToColumn, 8, false, false, false, Masking::kShown, exitKeys, 8, key, text);
        line.call.TalkTo = Fit(text, 8);
        break;
      }
      case 7: {
        std::string text = TrimmedRight(line.call.ShortNote);
        EditField(row, kShortNoteColumn, 37, false, false, false, Masking::kShown, exitKeys, 37, key, text);
        line.call.ShortNote = Fit(text, 37);
        break;
      }
    }
    ShowCallLine(row, &line.call);
    if (key == c.KeyEsc) return notes;  // the columns are done; the notes stay
    if (key.empty() || key == c.KeyDown) {
      // The notes follow the short note directly; column then becomes 8 and ends the loop.
      if (column == 7) notes = EditNotes(notes);
      ++column;
    } else if (key == c.KeyUp) {
      // Up stops at the time; there is no way back to the date.
      if (column > 3) --column;
    }
  }
  return notes;
}

std::vector<std::string> PhoneLog::EditNotes(const std::vector<std::string>& notes) {
  LineEditor editor({kNoteBoxFirstRow, kDateColumn, kNoteBoxLines, kNoteTextWidth, 73, kNoteBoxLines},
                    notes);
  UseListColour();
  editor.Draw();
  for (;;) {
    const std::string key = keyboard::WaitKey();
    const LineEditor::Outcome outcome = editor.HandleKey(key);
    if (outcome == LineEditor::Outcome::kLeave) break;
    if (outcome == LineEditor::Outcome::kHandled) {
      UseListColour();
      editor.Draw();
    }
  }
  // Blank lines are dropped here, so a box holding nothing but blanks counts as no notes in
  // AskAndSave.
  std::vector<std::string> kept;
  for (const std::string& line : editor.Lines())
    if (!IsBlank(line)) kept.push_back(TrimmedRight(line));
  ShowNoteBox(kept);
  return kept;
}

// Date, time and action do not make a new line a call, since they come filled in. An existing call
// is asked about in any case.
void PhoneLog::AskAndSave(const PhoneWorkRecord& line, const std::vector<std::string>& notes,
                          bool isNew) {
  const SharedCommon& c = Common();
  // A new line left as it came (nothing typed in minutes, talk-to, note or
  // notes) is no call: it goes without the question.
  if (isNew && IsBlank(line.call.CallMinutes) && IsBlank(line.call.TalkTo) &&
      IsBlank(line.call.ShortNote) && notes.empty())
    return;
  int column = 0;
  std::string answer;
  YesNoPrompt(isNew ? kSaveNew : kSaveModified, kMessageRow, column, true, answer, c.ShadowColour);
  if (answer != "Y") return;
  const SaveResult result = SavePhoneCall(files_, context_, line, notes);
  if (result != SaveResult::kSaved) {
    ShowRefusal(SaveRefusal(result));
  }
}

}  // namespace

// The checks run from cheap to dear, and each failure returns before anything is drawn or created.
void PhoneLogPopup() {
  OpenPopups& open = Popups();
  if (open.phoneLogOpen) {
    // Pressed in one of the log's own fields: the key belongs to the log.
    open.phoneKeyInsideLog = true;
    return;
  }
  const std::optional<windows::PopupContext>& context = windows::CurrentPopupContext();
  if (!context || !NamesCustomerRecord(*context)) return;
  // The log works on the program's own customer file, and only on the
  // customer the context names.
  if (!files::IsNumberOpen(customers::kCustomerFile)) return;
  const customers::CustomerRecord customer = customers::ReadCustomer(context->recordNumber);
  // The record number alone is not enough: the record may hold another customer than the context's
  // code.
  if (!IsContextCustomer(*context, customer)) return;
  // Raised before Run reads a key and lowered on every way out of this scope, an exception
  // included. Without it the phone key in a field would start a second log.
  FlagScope scope(open.phoneLogOpen);
  PhoneLog(*context, customer).Run();
}

}  // namespace popups

}  // namespace hal
