#include "lib/lookup/item_lookup_field.h"

#include <algorithm>
#include <array>

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/index/index_search.h"
#include "lib/input/edit_field.h"
#include "lib/lookup/browse_window.h"
#include "lib/lookup/field_browse.h"
#include "lib/lookup/lookup_support.h"
#include "lib/records/inventory/inventory_records.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

using lookup::IsBlank;

constexpr int kItemKeyWidth = kItemCodeWidth + kItemDivisionWidth;  // code and division as one key
const std::string kAnyCodeContext = "DOFA";
const std::string kItemBrowseContext = "IN";
const std::string kNoItemCode = Fit("NON", kItemCodeWidth);

bool AcceptsNonItem(const std::string& context) {
  static const std::array<const char*, 4> kContexts = {"NUKO", "LIXA", "MOZE", "KITU"};
  return std::find(kContexts.begin(), kContexts.end(), context) != kContexts.end();
}

std::string CodeOf(const std::string& key) { return Fit(key, kItemCodeWidth); }
std::string DivisionOf(const std::string& key) {
  return key.size() > kItemCodeWidth ? Fit(key.substr(kItemCodeWidth), kItemDivisionWidth)
                                     : std::string(kItemDivisionWidth, ' ');
}

// Entry `position` of a list of the item index, read through its layout.
index::IndexEntry ItemEntry(int fileNumber, int position) {
  const records::InventoryIndexEntry e =
      records::InventoryIndexEntry::Decode(lookup::ReadListRecord(fileNumber, position));
  return {e.Key(), "", e.RecordNumber};
}

// The item record `recordNumber` of the open item master.
records::InventoryItemRecord ItemRecord(int dataFile, int recordNumber) {
  return records::InventoryItemRecord::Decode(lookup::ReadDataRecord(dataFile, recordNumber));
}

