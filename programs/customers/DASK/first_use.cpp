/*
 * Tells what state the customer files are in and, on a new installation, writes the customers CASH
 * and HOUSE and the first invoice number row. ExamineCustomerFiles only reads; RunFirstUseSetUp
 * calls it again under the file locks before it writes, since another station may have done the
 * set-up meanwhile. The customer and index files must be open before either is called.
 * AskRegistrationNumber is a separate step for the caller, to be run once the customer file
 * exists.
 */
#include "programs/customers/DASK/first_use.h"

#include <algorithm>

#include "lib/common/data_file_names.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/input/edit_field.h"
#include "platform/files/dos_files.h"
#include "platform/files/file_numbers.h"
#include "platform/screen/screen.h"
#include "programs/customers/DASK/dask_steps.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/gst_registration.h"
#include "lib/records/customers/customer_locks.h"
#include "lib/records/invoice_numbers/invoice_number_record.h"

namespace hal::dask {

namespace {

using customers::CustomerFileHeader;
using customers::CustomerRecord;
using errors::Guard;

constexpr int kInvoiceNumberFile = 10;
// Customers start at record 2, as record 1 of the customer file is its header.
constexpr int kCashRecord = 2;
constexpr int kHouseRecord = 3;

files::RecordFile& CustomerFile() { return files::RecordNumber(customers::kCustomerFile); }
files::RecordFile& IndexFile() { return files::RecordNumber(customers::kCustomerIndexFile); }

// Whether ARCUSTS holds customers, and whether any of them is live (or
// may be: a file shorter than its header says has lost customers).
struct CustomerContents {
  bool any = false;
  bool live = false;
};

// Only a wholly deleted or empty file gives live = false. The scan stops at the first live record.
CustomerContents ReadCustomerContents() {
  CustomerContents c;
  const CustomerFileHeader header = customers::ReadCustomerFileHeader();
  const int64_t records = Guard(steps::kFirstUseCheck, [] { return CustomerFile().RecordCount(); });
  c.any = records > 1 || header.RecordCount != 0 || header.ActiveCount != 0;
  // A header counting 5 customers over a file of 4 records has 3 < 5, so customers are lost and
  // the file is taken as live without a scan. The max keeps an empty file at 0 instead of -1.
  c.live = std::max<int64_t>(records - 1, 0) < header.RecordCount;
  for (int64_t r = 2; r <= records && !c.live; ++r)
    c.live = !customers::ReadCustomer(static_cast<int>(r)).IsDeleted();
  return c;
}

// A rebuild of the customer file by the file utilities that stopped before
// its new file took the old one's name.
bool RebuildLeftBehind() {
  // A new file of one record or less holds no customer beyond its header and is ignored.
  const std::string name = NewFileName("ARCUSTS");
  return Guard(steps::kFirstUseCheck, [&] {
    return files::FileExists(name) && files::FileLength(name) > customers::kCustomerRecordLength;
  });
}

// A negative count is not zero, so such an index counts as filled and goes on to the soundness
// check.
bool IndexIsEmpty() {
  const index::TwoListCounts counts = customers::ReadIndexCounts();
  return counts.overflowCount == 0 && counts.sortedCount == 0;
}

std::string EntryBytes(const std::string& code, int recordNumber) {
  return index::EncodeEntry({customers::CustomerCode(code), "", recordNumber},
                            customers::kCustomerCodeWidth, 0);
}

// The index header is written first. From then on the index is not empty, so a set-up stopped
// part-way is no longer taken for a new installation at the next start. CASH goes before HOUSE
// because the overflow list is kept in code order.
void WriteInstallation(const CodeTables& tables, const Messages& messages) {
  std::string indexHeader(customers::kCustomerIndexRecordLength, ' ');
  // Two entries in the overflow list, none in the sorted list.
  index::EncodeTwoListCounts({2, 0}, indexHeader);
  const CustomerRecord cash = NewInstallationCustomer("CASH", messages(kCashCustomerName), tables);
  // HOUSE shares all of CASH's settings; just the codes and the name differ.
  CustomerRecord house = cash;
  house.ShipToCode = house.BillToCode = customers::CustomerCode("HOUSE");
  house.CustomerName = messages(kHouseCustomerName);
  Guard(steps::kFirstUseWrite, [&] { IndexFile().Write(1, indexHeader); });
  customers::WriteCustomerFileHeader(CustomerFileHeader::Fresh(2, 2, ""));
  const records::IndexList overflow = customers::kCustomerIndex.Overflow();
  Guard(steps::kFirstUseWrite,
        [&] { IndexFile().Write(overflow.Record(1), EntryBytes("CASH", kCashRecord)); });
  customers::WriteCustomer(kCashRecord, cash);
  Guard(steps::kFirstUseWrite,
        [&] { IndexFile().Write(overflow.Record(2), EntryBytes("HOUSE", kHouseRecord)); });
  customers::WriteCustomer(kHouseRecord, house);
}

// ARINVNUM: one row "????" (every division and profit centre) with next
// invoice number 1, unless the table has rows already.
void FirstInvoiceNumberRow() {
  records::DataFile table =
      records::DataFile::Open(records::kInvoiceNumberFile, kInvoiceNumberFile, steps::kInvoiceNumbers);
  // The count is read and the row written under one lock, so no other station that takes it can
  // add a row in between.
  records::WithLocks({table.Target()}, [&] {
    const std::string header = table.Read(1);
    // Returns from the lambda only; the table is still closed below.
    if (records::StoredCount(header) >= 1) return;
    const records::InvoiceNumberRecord row{std::string(records::kEveryCode),
                                           std::string(records::kEveryCode), 1.0f};
    table.Write(1, records::WithStoredCount(header, 1, records::kInvoiceNumberRecordLength));
    table.Write(2, row.Encode());
  });
  table.Close();
}

}  // namespace

// The order of the tests protects existing data, since kNew allows records 2 and 3 to be written.
// An empty index beside even one live customer is reported as damaged, not new.
CustomerFilesState ExamineCustomerFiles() {
  if (!IndexIsEmpty())
    return customers::IndexIsSound() ? CustomerFilesState::kInUse : CustomerFilesState::kIndexDamaged;
  // Comes before the look at the customer file, which may itself be empty while the customers sit
  // in the file left behind.
  if (RebuildLeftBehind()) return CustomerFilesState::kIndexDamaged;
  const CustomerContents c = ReadCustomerContents();
  if (c.live) return CustomerFilesState::kIndexDamaged;
  return c.any ? CustomerFilesState::kAllDeleted : CustomerFilesState::kNew;
}

CustomerRecord NewInstallationCustomer(const std::string& code, const std::string& name,
                                       const CodeTables& tables) {
  const SharedCommon& common = Common();
  CustomerRecord c;
  c.ShipToCode = c.BillToCode = customers::CustomerCode(code);
  c.CustomerName = name;
  c.SalesrepCode = tables.FirstSalesrepCode();
  // Type 1 and term 1 are the first rows of their tables; start-up has already turned away an
  // installation where either table is missing.
  c.TypeCode = 1;
  c.TermCode = 1;
  c.CreditLimit = 0;
  // Status follows the default rate: above 0 gives "E", a rate of 0 gives "N/A". The city status
  // below works the same way.
  c.StateTaxStatus = common.DefaultStateTaxRate > 0 ? "E" : "N/A";
  c.CityTaxStatus = common.DefaultCityTaxRate > 0 ? "E" : "N/A";
  c.CityTaxRate = common.DefaultCityTaxRate;
  c.StatementOption = "1";
  // Market "B" becomes currency "P"; other markets use their own letter, so "C" stays "C".
  c.CurrencyCode = common.MarketCode == "B" ? "P" : common.MarketCode;
  c.DeliveryCode = "PPC";
  c.StateTaxRate = common.DefaultStateTaxRate;
  c.ChangeMark = std::string(customers::kMarkAdded);
  return c;
}

// Returns false when the examination under the locks no longer finds the files new; nothing is
// written then, and the caller skips the set-up messages.
bool RunFirstUseSetUp(const CodeTables& tables, const Messages& messages) {
  const bool stillNew = customers::WithCustomerFilesLocked([&] {
    const bool isNew = ExamineCustomerFiles() == CustomerFilesState::kNew;
    if (isNew) WriteInstallation(tables, messages);
    return isNew;
  });
  customers::OpenCustomerFile();
  customers::OpenCustomerIndex();
  if (stillNew) FirstInvoiceNumberRow();
  return stillNew;
}

// Does nothing outside markets "B" and "C". The number is stored whichever key ended the input, so
// Enter alone stores an empty one.
void AskRegistrationNumber(const Messages& messages) {
  const std::string& market = Common().MarketCode;
  if (market != "B" && market != "C") return;
  screen::PrintAt(24, 10, messages(kAskRegistrationNumber));
  ExitKeys exitKeys = ExitKeys::kEndInput;
  std::string key, number;
  // A prompt of 43 characters from column 10 ends just before the 10-character field at column 53.
  EditField(24, 53, 10, true, false, false, Masking::kShown, exitKeys, 10, key, number);
  customers::WriteGstRegistrationNumber(number);
  screen::PrintAt(24, 1, std::string(79, ' '));
}

}  // namespace hal::dask
