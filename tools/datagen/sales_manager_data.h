// The data generator's sales-manager files: contacts in SMPROSP found
// through SMINDEX (sorted) and SMOVER (overflow), each with its chains of
// actions (SMACTHIS) with memo lines (SMMEMO) and of product interests
// (SMPROD), and the action codes of SMACTCOD. Seeded and deterministic.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hal::datagen {

struct SalesManagerSet {
  uint32_t seed = 1;
  int contacts = 10;
  int actionsEach = 3;
  int productsEach = 2;
  int memoLinesEach = 4;  // per contact, on its first action
  int deletedEvery = 5;   // every k-th contact is marked deleted in its index entry (0: none)
  int overflowEvery = 7;  // every k-th contact's entry stands in SMOVER (0: none), at most 200
  // Chains stop growing once a file holds 32767 records, the last a 2-byte
  // link can name; contacts after that have no history.
};

// What was written: the contacts' codes in record order and how many of
// them are kept by a purge.
struct WrittenSalesManager {
  std::vector<std::string> codes;  // SMPROSP records 2 onward
  int liveContacts = 0;
  int actions = 0, products = 0, memoLines = 0;
};

// Writes the six contact files into the data directory, replacing them.
WrittenSalesManager WriteSalesManagerFiles(const SalesManagerSet& set);

// The action codes the phone log and the set-up show.
void WriteActionCodes(const std::vector<std::pair<std::string, std::string>>& codes);
const std::vector<std::pair<std::string, std::string>>& DemoActionCodes();

// Sets every customer's contact link in ARCUSTS (records 2 onward) to a
// contact record of the set, in turn, leaving every other byte.
void LinkCustomersToContacts(const WrittenSalesManager& written);

}  // namespace hal::datagen
