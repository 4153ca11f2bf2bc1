#include "programs/customers/DASK/form/customer_maintenance.h"

#include <set>

#include "lib/common/shared_common.h"
#include "lib/index/index_entry.h"
#include "lib/index/index_search.h"
#include "lib/screen_io/messages.h"
#include "platform/screen/screen.h"
#include "programs/customers/DASK/form/customer_fields.h"
#include "lib/records/customers/order_and_log_files.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/customer_locks.h"
#include "lib/records/customers/index_merge.h"

namespace hal::customers {

namespace {

constexpr int kMessageRow = 24;
// Messages of MESS.
constexpr int kMsgShipTos = 24, kMsgLedger = 25, kMsgOrders = 26, kMsgHistory = 27,
              kMsgConfirmDelete = 28, kMsgDeleted = 29, kMsgShuffling = 30,
              kMsgIndexDamaged = 51;
// Messages of DFMS.
constexpr int kMsgAlreadyOnFile = 1, kMsgFileFull = 2, kMsgIndexFull = 3, kMsgBillToGone = 4,
              kMsgGoneMeanwhile = 5;

void ClearMessageRow() {
  screen::SetForeground(Common().NormalColour);
  screen::PrintAt(kMessageRow, 1, std::string(79, ' '));
}

void Refuse(const std::string& text) {
  screen::Beep();
  PressSpace(text, kMessageRow, Common().ShadowColour);
}

// After the locked writes both files are opened again, so that other
// workstations see them.
void ReopenCustomerFiles() {
  OpenCustomerFile();
  OpenCustomerIndex();
}

void AddToActiveCount(int change) {
  CustomerFileHeader header = ReadCustomerFileHeader();
  header.ActiveCount += change;
  WriteCustomerFileHeader(header);
}

// Step 2 of the add: the new customer's record appended at RecordCount + 2,
// marked deleted: until its save makes it live together with its index
// entry, a stop anywhere leaves a deleted record that no live entry names.
// Returns its record number, 0 when the file has no record number left.
int AppendCustomer(const WorkingValues& w) {
  const int recordNumber = records::WithLocks({CustomerFileTarget()}, [&] {
    CustomerFileHeader header = ReadCustomerFileHeader();
    const int next = NextCustomerRecord(header);
    if (next != 0) {
      CustomerRecord appended = StoreCustomerFields(w);
      appended.BillToCode = std::string(kDeletedCustomerMarker);
      WriteCustomer(next, appended);
      header.RecordCount += 1;
      WriteCustomerFileHeader(header);
    }
    return next;
  });
  OpenCustomerFile();
  return recordNumber;
}

AddOutcome OutcomeOf(AddResult added) {
  switch (added) {
    case AddResult::kAdded:
    case AddResult::kReused: return AddOutcome::kSaved;
    case AddResult::kAlreadyLive: return AddOutcome::kAlreadyOnFile;
    case AddResult::kIndexDamaged: return AddOutcome::kIndexDamaged;
    case AddResult::kRecordOutOfRange: return AddOutcome::kFileFull;
    case AddResult::kOverflowFull: break;
  }
  return AddOutcome::kIndexFull;
}

// The live bill-to record of `billToCode`, 0 when it has been deleted (or
// its code now belongs to a ship-to). The caller holds the index lock.
int LiveBillToRecord(const std::string& billToCode) {
  const IndexFind found = FindShipTo(billToCode);
  if (!found.Found()) return 0;
  const CustomerRecord billTo = ReadCustomer(found.recordNumber);
  const bool live = billTo.IsBillTo() && !billTo.IsDeleted() &&
                    billTo.ShipToCode == CustomerCode(billToCode);
  return live ? found.recordNumber : 0;
}

// Step 6 of the add: the form written into the new record, which becomes
// live only here, under the locks on ARINDEX and ARCUSTS. The fields other
// programs keep are taken as they are on disk now. A new ship-to is saved
// only while its bill-to is still on file.
//
// The writes come in an order in which a stop after any of them leaves the
// files readable and whole: the record (still marked deleted) with its
// values and its place in the chain; the link to it in the chain (a deleted
// ship-to in a chain is allowed); its index entry; its bill-to code, which
// makes it live; ActiveCount. Between the entry and ActiveCount the count
// is one short of the live entries, which DASK's start-up repairs
// (RepairInterruptedSaves): an entry naming a record not yet live is marked
// deleted again, a live one is counted.
AddOutcome SaveNewCustomerLocked(CustomerForm& form, int recordNumber) {
  const bool isShipTo = form.shipToCode != form.billToCode;
  const std::string code = CustomerCode(form.shipToCode);
  AddOutcome outcome = AddOutcome::kSaved;
  int billToRecord = 0;
  if (!IndexCountsFit(ReadIndexCounts())) {
    outcome = AddOutcome::kIndexDamaged;
  } else if (FindShipTo(code).Found()) {
    // Another station added the code while the form was open.
    outcome = AddOutcome::kAlreadyOnFile;
  } else if (isShipTo) {
    billToRecord = LiveBillToRecord(form.billToCode);
    if (billToRecord == 0) outcome = AddOutcome::kBillToGone;
  }
  if (outcome == AddOutcome::kSaved) {
    const CustomerRecord onDisk = ReadCustomer(recordNumber);
    form.w["ShipToCode"] = code;
    form.w["BillToCode"] = CustomerCode(form.billToCode);
    TakeFieldsKeptByOthers(onDisk, form.w);
    form.w["ChangeMark"] = std::string(kMarkAdded);
    CustomerRecord saved = StoreCustomerFields(form.w);
    int linkHolder = 0;
    if (isShipTo) {
      const ShipToInsertPoint at = FindShipToInsertPoint(billToRecord, code);
      linkHolder = at.predecessor > 0 ? at.predecessor : billToRecord;
      saved.ShipToLink = at.predecessor > 0 ? ReadCustomer(linkHolder).ShipToLink : at.successor;
    }
    CustomerRecord notYetLive = saved;
    notYetLive.BillToCode = std::string(kDeletedCustomerMarker);
    WriteCustomer(recordNumber, notYetLive);
    if (isShipTo) {
      CustomerRecord holder = ReadCustomer(linkHolder);
      holder.ShipToLink = recordNumber;
      WriteCustomer(linkHolder, holder);
    }
    const AddResult added = AddIndexEntryLocked(code, recordNumber);
    outcome = OutcomeOf(added);
    if (outcome == AddOutcome::kSaved) {
      WriteCustomer(recordNumber, saved);
      AddToActiveCount(1);
    }
  }
  return outcome;
}

AddOutcome SaveNewCustomer(CustomerForm& form, int recordNumber) {
  const AddOutcome outcome =
      WithCustomerFilesLocked([&] { return SaveNewCustomerLocked(form, recordNumber); });
  ReopenCustomerFiles();
  return outcome;
}

}  // namespace

AddOutcome AddCustomer(CustomerForm& form) {
  const std::string shipTo = CustomerCode(form.shipToCode);
  NewCustomerValues(form, shipTo, form.billToCode, form.w);

  AddOutcome outcome = AddOutcome::kSaved;
  // Counts that do not fit the file are found before anything is written.
  if (!IndexCountsFit(ReadIndexCounts())) outcome = AddOutcome::kIndexDamaged;
  // A full overflow list (only when merges failed to run) is merged first.
  if (outcome == AddOutcome::kSaved &&
      ReadIndexCounts().overflowCount >= index::kOverflowListCapacity)
    ShuffleIndicesIfDue(form.Message(kMsgShuffling));
  int recordNumber = 0;
  if (outcome == AddOutcome::kSaved) {
    recordNumber = AppendCustomer(form.w);
    outcome = recordNumber == 0 ? AddOutcome::kFileFull
                                : OutcomeOf(ReserveIndexEntry(shipTo, recordNumber));
  }
  if (outcome == AddOutcome::kSaved) {
    form.recordNumber = recordNumber;
    // Cancelled, or the program stopped while the form is open: the record
    // and the entry stay marked deleted, and nothing is counted.
    if (CustomerFormEditor(form)) {
      outcome = AddOutcome::kCancelled;
    } else {
      outcome = SaveNewCustomer(form, recordNumber);
    }
  }
  switch (outcome) {
    case AddOutcome::kFileFull: Refuse(form.FormMessage(kMsgFileFull)); break;
    case AddOutcome::kIndexFull: Refuse(form.FormMessage(kMsgIndexFull)); break;
    case AddOutcome::kIndexDamaged: Refuse(form.Message(kMsgIndexDamaged)); break;
    case AddOutcome::kAlreadyOnFile:
      Refuse("'" + shipTo + form.FormMessage(kMsgAlreadyOnFile));
      break;
    case AddOutcome::kBillToGone: Refuse(form.FormMessage(kMsgBillToGone)); break;
    case AddOutcome::kSaved:
    case AddOutcome::kCancelled: break;
  }
  form.w["ShipToCode"].clear();
  form.w["BillToCode"].clear();
  if (outcome != AddOutcome::kIndexDamaged && LastOverflowCount() >= kMergeThreshold)
    ShuffleIndicesIfDue(form.Message(kMsgShuffling));
  return outcome;
}

namespace {

// The update under the locks: whether the customer has gone meanwhile
// (nothing written then).
bool WriteUpdateLocked(CustomerForm& form) {
  ReadIndexCounts();
  ReadCustomerFileHeader();
  const IndexFind found = FindShipTo(form.shipToCode);
  // Deleted meanwhile, or deleted and added again as another customer.
  const bool gone =
      !found.Found() || (form.recordNumber >= 2 && found.recordNumber != form.recordNumber);
  if (!gone) {
    const CustomerRecord onDisk = ReadCustomer(found.recordNumber);
    form.w["ShipToCode"] = CustomerCode(form.shipToCode);
    form.w["BillToCode"] = CustomerCode(form.billToCode);
    TakeFieldsKeptByOthers(onDisk, form.w);
    if (form.loaded) TakeFieldsChangedElsewhere(onDisk, *form.loaded, form.w);
    WriteCustomer(found.recordNumber, StoreCustomerFields(form.w));
  }
  return gone;
}

}  // namespace

UpdateOutcome UpdateCustomer(CustomerForm& form) {
  if (CustomerFormEditor(form) != 0) return UpdateOutcome::kCancelled;
  const bool gone = WithCustomerFilesLocked([&] { return WriteUpdateLocked(form); });
  ReopenCustomerFiles();
  if (gone) Refuse("'" + CustomerCode(form.shipToCode) + form.FormMessage(kMsgGoneMeanwhile));
  return gone ? UpdateOutcome::kGone : UpdateOutcome::kSaved;
}

namespace {

// The refusal message of a deletion of `customer` (record `recordNumber`),
// 0 when none: the last one found wins, open orders over ledger entries
// over ship-tos. ARCUSTS and IVTOP are locked by the caller.
int DeletionRefusal(const records::DataFile& orders, const CustomerRecord& customer, int recordNumber) {
  int refusal = 0;
  if (customer.IsBillTo() && customer.ShipToLink > 0) {
    std::set<int> seen{recordNumber};
    for (int next = customer.ShipToLink; next > 0 && seen.insert(next).second;) {
      const CustomerRecord shipTo = ReadCustomer(next);
      if (!shipTo.IsDeleted()) {
        refusal = kMsgShipTos;
        break;
      }
      next = shipTo.ShipToLink;
    }
  }
  if (customer.LedgerChainHead > 0) refusal = kMsgLedger;
  if (customer.OrderChainHead > 0 && HasOpenOrders(orders, customer.OrderChainHead)) refusal = kMsgOrders;
  return refusal;
}

// Runs `body` under the locks on ARINDEX, ARCUSTS and IVTOP (file 5,
// opened for it and closed afterwards), then opens the customer files again.
template <class F>
auto UnderDeletionLocks(F&& body) -> decltype(body(std::declval<const records::DataFile&>())) {
  auto result = WithCustomerFilesLocked([&] {
    records::DataFile orders = OpenOrderHeaders();
    auto checked = records::WithLocks({OrderHeaderLockTarget(orders)}, [&] { return body(orders); });
    orders.Close();
    return checked;
  });
  ReopenCustomerFiles();
  return result;
}

// What the checks under the locks found.
struct DeletionCheck {
  IndexFind found;
  CustomerRecord customer;
  int refusal = 0;
};

DeletionCheck CheckDeletion(const records::DataFile& orders, const std::string& code) {
  DeletionCheck check;
  ReadIndexCounts();
  ReadCustomerFileHeader();
  check.found = FindShipTo(code);
  if (check.found.Found()) {
    check.customer = ReadCustomer(check.found.recordNumber);
    check.refusal = DeletionRefusal(orders, check.customer, check.found.recordNumber);
  }
  return check;
}

// The deletion under the locks, after the checks repeated there found
// `now`.
DeleteOutcome DeleteIfStillAllowed(const CustomerForm& form, const std::string& code,
                                   const DeletionCheck& first, const DeletionCheck& now) {
  if (!now.found.Found() || now.found.recordNumber != first.found.recordNumber)
    return DeleteOutcome::kGone;
  if (now.refusal != 0) return DeleteOutcome::kRefused;
  // The count first, then the record, then the entry: a stop between
  // them leaves ActiveCount apart from the live entries, and the
  // start-up repair (RepairInterruptedSaves) either keeps the customer
  // (its record still live) or finishes the deletion.
  AddToActiveCount(-1);
  CustomerRecord deleted = now.customer;
  deleted.BillToCode = std::string(kDeletedCustomerMarker);
  WriteCustomer(now.found.recordNumber, deleted);
  DeleteIndexEntry(code);
  if (form.deletionLog) LogDeletedCustomer(code);
  return DeleteOutcome::kDeleted;
}

}  // namespace

// The checks run under the locks on ARINDEX, ARCUSTS and IVTOP; the locks
// are released before anything waits for the user's key, so that other
// stations can save meanwhile. After a Y the locks are taken again and the
// checks repeated on the files as they are then; the record, its entry and
// the count are written, and released, before "has been deleted." is shown.
DeleteOutcome DeleteCustomer(CustomerForm& form) {
  const SharedCommon& c = Common();
  const std::string code = CustomerCode(form.shipToCode);
  const DeletionCheck first =
      UnderDeletionLocks([&](const records::DataFile& orders) { return CheckDeletion(orders, code); });
  if (!first.found.Found()) return DeleteOutcome::kGone;
  if (first.refusal != 0) {
    Refuse(form.Message(first.refusal));
    return DeleteOutcome::kRefused;
  }
  const CustomerRecord& customer = first.customer;
  if (customer.SalesHistoryRec1 > 0 || customer.SalesHistoryRec2 > 0 ||
      customer.SalesHistoryRec3 > 0)
    PressSpace(form.Message(kMsgHistory), kMessageRow, c.ShadowColour);
  int column = 0;
  std::string answer;
  YesNoPrompt(form.Message(kMsgConfirmDelete), kMessageRow, column, true, answer, c.ShadowColour);
  DeleteOutcome outcome = DeleteOutcome::kDeclined;
  if (answer == "Y") {
    DeletionCheck now;
    outcome = UnderDeletionLocks([&](const records::DataFile& orders) {
      now = CheckDeletion(orders, code);
      return DeleteIfStillAllowed(form, code, first, now);
    });
    if (outcome == DeleteOutcome::kRefused) Refuse(form.Message(now.refusal));
    if (outcome == DeleteOutcome::kDeleted)
      PressSpace("'" + code + form.Message(kMsgDeleted), kMessageRow, 0);
  }
  ClearMessageRow();
  return outcome;
}

}  // namespace hal::customers
