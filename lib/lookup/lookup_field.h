// The input field for a code that must be found in an index (a customer
// code, an account): the code is checked on Enter and a code not on file is
// replaced by the nearest one with two beeps; KeyPrevRecord and
// KeyNextRecord step to the previous and next code, KeyLookup opens the
// browse window, and the description of the code found is shown beside the
// field. A few maintenance contexts accept codes not on file.
#pragma once

#include <string>
#include <vector>

#include "lib/lookup/browse_layout.h"

namespace hal {

// The field's arguments in their fixed order (callers depend on it).
struct LookupFieldArgs {
  int keyWidth = 0;          // 1 width of key part 1 and of the field
  int key2Width = 0;         // 2 width of key part 2
  int fileNumber = 0;        // 3 the index (negative = two lists); given back
  std::vector<std::string>* spareArray = nullptr;  // 4 not read
  int mainFirst = 0;         // 5 first main position of the walks
  int overflowFirst = 0;     // 6
  int mainLast = 0;          // 7 entries of the main list
  int overflowLast = 0;      // 8 entries of the overflow list
  int fieldRow = 0;          // 9
  int fieldColumn = 0;       // 10
  int descriptionRow = 0;    // 11 where the description is shown; below 1 = not shown
  int descriptionColumn = 0; // 12
  int dataFile = 0;          // 13 data file the index names; 0 or less = none
  int descriptionWidth = 0;  // 14
  int descriptionOffset = 0; // 15 bytes before the description in the data record
  int fieldDisplayWidth = 0; // 16 width of the field on the screen
  bool upperCaseInput = false; // 17
  bool numericInput = false;   // 18
  bool blankAllowed = false;   // 19 Enter on a blank field ends the input
  bool fromMain = false;       // 20 in/out: the code is in the main list
  bool fromOverflow = false;   // 21 in/out: it is in the overflow list
  float mainPosition = 0;    // 22 in/out
  float overflowPosition = 0;  // 23 in/out
  int recordNumber = 0;      // 24 out: data record of the code
  std::string exitKey;       // 25 out: "" for Enter, else the key that ended the input
  std::string codeText;      // 26 in/out: the code, padded to keyWidth
  int windowTop = 0;         // 27-29 for the browse window
  int windowLeft = 0;
  int windowRows = 0;
  std::string contextCode;   // 30 ledger code or the calling program's routine code
  std::string filterPattern; // 31 for the browse window
  std::string spareText;     // 32
  int mainEntries = 0;       // 33 the browse window opens only when these two
  int overflowEntries = 0;   // 34 add up to more than 0
  int spareValue = 0;        // 35 not read
  BrowseLayout layout;       // 36-55
  // The ledger code the browse window and its field search work with when
  // contextCode is a routine code (for the rule on new codes); empty: the
  // browse window gets contextCode.
  std::string browseContext;
};

// Contexts in which a code not on file is accepted (new records).
bool IsNewCodeContext(const std::string& contextCode);

// fromMain or fromOverflow set on return: codeText is on file at recordNumber.
void LookupField(LookupFieldArgs& a);

}  // namespace hal
