/*
 * Builds the ordered list of files that hold customer codes and rewrites the codes in one listed
 * file at a time. The caller asks for the list once, then passes each entry to the scan, so what
 * differs between files (offsets, conditions, deletion, display width) travels in the entry and
 * the scan has no case for a particular file name. Field offsets are looked up by name in the
 * record layouts. Many entries share a file number, which works because the scan closes each file
 * it opened before the next one is taken.
 */
#include "programs/utilities/PENO/code_patch.h"

#include <cctype>

#include "lib/common/data_file_names.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_record.h"
#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/inventory/inventory_records.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/phone/phone_records.h"
#include "lib/records/profit/profit_record.h"
#include "lib/records/sales_history/sales_history.h"
#include "platform/files/dos_files.h"
#include "platform/files/file_numbers.h"

namespace hal::peno {

namespace {

using records::CountHeader;

// Width in bytes of a code, used for the compare, for the replacement and for stepping to the
// second code in a general ledger line.
constexpr size_t kCodeWidth = 6;
// Shared by the two phone log files, which are opened one after the other and never together.
constexpr int kScratchFile = 9;
constexpr int kPeriods = 36;

// Looking the offset up by field name keeps the table right when a layout is rearranged; a renamed
// field has to be renamed here too.
template <class R>
size_t Offset(const records::Layout<R>& layout, const char* name) {
  return layout.FieldNamed(name).offset;
}

// Neither field gets the "SAME  " exception here, so both are replaced on a plain match.
template <class R>
std::vector<CodeField> ShipAndBillTo(const records::Layout<R>& layout) {
  return {{Offset(layout, "ShipToCode")}, {Offset(layout, "BillToCode")}};
}

PatchedFile Scanned(const std::string& label, const std::string& name, int number, int recordLength,
                    CountHeader header, std::vector<CodeField> fields) {
  PatchedFile file;
  file.label = label;
  file.name = name;
  file.number = number;
  file.recordLength = recordLength;
  file.header = header;
  file.fields = std::move(fields);
  return file;
}

// Name, number, record length and header kind come from the other module's own description; just
// the label and the code fields are given here.
PatchedFile OtherModule(const records::OtherModuleFile& file, const std::string& label, std::vector<CodeField> fields) {
  return Scanned(label, std::string(file.name), file.number, file.recordLength, file.header, std::move(fields));
}

// Pads to two characters, so 7 gives "07" and 36 gives "36"; holds for 0 to 99.
std::string TwoDigits(int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); }

// The casts matter because isdigit is undefined for negative char values, which bytes above 127
// can be.
bool IsTwoDigits(const std::string& s) {
  return s.size() == 2 && std::isdigit(static_cast<unsigned char>(s[0])) && std::isdigit(static_cast<unsigned char>(s[1]));
}

}  // namespace

