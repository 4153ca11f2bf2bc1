// The report channel, file 99 of the programs: every report writes its
// lines here after OpenReportPrinter has opened it on a printer port or on
// the screen report SCREEN.REP, and closes it when the report is complete.
// Failures are DosErrors with the device codes; callers run the writes and
// the close inside the error handler's Guard so that the user can retry.
//
// CloseAllFiles must close it too (file 99): a print command receives the
// report when the channel is closed.
#pragma once

#include <string_view>

namespace hal::printing {

inline constexpr char kScreenReportFile[] = "SCREEN.REP";

// PRINT #99, text;  (no line end)
void ReportPrint(std::string_view text);
// PRINT #99, text   (the text and CR LF)
void ReportPrintLine(std::string_view text = {});
// The column where the next text lands on the current line (1-based).
int ReportColumn();
// PRINT #99, TAB(column);  blanks up to `column`; when the line is already
// past it, CR LF first and then blanks up to `column` of the new line. A
// column below 1 counts as 1.
void ReportTab(int column);
bool ReportChannelOpen();
void CloseReportChannel();

}  // namespace hal::printing
