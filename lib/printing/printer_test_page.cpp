// The printer test page: the date, the settings and, on full-width
// printers, a sample line of each print mode.
#include <string>

#include "lib/common/dates_times.h"
#include "lib/common/shared_common.h"
#include "lib/input/edit_field.h"
#include "lib/printing/printer_session.h"
#include "lib/printing/printer_tables.h"
#include "lib/printing/report_channel.h"
#include "lib/printing/report_page.h"
#include "platform/screen/screen.h"

namespace hal::printing::detail {
namespace {

constexpr int kLineTestPage = 2110;
const char kTestPageSerialOptions[] = "9600,N,8,1,ASC,LF";
// The 46 characters before "No" put it at column 65 when the text starts at column 19, which is
// where the answer field is edited and "Yes" or "No" is written back.
const char kTestQuestion[] = "Would you like to test your printer (y/n)?    No";


}  // namespace

// Asks whether to print a test page, prints it on "Y", and returns the key from the answer field
// whether or not a page was printed. `condensedAnswer` and `length` matter for the first form
// only.
std::string PrinterTestPage(PrinterSession& s, const std::string& condensedAnswer, const std::string& length) {
  SharedCommon& c = Common();
  const bool otherForm = s.form >= 2;
  if (!otherForm) {
    screen::Color(c.StatusColour, 0);
    screen::PrintAt(22, 13, std::string(55, ' '));
    screen::PrintAt(22, 13, "Test printer settings and controls.");
  } else if (s.SetUpMode()) {
    screen::Color(c.StatusColour, c.BackColour);
    screen::PrintAt(20, 19, kTestQuestion);
  }
  std::string answer = "N", key;
  ExitKeys exitKeys = ExitKeys::kEndInput;
  EditField(20, 65, 1, false, false, true, Masking::kShown, exitKeys, 1, key, answer);
  // A cleared field counts as No.
  if (answer.empty() || answer == " ") answer = "N";
  screen::Color(c.NormalColour, c.BackColour);
  // "No " has a trailing blank so that it covers all three cells of a "Yes".
  screen::PrintAt(20, 65, answer == "Y" ? "Yes" : "No ");
  if (answer == "Y") {
    const bool condensed = condensedAnswer == "Y" || otherForm;
    bool opened = false;
    CloseChannelSending(s);
    while (!opened) OpenPortChannelFor(s, kTestPageSerialOptions, kLineTestPage, StepKind::kOrdinary, true, opened);
    const int model = c.PrinterType;
    const bool narrow = IsNarrowPrinter(model);
    std::string formName = s.forms[static_cast<size_t>(s.form)];
    // Dropping the last character makes the plural name singular: "Reports" gives "Report Printer
    // Settings".
    std::string title = formName.substr(0, formName.size() - 1) + " Printer Settings";
    std::string page;
    // Lines are only collected here; nothing is written until the printer step below sends the
    // whole text.
    auto line = [&page](const std::string& text) { page += text + "\r\n"; };
    line((condensed ? c.CondensedOn : "") + ShowDate(c.Today));
    line("");
    if (narrow) {
      line(title);
      line(std::string(title.size(), '-'));
    } else {
      line(c.ExpandedOn + title + c.ExpandedOff);
      // Double-width characters take two cells each, so a title of 23 characters needs 46 dashes.
      line(std::string(2 * title.size(), '-'));
    }
    // Condensed print, switched on before the date, ends here, after the title and its underline.
    line(condensed ? c.CondensedOff : "");
    line("");
    line("     Printer: " + PrinterListName(model));
    line("Printer Port: " + (IsNetworkPort(s.port) ? "Execute " + LastNetworkBatch() : c.PrinterPort));
    if (!otherForm) {
      line(std::string("Wide Reports: ") + (condensed ? "" : "Not ") + "Condensed");
      line(" Page Length: " + length + " Lines");
    } else {
      // Two blank lines stand in for the two settings, so the heading is 11 lines long for every
      // form.
      line("");
      line("");
    }
    line("");
    PrinterStep(s, kLineTestPage, StepKind::kOrdinary, [&] {
      int one = 1, spool = c.SpoolMode, pageNo = 0, lineNo = 0;
      EndOfReportReset(one, spool, true);
      TopOfForm(pageNo, lineNo);
      ReportPrint(page);
      if (narrow) {
        // 11 heading lines and 13 blank ones make 24, the same length as the full-width page; no
        // form feed or reset follows.
        for (int i = 0; i < 13; ++i) ReportPrintLine();
        return;
      }
      // Each sample switches its mode off again, so that the next one starts from normal print.
      const std::string samples[] = {
          "Normal.",
          c.CondensedOn + "Condensed." + c.CondensedOff,
          c.ExpandedOn + "Expanded." + c.ExpandedOff,
          c.CondensedOn + c.CondExpandedOn + "Condensed-Expanded." + c.CondExpandedOff + c.CondensedOff,
          c.DoubleStrikeOn + "Double Strike." + c.DoubleStrikeOff,
          c.Pitch12 + "12 Characters Per Inch." + c.Pitch10,
      };
      for (const std::string& sample : samples) {
        ReportPrintLine(sample);
        ReportPrintLine();
      }
      ReportPrintLine("Normal again.");
      // 11 heading lines, 6 samples with a blank line each and the closing line make 24. TopOfForm
      // counts on from there: with a page length of 66 it feeds 42 lines. The reset comes after
      // the feeds.
      lineNo = 24;
      TopOfForm(pageNo, lineNo);
      EndOfReportReset(one, spool, false);
    });
    // The page goes out now (a print command gets it when the channel closes).
    CloseChannelSending(s);
  }
  if (otherForm && s.SetUpMode()) {
    screen::Color(c.NormalColour, c.BackColour);
    screen::PrintAt(20, 19, std::string(60, ' '));
  }
  return key;
}

}  // namespace hal::printing::detail
