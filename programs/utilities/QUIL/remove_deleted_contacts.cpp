/*
 * Rebuilds the sales-manager files without their deleted contacts and corrects the links in the
 * customer file. Pass 1 copies the contacts of the live index entries and notes each one's new
 * record number in contactMap. Pass 2 copies the action, memo and product chains of those
 * contacts, and pass 3 turns the customers' links into the new numbers, so both depend on that
 * map. The passes write to new files beside the old ones, and the commit at the end puts the new
 * set in place.
 */
#include "programs/utilities/QUIL/remove_deleted_contacts.h"

#include <memory>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/index/index_entry.h"
#include "lib/index_list/load_index_list.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/customer_walk.h"
#include "lib/records/sales_manager/sales_manager_records.h"
#include "lib/screen_io/messages.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"
#include "platform/files/rebuild.h"
#include "platform/files/record_file.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/utilities/QUIL/quil_files.h"
#include "programs/utilities/QUIL/quil_steps.h"
#include "programs/utilities/QUIL/report_lines.h"

namespace hal::quil {

namespace {

namespace sm = sales_manager;
using files::RecordFile;

constexpr int kProgressRow = 18;

// The members of the rebuilt set, in the order of `Targets`.
enum Member { kIndex, kOverflow, kContacts, kActions, kProducts, kMemos, kCustomers, kMembers };

// The position in this list is the member's number for NewDosName as well as for the arrays below,
// so it must agree with Member. The overflow file belongs to the set but gets no new records,
// because its entries are merged into the new index.
std::vector<files::RebuildTarget> Targets() {
  return {{DosNameOf(QuilFile::kContactIndex)},    {DosNameOf(QuilFile::kContactOverflow), true},
          {DosNameOf(QuilFile::kContacts)},        {DosNameOf(QuilFile::kActionHistory)},
          {DosNameOf(QuilFile::kProductInterests)}, {DosNameOf(QuilFile::kMemoLines)},
          {DosNameOf(QuilFile::kCustomers)}};
}

void ShowExplanation() {
  ShowUtilityTitle("Remove Deleted Contact Records", 25);
  const struct {
    int row;
    const char* text;
  } rows[] = {
      {6, "This routine goes through the sales manager contacts file and"},
      {7, "physically removes contacts that have been marked deleted,"},
      {8, "along with related action history, product lines of interest"},
      {9, "and memo files. Also, it is good practice to backup your data "},
      {10, "before proceeding."},
      {12, "Other users could be locked out for a considerable amount of time."},
      {13, "It is recommended they do not use the system while the removal"},
      {14, "program is running."},
  };
  for (const auto& r : rows) screen::PrintAt(r.row, 8, r.text);
}

std::string ShownName(const std::string& first, const std::string& last) {
  return runtime::Trim(first) + " " + runtime::Trim(last);
}

// The name starts 7 columns after the code: 6 for the code and 1 for the dash. With the code at
// column 28 it starts at 35. The 31 blanks wipe out a longer name left by the previous contact.
void ShowContact(int codeColumn, const std::string& record) {
  const sm::ContactRecord c = sm::ContactRecord::Decode(record);
  screen::PrintAt(kProgressRow, codeColumn, c.ContactCode);
  screen::PrintAt(kProgressRow, codeColumn + 7, std::string(31, ' '));
  screen::PrintAt(kProgressRow, codeColumn + 7, ShownName(c.FirstName, c.LastName).substr(0, 31));
}

// Links are signed 2-byte integers, so the stored bytes FF FF read as -1. Follows then refuses
// them as being below 2.
int16_t Link(const std::string& record, size_t offset) { return static_cast<int16_t>(bytes::GetI16(record, offset)); }
void SetLink(std::string& record, size_t offset, int value) { bytes::PutI16(record, offset, value); }

// Offsets of the link fields in the stored records, from their layouts.
template <typename R>
size_t OffsetOf(const records::Layout<R>& layout, std::string_view field) {
  // Looking the offset up by field name keeps the purge in step with the record layout if fields
  // are moved.
  return layout.FieldNamed(field).offset;
}
const size_t kContactProductLink = OffsetOf(sm::ContactLayout(), "ProductLink");
const size_t kContactActionLink = OffsetOf(sm::ContactLayout(), "ActionLink");
const size_t kContactContactLink = OffsetOf(sm::ContactLayout(), "ContactLink");
const size_t kActionActionLink = OffsetOf(sm::ActionHistoryLayout(), "ActionLink");
const size_t kActionMemoLink = OffsetOf(sm::ActionHistoryLayout(), "MemoLink");
const size_t kProductProductLink = OffsetOf(sm::ProductInterestLayout(), "ProductLink");
const size_t kMemoMemoLink = OffsetOf(sm::MemoLineLayout(), "MemoLink");
const size_t kCustomerContactLink = OffsetOf(customers::CustomerLayout(), "ContactLink");

// One old file read and its new file written. A chain stops at a link that
// leaves the old file, at a record copied already, and at a record it
// reached before (a circle); each such stop counts as a cut.
struct Copy {
  RecordFile* from = nullptr;
  RecordFile* to = nullptr;
  int64_t lastRecord = 0;  // of the old file
  // Indexed by old record number and kept for the whole pass, so a record shared by two chains
  // goes to the first chain that copies it.
  std::vector<bool> copiedRecords;
  // Holds the number of the walk that last reached each record. Comparing with the current walk
  // saves clearing the list for every chain.
  std::vector<int> reachedInWalk;
  int walk = 0;
  int copied = 0;
  // Record 1 is the header, so the first record copied goes to 2.
  int Next() const { return copied + 2; }
  void StartWalk() { ++walk; }
  // Link 0 is the normal end of a chain and is not a cut. The range is tested first because it
  // protects the two lookups after it. For example, with 5 records in the old file, a link of 6 is
  // a cut, and so is the second arrival at 3 in a chain 3, 4, 3.
  bool Follows(int link, int& cuts) {
    if (link == 0) return false;
    if (link < 2 || link > lastRecord || copiedRecords[static_cast<size_t>(link)] ||
        reachedInWalk[static_cast<size_t>(link)] == walk) {
      ++cuts;
      return false;
    }
    // Marked on arrival, even if the caller then passes the record over. Such a record is not
    // marked as copied, so this mark alone stops a circle running through records of another
    // contact.
    reachedInWalk[static_cast<size_t>(link)] = walk;
    return true;
  }
};

Copy CopyOf(RecordFile& from, RecordFile& to) {
  Copy c{&from, &to, from.RecordCount(), {}, {}, 0, 0};
  // One element more than there are records, so that the last record number is a valid index. The
  // walk marks start at 0, which matches no walk, since the first one started is number 1.
  c.copiedRecords.assign(static_cast<size_t>(c.lastRecord + 1), false);
  c.reachedInWalk.assign(static_cast<size_t>(c.lastRecord + 1), 0);
  return c;
}

// One chain copied as a run of consecutive records of the new file: each
// record is held until the next one gives its link (0 on the last), so that
// every record is written once.
class Run {
 public:
  // Creating the run starts the walk, so it must come before the chain's first Follows. Two runs
  // on the same Copy must not overlap: they would share the walk number and mix their new records.
  Run(Copy& copy, size_t linkOffset) : copy_(copy), linkOffset_(linkOffset) { copy_.StartWalk(); }
  // On a fresh copy, a chain of three takes the records 2, 3 and 4. Adding the second writes
  // record 2 with link 3, adding the third writes record 3 with link 4, and Finish writes record 4
  // with link 0 and returns 2.
  void Add(std::string record, int oldRecord) {
    copy_.copiedRecords[static_cast<size_t>(oldRecord)] = true;
    const int at = copy_.Next();
    if (pendingAt_ != 0) Write(at);
    pending_ = std::move(record);
    pendingAt_ = at;
    if (first_ == 0) first_ = at;
    ++copy_.copied;
  }
  // The new record of the run's first record, 0 for an empty run.
  int Finish() {
    // The last record is still held at this point and reaches the file through this call alone, so
    // each run has to be finished.
    if (pendingAt_ != 0) Write(0);
    pendingAt_ = 0;
    return first_;
  }

