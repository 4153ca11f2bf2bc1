#include "programs/customers/form/customer_maintenance.h"

#include <set>

#include "lib/common/shared_common.h"
#include "lib/index/index_entry.h"
#include "lib/index/index_search.h"
#include "lib/screen_io/messages.h"
#include "platform/screen/screen.h"
#include "programs/customers/form/customer_fields.h"
#include "programs/customers/form/order_and_log_files.h"
#include "programs/customers/index/customer_files.h"
#include "programs/customers/index/customer_index.h"
#include "programs/customers/index/index_merge.h"

namespace hal::customers {

namespace {

constexpr int kMessageRow = 24;
// Messages of MESS.
constexpr int kMsgShipTos = 24, kMsgLedger = 25, kMsgOrders = 26, kMsgHistory = 27,
              kMsgConfirmDelete = 28, kMsgDeleted = 29, kMsgShuffling = 30;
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

void ReleaseCustomerFile() {
  UnlockCustomerFile();
  OpenCustomerFile();
}

void ReleaseCustomerIndex() {
  UnlockCustomerIndex();
  OpenCustomerIndex();
}

void AddToActiveCount(int change) {
  CustomerFileHeader header = ReadCustomerFileHeader();
  header.ActiveCount += change;
  WriteCustomerFileHeader(header);
}

// Whether the index holds an entry for `code`, live or deleted (a deleted
// one is reused by the add and needs no new place).
bool HasEntryForCode(const std::string& code, const index::TwoListCounts& counts) {
  for (int list : {-kCustomerIndexFile, kCustomerIndexFile}) {
    const int count = list < 0 ? counts.sortedCount : counts.overflowCount;
    int found = 0, position = 0, recordNumber = 0;
    IndexBinarySearch(-kCustomerCodeWidth, 0, count, list, code, found, position, recordNumber);
    if (found != 0) return true;
  }
  return false;
}

// Marks the record appended for a customer that was never indexed (or whose
// entry was just negated) as deleted. The caller holds the index lock.
void MarkRecordDeleted(int recordNumber) {
  LockCustomerFile();
  CustomerRecord customer = ReadCustomer(recordNumber);
  customer.BillToCode = std::string(kDeletedCustomerMarker);
  WriteCustomer(recordNumber, customer);
  ReleaseCustomerFile();
}

// Step 2 of the add: the new customer's record appended at RecordCount + 2.
// Returns its record number, 0 when the file has no record number left.
int AppendCustomer(const WorkingValues& w) {
  LockCustomerFile();
  CustomerFileHeader header = ReadCustomerFileHeader();
  const int recordNumber = NextCustomerRecord(header);
  if (recordNumber != 0) {
    WriteCustomer(recordNumber, StoreCustomerFields(w));
    header.RecordCount += 1;
    WriteCustomerFileHeader(header);
  }
  ReleaseCustomerFile();
  return recordNumber;
}

// Step 3 of the add: the code indexed, searched again under the lock.
AddOutcome IndexNewCustomer(const std::string& code, int recordNumber) {
  LockCustomerIndex();
  const index::TwoListCounts counts = ReadIndexCounts();
  AddOutcome outcome = AddOutcome::kSaved;
  if (FindShipTo(code).Found()) {
    outcome = AddOutcome::kAlreadyOnFile;
  } else if (counts.overflowCount >= index::kOverflowListCapacity &&
             !HasEntryForCode(code, counts)) {
    outcome = AddOutcome::kIndexFull;
  }
  if (outcome != AddOutcome::kSaved) {
    MarkRecordDeleted(recordNumber);
    ReleaseCustomerIndex();
    return outcome;
  }
  // Counted while the index stays locked: a merge (which locks the index
  // first) sees either neither the entry nor the count, or both.
  LockCustomerFile();
  AddToActiveCount(1);
  ReleaseCustomerFile();
  // The add runs under the lock held here; it unlocks and reopens the index.
  const AddResult added = AddIndexEntry(code, recordNumber);
  if (added != AddResult::kAdded && added != AddResult::kReused) {
    // Not expected with the checks above under the same lock; undo.
    LockCustomerIndex();
    LockCustomerFile();
    AddToActiveCount(-1);
    ReleaseCustomerFile();
    MarkRecordDeleted(recordNumber);
    ReleaseCustomerIndex();
    return added == AddResult::kAlreadyLive ? AddOutcome::kAlreadyOnFile : AddOutcome::kIndexFull;
  }
  return AddOutcome::kSaved;
}

// Step 5 of the add: the new customer marked deleted, record and entry.
void CancelNewCustomer(const std::string& code, int recordNumber) {
  LockCustomerIndex();
  // Another station may have deleted it meanwhile; then nothing is left to do.
  if (DeleteIndexEntry(code)) {
    LockCustomerFile();
    CustomerRecord customer = ReadCustomer(recordNumber);
    customer.BillToCode = std::string(kDeletedCustomerMarker);
    WriteCustomer(recordNumber, customer);
    AddToActiveCount(-1);
    ReleaseCustomerFile();
  }
  ReleaseCustomerIndex();
}

// Links the new ship-to in `recordNumber` into the bill-to's chain in code
// order. The caller holds the lock on ARCUSTS.
void LinkShipTo(int billToRecord, int recordNumber, const std::string& code) {
  const ShipToInsertPoint at = FindShipToInsertPoint(billToRecord, code);
  const int linkHolder = at.predecessor > 0 ? at.predecessor : billToRecord;
  CustomerRecord holder = ReadCustomer(linkHolder);
  const int next = at.predecessor > 0 ? holder.ShipToLink : at.successor;
  holder.ShipToLink = recordNumber;
  WriteCustomer(linkHolder, holder);
  CustomerRecord added = ReadCustomer(recordNumber);
  added.ShipToLink = next;
  WriteCustomer(recordNumber, added);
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

// Step 6 of the add: the form written into the new record, which has been
// live since it was appended: the fields other programs keep are taken as
// they are on disk now, so that a posting made meanwhile stays. A new
// ship-to is saved only while its bill-to is still on file: the index is
// locked first (as by a deletion), so that the bill-to cannot be deleted
// between the check and the link; when it is gone, the new ship-to is
// marked deleted as a cancelled one is.
AddOutcome SaveNewCustomer(CustomerForm& form, int recordNumber) {
  const bool isShipTo = form.shipToCode != form.billToCode;
  if (isShipTo) LockCustomerIndex();
  LockCustomerFile();
  const CustomerRecord onDisk = ReadCustomer(recordNumber);
  AddOutcome outcome = AddOutcome::kSaved;
  int billToRecord = 0;
  if (onDisk.IsDeleted()) {
    outcome = AddOutcome::kGone;
  } else if (isShipTo) {
    billToRecord = LiveBillToRecord(form.billToCode);
    if (billToRecord == 0) outcome = AddOutcome::kBillToGone;
  }
  if (outcome == AddOutcome::kSaved) {
    form.w[1] = CustomerCode(form.shipToCode);
    form.w[2] = CustomerCode(form.billToCode);
    TakeFieldsKeptByOthers(onDisk, form.w);
    form.w[40] = std::string(kMarkAdded);
    WriteCustomer(recordNumber, StoreCustomerFields(form.w));
    if (isShipTo) LinkShipTo(billToRecord, recordNumber, form.shipToCode);
  } else if (outcome == AddOutcome::kBillToGone && DeleteIndexEntry(form.shipToCode)) {
    CustomerRecord deleted = onDisk;
    deleted.BillToCode = std::string(kDeletedCustomerMarker);
    WriteCustomer(recordNumber, deleted);
    AddToActiveCount(-1);
  }
  ReleaseCustomerFile();
  if (isShipTo) {
    ReleaseCustomerIndex();
  } else {
    OpenCustomerIndex();
  }
  return outcome;
}

}  // namespace

ShipToInsertPoint FindShipToInsertPoint(int billToRecord, const std::string& code) {
  ShipToInsertPoint at;
  const std::string key = CustomerCode(code);
  int next = ReadCustomer(billToRecord).ShipToLink;
  // A damaged chain that leads back on itself ends where it repeats.
  std::set<int> seen{billToRecord};
  while (next > 0 && seen.insert(next).second) {
    const CustomerRecord shipTo = ReadCustomer(next);
    if (shipTo.ShipToCode < key) {
      at.predecessor = next;
      next = shipTo.ShipToLink;
    } else {
      break;
    }
  }
  at.successor = next;
  return at;
}

AddOutcome AddCustomer(CustomerForm& form) {
  const std::string shipTo = CustomerCode(form.shipToCode);
  NewCustomerValues(form, shipTo, form.billToCode, form.w);

  // A full overflow list (only when merges failed to run) is merged first.
  if (ReadIndexCounts().overflowCount >= index::kOverflowListCapacity)
    ShuffleIndicesIfDue(form.Message(kMsgShuffling));
  const int recordNumber = AppendCustomer(form.w);
  AddOutcome outcome = AddOutcome::kFileFull;
  if (recordNumber != 0) outcome = IndexNewCustomer(shipTo, recordNumber);
  switch (outcome) {
    case AddOutcome::kFileFull:
      Refuse(form.FormMessage(kMsgFileFull));
      break;
    case AddOutcome::kIndexFull:
      Refuse(form.FormMessage(kMsgIndexFull));
      break;
    case AddOutcome::kAlreadyOnFile:
      Refuse("'" + shipTo + form.FormMessage(kMsgAlreadyOnFile));
      break;
    default:
      form.recordNumber = recordNumber;
      if (CustomerFormEditor(form) != 0) {
        CancelNewCustomer(shipTo, recordNumber);
        outcome = AddOutcome::kCancelled;
      } else {
        outcome = SaveNewCustomer(form, recordNumber);
        if (outcome == AddOutcome::kBillToGone) Refuse(form.FormMessage(kMsgBillToGone));
        // Another station deleted the new customer while it was edited.
        if (outcome == AddOutcome::kGone) Refuse("'" + shipTo + form.FormMessage(kMsgGoneMeanwhile));
      }
      break;
  }
  form.w[1].clear();
  form.w[2].clear();
  if (LastOverflowCount() >= kMergeThreshold) ShuffleIndicesIfDue(form.Message(kMsgShuffling));
  return outcome;
}

UpdateOutcome UpdateCustomer(CustomerForm& form) {
  if (CustomerFormEditor(form) != 0) return UpdateOutcome::kCancelled;
  LockCustomerIndex();
  LockCustomerFile();
  ReadIndexCounts();
  ReadCustomerFileHeader();
  const IndexFind found = FindShipTo(form.shipToCode);
  // Deleted meanwhile, or deleted and added again as another customer.
  const bool gone =
      !found.Found() || (form.recordNumber >= 2 && found.recordNumber != form.recordNumber);
  if (!gone) {
    const CustomerRecord onDisk = ReadCustomer(found.recordNumber);
    form.w[1] = CustomerCode(form.shipToCode);
    form.w[2] = CustomerCode(form.billToCode);
    TakeFieldsKeptByOthers(onDisk, form.w);
    WriteCustomer(found.recordNumber, StoreCustomerFields(form.w));
  }
  ReleaseCustomerFile();
  ReleaseCustomerIndex();
  if (gone) Refuse("'" + CustomerCode(form.shipToCode) + form.FormMessage(kMsgGoneMeanwhile));
  return gone ? UpdateOutcome::kGone : UpdateOutcome::kSaved;
}

DeleteOutcome DeleteCustomer(CustomerForm& form) {
  const SharedCommon& c = Common();
  const std::string code = CustomerCode(form.shipToCode);
  LockCustomerIndex();
  LockCustomerFile();
  OpenAndLockOrderHeaders();
  ReadIndexCounts();
  const CustomerFileHeader header = ReadCustomerFileHeader();
  const IndexFind found = FindShipTo(code);
  DeleteOutcome outcome = DeleteOutcome::kGone;
  if (found.Found()) {
    const CustomerRecord customer = ReadCustomer(found.recordNumber);
    int refusal = 0;
    if (customer.IsBillTo() && customer.ShipToLink > 0) {
      std::set<int> seen{found.recordNumber};
      for (int next = customer.ShipToLink; next > 0 && seen.insert(next).second;) {
        const CustomerRecord shipTo = ReadCustomer(next);
        if (!shipTo.IsDeleted()) {
          refusal = kMsgShipTos;
          break;
        }
        next = shipTo.ShipToLink;
      }
    }
    // The last refusal found wins: open orders over ledger entries over
    // ship-tos.
    if (customer.LedgerChainHead > 0) refusal = kMsgLedger;
    if (customer.OrderChainHead > 0 && HasOpenOrders(customer.OrderChainHead))
      refusal = kMsgOrders;
    if (refusal != 0) {
      Refuse(form.Message(refusal));
      outcome = DeleteOutcome::kRefused;
    } else {
      if (customer.SalesHistoryRec1 > 0 || customer.SalesHistoryRec2 > 0 ||
          customer.SalesHistoryRec3 > 0)
        PressSpace(form.Message(kMsgHistory), kMessageRow, c.ShadowColour);
      int column = 0;
      std::string answer;
      YesNoPrompt(form.Message(kMsgConfirmDelete), kMessageRow, column, -1, answer,
                  c.ShadowColour);
      outcome = DeleteOutcome::kDeclined;
      if (answer == "Y") {
        DeleteIndexEntry(code);
        CustomerRecord deleted = customer;
        deleted.BillToCode = std::string(kDeletedCustomerMarker);
        WriteCustomer(found.recordNumber, deleted);
        CustomerFileHeader counted = header;
        counted.ActiveCount -= 1;
        WriteCustomerFileHeader(counted);
        if (form.deletionLog) LogDeletedCustomer(code);
        PressSpace("'" + code + form.Message(kMsgDeleted), kMessageRow, 0);
        outcome = DeleteOutcome::kDeleted;
      }
      ClearMessageRow();
    }
  }
  UnlockAndCloseOrderHeaders();
  ReleaseCustomerFile();
  ReleaseCustomerIndex();
  return outcome;
}

}  // namespace hal::customers
