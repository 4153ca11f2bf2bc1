// What RUMB keeps for the whole run: the texts of its catalogue, the menu
// choice and print answer, the salesrep record count and the work file.
#pragma once

#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"

namespace hal::rumb {

struct RumbTexts {
  std::vector<std::string> messages;        // MESS, message n is element n
  std::vector<std::string> headings;        // HEAD, fragment n is element n
  std::string menuTitle;                    // DMNU title line
  std::vector<std::string> menuItems;       // DMNU items, item n is element n
  std::vector<std::string> commissionTypes; // DSRP 1-8, element n
  std::vector<std::string> pricingBases;    // DTYP 1-7, element n
};

// Sections RUMB needs in its catalogue.
const std::vector<std::string>& RumbSections();

// Takes the texts of RUMB's catalogue. Each table is indexed from 1
// (element 0 is empty); a number beyond the table gives "".
RumbTexts LoadRumbTexts(const catalogue::Catalogue& cat);

struct RumbState {
  RumbTexts texts;
  std::string choice;        // menu choice "1" .. "5"
  std::string lastKey;
  std::string printAnswer;   // "Y" when a list was asked for
  int salesrepCount = 0;     // data records of ARSALREP
  std::string workFileName;  // DOS name of the work file (file 6)
  int workRecords = 0;
};

RumbState& Rumb();

// Message n of MESS ("" when there is none).
const std::string& Message(int n);
// Heading fragment n of HEAD.
const std::string& Heading(int n);

}  // namespace hal::rumb
