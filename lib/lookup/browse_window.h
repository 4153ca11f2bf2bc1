// The pop-up pick list of an index: the keys in key order (main and
// overflow list merged), one entry per row, with up to three columns taken
// from the records the entries name. The user moves a bar, pages, jumps to
// the first or last entry, types a code to jump to it, or opens the field
// search window; Enter on the bar's row returns that entry.
#pragma once

#include <string>
#include <vector>

#include "lib/lookup/browse_layout.h"

namespace hal {

// The window's arguments in their fixed order (callers depend on it).
// "in/out" members are written back.
struct BrowseWindowArgs {
  int windowTop = 0;      // 1 in/out: top frame row, corrected to the screen
  int windowLeft = 0;     // 2 in/out: left frame column, corrected likewise
  int windowRows = 0;     // 3 in/out: list rows; below 1 = computed
  std::string contextCode;    // 4 ledger code or routine code; "IN" = item index
  std::string filterPattern;  // 5 two characters; "?" any character; "><" all
  std::string spareText;      // 6 handed to the field search window
  int mainEntries = 0;        // 7 entries of the main list
  int fileNumber = 0;         // 8 index file and list form (negative = two lists)
  int keyWidth = 0;           // 9 width of key part 1, of the key column and the input
  int key2Width = 0;          // 10 width of key part 2
  int overflowEntries = 0;    // 11 entries of the overflow list
  std::vector<std::string>* spareArray = nullptr;  // 12 not read
  int spareValue = 0;         // 13 not read
  int mainFirst = 0;          // 14 first main position of the walks
  int overflowFirst = 0;      // 15
  int mainLast = 0;           // 16 last main position of the walks and searches
  int overflowLast = 0;       // 17
  int dataFile = 0;           // 18 data file the entries name; 0 or less = none
  int column1Offset = 0;      // 19 bytes before column 1's field
  int column1Width = 0;       // 20 width of column 1 (text)
  BrowseLayout layout;        // 21-40
  bool upperCaseInput = false; // 41 for the prompt input
  bool numericInput = false;   // 42
  bool blankAllowed = false;   // 43 Enter on an empty prompt leaves with no selection
  bool fromMain = false;       // 44 in/out: the entry chosen is in the main list
  bool fromOverflow = false;   // 45 in/out: the same for the overflow list
  float mainPosition = 0;     // 46 in/out: main-list position of the entry chosen
  float overflowPosition = 0; // 47 in/out
  int recordNumber = 0;       // 48 out: data record of the entry chosen
  std::string exitKey;        // 49 out: key that ended the last input ("" Enter)
  std::string currentKey;     // 50 in/out: key to start at; out: key chosen
};

// Fewer than this many entries in both lists (deleted ones counted): no
// window, a message instead.
inline constexpr int kBrowseMinimumEntries = 8;
// Most list rows the window shows.
inline constexpr int kBrowseMaximumRows = 14;
// Fewest list rows: the window keeps this size over fewer entries.
inline constexpr int kBrowseMinimumRows = 4;

// Neither fromMain nor fromOverflow on return: nothing chosen.
void BrowseWindow(BrowseWindowArgs& a);

// The row count for an index of `totalEntries` entries of which
// `passingEntries` pass the filter (only the first 2 x rows - 9 of them
// need be counted): INT(total / 2) - 1 within 4..14, then shrunk to the
// entries that pass, never below 4.
int BrowseRowCount(int requestedRows, int totalEntries, int passingEntries);

}  // namespace hal
