/*
 * Moves a customer between its stored record and the form's working values, both ways through one
 * table of places built from the customer layout. Values travel as raw stored bytes, so numbers
 * are never turned into text. An update takes the fields kept by others from the record on disk
 * before StoreCustomerFields builds the new one; an add starts from NewCustomerValues.
 */
#include "programs/customers/form/customer_fields.h"

#include <iterator>
#include <stdexcept>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "platform/core/bytes.h"
#include "programs/customers/form/form_values.h"

namespace hal::customers {

namespace {

// The working value each of the 39 record fields goes to, in the order of
// the customer layout's field table (record order): where each field lies
// is the layout's.
constexpr int kValueOfField[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 16, 39, 40};

struct FieldPlace {
  int value;      // working value index
  size_t offset;  // 0-based offset in the record
  size_t width;
  bool text;
};

std::vector<FieldPlace> BuildPlaces() {
  const auto& fields = CustomerLayout().Fields();
  // Only the number of fields is compared, so a reordered layout needs the same change in
  // kValueOfField.
  if (fields.size() != std::size(kValueOfField))
    throw std::logic_error("customer form: the working values do not match the customer layout");
  std::vector<FieldPlace> places;
  // Position and value index part at the 16th field, which goes to w[17]; the 37th goes to w[16].
  // w[0] and w[38] belong to no field.
  for (size_t i = 0; i < fields.size(); ++i)
    places.push_back({kValueOfField[i], fields[i].offset, fields[i].width,
                      fields[i].kind == records::FieldKind::kText});
  return places;
}

const std::vector<FieldPlace>& Places() {
  // Built at the first call and kept, so a layout mismatch shows up as an exception on first use.
  static const std::vector<FieldPlace> places = BuildPlaces();
  return places;
}

constexpr int kTelephoneValue = 8;

std::string RightAlignedNumber(const std::string& s) { return FitRight(Trimmed(s), kFaxWidth); }

}  // namespace

void LoadCustomerFields(const CustomerRecord& customer, WorkingValues& w) {
  const std::string stored = customer.Encode();
  for (const FieldPlace& p : Places()) w[static_cast<size_t>(p.value)] = stored.substr(p.offset, p.width);
  w[kTelephoneValue] = RightAlignedNumber(w[kTelephoneValue]);
  w[kFaxValue] = RightAlignedNumber(w[kFaxValue]);
}

CustomerRecord StoreCustomerFields(const WorkingValues& w) {
  std::string stored(kCustomerRecordLength, ' ');
  for (const FieldPlace& p : Places()) {
    std::string v = w[static_cast<size_t>(p.value)];
    // Aligned again because the form may have changed the number since it was loaded.
    if (p.value == kTelephoneValue || p.value == kFaxValue) v = RightAlignedNumber(v);
    if (p.text) {
      v = Fit(v, static_cast<int>(p.width));
    } else {
      // A number that was never set is 0, not blanks.
      v.resize(p.width, '\0');
    }
    // `v` is exactly p.width long by now; any other length would shift the fields behind it.
    stored.replace(p.offset, p.width, v);
  }
  CustomerRecord customer = CustomerRecord::Decode(stored);
  // A customer marked as added keeps that mark through later changes.
  if (customer.ChangeMark != kMarkAdded) customer.ChangeMark = std::string(kMarkChanged);
  return customer;
}

// Callers read `onDisk` under the file lock just before saving, so a posting made during the edit
// is not overwritten with the older values in `w`.
void TakeFieldsKeptByOthers(const CustomerRecord& onDisk, WorkingValues& w) {
  WorkingValues disk{};
  LoadCustomerFields(onDisk, disk);
  // 34, the fax number, is left out because it is the form's own; 38 is no field.
  for (int i : {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 35, 36, 37, 39})
    w[static_cast<size_t>(i)] = disk[static_cast<size_t>(i)];
}

void NewCustomerValues(const CustomerForm& form, const std::string& shipTo,
                       const std::string& billTo, WorkingValues& w) {
  const SharedCommon& c = Common();
  // Drops what the previous customer left. Values not set below stay empty, and
  // StoreCustomerFields turns them into blanks or zero bytes.
  w = WorkingValues{};
  w[1] = CustomerCode(shipTo);
  w[2] = CustomerCode(billTo);
  w[11] = form.tables.FirstSalesrep();
  w[12] = bytes::MkI(1);
  w[13] = bytes::MkI(1);
  w[14] = bytes::MkD(0);
  // The status follows the default rate: above 0 gives "E", otherwise "N/A". The city tax below
  // works alike.
  w[15] = c.DefaultStateTaxRate > 0 ? "E" : "N/A";
  w[16] = bytes::MkS(c.DefaultStateTaxRate);
  w[17] = c.DefaultCityTaxRate > 0 ? "E" : "N/A";
  w[18] = bytes::MkS(c.DefaultCityTaxRate);
  w[19] = "2";
  // Market "B" becomes currency "P"; other market codes are used as they are.
  w[20] = c.MarketCode == "B" ? "P" : c.MarketCode;
  w[21] = "PPC";
  w[24] = bytes::MkD(0);
  for (int i = 25; i <= 33; ++i) w[static_cast<size_t>(i)] = bytes::MkI(0);
  w[kFaxValue] = std::string(kFaxWidth, ' ');
  w[35] = bytes::MkI(0);
  w[36] = bytes::MkL(0);
  w[37] = bytes::MkL(0);
  w[39] = bytes::MkI(0);
  w[40] = std::string(kMarkAdded);
}

}  // namespace hal::customers
