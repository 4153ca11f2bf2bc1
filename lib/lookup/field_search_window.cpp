/*
 * Lets the user enter patterns for the fields of a master file, finds the records that fit them
 * all and hands back the key the pointer stood on in the result list. FieldSearchWindow picks the
 * layout and runs one FieldSearch, whose Run draws the window, takes the patterns, gets the
 * results from the work file or a new walk, and shows them. The patterns live outside the object
 * and carry over to the next search. They decide the columns, the work file's record length and
 * whether stored results serve again, so they must not change once entry is confirmed.
 */
#include "lib/lookup/field_search_window.h"

#include <algorithm>
#include <array>

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/input/edit_field.h"
#include "lib/lookup/field_search_layouts.h"
#include "lib/lookup/lookup_support.h"
#include "lib/lookup/search_work_file.h"
#include "lib/screen_io/screen_area.h"
#include "lib/windows/window_frame.h"
#include "platform/files/user_identity.h"
#include "platform/clock/clock.h"
#include "platform/keyboard/keyboard.h"
#include "platform/runtime/print_using.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

using lookup::SearchField;
using lookup::SearchLayout;

constexpr int kFrameColour = 10;
constexpr int kLabelColour = 11;
constexpr int kMessageColour = 12;
constexpr int kTop = 3;
constexpr int kLeft = 5;
constexpr int kLabelWidth = 20;
constexpr int kPatternWidth = 37;
// Follows from the values above: the inner frame stands at 5 + 20 + 1 = 26, and the pattern begins
// after one blank, at 28. Change it together with kLeft or kLabelWidth.
constexpr int kPatternColumn = 28;
constexpr int kMessageColumn = 7;
constexpr int kMessageWidth = 57;
constexpr int kMostSelected = 3;
// A list has at most five columns: the key, the first field and three selected others. With
// records of 67 characters its right frame then stands at 5 + 67 + 5 + 2 = 79.
constexpr int kMostRecordLength = 67;
constexpr int kMostResultRows = 15;
constexpr char kPointer = '\xAF';
// The walk looks out for Escape before every so many steps: often enough
// to answer at once (the check never waits).
constexpr int kEscapePollSteps = 32;
// The "Reading record" line shows the key and the count at a pace a person
// can read, not at every record.
constexpr double kReadingShownEverySeconds = 0.2;

const std::string kSelectMessage = "Select maximum of 3 search fields. Use '?' as wild card.";
const std::string kConfirmQuestion = "Are the above correct?";
const std::string kTooManyFields = "You may select maximum 3 search fields.";
const std::string kTooWide = "The fields are too wide for the screen.";
// Printed from column 7, the text has its brackets open at 22 and 37, so the key goes to 23 and
// the count to 38. The two columns below must follow any change of wording.
const std::string kReading = "Reading record [            ] [      ]";
constexpr int kReadingKeyColumn = 23;
constexpr int kReadingCountColumn = 38;

// The patterns live for the program run, one per field position, whatever
// the ledger of the search.
std::array<std::string, lookup::kMostSearchFields>& KeptPatterns() {
  static std::array<std::string, lookup::kMostSearchFields> patterns;
  return patterns;
}

void Message(int row, const std::string& text) {
  screen::Color(kMessageColour, 0);
  // Padding to the full width wipes out what a longer message left behind.
  windows::PrintClipped(row, kMessageColumn, Fit(text, kMessageWidth));
}

class FieldSearch {
 public:
  // The layout is kept by reference and must outlive the search. The filter pattern is taken over
  // for IN only, so in other ledgers it neither drops records nor plays a part in finding stored
  // results.
  FieldSearch(const SearchLayout& layout, const std::string& filterPattern, int mainEntries,
              int fileNumber, int keyWidth, int key2Width, int overflowEntries, int dataFile)
      : layout_(layout),
        n_(static_cast<int>(layout.fields.size())),
        filter_(layout.ledger == "IN" ? filterPattern : ""),
        mainEntries_(mainEntries),
        fileNumber_(fileNumber),
        keyWidth_(keyWidth),
        key2Width_(key2Width),
        overflowEntries_(overflowEntries),
        dataFile_(dataFile) {}

