/*
 * Copies the customers still in use into a new index and a new customer file, then swaps both in
 * with one commit. The walk over the old index yields customers in code order, and a customer's
 * place in that list fixes everything after it: element k becomes customer record k + 2, which is
 * the number the new index entry and the ship-to links carry. Linking therefore has to follow the
 * filtering and precede the writing. A fault found during the walk ends the work before either new
 * file is opened. The program's counts are set once the new files are in place.
 */
#include "programs/utilities/PENO/remove_deleted_customers.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/index/index_entry.h"
#include "lib/index/index_walk.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/screen_io/messages.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"
#include "platform/files/rebuild.h"
#include "platform/screen/screen.h"
#include "programs/utilities/PENO/explanation_screen.h"
#include "programs/utilities/PENO/peno_messages.h"
#include "programs/utilities/PENO/peno_state.h"
#include "programs/utilities/PENO/peno_steps.h"

namespace hal::peno {

namespace {

constexpr int kProgressRow = 18;
// Numbers for the two new files, which are open at the same time as the old index and customer
// file and so need numbers of their own.
constexpr int kNewIndexFile = 7;
constexpr int kNewCustomerFile = 8;
constexpr int kConnectingMessage = 12;
constexpr int kCleaningUpMessage = 13;

using customers::CustomerRecord;

void ShowCopied(const CustomerRecord& customer) {
  screen::PrintAt(kProgressRow, 33, customer.ShipToCode);
  screen::PrintAt(kProgressRow, 40, customer.CustomerName);
}

struct CopyList {
  std::vector<CustomerRecord> customers;
  std::string fault;
};

// A customer can be deleted in two ways. The walk already passes over entries with a negative
// record number; this drops records whose bill-to holds the deletion marker though their entry is
// live. A fault from the walk is handed on with whatever was read before it.
CopyList ReadLiveCustomers() {
  IndexedCustomers walked = ReadIndexedCustomers(nullptr);
  CopyList list{{}, walked.fault};
  for (CustomerRecord& c : walked.customers) {
    if (c.BillToCode == customers::kDeletedCustomerMarker) continue;
    // Shown before the move, which may leave the strings of `c` empty.
    ShowCopied(c);
    list.customers.push_back(std::move(c));
  }
  return list;
}

// Bytes 0-1 hold the overflow count, now 0, and bytes 2-3 the sorted count. Bytes 4-7 come from
// the old header, or stay blank if that is shorter than 8 bytes.
std::string NewIndexHeader(int count, const std::string& oldHeader) {
  std::string r(static_cast<size_t>(customers::kCustomerIndexRecordLength), ' ');
  bytes::PutI16(r, 0, 0);
  bytes::PutI16(r, 2, count);
  if (oldHeader.size() >= 8) r.replace(4, 4, oldHeader, 4, 4);
  return r;
}

// Both counts at the front become the new number of customers; the rest of the old header is kept,
// padded or cut to one record length.
std::string NewCustomerHeader(int count, std::string oldHeader) {
  oldHeader.resize(static_cast<size_t>(customers::kCustomerRecordLength), ' ');
  bytes::PutI16(oldHeader, 0, count);
  bytes::PutI16(oldHeader, 2, count);
  return oldHeader;
}

// Needs the old files open under their usual numbers, because both new headers are built from the
// old ones. The list must already be linked, as each record is written just as it stands.
void WriteNewFiles(const files::Rebuild& rebuild, const std::vector<CustomerRecord>& list) {
  const int n = static_cast<int>(list.size());
  files::RecordFile& oldIndex = files::RecordNumber(customers::kCustomerIndexFile);
  files::RecordFile& oldCustomers = files::RecordNumber(customers::kCustomerFile);
  files::RecordFile& newIndex =
      files::OpenRecordNumber(kNewIndexFile, rebuild.NewDosName(0), customers::kCustomerIndexRecordLength);
  files::RecordFile& newCustomers =
      files::OpenRecordNumber(kNewCustomerFile, rebuild.NewDosName(1), customers::kCustomerRecordLength);
  newIndex.Write(1, NewIndexHeader(n, oldIndex.Read(1)));
  const std::string empty = index::EncodeEntry({"", "", 0}, customers::kCustomerCodeWidth, 0);
  // The overflow area keeps its full size with blank entries naming record 0, so that the sorted
  // list starts at its fixed record.
  for (int r = index::kOverflowListFirstRecord; r < index::kMainListFirstRecord; ++r) newIndex.Write(r, empty);
  newCustomers.Write(1, NewCustomerHeader(n, oldCustomers.Read(1)));
  for (int k = 0; k < n; ++k) {
    const CustomerRecord& c = list[static_cast<size_t>(k)];
    newIndex.Write(index::kMainListFirstRecord + k,
                   index::EncodeEntry({c.ShipToCode, "", k + 2}, customers::kCustomerCodeWidth, 0));
    newCustomers.Write(k + 2, c.Encode());
  }
  // Both new files are closed before the caller commits them.
  files::CloseNumber(kNewCustomerFile);
  files::CloseNumber(kNewIndexFile);
}

// The relink and clean-up lines, one customer at a time: each connected
// ship-to with its bill-to inside the brackets of the relink line, then every
// customer of the new file on the clean-up line.
void ShowRelinkLines(const std::vector<CustomerRecord>& list, const std::vector<ShipToConnection>& connected) {
  const std::string blanks(77, ' ');
  const std::string connecting = Text(kConnectingMessage);
  // The codes go just after the brackets found in the message text. With the bracket at offset 19
  // of a text printed from column 17, the code starts at column 17 + 19 + 1 = 37. A message
  // without a bracket leaves that code out.
  const size_t first = connecting.find('[');
  const size_t second = first == std::string::npos ? first : connecting.find('[', first + 1);
  screen::PrintAt(kProgressRow, 2, blanks);
  screen::PrintAt(kProgressRow, 17, connecting);
  for (const ShipToConnection& c : connected) {
    if (first != std::string::npos)
      screen::PrintAt(kProgressRow, 17 + static_cast<int>(first) + 1, list[c.shipTo].ShipToCode);
    if (second != std::string::npos)
      screen::PrintAt(kProgressRow, 17 + static_cast<int>(second) + 1, list[c.billTo].BillToCode);
  }
  screen::PrintAt(kProgressRow, 2, blanks);
  screen::PrintAt(kProgressRow, 12, Text(kCleaningUpMessage) + " [      -                              ]");
  for (const CustomerRecord& c : list) {
    screen::PrintAt(kProgressRow, 34, c.ShipToCode);
    screen::PrintAt(kProgressRow, 41, c.CustomerName);
  }
}

}  // namespace

bool RebuildWithoutDeletedCustomers() {
  // This process's own opens are closed first: both files are taken.
  files::CloseNumber(customers::kCustomerIndexFile);
  files::CloseNumber(customers::kCustomerFile);
  std::unique_ptr<files::Rebuild> rebuild;
  errors::Guard(steps::kRemoveDeleted, [&] {
    // The order matters: target 0 is the index and target 1 the customer file, and WriteNewFiles
    // asks for the new names by these numbers.
    rebuild = std::make_unique<files::Rebuild>(std::vector<files::RebuildTarget>{
        {customers::CustomerIndexName()}, {customers::CustomerFileName()}});
  });
  customers::OpenCustomerIndexAsItIs();
  customers::OpenCustomerFile();
  CopyList list = errors::Guard(steps::kRemoveDeleted, [&] { return ReadLiveCustomers(); });
  if (!list.fault.empty()) {
    // Dropped without a commit, and before the files are opened again in the usual way for the
    // rest of the program.
    rebuild.reset();
    customers::OpenCustomerIndex();
    customers::OpenCustomerFile();
    screen::Beep();
    PressSpace(list.fault, 24, Common().ShadowColour);
    return false;
  }
  const std::vector<ShipToConnection> connected = RelinkShipToChains(list.customers);
  errors::Guard(steps::kRemoveDeleted, [&] {
    WriteNewFiles(*rebuild, list.customers);
    rebuild->Commit();
  });
  rebuild.reset();
  customers::OpenCustomerIndex();
  customers::OpenCustomerFile();
  // Drawn after the commit from the finished list; the linking these lines report was done in
  // memory before the files were written.
  ShowRelinkLines(list.customers, connected);
  PenoState& state = Peno();
  // The new index has an empty overflow list, so the sorted, customer and active counts are all
  // the length of the copied list.
  state.overflowCount = 0;
  state.sortedCount = static_cast<int>(list.customers.size());
  state.customerCount = state.sortedCount;
  state.activeCount = state.sortedCount;
  return true;
}

// Steps through the sorted and overflow lists together in key order. The position and flag
// variables carry the walk from one IndexNextKey call to the next, so they must live outside the
// loop. On a fault the customers read so far are returned with it, so callers must test `fault`
// before using the list.
IndexedCustomers ReadIndexedCustomers(void (*each)(const CustomerRecord&)) {
  IndexedCustomers list;
  const index::TwoListCounts counts = customers::ReadIndexCounts();
  const int lastRecord = static_cast<int>(files::RecordNumber(customers::kCustomerFile).RecordCount());
  bool fromMain = false, fromOverflow = false;
  int recordNumber = 0;
  float mainPosition = 0, overflowPosition = 0;
  std::string key(customers::kCustomerCodeWidth, ' ');
  for (;;) {
    IndexNextKey(customers::kCustomerCodeWidth, 0, customers::kCustomerIndex.Walked(), 1, 1, counts.sortedCount,
                 counts.overflowCount, fromMain, fromOverflow, mainPosition, overflowPosition, recordNumber, key);
    // Record 0 with an empty key is the end of both lists; record 0 or below with a key is an
    // entry to pass over.
    if (recordNumber == 0 && key.empty()) return list;
    if (recordNumber <= 0) continue;
    const std::string code = customers::CustomerCode(key);
    // Record 1 is the header, so an entry naming it is as wrong as one past the end.
    if (recordNumber < 2 || recordNumber > lastRecord) {
      list.fault = "Customer " + code + " names record " + std::to_string(recordNumber) + " beyond the customer file";
      return list;
    }
    CustomerRecord customer = customers::ReadCustomer(recordNumber);
    if (customer.ShipToCode != code) {
      list.fault = "Customer " + code + " names record " + std::to_string(recordNumber) + " of customer " +
                   customer.ShipToCode;
      return list;
    }
    if (each) each(customer);
    list.records.push_back(recordNumber);
    list.customers.push_back(std::move(customer));
  }
}

// The list must be in ascending ShipToCode order, since bill-tos are found by binary search. While
// the loop runs, a bill-to's RelinkTail holds the last record of its chain, so appending needs no
// walk along it. For P, PA, PB, PC in records 2 to 5, PA sets P's link and tail to 3, PB sets PA's
// link to 4 and PC sets PB's link to 5, giving links 3, 4, 5, 0.
std::vector<ShipToConnection> RelinkShipToChains(std::vector<CustomerRecord>& list) {
  std::vector<ShipToConnection> connected;
  std::vector<std::string> codes;
  codes.reserve(list.size());
  for (CustomerRecord& c : list) {
    // Old links are record numbers of the old file. A leftover value would also make the test for
    // an empty chain below fail.
    c.ShipToLink = 0;
    c.RelinkTail = 0;
    codes.push_back(c.ShipToCode);
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const CustomerRecord& shipTo = list[i];
    // A customer billed to itself is on nobody's chain.
    if (shipTo.ShipToCode == shipTo.BillToCode || shipTo.BillToCode == customers::kDeletedCustomerMarker) continue;
    const auto found = std::lower_bound(codes.begin(), codes.end(), shipTo.BillToCode);
    if (found == codes.end() || *found != shipTo.BillToCode) continue;
    const size_t billToAt = static_cast<size_t>(found - codes.begin());
    connected.push_back({i, billToAt});
    CustomerRecord& billTo = list[billToAt];
    const int record = static_cast<int>(i) + 2;
    if (billTo.ShipToLink == 0) {
      billTo.ShipToLink = record;
      billTo.RelinkTail = record;
    } else {
      const int tail = billTo.RelinkTail;
      billTo.RelinkTail = record;
      // Record numbers start at 2 for element 0, hence the tail less 2.
      list[static_cast<size_t>(tail - 2)].ShipToLink = record;
    }
  }
  for (CustomerRecord& c : list) c.RelinkTail = 0;
  return connected;
}

void RemoveDeletedCustomers() {
  errors::EnterStep(steps::kRemoveDeleted);
  ShowExplanation(Utility::kRemoveDeletedCustomers);
  if (ConfirmUtility(Utility::kRemoveDeletedCustomers) != "Y") return;
  const SharedCommon& c = Common();
  screen::Color(c.NormalColour, c.BackColour);
  screen::PrintAt(kProgressRow, 12, Text(kWorkingOnCustomer) + " [      -                              ]");
  screen::PrintAt(20, 23, Text(kBeepWhenFinished));
  // After a fault the rebuild has already beeped and shown its message, so the finishing beeps are
  // left out.
  if (RebuildWithoutDeletedCustomers()) BeepFinished(Utility::kRemoveDeletedCustomers);
}

}  // namespace hal::peno
