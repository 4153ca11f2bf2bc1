// The screen report viewer (the QUEB stand-in): the report that a program
// printed to SCREEN.REP, shown 24 lines at a time on rows 1-24 with a
// status line on row 25. The cursor keys scroll by line (up, down) and by
// 10 columns (left, right, for wide reports), the page keys by 24 lines,
// Home and End go to the first and the last page; Escape leaves.
#pragma once

#include <string>
#include <vector>

namespace hal::suite {

inline constexpr int kViewerRows = 24;
inline constexpr int kViewerColumnStep = 10;

// The lines of SCREEN.REP in the current directory; none when it is missing.
std::vector<std::string> ReadScreenReport();

// Shows `lines` and reads keys until Escape.
void ViewScreenReport(const std::vector<std::string>& lines);

// The stand-in's run: view the report, then chain to MENU with CallerCode
// "QUEB" + ProgramSuffix.
[[noreturn]] void RunScreenReportViewer();

}  // namespace hal::suite
