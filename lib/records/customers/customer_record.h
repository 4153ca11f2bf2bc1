// The customer master record of ARCUSTS (350 bytes) and the file's header
// record. Customers lie in records 2 onward, the n-th customer ever added
// in record n + 1; a deleted customer keeps its record with the deleted
// marker in BillToCode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/records/data_file.h"
#include "lib/records/field_layout.h"

namespace hal::customers {

inline constexpr int kCustomerRecordLength = 350;
inline constexpr size_t kCustomerFieldCount = 39;
inline constexpr records::FileSpec kCustomerFileSpec{"ARCUSTS", kCustomerRecordLength,
                                                     records::LockRank::kCustomers};
inline constexpr std::string_view kDeletedCustomerMarker = "*@*@*@";
inline constexpr std::string_view kMarkAdded = "^";
inline constexpr std::string_view kMarkChanged = "@";

struct CustomerFileHeader;
struct CustomerRecord;
// The field tables of record 1 and of the customer records.
const records::Layout<CustomerFileHeader>& CustomerFileHeaderLayout();
const records::Layout<CustomerRecord>& CustomerLayout();

// Record 1. A rewrite replaces only the fields it changes: Encode patches
// them into the stored bytes and keeps every other byte as it was.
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
  // The 39 fields in record order; their offsets and kinds are the field
  // table's (CustomerLayout).
  std::string ShipToCode;
  std::string BillToCode;
  std::string CustomerName;
  std::string AddressLine1;
  std::string AddressLine2;
  std::string AddressLine3;
  std::string ZipCode;
  std::string TelephoneNumber;  // right-aligned
  std::string TerritoryCode;
  std::string PersonToContact;
  std::string SalesrepCode;
  int TypeCode = 0;
  int TermCode = 0;
  double CreditLimit = 0;
  std::string StateTaxStatus;
  std::string CityTaxStatus;
  float CityTaxRate = 0;
  std::string StatementOption;
  std::string CurrencyCode;
  std::string DeliveryCode;
  std::string ShipVia;
  std::string Comment;
  double Balance = 0;
  int ReservedWord = 0;
  int ShipToLink = 0;
  int LedgerChainHead = 0;
  int OrderChainHead = 0;
  int RelinkTail = 0;
  int ContractChainHead = 0;
  int SalesHistoryRec1 = 0;
  int SalesHistoryRec2 = 0;
  int SalesHistoryRec3 = 0;
  std::string FaxNumber;  // right-aligned
  int ContactLink = 0;
  int ItemLineChainHead = 0;  // 4 bytes
  int ReservedLong = 0;       // 4 bytes
  float StateTaxRate = 0;
  int PhoneChainHead = 0;
  std::string ChangeMark;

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
