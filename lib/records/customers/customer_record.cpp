/*
 * Converts the 350-byte records of the customer file to structs and back. Two field tables hold
 * the offsets, widths and kinds, and the Decode and Encode methods work through them, so a format
 * change is made in the tables. The file header's table covers only some of its bytes, so the
 * header carries the record as read and patches its fields into a copy. The customer table covers
 * every byte, so a customer record is rebuilt from its fields alone. Two helpers bring codes and
 * phone numbers into their stored form.
 */
#include "lib/records/customers/customer_record.h"

#include "platform/core/bytes.h"
#include "platform/runtime/string_functions.h"

namespace hal::customers {

using K = records::FieldKind;

// Offsets here count from 0, while the comments on the struct's fields count from 1: offset 14
// with width 10 is bytes 15-24. Bytes outside these three fields are unknown to the table and
// survive a rewrite only through the stored image.
const records::Layout<CustomerFileHeader>& CustomerFileHeaderLayout() {
  using R = CustomerFileHeader;
  static const records::Layout<R> layout(kCustomerRecordLength, {
      {"RecordCount", 0, 2, K::kInt16, &R::RecordCount},
      {"ActiveCount", 2, 2, K::kInt16, &R::ActiveCount},
      {"GstRegistrationNumber", 14, 10, K::kText, &R::GstRegistrationNumber},
  });
  return layout;
}

// Each offset is the previous offset plus the previous width, from 0 up to 349 + 1 = 350. Widening
// or inserting a field would shift all later ones and make existing files unreadable. The text
// fields hold characters as stored, padding included.
const records::Layout<CustomerRecord>& CustomerLayout() {
  using R = CustomerRecord;
  static const records::Layout<R> layout(kCustomerRecordLength, {
      {"ShipToCode", 0, 6, K::kText, &R::ShipToCode},
      {"BillToCode", 6, 6, K::kText, &R::BillToCode},
      {"CustomerName", 12, 30, K::kText, &R::CustomerName},
      {"AddressLine1", 42, 30, K::kText, &R::AddressLine1},
      {"AddressLine2", 72, 30, K::kText, &R::AddressLine2},
      {"AddressLine3", 102, 30, K::kText, &R::AddressLine3},
      {"ZipCode", 132, 14, K::kText, &R::ZipCode},
      {"TelephoneNumber", 146, 14, K::kText, &R::TelephoneNumber},
      {"TerritoryCode", 160, 3, K::kText, &R::TerritoryCode},
      {"PersonToContact", 163, 30, K::kText, &R::PersonToContact},
      {"SalesrepCode", 193, 3, K::kText, &R::SalesrepCode},
      {"TypeCode", 196, 2, K::kInt16, &R::TypeCode},
      {"TermCode", 198, 2, K::kInt16, &R::TermCode},
      {"CreditLimit", 200, 8, K::kDouble, &R::CreditLimit},
      {"StateTaxStatus", 208, 8, K::kText, &R::StateTaxStatus},
      {"CityTaxStatus", 216, 8, K::kText, &R::CityTaxStatus},
      {"CityTaxRate", 224, 4, K::kSingle, &R::CityTaxRate},
      {"StatementOption", 228, 1, K::kText, &R::StatementOption},
      {"CurrencyCode", 229, 1, K::kText, &R::CurrencyCode},
      {"DeliveryCode", 230, 3, K::kText, &R::DeliveryCode},
      {"ShipVia", 233, 30, K::kText, &R::ShipVia},
      {"Comment", 263, 30, K::kText, &R::Comment},
      {"Balance", 293, 8, K::kDouble, &R::Balance},
      {"ReservedWord", 301, 2, K::kInt16, &R::ReservedWord},
      {"ShipToLink", 303, 2, K::kInt16, &R::ShipToLink},
      {"LedgerChainHead", 305, 2, K::kInt16, &R::LedgerChainHead},
      {"OrderChainHead", 307, 2, K::kInt16, &R::OrderChainHead},
      {"RelinkTail", 309, 2, K::kInt16, &R::RelinkTail},
      {"ContractChainHead", 311, 2, K::kInt16, &R::ContractChainHead},
      {"SalesHistoryRec1", 313, 2, K::kInt16, &R::SalesHistoryRec1},
      {"SalesHistoryRec2", 315, 2, K::kInt16, &R::SalesHistoryRec2},
      {"SalesHistoryRec3", 317, 2, K::kInt16, &R::SalesHistoryRec3},
      {"FaxNumber", 319, 14, K::kText, &R::FaxNumber},
      {"ContactLink", 333, 2, K::kInt16, &R::ContactLink},
      {"ItemLineChainHead", 335, 4, K::kInt32, &R::ItemLineChainHead},
      {"ReservedLong", 339, 4, K::kInt32, &R::ReservedLong},
      {"StateTaxRate", 343, 4, K::kSingle, &R::StateTaxRate},
      {"PhoneChainHead", 347, 2, K::kInt16, &R::PhoneChainHead},
      {"ChangeMark", 349, 1, K::kText, &R::ChangeMark},
  });
  return layout;
}

CustomerFileHeader CustomerFileHeader::Decode(std::string_view r) {
  CustomerFileHeader h = CustomerFileHeaderLayout().Decode(r);
  // A copy, because the view's bytes belong to the caller and Encode needs them later.
  h.stored = std::string(r);
  return h;
}

// The counts and the registration number go only into the members here; Encode puts them into the
// bytes. Until then the stored image holds blanks and the 1.0 at offset 4.
CustomerFileHeader CustomerFileHeader::Fresh(int recordCount, int activeCount, std::string_view gst) {
  CustomerFileHeader h;
  h.RecordCount = recordCount;
  h.ActiveCount = activeCount;
  h.GstRegistrationNumber = std::string(gst);
  h.stored.assign(kCustomerRecordLength, ' ');
  // ReservedSingle, 1.0 in a new file.
  bytes::PutF32(h.stored, 4, 1.0f);
  return h;
}

// Patches a copy of the stored image, so the header itself stays unchanged and can be encoded
// again. The names passed to the layout must match those in its table.
std::string CustomerFileHeader::Encode() const {
  const records::Layout<CustomerFileHeader>& layout = CustomerFileHeaderLayout();
  std::string r = stored;
  // A header that was never read has an empty image. It is filled out with blanks first, so that
  // the offsets patched below lie inside the record.
  if (r.size() < kCustomerRecordLength) r.resize(kCustomerRecordLength, ' ');
  layout.SetNumber(r, "RecordCount", RecordCount);
  layout.SetNumber(r, "ActiveCount", ActiveCount);
  layout.SetText(r, "GstRegistrationNumber", GstRegistrationNumber);
  return r;
}

// Keeps no image of the bytes, unlike the file header, because the table leaves none of them
// uncovered.
CustomerRecord CustomerRecord::Decode(std::string_view r) { return CustomerLayout().Decode(r); }

std::string CustomerRecord::Encode() const { return CustomerLayout().Encode(*this); }

// Six is the width of ShipToCode and BillToCode, so "ACME" becomes "ACME" and two blanks. Codes
// have to be in this form before they are compared with decoded fields.
std::string CustomerCode(std::string_view code) { return runtime::Fit(code, 6); }

// Cuts the text to the width first, which keeps its leading characters, and then pads on the left:
// "555-1234" in 14 gives six blanks and the number.
std::string RightAligned(std::string_view text, size_t width) {
  const int n = static_cast<int>(width);
  return runtime::FitRight(runtime::Left(text, n), n);
}

}  // namespace hal::customers