  void Run(std::string& resultKey);

 private:
  void DrawSelectionWindow();
  void EnterPatterns();
  int RecordLength() const;
  std::vector<std::string> Patterns() const;
  int Search(lookup::SearchWorkFile& file);
  std::string ResultRecord(const std::string& key, const std::string& record) const;
  void ShowResults(lookup::SearchWorkFile& file, int results, int recordLength,
                   std::string& resultKey);

  // Counts fields from 0, while the drawing loop counts them from 1.
  bool Selected(int i) const { return !KeptPatterns()[static_cast<size_t>(i)].empty(); }

  const SearchLayout& layout_;
  int n_;
  std::string filter_;
  int mainEntries_, fileNumber_, keyWidth_, key2Width_, overflowEntries_, dataFile_;
};

void FieldSearch::DrawSelectionWindow() {
  const SharedCommon& c = Common();
  screen::Color(kFrameColour, 0);
  windows::PrintClipped(kTop, kLeft, c.SingleTopLeft + windows::RepeatText(c.SingleHorizontal, kLabelWidth) +
                                         c.SingleTopTee +
                                         windows::RepeatText(c.SingleHorizontal, kPatternWidth) +
                                         c.SingleTopRight);
  for (int i = 1; i <= n_; ++i) {
    const int row = kTop + i;
    screen::Color(kFrameColour, 0);
    windows::PrintClipped(row, kLeft, c.SingleVertical);
    screen::Color(kLabelColour, 0);
    windows::PrintClipped(row, kLeft + 1,
                          " " + Fit(layout_.fields[static_cast<size_t>(i) - 1].label, kLabelWidth));
    screen::Color(kFrameColour, 0);
    windows::PrintClipped(row, kLeft + kLabelWidth + 1, c.SingleVertical);
    screen::Color(kLabelColour, 0);
    windows::PrintClipped(row, kLeft + kLabelWidth + 2, std::string(kPatternWidth, ' '));
    screen::Color(kFrameColour, 0);
    windows::PrintClipped(row, kLeft + kLabelWidth + kPatternWidth + 2, c.SingleVertical);
  }
  // With the 14 fields of AR the fields fill rows 4 to 17, this divider is row 18, the message row
  // 19 and the bottom frame row 20. EnterPatterns and Search work out the message row by the same
  // sum.
  windows::PrintClipped(kTop + n_ + 1, kLeft,
                        c.SingleLeftTee + windows::RepeatText(c.SingleHorizontal, kLabelWidth) +
                            c.SingleBottomTee +
                            windows::RepeatText(c.SingleHorizontal, kPatternWidth) + c.SingleRightTee);
  windows::PrintClipped(kTop + n_ + 2, kLeft, c.SingleVertical + " ");
  windows::PrintClipped(kTop + n_ + 2, kLeft + kLabelWidth + kPatternWidth + 2, c.SingleVertical);
  Message(kTop + n_ + 2, kSelectMessage);
  screen::Color(kFrameColour, 0);
  windows::PrintClipped(kTop + n_ + 3, kLeft,
                        c.SingleBottomLeft +
                            windows::RepeatText(c.SingleHorizontal, kLabelWidth + kPatternWidth + 1) +
                            c.SingleBottomRight);
  windows::DrawShadow(kTop, kLeft, kLabelWidth + kPatternWidth + 3, kTop + n_ + 3, 0);
}

std::vector<std::string> FieldSearch::Patterns() const {
  // The kept array is shared by all ledgers, so positions from n_ on may hold patterns of a longer
  // layout and are left out.
  return {KeptPatterns().begin(), KeptPatterns().begin() + n_};
}

