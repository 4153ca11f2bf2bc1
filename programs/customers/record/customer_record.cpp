/*
 * Translates the customer file's 350-byte records to and from structs, field by field at fixed
 * offsets counted from 0, one less than the positions noted in the header. Decode and Encode of a
 * type must agree on each offset and width. The file header keeps its raw bytes and patches them
 * on Encode, whereas a customer record is rebuilt wholly from its fields. Two small helpers bring
 * codes and right-aligned text to their stored width.
 */
#include "programs/customers/record/customer_record.h"

#include "platform/core/bytes.h"
#include "platform/runtime/string_functions.h"

namespace hal::customers {
namespace b = hal::bytes;

CustomerFileHeader CustomerFileHeader::Decode(std::string_view r) {
  CustomerFileHeader h;
  h.RecordCount = b::GetI16(r, 0);
  h.ActiveCount = b::GetI16(r, 2);
  h.GstRegistrationNumber = b::GetText(r, 14, 10);
  // This copy carries the bytes that no field covers, such as 4 to 13, through to the next Encode.
  h.stored = std::string(r);
  return h;
}

CustomerFileHeader CustomerFileHeader::Fresh(int recordCount, int activeCount, std::string_view gst) {
  CustomerFileHeader h;
  h.RecordCount = recordCount;
  h.ActiveCount = activeCount;
  h.GstRegistrationNumber = std::string(gst);
  // Blanks go in first, then the 1.0 over them. The counts and the registration number are still
  // blank in `stored` at this point; Encode places them from the fields.
  h.stored.assign(kCustomerRecordLength, ' ');
  b::PutF32(h.stored, 4, 1.0f);
  return h;
}

std::string CustomerFileHeader::Encode() const {
  std::string r = stored;
  // Covers a header made without Decode or Fresh, whose `stored` is empty, and a record read
  // short: the missing end becomes blanks. A longer one keeps its length.
  if (r.size() < kCustomerRecordLength) r.resize(kCustomerRecordLength, ' ');
  // The fields win over the stored bytes, so a changed count needs no update of `stored`.
  b::PutI16(r, 0, RecordCount);
  b::PutI16(r, 2, ActiveCount);
  b::PutText(r, 14, 10, GstRegistrationNumber);
  return r;
}

// The fields lie without gaps: each offset is the previous offset plus its width, as 12 + 30 = 42
// for AddressLine1, up to 349 + 1 = 350. A changed width would move all that follow, here, in
// Encode and in files already written.
CustomerRecord CustomerRecord::Decode(std::string_view r) {
  CustomerRecord c;
  c.ShipToCode = b::GetText(r, 0, 6);
  c.BillToCode = b::GetText(r, 6, 6);
  c.CustomerName = b::GetText(r, 12, 30);
  c.AddressLine1 = b::GetText(r, 42, 30);
  c.AddressLine2 = b::GetText(r, 72, 30);
  c.AddressLine3 = b::GetText(r, 102, 30);
  c.ZipCode = b::GetText(r, 132, 14);
  c.TelephoneNumber = b::GetText(r, 146, 14);
  c.TerritoryCode = b::GetText(r, 160, 3);
  c.PersonToContact = b::GetText(r, 163, 30);
  c.SalesrepCode = b::GetText(r, 193, 3);
  c.TypeCode = b::GetI16(r, 196);
  c.TermCode = b::GetI16(r, 198);
  c.CreditLimit = b::GetF64(r, 200);
  c.StateTaxStatus = b::GetText(r, 208, 8);
  c.CityTaxStatus = b::GetText(r, 216, 8);
  c.CityTaxRate = b::GetF32(r, 224);
  c.StatementOption = b::GetText(r, 228, 1);
  c.CurrencyCode = b::GetText(r, 229, 1);
  c.DeliveryCode = b::GetText(r, 230, 3);
  c.ShipVia = b::GetText(r, 233, 30);
  c.Comment = b::GetText(r, 263, 30);
  c.Balance = b::GetF64(r, 293);
  // Carried along because Encode has no stored copy to take these bytes from; ReservedLong is kept
  // for the same reason.
  c.ReservedWord = b::GetI16(r, 301);
  c.ShipToLink = b::GetI16(r, 303);
  c.LedgerChainHead = b::GetI16(r, 305);
  c.OrderChainHead = b::GetI16(r, 307);
  c.RelinkTail = b::GetI16(r, 309);
  c.ContractChainHead = b::GetI16(r, 311);
  c.SalesHistoryRec1 = b::GetI16(r, 313);
  c.SalesHistoryRec2 = b::GetI16(r, 315);
  c.SalesHistoryRec3 = b::GetI16(r, 317);
  c.FaxNumber = b::GetText(r, 319, 14);
  c.ContactLink = b::GetI16(r, 333);
  c.ItemLineChainHead = b::GetI32(r, 335);
  c.ReservedLong = b::GetI32(r, 339);
  c.StateTaxRate = b::GetF32(r, 343);
  c.PhoneChainHead = b::GetI16(r, 347);
  c.ChangeMark = b::GetText(r, 349, 1);
  return c;
}

std::string CustomerRecord::Encode() const {
  std::string r;
  // Sets capacity, not length: r is still empty at the first Put, unlike the header's buffer,
  // which is full length by then.
  r.reserve(kCustomerRecordLength);
  b::PutText(r, 0, 6, ShipToCode);
  b::PutText(r, 6, 6, BillToCode);
  b::PutText(r, 12, 30, CustomerName);
  b::PutText(r, 42, 30, AddressLine1);
  b::PutText(r, 72, 30, AddressLine2);
  b::PutText(r, 102, 30, AddressLine3);
  b::PutText(r, 132, 14, ZipCode);
  b::PutText(r, 146, 14, TelephoneNumber);
  b::PutText(r, 160, 3, TerritoryCode);
  b::PutText(r, 163, 30, PersonToContact);
  b::PutText(r, 193, 3, SalesrepCode);
  b::PutI16(r, 196, TypeCode);
  b::PutI16(r, 198, TermCode);
  b::PutF64(r, 200, CreditLimit);
  b::PutText(r, 208, 8, StateTaxStatus);
  b::PutText(r, 216, 8, CityTaxStatus);
  b::PutF32(r, 224, CityTaxRate);
  b::PutText(r, 228, 1, StatementOption);
  b::PutText(r, 229, 1, CurrencyCode);
  b::PutText(r, 230, 3, DeliveryCode);
  b::PutText(r, 233, 30, ShipVia);
  b::PutText(r, 263, 30, Comment);
  b::PutF64(r, 293, Balance);
  b::PutI16(r, 301, ReservedWord);
  b::PutI16(r, 303, ShipToLink);
  b::PutI16(r, 305, LedgerChainHead);
  b::PutI16(r, 307, OrderChainHead);
  b::PutI16(r, 309, RelinkTail);
  b::PutI16(r, 311, ContractChainHead);
  b::PutI16(r, 313, SalesHistoryRec1);
  b::PutI16(r, 315, SalesHistoryRec2);
  b::PutI16(r, 317, SalesHistoryRec3);
  b::PutText(r, 319, 14, FaxNumber);
  b::PutI16(r, 333, ContactLink);
  b::PutI32(r, 335, ItemLineChainHead);
  b::PutI32(r, 339, ReservedLong);
  b::PutF32(r, 343, StateTaxRate);
  b::PutI16(r, 347, PhoneChainHead);
  b::PutText(r, 349, 1, ChangeMark);
  return r;
}

std::string CustomerCode(std::string_view code) { return runtime::Fit(code, 6); }

std::string RightAligned(std::string_view text, size_t width) {
  const int n = static_cast<int>(width);
  // Cut before aligning, so overlong text loses its end: "123456" at width 4 becomes "1234".
  return runtime::FitRight(runtime::Left(text, n), n);
}

}  // namespace hal::customers
