/*
 * Runs an input field in a loop: a pass edits the text, looks the code up in a main and an
 * overflow list, and then steps, browses, ends or asks again. The caller's argument struct is the
 * shared state, in which a check, step or browse leaves the code, flags and cursors for what
 * follows. CheckCode sets fromMain or fromOverflow just for an exact match, and Run lets Enter end
 * the field on those flags. A code put in place of an unknown one therefore needs a second Enter,
 * which finds it.
 */
#include "lib/lookup/lookup_field.h"

#include <algorithm>
#include <array>

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/index/index_search.h"
#include "lib/input/edit_field.h"
#include "lib/lookup/browse_window.h"
#include "lib/lookup/field_browse.h"
#include "lib/lookup/lookup_support.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

using lookup::IndexWalk;
using lookup::IsBlank;

enum class Step { None, Previous, Next };

class Field {
 public:
  explicit Field(LookupFieldArgs& a) : a_(a), c_(Common()) {}
  void Run();

 private:
  IndexWalk Walk() const;
  void CheckCode();
  void StepPrevious();
  void StepNext();
  void OfferNeighbour();
  bool OpenBrowse();
  void SearchBoth(const std::string& code, bool& mainFound, int& mainPos, bool& overFound,
                  int& overPos);
  void ShowCode();
  void ShowDescription(int recordNumber);
  void BeepTwice() {
    screen::Beep();
    screen::Beep();
  }

  LookupFieldArgs& a_;
  SharedCommon& c_;
  // Tells a field left blank by stepping off one end from a field that was blank at the start;
  // StepPrevious and StepNext use it to avoid wrapping round to the other end.
  Step lastStep_ = Step::None;
};

// The walk is a copy, so moving it leaves the arguments alone until a caller writes the results
// back. OfferNeighbour depends on this to try both directions from the same cursors.
IndexWalk Field::Walk() const {
  IndexWalk w;
  w.keyWidth = a_.keyWidth;
  w.key2Width = a_.key2Width;
  w.fileNumber = a_.fileNumber;
  w.mainFirst = a_.mainFirst;
  w.overflowFirst = a_.overflowFirst;
  w.mainLast = a_.mainLast;
  w.overflowLast = a_.overflowLast;
  w.mainPosition = a_.mainPosition;
  w.overflowPosition = a_.overflowPosition;
  w.fromMain = a_.fromMain;
  w.fromOverflow = a_.fromOverflow;
  w.recordNumber = a_.recordNumber;
  w.key = a_.codeText;
  return w;
}

void Field::ShowCode() {
  screen::SetForeground(c_.InputColour);
  screen::PrintAt(a_.fieldRow, a_.fieldColumn, Fit(a_.codeText, a_.fieldDisplayWidth));
  screen::SetForeground(c_.NormalColour);
}

// The code and its description; without a record (a step past either end
// of the index) the field and the description beside it are blanked, so
// that no former code's description stays.
void Field::ShowDescription(int recordNumber) {
  // Without a data file nothing is drawn, not even the code, which is why Run also calls ShowCode
  // itself on Enter.
  if (a_.dataFile <= 0) return;
  // The width is held at 0 or more before the cast, because a negative value would turn into a
  // huge string length.
  const std::string description =
      recordNumber > 0 ? lookup::FieldText(lookup::ReadDataRecord(a_.dataFile, recordNumber),
                                           a_.descriptionOffset, a_.descriptionWidth)
                       : std::string(static_cast<size_t>(std::max(a_.descriptionWidth, 0)), ' ');
  ShowCode();
  if (a_.descriptionRow >= 1) screen::PrintAt(a_.descriptionRow, a_.descriptionColumn, description);
}

