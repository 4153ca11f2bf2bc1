/*
 * Posts one sale or credit into a customer's yearly history files. UpdateSalesHistory calls
 * UpdateYear for the posting's year and, unless that is the last year, again for slot 0 of the
 * next one. UpdateYear opens, locks, changes and closes one file, and links a newly made record to
 * the customer. FullSalesHistoryFile makes the same choice of files without writing, so that a
 * caller can learn beforehand that one is full.
 */
#include "lib/records/sales_history/sales_history.h"

#include <stdexcept>

#include "lib/common/data_file_names.h"
#include "lib/common/rounding.h"
#include "lib/errors/error_handler.h"
#include "lib/records/ledger/posting_customer.h"
#include "lib/records/lock_order.h"
#include "lib/records/posting_io.h"
#include "lib/records/record_limits.h"
#include "platform/files/dos_files.h"

namespace hal::records {

using K = FieldKind;

const Layout<SalesHistoryRecord>& SalesHistoryLayout() {
  using R = SalesHistoryRecord;
  // Sales and cost alternate, hence the stride of 16: slot 3 has its sales at 12 + 48 = 60 and its
  // cost at 68.
  static const Layout<R> layout(kSalesHistoryLength, {
      {"ShipToCode", 0, 6, K::kText, &R::ShipToCode},
      {"BillToCode", 6, 6, K::kText, &R::BillToCode},
      {"SlotSales", 12, 8, K::kDouble, &R::SlotSales, kSalesHistorySlots, 16},
      {"SlotCost", 20, 8, K::kDouble, &R::SlotCost, kSalesHistorySlots, 16},
  });
  return layout;
}
SalesHistoryRecord SalesHistoryRecord::Decode(std::string_view b) { return SalesHistoryLayout().Decode(b); }
std::string SalesHistoryRecord::Encode() const { return SalesHistoryLayout().Encode(*this); }

DataFile OpenSalesFile(std::string_view yearSuffix, int location, int number) {
  const std::string name = SuffixedName("ARSALE", yearSuffix, "year suffix");
  return DataFile::Open(kSalesHistoryFile, DataFileName(name), number, location);
}

namespace {

// Returns a reference, so UpdateYear can test the field and later store the new record number
// through it.
int& YearField(CustomerRecord& c, int ordinal) {
  switch (ordinal) {
    case 30: return c.SalesHistoryRec1;
    case 31: return c.SalesHistoryRec2;
    case 32: return c.SalesHistoryRec3;
  }
  throw std::logic_error("sales-history field ordinal " + std::to_string(ordinal) + " is not 30 to 32");
}

double R2(double x) { return RoundDouble(x, 2); }

// Steps 1 to 4 for one year's file: the record found or made, one slot
// updated. A new record is written before the header counts it and before
// the customer names it, so that a stop in between leaves no customer
// pointing at a record that was never written.
void UpdateYear(const DataFile& customers, const SalesHistoryUpdate& u, std::string_view suffix, int ordinal,
                size_t slot, int location, int number) {
  DataFile file = OpenSalesFile(suffix, location, number);
  // The count is read under the lock, because a new record's number is derived from it and two
  // postings must not take the same one.
  WithLocks({file.Target()}, [&] {
    const int count = file.Count();
    ++PostingIo().reads;
    CustomerRecord customer = ReadPostingCustomer(customers, u.customerRecord);
    int& field = YearField(customer, ordinal);
    // 0 means that the customer has no record in this year's file; real ones start at 2, behind
    // the header.
    const bool made = field == 0;
    SalesHistoryRecord record;
    if (made) {
      CheckTwoByteAppend("ARSALE" + std::string(suffix), count, 1);
      record.ShipToCode = customer.ShipToCode;
      record.BillToCode = customer.ShipToCode;
    } else {
      record = SalesHistoryRecord::Decode(ReadPostingRecord(file, field));
    }
    const double sign = u.credit ? -1.0 : 1.0;
    // The stored amount is rounded before adding: 100.004 plus 10.006 at rate 1 becomes 100.00 +
    // 10.01 = 110.01. Only sales are converted; the cost is added as given.
    record.SlotSales[slot] = R2(record.SlotSales[slot]) + sign * R2(u.sales * u.exchangeRate);
    record.SlotCost[slot] = R2(record.SlotCost[slot]) + sign * u.cost;
    if (!made) {
      WritePostingRecord(file, field, record.Encode());
      // Leaves only the lambda, so the file is still closed below. Neither the count nor the
      // customer changes for an existing record.
      return;
    }
    // A file without records has no header to read; otherwise the old one is passed on so that its
    // bytes behind the count are kept.
    const std::string header = file.Records().RecordCount() > 0 ? ReadPostingRecord(file, 1) : std::string();
    // With 2 records counted, the new one goes to record 4, behind the header and records 2 and 3,
    // and the count becomes 3.
    WritePostingRecord(file, count + 2, record.Encode());
    WritePostingRecord(file, 1, WithStoredCount(header, count + 1, kSalesHistoryLength));
    field = count + 2;
    WritePostingCustomer(customers, u.customerRecord, customer);
  });
  file.Close();
}

bool HasNextYear(int ordinal) { return ordinal < kLastYearOrdinal; }

}  // namespace

SalesHistoryResult UpdateSalesHistory(const DataFile& customers, const SalesHistoryUpdate& u, int location,
                                      int number) {
  // The period is used directly as the slot index, and slot 0 belongs to the amounts carried from
  // the previous year's posting.
  if (u.period < 1 || u.period > 12) throw std::logic_error("sales-history period outside 1 to 12");
  UpdateYear(customers, u, u.yearSuffix, u.yearOrdinal, static_cast<size_t>(u.period), location, number);
  SalesHistoryResult result{u.yearSuffix};
  if (HasNextYear(u.yearOrdinal)) {
    // Runs after the first file is written and closed. It reads the customer again, so the field
    // stored by the first call is kept.
    UpdateYear(customers, u, u.nextYearSuffix, u.yearOrdinal + 1, 0, location, number);
    result.suffixAfter = u.nextYearSuffix;
  }
  return result;
}

std::string FullSalesHistoryFile(const DataFile& customers, const SalesHistoryUpdate& u, int location, int number) {
  CustomerRecord customer = ReadPostingCustomer(customers, u.customerRecord);
  const auto full = [&](std::string_view suffix, int ordinal) {
    // A customer who already has a record adds none, so even a full file does not matter.
    if (YearField(customer, ordinal) != 0) return false;
    // A missing file has room; it is not made by looking.
    const std::string name = DataFileName(SuffixedName("ARSALE", suffix, "year suffix"));
    if (!errors::Guard(location, [&] { return files::FileExists(name); })) return false;
    DataFile file = OpenSalesFile(suffix, location, number);
    const bool fits = TwoByteRecordsFit(file.Count(), 1);
    file.Close();
    return !fits;
  };
  if (full(u.yearSuffix, u.yearOrdinal)) return "ARSALE" + u.yearSuffix;
  // The ordinal is tested first, since the last year has no following field and YearField would
  // throw.
  if (HasNextYear(u.yearOrdinal) && full(u.nextYearSuffix, u.yearOrdinal + 1)) return "ARSALE" + u.nextYearSuffix;
  return "";
}

// A suffix that is not two digits throws a PostingRefusal instead of giving false, if the customer
// has no record for that year.
bool SalesHistoryFits(const DataFile& customers, const SalesHistoryUpdate& u, int location, int number) {
  return FullSalesHistoryFile(customers, u, location, number).empty();
}

}  // namespace hal::records
