/*
 * Passes a report's text, tabs and closing reset to the report channel, each under the same error
 * step, and draws the title of a utility screen. StartReport has to come before the first printed
 * line and EndReport after the last.
 */
#include "programs/utilities/QUIL/report_lines.h"

#include <string>

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/grids/draw_border.h"
#include "lib/printing/open_report_printer.h"
#include "lib/printing/report_channel.h"
#include "lib/printing/report_page.h"
#include "platform/screen/screen.h"
#include "programs/utilities/QUIL/quil_program.h"
#include "programs/utilities/QUIL/quil_steps.h"

namespace hal::quil {

void Print(std::string_view text) {
  errors::Guard(steps::kPrintLine, [&] { printing::ReportPrint(text); });
}
void PrintLine(std::string_view text) {
  errors::Guard(steps::kPrintLine, [&] { printing::ReportPrintLine(text); });
}
void Tab(int column) {
  errors::Guard(steps::kPrintLine, [&] { printing::ReportTab(column); });
}

void StartReport() {
  // A copy, so nothing done to it reaches the shared SpoolMode. `spare` is set to 1 again before
  // the second call, whatever the reset left in it.
  int spare = 1, spool = Common().SpoolMode;
  printing::EndOfReportReset(spare, spool, true);
  int form = -1, row = 24;
  spare = 1;
  printing::OpenReportPrinter(spare, printing::ReportPrinterMode::kReadyPrompt, form, row);
  NoteReportOpened();
}

void EndReport() {
  int spare = 1, spool = Common().SpoolMode;
  errors::Guard(steps::kPrintLine, [&] { printing::EndOfReportReset(spare, spool, false); });
}

void ShowUtilityTitle(std::string_view title, int column) {
  const SharedCommon& c = Common();
  screen::Color(c.NormalColour, c.BackColour);
  screen::Cls();
  grids::DrawBorder(1, 20);
  screen::Color(c.NormalColour, c.BackColour);
  screen::PrintAt(3, column, std::string(title));
  // Without a configured line character a hyphen is used, as an empty string has no first
  // character to take.
  const char line = c.SingleHorizontal.empty() ? '-' : c.SingleHorizontal[0];
  screen::PrintAt(4, column, std::string(title.size(), line));
}

}  // namespace hal::quil
