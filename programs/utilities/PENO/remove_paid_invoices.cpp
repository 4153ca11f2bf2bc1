/*
 * Rebuilds the ledger and customer files instead of editing them in place. Both old files are read
 * into memory, each walked customer's chain is split into groups, and the postings of the kept
 * groups are appended to a new ledger with fresh record numbers. The new chain heads travel
 * through the chain map work file, from which the customer copy is written afterwards. The ledger
 * pass therefore has to finish before the customer pass, and the commit comes last, so a fault
 * found during the walk leaves the old files in place.
 */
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
#include "programs/utilities/PENO/paid_invoice_work_files.h"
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
// The offsets count from 0 and the byte numbers beside them from 1, so offset 23 is byte 24.
constexpr size_t kTypeOffset = 23;        // PostingTypeCode, bytes 24-25
constexpr size_t kNextOffset = 101;       // NextPosting, bytes 102-103
constexpr size_t kHeadOffset = 305;       // LedgerChainHead, bytes 306-307
constexpr size_t kBillToOffset = 6;       // BillToCode, bytes 7-12
// Padded to six characters because it is compared with the first six bytes of a stored customer
// record.
constexpr char kCashCustomer[] = "CASH  ";

// Tests a nine-character prefix with case ignored, so "Dorva Kellar Ltd" matches too. The cast to
// unsigned char is needed because toupper is undefined for negative values.
bool IsDorvaKel() {
  std::string name = Common().CompanyName.substr(0, 9);
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return name == "DORVA KEL";
}

// Element 0 is unused so that an index equals a record number. The decoded ledger gets its
// cancelling credits marked during the walk, while ledgerBytes keeps the types as stored; the
// inactivity rule depends on that difference.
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
  // One element more than there are records, and at least two even for an empty file: 8 records
  // give 9 elements.
  old.ledger.resize(static_cast<size_t>(std::max<int64_t>(postings + 1, 2)));
  old.ledgerBytes.resize(old.ledger.size());
  for (int64_t r = 1; r <= postings; ++r) {
    old.ledgerBytes[static_cast<size_t>(r)] = ledger.Read(r);
    // Record 1 holds the posting count, not a posting, so it is kept as bytes but not decoded.
    if (r >= 2) old.ledger[static_cast<size_t>(r)] = records::LedgerEntry::Decode(old.ledgerBytes[static_cast<size_t>(r)]);
  }
  files::RecordFile& customers = files::RecordNumber(customers::kCustomerFile);
  const int64_t records = customers.RecordCount();
  old.customerBytes.resize(static_cast<size_t>(records + 1));
  for (int64_t r = 1; r <= records; ++r) old.customerBytes[static_cast<size_t>(r)] = customers.Read(r);
  return old;
}

// Handed to ReadIndexedCustomers as its callback. It also blanks the reference and date columns
// that CopyKeptGroups fills on row 21.
void ShowCustomer(const customers::CustomerRecord& c) {
  screen::PrintAt(20, 32, c.ShipToCode);
  screen::PrintAt(20, 41, c.CustomerName);
  screen::PrintAt(21, 32, std::string(6, ' '));
  screen::PrintAt(21, 46, std::string(8, ' '));
}

// The customer's groups into the group file: every group in chain order as
// records 1 on, then the kept ones again as records 1 to G. Returns G.
int WriteCustomerGroups(const Ledger& ledger, const std::vector<int>& chain, const std::string& cutOff, bool dorva) {
  const std::vector<InvoiceGroup> groups = InvoiceGroups(ledger, chain);
  const auto record = [&](const InvoiceGroup& g) {
    // A group's first and last are positions in the chain, while the work file holds ledger record
    // numbers. With the chain 2, 3, 4, 5, a group from position 0 to 1 is stored as records 2 to
    // 3.
    return PaidInvoiceGroup{g.balance, g.latestDate, chain[g.first], chain[g.last]};
  };
  // The second pass takes its groups from memory, so overwriting the records of the first pass
  // loses nothing it needs. Records beyond the returned count are leftovers that the caller must
  // not read as kept groups.
  for (size_t g = 0; g < groups.size(); ++g) WriteGroup(static_cast<int>(g) + 1, record(groups[g]));
  int kept = 0;
  for (const InvoiceGroup& g : groups)
    if (KeptGroup(g, cutOff, dorva)) WriteGroup(++kept, record(g));
  return kept;
}

