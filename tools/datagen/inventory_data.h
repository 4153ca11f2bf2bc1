// The generator's inventory files: per division the item master INVENT<dv>
// and its item index INDEX<dv> (a sorted list and an overflow list), and
// the transaction lines INBKET chained per item and per customer, the
// customers' ItemLineChainHead set in ARCUSTS. Deterministic from the seed.
//
// Items carry product lines, alternate codes (with an index entry of their
// own under the alternate code), unit factors 0, 0.5, 1 and 12 and stock
// quantities; a few are deleted (code "*@*@*@*@*@*@", index entry with a
// negative record number). Lines carry the kinds 1, 2, 5, 6, 11 and others,
// the sources IV, PS, BM and others, "NON" lines outside every item's
// chain, matrix attributes, discounts, and dates in every period of the
// fiscal years given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hal::datagen {

struct InventorySet {
  uint32_t seed = 1;
  std::vector<std::string> divisions = {"01", "02"};
  // Up to 32,766. The sorted list's count is stored in 2 bytes, so near the
  // largest sizes fewer items get an alternate code, and the count never
  // wraps.
  int itemsPerDivision = 40;
  int overflowEntries = 6;     // per division, up to 200
  int lines = 400;             // up to 250,000
  // The fiscal years ("@" + twelve period ends YYMMDD) the line dates fall
  // in; none gives dates of 1996.
  std::vector<std::string> fiscalYears;
  // The ship-to codes lines are written for; empty takes the customers of
  // ARCUSTS (none when it is empty: lines without a customer).
  std::vector<std::string> customerCodes;
};

// What was written, for the tests: per division its item codes in record
// order (record i + 2), and the INBKET chains in stored order.
struct WrittenInventory {
  struct Division {
    std::string code;
    std::vector<std::string> items;  // the item codes as stored ("*@*@*@*@*@*@" for deleted)
    std::vector<std::vector<int>> itemChains;  // lines of item i
  };
  std::vector<Division> divisions;
  std::vector<std::string> customers;
  std::vector<std::vector<int>> customerChains;  // lines of customer i
  int lines = 0;
};

// Writes INVENT and INDEX of every division and INBKET into the data
// directory, replacing them, and sets ItemLineChainHead of the customers
// in ARCUSTS (when the file holds them).
WrittenInventory WriteInventory(const InventorySet& set);

}  // namespace hal::datagen
