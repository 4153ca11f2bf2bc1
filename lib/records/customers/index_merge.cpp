#include "lib/records/customers/index_merge.h"

#include <vector>

#include "lib/common/catalogue_items.h"
#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/index/index_entry.h"
#include "platform/clock/clock.h"
#include "platform/files/dos_files.h"
#include "platform/files/file_numbers.h"
#include "platform/files/share_locks.h"
#include "platform/screen/screen.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/customer_index_steps.h"
#include "lib/records/customers/customer_locks.h"

namespace hal::customers {

namespace {

using errors::Guard;
using index::IndexEntry;
using index::TwoListCounts;

constexpr records::IndexList kMainList = kCustomerIndex.Main();
constexpr records::IndexList kOverflowList = kCustomerIndex.Overflow();
constexpr int kProgressRow = 24;
constexpr int kProgressColumn = 19;
// The screen is brought up to date at most this often while codes move:
// as fast as a person can read, without sending every one of up to 32,766
// codes to the terminal.
constexpr double kRefreshSeconds = 0.15;

MergeStepHook gStepHook = nullptr;
void Step(const char* name) {
  if (gStepHook != nullptr) gStepHook(name);
}

files::RecordFile& Index() { return files::RecordNumber(kCustomerIndexFile); }
files::RecordFile& IndexNew() { return files::RecordNumber(kCustomerIndexNewFile); }

std::string Read(files::RecordFile& (*file)(), int64_t record, int step) {
  return Guard(step, [&] { return file().Read(record); });
}
void Write(files::RecordFile& (*file)(), int64_t record, const std::string& bytes, int step) {
  Guard(step, [&] { file().Write(record, bytes); });
}

std::string BlankEntry() {
  return index::EncodeEntry({std::string(kCustomerCodeWidth, ' '), "", 0}, kCustomerCodeWidth, 0);
}

// Row 24 while the merge runs: the pass inside the first brackets and each
// code inside the second.
class Progress {
 public:
  explicit Progress(const std::string& message) : message_(message) {
    if (message_.empty()) return;
    passColumn_ = FindOption(message_, "*", 1) + kProgressColumn - 1;
    codeColumn_ = FindOption(message_, "*", 2) + kProgressColumn - 1;
    const SharedCommon& c = Common();
    screen::Color(c.StatusColour, c.BackColour);
    screen::PrintAt(kProgressRow, kProgressColumn, message_);
  }
  void Pass(char pass) {
    if (message_.empty()) return;
    Put(passColumn_, std::string(1, pass));
    Show();
  }
  void Code(const std::string& code) {
    if (message_.empty()) return;
    Put(codeColumn_, code);
    pending_ = true;
    if (clock::MonotonicSeconds() - shownAt_ >= kRefreshSeconds) Show();
  }
  // The last code moved, then the row cleared.
  void Clear() {
    if (message_.empty()) return;
    if (pending_) Show();
    screen::PrintAt(kProgressRow, 1, std::string(79, ' '));
  }

