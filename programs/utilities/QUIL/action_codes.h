// The action codes of SMACTCOD: the paged grid in which they are set up,
// their save and their printed table.
#pragma once

#include <string>
#include <vector>

namespace hal::quil {

// Menu item 1 (and the whole run when RUMB started QUIL): the grid, the
// save, then "Do you wish to print a report".
void EditActionCodes();

// The most rows the grid holds and the rows its pages reach.
inline constexpr int kMostActionRows = 340;
inline constexpr int kActionGridPages = 20;
inline constexpr int kActionPageRows = 17;
inline constexpr int kRowsOnPages = (kActionGridPages - 1) * (kActionPageRows - 1) + kActionPageRows;  // 321

// The rows of SMACTCOD (33 bytes each, code and text), read under the
// file's lock; nullopt-like: `tooMany` set when the file holds more rows
// than the grid can.
struct ActionCodeTable {
  std::vector<std::string> rows;
  bool tooMany = false;
  int storedCount = 0;
};
ActionCodeTable LoadActionCodeRows();

// Drops the rows with a blank code and writes the rest from record 2, with
// the count and blanks in record 1, under the file's lock.
void SaveActionCodes(std::vector<std::string> rows);

// The printed table on the report channel (opened by the caller).
void PrintActionCodes(const std::vector<std::string>& rows);

}  // namespace hal::quil