// Both lists searched for `code`: found flags and the positions of the
// entries found, or of the last live entries below the code (0 for none).
void Field::SearchBoth(const std::string& code, bool& mainFound, int& mainPos, bool& overFound,
                       int& overPos) {
  int record = 0;
  mainFound = overFound = false;
  mainPos = overPos = 0;
  // An empty list is not searched; its found flag stays false and its position 0, which callers
  // read as "no entry below the code".
  if (a_.mainLast > 0)
    IndexBinarySearch(a_.keyWidth, a_.key2Width, a_.mainLast, a_.fileNumber, code, mainFound,
                      mainPos, record);
  if (a_.overflowLast > 0)
    IndexBinarySearch(a_.keyWidth, a_.key2Width, a_.overflowLast, index::FileOf(a_.fileNumber),
                      code, overFound, overPos, record);
}

// The code typed is looked up; when it is not on file the nearest code
// following it takes its place (the last code when none follows).
void Field::CheckCode() {
  const std::string typed = a_.codeText;
  // A code with "?" is a pattern for the caller, not a code to look up.
  if (typed.find('?') != std::string::npos) {
    a_.fromMain = a_.fromOverflow = false;
    a_.recordNumber = 0;
    return;
  }
  bool mainFound, overFound;
    int mainPos, overPos;
  SearchBoth(typed, mainFound, mainPos, overFound, overPos);
  // Cleared before the result is known, so that flags and record of an earlier code cannot pass
  // for this one's.
  a_.fromMain = a_.fromOverflow = false;
  a_.recordNumber = 0;
  a_.mainPosition = static_cast<float>(mainPos);
  a_.overflowPosition = static_cast<float>(overPos);
  const int mainFile = a_.fileNumber, overflowFile = index::FileOf(a_.fileNumber);
  if (mainFound || overFound) {
    // The main list wins when both lists hold the code.
    const bool main = mainFound;
    const index::IndexEntry e = lookup::ReadListEntry(main ? mainFile : overflowFile,
                                                      main ? mainPos : overPos, a_.keyWidth,
                                                      a_.key2Width);
    a_.codeText = Fit(e.key, a_.keyWidth);
    a_.recordNumber = e.recordNumber;
    (main ? a_.fromMain : a_.fromOverflow) = true;
  } else {
    // Both cursors stand on the last entries below the typed code, so one step forward gives the
    // nearest code above it in either list: with C009 and C010 on file, C0095 becomes C010. The
    // flags in the arguments stay false, since the typed code itself was not found.
    IndexWalk w = Walk();
    w.mainPosition = static_cast<float>(mainPos);
    w.overflowPosition = static_cast<float>(overPos);
    w.key = typed;
    w.Next();
    if (w.Returned()) {
      a_.codeText = Fit(w.key, a_.keyWidth);
      a_.recordNumber = w.recordNumber;
      a_.mainPosition = w.mainPosition;
      a_.overflowPosition = w.overflowPosition;
    } else {
      // Above every code: the last code below it is the nearest.
      const index::IndexEntry m = lookup::ReadListEntry(mainFile, mainPos, a_.keyWidth, a_.key2Width);
      const index::IndexEntry o =
          lookup::ReadListEntry(overflowFile, overPos, a_.keyWidth, a_.key2Width);
      // The higher of the two last entries is the nearest. With C040 in the main list and C039 in
      // the overflow list the main one is taken. Position 0 means that the list has no candidate,
      // so its blank entry must not be compared.
      const bool main = mainPos > 0 && (overPos == 0 || index::CompareKeys(m.key, o.key) > 0);
      // With no entry in either list the typed code stays and the record number remains 0.
      if (mainPos > 0 || overPos > 0) {
        a_.codeText = Fit(main ? m.key : o.key, a_.keyWidth);
        a_.recordNumber = main ? m.recordNumber : o.recordNumber;
      }
    }
  }
  if (IsNewCodeContext(a_.contextCode)) {
    // The typed code is put back, but recordNumber may still be that of the neighbour found above.
    // Only the flags tell whether the code is on file.
    a_.codeText = typed;
  } else {
    ShowDescription(a_.recordNumber);
  }
  if (!a_.fromMain && !a_.fromOverflow) BeepTwice();
}

