// The receivables code tables: terms (ARTERM), customer types (ARTYPE),
// salesreps with their product-line commissions (ARSALREP) and special
// customer prices (ARSPCUST). Each is a counted table (record 1 a header
// whose first two bytes count the data records from record 2); each
// record's layout is its field table in code_table_records.cpp.
#pragma once

#include <string>
#include <string_view>

#include "lib/records/counted_table.h"
#include "lib/records/data_file.h"
#include "lib/records/field_layout.h"

namespace hal::records {

inline constexpr int kTermsRecordLength = 22;
inline constexpr int kTypeRecordLength = 42;
inline constexpr int kSalesrepRecordLength = 64;
inline constexpr int kSpecialPriceRecordLength = 70;

inline constexpr FileSpec kTermsFile{"ARTERM", kTermsRecordLength, LockRank::kTerms};
inline constexpr FileSpec kTypesFile{"ARTYPE", kTypeRecordLength, LockRank::kTypes};
inline constexpr FileSpec kSalesrepFile{"ARSALREP", kSalesrepRecordLength, LockRank::kSalesreps};
// The salesrep file rebuilt in sorted order beside ARSALREP.
inline constexpr FileSpec kNewSalesrepFile{"ARSALREP", kSalesrepRecordLength, LockRank::kNewSalesreps};
inline constexpr FileSpec kSpecialPriceFile{"ARSPCUST", kSpecialPriceRecordLength, LockRank::kSpecialPrices};

// The salesrep code of a free ARSALREP record.
inline constexpr std::string_view kFreeSalesrepCode = "*@*";
// Special-price rows of a customer type: this ship-to code, and the bill-to
// key "TYPE" + the two-digit type number.
inline constexpr std::string_view kTypeRowShipTo = "><><><";
inline constexpr std::string_view kDeletedCode6 = "*@*@*@";
std::string TypeRowBillTo(int typeNumber);

struct TermsRecord;
struct CustomerTypeRecord;
struct SalesrepRecord;
struct SpecialPriceRecord;
const Layout<TermsRecord>& TermsLayout();
const Layout<CustomerTypeRecord>& CustomerTypeLayout();
const Layout<SalesrepRecord>& SalesrepLayout();
const Layout<SpecialPriceRecord>& SpecialPriceLayout();

struct TermsRecord {
  std::string Description;
  float DiscountPercent = 0;
  int DiscountDays = 0;
  int NetDays = 0;
  int DueDay = 0;
  static TermsRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct CustomerTypeRecord {
  std::string Description;
  std::string PricingBase;   // "1" .. "7"
  // Discount1's four bytes as stored: a single for bases 1-6; for base 7 a
  // 2-byte integer and two blanks that belong to programs outside this
  // module, carried unchanged.
  std::string Discount1Bytes = std::string(4, '\0');
  double SalesOver1 = 0;
  float Discount2 = 0;
  double SalesOver2 = 0;
  float Discount3 = 0;
  std::string PriceLevel;    // "0" .. "4"

  float Discount1() const;
  void SetDiscount1(float value);
  int Base7Word() const;     // the integer of a base-7 type
  static CustomerTypeRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct SalesrepRecord {
  std::string SalesrepCode;    // "*@*" = free record
  std::string SalesrepName;
  std::string CommissionType;  // "1" .. "7"
  std::string ProductLine;     // "?" matches any character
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
  std::string ShipToCode;
  std::string BillToCode;
  std::string DivisionCode;
  std::string ProfitCentreCode;
  std::string ProductLine;
  std::string ProductFrom;
  std::string ProductTo;
  float MinimumQuantity = 0;
  double SpecialPrice = 0;
  float DiscountPercent = 0;
  // Bytes 60-70 belong to programs outside this module: carried unchanged.
  std::string OtherBytes = std::string(11, '\0');
  bool IsTypeRow() const { return ShipToCode == kTypeRowShipTo; }
  static SpecialPriceRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

}  // namespace hal::records
