/*
 * Turns the grid's encoded lines into general-ledger work lines and totals, stores them in the
 * posting work file and paints row 23. Everything is refigured from the full set of lines on each
 * call, so no running total is carried over from an earlier one. WriteDistribution figures first,
 * then writes the file, then paints, all from the same totals.
 */
#include "programs/posting/HIXE/grid/write_distribution.h"

#include <cmath>

#include "lib/common/rounding.h"
#include "lib/common/shared_common.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/posting/HIXE/grid/distribution_layout.h"
#include "programs/posting/HIXE/grid/distribution_line.h"

namespace hal::hixe::grid {

DistributionTotals FigureDistributionGrid(const std::vector<std::string>& lines, const DistributionContext& c) {
  DistributionTotals t;
  const std::string otherLines =
      runtime::Fit(c.customerCode + " inv " + runtime::Trim(c.invoice), 30);
  for (const std::string& text : lines) {
    const DistributionLine line = DistributionLine::Decode(text);
    if (line.Empty()) continue;
    // The test is on the work lines made so far, not on the grid position, so a blank line at the
    // top does not use up the entry's comment.
    const std::string description = t.workLines.empty() ? runtime::Fit(c.comment, 30) : otherLines;
    t.workLines.push_back(records::GlWorkLine::Make(line.account, description, line.Dvpc(), line.amount,
                                                    line.Debit() ? records::kDebitSide : records::kCreditSide));
    t.net += line.Debit() ? line.amount : -line.amount;
  }
  static const records::SpecialAccounts kNone;
  t.figures = records::FigureDistribution(t.workLines, c.specials ? *c.specials : kNone);
  const bool invoiceMode = c.mode == 'P';
  t.invoiceTotal = invoiceMode ? c.amount : -c.amount;
  // Credits make net negative: in mode "P" amount 100 with net -94.5 leaves 5.5, while in mode "C"
  // amount 50 with net 50 leaves 0.
  t.difference = invoiceMode ? c.amount + t.net : c.amount - t.net;
  return t;
}

void ShowDistributionTotals(const DistributionTotals& t, const std::string& outstanding) {
  const SharedCommon& common = Common();
  screen::Color(common.NormalColour, common.BackColour);
  screen::PrintAt(23, 1, std::string(screen::kCols, ' '));
  screen::Color(common.HighlightFore, common.HighlightBack);
  screen::PrintAt(23, t.net < 0 ? kDebitColumn : kCreditColumn, runtime::Using(kAmountPicture, {std::fabs(t.net)}));
  screen::Color(common.NormalColour, common.BackColour);
  // Rounding hides a residue of double arithmetic below half a cent. The sign is kept, so 100
  // credited with 120 shows -20.00.
  if (RoundDouble(t.difference, 2) != 0) screen::PrintAt(23, 2, runtime::Using(outstanding, {t.difference}));
}

DistributionTotals WriteDistribution(const std::vector<std::string>& lines, const DistributionContext& context,
                                     records::PostingWorkFiles& work, const std::string& outstanding) {
  DistributionTotals t = FigureDistributionGrid(lines, context);
  for (size_t k = 0; k < t.workLines.size(); ++k) work.WriteGlLine(static_cast<int>(k) + 1, t.workLines[k]);
  // Records of a longer earlier grid may remain in the file; this count is what puts them out of
  // use.
  work.SetGlLineCount(static_cast<int>(t.workLines.size()));
  ShowDistributionTotals(t, outstanding);
  return t;
}

}  // namespace hal::hixe::grid
