// What PENO keeps for its whole run: the catalogue texts, the division pick
// list, the file counts read at start-up and the names of its work files.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"

namespace hal::peno {

struct PenoState {
  std::vector<std::string> messages;   // MESS, message i at element i - 1
  std::string menuTitle;
  std::vector<std::string> menuItems{""};  // elements 1 to the item count
  // The invoice number grid's layout (DBGD, DBPM).
  std::vector<std::string> gridTitles;
  std::vector<std::string> columnHeadings;
  std::vector<int> columnWidths;
  int gridRow = 5;
  std::vector<catalogue::FieldLine> gridFields;
  std::vector<std::string> divisionPickList;
  int overflowCount = 0, sortedCount = 0;       // ARINDEX
  int customerCount = 0, activeCount = 0;       // ARCUSTS
  int ledgerCount = 0;                          // ARBKET
  std::array<std::string, 3> fiscalYears;       // "19yy", "" when not set up
  std::array<std::string, 2> workFiles;         // the DOS names of this run's two
};

PenoState& Peno();

// Message `number` of MESS; "" for one the catalogue does not hold.
const std::string& Text(int number);

}  // namespace hal::peno
