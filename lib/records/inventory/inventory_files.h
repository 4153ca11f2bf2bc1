// Opening the inventory files: the item index and the item master of a
// division (INDEX and INVENT with the division's two characters after the
// name) and the transaction lines INBKET, each under the file number its
// program gives. A file that does not exist is created empty and reads as
// holding no records.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lib/common/shared_common.h"
#include "lib/records/data_file.h"
#include "lib/records/inventory/inventory_records.h"

namespace hal::records {

// The two characters after INDEX and INVENT. Only two letters or digits
// name a file: a division code taken from the data is checked here before
// any file is named by it.
class DivisionSuffix {
 public:
  static std::optional<DivisionSuffix> Of(std::string_view code);
  const std::string& Text() const { return text_; }

 private:
  explicit DivisionSuffix(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

// The sale division: characters 3-4 of InventoryOptions when the block's
// SaleDivisionInventory is "Y" and they are not both blank, else "".
std::string SaleDivisionOf(const SharedCommon& block);
// The division whose files a report opens: the sale division when one is
// set up, whatever division was chosen; otherwise the chosen one.
std::string InventoryDivision(std::string_view chosenDivision, const SharedCommon& block);

std::string InventoryIndexName(const DivisionSuffix& suffix);  // INDEXdd.RND
std::string InventoryItemName(const DivisionSuffix& suffix);   // INVENTdd.RND

DataFile OpenInventoryIndex(const DivisionSuffix& suffix, int number, int location);
DataFile OpenInventoryFile(const DivisionSuffix& suffix, int number, int location);
DataFile OpenInventoryBucketFile(int number, int location);

// The item index's counts, kept to the entries on file: an empty file
// gives 0 and 0, and a count beyond the records the file holds (or beyond
// the 200 overflow places) is cut to them.
InventoryIndexHeader ReadInventoryIndexHeader(const DataFile& index);
// Entry `position` (from 1) of either list.
InventoryIndexEntry ReadInventoryIndexEntry(const DataFile& index, bool mainList, int position);

// Item record `recordNumber`, or none when the number is 0 or below or
// lies beyond the file.
std::optional<InventoryItemRecord> ReadInventoryItem(const DataFile& items, int recordNumber);
// Line `recordNumber` of INBKET, or none as above (a chain ends there).
std::optional<InventoryBucketRecord> ReadInventoryLine(const DataFile& lines, int recordNumber);

// The two chains every transaction line sits in: its item's, headed by the
// item's FirstBucketLine, and its customer's, headed by the customer's
// ItemLineChainHead.
enum class LineChain { kItem, kCustomer };
// Hands `visit` each line of the chain from `head` in stored order, until it
// returns false. The chain ends at a pointer of 0 or below (or at the
// header, record 1), at one past the records on file, and after as many lines as the file holds (a damaged
// chain that comes round again).
void WalkLineChain(const DataFile& lines, int head, LineChain chain,
                   const std::function<bool(int record, const InventoryBucketRecord& line)>& visit);

}  // namespace hal::records
