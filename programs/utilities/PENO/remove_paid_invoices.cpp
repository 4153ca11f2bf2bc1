#include "programs/utilities/PENO/remove_paid_invoices.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "lib/common/data_file_names.h"
#include "lib/common/dates_times.h"
#include "lib/common/shared_common.h"
#include "lib/dates/edit_date_field.h"
#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/screen_io/messages.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"
#include "platform/files/rebuild.h"
#include "platform/screen/screen.h"
#include "programs/utilities/PENO/explanation_screen.h"
#include "programs/utilities/PENO/paid_invoice_groups.h"
#include "programs/utilities/PENO/peno_messages.h"
#include "programs/utilities/PENO/peno_state.h"
#include "programs/utilities/PENO/peno_steps.h"
#include "programs/utilities/PENO/remove_deleted_customers.h"

namespace hal::peno {

namespace {

constexpr int kEnterCutOff = 15;
constexpr int kAvailableForRecall = 16;
constexpr int kInvoiceLine = 17;
constexpr int kNewLedgerFile = 9;
constexpr int kNewCustomerFile = 8;
constexpr size_t kTypeOffset = 23;        // PostingTypeCode, bytes 24-25
constexpr size_t kNextOffset = 101;       // NextPosting, bytes 102-103
constexpr size_t kHeadOffset = 305;       // LedgerChainHead, bytes 306-307
constexpr size_t kBillToOffset = 6;       // BillToCode, bytes 7-12
constexpr char kCashCustomer[] = "CASH  ";

bool IsDorvaKel() {
  std::string name = Common().CompanyName.substr(0, 9);
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return name == "DORVA KEL";
}

struct OldFiles {
  Ledger ledger;
  std::vector<std::string> ledgerBytes;     // element r: record r as stored
  std::vector<std::string> customerBytes;   // element r: record r as stored
};

OldFiles ReadOldFiles() {
  OldFiles old;
  files::RecordFile& ledger = files::OpenRecordNumber(records::kLedgerFileNumber, DataFileName("ARBKET"),
                                                      records::kLedgerRecordLength);
  const int64_t postings = ledger.RecordCount();
  old.ledger.resize(static_cast<size_t>(std::max<int64_t>(postings + 1, 2)));
  old.ledgerBytes.resize(old.ledger.size());
  for (int64_t r = 1; r <= postings; ++r) {
    old.ledgerBytes[static_cast<size_t>(r)] = ledger.Read(r);
    if (r >= 2) old.ledger[static_cast<size_t>(r)] = records::LedgerEntry::Decode(old.ledgerBytes[static_cast<size_t>(r)]);
  }
  files::RecordFile& customers = files::RecordNumber(customers::kCustomerFile);
  const int64_t records = customers.RecordCount();
  old.customerBytes.resize(static_cast<size_t>(records + 1));
  for (int64_t r = 1; r <= records; ++r) old.customerBytes[static_cast<size_t>(r)] = customers.Read(r);
  return old;
}

struct NewFiles {
  std::vector<std::string> postings;   // element k: record k + 2
  std::vector<int> heads;              // by ARCUSTS record, 0 for none
  std::vector<bool> inactive;          // by ARCUSTS record
  std::string fault;
};

void ShowCustomer(const customers::CustomerRecord& c) {
  screen::PrintAt(20, 32, c.ShipToCode);
  screen::PrintAt(20, 41, c.CustomerName);
  screen::PrintAt(21, 32, std::string(6, ' '));
  screen::PrintAt(21, 46, std::string(8, ' '));
}

NewFiles BuildNewLedger(OldFiles& old, const std::string& cutOff) {
  NewFiles made;
  made.heads.assign(old.customerBytes.size(), 0);
  made.inactive.assign(old.customerBytes.size(), false);
  const IndexedCustomers walked = ReadIndexedCustomers(&ShowCustomer);
  if (!walked.fault.empty()) {
    made.fault = walked.fault;
    return made;
  }
  const bool dorva = IsDorvaKel();
  for (size_t w = 0; w < walked.records.size(); ++w) {
    const customers::CustomerRecord& customer = walked.customers[w];
    const size_t record = static_cast<size_t>(walked.records[w]);
    const Chain chain = WalkChain(old.ledger, customer.LedgerChainHead);
    if (chain.broken) {
      made.fault = "Customer " + customer.ShipToCode + " has a ledger chain that leaves ARBKET or comes back on itself";
      return made;
    }
    // Inactivity is judged on the ledger as it was, before any credit is marked.
    made.inactive[record] = dorva && customer.ShipToCode != kCashCustomer &&
                            LatestPostingDate(old.ledger, chain.records) < cutOff;
    MarkCancellingCredits(old.ledger, chain.records, cutOff);
    int previous = 0;
    for (const InvoiceGroup& g : GroupCustomerInvoices(old.ledger, chain.records, cutOff, dorva)) {
      for (size_t i = g.first; i <= g.last; ++i) {
        const size_t p = static_cast<size_t>(chain.records[i]);
        std::string bytes = old.ledgerBytes[p];
        bytes.resize(static_cast<size_t>(records::kLedgerRecordLength), '\0');
        bytes::PutI16(bytes, kTypeOffset, old.ledger[p].PostingTypeCode);
        bytes::PutI16(bytes, kNextOffset, 0);
        const int at = static_cast<int>(made.postings.size()) + 2;
        if (previous == 0) made.heads[record] = at;
        else bytes::PutI16(made.postings[static_cast<size_t>(previous - 2)], kNextOffset, at);
        made.postings.push_back(std::move(bytes));
        previous = at;
        screen::PrintAt(21, 32, old.ledger[p].Reference);
        screen::PrintAt(21, 46, ShowDate(old.ledger[p].PostingDate));
      }
    }
  }
  return made;
}

void WriteNewFiles(const files::Rebuild& rebuild, const OldFiles& old, const NewFiles& made) {
  files::RecordFile& customers =
      files::OpenRecordNumber(kNewCustomerFile, rebuild.NewDosName(0), customers::kCustomerRecordLength);
  for (size_t r = 1; r < old.customerBytes.size(); ++r) {
    std::string bytes = old.customerBytes[r];
    if (r >= 2) {
      bytes.resize(static_cast<size_t>(customers::kCustomerRecordLength), '\0');
      bytes::PutI16(bytes, kHeadOffset, made.heads[r]);
      if (made.inactive[r]) bytes.replace(kBillToOffset, 6, customers::kDeletedCustomerMarker);
    }
    customers.Write(static_cast<int64_t>(r), bytes);
  }
  files::RecordFile& ledger =
      files::OpenRecordNumber(kNewLedgerFile, rebuild.NewDosName(1), records::kLedgerRecordLength);
  std::string header(static_cast<size_t>(records::kLedgerRecordLength), ' ');
  bytes::PutI16(header, 0, static_cast<int>(made.postings.size()));
  ledger.Write(1, header);
  for (size_t k = 0; k < made.postings.size(); ++k) ledger.Write(static_cast<int64_t>(k) + 2, made.postings[k]);
  files::CloseNumber(kNewLedgerFile);
  files::CloseNumber(kNewCustomerFile);
}

}  // namespace

void PurgePaidInvoices(const std::string& cutOff) {
  files::CloseNumber(customers::kCustomerFile);
  files::CloseNumber(records::kLedgerFileNumber);
  std::unique_ptr<files::Rebuild> rebuild;
  errors::Guard(steps::kRemovePaid, [&] {
    rebuild = std::make_unique<files::Rebuild>(
        std::vector<files::RebuildTarget>{{customers::CustomerFileName()}, {DataFileName("ARBKET")}});
  });
  customers::OpenCustomerFile();
  OldFiles old = errors::Guard(steps::kRemovePaid, [&] { return ReadOldFiles(); });
  const NewFiles made = errors::Guard(steps::kRemovePaid, [&] { return BuildNewLedger(old, cutOff); });
  files::CloseNumber(records::kLedgerFileNumber);
  if (!made.fault.empty()) {
    rebuild.reset();
    customers::OpenCustomerFile();
    screen::Beep();
    PressSpace(made.fault, 24, Common().ShadowColour);
    return;
  }
  errors::Guard(steps::kRemovePaid, [&] {
    WriteNewFiles(*rebuild, old, made);
    rebuild->Commit();
  });
  rebuild.reset();
  customers::OpenCustomerFile();
  Peno().ledgerCount = static_cast<int>(made.postings.size());
  screen::PrintAt(20, 32, std::string(6, ' '));
  screen::PrintAt(20, 41, std::string(30, ' '));
  screen::PrintAt(21, 32, std::string(6, ' '));
  screen::PrintAt(21, 46, std::string(8, ' '));
  BeepFinished(Utility::kRemovePaidInvoices);
}

void RemovePaidInvoices(std::string& key) {
  errors::EnterStep(steps::kRemovePaid);
  ShowExplanation(Utility::kRemovePaidInvoices);
  std::string date = DefaultCutOff(Common().Today);
  screen::PrintAt(17, 8, Text(kEnterCutOff));
  screen::PrintAt(18, 8, ShowDate(date) + Text(kAvailableForRecall));
  EditDateField(18, 8, true, dates::DateMode::kFiscalDate, key, date);
  if (key == Common().KeyEsc) return;
  if (ConfirmUtility(Utility::kRemovePaidInvoices) != "Y") return;
  screen::PrintAt(20, 11, Text(kWorkingOnCustomer) + " [       -                               ]");
  screen::PrintAt(21, 11, Text(kInvoiceLine));
  PurgePaidInvoices(date);
}

}  // namespace hal::peno