// The length of one result: the key, the first field whether selected or not, then the selected
// others in layout order. ResultRecord writes and ShowResults cuts by this same rule, so the three
// must change together. An AR search with a key of 6 and Territory selected gives 6 + 30 + 3 = 39.
int FieldSearch::RecordLength() const {
  int length = keyWidth_ + layout_.fields[0].width;
  for (int i = 1; i < n_; ++i)
    if (Selected(i)) length += layout_.fields[static_cast<size_t>(i)].width;
  return length;
}

void FieldSearch::EnterPatterns() {
  const SharedCommon& c = Common();
  auto& kept = KeptPatterns();
  const int messageRow = kTop + n_ + 2;
  int i = 0;
  // While i is below n_ that field is edited; at n_ the confirming question is asked. The only way
  // out is the answer "Y" with a selection that passes both limits.
  for (;;) {
    if (i < n_) {
      const SearchField& field = layout_.fields[static_cast<size_t>(i)];
      std::string text = kept[static_cast<size_t>(i)];
      std::string key;
      ExitKeys exitKeys = ExitKeys::kEndInput;
      EditField(kTop + 1 + i, kPatternColumn, field.width, true, false, false, Masking::kShown, exitKeys, field.width,
                key, text);
      // Stored whichever key ended the field, Escape included. Trimming makes a field of blanks
      // empty, which is what Selected takes as not selected.
      kept[static_cast<size_t>(i)] = lookup::Trim(text);
      if (key == c.KeyUp) {
        i = std::max(i - 1, 0);
      } else if (key.empty() || key == c.KeyDown) {
        ++i;
      } else if (key == c.KeyHome) {
        i = 0;
      } else if (key == c.KeyEnd) {
        i = n_ - 1;
      } else if (key == c.KeyEsc) {
        // Escape does not leave the window: it skips the remaining fields and goes to the
        // question.
        i = n_;
      }
      continue;
    }
    Message(messageRow, kConfirmQuestion);
    std::string answer, key;
    ExitKeys exitKeys = ExitKeys::kEndInput;
    EditField(messageRow, 30, 1, false, false, true, Masking::kShown, exitKeys, 1, key, answer);
    // Set before the checks, so that a refusal of any kind starts again at the first field.
    i = 0;
    if (answer != "Y") {
      Message(messageRow, kSelectMessage);
      continue;
    }
    // The first field counts here when it has a pattern, although it is shown in any case.
    const auto selected = std::count_if(kept.begin(), kept.begin() + n_,
                                        [](const std::string& p) { return !p.empty(); });
    if (selected > kMostSelected) {
      screen::Beep();
      Message(messageRow, kTooManyFields);
      continue;
    }
    // In AR with a key of 6, name and one address line make 6 + 30 + 30 = 66 and fit; adding
    // Territory makes 69 and is refused.
    if (RecordLength() > kMostRecordLength) {
      screen::Beep();
      Message(messageRow, kTooWide);
      continue;
    }
    return;
  }
}

std::string FieldSearch::ResultRecord(const std::string& key, const std::string& record) const {
  const SearchField& first = layout_.fields[0];
  // The first field goes in as stored, keeping its small letters, while the others go in as the
  // text that was compared.
  std::string result = Fit(key, keyWidth_) + lookup::FieldText(record, first.offset, first.width);
  for (int i = 1; i < n_; ++i)
    if (Selected(i)) result += lookup::ComparedValue(layout_.fields[static_cast<size_t>(i)], record);
  return result;
}