bool IsBarCode(const std::string& code) {
  return code.size() == kItemCodeWidth &&
         std::all_of(code.begin(), code.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

class ItemField {
 public:
  explicit ItemField(ItemLookupFieldArgs& a) : a_(a), c_(Common()) {}
  void Run();

 private:
  // What one look-up left: code, record and positions of one entry.
  struct LookupState {
    std::string codeText;
    int recordNumber = 0;
    float mainPosition = 0, overflowPosition = 0;
    bool fromMain = false, fromOverflow = false;
  };
  LookupState Current() const {
    return {a_.codeText, a_.recordNumber, a_.mainPosition, a_.overflowPosition, a_.fromMain, a_.fromOverflow};
  }
  void Restore(const LookupState& c) {
    a_.codeText = c.codeText;
    a_.recordNumber = c.recordNumber;
    a_.mainPosition = c.mainPosition;
    a_.overflowPosition = c.overflowPosition;
    a_.fromMain = c.fromMain;
    a_.fromOverflow = c.fromOverflow;
  }
  bool Found() const { return a_.fromMain || a_.fromOverflow; }
  void Lookup(const std::string& wanted);
  void Check();
  void StepToDivisionItem(bool forward);
  bool OpenBrowse();
  void ShowItem();
  void SettleOnRecordCode();
  void BeepTwice() {
    screen::Beep();
    screen::Beep();
  }

  ItemLookupFieldArgs& a_;
  SharedCommon& c_;
};

// Finds the 14-character code and division `wanted`; when it is not on
// file codeText becomes the candidate nearest to it (see Check).
void ItemField::Lookup(const std::string& wanted) {
  a_.fromMain = a_.fromOverflow = false;
  a_.recordNumber = 0;
  a_.mainPosition = a_.overflowPosition = 0;
  const std::string division = DivisionOf(wanted);
  const bool pattern = division == "><" || division.find('?') != std::string::npos;
  const int kw = pattern ? kItemCodeWidth : kItemKeyWidth;
  const int k2 = pattern ? kItemDivisionWidth : 0;
  const std::string key = pattern ? CodeOf(wanted) : wanted;

  std::string mainCandidate, overflowCandidate;
  int mainRecord = 0, overflowRecord = 0, record = 0, position = 0;
  if (a_.mainLast > 0) {
    IndexBinarySearch(kw, k2, a_.mainLast, a_.fileNumber, key, a_.fromMain, position, record);
    if (position > 0) {
      const index::IndexEntry e = ItemEntry(a_.fileNumber, position);
      mainCandidate = e.key;
      mainRecord = e.recordNumber;
    }
    a_.mainPosition = static_cast<float>(position);
  }
  int overflowPosition = 0;
  const int overflowFile = index::FileOf(a_.fileNumber);
  if (a_.overflowLast > 0) {
    IndexBinarySearch(kw, k2, a_.overflowLast, overflowFile, key, a_.fromOverflow,
                      overflowPosition, record);
    const int read = overflowPosition > 0 ? overflowPosition : (IsBlank(mainCandidate) ? 1 : 0);
    if (read > 0) {
      const index::IndexEntry e = ItemEntry(overflowFile, read);
      overflowCandidate = e.key;
      overflowRecord = e.recordNumber;
    }
    if (overflowPosition > 0) a_.overflowPosition = static_cast<float>(overflowPosition);
  }
  const bool takeMain = !IsBlank(mainCandidate) &&
                        (index::CompareKeys(mainCandidate, overflowCandidate) > 0 ||
                         mainCandidate == wanted || overflowPosition == 0);
  a_.codeText = Fit(takeMain ? mainCandidate : overflowCandidate, kItemKeyWidth);
  a_.recordNumber = takeMain ? mainRecord : overflowRecord;
}

void ItemField::Check() {
  const std::string typed = a_.codeText;
  Lookup(typed);
  const bool accepts =
      a_.contextCode == kAnyCodeContext ||
      (AcceptsNonItem(a_.contextCode) && CodeOf(typed) == kNoItemCode);
  std::string lookedUp = typed;
  if (!Found() && IsBarCode(CodeOf(typed))) {
    // A scanned 12-digit code: the item code is its digits 2 to 11, looked
    // up in the field's division (the nearest entry may be another
    // division's). Not on file either way: the first look-up's candidate
    // stays, with its own record and positions.
    const LookupState first = Current();
    lookedUp = Fit(typed.substr(1, 10), kItemCodeWidth) + DivisionOf(typed);
    Lookup(lookedUp);
    if (!Found()) {
      Restore(first);
      if (IsBlank(first.codeText)) {
        a_.codeText = typed;
        a_.recordNumber = 0;
      }
      if (accepts) a_.codeText = lookedUp;
    }
  } else if (!Found()) {
    if (accepts) {
      a_.codeText = typed;
    } else if (index::CompareKeys(a_.codeText, typed) < 0) {
      lookup::IndexWalk w;
      w.keyWidth = kItemKeyWidth;
      w.fileNumber = a_.fileNumber;
      w.mainFirst = a_.mainFirst;
      w.overflowFirst = a_.overflowFirst;
      w.mainLast = a_.mainLast;
      w.overflowLast = a_.overflowLast;
      w.mainPosition = a_.mainPosition;
      w.overflowPosition = a_.overflowPosition;
      w.key = a_.codeText;
      w.Next();
      // Above every item the last one below stays the nearest.
      if (w.Returned()) {
        a_.codeText = Fit(w.key, kItemKeyWidth);
        a_.recordNumber = w.recordNumber;
        a_.mainPosition = w.mainPosition;
        a_.overflowPosition = w.overflowPosition;
      }
      a_.fromMain = a_.fromOverflow = false;
    }
  }
  if (!Found() && CodeOf(lookedUp) != kNoItemCode) BeepTwice();
  if (!Found() && !accepts && a_.recordNumber > 0) ShowItem();
}

// The previous (or next) live item of the field's division in each list,
// from the code looked up, the nearer of the two taken.
void ItemField::StepToDivisionItem(bool forward) {
  const bool blank = IsBlank(CodeOf(a_.codeText));
  std::string from = a_.codeText;
  int mainStart = 0, overflowStart = 0;
  if (blank && !forward) {
    mainStart = a_.mainLast;
    overflowStart = a_.overflowLast;
    from = std::string(kItemKeyWidth, '\xFF');
  } else {
    Lookup(from);
    mainStart = static_cast<int>(a_.mainPosition) + (forward ? 1 : (a_.fromMain ? -1 : 0));
    overflowStart =
        static_cast<int>(a_.overflowPosition) + (forward ? 1 : (a_.fromOverflow ? -1 : 0));
    if (forward && !a_.fromMain && a_.mainPosition == 0) mainStart = 1;
    if (forward && !a_.fromOverflow && a_.overflowPosition == 0) overflowStart = 1;
  }
  const std::string division = Fit(a_.division, kItemDivisionWidth);
  struct Candidate {
    index::IndexEntry entry;
    int position = 0;
  };
  auto scan = [&](int file, int start, int first, int last) {
    Candidate found;
    const int lowest = std::max(first, 1);
    for (int p = start; p >= lowest && p <= last; p += forward ? 1 : -1) {
      const index::IndexEntry e = ItemEntry(file, p);
      if (!e.IsLive() || DivisionOf(e.key) != division) continue;
      const int order = index::CompareKeys(e.key, from);
      if (forward ? order > 0 : order < 0) {
        found.entry = e;
        found.position = p;
        break;
      }
    }
    return found;
  };
  const Candidate m = a_.mainLast > 0 ? scan(a_.fileNumber, mainStart, a_.mainFirst, a_.mainLast)
                                      : Candidate{};
  const Candidate o = a_.overflowLast > 0
                          ? scan(index::FileOf(a_.fileNumber), overflowStart, a_.overflowFirst,
                                 a_.overflowLast)
                          : Candidate{};
  bool takeMain = m.position > 0;
  if (m.position > 0 && o.position > 0) {
    const int order = index::CompareKeys(m.entry.key, o.entry.key);
    takeMain = forward ? order < 0 : order > 0;
  } else if (o.position > 0) {
    takeMain = false;
  }
  a_.fromMain = a_.fromOverflow = false;
  const Candidate& chosen = takeMain ? m : o;
  if (chosen.position == 0) {
    a_.codeText = std::string(kItemCodeWidth, ' ') + division;
    a_.recordNumber = 0;
    ShowItem();
    return;
  }
  a_.codeText = Fit(chosen.entry.key, kItemKeyWidth);
  a_.recordNumber = chosen.entry.recordNumber;
  (takeMain ? a_.mainPosition : a_.overflowPosition) = static_cast<float>(chosen.position);
  (takeMain ? a_.fromMain : a_.fromOverflow) = true;
  ShowItem();
}

// The item's code and description; without a record (a step past either
// end of the division) both are blanked.
void ItemField::ShowItem() {
  screen::SetForeground(c_.InputColour);
  screen::PrintAt(a_.fieldRow, a_.fieldColumn, Fit(CodeOf(a_.codeText), a_.fieldDisplayWidth));
  screen::SetForeground(c_.NormalColour);
  if (a_.dataFile <= 0 || a_.descriptionRow < 1) return;
  const std::string description = a_.recordNumber > 0 ? ItemRecord(a_.dataFile, a_.recordNumber).ItemDescription
                                                     : std::string(kItemDescriptionWidth, ' ');
  screen::PrintAt(a_.descriptionRow, a_.descriptionColumn, description);
}

bool ItemField::OpenBrowse() {
  BrowseWindowArgs b = lookup::BrowseArgsFor(a_, a_.codeText);
  b.contextCode = kItemBrowseContext;
  b.keyWidth = kItemCodeWidth;
  b.key2Width = kItemDivisionWidth;
  b.mainFirst = 1;
  b.overflowFirst = 1;
  BrowseWindow(b);
  const bool selected = lookup::TakeBrowseResults(b, a_);
  a_.codeText = CodeOf(b.currentKey);
  screen::SetForeground(c_.InputColour);
  screen::PrintAt(a_.fieldRow, a_.fieldColumn, Fit(a_.codeText, a_.fieldDisplayWidth));
  screen::SetForeground(c_.NormalColour);
  if (!IsBlank(a_.codeText)) a_.codeText += Fit(a_.division, kItemDivisionWidth);
  return selected;
}

// On leaving: an item whose record holds another code than the one shown
// (the index named it through a changed code) is shown by its own code.
void ItemField::SettleOnRecordCode() {
  if (!Found() || a_.recordNumber <= 0 || a_.dataFile <= 0 || IsBlank(a_.codeText)) return;
  const records::InventoryItemRecord item = ItemRecord(a_.dataFile, a_.recordNumber);
  if (item.ItemCode == a_.codeText) return;
  const std::string own = item.ItemCode + item.Division;
  const int lists[2][2] = {{a_.fileNumber, a_.mainLast}, {index::FileOf(a_.fileNumber), a_.overflowLast}};
  for (int i = 0; i < 2; ++i) {
    if (lists[i][1] <= 0) continue;
    bool found = false;
    int position = 0, recordNumber = 0;
    IndexBinarySearch(kItemKeyWidth, 0, lists[i][1], lists[i][0], own, found, position, recordNumber);
    if (!found) continue;
    a_.fromMain = i == 0;
    a_.fromOverflow = i == 1;
    (i == 0 ? a_.mainPosition : a_.overflowPosition) = static_cast<float>(position);
    a_.recordNumber = recordNumber;
    a_.codeText = CodeOf(own);
    screen::SetForeground(c_.InputColour);
    screen::PrintAt(a_.fieldRow, a_.fieldColumn, Fit(a_.codeText, a_.fieldDisplayWidth));
    screen::SetForeground(c_.NormalColour);
    return;
  }
}

void ItemField::Run() {
  a_.keyWidth = kItemCodeWidth;
  a_.key2Width = 0;
  a_.descriptionWidth = kItemDescriptionWidth;
  a_.descriptionOffset =
      static_cast<int>(records::InventoryItemLayout().FieldNamed("ItemDescription").offset);
  a_.mainFirst = lookup::NormalFirst(a_.mainFirst);
  a_.overflowFirst = lookup::NormalFirst(a_.overflowFirst);
  a_.mainPosition = lookup::NormalPosition(a_.mainPosition);
  a_.overflowPosition = lookup::NormalPosition(a_.overflowPosition);
  const std::string division = Fit(a_.division, kItemDivisionWidth);
  if (!IsBlank(CodeOf(a_.codeText))) a_.codeText = CodeOf(a_.codeText) + division;

  for (;;) {
    std::string text = CodeOf(a_.codeText);
    std::string key;
    ExitKeys exitKeys = ExitKeys::kEndInput;
    EditField(a_.fieldRow, a_.fieldColumn, kItemCodeWidth, a_.upperCaseInput, a_.numericInput, false,
              Masking::kScanner, exitKeys, a_.fieldDisplayWidth, key, text);
    const bool typedBlank = IsBlank(text);
    if (!typedBlank) a_.codeText = Fit(text, kItemCodeWidth) + division;
    a_.exitKey = key;
    if (key == c_.KeyUp || key == c_.KeyDown || key == c_.KeyPgUp || key == c_.KeyPgDn ||
        key == c_.KeyHome || key == c_.KeyEnd)
      key.clear();

    bool selected = false;
    if (key == c_.KeyLookup && a_.mainEntries + a_.overflowEntries > 0) {
      selected = OpenBrowse();
      if (!selected) key = c_.KeyNextRecord;
      a_.exitKey.clear();
    }
    const bool stepKey = key == c_.KeyPrevRecord || key == c_.KeyNextRecord;
    if (!stepKey && !IsBlank(CodeOf(a_.codeText)) && !selected) Check();
    if ((!key.empty() && !stepKey) || selected) break;

    if (stepKey) {
      StepToDivisionItem(key == c_.KeyNextRecord);
      continue;
    }
    if (Found()) {
      ShowItem();
      break;
    }
    if (typedBlank && a_.blankAllowed) {
      a_.codeText = std::string(kItemCodeWidth, ' ');
      break;
    }
    if (CodeOf(a_.codeText) == kNoItemCode) break;
    if (a_.contextCode == kAnyCodeContext) {
      a_.fromMain = a_.fromOverflow = false;
      break;
    }
  }
  a_.codeText = CodeOf(a_.codeText);
  SettleOnRecordCode();
}

}  // namespace

void ItemLookupField(ItemLookupFieldArgs& a) {
  const int fileNumber = a.fileNumber;
  ItemField(a).Run();
  a.fileNumber = fileNumber;
}

}  // namespace hal
