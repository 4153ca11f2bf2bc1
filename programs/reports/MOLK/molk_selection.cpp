/*
 * Reads single characters out of the caller code and the inventory options and derives the number
 * of steps from them; a string too short for the position read gives the default.
 */
#include "programs/reports/MOLK/molk_selection.h"

namespace hal::molk {

std::optional<char> ReportKindOf(const std::string& callerCode) {
  // "MEN20702" gives '2', "MEN60702" none.
  if (callerCode.size() < 4 || callerCode[3] < '1' || callerCode[3] > '5') return std::nullopt;
  return callerCode[3];
}

std::string MatrixModeOf(const std::string& inventoryOptions) {
  const char mode = inventoryOptions.size() >= 13 ? inventoryOptions[12] : ' ';
  return mode == 'S' || mode == 'L' || mode == 'C' ? std::string(1, mode) : "N";
}

int StepCount(char reportKind, const std::string& matrixMode) {
  return matrixMode != "N" && reportKind >= '2' && reportKind <= '4' ? 15 : 14;
}

}  // namespace hal::molk
