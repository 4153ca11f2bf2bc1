// The customer master record of ARCUSTS (350 bytes) and the file's header
// record. Customers lie in records 2 onward, the n-th customer ever added
// in record n + 1; a deleted customer keeps its record with the deleted
// marker in BillToCode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hal::customers {

inline constexpr int kCustomerRecordLength = 350;
inline constexpr std::string_view kDeletedCustomerMarker = "*@*@*@";
inline constexpr std::string_view kMarkAdded = "^";
inline constexpr std::string_view kMarkChanged = "@";

// Record 1. A rewrite replaces only the fields it changes: Encode works on
// the stored bytes and keeps every other byte as it was.
struct CustomerFileHeader {
  int RecordCount = 0;               // 1-2: records written so far, deleted ones included
  int ActiveCount = 0;               // 3-4: customers not deleted
  std::string GstRegistrationNumber; // 15-24
  std::string stored;                // the whole record as read (or empty)

  static CustomerFileHeader Decode(std::string_view bytes);
  // A new file's header: the counts, 1.0 in bytes 5-8, blanks elsewhere.
  static CustomerFileHeader Fresh(int recordCount, int activeCount, std::string_view gst);
  std::string Encode() const;
};

struct CustomerRecord {
  std::string ShipToCode;  // 1, 6
  std::string BillToCode;  // 7, 6
  std::string CustomerName;  // 13, 30
  std::string AddressLine1;  // 43, 30
  std::string AddressLine2;  // 73, 30
  std::string AddressLine3;  // 103, 30
  std::string ZipCode;  // 133, 14
  std::string TelephoneNumber;  // 147, 14 right-aligned
  std::string TerritoryCode;  // 161, 3
  std::string PersonToContact;  // 164, 30
  std::string SalesrepCode;  // 194, 3
  int TypeCode = 0;  // 197, 2
  int TermCode = 0;  // 199, 2
  double CreditLimit = 0;  // 201, 8
  std::string StateTaxStatus;  // 209, 8
  std::string CityTaxStatus;  // 217, 8
  float CityTaxRate = 0;  // 225, 4
  std::string StatementOption;  // 229, 1
  std::string CurrencyCode;  // 230, 1
  std::string DeliveryCode;  // 231, 3
  std::string ShipVia;  // 234, 30
  std::string Comment;  // 264, 30
  double Balance = 0;  // 294, 8
  int ReservedWord = 0;  // 302, 2
  int ShipToLink = 0;  // 304, 2
  int LedgerChainHead = 0;  // 306, 2
  int OrderChainHead = 0;  // 308, 2
  int RelinkTail = 0;  // 310, 2
  int ContractChainHead = 0;  // 312, 2
  int SalesHistoryRec1 = 0;  // 314, 2
  int SalesHistoryRec2 = 0;  // 316, 2
  int SalesHistoryRec3 = 0;  // 318, 2
  std::string FaxNumber;  // 320, 14 right-aligned
  int ContactLink = 0;  // 334, 2
  int32_t ItemLineChainHead = 0;  // 336, 4
  int32_t ReservedLong = 0;  // 340, 4
  float StateTaxRate = 0;  // 344, 4
  int PhoneChainHead = 0;  // 348, 2
  std::string ChangeMark;  // 350, 1

  bool IsDeleted() const { return BillToCode == kDeletedCustomerMarker; }
  bool IsBillTo() const { return BillToCode == ShipToCode; }
  static CustomerRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// A code of `width` characters as stored in a record: space-padded.
std::string CustomerCode(std::string_view code);
// Right-aligned text fields (telephone and fax numbers).
std::string RightAligned(std::string_view text, size_t width);

}  // namespace hal::customers
