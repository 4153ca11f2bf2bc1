// Closing the program's files before it starts the next program.
#pragma once

namespace hal {

inline constexpr int kLastNumberedFileClosedOneByOne = 49;
inline constexpr int kReportChannel = 99;

// CloseMode "N": closes files 1 to 49 one by one, then file 99, leaving
// files 50 to 98 (among them the catalogue file 98) open. Any other
// CloseMode: closes every open file.
void CloseAllFiles();

}  // namespace hal
