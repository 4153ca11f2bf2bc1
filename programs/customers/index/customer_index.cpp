#include "programs/customers/index/customer_index.h"

#include <vector>

#include "lib/errors/error_handler.h"
#include "lib/index/index_search.h"
#include "platform/files/file_numbers.h"
#include "programs/customers/index/customer_files.h"
#include "programs/customers/index/customer_index_steps.h"

namespace hal::customers {

namespace {

using errors::Guard;
using index::TwoListCounts;

constexpr int kMainList = -kCustomerIndexFile;
constexpr int kOverflowList = kCustomerIndexFile;
// A find whose counts keep changing under it gives up after this many tries
// and reports what the last one found.
constexpr int kFindAttempts = 5;

int gLastOverflowCount = 0;

std::string ReadIndexRecord(int64_t recordNumber) {
  return Guard(steps::kReadIndexHeader,
               [&] { return files::RecordNumber(kCustomerIndexFile).Read(recordNumber); });
}

void WriteIndexRecord(int64_t recordNumber, const std::string& bytes) {
  Guard(steps::kWriteIndex,
        [&] { files::RecordNumber(kCustomerIndexFile).Write(recordNumber, bytes); });
}

bool SameCounts(const TwoListCounts& a, const TwoListCounts& b) {
  return a.overflowCount == b.overflowCount && a.sortedCount == b.sortedCount;
}

IndexFind SearchOnce(const std::string& code, const TwoListCounts& counts) {
  IndexFind f;
  f.counts = counts;
  bool found = false;
  int position = 0, recordNumber = 0;
  IndexBinarySearch(kCustomerCodeWidth, 0, counts.sortedCount, kMainList, code, found, position,
                    recordNumber);
  if (found) {
    f.inMain = true;
  } else {
    found = false;
    position = 0;
    recordNumber = 0;
    IndexBinarySearch(kCustomerCodeWidth, 0, counts.overflowCount, kOverflowList, code, found,
                      position, recordNumber);
    f.inOverflow = found;
  }
  if (f.Found()) {
    f.recordNumber = recordNumber;
    f.position = position;
  }
  return f;
}

// Raw search under the lock: the entry holding `code`, live or deleted.
struct RawPlace {
  bool found = false;
  int listFile = 0;  // kMainList or kOverflowList
  int position = 0;
  int recordNumber = 0;
};

RawPlace RawSearch(const std::string& code, const TwoListCounts& counts) {
  RawPlace p;
  for (int list : {kMainList, kOverflowList}) {
    const int count = list == kMainList ? counts.sortedCount : counts.overflowCount;
    bool found = false;
    int position = 0, recordNumber = 0;
    IndexBinarySearch(kCustomerCodeWidth, 0, count, list, code, found, position, recordNumber,
                      IndexSearchMode::kProbePlace);
    if (found) {
      p = {true, list, position, recordNumber};
      return p;
    }
  }
  return p;
}

void WriteEntry(int listFile, int position, const std::string& code, int recordNumber) {
  WriteIndexRecord(index::ListRecord(listFile, position),
                   index::EncodeEntry({code, "", recordNumber}, kCustomerCodeWidth, 0));
}

void WriteOverflowCount(int overflowCount) {
  std::string header = ReadIndexRecord(1);
  TwoListCounts counts = index::DecodeTwoListCounts(header);
  counts.overflowCount = overflowCount;
  index::EncodeTwoListCounts(counts, header);
  WriteIndexRecord(1, header);
}

// Inserts `code` into the sorted overflow list of `count` entries at its
// place. The entries after it move up one from the end, the count grows
// after the first of them is written, and the new entry comes last: a stop
// anywhere leaves every entry there was in the list, at most one of them
// twice side by side (which the start-up repair removes), and the new
// entry either in its place or not at all.
void InsertIntoOverflowList(int count, const std::string& code, int entryNumber) {
  std::vector<std::string> list;
  for (int i = 1; i <= count; ++i) list.push_back(ReadIndexRecord(index::ListRecord(kOverflowList, i)));
  int place = count + 1;
  for (int i = count; i >= 1; --i) {
    if (index::CompareKeys(index::EntryKey(list[static_cast<size_t>(i - 1)], kCustomerCodeWidth),
                           code) < 0)
      break;
    place = i;
  }
  for (int i = count; i >= place; --i) {
    WriteIndexRecord(index::ListRecord(kOverflowList, i + 1), list[static_cast<size_t>(i - 1)]);
    if (i == count) WriteOverflowCount(count + 1);
  }
  WriteEntry(kOverflowList, place, code, entryNumber);
  if (place == count + 1) WriteOverflowCount(count + 1);
}

// Removes an entry that a stopped insertion left twice side by side in the
// overflow list, moving the entries after it down one and the count last.
// The caller holds the lock on ARINDEX. Returns whether there was one.
bool RemoveRepeatedOverflowEntry(int count) {
  std::vector<std::string> list;
  for (int i = 1; i <= count; ++i) list.push_back(ReadIndexRecord(index::ListRecord(kOverflowList, i)));
  for (int i = 1; i < count; ++i) {
    if (list[static_cast<size_t>(i - 1)] != list[static_cast<size_t>(i)]) continue;
    for (int j = i + 1; j < count; ++j)
      WriteIndexRecord(index::ListRecord(kOverflowList, j), list[static_cast<size_t>(j)]);
    WriteEntry(kOverflowList, count, std::string(kCustomerCodeWidth, ' '), 0);
    WriteOverflowCount(count - 1);
    return true;
  }
  return false;
}

}  // namespace

bool RepairRepeatedOverflowEntry() {
  LockCustomerIndex();
  const TwoListCounts counts = ReadIndexCounts();
  const bool repaired = IndexCountsFit(counts) && RemoveRepeatedOverflowEntry(counts.overflowCount);
  UnlockCustomerIndex();
  OpenCustomerIndex();
  return repaired;
}

TwoListCounts ReadIndexCounts() {
  TwoListCounts counts = Guard(steps::kReadIndexHeader, [] {
    files::RecordFile& f = files::RecordNumber(kCustomerIndexFile);
    if (f.LengthBytes() == 0) return TwoListCounts{};
    return index::DecodeTwoListCounts(f.Read(1));
  });
  gLastOverflowCount = counts.overflowCount;
  return counts;
}

int LastOverflowCount() { return gLastOverflowCount; }

bool IndexCountsFit(const TwoListCounts& counts) {
  if (counts.overflowCount < 0 || counts.overflowCount > index::kOverflowListCapacity ||
      counts.sortedCount < 0)
    return false;
  const int64_t records =
      Guard(steps::kReadIndexHeader, [] { return files::RecordNumber(kCustomerIndexFile).RecordCount(); });
  const bool overflowFits =
      counts.overflowCount == 0 || index::ListRecord(kOverflowList, counts.overflowCount) <= records;
  const bool mainFits =
      counts.sortedCount == 0 || index::ListRecord(kMainList, counts.sortedCount) <= records;
  return overflowFits && mainFits;
}

bool IndexIsSound() {
  const TwoListCounts counts = ReadIndexCounts();
  if (!IndexCountsFit(counts)) return false;
  for (int list : {kMainList, kOverflowList}) {
    const int count = list == kMainList ? counts.sortedCount : counts.overflowCount;
    std::string previous;
    for (int i = 1; i <= count; ++i) {
      std::string key = index::EntryKey(ReadIndexRecord(index::ListRecord(list, i)), kCustomerCodeWidth);
      if (i > 1 && index::CompareKeys(previous, key) >= 0) return false;
      previous = std::move(key);
    }
  }
  return true;
}

IndexFind FindShipTo(const std::string& code) {
  const std::string key = CustomerCode(code);
  TwoListCounts counts = ReadIndexCounts();
  IndexFind f;
  for (int attempt = 0; attempt < kFindAttempts; ++attempt) {
    f = SearchOnce(key, counts);
    // A merge or an add of another workstation between the header read and
    // the probes would leave the search on a list it no longer describes.
    TwoListCounts after = ReadIndexCounts();
    if (SameCounts(after, counts)) break;
    counts = after;
  }
  return f;
}

BillToFind FindBillTo(const std::string& code) {
  BillToFind b;
  b.place = FindShipTo(code);
  if (b.place.Found()) b.customer = ReadCustomer(b.place.recordNumber);
  return b;
}

namespace {

// The add under the lock held by the caller; `entryNumber` is the record
// number to store (negative for an entry reserved for a customer not yet
// live).
AddResult AddEntryLocked(const std::string& code, int recordNumber, int entryNumber) {
  if (recordNumber < 2 || recordNumber > kLastCustomerRecord) return AddResult::kRecordOutOfRange;
  const std::string key = CustomerCode(code);
  TwoListCounts counts = ReadIndexCounts();
  if (!IndexCountsFit(counts)) return AddResult::kIndexDamaged;
  RawPlace place = RawSearch(key, counts);
  if (place.found && place.recordNumber >= 1) return AddResult::kAlreadyLive;
  if (place.found) {
    WriteEntry(place.listFile, place.position, key, entryNumber);
    return AddResult::kReused;
  }
  if (counts.overflowCount >= index::kOverflowListCapacity) return AddResult::kOverflowFull;
  InsertIntoOverflowList(counts.overflowCount, key, entryNumber);
  gLastOverflowCount = counts.overflowCount + 1;
  return AddResult::kAdded;
}

AddResult LockedAdd(const std::string& code, int recordNumber, int entryNumber) {
  if (recordNumber < 2 || recordNumber > kLastCustomerRecord) return AddResult::kRecordOutOfRange;
  LockCustomerIndex();
  const AddResult result = AddEntryLocked(code, recordNumber, entryNumber);
  UnlockCustomerIndex();
  OpenCustomerIndex();
  return result;
}

}  // namespace

AddResult AddIndexEntry(const std::string& code, int recordNumber) {
  return LockedAdd(code, recordNumber, recordNumber);
}

AddResult ReserveIndexEntry(const std::string& code, int recordNumber) {
  return LockedAdd(code, recordNumber, -recordNumber);
}

AddResult AddIndexEntryLocked(const std::string& code, int recordNumber) {
  return AddEntryLocked(code, recordNumber, recordNumber);
}

bool RepairInterruptedSaves() {
  LockCustomerIndex();
  LockCustomerFile();
  const TwoListCounts counts = ReadIndexCounts();
  bool repaired = false;
  if (IndexCountsFit(counts)) {
    struct Live {
      int listFile, position, recordNumber;
      std::string key;
    };
    std::vector<Live> live;
    for (int list : {kMainList, kOverflowList}) {
      const int count = list == kMainList ? counts.sortedCount : counts.overflowCount;
      for (int i = 1; i <= count; ++i) {
        const std::string entry = ReadIndexRecord(index::ListRecord(list, i));
        const int recordNumber = index::EntryRecordNumber(entry, kCustomerCodeWidth, 0);
        if (recordNumber >= 1)
          live.push_back({list, i, recordNumber, index::EntryKey(entry, kCustomerCodeWidth)});
      }
    }
    CustomerFileHeader header = ReadCustomerFileHeader();
    // Every save keeps ActiveCount equal to the live entries once it is
    // done; a save stopped part-way leaves them apart.
    if (header.ActiveCount != static_cast<int>(live.size())) {
      const int64_t records =
          Guard(steps::kReadCustomer, [] { return files::RecordNumber(kCustomerFile).RecordCount(); });
      int stillLive = 0;
      for (const Live& e : live) {
        bool named = e.recordNumber <= records;
        if (named) {
          const CustomerRecord customer = ReadCustomer(e.recordNumber);
          named = !customer.IsDeleted() && customer.ShipToCode == CustomerCode(e.key);
        }
        if (named) {
          ++stillLive;
        } else {
          WriteEntry(e.listFile, e.position, e.key, -e.recordNumber);
        }
      }
      header.ActiveCount = stillLive;
      WriteCustomerFileHeader(header);
      repaired = true;
    }
  }
  UnlockCustomerFile();
  OpenCustomerFile();
  UnlockCustomerIndex();
  OpenCustomerIndex();
  return repaired;
}

bool DeleteIndexEntry(const std::string& code) {
  const std::string key = CustomerCode(code);
  TwoListCounts counts = ReadIndexCounts();
  RawPlace place = RawSearch(key, counts);
  if (!place.found || place.recordNumber < 1) return false;
  WriteEntry(place.listFile, place.position, key, -place.recordNumber);
  return true;
}

}  // namespace hal::customers
