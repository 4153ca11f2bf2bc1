// Record layouts of the receivables code tables: terms (ARTERM), customer
// types (ARTYPE), salesreps with their product-line commissions (ARSALREP)
// and special customer prices (ARSPCUST). Record 1 of each file is a header
// whose first two bytes count the data records that follow from record 2.
#pragma once

#include <string>
#include <string_view>

namespace hal::setup {

inline constexpr int kTermsRecordLength = 22;
inline constexpr int kTypeRecordLength = 42;
inline constexpr int kSalesrepRecordLength = 64;
inline constexpr int kSpecialPriceRecordLength = 70;

// The salesrep code of a free ARSALREP record.
inline constexpr std::string_view kFreeSalesrepCode = "*@*";
// Special-price rows of a customer type: this ship-to code, and the bill-to
// key "TYPE" + the two-digit type number.
inline constexpr std::string_view kTypeRowShipTo = "><><><";
inline constexpr std::string_view kDeletedCode6 = "*@*@*@";
std::string TypeRowBillTo(int typeNumber);

// Header record: the record count in bytes 1-2; the rest of the header is
// carried as stored (ARSALREP keeps bytes 3-64 when the count is rewritten).
int HeaderCount(std::string_view header);
std::string WithHeaderCount(std::string header, int count, int recordLength);

struct TermsRecord {
  std::string Description;   // 12
  float DiscountPercent = 0;
  int DiscountDays = 0;
  int NetDays = 0;
  int DueDay = 0;
  static TermsRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct CustomerTypeRecord {
  std::string Description;   // 12
  std::string PricingBase;   // 1: "1" .. "7"
  // Discount1's four bytes as stored: a single for bases 1-6; for base 7 a
  // 2-byte integer and two blanks that belong to programs outside this
  // module, carried unchanged.
  std::string Discount1Bytes = std::string(4, '\0');
  double SalesOver1 = 0;
  float Discount2 = 0;
  double SalesOver2 = 0;
  float Discount3 = 0;
  std::string PriceLevel;    // 1: "0" .. "4"

  float Discount1() const;
  void SetDiscount1(float value);
  int Base7Word() const;     // the integer of a base-7 type
  static CustomerTypeRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct SalesrepRecord {
  std::string SalesrepCode;    // 3; "*@*" = free record
  std::string SalesrepName;    // 25
  std::string CommissionType;  // 1: "1" .. "7"
  std::string ProductLine;     // 3; "?" matches any character
  float BaseCommission = 0;
  float Discount1 = 0, Commission1 = 0;
  float Discount2 = 0, Commission2 = 0;
  float Discount3 = 0, Commission3 = 0;
  float MaximumDiscount = 0;
  bool IsFree() const { return SalesrepCode == kFreeSalesrepCode; }
  static SalesrepRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct SpecialPriceRecord {
  std::string ShipToCode;        // 6
  std::string BillToCode;        // 6
  std::string DivisionCode;      // 2
  std::string ProfitCentreCode;  // 2
  std::string ProductLine;       // 3
  std::string ProductFrom;       // 12
  std::string ProductTo;         // 12
  float MinimumQuantity = 0;
  double SpecialPrice = 0;
  float DiscountPercent = 0;
  // Bytes 60-70 belong to programs outside this module: carried unchanged.
  std::string OtherBytes = std::string(11, '\0');
  bool IsTypeRow() const { return ShipToCode == kTypeRowShipTo; }
  static SpecialPriceRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

}  // namespace hal::setup
