/*
 * Runs one numbered question of the selection for each call: the step number picks a method, which
 * shows its prompt, takes input where there is something to ask, stores the answer in the shared
 * context and shows the confirming text. Input is edited in a local copy, so leaving with Esc
 * changes no answer. Step 1 has to come first, because it opens the index and item files and reads
 * the counts the item steps search with. Steps 3 and 12 leave browse positions that steps 4 and 13
 * start from, and step 6 measures its date against the one from step 5.
 */
#include <algorithm>

#include "lib/common/dates_times.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/dates/edit_date_field.h"
#include "lib/index/index_walk.h"
#include "lib/input/array_lookup_field.h"
#include "lib/input/edit_field.h"
#include "lib/lookup/customer_code_lookup.h"
#include "lib/lookup/item_lookup_field.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/customer_walk.h"
#include "lib/records/inventory/inventory_files.h"
#include "lib/screen_io/messages.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/reports/MOLK/molk_selection.h"
#include "programs/reports/MOLK/molk_locations.h"

namespace hal::molk {
namespace {

using reports::ParameterScreen;

constexpr int kListRow = 23;
constexpr int kHelpRow = 24;
constexpr int kItemKeyWidth = records::kInventoryIndexKeyWidth;
// This and the pattern below are how a blank answer is stored. Most steps turn them back into an
// empty field on the next visit, so that Enter on it selects all again.
const std::string kAllTypes = "><";
const std::string kAllPatterns = "???";

bool IsEsc(const std::string& key) { return key == Common().KeyEsc; }
// n must not be negative, as the cast would turn it into a huge length.
std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string TrimRight(const std::string& s) { return runtime::RTrim(s); }
bool IsBlank(const std::string& s) { return TrimRight(s).empty(); }

// Holds only references into the context, so whatever a later step needs has to be written there
// and not into a member of this class.
class Steps {
 public:
  // The context's screen must be set by now: it is dereferenced here, before any step is chosen.
  explicit Steps(SelectionContext& c) : c_(c), s_(*c.screen), a_(c.answers) {}
  std::optional<std::string> Ask(int step);

 private:
  int Row(int step) const { return s_.ScreenRow(step); }
  int Column(int step) const { return s_.AnswerColumn(step); }
  void Help(int message) const { ParameterScreen::ShowHelp(c_.Message(message)); }
  void Answer(int step, const std::string& text) const { s_.ShowAnswer(step, text); }
  // One EditField at the step's answer column.
  std::string Edit(int step, int width, bool yesNo, std::string& text) const {
    // The text is changed in place whatever key ends the field, so callers pass a copy and look at
    // the returned key before storing it.
    std::string key;
    ExitKeys exitKeys = ExitKeys::kEndInput;
    EditField(Row(step), Column(step), width, true, false, yesNo, Masking::kShown, exitKeys, width, key, text);
    return key;
  }
  // A one-letter answer that must be one of `letters`; Esc leaves.
  std::string Letter(int step, const std::string& letters, std::string& answer) const {
    for (;;) {
      // Copied anew in each round: after a refused letter the field shows the last accepted answer
      // again, not the wrong letter.
      std::string text = answer;
      const std::string key = Edit(step, 1, false, text);
      if (IsEsc(key)) return key;
      const std::string letter = Fit(text, 1);
      // The blank is ruled out by itself, so an emptied field is refused even if the set of
      // letters were to contain one.
      if (letter != " " && letters.find(letter) != std::string::npos) {
        answer = letter;
        return key;
      }
      screen::Beep();
    }
  }

  std::optional<std::string> Division();
  std::optional<std::string> ProductLine();
  std::optional<std::string> Item(bool start);
  std::optional<std::string> Date(bool start);
  std::optional<std::string> Comparison();
  std::optional<std::string> Percentages();
  std::optional<std::string> CustomerType();
  std::optional<std::string> Salesrep();
  std::optional<std::string> Territory();
  std::optional<std::string> ShipTo(bool start);
  std::optional<std::string> SalesOrAll();
  std::optional<std::string> MatrixDetail();

  bool OpenDivisionFiles(const std::string& division);
  std::string ItemKeyAtEnd(bool first) const;

