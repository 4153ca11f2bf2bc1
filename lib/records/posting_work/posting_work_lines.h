// The records of the posting's two work files: the receivables work file
// KUVOIV (84-byte PaymentWorkLine, the invoice and payment lines that become
// ledger entries) and the general-ledger work file KUVOGL (79-byte
// GlWorkLine, the lines that become general-ledger transaction lines). Line
// k lies in record k; there is no header.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/records/field_layout.h"

namespace hal::records {

inline constexpr int kPaymentWorkLineLength = 84;
inline constexpr int kGlWorkLineLength = 79;

struct PaymentWorkLine {
  std::string Reference;     // right-aligned invoice number
  std::string PostingDate;   // as ShowDate prints it
  std::string TermsText;     // the terms description, 12 characters
  std::vector<double> Amounts = std::vector<double>(7, 0.0);  // amount 3 posts; 6 for "CREDIT"
  int PostingTypeCode = 0;

  // The amount the line posts: amount 3, or amount 6 for the reference
  // "CREDIT".
  double PostedAmount() const;
  static PaymentWorkLine Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<PaymentWorkLine>& PaymentWorkLineLayout();

inline constexpr char kDebitSide = 'D';
inline constexpr char kCreditSide = 'C';

struct GlWorkLine {
  std::string Account;       // 6
  std::string Description;   // 30
  std::string Division;      // 2
  std::string ProfitCentre;  // 2
  double Amount = 0;
  std::string Side;          // "D" or "C"
  double Amount2 = 0;
  double Amount3 = 0;
  std::string TextField = "000000";
  std::string Amount4Bytes = std::string(8, '\0');  // copied to the transaction line as stored

  // A line as the posting builds it: the zero tail, "000000".
  static GlWorkLine Make(std::string_view account, std::string_view description, std::string_view dvpc,
                         double amount, char side);
  // The line's characters as one text (the invoice number is read from it).
  static GlWorkLine Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<GlWorkLine>& GlWorkLineLayout();

}  // namespace hal::records