std::vector<PatchedFile> PatchedFiles(const std::array<std::string, 3>& yearSuffixes) {
  using namespace records;
  std::vector<PatchedFile> table;
  PatchedFile customerFile = Scanned("ARCUSTS ", "ARCUSTS", customers::kCustomerFile, customers::kCustomerRecordLength,
                                     CountHeader::kInt16, ShipAndBillTo(customers::CustomerLayout()));
  // Makes the scan use the handle the caller has open and leave it open afterwards.
  customerFile.alreadyOpen = true;
  table.push_back(customerFile);
  table.push_back(Scanned("ARBKET  ", "ARBKET", kLedgerFileNumber, kLedgerRecordLength, CountHeader::kInt16,
                          ShipAndBillTo(LedgerEntryLayout())));
  for (const std::string& yy : yearSuffixes) {
    // Without this test an empty suffix would name a file "ARSALE" with no year.
    if (!IsTwoDigits(yy)) continue;
    PatchedFile sales = Scanned("ARSALE" + yy, "ARSALE" + yy, kSalesHistoryFileNumber, kSalesHistoryLength,
                                CountHeader::kInt16, ShipAndBillTo(SalesHistoryLayout()));
    sales.deletedWhenEmpty = true;
    table.push_back(sales);
  }
  // One entry for each period, ARPROF01 to ARPROF36, all with the same label and file number.
  for (int p = 1; p <= kPeriods; ++p) {
    PatchedFile profit = Scanned("ARPROF  ", "ARPROF" + TwoDigits(p), kProfitFileNumber, kProfitRecordLength,
                                 CountHeader::kInt16, ShipAndBillTo(ProfitLayout()));
    profit.deletedWhenEmpty = true;
    table.push_back(profit);
  }
  const auto& gl = GlBucketLayout();
  const size_t codes = Offset(gl, "CustomerCodes");
  for (int p = 1; p <= kPeriods; ++p) {
    // CustomerCodes is one layout field with two codes side by side, so the second entry starts
    // six bytes after the first.
    PatchedFile lines = Scanned("GLBKET  ", "GLBKET" + TwoDigits(p), kGlBucketFileNumber, kGlBucketLength,
                                CountHeader::kInt32, {{codes}, {codes + kCodeWidth}});
    // The code bytes are touched only in lines whose journal code is SJ or CJ; in other lines they
    // stay, even if they happen to equal the old code.
    lines.conditionOffset = Offset(gl, "JournalCode");
    lines.conditionValues = {"SJ", "CJ"};
    lines.deletedWhenEmpty = true;
    table.push_back(lines);
  }
  const auto& lines = InventoryBucketLayout();
  PatchedFile inventory = Scanned("INBKET  ", std::string(kInventoryBucketFile.name), 14, kInventoryBucketLength,
                                  CountHeader::kInt32, {{Offset(lines, "CustomerCode")}});
  // Same kind of condition as for the ledger lines, with four source codes accepted.
  inventory.conditionOffset = Offset(lines, "SourceCode");
  inventory.conditionValues = {"IV", "BM", "JC", "PS"};
  table.push_back(inventory);
  table.push_back(OtherModule(SerialNumberFile(), "INSERIAL", {{Offset(SerialNumberLayout(), "CustomerCode")}}));
  // The true marks the ship-to as one that may hold "SAME  " and must then keep it; the bill-to
  // has no such exception.
  table.push_back(OtherModule(OrderHeaderFile(), "IVTOP   ",
                              {{Offset(OrderHeaderLayout(), "BillToCode")},
                               {Offset(OrderHeaderLayout(), "ShipToCode"), true}}));
  PatchedFile orderLines = OtherModule(OrderLineFile(), "IVBODY  ", {{Offset(OrderLineLayout(), "CustomerCode")}});
  orderLines.recordDigits = 6;
  table.push_back(orderLines);
  table.push_back(Scanned("ARSPCUST", "ARSPCUST", 18, kSpecialPriceRecordLength, CountHeader::kInt16,
                          ShipAndBillTo(SpecialPriceLayout())));
  table.push_back(OtherModule(DutyFile(), "IVDUTY  ",
                              {{Offset(DutyLayout(), "FirstCustomerCode")}, {Offset(DutyLayout(), "SecondCustomerCode")}}));
  table.push_back(OtherModule(ContractHeaderFile(), "RBTOP   ",
                              {{Offset(ContractHeaderLayout(), "CustomerCode")},
                               {Offset(ContractHeaderLayout(), "ShipToCode"), true}}));
  table.push_back(OtherModule(ContractLineFile(), "RBBODY  ", {{Offset(ContractLineLayout(), "CustomerCode")}}));
  table.push_back(OtherModule(JobFile(), "JCMASTER", {{Offset(JobLayout(), "CustomerCode")}}));
  table.push_back(OtherModule(JobInvoiceFile(), "JCINVOIC", {{Offset(JobInvoiceLayout(), "CustomerCode")}}));
  // The point-of-sale lines are not patched: their record length is the
  // point-of-sale module's, and writing at the offsets of another length
  // would damage the file.
  PatchedFile pointOfSale = Scanned("PSBDY   ", "PSBDY", 24, 80, CountHeader::kInt16, {});
  // The scan returns before opening anything when this is set, so the number and length above are
  // not used by it; the caller still shows the label.
  pointOfSale.passedOver = true;
  table.push_back(pointOfSale);
  table.push_back(Scanned("ARPHONE ", "ARPHONE", kScratchFile, popups::kPhoneCallLength, CountHeader::kInt16,
                          {{Offset(popups::PhoneCallLayout(), "CustomerCode")}}));
  table.push_back(Scanned("ARPHMEMO", "ARPHMEMO", kScratchFile, popups::kPhoneNoteLength, CountHeader::kInt32,
                          {{Offset(popups::PhoneNoteLayout(), "CustomerCode")}}));
  return table;
}

// Each record is written as soon as it is changed, so a scan that stops half way leaves earlier
// records with the new code and later ones with the old.
int PatchCustomerCode(const PatchedFile& file, const std::string& oldCode, const std::string& newCode,
                      const std::function<void(int64_t)>& progress) {
  if (file.passedOver) return 0;
  const std::string dosName = DataFileName(file.name);
  // The number is closed before it is opened again, so that a file left open under it does not
  // stand in the way.
  files::RecordFile& records =
      file.alreadyOpen ? files::RecordNumber(file.number)
                       : (files::CloseNumber(file.number), files::OpenRecordNumber(file.number, dosName, file.recordLength));
  const records::RecordRange range = records::DataRecords(records, file.header);
  int rewritten = 0;
  std::string bytes;
  for (int64_t r = range.first; r <= range.last; ++r) {
    progress(r);
    records.ReadInto(r, bytes);
    if (!file.conditionValues.empty()) {
      // An entry with conditions compares exactly two characters, so each listed value has to be
      // two long to match.
      const std::string value = bytes.substr(file.conditionOffset, 2);
      bool listed = false;
      for (const std::string& v : file.conditionValues) listed |= v == value;
      if (!listed) continue;
    }
    bool changed = false;
    for (const CodeField& f : file.fields) {
      // All six bytes must agree, trailing blanks included: "AB    " does not match "ABC   ".
      if (bytes.compare(f.offset, kCodeWidth, oldCode) != 0) continue;
      // Matters only when the old code is itself "SAME  ": the marked ship-to is then left, while
      // other fields of the record are still replaced.
      if (f.keepsSame && oldCode == records::kSameShipTo) continue;
      bytes.replace(f.offset, kCodeWidth, newCode);
      changed = true;
    }
    // A record with both codes changed is written once and counted once; an unchanged one is not
    // written at all.
    if (!changed) continue;
    records.Write(r, bytes);
    ++rewritten;
  }
  if (file.alreadyOpen) return rewritten;
  // Measured while the file is still open, since the handle is not usable after the close. Only a
  // length of zero bytes counts as empty, so a file that has just a header record is kept.
  const bool empty = records.LengthBytes() == 0;
  files::CloseNumber(file.number);
  if (empty && file.deletedWhenEmpty) files::DeleteFile(dosName);
  return rewritten;
}

}  // namespace hal::peno
