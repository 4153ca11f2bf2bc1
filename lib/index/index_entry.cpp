/*
 * Packs index entries and the two-list header counts into fixed byte positions, reads them back,
 * and defines how keys compare. Entry offsets come from the two key widths, so a caller has to
 * pass the widths the file was written with.
 */
#include "lib/index/index_entry.h"

#include <algorithm>

#include "platform/core/bytes.h"

namespace hal::index {

namespace {
// A negative width counts as 0; cast straight to size_t it would become a huge offset.
size_t Width(int w) { return w > 0 ? static_cast<size_t>(w) : 0; }
}  // namespace

int EntryLength(int keyWidth, int key2Width) {
  return static_cast<int>(Width(keyWidth) + Width(key2Width)) + kRecordNumberWidth;
}

std::string EncodeEntry(const IndexEntry& entry, int keyWidth, int key2Width) {
  std::string record;
  bytes::PutText(record, 0, Width(keyWidth), entry.key);
  bytes::PutText(record, Width(keyWidth), Width(key2Width), entry.key2);
  // With widths 12 and 2 the number sits at offset 14, and the entry is 16 bytes.
  bytes::PutI16(record, Width(keyWidth) + Width(key2Width), entry.recordNumber);
  return record;
}

IndexEntry DecodeEntry(std::string_view record, int keyWidth, int key2Width) {
  IndexEntry entry;
  entry.key = bytes::GetText(record, 0, Width(keyWidth));
  entry.key2 = bytes::GetText(record, Width(keyWidth), Width(key2Width));
  entry.recordNumber = EntryRecordNumber(record, keyWidth, key2Width);
  return entry;
}

std::string EntryKey(std::string_view record, int keyWidth) {
  return bytes::GetText(record, 0, Width(keyWidth));
}

int EntryRecordNumber(std::string_view record, int keyWidth, int key2Width) {
  return bytes::GetI16(record, Width(keyWidth) + Width(key2Width));
}

int CompareKeys(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Plain char may be signed, which would put 0x80 below 'Z'.
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // Equal so far, so length decides: "AB" comes before "ABC".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool IsBlankKey(std::string_view key) {
  return key.find_first_not_of(' ') == std::string_view::npos;
}

TwoListCounts DecodeTwoListCounts(std::string_view header) {
  return TwoListCounts{bytes::GetI16(header, 0), bytes::GetI16(header, 2)};
}

void EncodeTwoListCounts(const TwoListCounts& counts, std::string& header) {
  bytes::PutI16(header, 0, counts.overflowCount);
  bytes::PutI16(header, 2, counts.sortedCount);
}

}  // namespace hal::index
