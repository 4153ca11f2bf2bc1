/*
 * Turns a division code into the names of its index and item files, opens them and the shared line
 * file, and reads their records without going past the end. A code passes through
 * InventoryDivision, which may replace it, and then DivisionSuffix::Of, the only way to get the
 * suffix that the name and open functions demand. Single entries, items and lines are read through
 * RecordOnFile, which gives none for a number outside the file; the header reader and the chain
 * walk make their own checks. Nothing is kept between calls.
 */
#include "lib/records/inventory/inventory_files.h"

#include <algorithm>

#include "lib/common/data_file_names.h"
#include "lib/errors/error_handler.h"
#include "lib/index/index_entry.h"

namespace hal::records {
namespace {

// Compared by hand so that the locale has no say and a negative char is no problem, as it would be
// for isalnum.
bool IsLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The record on file, or none when `recordNumber` lies outside it.
std::optional<std::string> RecordOnFile(const DataFile& file, int recordNumber) {
  if (recordNumber < 1) return std::nullopt;
  if (recordNumber > file.Records().RecordCount()) return std::nullopt;
  return file.Read(recordNumber);
}

}  // namespace

std::optional<DivisionSuffix> DivisionSuffix::Of(std::string_view code) {
  // The length is tested first, so the two characters are looked at only when they exist.
  if (code.size() != static_cast<size_t>(kInventoryDivisionWidth) || !IsLetterOrDigit(code[0]) ||
      !IsLetterOrDigit(code[1]))
    return std::nullopt;
  return DivisionSuffix(std::string(code));
}

std::string SaleDivisionOf(const SharedCommon& block) {
  if (block.SaleDivisionInventory != "Y") return "";
  // substr throws when it starts past the end, hence the size test. A text ending after one
  // character, such as "  2", is padded to "2 " and still counts as a division.
  std::string division = block.InventoryOptions.size() > 2 ? block.InventoryOptions.substr(2, 2) : "";
  division.resize(2, ' ');
  return division == "  " ? "" : division;
}

std::string InventoryDivision(std::string_view chosenDivision, const SharedCommon& block) {
  const std::string sale = SaleDivisionOf(block);
  return sale.empty() ? std::string(chosenDivision) : sale;
}

std::string InventoryIndexName(const DivisionSuffix& suffix) {
  return DataFileName(std::string(kInventoryIndexFile.name) + suffix.Text());
}
std::string InventoryItemName(const DivisionSuffix& suffix) {
  return DataFileName(std::string(kInventoryItemFile.name) + suffix.Text());
}

DataFile OpenInventoryIndex(const DivisionSuffix& suffix, int number, int location) {
  return DataFile::Open(kInventoryIndexFile, InventoryIndexName(suffix), number, location);
}
DataFile OpenInventoryFile(const DivisionSuffix& suffix, int number, int location) {
  return DataFile::Open(kInventoryItemFile, InventoryItemName(suffix), number, location);
}
DataFile OpenInventoryBucketFile(int number, int location) {
  return DataFile::Open(kInventoryBucketFile, number, location);
}

InventoryIndexHeader ReadInventoryIndexHeader(const DataFile& index) {
  const int64_t records = index.Records().RecordCount();
  if (records < 1) return {};
  InventoryIndexHeader h = InventoryIndexHeader::Decode(index.Read(1));
  // Record 1 is the header, so the overflow list can hold at most the other records, and never
  // more than its capacity. In a file of 203 records with sorted entries from 202, counts of 250
  // and 9 become 200 and 2.
  const int64_t overflowOnFile = std::min<int64_t>(records - 1, index::kOverflowListCapacity);
  // Kept at 0 or above because a file shorter than the overflow list would give a negative bound,
  // and clamp needs its upper bound not to lie below the lower.
  const int64_t sortedOnFile = std::max<int64_t>(records - (index::kMainListFirstRecord - 1), 0);
  h.OverflowCount = static_cast<int>(std::clamp<int64_t>(h.OverflowCount, 0, overflowOnFile));
  h.SortedCount = static_cast<int>(std::clamp<int64_t>(h.SortedCount, 0, sortedOnFile));
  return h;
}

InventoryIndexEntry ReadInventoryIndexEntry(const DataFile& index, bool mainList, int position) {
  // Overflow position 201 would land on the first sorted entry, and position 0 of that list on the
  // header; both give a blank entry instead.
  if (position < 1 || (!mainList && position > index::kOverflowListCapacity)) return {};
  const int first = mainList ? index::kMainListFirstRecord : index::kOverflowListFirstRecord;
  const std::optional<std::string> r = RecordOnFile(index, first + position - 1);
  return r ? InventoryIndexEntry::Decode(*r) : InventoryIndexEntry{};
}

std::optional<InventoryItemRecord> ReadInventoryItem(const DataFile& items, int recordNumber) {
  const std::optional<std::string> r = RecordOnFile(items, recordNumber);
  if (!r) return std::nullopt;
  return InventoryItemRecord::Decode(*r);
}

std::optional<InventoryBucketRecord> ReadInventoryLine(const DataFile& lines, int recordNumber) {
  const std::optional<std::string> r = RecordOnFile(lines, recordNumber);
  if (!r) return std::nullopt;
  return InventoryBucketRecord::Decode(*r);
}

void WalkLineChain(const DataFile& lines, int head, LineChain chain,
                   const std::function<bool(int record, const InventoryBucketRecord& line)>& visit) {
  const int64_t onFile = lines.Records().RecordCount();
  std::string bytes;
  // The record count is taken once, before the walk, and also limits the steps: in a file of 6
  // records, a chain 3, 5, 3 is visited six times and then left, so `visit` can meet a line twice.
  for (int64_t record = head, walked = 0; record >= 2 && record <= onFile && walked < onFile; ++walked) {
    // The guard covers the read alone; `visit` runs outside it.
    errors::Guard(lines.Location(), [&] { lines.Records().ReadInto(record, bytes); });
    const InventoryBucketRecord line = InventoryBucketRecord::Decode(bytes);
    if (!visit(static_cast<int>(record), line)) return;
    // The pointer comes from the copy read before the visit, so a change `visit` makes to the line
    // on file does not alter the next step.
    record = chain == LineChain::kItem ? line.NextItemLine : line.NextCustomerLine;
  }
}

}  // namespace hal::records