void Field::StepPrevious() {
  const bool blank = IsBlank(a_.codeText);
  // The field is already before the first code; going on would start again from the last one.
  if (blank && lastStep_ == Step::Previous) return;
  IndexWalk w = Walk();
  if (blank) {
    // One past the last entry of each list, so that the step back can return the last entry
    // itself.
    w.mainPosition = static_cast<float>(a_.mainLast) + 1;
    w.overflowPosition = static_cast<float>(a_.overflowLast) + 1;
    w.key.clear();
  } else {
    bool mainFound, overFound;
    int mainPos, overPos;
    SearchBoth(a_.codeText, mainFound, mainPos, overFound, overPos);
    // The step back returns an entry before the cursor. A code found is its own cursor, but
    // otherwise the position is that of the entry below and must be raised by one, or that entry
    // would be skipped. With C009 at 4 and C010 at 5, C0095 gives position 4, cursor 5, and the
    // step returns C009.
    w.mainPosition = static_cast<float>(mainFound ? mainPos : mainPos + 1);
    w.overflowPosition = static_cast<float>(overFound ? overPos : overPos + 1);
  }
  w.Prev();
  // Past the first code the key is empty, so Fit blanks the field, and record number 0 blanks the
  // description.
  a_.codeText = Fit(w.key, a_.keyWidth);
  a_.recordNumber = w.recordNumber;
  a_.fromMain = w.fromMain;
  a_.fromOverflow = w.fromOverflow;
  a_.mainPosition = w.mainPosition;
  a_.overflowPosition = w.overflowPosition;
  ShowDescription(a_.recordNumber);
  lastStep_ = Step::Previous;
}

void Field::StepNext() {
  const bool blank = IsBlank(a_.codeText);
  if (blank && lastStep_ == Step::Next) return;
  IndexWalk w = Walk();
  if (blank) {
    // One before the first entry, so that the step forward can return the first entry itself.
    w.mainPosition = static_cast<float>(a_.mainFirst - 1);
    w.overflowPosition = static_cast<float>(a_.overflowFirst - 1);
    w.key.clear();
  } else {
    bool mainFound, overFound;
    int mainPos, overPos;
    SearchBoth(a_.codeText, mainFound, mainPos, overFound, overPos);
    // No correction is needed here, unlike in StepPrevious: whether the position is the code's own
    // or that of the entry below, the next entry is the first one above the code.
    w.mainPosition = static_cast<float>(mainPos);
    w.overflowPosition = static_cast<float>(overPos);
  }
  w.Next();
  a_.codeText = Fit(w.key, a_.keyWidth);
  a_.recordNumber = w.recordNumber;
  a_.fromMain = w.fromMain;
  a_.fromOverflow = w.fromOverflow;
  a_.mainPosition = w.mainPosition;
  a_.overflowPosition = w.overflowPosition;
  ShowDescription(a_.recordNumber);
  lastStep_ = Step::Next;
}

// Enter on a blank field that must hold a code: the code before or after
// the current positions, whichever shares more leading characters with
// the field, is offered.
void Field::OfferNeighbour() {
  IndexWalk next = Walk();
  next.key = a_.codeText;
  IndexWalk prev = next;
  next.Next();
  prev.Prev();
  const std::string field = a_.codeText;
  // A direction without a code counts as -1 and so loses to a code that shares nothing with the
  // field (0). On a blank field before the first code, next scores 0 against -1 and is offered. On
  // a tie the previous code is taken.
  const int nextRun = next.Returned() ? lookup::CommonLeadingRun(Fit(next.key, a_.keyWidth), field) : -1;
  const int prevRun = prev.Returned() ? lookup::CommonLeadingRun(Fit(prev.key, a_.keyWidth), field) : -1;
  const IndexWalk* chosen = nextRun > prevRun ? &next : &prev;
  if (chosen->Returned()) {
    a_.codeText = Fit(chosen->key, a_.keyWidth);
    ShowDescription(chosen->recordNumber);
  }
  // The offered code is not yet accepted: with the flags cleared the loop asks again, and the next
  // Enter sends it through CheckCode.
  a_.fromMain = a_.fromOverflow = false;
  a_.recordNumber = 0;
  BeepTwice();
}

