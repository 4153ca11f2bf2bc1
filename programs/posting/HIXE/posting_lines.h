// The lines one posting writes, worked out before anything is locked: the
// two receivables lines of the entry, the general-ledger lines the posting
// adds to the grid's (bank, receivables control, exchange difference), and
// the messages shown when the posting has ended.
#pragma once

#include <string>
#include <vector>

#include "lib/records/posting_work/posting_work_lines.h"

namespace hal::hixe {

inline constexpr const char* kCashCustomerCode = "CASH  ";

// The receivables lines of an entry: none when the amount is 0 or the
// invoice number is blank; otherwise the invoice line (type 1) and the
// line that settles it (type 2 for modes "S" and "P", 5 for "C", 8 for "N").
std::vector<records::PaymentWorkLine> ReceivablesLines(char mode, double amount, const std::string& invoice,
                                                       const std::string& shownDate, const std::string& terms);

// Whether the reference (6 characters) is that of an unapplied credit.
bool IsCreditReference(const std::string& reference);

// How a receivables line enters the ledger. A line of an unapplied credit
// follows the cash-receipts program's rules: it posts its sixth amount
// negated (0 in the lines this program writes, so its entries net to zero
// and only the general ledger gets the money), takes type 3 in mode "P",
// goes in front of the customer's chain and applies to nothing. Any other
// line posts its third amount rounded under its own type, in reference
// order, applied to the payment reference.
struct LedgerLine {
  int type = 0;
  double amount = 0;
  bool inFront = false;
  bool appliedToPayment = true;
};
LedgerLine LedgerLineOf(char mode, const records::PaymentWorkLine& line);

// What the general-ledger lines of a posting depend on.
struct GlLinePlan {
  char mode = 'S';
  bool cashCustomer = false;
  double amount = 0;             // A, the entry's amount
  std::string customerCode;
  std::string invoice;           // as typed; right-aligned in the descriptions
  std::string comment;
  std::string bankAccount;       // blank: no bank line
  std::string bankDvpc;          // bank division and profit centre, 2 + 2
  std::string arControlAccount;
  std::string exchangeDifferenceAccount;
  std::string marketCode;
  std::string walkCurrency;      // the currency letter the ledger walk found
  double exchangeRate = 1;
  double convertedAmount = 0;    // the deposit in home funds
};

struct GlLines {
  std::vector<records::GlWorkLine> lines;
  double exchangeRate = 1;       // the rate the general-ledger step uses
};

// The grid's lines completed for posting. The cash customer gets the bank
// line in front and the rate 1. Any other customer: in modes "C" and "N"
// the grid's lines give way to the receivables-control line; the rate is 1
// when the market's currency is the one found in the ledger; a rate other
// than 1 adds the exchange-difference line; the bank line goes in front.
GlLines CompleteGlLines(const GlLinePlan& plan, std::vector<records::GlWorkLine> gridLines);

// Whether the general-ledger step runs for a customer other than the cash
// customer: an amount and at least one line.
bool PostsToGeneralLedger(double amount, const GlLines& lines);

// The message texts at the end of a posting, in the order they are shown.
struct EndMessageTexts {
  std::string notPostedToGl;           // "Transaction not posted to G/L."
  std::string notPostedToReceivables;  // "Transaction not posted to Receivables."
  std::string outOfBalance;            // "G/L posting out of balance by "
};
std::vector<std::string> EndMessages(const EndMessageTexts& texts, bool postedToGl, bool postedToReceivables,
                                     bool cashCustomer, double outOfBalance);

// A double as the number-to-text conversion prints it: a leading blank for
// values not negative, "-" otherwise; whole numbers without a point.
std::string PrintedDouble(double x);

}  // namespace hal::hixe
