// The receivables ledger ARBKET: 103-byte records, record 1 a header whose
// bytes 1-2 count the entries (the n-th entry appended lies in record
// n + 1), each entry one posting of one customer, chained per customer in
// ascending order of its reference from the customer's LedgerChainHead.
#pragma once

#include <string>
#include <string_view>

#include "lib/records/data_file.h"
#include "lib/records/field_layout.h"

namespace hal::records {

inline constexpr int kLedgerRecordLength = 103;
inline constexpr int kLedgerFileNumber = 5;
inline constexpr FileSpec kLedgerFile{"ARBKET", kLedgerRecordLength, LockRank::kReceivablesLedger};

// PostingTypeCode values.
enum PostingType : int {
  kInvoicePosting = 1,
  kPaymentPosting = 2,      // "CK"
  kDebitPosting = 3,        // "DR"
  kCreditPosting = 4,       // "CR"
  kConversionPosting = 5,   // "CV"
  kOpeningPosting = 6,      // "OP"
  kDepositPosting = 7,      // "DP"
  kNsfPosting = 8,          // "NS"
  kRemovedPosting = 9,      // stays in its chain, matches nothing
};

inline constexpr std::string_view kTagGlPosted = "ZEQF";
inline constexpr std::string_view kTagNoGl = "ZEQN";
// The reference of credits not applied to one invoice.
inline constexpr std::string_view kCreditReference = "CREDIT";

struct LedgerEntry {
  std::string ShipToCode;
  std::string BillToCode;
  std::string DivisionCode;
  int TermCode = 0;
  std::string CurrencyCode;
  std::string PostingDate;
  int PostingTypeCode = 0;
  std::string Reference;      // right-aligned
  std::string PurchaseOrder;
  std::string AppliedTo;      // right-aligned
  double Amount = 0;
  float GlEntryNumber = 0;
  std::string SourceTag;
  std::string Description;
  std::string SalesrepCode;
  double SalesAmount = 0;
  int NextPosting = 0;

  static LedgerEntry Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<LedgerEntry>& LedgerEntryLayout();

// ARBKET in the data directory as file 5 (created empty when missing).
DataFile OpenLedgerFile(int location, int number = kLedgerFileNumber);

// The entries appended so far (0 for an empty file; kept to the file).
int LedgerEntryCount(const DataFile& ledger);
// Record 1 as stored (empty for an empty file) and its count, kept to the
// file.
struct LedgerHeader {
  std::string stored;
  int count = 0;
};
LedgerHeader ReadLedgerHeader(const DataFile& ledger);
// Record 1 with `count` in bytes 1-2 and bytes 3-103 kept.
void WriteLedgerEntryCount(const DataFile& ledger, const LedgerHeader& header, int count);

// Currency letters as the posting compares them: "P" (written before the
// customer rules settled on "B" for pounds) is "B".
std::string CanonicalCurrencyLetter(std::string_view letter);
bool SameCurrency(std::string_view a, std::string_view b);

// An amount negated as the posting stores it: a negated zero is +0.0.
double StoredNegation(double amount);

// Text right-aligned in `width` characters (cut to its last `width`).
std::string RightAlignedText(std::string_view text, size_t width);

}  // namespace hal::records
