// The reports' sort of many entries in fixed memory: entries (a key and
// the number of the record it stands for) are collected in batches; each
// full batch is sorted and written as a run to a store, and at the end the
// runs and the last batch are merged in key order.
//
// Keys compare on their first keyLength bytes as unsigned values; among
// equal keys a lower-numbered run's entries come before a higher one's and
// the batch's come last. Any number of runs merge, and no entry is lost
// whatever its bytes. The merge holds one head per run in memory and reads
// each run record once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hal::reports {

// The records runs are written to, numbered from 1.
class RunStore {
 public:
  virtual ~RunStore() = default;
  virtual void Write(int64_t record, std::string_view entry) = 0;
  virtual void Read(int64_t record, std::string& entry) = 0;
};

struct RunSortShape {
  int batchSize;     // entries held in memory (300, 800)
  int keyLength;     // leading bytes that order the entries
  int recordLength;  // of a run record; entries are left-aligned and blank-padded to it
};

class RunSort {
 public:
  RunSort(RunSortShape shape, RunStore& store);

  // Adds one entry, key first, of at most recordLength bytes. When the batch
  // becomes full it is sorted and written as the next run: entry i of run r
  // goes to record (r - 1) x batchSize + i.
  void Add(std::string_view entry);

  // Sorts the last batch and hands every entry, blank-padded to
  // recordLength, to `take` in order; `take` returning false stops. Once
  // per sort.
  void TakeInOrder(const std::function<bool(std::string_view entry)>& take);

  int RunCount() const { return runCount_; }
  int64_t EntryCount() const { return static_cast<int64_t>(runCount_) * shape_.batchSize + batchCount_; }

 private:
  void SortBatch();
  void WriteRun();

  RunSortShape shape_;
  RunStore& store_;
  std::vector<std::string> batch_;  // entries 1 to batchCount_ (element 0 unused)
  int batchCount_ = 0;
  int runCount_ = 0;
};

}  // namespace hal::reports
