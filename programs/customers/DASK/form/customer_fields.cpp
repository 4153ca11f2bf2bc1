/*
 * Moves customer records to and from the form's working values, which hold each field as its
 * stored bytes. The layout's field table drives both directions, so offsets and widths are not
 * repeated here. Before an update, the two Take functions merge a fresh copy from disk into the
 * user's values, so that work done elsewhere is not overwritten.
 */
#include "programs/customers/DASK/form/customer_fields.h"

#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "platform/core/bytes.h"
#include "programs/customers/DASK/form/form_values.h"

namespace hal::customers {

namespace {

using records::FieldKind;

constexpr std::string_view kTelephoneValue = "TelephoneNumber";

// The record fields that other programs (postings, the phone log, the
// utilities) keep: the form takes them from the record on disk.
constexpr std::string_view kKeptByOthers[] = {
    "Balance",          "ReservedWord",     "ShipToLink",       "LedgerChainHead",   "OrderChainHead",
    "RelinkTail",       "ContractChainHead", "SalesHistoryRec1", "SalesHistoryRec2", "SalesHistoryRec3",
    "ContactLink",      "ItemLineChainHead", "ReservedLong",     "PhoneChainHead",
};

// Form fields 1 to 23 in the order of the catalogue's field lines.
constexpr std::string_view kFormFields[] = {
    "ShipToCode",      "BillToCode",   "CustomerName",  "AddressLine1",   "AddressLine2",
    "AddressLine3",    "ZipCode",      "TelephoneNumber", "TerritoryCode", "PersonToContact",
    "SalesrepCode",    "TypeCode",     "TermCode",      "CreditLimit",    "StateTaxStatus",
    "StateTaxRate",    "CityTaxStatus", "CityTaxRate",  "StatementOption", "CurrencyCode",
    "DeliveryCode",    "ShipVia",      "Comment",
};
// FormFieldName checks its argument against kFormFieldCount alone, so the list must have exactly
// that many names.
static_assert(std::size(kFormFields) == kFormFieldCount);

std::string RightAlignedNumber(const std::string& s) { return FitRight(Trimmed(s), kFaxWidth); }

bool IsRightAligned(std::string_view field) { return field == kTelephoneValue || field == kFaxValue; }

}  // namespace

std::string_view FormFieldName(int i) {
  if (i < 1 || i > kFormFieldCount) throw std::logic_error("customer form has no field " + std::to_string(i));
  return kFormFields[i - 1];
}

// A name the layout does not have throws, so a misspelt entry in the lists above shows at its
// first use instead of reading a wrong field.
size_t WorkingValues::Index(std::string_view field) {
  const auto& fields = CustomerLayout().Fields();
  for (size_t i = 0; i < fields.size() && i < kCustomerFieldCount; ++i)
    if (field == fields[i].name) return i;
  throw std::logic_error("customer record has no field " + std::string(field));
}

void LoadCustomerFields(const CustomerRecord& customer, WorkingValues& w) {
  const std::string stored = customer.Encode();
  for (const auto& f : CustomerLayout().Fields()) w[f.name] = stored.substr(f.offset, f.width);
  w[kTelephoneValue] = RightAlignedNumber(w[kTelephoneValue]);
  w[kFaxValue] = RightAlignedNumber(w[kFaxValue]);
}

CustomerRecord StoreCustomerFields(const WorkingValues& w) {
  // Bytes that belong to no field stay blank.
  std::string stored(kCustomerRecordLength, ' ');
  for (const auto& f : CustomerLayout().Fields()) {
    std::string v = w[f.name];
    if (IsRightAligned(f.name)) v = RightAlignedNumber(v);
    // Text is padded with blanks, numbers with zero bytes: an empty credit limit becomes eight
    // zero bytes, which read as 0.
    if (f.kind == FieldKind::kText) {
      v = Fit(v, static_cast<int>(f.width));
    } else {
      // A number that was never set is 0, not blanks.
      v.resize(f.width, '\0');
    }
    stored.replace(f.offset, f.width, v);
  }
  CustomerRecord customer = CustomerRecord::Decode(stored);
  // A customer being added keeps its "^"; any other mark, a blank one too, becomes "@".
  if (customer.ChangeMark != kMarkAdded) customer.ChangeMark = std::string(kMarkChanged);
  return customer;
}

void TakeFieldsKeptByOthers(const CustomerRecord& onDisk, WorkingValues& w) {
  WorkingValues disk{};
  LoadCustomerFields(onDisk, disk);
  for (std::string_view field : kKeptByOthers) w[field] = disk[field];
}

void TakeFieldsChangedElsewhere(const CustomerRecord& onDisk, const WorkingValues& loaded, WorkingValues& w) {
  WorkingValues disk{};
  // The disk copy goes through the same load as the form's values, so telephone and fax are
  // aligned alike and compare equal when nothing changed.
  LoadCustomerFields(onDisk, disk);
  const auto keep = [&](std::string_view field) {
    // Loaded "10 Main", still "10 Main" in the form and "12 Main" on disk gives "12 Main". Had the
    // user typed "14 Main", that would stay, whatever the disk holds.
    if (w[field] == loaded[field]) w[field] = disk[field];
  };
  for (std::string_view field : kFormFields) keep(field);
  keep(kFaxValue);
}

void NewCustomerValues(const CustomerForm& form, const std::string& shipTo,
                       const std::string& billTo, WorkingValues& w) {
  const SharedCommon& c = Common();
  // Clears what the last customer left; the assignments below rely on it for the fields they do
  // not name.
  w = WorkingValues{};
  w["ShipToCode"] = CustomerCode(shipTo);
  w["BillToCode"] = CustomerCode(billTo);
  w["SalesrepCode"] = form.tables.FirstSalesrep();
  w["TypeCode"] = bytes::MkI(1);
  w["TermCode"] = bytes::MkI(1);
  w["CreditLimit"] = bytes::MkD(0);
  // A default rate of 7.5 gives "E" and a rate of 0 gives "N/A"; the rate itself is stored in both
  // cases.
  w["StateTaxStatus"] = c.DefaultStateTaxRate > 0 ? "E" : "N/A";
  w["StateTaxRate"] = bytes::MkS(c.DefaultStateTaxRate);
  w["CityTaxStatus"] = c.DefaultCityTaxRate > 0 ? "E" : "N/A";
  w["CityTaxRate"] = bytes::MkS(c.DefaultCityTaxRate);
  w["StatementOption"] = "2";
  w["CurrencyCode"] = c.MarketCode == "B" ? "P" : c.MarketCode;
  w["DeliveryCode"] = "PPC";
  // Zero links and amounts in the fields other programs keep.
  for (std::string_view field : kKeptByOthers) {
    const auto& f = CustomerLayout().FieldNamed(field);
    // Zero bytes in the field's full width read as 0 for an integer, a long or a double alike.
    w[field] = std::string(f.width, '\0');
  }
  w[kFaxValue] = std::string(kFaxWidth, ' ');
  w["ChangeMark"] = std::string(kMarkAdded);
}

}  // namespace hal::customers
