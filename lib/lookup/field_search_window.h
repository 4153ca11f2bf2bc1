// Finding master records by fields other than the key: the window lists
// the searchable fields of the ledger's master file (AP vendors, AR
// customers, GL accounts, IN inventory items, chosen by the first two
// letters of the context), takes up to three patterns with "?" as a
// wildcard, walks the master file in key order through its index, keeps
// the matches in the user's work file and shows them in a scrolling list.
// The key under the pointer is handed back.
#pragma once

#include <string>

namespace hal {

// contextCode: its first two letters choose the layout.
// filterPattern: IN only, the division of the items listed ("?" any
//   character in that place, "><" every division).
// spareText: not read.
// mainEntries, overflowEntries: the index's list counts.
// fileNumber (in/out): the open index, negative for a two-list index;
//   handed back unchanged.
// keyWidth, key2Width: the index's key widths.
// dataFile: the open master file.
// resultKey (out): the key under the pointer when the list was left; ""
//   when no list was shown.
// File number 1 is closed, used for the work file and closed again.
void FieldSearchWindow(const std::string& contextCode, const std::string& filterPattern,
                       const std::string& spareText, int mainEntries, int& fileNumber,
                       int keyWidth, int key2Width, int overflowEntries, int dataFile,
                       std::string& resultKey);

// The patterns are kept for the program run; this forgets them (a new run).
void ForgetSearchPatterns();

}  // namespace hal
