/*
 * Shows the special price records as a page that scrolls by key, then chains to MENU. The whole
 * file is read into finished text lines and closed before the first page is drawn, so the viewer
 * works on a snapshot and later changes to the file do not appear. Each key moves the top line and
 * the page is redrawn in full, until Escape ends the viewer.
 */
#include "suite/blev/special_pricing_table.h"

#include <algorithm>

#include "lib/common/shared_common.h"
#include "lib/frame/frame.h"
#include "lib/errors/error_handler.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/record_walk.h"
#include "platform/keyboard/keyboard.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"

namespace hal::suite {

namespace {

using records::SpecialPriceRecord;

using runtime::Fit;

std::string Line(const SpecialPriceRecord& p) {
  // A type row shows the fifth and sixth characters of BillToCode, so XXXX07 gives Type 07. It is
  // padded to 14, the width of two six-character codes with a blank after each, which keeps the
  // later columns in line.
  const std::string who = p.IsTypeRow() ? Fit("Type " + p.BillToCode.substr(4, 2), 14)
                                        : Fit(p.ShipToCode, 6) + " " + Fit(p.BillToCode, 6) + " ";
  return who + Fit(p.DivisionCode, 2) + " " + Fit(p.ProfitCentreCode, 2) + " " + Fit(p.ProductLine, 3) +
         " " + Fit(p.ProductFrom, 12) + " " + Fit(p.ProductTo, 12) + " " +
         runtime::Using("#######.## ###,###.## ###.##", {p.MinimumQuantity, p.SpecialPrice, p.DiscountPercent});
}

void Draw(const std::vector<std::string>& lines, int top) {
  const SharedCommon& c = Common();
  // The colours are set before the clear, so the emptied screen takes them.
  screen::Color(c.NormalColour, c.BackColour);
  screen::Cls();
  screen::Color(c.HighlightFore, c.HighlightBack);
  screen::PrintAt(1, 1, Fit(" Special customer pricing table", 79));
  screen::Color(c.NormalColour, c.BackColour);
  screen::PrintAt(2, 1, SpecialPricingTitles());
  // Stops at the end of the page or of the list, whichever comes first; rows below a short list
  // stay blank from the clear.
  for (int i = 0; i < kPricingPageRows && top + i < static_cast<int>(lines.size()); ++i)
    screen::PrintAt(kPricingFirstRow + i, 1, Fit(lines[static_cast<size_t>(top + i)], 79));
  screen::Color(c.StatusColour, c.BackColour);
  screen::PrintAt(25, 1, Fit(" ARSPCUST  " + std::to_string(lines.size()) +
                                 " rows   Arrows, PgUp, PgDn, Home, End   Esc: menu", 79));
  screen::Color(c.NormalColour, c.BackColour);
  screen::Refresh();
}

}  // namespace

std::string SpecialPricingTitles() {
  return "ShipTo BillTo Dv PC PL  From         To              Min qty      Price Disc %";
}

std::vector<std::string> SpecialPricingLines() {
  std::vector<std::string> lines;
  records::ReportFile file = records::ReportFile::Open(records::kSpecialPriceFile, errors::CurrentStep());
  records::RecordWalk walk = file.CountedWalk();
  while (const records::ReadOnlyRecord* row = walk.Next()) {
    const SpecialPriceRecord p = row->Decode(records::SpecialPriceLayout());
    // Deleted records are still in the file, so they are skipped here and the row count on the
    // status line covers only those listed.
    if (p.BillToCode == records::kDeletedCode6) continue;
    lines.push_back(Line(p));
  }
  file.Close();
  return lines;
}

void ViewSpecialPricing(const std::vector<std::string>& lines) {
  const SharedCommon& c = Common();
  // The highest top line that still fills the page. A list five rows longer than a page gives 5;
  // one that fits gives 0, and then no key can scroll it.
  const int lastTop = std::max(0, static_cast<int>(lines.size()) - kPricingPageRows);
  int top = 0;
  screen::SetCursorVisible(false);
  for (;;) {
    Draw(lines, top);
    const std::string key = keyboard::WaitKey();
    // Escape is accepted both as the plain character and as the code held in the shared values.
    if (key == "\x1B" || key == c.KeyEsc) return;
    // Each move is clamped between 0 and lastTop, so Draw never gets a negative index and paging
    // down ends on a full page.
    if (key == c.KeyDown) top = std::min(lastTop, top + 1);
    else if (key == c.KeyUp) top = std::max(0, top - 1);
    else if (key == c.KeyPgDn) top = std::min(lastTop, top + kPricingPageRows);
    else if (key == c.KeyPgUp) top = std::max(0, top - kPricingPageRows);
    else if (key == c.KeyHome) top = 0;
    else if (key == c.KeyEnd) top = lastTop;
    else screen::Beep();
  }
}

void RunSpecialPricingTable() {
  ViewSpecialPricing(SpecialPricingLines());
  SharedCommon& c = Common();
  // Set before the chain, since ChainTo hands control to the next program.
  c.CallerCode = "BLEV" + c.ProgramSuffix;
  frame::ChainTo("MENU");
}

}  // namespace hal::suite