 private:
  void Write(int link) {
    SetLink(pending_, linkOffset_, link);
    copy_.to->Write(pendingAt_, pending_);
  }
  Copy& copy_;
  size_t linkOffset_;
  std::string pending_;
  // 0 can stand for "nothing held" because copied records start at 2.
  int pendingAt_ = 0;
  int first_ = 0;
};

struct LiveEntry {
  std::string code;
  int record;
};

// The live entries of the sorted list and of the overflow list, merged in
// key order (the sorted list's entry first on equal keys).
std::vector<LiveEntry> LiveEntries(RecordFile& index, int sortedCount, const std::vector<std::string>& overflow,
                                   int overflowCount) {
  std::vector<LiveEntry> out;
  // Both lists count from 1. Entry 1 of the sorted list is in record 2 of its file, behind the
  // header, and element 0 of the overflow list is unused.
  int m = 1, o = 1;
  auto mainEntry = [&](int at) {
    const std::string r = index.Read(at + 1);
    return LiveEntry{index::EntryKey(r, sm::kContactCodeWidth),
                     index::EntryRecordNumber(r, sm::kContactCodeWidth, 0)};
  };
  auto overflowEntry = [&](int at) {
    const std::string& e = overflow[static_cast<size_t>(at)];
    return LiveEntry{e.substr(0, sm::kContactCodeWidth), bytes::GetI16(e, sm::kContactCodeWidth)};
  };
  // With A and C in the sorted list and B in the overflow list, the result is A, B, C. When one
  // list runs out, the rest comes from the other.
  while (m <= sortedCount || o <= overflowCount) {
    LiveEntry next;
    if (o > overflowCount) next = mainEntry(m++);
    else if (m > sortedCount) next = overflowEntry(o++);
    else {
      LiveEntry a = mainEntry(m), b = overflowEntry(o);
      if (b.code < a.code) {
        next = b;
        ++o;
      } else {
        next = a;
        ++m;
      }
    }
    // Entries with a record number of 0 or below are dropped here. This is where a contact leaves
    // the set: if no other entry names it, it is not copied, and neither are its actions and
    // products.
    if (next.record >= 1) out.push_back(next);
  }
  return out;
}

struct Files {
  // Both lists are indexed by Member, with a null pointer in the overflow's place.
  std::vector<std::unique_ptr<RecordFile>> old, fresh;
};

}  // namespace

PurgeCounts PurgeDeletedContacts() {
  PurgeCounts counts;
  // Our own opens of the set go first: every member is taken here.
  CloseQuilFile(QuilFile::kContactOverflow);
  // The customer file is a member of the set too, so opens of it left over from other work must be
  // gone before the set is taken.
  files::CloseNumber(customers::kCustomerFile);
  files::CloseNumber(customers::kCustomerIndexFile);
  std::unique_ptr<files::Rebuild> rebuild;
  errors::Guard(steps::kTakeFiles, [&] { rebuild = std::make_unique<files::Rebuild>(Targets()); });
  const std::vector<files::RebuildTarget> targets = Targets();
  // In the order of Member. The overflow's length keeps the positions aligned, although that file
  // is not opened in the loop below.
  const int lengths[kMembers] = {sm::kContactIndexLength,  sm::kContactIndexLength, sm::kContactLength,
                                 sm::kActionHistoryLength, sm::kProductInterestLength, sm::kMemoLineLength,
                                 customers::kCustomerRecordLength};
  Files f;
  errors::Guard(steps::kTakeFiles, [&] {
    // If an open fails and the step is tried again, entries left from the first attempt would
    // shift the later files away from their Member numbers.
    f.old.clear();
    f.fresh.clear();
    for (int m = 0; m < kMembers; ++m) {
      f.old.push_back(m == kOverflow ? nullptr : RecordFile::Open(targets[static_cast<size_t>(m)].dosName, lengths[m]));
      f.fresh.push_back(m == kOverflow ? nullptr
                                       : RecordFile::Open(rebuild->NewDosName(static_cast<size_t>(m)), lengths[m]));
    }
  });
  // A file without records gives an empty string, so a missing header does not lead to a read past
  // the end.
  auto header = [&](int m) {
    RecordFile& file = *f.old[static_cast<size_t>(m)];
    return file.RecordCount() > 0 ? file.Read(1) : std::string();
  };
  RecordFile& oldIndex = *f.old[kIndex];
  RecordFile& oldContacts = *f.old[kContacts];
  RecordFile& newIndex = *f.fresh[kIndex];
  RecordFile& newContacts = *f.fresh[kContacts];

  // Pass 1: the contacts of the live entries, in key order.
  std::vector<int> contactMap;
  // Declared outside the step because pass 2 needs the number of kept contacts for its loop.
  int n = 0;
  // Each pass starts over when the error handler retries it.
  errors::Guard(steps::kReadContacts, [&] {
    n = 0;
    const int sortedCount = sm::HeaderCount(header(kIndex));
    int overflowCount = 0;
    // One blank element at the start, so that the list loaded behind it counts from 1.
    std::vector<std::string> overflow(1);
    files::RecordFile& over = OpenQuilFile(QuilFile::kContactOverflow);
    if (over.RecordCount() > 0) overflowCount = sm::HeaderCount(over.Read(1));
    const int overflowOnFile = static_cast<int>(std::max<int64_t>(0, over.RecordCount() - 1));
    // The header's count is not relied on beyond what the file holds. If it says 10 and the file
    // has 8 records, header included, 7 entries are used. The sorted index is limited in the same
    // way below.
    overflowCount = std::min(overflowCount, overflowOnFile);
    if (overflowCount > 0)
      index::LoadIndexList(sm::kContactCodeWidth, 0, SpecOf(QuilFile::kContactOverflow).number, overflowCount,
                           overflow);
    CloseQuilFile(QuilFile::kContactOverflow);
    const int sortedOnFile = static_cast<int>(std::max<int64_t>(0, oldIndex.RecordCount() - 1));
    const std::vector<LiveEntry> live =
        LiveEntries(oldIndex, std::min(sortedCount, sortedOnFile), overflow, overflowCount);
    const int64_t lastContact = oldContacts.RecordCount();
    // 0 means that the contact was not kept, which as a link also means "none". Filling the map
    // again here clears what an earlier attempt left in it.
    contactMap.assign(static_cast<size_t>(lastContact + 1), 0);
    screen::PrintAt(kProgressRow, 12, "Saving contact [      -" + std::string(31, ' ') + "]");
    for (const LiveEntry& e : live) {
      // An entry that names the header or a record past the file names no contact.
      if (e.record < 2 || e.record > lastContact) continue;
      const std::string record = oldContacts.Read(e.record);
      ShowContact(28, record);
      // Raised first, so that kept contact n goes to record n + 1 of both new files. If the first
      // live entry names old record 9, then n is 1, the contact and its index entry go to record
      // 2, and contactMap[9] becomes 2.
      ++n;
      newIndex.Write(n + 1, sm::ContactIndexEntry(record.substr(0, sm::kContactCodeWidth), n + 1));
      contactMap[static_cast<size_t>(e.record)] = n + 1;
      newContacts.Write(n + 1, record);
    }
    // The headers come after the records because the final count is not known before.
    newIndex.Write(1, sm::HeaderWithCount(header(kIndex), n, sm::kContactIndexLength));
    std::string contactsHeader = sm::HeaderWithCount(header(kContacts), n, sm::kContactLength, 5);
    // Bytes 3 and 4 hold the count of active contacts. It equals the total now, as just the
    // contacts of live entries were copied.
    bytes::PutI16(contactsHeader, 2, n);
    newContacts.Write(1, contactsHeader);
  });
  counts.contacts = n;
  // A link to a contact that was not kept, a negative link and one past the old file become 0, so
  // no link to a removed contact is carried over.
  auto mapped = [&](int link) {
    return link >= 0 && static_cast<size_t>(link) < contactMap.size() ? contactMap[static_cast<size_t>(link)] : 0;
  };

  // Pass 2: each kept contact's actions with their memo lines, and its
  // product interests, as runs of consecutive records.
  errors::Guard(steps::kCopyHistory, [&] {
    counts.cutChains = 0;
    // These last for the whole pass, so the next free record and the marks for copied records
    // carry on from one contact to the next.
    Copy actions = CopyOf(*f.old[kActions], *f.fresh[kActions]);
    Copy products = CopyOf(*f.old[kProducts], *f.fresh[kProducts]);
    Copy memos = CopyOf(*f.old[kMemos], *f.fresh[kMemos]);
    screen::PrintAt(kProgressRow, 2, std::string(77, ' '));
    screen::PrintAt(kProgressRow, 10, "Cleaning up contact [      -" + std::string(31, ' ') + "]");
    for (int r = 2; r <= n + 1; ++r) {
      // Pass 1 stored the contact with its old links. They still refer to the old files here, and
      // are replaced before the contact is written back.
      std::string contact = newContacts.Read(r);
      ShowContact(31, contact);
      const std::string code = contact.substr(0, sm::kContactCodeWidth);
      if (Link(contact, kContactContactLink) != 0)
        SetLink(contact, kContactContactLink, mapped(Link(contact, kContactContactLink)));
      // Actions: each one's memo lines first, then the action. A record of
      // another contact is passed over, its memo lines with it.
      Run actionRun(actions, kActionActionLink);
      for (int a = Link(contact, kContactActionLink); actions.Follows(a, counts.cutChains);) {
        const int old = a;
        std::string action = actions.from->Read(a);
        // Taken before the code is compared, so that passing over another contact's action still
        // moves along the chain, and before the link field is overwritten for the new file.
        a = Link(action, kActionActionLink);
        if (action.compare(0, sm::kContactCodeWidth, code) != 0) continue;
        // The memo run is finished before the next action is read, which keeps the memo lines of
        // one action together in the new file.
        Run memoRun(memos, kMemoMemoLink);
        for (int m = Link(action, kActionMemoLink); memos.Follows(m, counts.cutChains);) {
          const int oldMemo = m;
          std::string memo = memos.from->Read(m);
          m = Link(memo, kMemoMemoLink);
          memoRun.Add(std::move(memo), oldMemo);
        }
        // The new memo link must be in the action before actionRun takes it, since Add keeps the
        // record as it is and later changes its action link alone.
        SetLink(action, kActionMemoLink, memoRun.Finish());
        actionRun.Add(std::move(action), old);
      }
      SetLink(contact, kContactActionLink, actionRun.Finish());
      Run productRun(products, kProductProductLink);
      for (int p = Link(contact, kContactProductLink); products.Follows(p, counts.cutChains);) {
        const int old = p;
        std::string product = products.from->Read(p);
        p = Link(product, kProductProductLink);
        // A product of another contact is left uncopied and may still be taken when its own
        // contact's chain reaches it.
        if (product.compare(0, sm::kContactCodeWidth, code) == 0) productRun.Add(std::move(product), old);
      }
      const int firstProduct = productRun.Finish();
      SetLink(contact, kContactProductLink, firstProduct);
      // Written once the three links are final. A chain of which nothing was kept leaves 0 in the
      // contact.
      newContacts.Write(r, contact);
    }
    actions.to->Write(1, sm::HeaderWithCount(header(kActions), actions.copied, sm::kActionHistoryLength));
    products.to->Write(1, sm::HeaderWithCount(header(kProducts), products.copied, sm::kProductInterestLength));
    // Unlike the other headers, this one is built from an empty string, so nothing of the old memo
    // header is carried over.
    memos.to->Write(1, sm::HeaderWithCount("", memos.copied, sm::kMemoLineLength));
    counts.actions = actions.copied;
    counts.products = products.copied;
    counts.memoLines = memos.copied;
  });

  // Pass 3: the customers' contact links, in a copy of the customer file.
  errors::Guard(steps::kCopyCustomers, [&] {
    counts.customers = 0;
    screen::PrintAt(kProgressRow, 2, std::string(77, ' '));
    screen::PrintAt(kProgressRow, 12, "Linking company [      -" + std::string(30, ' ') + "]");
    RecordFile& oldCustomers = *f.old[kCustomers];
    RecordFile& newCustomers = *f.fresh[kCustomers];
    const int64_t last = oldCustomers.RecordCount();
    // Marks the customer records that the index names. Just these get new links; the others are
    // copied byte for byte.
    std::vector<bool> indexed(static_cast<size_t>(last + 1), false);
    customers::OpenCustomerIndex();
    customers::OpenCustomerFile();
    customers::CustomerWalkRange range;
    range.counts = customers::ReadIndexCounts();
    customers::WalkCustomerEntries(range, customers::WalkDirection::kForward, [&](const customers::CustomerEntry& e) {
      if (e.recordNumber >= 2 && e.recordNumber <= last) indexed[static_cast<size_t>(e.recordNumber)] = true;
      return true;
    });
    // Closed again once the walk is done, so that no numbered open of the customer file remains
    // when the set is committed.
    files::CloseNumber(customers::kCustomerFile);
    files::CloseNumber(customers::kCustomerIndexFile);
    // Starts at 1, so the header goes across unchanged. Customers keep their record numbers, which
    // is why the customer index needs no rebuilding.
    for (int64_t r = 1; r <= last; ++r) {
      std::string record = oldCustomers.Read(r);
      const int link = Link(record, kCustomerContactLink);
      if (indexed[static_cast<size_t>(r)] && link != 0) {
        const customers::CustomerRecord c = customers::CustomerRecord::Decode(record);
        screen::PrintAt(kProgressRow, 29, c.ShipToCode);
        screen::PrintAt(kProgressRow, 36, c.CustomerName);
        // With contactMap[9] at 2, a customer linked to contact 9 is now linked to 2. A customer
        // whose contact was removed gets 0, and is still counted.
        SetLink(record, kCustomerContactLink, mapped(link));
        ++counts.customers;
      }
      newCustomers.Write(r, record);
    }
  });

  errors::Guard(steps::kCommit, [&] {
    // Old and new files are closed before the commit, so that the data is out of our hands when
    // the files are replaced. Until then the passes have not written to the old members.
    for (auto& file : f.fresh)
      if (file) file->Close();
    for (auto& file : f.old)
      if (file) file->Close();
    rebuild->Commit();
  });
  // Lets go of the set before returning, so the caller can open the files again.
  rebuild.reset();
  return counts;
}

void RemoveDeletedContacts() {
  ShowExplanation();
  std::string answer;
  int column = 0;
  YesNoPrompt("Are you sure you want to continue", 24, column, false, answer, Common().ShadowColour);
  // Anything but a capital Y returns to the menu with the files untouched.
  if (answer != "Y") return;
  // Shown before the purge starts, because taking and opening the files comes ahead of the first
  // pass, which draws the same line.
  screen::PrintAt(kProgressRow, 12, "Saving contact [      -" + std::string(31, ' ') + "]");
  screen::PrintAt(20, 23, "Terminal will beep when finished.");
  const PurgeCounts counts = PurgeDeletedContacts();
  screen::Beep();
  screen::Beep();
  // Reported after the commit: a cut does not stop the purge, it ends that one chain at the last
  // good record.
  if (counts.cutChains > 0)
    PressSpace(std::to_string(counts.cutChains) + " broken chain(s) cut at a bad link.", 22, Common().ShadowColour);
}

}  // namespace hal::quil
