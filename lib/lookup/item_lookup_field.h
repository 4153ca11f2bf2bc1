// The lookup field for inventory item codes: an item is keyed by its
// 12-character code and its 2-character division in the item index
// INDEX<division> (InventoryIndexEntry), its record being in
// INVENT<division> (InventoryItemRecord). The field takes the code for one
// division, accepts a 12-digit bar code read by a scanner, steps with
// KeyPrevRecord and KeyNextRecord through the items of the division, opens
// the browse window over the items and shows the item's description.
#pragma once

#include <string>
#include <vector>

#include "lib/lookup/browse_layout.h"
#include "lib/records/inventory/inventory_records.h"

namespace hal {

inline constexpr int kItemCodeWidth = records::kInventoryItemCodeWidth;
inline constexpr int kItemDivisionWidth = records::kInventoryDivisionWidth;
inline constexpr int kItemDescriptionWidth = 35;

// The field's arguments in their fixed order (callers depend on it).
struct ItemLookupFieldArgs {
  int keyWidth = 0;          // 1 out: 12
  int key2Width = 0;         // 2 out: 0
  int fileNumber = 0;        // 3 the item index (negative = two lists); given back
  std::vector<std::string>* spareArray = nullptr;  // 4 not read
  int mainFirst = 0;         // 5 first positions of the walks
  int overflowFirst = 0;     // 6
  int mainLast = 0;          // 7 entries of the main list
  int overflowLast = 0;      // 8 entries of the overflow list
  int fieldRow = 0;          // 9
  int fieldColumn = 0;       // 10
  int descriptionRow = 0;    // 11 below 1 = not shown
  int descriptionColumn = 0; // 12
  int dataFile = 0;          // 13 the open inventory file
  int descriptionWidth = 0;  // 14 out: 35
  int descriptionOffset = 0; // 15 out: bytes before the description in the item record (14)
  int fieldDisplayWidth = 0; // 16
  bool upperCaseInput = false; // 17
  bool numericInput = false;   // 18
  bool blankAllowed = false;   // 19
  bool fromMain = false;       // 20 in/out: the item is in the main list
  bool fromOverflow = false;   // 21 in/out
  float mainPosition = 0;    // 22 in/out
  float overflowPosition = 0;  // 23 in/out
  int recordNumber = 0;      // 24 out: inventory record of the item
  std::string division;      // 25 the 2-character division of the items wanted
  std::string exitKey;       // 26 out: "" for Enter
  std::string codeText;      // 27 in/out: out, the 12-character code
  int windowTop = 0;         // 28-30 for the browse window
  int windowLeft = 0;
  int windowRows = 0;
  std::string contextCode;   // 31 the calling program's routine code
  std::string filterPattern; // 32 division pattern of the browse window's filter
  std::string spareText;     // 33
  int mainEntries = 0;       // 34 the browse window opens only when these two
  int overflowEntries = 0;   // 35 add up to more than 0
  int spareValue = 0;        // 36
  BrowseLayout layout;       // 37-56
};

void ItemLookupField(ItemLookupFieldArgs& a);

}  // namespace hal