// The new ledger as it is written: a customer's last posting waits until
// the next one's record number, or the end of the customer, is known.
class NewLedger {
 public:
  explicit NewLedger(const std::string& dosName)
      : file_(files::OpenRecordNumber(kNewLedgerFile, dosName, records::kLedgerRecordLength)) {}
  int Count() const { return count_; }
  // Appends `posting` to the customer's chain; returns its record number.
  int Append(std::string posting) {
    ++count_;
    // Record 1 is reserved for the count, so the first posting of the file becomes record 2.
    const int at = count_ + 1;
    // Ends the chain here for now; the next Append replaces the 0 with its own record number, and
    // EndCustomer leaves it.
    bytes::PutI16(posting, kNextOffset, 0);
    if (!pending_.empty()) {
      bytes::PutI16(pending_, kNextOffset, at);
      file_.Write(at - 1, pending_);
    }
    pending_ = std::move(posting);
    return at;
  }
  // Must run after each customer. Without the clear, the next customer's first posting would be
  // linked onto this chain. A customer with nothing kept has no pending posting, so nothing is
  // written.
  void EndCustomer() {
    if (!pending_.empty()) file_.Write(count_ + 1, pending_);
    pending_.clear();
  }
  // Comes after the last EndCustomer, because the count is complete only then. The rest of the
  // record is blanks.
  void WriteCount() {
    std::string header(static_cast<size_t>(records::kLedgerRecordLength), ' ');
    bytes::PutI16(header, 0, count_);
    file_.Write(1, header);
  }

 private:
  files::RecordFile& file_;
  std::string pending_;
  int count_ = 0;
};

// An empty fault means the walk went through; with a fault set, postings stays 0 and the caller
// must not commit.
struct Walked {
  int customers = 0;  // chain map records 1 to this
  int postings = 0;
  std::string fault;
};

// Every customer of the index in code order: its chain map record, its
// groups, and the postings of its kept groups copied into the new ledger.
Walked CopyKeptGroups(OldFiles& old, const std::string& newLedgerName, const std::string& cutOff, bool dorva) {
  Walked done;
  const IndexedCustomers walked = ReadIndexedCustomers(&ShowCustomer);
  if (!walked.fault.empty()) {
    done.fault = walked.fault;
    return done;
  }
  NewLedger ledger(newLedgerName);
  for (size_t w = 0; w < walked.records.size(); ++w) {
    const customers::CustomerRecord& customer = walked.customers[w];
    CustomerChainMap map{walked.records[w], 0};
    // Written with head 0 before the chain is looked at, so a customer without kept postings still
    // has a record. It is written again once the first kept posting has its new number.
    WriteChainMap(++done.customers, map);
    const Chain chain = WalkChain(old.ledger, customer.LedgerChainHead);
    if (chain.broken) {
      done.fault = "Customer " + customer.ShipToCode + " has a ledger chain that leaves ARBKET or comes back on itself";
      // The new ledger's file number is still open on this return; PurgePaidInvoices closes it.
      return done;
    }
    // Has to come before the grouping, which works from the same decoded entries and so sees the
    // marks.
    MarkCancellingCredits(old.ledger, chain.records, cutOff);
    const int kept = WriteCustomerGroups(old.ledger, chain.records, cutOff, dorva);
    for (int g = 1; g <= kept; ++g) {
      const PaidInvoiceGroup group = ReadGroup(g);
      for (int p = group.FirstEntry; p > 0;) {
        const records::LedgerEntry& entry = old.ledger[static_cast<size_t>(p)];
        std::string bytes = old.ledgerBytes[static_cast<size_t>(p)];
        // Brings a short stored record to full length, so the type and link offsets written below
        // lie inside it.
        bytes.resize(static_cast<size_t>(records::kLedgerRecordLength), '\0');
        // The copy is made from the stored bytes, so a credit marked as removed in memory needs
        // its new type put in here.
        bytes::PutI16(bytes, kTypeOffset, entry.PostingTypeCode);
        const int at = ledger.Append(std::move(bytes));
        if (map.ChainHead == 0) {
          map.ChainHead = at;
          WriteChainMap(done.customers, map);
        }
        screen::PrintAt(21, 32, entry.Reference);
        screen::PrintAt(21, 46, ShowDate(entry.PostingDate));
        // The walk stops at the group's last entry, since that entry's link may lead on into the
        // following group, which can be one that is left out.
        p = p == group.LastEntry ? 0 : entry.NextPosting;
      }
    }
    ledger.EndCustomer();
  }
  ledger.WriteCount();
  files::CloseNumber(kNewLedgerFile);
  done.postings = ledger.Count();
  return done;
}

