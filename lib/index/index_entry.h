// Index files: fixed-length entries (key part 1, key part 2, a 2-byte
// record number into the data file) in one sorted list from record 2, or in
// two lists: the overflow list in records 2 to 201 and the main list from
// record 202, record 1 holding the counts.
//
// List addressing, shared by every index procedure: a file number +n is
// open file n with the list from record 2 (the overflow list, or the only
// list of a one-list index); -n is open file n with the main list from
// record 202; 0 means no file. Positions count entries within the list
// from 1; position 0 stands before the first entry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hal::index {

inline constexpr int kOverflowListFirstRecord = 2;
inline constexpr int kMainListFirstRecord = 202;
inline constexpr int kOverflowListCapacity = 200;
inline constexpr int kRecordNumberWidth = 2;

struct IndexEntry {
  std::string key;     // key part 1, as stored (padding kept)
  std::string key2;    // key part 2, carried with the key, never compared
  int recordNumber = 0;

  // A record number below 1 marks a deleted entry (it keeps key and place).
  bool IsLive() const { return recordNumber >= 1; }
};

// Bytes of one entry: key part 1 in keyWidth bytes, key part 2 in
// key2Width bytes, then the record number.
int EntryLength(int keyWidth, int key2Width);
std::string EncodeEntry(const IndexEntry& entry, int keyWidth, int key2Width);
IndexEntry DecodeEntry(std::string_view record, int keyWidth, int key2Width);
// The two fields the searches and walks need, without building key part 2.
std::string EntryKey(std::string_view record, int keyWidth);
int EntryRecordNumber(std::string_view record, int keyWidth, int key2Width);

// The open file an addressed list lies in (the magnitude of fileNumber).
inline int FileOf(int fileNumber) { return fileNumber < 0 ? -fileNumber : fileNumber; }
// The record holding entry `position` of the list addressed by fileNumber:
// position + 201 for a negative file number, position + 1 otherwise.
inline int64_t ListRecord(int fileNumber, int64_t position) {
  return position + (fileNumber < 0 ? kMainListFirstRecord : kOverflowListFirstRecord) - 1;
}

// Keys order as byte strings by character code, a shorter key that starts a
// longer one first. Negative, 0 or positive as a is below, equal or above b.
int CompareKeys(std::string_view a, std::string_view b);
// Empty or spaces only.
bool IsBlankKey(std::string_view key);

// Record 1 of a two-list index: bytes 1-2 the overflow count, bytes 3-4 the
// sorted count, the rest kept by whoever rewrites the header.
struct TwoListCounts {
  int overflowCount = 0;
  int sortedCount = 0;
};
TwoListCounts DecodeTwoListCounts(std::string_view header);
// Writes both counts into `header` (grown to at least 4 bytes), the other
// bytes kept.
void EncodeTwoListCounts(const TwoListCounts& counts, std::string& header);

}  // namespace hal::index