bool Field::OpenBrowse() {
  BrowseWindowArgs b = lookup::BrowseArgsFor(a_, a_.codeText);
  BrowseWindow(b);
  const bool selected = lookup::TakeBrowseResults(b, a_);
  // The window's current key goes into the field even when nothing was selected, so a following
  // step starts from it.
  a_.codeText = Fit(b.currentKey, a_.keyWidth);
  ShowCode();
  return selected;
}

void Field::Run() {
  a_.mainFirst = lookup::NormalFirst(a_.mainFirst);
  a_.overflowFirst = lookup::NormalFirst(a_.overflowFirst);
  a_.mainPosition = lookup::NormalPosition(a_.mainPosition);
  a_.overflowPosition = lookup::NormalPosition(a_.overflowPosition);
  for (;;) {
    std::string text = a_.codeText;
    std::string key;
    ExitKeys exitKeys = ExitKeys::kEndInput;
    EditField(a_.fieldRow, a_.fieldColumn, a_.keyWidth, a_.upperCaseInput, a_.numericInput, false,
              Masking::kShown, exitKeys, a_.fieldDisplayWidth, key, text);
    a_.codeText = Fit(text, a_.keyWidth);
    // Stored before the browse window opens, because taking over the window's results can replace
    // it.
    a_.exitKey = key;

    bool selected = false;
    if (key == c_.KeyLookup && a_.mainEntries + a_.overflowEntries > 0) {
      selected = OpenBrowse();
      // A window closed without a selection counts as a step to the next code, and the input goes
      // on.
      if (!selected) key = c_.KeyNextRecord;
    }
    const bool stepKey = key == c_.KeyPrevRecord || key == c_.KeyNextRecord;
    // The check comes before the decision to leave, so an unknown code is also replaced when
    // another key ends the field. It also confirms a code chosen in the browse window.
    if (!stepKey && !IsBlank(a_.codeText)) CheckCode();
    if ((!key.empty() && !stepKey) || key == c_.KeySpareExit || selected) break;

    if (key == c_.KeyPrevRecord) {
      StepPrevious();
      continue;
    }
    if (key == c_.KeyNextRecord) {
      StepNext();
      continue;
    }
    // Enter.
    if (a_.fromMain || a_.fromOverflow) {
      ShowCode();
      ShowDescription(a_.recordNumber);
      break;
    }
    const bool blank = IsBlank(a_.codeText);
    if (blank && a_.blankAllowed) break;
    // CheckCode left a pattern with both flags false, so it has to be let out here or the loop
    // would never accept it.
    if (a_.codeText.find('?') != std::string::npos) break;
    if (IsNewCodeContext(a_.contextCode)) {
      a_.fromMain = a_.fromOverflow = false;
      break;
    }
    if (blank) OfferNeighbour();
  }
}

}  // namespace

bool IsNewCodeContext(const std::string& contextCode) {
  // The comparison is exact, so letter case and trailing blanks count.
  static const std::array<const char*, 7> kContexts = {"MEXO",   "ZEKI", "DASK",  "TOKLAV",
                                                       "WOLDEX", "BAPE", "MULEBO"};
  return std::find(kContexts.begin(), kContexts.end(), contextCode) != kContexts.end();
}

void LookupField(LookupFieldArgs& a) {
  // Kept aside because the caller must get its own file number back, whatever the run does to the
  // arguments.
  const int fileNumber = a.fileNumber;
  Field(a).Run();
  a.fileNumber = fileNumber;
}

}  // namespace hal