// Walks the whole index and writes the matching records; Escape stops the
// walk early, keeping what was found. The number of matches.
int FieldSearch::Search(lookup::SearchWorkFile& file) {
  const int row = kTop + n_ + 2;
  screen::Color(kMessageColour, 0);
  windows::PrintClipped(row, kMessageColumn, Fit(kReading, kMessageWidth));
  const bool items = layout_.ledger == "IN";
  lookup::IndexWalk walk;
  // Item codes recur in several divisions: the walk orders code and
  // division as one key so that no division of a code is passed over.
  walk.keyWidth = items ? keyWidth_ + key2Width_ : keyWidth_;
  walk.key2Width = items ? 0 : key2Width_;
  walk.fileNumber = fileNumber_;
  walk.mainFirst = walk.overflowFirst = 1;
  walk.mainLast = mainEntries_;
  walk.overflowLast = overflowEntries_;
  walk.FromStart();
  // One copy serves the whole walk and is also what WriteSearch stores at the end.
  const std::vector<std::string> patterns = Patterns();
  int count = 0;
  bool finished = false;
  std::string shownKey;
  int shownCount = 0;
  double shownAt = 0;
  bool shownOnce = false;
  auto showReading = [&](const std::string& key) {
    shownAt = clock::MonotonicSeconds();
    screen::Color(kMessageColour, 0);
    windows::PrintClipped(row, kReadingKeyColumn, Fit(key, 12));
    // The count is printed only when it has changed, so its brackets stay blank until there is a
    // match.
    if (count != shownCount) windows::PrintClipped(row, kReadingCountColumn, runtime::Using("######", {count}));
    screen::Refresh();  // shown now: the walk reads no key that would show it
    shownKey = key;
    shownCount = count;
    shownOnce = true;
  };
  std::string key;
  for (int step = 0;; ++step) {
    // Steps that return no record count as well, so Escape is noticed during a long run of them.
    // The check at step 0 catches an Escape typed before the walk. Leaving here keeps finished
    // false.
    if (step % kEscapePollSteps == 0 && keyboard::EscapeWaiting(Common().KeyEsc)) break;
    walk.Next();
    if (walk.Ended()) {
      finished = true;
      break;
    }
    if (!walk.Returned()) continue;
    const std::string record = lookup::ReadDataRecord(dataFile_, walk.recordNumber);
    // An item's walk key has the division behind the code, which is cut off here; in other ledgers
    // the key is the start of the record itself.
    key = items ? Fit(walk.key, keyWidth_) : lookup::FieldText(record, 0, keyWidth_);
    // The first record is shown at once whatever the clock says, later ones only when the interval
    // has passed.
    if (!shownOnce || clock::MonotonicSeconds() - shownAt >= kReadingShownEverySeconds) showReading(key);
    bool matches = true;
    // Every selected field must fit; the first that does not ends the comparison.
    for (int i = 0; i < n_ && matches; ++i) {
      if (patterns[static_cast<size_t>(i)].empty()) continue;
      matches = lookup::PatternMatches(
          patterns[static_cast<size_t>(i)],
          lookup::ComparedValue(layout_.fields[static_cast<size_t>(i)], record));
    }
    // Tested last, on the two bytes that follow the code in the item record.
    if (matches && items)
      matches = lookup::FilterPasses(filter_, lookup::FieldText(record, keyWidth_, 2));
    if (!matches) continue;
    // Raised before writing because results are numbered from 1, as ShowResults reads them.
    ++count;
    file.WriteResult(count, ResultRecord(key, record));
  }
  // The line ends showing the last key read and every match.
  if (shownOnce && (key != shownKey || count != shownCount)) showReading(key);
  // The patterns are stored only for a complete walk with matches; a list cut short by Escape must
  // not be recorded as the full answer to them.
  if (finished && count > 0) file.WriteSearch(patterns, filter_);
  return count;
}