// The latest posting date of the chain from `head` in the ledger as stored,
// before any credit was marked; "000000" for none.
std::string LatestStoredPostingDate(const OldFiles& old, int head) {
  const Chain chain = WalkChain(old.ledger, head);
  std::string latest = "000000";
  const records::Layout<records::LedgerEntry>& layout = records::LedgerEntryLayout();
  for (int r : chain.records) {
    const std::string& bytes = old.ledgerBytes[static_cast<size_t>(r)];
    const std::string date = layout.Text(bytes, "PostingDate");
    // Postings already stored as removed do not count as activity. Dates are compared as text, so
    // "961202" is later than "961130".
    if (static_cast<int>(layout.Number(bytes, "PostingTypeCode")) != records::kRemovedPosting && date > latest)
      latest = date;
  }
  return latest;
}

// The copy of ARCUSTS: every customer's LedgerChainHead from its chain map
// record, 0 for a customer the walk did not return; for the client with the
// inactivity rule, a customer without postings after the cut-off marked
// deleted (never the cash customer).
void WriteNewCustomers(const std::string& dosName, OldFiles& old, int walkedCustomers, const std::string& cutOff,
                       bool dorva) {
  // Keeps the old heads before the loop clears them, because the inactivity rule below still has
  // to walk the old chains.
  std::vector<int> oldHeads(old.customerBytes.size(), 0);
  // Starts at 2, so record 1 goes into the copy exactly as it was read.
  for (size_t r = 2; r < old.customerBytes.size(); ++r) {
    std::string& bytes = old.customerBytes[r];
    bytes.resize(static_cast<size_t>(customers::kCustomerRecordLength), '\0');
    oldHeads[r] = bytes::GetI16(bytes, kHeadOffset);
    bytes::PutI16(bytes, kHeadOffset, 0);
  }
  for (int k = 1; k <= walkedCustomers; ++k) {
    const CustomerChainMap map = ReadChainMap(k);
    std::string& bytes = old.customerBytes[static_cast<size_t>(map.CustomerRecord)];
    bytes::PutI16(bytes, kHeadOffset, map.ChainHead);
    // A latest date equal to the cut-off does not count as inactive. With cut-off 961130, a latest
    // posting of 950101 marks the customer and 961202 does not; no postings at all gives "000000",
    // which marks it as well.
    if (dorva && bytes.substr(0, 6) != kCashCustomer &&
        LatestStoredPostingDate(old, oldHeads[static_cast<size_t>(map.CustomerRecord)]) < cutOff)
      bytes.replace(kBillToOffset, 6, customers::kDeletedCustomerMarker);
  }
  files::RecordFile& file = files::OpenRecordNumber(kNewCustomerFile, dosName, customers::kCustomerRecordLength);
  for (size_t r = 1; r < old.customerBytes.size(); ++r) file.Write(static_cast<int64_t>(r), old.customerBytes[r]);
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
  const bool dorva = IsDorvaKel();
  OldFiles old = errors::Guard(steps::kRemovePaid, [&] {
    // The work files must be open before the walk, which writes groups and chain map records from
    // its first customer on.
    OpenPaidInvoiceWorkFiles();
    return ReadOldFiles();
  });
  const Walked walked =
      errors::Guard(steps::kRemovePaid, [&] { return CopyKeptGroups(old, rebuild->NewDosName(1), cutOff, dorva); });
  files::CloseNumber(records::kLedgerFileNumber);
  // Returns before the customer copy is written and before the commit, so the old files and the
  // ledger count in Peno() stay as they were.
  if (!walked.fault.empty()) {
    files::CloseNumber(kNewLedgerFile);
    rebuild.reset();
    customers::OpenCustomerFile();
    screen::Beep();
    PressSpace(walked.fault, 24, Common().ShadowColour);
    return;
  }
  screen::PrintAt(20, 32, std::string(6, ' '));
  screen::PrintAt(20, 41, std::string(30, ' '));
  screen::PrintAt(21, 32, std::string(6, ' '));
  screen::PrintAt(21, 46, std::string(8, ' '));
  errors::Guard(steps::kRemovePaid, [&] {
    WriteNewCustomers(rebuild->NewDosName(0), old, walked.customers, cutOff, dorva);
    rebuild->Commit();
  });
  rebuild.reset();
  customers::OpenCustomerFile();
  Peno().ledgerCount = walked.postings;
  BeepFinished(Utility::kRemovePaidInvoices);
}

// No file is rebuilt until the date has been accepted and the question answered with "Y". With a
// today of 961215 the proposed cut-off is 961130.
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