  SelectionContext& c_;
  ParameterScreen& s_;
  ReportSelection& a_;
};

std::optional<std::string> Steps::Ask(int step) {
  // Drawn before the step decides whether to ask, so a step that answers itself still has its line
  // on the screen.
  s_.ShowPrompt(step);
  switch (step) {
    case 1: return Division();
    case 2: return ProductLine();
    case 3: return Item(true);
    case 4: return Item(false);
    case 5: return Date(true);
    case 6: return Date(false);
    case 7: return Comparison();
    case 8: return Percentages();
    case 9: return CustomerType();
    case 10: return Salesrep();
    case 11: return Territory();
    case 12: return ShipTo(true);
    case 13: return ShipTo(false);
    case 14: return SalesOrAll();
    case 15: return MatrixDetail();
    // An unknown number looks to the caller just like a step that took no input.
    default: return std::nullopt;
  }
}

// The files of `division`, when its code can name them.
bool Steps::OpenDivisionFiles(const std::string& division) {
  const std::optional<records::DivisionSuffix> suffix = records::DivisionSuffix::Of(division);
  // Leaves before anything is closed, so a refused code keeps the earlier division's files and
  // counts usable.
  if (!suffix) return false;
  // Both old files are let go before either new one is opened, because the new ones take the same
  // file numbers, 5 and 6.
  c_.itemIndex.reset();
  c_.items.reset();
  c_.itemIndex = records::OpenInventoryIndex(*suffix, kItemIndexFile, steps::kOpenItemIndex);
  c_.items = records::OpenInventoryFile(*suffix, kItemFile, steps::kOpenItemFile);
  // The counts are the upper limits of every item search, so they have to be read again whenever
  // another index is opened.
  c_.itemCounts = records::ReadInventoryIndexHeader(*c_.itemIndex);
  return true;
}

std::optional<std::string> Steps::Division() {
  // Element 0 is unused, so three elements mean two divisions. An empty vector gives -1, which
  // leads to asking and is raised to 0 for the lookup.
  const int count = static_cast<int>(c_.divisions.size()) - 1;
  // A lone division is taken without a key, and the step then returns none.
  bool ask = count != 1;
  for (;;) {
    std::optional<std::string> key;
    std::string code;
    if (!ask) {
      code = Fit(c_.divisions[1], 2);
    } else {
      screen::PrintAt(kListRow, 25, "[" + Blanks(29) + "]");
      // The earlier choice is offered on a return visit, the current division on the first one.
      std::string text = a_.SelectedDivision.empty() ? Common().CurrentDivision : a_.SelectedDivision;
      bool found = false;
      float position = 0;
      std::string exitKey;
      ArrayLookupField(c_.divisions, std::max(count, 0), kListRow, 26, Row(1), Column(1), 2, 2, true, false, true,
                       found, position, exitKey, text);
      screen::PrintAt(kListRow, 25, Blanks(31));
      if (IsEsc(exitKey)) return exitKey;
      key = exitKey;
      code = Fit(text, 2);
      // An emptied field means the current division; unlike the steps for patterns and types, this
      // one has no answer for "all".
      if (IsBlank(code)) code = Fit(Common().CurrentDivision, 2);
    }
    // A sale division takes the place of the entered code both for the files and for the stored
    // answer: with "02" set up, choosing "01" opens the files of "02".
    const std::string division = c_.saleDivision.empty() ? code : c_.saleDivision;
    if (!OpenDivisionFiles(division)) {
      PressSpace(UnusableDivisionText(division), kHelpRow, Common().ShadowColour);
      // Needed for a lone division: its code would not change from round to round, and without
      // asking the loop would never end.
      ask = true;
      continue;
    }
    // Set only after the files are open, so a refused code never becomes the answer.
    a_.SelectedDivision = division;
    Answer(1, c_.Message(9) + code + "'.");
    return key;
  }
}

std::optional<std::string> Steps::ProductLine() {
  Help(10);
  std::string text = a_.ProductLinePattern == kAllPatterns ? "" : a_.ProductLinePattern;
  const std::string key = Edit(2, 3, false, text);
  if (IsEsc(key)) return key;
  const std::string pattern = IsBlank(text) ? kAllPatterns : Fit(text, 3);
  a_.ProductLinePattern = pattern;
  if (pattern == kAllPatterns)
    Answer(2, c_.Message(13));
  else if (pattern.find('?') != std::string::npos)
    Answer(2, c_.Message(14) + pattern + "'.");
  else
    Answer(2, c_.Message(15) + pattern + "'.");
  ParameterScreen::ShowHelp("");
  return key;
}

// The first or the last live key of the item index, "" when it has none.
std::string Steps::ItemKeyAtEnd(bool first) const {
  // The search starts one place outside the entries, at 0 for the first key and at count + 1 for
  // the last, so that the end entries themselves can be found. With 7 sorted and 1 overflow entry
  // the last key is sought from 8 and 2.
  bool fromMain = false, fromOverflow = false;
  float mainPosition = first ? 0 : static_cast<float>(c_.itemCounts.SortedCount + 1);
  float overflowPosition = first ? 0 : static_cast<float>(c_.itemCounts.OverflowCount + 1);
  int record = 0;
  std::string key;
  (first ? IndexNextKey : IndexPrevKey)(kItemKeyWidth, 0, -kItemIndexFile, 1, 1, c_.itemCounts.SortedCount,
                                         c_.itemCounts.OverflowCount, fromMain, fromOverflow, mainPosition,
                                         overflowPosition, record, key);
  return key;
}

std::optional<std::string> Steps::Item(bool start) {
  const int step = start ? 3 : 4;
  Help(start ? 16 : 22);
  screen::PrintAt(kListRow, 23, "[" + Blanks(35) + "]");
  // The arguments keep only the address of this vector, so it must live until ItemLookupField has
  // returned.
  std::vector<std::string> spare;
  ItemLookupFieldArgs a;
  a.fileNumber = -kItemIndexFile;
  a.spareArray = &spare;
  // The ending item is browsed from the positions step 3 left behind, so step 3 has to be answered
  // before step 4.
  a.mainFirst = start ? 1 : c_.itemMainFirst;
  a.overflowFirst = start ? 1 : c_.itemOverflowFirst;
  a.mainLast = c_.itemCounts.SortedCount;
  a.overflowLast = c_.itemCounts.OverflowCount;
  a.fieldRow = Row(step);
  a.fieldColumn = Column(step);
  a.descriptionRow = kListRow;
  a.descriptionColumn = 24;
  a.dataFile = kItemFile;
  a.fieldDisplayWidth = records::kInventoryItemCodeWidth;
  a.upperCaseInput = true;
  // A blank is a valid answer and stands for the first or last item of the index.
  a.blankAllowed = true;
  a.division = a_.SelectedDivision;
  a.filterPattern = a_.SelectedDivision;
  a.contextCode = "MOLK";
  a.mainEntries = c_.itemCounts.SortedCount;
  a.overflowEntries = c_.itemCounts.OverflowCount;
  // Offsets and widths are looked up by field name, so the filter and the second column follow a
  // change of the record layouts.
  const auto& entryDivision = records::InventoryIndexEntryLayout().FieldNamed("Division");
  const auto& itemDivision = records::InventoryItemLayout().FieldNamed("Division");
  a.layout.filterOffset = static_cast<int>(entryDivision.offset);
  a.layout.column2 = {kItemFile, static_cast<int>(itemDivision.offset), static_cast<int>(itemDivision.width), "",
                      static_cast<int>(itemDivision.width), ""};
  a.layout.keyHeading = c_.Message(17);
  a.layout.column1Heading = c_.Message(18);
  a.layout.column2Heading = c_.Message(19);
  a.layout.promptText = c_.Message(20);
  // Step 3 opens empty on every visit. Step 4 offers the starting item if one was entered, else
  // the ending item of an earlier visit; after a blank start StartItem is merely the first key of
  // the index and is not offered.
  a.codeText = start ? "" : (c_.startItemChosen ? a_.StartItem : a_.EndItem);
  ItemLookupField(a);
  screen::PrintAt(kListRow, 23, Blanks(37));
  if (IsEsc(a.exitKey)) return a.exitKey;

  const bool chosen = !IsBlank(a.codeText);
  // A blank is replaced by a real key here, so the stored range has both ends filled in. With an
  // empty index the code is all blanks.
  const std::string code = Fit(chosen ? a.codeText : ItemKeyAtEnd(start), records::kInventoryItemCodeWidth);
  if (chosen && c_.items) records::ReadInventoryItem(*c_.items, a.recordNumber);
  if (start) {
    a_.StartItem = code;
    c_.startItemChosen = chosen;
    // Kept one before the position found, but not below 0: position 5 is kept as 4, and position 0
    // stays 0 instead of becoming -1.
    c_.itemMainFirst = std::max(static_cast<int>(a.mainPosition) - 1, 0);
    c_.itemOverflowFirst = std::max(static_cast<int>(a.overflowPosition) - 1, 0);
    Answer(3, c_.Message(21) + TrimRight(code) + "'.");
  } else {
    a_.EndItem = code;
    Answer(4, c_.Message(23) + code + "'.");
  }
  ParameterScreen::ShowHelp("");
  return a.exitKey;
}

std::optional<std::string> Steps::Date(bool start) {
  const int step = start ? 5 : 6;
  std::string date = start ? a_.StartDate : a_.EndDate;
  // A default is worked out only while there is no answer. The one for the ending date is taken
  // from StartDate, so step 5 must come first. An ending date once given is kept even if the
  // starting date later moves past it; the check below then refuses it until it is changed.
  if (date.empty())
    date = start ? reports::FiscalDate(reports::FiscalDateCode::kFirstDay, c_.fiscalYears, Common().Today, Common().Today)
                 : reports::FiscalDate(reports::FiscalDateCode::kLastDay, c_.fiscalYears, a_.StartDate, a_.StartDate);
  for (;;) {
    std::string key;
    // The period stored with an accepted date is read from Common() after this call, so nothing
    // that could change it belongs in between.
    EditDateField(Row(step), Column(step), true, dates::DateMode::kAnyDate, key, date);
    if (IsEsc(key)) return key;
    // Both are YYMMDD text, so 960309 sorts before 960310 and is refused, while an equal date
    // passes. The refused date stays in the field for correction.
    if (!start && date < a_.StartDate) {
      screen::Beep();
      continue;
    }
    (start ? a_.StartDate : a_.EndDate) = date;
    (start ? a_.StartPeriod : a_.EndPeriod) = Common().FiscalPeriod;
    Answer(step, c_.Message(start ? 24 : 25) + ShowDate(date) + ".");
    return key;
  }
}

std::optional<std::string> Steps::Comparison() {
  // The fixed "N" replaces any earlier answer, and returning none tells the caller that no key was
  // read.
  if (c_.reportKind != '5') {
    a_.ComparisonBasis = "N";
    Answer(7, c_.Message(30));
    return std::nullopt;
  }
  Help(26);
  // "N" is not among the letters accepted below, so it is replaced by a default that Enter can
  // confirm.
  std::string letter = a_.ComparisonBasis.empty() || a_.ComparisonBasis == "N" ? "F" : a_.ComparisonBasis;
  const std::string key = Letter(7, "FPC", letter);
  if (IsEsc(key)) return key;
  a_.ComparisonBasis = letter;
  // The letter's place in "FPC" picks the text: F 27, P 28, C 29. The search cannot fail, as
  // Letter lets only these three through, but the order of the letters must match that of the
  // messages.
  Answer(7, c_.Message(27 + static_cast<int>(std::string("FPC").find(letter))));
  return key;
}

std::optional<std::string> Steps::Percentages() {
  if (c_.reportKind != '5') {
    a_.PercentBasis = "N";
    Answer(8, c_.Message(30));
    return std::nullopt;
  }
  Help(31);
  // The default is A although Q stands first in the list given to Letter; the order there has no
  // meaning.
  std::string letter = a_.PercentBasis.empty() || a_.PercentBasis == "N" ? "A" : a_.PercentBasis;
  const std::string key = Letter(8, "QA", letter);
  if (IsEsc(key)) return key;
  a_.PercentBasis = letter;
  Answer(8, c_.Message(letter == "Q" ? 32 : 33));
  return key;
}

std::optional<std::string> Steps::CustomerType() {
  // An empty vector gives -1 and is treated like a table without types.
  const int count = static_cast<int>(c_.types.size()) - 1;
  if (count <= 1) {
    // One type limits every report to it; none leaves nothing to choose.
    a_.CustomerType = count == 1 ? Fit(c_.types[1], 2) : kAllTypes;
    // An entry is a two-character code followed by its description: "1 Retail" gives "1 " and
    // "Retail". The min keeps the start within an entry shorter than two characters, for which
    // substr would throw.
    Answer(9, count == 1 ? c_.Message(34) + TrimRight(c_.types[1].substr(std::min<size_t>(2, c_.types[1].size()))) + "'."
                         : c_.Message(36));
    return std::nullopt;
  }
  Help(35);
  screen::PrintAt(kListRow, 34, "[" + Blanks(12) + "]");
  std::string text = a_.CustomerType == kAllTypes ? "" : a_.CustomerType;
  bool found = false;
  float position = 0;
  std::string key;
  ArrayLookupField(c_.types, count, kListRow, 35, Row(9), Column(9), 2, 2, true, false, true, found, position, key,
                   text);
  screen::PrintAt(kListRow, 34, Blanks(14));
  if (IsEsc(key)) return key;
  const std::string type = Fit(text, 2);
  if (IsBlank(type)) {
    a_.CustomerType = kAllTypes;
    Answer(9, c_.Message(36));
  } else {
    a_.CustomerType = type;
    std::string description;
    // Runs to the end without stopping, so of several entries with one code the last gives the
    // description. A code not in the table leaves it empty.
    for (int i = 1; i <= count; ++i)
      if (Fit(c_.types[static_cast<size_t>(i)], 2) == type) description = c_.types[static_cast<size_t>(i)].substr(2);
    Answer(9, c_.Message(34) + TrimRight(description) + "'.");
  }
  ParameterScreen::ShowHelp("");
  return key;
}

std::optional<std::string> Steps::Salesrep() {
  Help(10);
  // Deliberately not filled from the stored pattern: Enter on a return visit sets the answer back
  // to all.
  std::string text;
  const std::string key = Edit(10, 3, false, text);
  if (IsEsc(key)) return key;
  const std::string pattern = Fit(text, 3);
  if (IsBlank(pattern) || pattern == kAllPatterns) {
    a_.SalesrepPattern = kAllPatterns;
    Answer(10, c_.Message(38));
  } else {
    a_.SalesrepPattern = pattern;
    Answer(10, c_.Message(37) + pattern + "'.");
  }
  ParameterScreen::ShowHelp("");
  return key;
}

std::optional<std::string> Steps::Territory() {
  Help(10);
  std::string text = a_.TerritoryPattern == kAllPatterns ? "" : a_.TerritoryPattern;
  const std::string key = Edit(11, 3, false, text);
  if (IsEsc(key)) return key;
  // A short entry is padded, so "T1" is stored as "T1 " and also shown with its blank.
  const std::string pattern = IsBlank(text) ? kAllPatterns : Fit(text, 3);
  a_.TerritoryPattern = pattern;
  if (pattern == kAllPatterns)
    Answer(11, c_.Message(39));
  else if (pattern.find('?') != std::string::npos)
    Answer(11, c_.Message(40) + pattern + "'.");
  else
    Answer(11, c_.Message(41) + pattern + "'.");
  ParameterScreen::ShowHelp("");
  return key;
}

std::optional<std::string> Steps::ShipTo(bool start) {
  const int step = start ? 12 : 13;
  Help(start ? 16 : 22);
  screen::PrintAt(kListRow, 25, "[" + Blanks(30) + "]");
  std::vector<std::string> spare;
  LookupFieldArgs a = lookup::CustomerCodeLookup(Row(step), Column(step), 26,
                                                 {c_.Message(42), c_.Message(43), c_.Message(44), c_.Message(45)}, spare);
  a.descriptionRow = kListRow;
  a.upperCaseInput = true;
  a.blankAllowed = true;
  a.contextCode = "AR";
  // The starting step keeps the limits CustomerCodeLookup has set; only the ending one begins at
  // the positions step 12 left.
  if (!start) {
    a.mainFirst = c_.customerMainFirst;
    a.overflowFirst = c_.customerOverflowFirst;
  }
  // Only a starting code that was really entered is offered. Unlike the item step, this one does
  // not fall back on an earlier ending code.
  a.codeText = Fit(!start && c_.startShipToChosen ? a_.StartShipTo : "", customers::kCustomerCodeWidth);
  LookupField(a);
  screen::PrintAt(kListRow, 25, Blanks(32));
  if (IsEsc(a.exitKey)) return a.exitKey;

  std::string code = Fit(a.codeText, customers::kCustomerCodeWidth);
  int record = a.recordNumber;
  const bool chosen = !IsBlank(code);
  if (!chosen) {
    // The first (last) entry naming a customer; none at all: six blanks,
    // which select no customer.
    record = 0;
    // The walk runs from the front for the starting code and from the back for the ending one.
    customers::CustomerWalkRange range;
    range.counts = customers::ReadIndexCounts();
    customers::WalkCustomerEntries(range, start ? customers::WalkDirection::kForward
                                                : customers::WalkDirection::kBackward,
                                   [&](const customers::CustomerEntry& e) {
                                     code = Fit(e.code, customers::kCustomerCodeWidth);
                                     record = e.recordNumber;
                                     // Stops at the first entry handed over. If none is, code and
                                     // record keep their blanks and 0.
                                     return false;
                                   });
  }
  // The answer keeps the code from the index, while the text shows the customer's ship-to code.
  // Record 0 has no customer to read, so the code itself is shown.
  const std::string shipTo = record > 0 ? customers::ReadCustomer(record).ShipToCode : code;
  if (start) {
    a_.StartShipTo = code;
    c_.startShipToChosen = chosen;
    // These positions come from the lookup field even when the code was found by the walk above;
    // they are lowered by one and held at 0 as in the item step.
    c_.customerMainFirst = std::max(static_cast<int>(a.mainPosition) - 1, 0);
    c_.customerOverflowFirst = std::max(static_cast<int>(a.overflowPosition) - 1, 0);
    Answer(12, c_.Message(46) + TrimRight(shipTo) + "'.");
  } else {
    a_.EndShipTo = code;
    Answer(13, c_.Message(47) + shipTo + "'.");
  }
  ParameterScreen::ShowHelp("");
  return a.exitKey;
}

std::optional<std::string> Steps::SalesOrAll() {
  if (c_.reportKind != '3') {
    // Kind 4 is fixed to A, kinds 1, 2 and 5 to S; only kind 3 goes on to ask.
    a_.SalesOrAll = c_.reportKind == '4' ? "A" : "S";
    Answer(14, c_.Message(a_.SalesOrAll == "A" ? 49 : 48));
    return std::nullopt;
  }
  std::string letter = a_.SalesOrAll.empty() ? "S" : a_.SalesOrAll;
  const std::string key = Letter(14, "SA", letter);
  if (IsEsc(key)) return key;
  a_.SalesOrAll = letter;
  Answer(14, c_.Message(letter == "A" ? 49 : 48));
  return key;
}

std::optional<std::string> Steps::MatrixDetail() {
  // Starts at Y on every visit, so an earlier N has to be entered again.
  std::string text = "Y";
  const std::string key = Edit(15, 1, true, text);
  if (IsEsc(key)) return key;
  a_.MatrixDetail = text == "Y" ? "Y" : "N";
  Answer(15, c_.Message(a_.MatrixDetail == "Y" ? 84 : 85));
  return key;
}

}  // namespace

std::string UnusableDivisionText(const std::string& code) {
  return "Division '" + code + "' cannot name its inventory files.";
}

// The Steps object lasts for this one call; the context alone carries anything over to the next
// step.
std::optional<std::string> AskStep(int step, SelectionContext& c) { return Steps(c).Ask(step); }

}  // namespace hal::molk
