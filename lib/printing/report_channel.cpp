#include "lib/printing/report_channel.h"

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

bool ReportChannelOpen() { return printer::ChannelIsOpen(); }

void CloseReportChannel() { printer::CloseChannel(); }

}  // namespace hal::printing
