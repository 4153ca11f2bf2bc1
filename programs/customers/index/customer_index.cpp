#include "programs/customers/index/customer_index.h"

#include <vector>

#include "lib/errors/error_handler.h"
#include "lib/index/index_search.h"
#include "platform/files/file_numbers.h"
#include "programs/customers/index/customer_files.h"
#include "programs/customers/index/customer_index_steps.h"
#include "programs/customers/shared/load_index_list.h"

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
  int found = 0, position = 0, recordNumber = 0;
  IndexBinarySearch(kCustomerCodeWidth, 0, counts.sortedCount, kMainList, code, found, position,
                    recordNumber);
  if (found != 0) {
    f.inMain = true;
  } else {
    found = 0;
    position = 0;
    recordNumber = 0;
    IndexBinarySearch(kCustomerCodeWidth, 0, counts.overflowCount, kOverflowList, code, found,
                      position, recordNumber);
    f.inOverflow = found != 0;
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
    int found = 0, position = 0, recordNumber = 0;
    IndexBinarySearch(-kCustomerCodeWidth, 0, count, list, code, found, position, recordNumber);
    if (found != 0) {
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

}  // namespace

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
  const int overflow = counts.overflowCount + 1;
  WriteEntry(kOverflowList, overflow, key, entryNumber);
  WriteOverflowCount(overflow);
  // Keep the overflow list sorted: load it (sorted when out of order) and
  // write it back in order.
  int loaded = overflow;
  std::vector<std::string> list;
  LoadIndexList(kCustomerCodeWidth, 0, kOverflowList, loaded, list);
  for (int i = 1; i <= loaded; ++i)
    WriteIndexRecord(index::ListRecord(kOverflowList, i), list[static_cast<size_t>(i)]);
  if (loaded != overflow) {
    // Entries the loader dropped (a repeated code): the list shrinks.
    for (int i = loaded + 1; i <= overflow; ++i)
      WriteEntry(kOverflowList, i, std::string(kCustomerCodeWidth, ' '), 0);
    WriteOverflowCount(loaded);
  }
  gLastOverflowCount = loaded;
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
