/*
 * Works out the lines, amounts and texts of a posting without touching a file or the screen.
 * PostEntry turns the result of ReceivablesLines into ledger entries through LedgerLineOf, then
 * has CompleteGlLines finish the grid's lines and settle the exchange rate. PostsToGeneralLedger
 * judges that result, and EndMessages reports what was left out.
 */
#include "programs/posting/HIXE/posting_lines.h"

#include <cmath>
#include <cstdio>

#include "lib/common/rounding.h"
#include "platform/runtime/string_functions.h"
#include "lib/records/ledger/ledger_entry.h"

namespace hal::hixe {
namespace {

std::string Invoice6(const std::string& invoice) { return records::RightAlignedText(invoice, 6); }

records::PaymentWorkLine ReceivablesLine(const std::string& invoice, const std::string& shownDate,
                                         const std::string& terms, double amount, int type) {
  records::PaymentWorkLine line;
  line.Reference = Invoice6(invoice);
  line.PostingDate = shownDate;
  line.TermsText = runtime::Fit(terms, 12);
  // All four amounts are the same, so LedgerLineOf can read any one of them.
  for (int k = 0; k < 4; ++k) line.Amounts[static_cast<size_t>(k)] = amount;
  line.PostingTypeCode = type;
  return line;
}

}  // namespace

// A sale of 100 gives a type 1 line of 100 and a type 2 line of -100, which cancel out. Mode "C"
// gives 0 and then 100 as type 5; modes other than "S", "P" and "C" settle as type 8. The zero
// test is exact, so 0.004 still gives two lines.
std::vector<records::PaymentWorkLine> ReceivablesLines(char mode, double amount, const std::string& invoice,
                                                       const std::string& shownDate, const std::string& terms) {
  if (amount == 0 || runtime::IsBlank(invoice)) return {};
  const bool sale = mode == 'S' || mode == 'P';
  const int settleType = sale ? 2 : mode == 'C' ? 5 : 8;
  return {ReceivablesLine(invoice, shownDate, terms, sale ? amount : 0.0, 1),
          ReceivablesLine(invoice, shownDate, terms, sale ? -amount : amount, settleType)};
}

// Compares the whole text, so callers pass the reference already aligned to six characters.
bool IsCreditReference(const std::string& reference) { return reference == records::kCreditReference; }

LedgerLine LedgerLineOf(char mode, const records::PaymentWorkLine& line) {
  if (!IsCreditReference(line.Reference)) return {line.PostingTypeCode, RoundDouble(line.Amounts[2], 2), false, true};
  // Adding 0 keeps a negated 0 from being stored as -0.
  const double amount = -RoundDouble(line.PostedAmount(), 2) + 0.0;
  return {mode == 'P' ? records::kDebitPosting : line.PostingTypeCode, amount, true, false};
}

// The bank line goes in last but at the front. Mode "C" with 100, converted to 137.50 at 1.375,
// gives the bank credited 100, receivables debited 100 and the difference account debited 37.50,
// if all three accounts are filled in.
GlLines CompleteGlLines(const GlLinePlan& plan, std::vector<records::GlWorkLine> gridLines) {
  GlLines out{std::move(gridLines), plan.exchangeRate};
  const bool hasAmount = RoundDouble(plan.amount, 2) != 0;
  const bool hasBank = !runtime::IsBlank(plan.bankAccount) && hasAmount;
  const char bankSide = plan.mode == 'P' ? records::kDebitSide : records::kCreditSide;
  auto putBankFirst = [&](const std::string& description) {
    out.lines.insert(out.lines.begin(), records::GlWorkLine::Make(plan.bankAccount, runtime::Fit(description, 30),
                                                                  plan.bankDvpc, plan.amount, bankSide));
  };
  if (plan.cashCustomer) {
    if (hasBank) putBankFirst(std::string("CASH   inv ") + (runtime::IsBlank(plan.invoice) ? "" : Invoice6(plan.invoice)));
    out.exchangeRate = 1;
    return out;
  }
  if (plan.mode == 'C' || plan.mode == 'N') {
    // Modes "C" and "N" ignore the grid: its lines give way to one receivables debit.
    out.lines.clear();
    if (!runtime::IsBlank(plan.arControlAccount) && hasAmount) {
      out.lines.push_back(records::GlWorkLine::Make(plan.arControlAccount, runtime::Fit(plan.comment, 30), plan.bankDvpc,
                                                    plan.amount, records::kDebitSide));
    }
  }
  // Just the first letters are compared, and two empty texts do not count as a match.
  if (!plan.marketCode.empty() && !plan.walkCurrency.empty() && plan.marketCode[0] == plan.walkCurrency[0]) {
    out.exchangeRate = 1;
  }
  // Must follow the rate decision above, since a rate of 1 leaves no difference to post. A
  // conversion below the amount gives a negative debit, not a credit.
  if (!runtime::IsBlank(plan.exchangeDifferenceAccount) && out.exchangeRate != 1) {
    out.lines.push_back(records::GlWorkLine::Make(plan.exchangeDifferenceAccount, runtime::Fit(plan.comment, 30),
                                                  plan.bankDvpc, RoundDouble(plan.convertedAmount - plan.amount, 2),
                                                  records::kDebitSide));
  }
  if (hasBank) putBankFirst(runtime::Fit(plan.customerCode, 6) + " inv " + Invoice6(plan.invoice));
  return out;
}

bool PostsToGeneralLedger(double amount, const GlLines& lines) {
  return RoundDouble(amount, 2) != 0 && !lines.lines.empty();
}

std::string PrintedDouble(double x) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", std::fabs(x));
  std::string digits = buffer;
  // Drops the zero before the point: 0.5 prints as " .5" and -12.25 as "-12.25", while a plain 0
  // keeps its digit.
  if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
  return (x < 0 ? "-" : " ") + digits;
}

std::vector<std::string> EndMessages(const EndMessageTexts& texts, bool postedToGl, bool postedToReceivables,
                                     bool cashCustomer, double outOfBalance) {
  std::vector<std::string> shown;
  if (!postedToGl) shown.push_back(texts.notPostedToGl);
  if (!cashCustomer && !postedToReceivables) shown.push_back(texts.notPostedToReceivables);
  // Rounding decides only whether the message appears; the figure printed is the unrounded one.
  if (RoundDouble(outOfBalance, 2) != 0) shown.push_back(texts.outOfBalance + PrintedDouble(outOfBalance) + ".");
  return shown;
}

}  // namespace hal::hixe
