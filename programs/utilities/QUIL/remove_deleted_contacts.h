// The removal of deleted contacts: the contact index and file rebuilt with
// the contacts of the live index entries in key order, their action
// history, memo lines and product interests copied as runs of consecutive
// records, and the contact links of the customers renumbered to match.
//
// Every new file is written first (SMINDEX, SMPROSP, SMACTHIS, SMPROD,
// SMMEMO and a copy of ARCUSTS, each as NAME.NEW); then the set replaces
// the old files, SMOVER going with them, in one crash-safe step. The files
// are all taken before anything is written, so a file another station has
// open stops the removal with "File is in use" before any change.
#pragma once

namespace hal::quil {

// Menu item 3: the explanation, the confirmation, the removal.
void RemoveDeletedContacts();

// What one removal did, for the closing line and the tests.
struct PurgeCounts {
  int contacts = 0;
  int actions = 0;
  int products = 0;
  int memoLines = 0;
  int customers = 0;   // customers whose link was renumbered
  int cutChains = 0;   // chains ended at a link that left its file or came back
};

// The removal itself, after the confirmation.
PurgeCounts PurgeDeletedContacts();

}  // namespace hal::quil
