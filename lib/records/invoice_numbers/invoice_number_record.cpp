/*
 * Converts the 8-byte rows of the invoice number table to and from a struct through one shared
 * field table.
 */
#include "lib/records/invoice_numbers/invoice_number_record.h"

namespace hal::records {

const Layout<InvoiceNumberRecord>& InvoiceNumberLayout() {
  using R = InvoiceNumberRecord;
  // The number is stored as a four-byte single, which holds every whole number exactly only up to
  // 16,777,216.
  static const Layout<R> layout(kInvoiceNumberRecordLength, {
      {"DivisionCode", 0, 2, FieldKind::kText, &R::DivisionCode},
      {"ProfitCentreCode", 2, 2, FieldKind::kText, &R::ProfitCentreCode},
      {"NextInvoiceNumber", 4, 4, FieldKind::kSingle, &R::NextInvoiceNumber},
  });
  return layout;
}

InvoiceNumberRecord InvoiceNumberRecord::Decode(std::string_view bytes) {
  return InvoiceNumberLayout().Decode(bytes);
}
std::string InvoiceNumberRecord::Encode() const { return InvoiceNumberLayout().Encode(*this); }

}  // namespace hal::records