// Needs at least one result, as rows is a divisor below; Run sees to that.
void FieldSearch::ShowResults(lookup::SearchWorkFile& file, int results, int recordLength,
                              std::string& resultKey) {
  const SharedCommon& c = Common();
  std::vector<int> widths = {keyWidth_, layout_.fields[0].width};
  std::vector<std::string> headings = {Fit(layout_.keyHeading, keyWidth_), layout_.fields[0].heading};
  for (int i = 1; i < n_; ++i) {
    if (!Selected(i)) continue;
    widths.push_back(layout_.fields[static_cast<size_t>(i)].width);
    headings.push_back(layout_.fields[static_cast<size_t>(i)].heading);
  }
  const int columns = static_cast<int>(widths.size());
  const int rows = std::min(results, kMostResultRows);
  // Rounds up: 32 results in 15 rows make (32 + 14) / 15 = 3 pages, and 3 results make one page of
  // 3 rows.
  const int pages = (results + rows - 1) / rows;
  // A key of 6 and a name of 30 give 5 + 36 + 2 + 2 = 45: the pointer column and its frames take 5
  // to 7, the key 8 to 13, a frame 14 and the name 15 to 44.
  const int right = kLeft + recordLength + columns + 2;  // the right frame
  std::string saved;
  // The bottom frame is at row rows + 6 and the right one at column recordLength + columns + 7;
  // the saved area goes past both for the shadow, but not past the screen.
  SaveScreenArea(kTop, kLeft, std::min(rows + 9, screen::kRows),
                 std::min(recordLength + columns + 8, screen::kCols), saved);

  auto line = [&](const std::string& leftEnd, const std::string& joint, const std::string& rightEnd) {
    std::string text = leftEnd + c.SingleHorizontal + joint;
    for (int k = 0; k < columns; ++k) {
      text += windows::RepeatText(c.SingleHorizontal, widths[static_cast<size_t>(k)]);
      text += k + 1 < columns ? joint : rightEnd;
    }
    return text;
  };
  auto cells = [&](const std::vector<std::string>& texts, int row, int textColour) {
    screen::Color(kFrameColour, 0);
    // Draws the pointer column blank as well, so a redrawn row carries no pointer until the loop
    // below prints it.
    windows::PrintClipped(row, kLeft, c.SingleVertical + " " + c.SingleVertical);
    int col = kLeft + 3;
    for (int k = 0; k < columns; ++k) {
      screen::Color(textColour, 0);
      windows::PrintClipped(row, col, Fit(texts[static_cast<size_t>(k)], widths[static_cast<size_t>(k)]));
      col += widths[static_cast<size_t>(k)];
      screen::Color(kFrameColour, 0);
      windows::PrintClipped(row, col, c.SingleVertical);
      ++col;
    }
  };
  screen::Color(kFrameColour, 0);
  windows::PrintClipped(kTop, kLeft, line(c.SingleTopLeft, c.SingleTopTee, c.SingleTopRight));
  cells(headings, kTop + 1, kMessageColour);
  screen::Color(kFrameColour, 0);
  windows::PrintClipped(kTop + 2, kLeft, line(c.SingleLeftTee, c.SingleCross, c.SingleRightTee));
  windows::PrintClipped(kTop + 3 + rows, kLeft,
                        line(c.SingleBottomLeft, c.SingleBottomTee, c.SingleBottomRight));
  windows::DrawShadow(kTop, kLeft, right - kLeft + 1, kTop + 3 + rows, 0);

  std::vector<std::string> keys(static_cast<size_t>(rows));
  auto showPage = [&](int page) {
    for (int r = 0; r < rows; ++r) {
      // Row 0 of page 2 with 15 rows is result 16. Rows past the last result are drawn blank with
      // an empty key, wiping out the page before.
      const int index = (page - 1) * rows + r + 1;
      std::vector<std::string> texts(static_cast<size_t>(columns));
      keys[static_cast<size_t>(r)].clear();
      if (index <= results) {
        const std::string record = file.ReadResult(index);
        int at = 0;
        for (int k = 0; k < columns; ++k) {
          texts[static_cast<size_t>(k)] = lookup::FieldText(record, at, widths[static_cast<size_t>(k)]);
          at += widths[static_cast<size_t>(k)];
        }
        keys[static_cast<size_t>(r)] = texts[0];
      }
      cells(texts, kTop + 3 + r, kLabelColour);
    }
  };
  // With 32 results in 15 rows, page 3 has 32 - 30 = 2 rows; the pointer must stay within them.
  auto rowsOn = [&](int page) { return std::min(rows, results - (page - 1) * rows); };

  int page = 1, pointer = 0;
  showPage(page);
  for (;;) {
    // Set before each key is read, so leaving by Enter or by Escape hands back the key at the
    // pointer alike.
    resultKey = keys[static_cast<size_t>(pointer)];
    screen::Color(kMessageColour, 0);
    windows::PrintClipped(kTop + 3 + pointer, kLeft + 1, std::string(1, kPointer));
    std::string text, key;
    ExitKeys exitKeys = ExitKeys::kEndInput;
    // This one-character field only waits for a key; what is typed into it is dropped.
    EditField(kTop + 1, kLeft + 1, 1, false, false, false, Masking::kDots, exitKeys, 1, key, text);
    screen::Color(kMessageColour, 0);
    windows::PrintClipped(kTop + 3 + pointer, kLeft + 1, " ");
    const int before = page;
    if (key.empty() || key == c.KeyEsc) break;
    if (key == c.KeyUp) {
      if (pointer > 0) {
        --pointer;
      } else if (page > 1) {
        --page;
        // The page before is full, since only the last page can be short, so its bottom row holds
        // a result.
        pointer = rows - 1;
      }
    } else if (key == c.KeyDown) {
      if (pointer + 1 < rowsOn(page)) {
        ++pointer;
      } else if (pointer + 1 == rows && page < pages) {
        ++page;
        pointer = 0;
      }
    } else if (key == c.KeyPgUp) {
      if (page > 1) {
        --page;
        pointer = std::max(rows - 2, 0);
      }
    } else if (key == c.KeyPgDn) {
      if (page < pages) {
        ++page;
        pointer = 0;
      }
    }
    if (page != before) showPage(page);
  }
  RestoreScreenArea(kTop, kLeft, saved);
}

