// The customer sales history ARSALE<yy>, one file per fiscal year: 220-byte
// records, record 1 a header whose bytes 1-2 count the records; one record
// per customer with 13 slots of sales and cost (slot 1 what was posted into
// the previous year, slots 2-13 the fiscal periods 1-12). The customer's
// SalesHistoryRec1 to 3 name its record in the files of years 1 to 3.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/records/data_file.h"
#include "lib/records/field_layout.h"

namespace hal::records {

inline constexpr int kSalesHistoryLength = 220;
inline constexpr int kSalesHistoryFileNumber = 6;
inline constexpr int kSalesHistorySlots = 13;
inline constexpr FileSpec kSalesHistoryFile{"ARSALE", kSalesHistoryLength, LockRank::kSalesHistory};

// The ordinals by which the hand-over names the customer's field of the
// posting's year: SalesHistoryRec1 to SalesHistoryRec3.
inline constexpr int kFirstYearOrdinal = 30;
inline constexpr int kLastYearOrdinal = 32;

struct SalesHistoryRecord {
  std::string ShipToCode;
  std::string BillToCode;
  std::vector<double> SlotSales = std::vector<double>(kSalesHistorySlots, 0.0);
  std::vector<double> SlotCost = std::vector<double>(kSalesHistorySlots, 0.0);
  static SalesHistoryRecord Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<SalesHistoryRecord>& SalesHistoryLayout();

// ARSALE + `yearSuffix` (two digits, else refused with a PostingRefusal
// before a file is named) as `number`, 6 unless the caller opens more
// years at once (the customer listing opens three on 6, 7 and 8).
DataFile OpenSalesFile(std::string_view yearSuffix, int location, int number = kSalesHistoryFileNumber);

struct SalesHistoryUpdate {
  int customerRecord = 0;
  int yearOrdinal = kFirstYearOrdinal;  // 30, 31 or 32
  std::string yearSuffix;
  std::string nextYearSuffix;
  int period = 1;                       // within the year, 1 to 12
  double sales = 0;                     // S
  double cost = 0;                      // C
  double exchangeRate = 1;              // R
  bool credit = false;                  // the reference is "CREDIT": subtract
};

struct SalesHistoryResult {
  // The sales-history suffix that stands in the hand-over afterwards: the
  // next year's when the next year's file was updated too.
  std::string suffixAfter;
};

// Adds S x R and C into the slot of the period in the customer's record of
// the posting's year, creating the record when the customer has none; for
// years 1 and 2 also into slot 1 of the next year's record. Each file is
// locked whole while it is updated (ARSALE is the one lock these routines
// take), then closed. A new record that would pass record 32767 is refused
// (PostingRefusal) before anything is written to that file.
SalesHistoryResult UpdateSalesHistory(const DataFile& customers, const SalesHistoryUpdate& update, int location,
                                      int number = kSalesHistoryFileNumber);

// The file ("ARSALE" + suffix) that has no room for the record the update
// would add below record 32767, the posting's year first; "" when both
// fit. Files that are missing have room and are not made.
std::string FullSalesHistoryFile(const DataFile& customers, const SalesHistoryUpdate& update, int location,
                                 int number = kSalesHistoryFileNumber);
// Whether the records the update would add fit below record 32767.
bool SalesHistoryFits(const DataFile& customers, const SalesHistoryUpdate& update, int location,
                      int number = kSalesHistoryFileNumber);

}  // namespace hal::records
