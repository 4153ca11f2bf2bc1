/*
 * Maps the posting's work lines to and from fixed-length byte records. Each line type has one
 * field table, built on first use and shared by its Encode and Decode, so both directions agree on
 * every offset. A change to a table changes the bytes in the work files, and the fields must still
 * add up to the record length.
 */
#include "lib/records/posting_work/posting_work_lines.h"

#include "platform/core/bytes.h"

namespace hal::records {

using K = FieldKind;

const Layout<PaymentWorkLine>& PaymentWorkLineLayout() {
  using R = PaymentWorkLine;
  // The amounts are seven doubles, 8 bytes apart: amount k starts at 26 + 8 * (k - 1), so amount 3
  // is at 42 and the last ends at 82, where the type code begins.
  static const Layout<R> layout(kPaymentWorkLineLength, {
      {"Reference", 0, 6, K::kText, &R::Reference},
      {"PostingDate", 6, 8, K::kText, &R::PostingDate},
      {"TermsText", 14, 12, K::kText, &R::TermsText},
      {"Amounts", 26, 8, K::kDouble, &R::Amounts, 7, 8},
      {"PostingTypeCode", 82, 2, K::kInt16, &R::PostingTypeCode},
  });
  return layout;
}

double PaymentWorkLine::PostedAmount() const {
  // Indexes count from 0, so 5 is amount 6 and 2 is amount 3. A list too short to hold the amount
  // posts 0.
  const size_t which = Reference == "CREDIT" ? 5 : 2;
  return which < Amounts.size() ? Amounts[which] : 0.0;
}

PaymentWorkLine PaymentWorkLine::Decode(std::string_view bytes) { return PaymentWorkLineLayout().Decode(bytes); }
std::string PaymentWorkLine::Encode() const { return PaymentWorkLineLayout().Encode(*this); }

const Layout<GlWorkLine>& GlWorkLineLayout() {
  using R = GlWorkLine;
  // Amount4 is held as raw bytes, so its eight bytes pass through without being turned into a
  // number and back.
  static const Layout<R> layout(kGlWorkLineLength, {
      {"Account", 0, 6, K::kText, &R::Account},
      {"Description", 6, 30, K::kText, &R::Description},
      {"Division", 36, 2, K::kText, &R::Division},
      {"ProfitCentre", 38, 2, K::kText, &R::ProfitCentre},
      {"Amount", 40, 8, K::kDouble, &R::Amount},
      {"Side", 48, 1, K::kText, &R::Side},
      {"Amount2", 49, 8, K::kDouble, &R::Amount2},
      {"Amount3", 57, 8, K::kDouble, &R::Amount3},
      {"TextField", 65, 6, K::kText, &R::TextField},
      {"Amount4", 71, 8, K::kBytes, &R::Amount4Bytes},
  });
  return layout;
}

GlWorkLine GlWorkLine::Make(std::string_view account, std::string_view description, std::string_view dvpc,
                            double amount, char side) {
  GlWorkLine l;
  l.Account = std::string(account);
  l.Description = std::string(description);
  // The division and profit centre arrive as one four-character key: "0102" gives division "01"
  // and profit centre "02".
  const std::string key = bytes::GetText(dvpc, 0, 4);
  l.Division = key.substr(0, 2);
  l.ProfitCentre = key.substr(2, 2);
  l.Amount = amount;
  l.Side = std::string(1, side);
  return l;
}

GlWorkLine GlWorkLine::Decode(std::string_view bytes) { return GlWorkLineLayout().Decode(bytes); }
std::string GlWorkLine::Encode() const { return GlWorkLineLayout().Encode(*this); }

}  // namespace hal::records