void FieldSearch::Run(std::string& resultKey) {
  const int bottom = kTop + n_ + 4;
  const int shadowRight = kLeft + kLabelWidth + kPatternWidth + 3;
  std::string saved;
  SaveScreenArea(kTop, kLeft, bottom, shadowRight, saved);
  DrawSelectionWindow();
  EnterPatterns();

  // Taken after entry, because the selected fields decide it, and used for both the work file and
  // the list.
  const int recordLength = RecordLength();
  {
    lookup::SearchWorkFile file(
        lookup::SearchWorkFileName(layout_.ledger, files::HostUserId()), recordLength);
    int results = file.StoredResults(Patterns(), filter_);
    // A negative number means there are no stored results to use for these patterns and this
    // filter, so the file is emptied and filled by a new walk.
    if (results < 0) {
      file.Clear();
      results = Search(file);
    }
    // With no match no list opens and the key stays as the caller's side cleared it.
    if (results > 0) ShowResults(file, results, recordLength, resultKey);
  }
  RestoreScreenArea(kTop, kLeft, saved);
  screen::Color(Common().NormalColour, Common().BackColour);
}

}  // namespace

void ForgetSearchPatterns() { KeptPatterns().fill(""); }

void FieldSearchWindow(const std::string& contextCode, const std::string& filterPattern,
                       const std::string&, int mainEntries, int& fileNumber, int keyWidth,
                       int key2Width, int overflowEntries, int dataFile, std::string& resultKey) {
  // Cleared first, so that a ledger without a layout and a search without matches both give back
  // an empty key.
  resultKey.clear();
  const lookup::SearchLayout* layout = lookup::SearchLayoutFor(contextCode);
  // No master layout for this ledger: nothing to search.
  if (layout == nullptr) return;
  FieldSearch(*layout, filterPattern, mainEntries, fileNumber, keyWidth, key2Width,
              overflowEntries, dataFile)
      .Run(resultKey);
}

}  // namespace hal
