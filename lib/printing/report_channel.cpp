/*
 * Passes report text to the printer channel and keeps no state of its own, so ReportTab asks the
 * channel for the current column on each call.
 */
#include "lib/printing/report_channel.h"

#include <algorithm>
#include <string>

#include "platform/printer/print_channel.h"

namespace hal::printing {

void ReportPrint(std::string_view text) { printer::ChannelWrite(text); }

void ReportPrintLine(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  printer::ChannelWrite(line);
}

int ReportColumn() { return printer::ChannelColumn(); }

void ReportTab(int column) {
  column = std::max(1, column);
  int at = ReportColumn();
  std::string blanks;
  // From column 6 to column 5 this gives CR LF and four blanks; equal columns write nothing.
  if (at > column) {
    blanks = "\r\n";
    at = 1;
  }
  blanks.append(static_cast<size_t>(column - at), ' ');
  if (!blanks.empty()) printer::ChannelWrite(blanks);
}

bool ReportChannelOpen() { return printer::ChannelIsOpen(); }

void CloseReportChannel() { printer::CloseChannel(); }

}  // namespace hal::printing