 private:
  void Put(int column, const std::string& text) const {
    const uint8_t attr = screen::CurrentAttribute();
    for (size_t i = 0; i < text.size(); ++i)
      screen::Put(kProgressRow, column + static_cast<int>(i),
                  {static_cast<uint8_t>(text[i]), attr});
  }
  void Show() {
    shownAt_ = clock::MonotonicSeconds();
    pending_ = false;
    screen::Refresh();
  }
  std::string message_;
  int passColumn_ = 0;
  int codeColumn_ = 0;
  double shownAt_ = clock::MonotonicSeconds();
  bool pending_ = false;
};

// The live entries of one list, in list order, into `live`. Returns false,
// having read no further, when the list is not in strict code order: a
// damaged index, which the merge must not write from.
bool LiveEntries(const records::IndexList& list, int count, Progress& progress,
                 std::vector<std::string>& live) {
  live.reserve(static_cast<size_t>(count));
  std::string previous;
  for (int i = 1; i <= count; ++i) {
    std::string record = Read(&Index, list.Record(i), steps::kMergeRead);
    std::string key = index::EntryKey(record, kCustomerCodeWidth);
    if (i > 1 && index::CompareKeys(previous, key) >= 0) return false;
    previous = key;
    if (index::EntryRecordNumber(record, kCustomerCodeWidth, 0) < 1) continue;
    progress.Code(key);
    live.push_back(record);
  }
  return true;
}

// A complete work file: its total.
struct WorkFile {
  int total = 0;
};

// The complete work file, or nothing when it is not complete.
std::optional<WorkFile> CompleteWorkFile() {
  files::RecordFile& f = IndexNew();
  const int64_t records = Guard(steps::kMergeRead, [&] { return f.RecordCount(); });
  if (records < index::kMainListFirstRecord) return std::nullopt;
  const TwoListCounts counts =
      index::DecodeTwoListCounts(Read(&IndexNew, 1, steps::kMergeRead));
  if (counts.overflowCount != 0 || counts.sortedCount < 0) return std::nullopt;
  const int64_t markRecord = int64_t{counts.sortedCount} + index::kMainListFirstRecord;
  // Earlier merges kept ARINDEX's old header in one more record.
  if (records != markRecord && records != markRecord + 1) return std::nullopt;
  if (Read(&IndexNew, markRecord, steps::kMergeRead) != kMergeCompleteMark) return std::nullopt;
  return WorkFile{counts.sortedCount};
}

// Copies the complete work file of `total` entries over ARINDEX (its header
// last, so that until then the header still gives the old main-list length),
// blanks what is left of the old main list and sets ActiveCount. ARINDEX and
// ARCUSTS are locked by the caller.
void ApplyWorkFile(int total) {
  const std::string oldHeader =
      Index().LengthBytes() == 0 ? std::string() : Read(&Index, 1, steps::kMergeCopyBack);
  const int oldSorted = index::DecodeTwoListCounts(oldHeader).sortedCount;
  const int64_t lastNew = int64_t{total} + index::kMainListFirstRecord - 1;
  for (int64_t r = 2; r <= lastNew; ++r) {
    if (r == lastNew / 2) Step("copy-back half");
    Write(&Index, r, Read(&IndexNew, r, steps::kMergeCopyBack), steps::kMergeCopyBack);
  }
  const std::string blank = BlankEntry();
  for (int64_t r = lastNew + 1; r <= int64_t{oldSorted} + index::kMainListFirstRecord - 1; ++r)
    Write(&Index, r, blank, steps::kMergeCopyBack);
  Guard(steps::kMergeCopyBack, [] { Index().Flush(); });
  Step("copy-back entries");
  CustomerFileHeader header = ReadCustomerFileHeader();
  header.ActiveCount = total;
  WriteCustomerFileHeader(header);
  // The header last: once it is written the copy-back is finished.
  Write(&Index, 1, Read(&IndexNew, 1, steps::kMergeCopyBack), steps::kMergeCopyBack);
  Guard(steps::kMergeCopyBack, [] { Index().Flush(); });
}

void DeleteWorkFile() {
  files::CloseNumber(kCustomerIndexNewFile);
  Guard(steps::kMergeDeleteNew, [] {
    if (files::FileExists(CustomerIndexNewName())) files::DeleteFile(CustomerIndexNewName());
  });
}

// With ARINDEX locked: a complete work file left behind is finished.
// Returns whether there was one. Every program that writes ARINDEX locks it
// through here first, so nothing can have changed the index since the merge
// stopped: copying the work file again is always right, also when only its
// delete had been missed.
bool FinishCompleteWorkFile() {
  if (!Guard(steps::kMergeDeleteNew, [] { return files::FileExists(CustomerIndexNewName()); }))
    return false;
  OpenCustomerIndexNew();
  std::optional<WorkFile> work = CompleteWorkFile();
  if (!work) {
    files::CloseNumber(kCustomerIndexNewFile);
    return false;
  }
  OpenCustomerFile();
  records::WithLocks({CustomerFileTarget()}, [&] { ApplyWorkFile(work->total); });
  DeleteWorkFile();
  return true;
}

// Set while the work file is being finished, so that the opens and locks
// of the finishing itself do not start it again.
bool gFinishing = false;

bool FinishWhileLocked() {
  if (gFinishing) return false;
  gFinishing = true;
  const bool finished = FinishCompleteWorkFile();
  gFinishing = false;
  return finished;
}

// The merge under the locks on ARINDEX, ARINDEX.NEW and ARCUSTS, from the
// counts read under them.
MergeResult MergeLocked(const TwoListCounts& counts, Progress& progress) {
  Step("pass 1");
  progress.Pass('1');
  std::vector<std::string> main, overflow;
  bool inOrder = LiveEntries(kMainList, counts.sortedCount, progress, main);
  Step("pass 2");
  progress.Pass('2');
  inOrder = inOrder && LiveEntries(kOverflowList, counts.overflowCount, progress, overflow);
  if (!inOrder) return MergeResult{0, 0, true};

  // Pass 3: both sorted lists merged from their ends into the new main list.
  Step("pass 3");
  progress.Pass('3');
  size_t a = overflow.size(), b = main.size();
  const int total = static_cast<int>(a + b);
  int64_t t = total;
  auto put = [&](const std::string& entry) {
    progress.Code(index::EntryKey(entry, kCustomerCodeWidth));
    Write(&IndexNew, t + index::kMainListFirstRecord - 1, entry, steps::kMergeWrite);
    --t;
  };
  while (a > 0 && b > 0) {
    const std::string& o = overflow[a - 1];
    const std::string& m = main[b - 1];
    if (index::CompareKeys(index::EntryKey(o, kCustomerCodeWidth),
                           index::EntryKey(m, kCustomerCodeWidth)) > 0) {
      put(o);
      --a;
    } else {
      put(m);
      --b;
    }
  }
  while (a > 0) put(overflow[--a]);
  while (b > 0) put(main[--b]);

  const std::string blank = BlankEntry();
  for (int64_t r = index::kOverflowListFirstRecord; r < index::kMainListFirstRecord; ++r)
    Write(&IndexNew, r, blank, steps::kMergeWrite);
  std::string header = Read(&Index, 1, steps::kMergeRead);
  header.resize(kCustomerIndexRecordLength, ' ');
  index::EncodeTwoListCounts({0, total}, header);
  Write(&IndexNew, 1, header, steps::kMergeWrite);
  Step("work file written");
  // Everything on disk before the mark that says so.
  Guard(steps::kMergeSyncNew, [] {
    IndexNew().Flush();
    files::SyncDirectoryOf(IndexNew().HostFilePath());
  });
  Write(&IndexNew, int64_t{total} + index::kMainListFirstRecord, kMergeCompleteMark,
        steps::kMergeWrite);
  Guard(steps::kMergeSyncNew, [] { IndexNew().Flush(); });
  Step("work file complete");

  ApplyWorkFile(total);
  Step("copy-back done");
  return MergeResult{total, counts.sortedCount + counts.overflowCount - total};
}

std::optional<MergeResult> Merge(const std::string& progressMessage, bool onlyWhenDue) {
  files::CloseNumber(kCustomerFile);
  files::CloseNumber(kCustomerIndexNewFile);
  OpenCustomerIndexAsItIs();
  std::optional<Progress> progress;
  const std::optional<MergeResult> result =
      records::WithLocks({CustomerIndexTarget()}, [&]() -> std::optional<MergeResult> {
        // While ARINDEX is locked no merge of another workstation runs: a
        // work file left behind is finished when complete, otherwise
        // overwritten.
        if (!FinishWhileLocked()) DeleteWorkFile();
        const TwoListCounts counts = ReadIndexCounts();
        if (!IndexCountsFit(counts)) return MergeResult{0, 0, true};
        if (onlyWhenDue && counts.overflowCount < kMergeThreshold) return std::nullopt;
        OpenCustomerIndexNew();
        OpenCustomerFile();
        const MergeResult merged =
            records::WithLocks({CustomerIndexNewTarget(), CustomerFileTarget()}, [&] {
              progress.emplace(progressMessage);
              return MergeLocked(counts, *progress);
            });
        DeleteWorkFile();
        return merged;
      });
  OpenCustomerIndexAsItIs();
  OpenCustomerFile();
  if (result && !result->indexDamaged && progress) ReadIndexCounts();
  if (progress) progress->Clear();
  return result;
}

}  // namespace

MergeResult ShuffleIndices(const std::string& progressMessage) {
  return *Merge(progressMessage, false);
}

std::optional<MergeResult> ShuffleIndicesIfDue(const std::string& progressMessage) {
  return Merge(progressMessage, true);
}

bool RepairInterruptedMerge() {
  bool repaired = false;
  // Only a complete work file beside an existing index is ours to finish:
  // the file utilities rebuild the index through the same work file name
  // and, between their delete and rename, ARINDEX itself is missing.
  if (files::FileExists(CustomerIndexNewName()) && files::FileExists(CustomerIndexName())) {
    OpenCustomerIndexAsItIs();
    repaired = records::WithLocks({CustomerIndexTarget()}, FinishWhileLocked);
  }
  OpenCustomerIndexAsItIs();
  OpenCustomerFile();
  return repaired;
}

void SetMergeStepHook(MergeStepHook hook) { gStepHook = hook; }

void FinishPendingMergeLocked() { FinishWhileLocked(); }

void FinishPendingMerge() {
  if (gFinishing) return;
  // Without the lock only a cheap look: a work file long enough to hold a
  // main list. Whether it is complete is read under the lock, which also
  // waits for a merge that another workstation is running.
  const bool pending = Guard(steps::kMergeDeleteNew, [] {
    const std::string work = CustomerIndexNewName();
    return files::FileExists(work) &&
           files::FileLength(work) >= int64_t{index::kMainListFirstRecord} *
                                           kCustomerIndexRecordLength;
  });
  if (!pending) return;
  records::WithLocks({CustomerIndexTarget()}, FinishWhileLocked);
}

}  // namespace hal::customers
