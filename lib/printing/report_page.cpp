/*
 * Lays out report titles, page breaks, the final printer reset and the long date, using the
 * printer settings in the shared block. Text goes out through the report channel, whose current
 * column decides where a title lands. The caller owns the page and line counters, which TopOfForm
 * updates in place.
 */
#include "lib/printing/report_page.h"

#include "lib/common/flags.h"
#include "lib/common/shared_common.h"
#include "lib/printing/printer_tables.h"
#include "lib/printing/report_channel.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/string_functions.h"

namespace hal::printing {
namespace {

// Ends the line with `text` from `column` (halves to the even neighbour).
void WriteAtColumn(double column, const std::string& text) {
  ReportTab(static_cast<int>(runtime::RoundHalfEven(column)));
  ReportPrintLine(text);
}

}  // namespace

void PrintReportTitle(const std::string& title, int& width, bool condensed) {
  const SharedCommon& c = Common();
  const double len = static_cast<double>(title.size());
  if (width > 80) {
    const std::string& on = condensed ? c.CondExpandedOn : c.ExpandedOn;
    const std::string& off = condensed ? c.CondExpandedOff : c.ExpandedOff;
    // Without a switch-on string the title is widened with blanks instead, and centred by its real
    // length.
    if (on.empty()) {
      std::string spaced = runtime::LetterSpaced(title);
      WriteAtColumn((width - static_cast<double>(spaced.size())) / 2 + 1, spaced);
    } else {
      // Each character takes two cells: 24 characters in 132 start at column 43.
      WriteAtColumn((width - 2 * len) / 2 + 1, on + title + off);
    }
    return;
  }
  WriteAtColumn((width - len) / 2 + 1, title);
}

void TopOfForm(int& page, int& line) {
  page += 1;
  const SharedCommon& c = Common();
  if (line > 0 && !IsSet(c.ReportToScreen)) {
    std::string feeds;
    for (int i = line; i < c.PageLength; ++i) feeds += "\r\n";
    ReportPrint(feeds);
    line = 0;
  }
}

void EndOfReportReset(int& /*spare1*/, int& /*spare2*/, bool more) {
  const SharedCommon& c = Common();
  // The literal is split because E is a hex digit and would otherwise join the escape.
  if (c.PrinterType == kLaserJet4 && !more && !IsSet(c.ReportToScreen)) ReportPrint("\x1B" "E");
}

void ReportDateText(const std::string& stored, std::string& text) {
  std::string date = stored;
  // Padding to six characters keeps the substr calls below within range for short input.
  date.resize(6, ' ');
  static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
  int month = static_cast<int>(runtime::Val(date.substr(2, 2)));
  std::string day = date.substr(4, 2);
  if (!day.empty() && day[0] == '0') day.erase(0, 1);
  std::string name = month >= 1 && month <= 12 ? kMonths[month - 1] : "";
  text = name + " " + day + ", 19" + date.substr(0, 2);
}

}  // namespace hal::printing
