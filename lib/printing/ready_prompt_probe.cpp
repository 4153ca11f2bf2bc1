// Test helper: a program that calls OpenReportPrinter with the keys given
// on its command line (each argument one key, "ESC" for Escape) and the
// report form 1 on the Epson compatible printer at LPT1, then prints one
// line and closes the channel. Escape at the Ready prompt chains MENU for
// real.
#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/printing/open_report_printer.h"
#include "lib/printing/printer_tables.h"
#include "lib/printing/report_channel.h"
#include "platform/keyboard/keyboard.h"

int main(int argc, char** argv) {
  using namespace hal;
  std::vector<std::string> keys;
  for (int i = 1; i < argc; ++i) keys.push_back(std::string(argv[i]) == "ESC" ? "\x1B" : argv[i]);
  keyboard::ScriptKeys(keys);
  Common().CallerCode = "TIVA0702";
  printing::SetFormPrinter(Common().FormPrinters, 1, {5, 1});
  int spare = 1, form = -1, row = 24;
  printing::OpenReportPrinter(spare, printing::ReportPrinterMode::kReadyPrompt, form, row);
  printing::ReportPrintLine("printed");
  printing::CloseReportChannel();
  return 0;
}
