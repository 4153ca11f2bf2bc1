#include "programs/customers/form/customer_fields.h"

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "platform/core/bytes.h"
#include "programs/customers/form/form_values.h"

namespace hal::customers {

namespace {

struct FieldPlace {
  int value;   // working value index
  int offset;  // 0-based offset in the record
  int width;
  bool text;
};

// The 39 record fields in record order, with the working value each goes to.
constexpr FieldPlace kPlaces[] = {
    {1, 0, 6, true},     {2, 6, 6, true},     {3, 12, 30, true},   {4, 42, 30, true},
    {5, 72, 30, true},   {6, 102, 30, true},  {7, 132, 14, true},  {8, 146, 14, true},
    {9, 160, 3, true},   {10, 163, 30, true}, {11, 193, 3, true},  {12, 196, 2, false},
    {13, 198, 2, false}, {14, 200, 8, false}, {15, 208, 8, true},  {17, 216, 8, true},
    {18, 224, 4, false}, {19, 228, 1, true},  {20, 229, 1, true},  {21, 230, 3, true},
    {22, 233, 30, true}, {23, 263, 30, true}, {24, 293, 8, false}, {25, 301, 2, false},
    {26, 303, 2, false}, {27, 305, 2, false}, {28, 307, 2, false}, {29, 309, 2, false},
    {30, 311, 2, false}, {31, 313, 2, false}, {32, 315, 2, false}, {33, 317, 2, false},
    {34, 319, 14, true}, {35, 333, 2, false}, {36, 335, 4, false}, {37, 339, 4, false},
    {16, 343, 4, false}, {39, 347, 2, false}, {40, 349, 1, true},
};

constexpr int kTelephoneValue = 8;

std::string RightAlignedNumber(const std::string& s) { return FitRight(Trimmed(s), kFaxWidth); }

}  // namespace

void LoadCustomerFields(const CustomerRecord& customer, WorkingValues& w) {
  const std::string stored = customer.Encode();
  for (const FieldPlace& p : kPlaces)
    w[static_cast<size_t>(p.value)] =
        stored.substr(static_cast<size_t>(p.offset), static_cast<size_t>(p.width));
  w[kTelephoneValue] = RightAlignedNumber(w[kTelephoneValue]);
  w[kFaxValue] = RightAlignedNumber(w[kFaxValue]);
}

CustomerRecord StoreCustomerFields(const WorkingValues& w) {
  std::string stored(kCustomerRecordLength, ' ');
  for (const FieldPlace& p : kPlaces) {
    std::string v = w[static_cast<size_t>(p.value)];
    if (p.value == kTelephoneValue || p.value == kFaxValue) v = RightAlignedNumber(v);
    if (p.text) {
      v = Fit(v, p.width);
    } else {
      // A number that was never set is 0, not blanks.
      v.resize(static_cast<size_t>(p.width), '\0');
    }
    stored.replace(static_cast<size_t>(p.offset), static_cast<size_t>(p.width), v);
  }
  CustomerRecord customer = CustomerRecord::Decode(stored);
  if (customer.ChangeMark != kMarkAdded) customer.ChangeMark = std::string(kMarkChanged);
  return customer;
}

void TakeFieldsKeptByOthers(const CustomerRecord& onDisk, WorkingValues& w) {
  WorkingValues disk{};
  LoadCustomerFields(onDisk, disk);
  for (int i : {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 35, 36, 37, 39})
    w[static_cast<size_t>(i)] = disk[static_cast<size_t>(i)];
}

void NewCustomerValues(const CustomerForm& form, const std::string& shipTo,
                       const std::string& billTo, WorkingValues& w) {
  const SharedCommon& c = Common();
  w = WorkingValues{};
  w[1] = CustomerCode(shipTo);
  w[2] = CustomerCode(billTo);
  w[11] = form.tables.FirstSalesrep();
  w[12] = bytes::MkI(1);
  w[13] = bytes::MkI(1);
  w[14] = bytes::MkD(0);
  w[15] = c.DefaultStateTaxRate > 0 ? "E" : "N/A";
  w[16] = bytes::MkS(c.DefaultStateTaxRate);
  w[17] = c.DefaultCityTaxRate > 0 ? "E" : "N/A";
  w[18] = bytes::MkS(c.DefaultCityTaxRate);
  w[19] = "2";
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
