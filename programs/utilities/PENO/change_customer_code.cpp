#include "programs/utilities/PENO/change_customer_code.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/index/index_search.h"
#include "lib/input/edit_field.h"
#include "lib/lookup/customer_code_lookup.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/customer_locks.h"
#include "lib/records/customers/customer_record.h"
#include "lib/records/customers/memo_names.h"
#include "lib/screen_io/messages.h"
#include "lib/sorting/file_heap_sort.h"
#include "platform/core/bytes.h"
#include "platform/files/dos_files.h"
#include "platform/files/file_numbers.h"
#include "platform/files/rebuild.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/utilities/PENO/code_patch.h"
#include "programs/utilities/PENO/explanation_screen.h"
#include "programs/utilities/PENO/peno_messages.h"
#include "programs/utilities/PENO/peno_state.h"
#include "programs/utilities/PENO/peno_steps.h"

namespace hal::peno {

namespace {

constexpr int kEnterCurrentCode = 19;
constexpr int kEnterNewCode = 20;
constexpr int kCodeOnFile = 24;
constexpr int kWorkingOnFile = 25;
constexpr int kNewIndexFile = 7;
constexpr int kProgressRow = 20;
constexpr int kLabelColumn = 37;
constexpr int kRecordColumn = 55;
constexpr size_t kRecordField = 6;
constexpr int kOverflowArea = 200;  // records 2 to 201
constexpr int kCodeWidth = customers::kCustomerCodeWidth;
constexpr int kEntryLength = customers::kCustomerIndexRecordLength;

const std::string& Blanks() {
  static const std::string blanks(kCodeWidth, ' ');
  return blanks;
}

// The current code: asked over the index until a code on file is taken;
// none when the user ends the utility.
std::optional<std::string> AskCurrentCode() {
  std::string code;
  for (;;) {
    std::vector<std::string> spare;
    LookupFieldArgs a = lookup::CustomerCodeLookup(
        10, 37, 46, {Text(kHeadingShip), Text(kHeadingName), Text(kHeadingBill), Text(kEnterCustomerCode)}, spare);
    a.upperCaseInput = true;
    a.blankAllowed = true;
    a.codeText = runtime::Fit(code, kCodeWidth);
    a.contextCode = "AR";
    LookupField(a);
    code = runtime::Fit(runtime::LTrim(a.codeText), kCodeWidth);
    if (a.exitKey == Common().KeyEsc || code == "END   " || code == Blanks() ||
        code == customers::kDeletedCustomerMarker)
      return std::nullopt;
    if (a.fromMain || a.fromOverflow) return code;
  }
}

// Whether `code` is a live entry of either list of the index.
bool LiveInIndex(const std::string& code) {
  const index::TwoListCounts counts = customers::ReadIndexCounts();
  bool found = false;
  int position = 0, record = 0;
  IndexBinarySearch(kCodeWidth, 0, counts.sortedCount, -customers::kCustomerIndexFile, code, found, position, record);
  if (found) return true;
  IndexBinarySearch(kCodeWidth, 0, counts.overflowCount, customers::kCustomerIndexFile, code, found, position, record);
  return found;
}

// The new code: refused while it is live in the index (the current code
// among them) or is the deleted marker, which would make every record of
// the customer read as deleted; none when the user ends the utility.
std::optional<std::string> AskNewCode() {
  std::string code;
  for (;;) {
    ExitKeys exitKeys = ExitKeys::kEndInput;
    std::string key;
    EditField(11, 37, kCodeWidth, true, false, false, Masking::kShown, exitKeys, kCodeWidth, key, code);
    code = runtime::Fit(code, kCodeWidth);
    if (key == Common().KeyEsc || code == Blanks()) return std::nullopt;
    if (code != customers::kDeletedCustomerMarker && !LiveInIndex(code)) return code;
    PressSpace(Text(kCodeOnFile), 20, Common().ShadowColour);
  }
}

// The record number right-aligned in `digits`, the rest of the six-column
// field blanked, so that no digit of a longer number stays behind.
void ShowRecord(int64_t record, int digits) {
  std::string shown = std::to_string(record);
  if (static_cast<int>(shown.size()) < digits) shown.insert(0, static_cast<size_t>(digits) - shown.size(), ' ');
  if (shown.size() < kRecordField) shown.resize(kRecordField, ' ');
  screen::PrintAt(kProgressRow, kRecordColumn, shown);
}

// Every entry of the old index, overflow list first, with the new code for
// the old one, into ARINDEX.NEW; sorted there and moved behind an empty
// overflow area. A deleted entry that holds the new code already is left
// out, so that the new code has one entry, the customer's live one.
void BuildNewIndex(const std::string& newName, const std::string& oldCode, const std::string& newCode) {
  files::RecordFile& old = files::RecordNumber(customers::kCustomerIndexFile);
  const int64_t onFile = old.RecordCount();
  const index::TwoListCounts counts = customers::ReadIndexCounts();
  std::string header = onFile == 0 ? std::string(kEntryLength, ' ') : old.Read(1);
  header.resize(kEntryLength, ' ');
  files::RecordFile& out = files::OpenRecordNumber(kNewIndexFile, newName, kEntryLength);
  screen::PrintAt(kProgressRow, kLabelColumn, "ARINDEX ");
  int n = 0;
  const auto copy = [&](int64_t first, int count) {
    for (int64_t r = first; r < first + count && r <= onFile; ++r) {
      std::string entry = old.Read(r);
      entry.resize(kEntryLength, '\0');
      const bool deleted = bytes::GetI16(entry, kCodeWidth) < 1;
      if (entry.compare(0, kCodeWidth, oldCode) == 0) entry.replace(0, kCodeWidth, newCode);
      else if (deleted && entry.compare(0, kCodeWidth, newCode) == 0) continue;
      out.Write(++n, entry);
      ShowRecord(n + 1, 5);
    }
  };
  // Counts past their lists (or past the file) are kept to them.
  copy(2, std::min(counts.overflowCount, kOverflowArea));
  copy(kOverflowArea + 2, counts.sortedCount);
  screen::PrintAt(13, 8, Text(kSaving));
  int fileNumber = kNewIndexFile;
  sorting::FileHeapSort(1, kCodeWidth, n, fileNumber, kEntryLength);
  for (int k = n; k >= 1; --k) out.Write(kOverflowArea + 1 + k, out.Read(k));
  std::string empty(Blanks());
  empty.resize(kEntryLength, '\0');
  for (int r = 2; r <= kOverflowArea + 1; ++r) out.Write(r, empty);
  bytes::PutI16(header, 0, 0);
  bytes::PutI16(header, 2, n);
  out.Write(1, header);
  files::CloseNumber(kNewIndexFile);
}

std::array<std::string, 3> YearSuffixes() {
  std::array<std::string, 3> suffixes;
  for (size_t i = 0; i < 3; ++i) {
    const std::string& year = Peno().fiscalYears[i];
    if (year.size() == 4) suffixes[i] = year.substr(2);
  }
  return suffixes;
}

// The customer's memo is renamed after its new code when that name is valid
// and free; returns false when it had to stay under the old one.
bool RenameMemo(const std::string& oldCode, const std::string& newCode) {
  const std::string oldName = customers::MemoName("AR", oldCode), newName = customers::MemoName("AR", newCode);
  if (!customers::IsSafeMemoName(oldName)) return true;
  const std::string from = customers::MemoPath(oldName);
  if (!files::FileExists(from)) return true;
  if (!customers::IsSafeMemoName(newName)) return false;
  const std::string to = customers::MemoPath(newName);
  if (files::FileExists(to)) return false;
  files::RenameFile(from, to);
  return true;
}

}  // namespace

bool ChangeCodeEverywhere(const std::string& oldCode, const std::string& newCode) {
  // The index is taken for this process before any file is patched.
  files::CloseNumber(customers::kCustomerIndexFile);
  std::unique_ptr<files::Rebuild> rebuild;
  errors::Guard(steps::kChangeCode, [&] { rebuild = std::make_unique<files::Rebuild>(customers::CustomerIndexName()); });
  customers::OpenCustomerIndexAsItIs();
  customers::OpenCustomerFile();
  // The new code was checked before the index was taken: another station
  // may have added it since, and two live entries of one code would follow.
  if (errors::Guard(steps::kChangeCode, [&] { return LiveInIndex(newCode); })) {
    files::CloseNumber(customers::kCustomerIndexFile);
    rebuild.reset();
    customers::OpenCustomerIndex();
    PressSpace(Text(kCodeOnFile), kProgressRow, Common().ShadowColour);
    return false;
  }
  bool memoMoved = true;
  records::WithLocks({customers::CustomerFileTarget()}, [&] {
    errors::Guard(steps::kChangeCode, [&] {
      BuildNewIndex(rebuild->NewDosName(0), oldCode, newCode);
      for (const PatchedFile& file : PatchedFiles(YearSuffixes())) {
        screen::PrintAt(kProgressRow, kLabelColumn, file.label);
        PatchCustomerCode(file, oldCode, newCode, [&](int64_t r) { ShowRecord(r, file.recordDigits); });
      }
      memoMoved = RenameMemo(oldCode, newCode);
    });
  });
  customers::OpenCustomerFile();
  files::CloseNumber(customers::kCustomerIndexFile);
  errors::Guard(steps::kChangeCode, [&] { rebuild->Commit(); });
  rebuild.reset();
  customers::OpenCustomerIndex();
  const index::TwoListCounts counts = customers::ReadIndexCounts();
  Peno().overflowCount = counts.overflowCount;
  Peno().sortedCount = counts.sortedCount;
  if (!memoMoved)
    PressSpace("The memo stays under " + runtime::RTrim(oldCode) + ": the memo name of " +
                   runtime::RTrim(newCode) + " is taken or not valid.",
               24, Common().ShadowColour);
  return true;
}

void ChangeCustomerCode() {
  errors::EnterStep(steps::kChangeCode);
  ShowExplanation(Utility::kChangeCustomerCode);
  screen::PrintAt(10, 8, Text(kEnterCurrentCode));
  screen::PrintAt(11, 8, Text(kEnterNewCode));
  const std::optional<std::string> oldCode = AskCurrentCode();
  if (!oldCode) return;
  const std::optional<std::string> newCode = AskNewCode();
  if (!newCode) return;
  screen::PrintAt(20, 1, std::string(79, ' '));
  if (ConfirmUtility(Utility::kChangeCustomerCode) != "Y") return;
  screen::PrintAt(kProgressRow, 20, Text(kWorkingOnFile));
  screen::PrintAt(22, 23, Text(kBeepWhenFinished));
  if (ChangeCodeEverywhere(*oldCode, *newCode)) BeepFinished(Utility::kChangeCustomerCode);
}

}  // namespace hal::peno
