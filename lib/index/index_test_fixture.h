// Index files for the tests, built from the byte layout: a two-list index
// (header, overflow list from record 2, main list from record 202) or a
// one-list index, held in memory with a log of the records read, or written
// to a file.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "lib/index/index_entry.h"
#include "lib/index/index_records.h"
#include "platform/core/bytes.h"

namespace hal::index::testing {

// "B" live record 2, "C" deleted (record number negated): {"B", 2}, {"C", -3}.
struct Entry {
  std::string key;
  int recordNumber;
  std::string key2 = "";
};

class MemoryIndexFile final : public RecordSource {
 public:
  MemoryIndexFile(int keyWidth, int key2Width) : keyWidth_(keyWidth), key2Width_(key2Width) {}

  static MemoryIndexFile TwoList(int keyWidth, int key2Width, const std::vector<Entry>& mainList,
                                 const std::vector<Entry>& overflowList) {
    MemoryIndexFile file(keyWidth, key2Width);
    std::string header(static_cast<size_t>(EntryLength(keyWidth, key2Width)), ' ');
    // The overflow count goes first and the main count second, the reverse of this function's
    // parameter order.
    EncodeTwoListCounts({static_cast<int>(overflowList.size()), static_cast<int>(mainList.size())},
                        header);
    file.Put(1, header);
    // Room ends at record 201, so the overflow list holds at most 200 entries; a 201st would land
    // on record 202 and be overwritten by the first main entry, put afterwards.
    for (size_t i = 0; i < overflowList.size(); ++i)
      file.PutEntry(static_cast<int64_t>(kOverflowListFirstRecord + i), overflowList[i]);
    for (size_t i = 0; i < mainList.size(); ++i)
      file.PutEntry(static_cast<int64_t>(kMainListFirstRecord + i), mainList[i]);
    return file;
  }

  static MemoryIndexFile OneList(int keyWidth, int key2Width, const std::vector<Entry>& list) {
    MemoryIndexFile file(keyWidth, key2Width);
    std::string header;
    bytes::PutI16(header, 0, static_cast<int>(list.size()));
    file.Put(1, header);
    for (size_t i = 0; i < list.size(); ++i)
      file.PutEntry(static_cast<int64_t>(kOverflowListFirstRecord + i), list[i]);
    return file;
  }

  // A negative recordNumber is encoded as given, which is how a test places a deleted entry.
  void PutEntry(int64_t recordNumber, const Entry& e) {
    Put(recordNumber, EncodeEntry({e.key, e.key2, e.recordNumber}, keyWidth_, key2Width_));
  }

  void Put(int64_t recordNumber, const std::string& record) {
    const auto at = static_cast<size_t>(recordNumber);
    const std::string blankUnused(static_cast<size_t>(EntryLength(keyWidth_, key2Width_)), '\0');
    // Grows to reach the record and zero-fills any gap: putting record 202 when 3 is the highest
    // makes 203 slots, with 4 to 201 all zero bytes.
    if (records_.size() <= at) records_.resize(at + 1, blankUnused);
    std::string padded = record;
    // Pads a short record and cuts a long one, so every slot has the same length and Bytes() keeps
    // each record at its offset.
    padded.resize(blankUnused.size(), '\0');
    records_[at] = padded;
  }

  void ReadRecord(int64_t recordNumber, std::string& record) override {
    // Logged before the bounds check, so a read past the end counts too.
    reads.push_back(recordNumber);
    const auto at = static_cast<size_t>(recordNumber);
    if (at < records_.size())
      record = records_[at];
    else
      record.clear();
  }

  // The file's bytes, record 1 first.
  std::string Bytes() const {
    std::string all;
    // Slot 0 is skipped because records count from 1; record r starts at byte (r - 1) * entry
    // length.
    for (size_t i = 1; i < records_.size(); ++i) all += records_[i];
    return all;
  }

  void WriteTo(const std::string& hostPath) const {
    std::ofstream out(hostPath, std::ios::binary | std::ios::trunc);
    const std::string all = Bytes();
    out.write(all.data(), static_cast<std::streamsize>(all.size()));
  }

  // Record numbers in call order, repeats included; only the tests clear it, between the calls
  // they measure.
  std::vector<int64_t> reads;

 private:
  int keyWidth_;
  int key2Width_;
  // Indexed by record number, slot 0 being filler.
  std::vector<std::string> records_;
};

}  // namespace hal::index::testing
