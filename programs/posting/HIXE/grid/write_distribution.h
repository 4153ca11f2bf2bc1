// The figures of the distribution grid, recomputed from all its lines after
// every stored and every deleted line: the general-ledger work lines (line
// 1 described by the entry's comment, the others by the customer code,
// " inv " and the trimmed invoice number), the totals on the special
// accounts, net (debits minus credits), the invoice total T and the
// difference D still to distribute. WriteDistribution also rewrites the
// general-ledger work file and shows the totals on row 23.
#pragma once

#include <string>
#include <vector>

#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/posting_work/posting_work_files.h"
#include "lib/records/posting_work/posting_work_lines.h"
#include "lib/records/profit/profit_record.h"

namespace hal::hixe::grid {

// What the figures depend on besides the lines.
struct DistributionContext {
  char mode = 'P';             // "P", "C" or "N"
  double amount = 0;           // A, the entry's amount
  std::string customerCode;    // 6
  std::string invoice;         // right-aligned in 6, or "" for a cash sale without number
  std::string comment;         // 30
  const records::SpecialAccounts* specials = nullptr;
};

struct DistributionTotals {
  std::vector<records::GlWorkLine> workLines;  // the non-empty lines, in order
  records::DistributionFigures figures;        // sales, cost, taxes, third, has-sales
  double net = 0;                              // debits minus credits
  double invoiceTotal = 0;                     // T: A in mode "P", -A otherwise
  double difference = 0;                       // D: A + net in mode "P", A - net otherwise
};

// `lines` are the grid's lines as the grid holds them (49-character texts).
DistributionTotals FigureDistributionGrid(const std::vector<std::string>& lines, const DistributionContext& context);

// Row 23: cleared; |net| with "##########.##" highlighted in the debit
// column when net is negative, in the credit column otherwise; and, when D
// is not zero to the cent, `outstanding` ("Balance of invoice outstanding
// ########.##") with D from column 2.
void ShowDistributionTotals(const DistributionTotals& totals, const std::string& outstanding);

// Figures the lines, writes them as general-ledger work lines 1 to k (the
// lines in use from then on) and shows row 23.
DistributionTotals WriteDistribution(const std::vector<std::string>& lines, const DistributionContext& context,
                                     records::PostingWorkFiles& work, const std::string& outstanding);

}  // namespace hal::hixe::grid
