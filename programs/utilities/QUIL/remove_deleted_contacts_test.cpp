/*
 * Checks the removal from end to end: a directory of small record files is built, the removal runs
 * on it, and the files it leaves are compared as bytes. Two sets of data feed the cases, one with
 * sound chains and some records no live contact reaches, one with chains that circle or leave
 * their files. Files are read back only after the open ones are closed, and an interrupted run is
 * judged only after an open has settled it. The last case adds a second station holding the
 * customer file and a key source that makes it let go during the wait.
 */
#include "programs/utilities/QUIL/remove_deleted_contacts.h"

#include <filesystem>
#include <functional>

#include "lib/records/customers/customer_record.h"
#include "platform/clock/clock.h"
#include "platform/files/fault_seam.h"
#include "platform/files/files_test_support.h"
#include "platform/files/record_file.h"
#include "programs/utilities/QUIL/quil_test_fixture.h"

namespace hal::quil {
namespace {

using customers::CustomerRecord;
using customers::testing::Customer;
using namespace testing;

// Header bytes behind the counts, filled so that a loss or shift shows in the new files. With two
// counts of 2 bytes, the 55 bytes make up the 59 of an action record and the 62 the 66 of a
// product record.
const std::string kIndexRest = "IDXKPT";                  // bytes 3-8 of SMINDEX record 1
const std::string kContactRest = "CC" + Pattern(178, 3);  // bytes 5-184 of SMPROSP record 1
const std::string kActionRest = Pattern(55, 4);
const std::string kProductRest = Pattern(62, 5);

class PurgeTest : public QuilTest {
 protected:
  // Contacts A, B, C, D live (B and D in the sorted list, A and C in the
  // overflow list); X deleted by its entry's record number, Y by the
  // overflow key, Z reached by no entry.
  void PutFiles() {
    // E's pointer 0 stands for no contact, and X's -6 must not bring record 6 over. Records 3 and
    // 5 are reached from here, 2 and 4 through SMOVER, so the order A, B, C, D comes out only if
    // both lists are merged.
    dir.Put("SMINDEX.RND", Entries({{"B", 3}, {"D", 5}, {"E", 0}, {"X", -6}}, kIndexRest));
    dir.Put("SMOVER.RND", Entries({{"A", 2}, {"C", 4}, {"*@*@*@", 7}}));
    dir.Put("SMPROSP.RND", FileBytes(sm::kContactLength,
                                     {Contact("A", 2, 2, 4),    // 2: contact link to C
                                      Contact("B", 0, 6, 0),    // 3
                                      Contact("C", 0, 0, 6),    // 4: linked to the dropped X
                                      Contact("D", 5, 0, 99),   // 5: a link past the file
                                      Contact("X", 4, 9, 0),    // 6
                                      Contact("Y", 0, 0, 0),    // 7
                                      Contact("Z", 0, 10, 0)},  // 8
                                     6, kContactRest));
    // f1 carries D's code inside B's chain 6, 7, 8. The copy has to step over it and link b1
    // straight to b2, without counting a cut chain.
    dir.Put("SMACTHIS.RND", FileBytes(sm::kActionHistoryLength,
                                      {Action("A", "a1", 3, 2),   // 2
                                       Action("A", "a2", 4, 0),   // 3
                                       Action("A", "a3", 0, 5),   // 4
                                       Action("Q", "q1", 0, 0),   // 5: no chain reaches it
                                       Action("B", "b1", 7, 0),   // 6
                                       Action("D", "f1", 8, 6),   // 7: D's, in B's chain
                                       Action("B", "b2", 0, 0),   // 8
                                       Action("X", "x1", 0, 7),   // 9
                                       Action("Z", "z1", 0, 0)},  // 10
                                      8, kActionRest));
    // The stray line at record 4 lies between the lines of a1 and a3, so a3's memo link has to
    // move from 5 to 4. MEMOHEADER is not carried over: the new record 1 is the count and blanks.
    dir.Put("SMMEMO.RND", FileBytes(sm::kMemoLineLength,
                                    {Memo("first line of a1", 3), Memo("second line of a1", 0), Memo("stray", 0),
                                     Memo("only line of a3", 0), Memo("line of f1", 0), Memo("line of x1", 0)},
                                    -1, "MEMOHEADER"));
    // X's P03 at record 4 drops out, so D's product moves from 5 to 4 and the product link in
    // contact D with it.
    dir.Put("SMPROD.RND", FileBytes(sm::kProductInterestLength,
                                    {Product("A", "P01", 3), Product("A", "P02", 0), Product("X", "P03", 0),
                                     Product("D", "P04", 0)},
                                    4, kProductRest));
    std::vector<CustomerRecord> list = {Customer("C1"), Customer("C2"), Customer("C3"), Customer("C4"),
                                        Customer("C5")};
    // For records 2 to 6 in turn: to B, to the deleted X, to none, to A, and past the end of the
    // contact file.
    const int links[] = {3, 6, 0, 2, 500};
    for (size_t i = 0; i < list.size(); ++i) list[i].ContactLink = links[i];
    dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(list, 5));
    // C4 (record 5) has no entry: its link is not the removal's to change.
    dir.Put("ARINDEX.RND", customers::testing::IndexBytes({{"C5", 6}}, {{"C1", 2}, {"C2", 3}, {"C3", 4}}));
  }
  // Two contacts whose chains leave their files, run in a circle or come
  // back to records copied already.
  void PutDamagedFiles() {
    // C's entry is dropped without counting as a contact or as a cut chain; the five cuts expected
    // come from the links below.
    dir.Put("SMINDEX.RND", Entries({{"A", 2}, {"B", 3}, {"C", 9}}));  // C's record is past the file
    dir.Put("SMPROSP.RND", FileBytes(sm::kContactLength, {Contact("A", 2, 2, 0), Contact("B", 2, 3, 0)}, 2));
    // A: a1 -> a2 -> a1 (a circle); a2's memo line points past the file.
    // B: its first action is A's a2 again, already copied.
    dir.Put("SMACTHIS.RND", FileBytes(sm::kActionHistoryLength, {Action("A", "a1", 3, 2), Action("A", "a2", 2, 3)}, 2));
    dir.Put("SMMEMO.RND", FileBytes(sm::kMemoLineLength, {Memo("m1", 0), Memo("m2", 40)}));
    // A's product chain leads to the header; B's starts on A's product.
    dir.Put("SMPROD.RND", FileBytes(sm::kProductInterestLength, {Product("A", "P01", 1)}));
  }
  std::string File(const std::string& name) {
    files::CloseEveryFile();
    return dir.Contents(name);
  }
  // The whole set as it stands once any pending renames are finished (an
  // open of a member finishes them); SMOVER by its presence too.
  std::vector<std::string> Set() {
    files::CloseEveryFile();
    files::RecordFile::Open("C:SMINDEX.RND", 8)->Close();
    std::vector<std::string> set;
    for (const char* name : {"SMINDEX.RND", "SMPROSP.RND", "SMACTHIS.RND", "SMMEMO.RND", "SMPROD.RND", "ARCUSTS.RND"})
      set.push_back(dir.Contents(name));
    // The text stands for a missing file, which empty contents could not be told from. New files
    // with an SMOVER still beside them therefore match neither the old set nor the new one.
    set.push_back(dir.Has("SMOVER.RND") ? dir.Contents("SMOVER.RND") : "no SMOVER");
    return set;
  }
  // Used between interrupted runs, so that nothing a stopped run left behind, such as a NAME.NEW
  // file, reaches the next one.
  void EmptyDirectory() {
    files::CloseEveryFile();
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry.path());
  }
};

// The new numbers follow from the order of copying: contacts A to D take records 2 to 5, and the
// actions a1, a2, a3, b1, b2 take 2 to 6, so B's action link goes from 6 to 5. The contact links
// of C (to X) and D (to 99) become 0, which does not count as a cut chain.
TEST_F(PurgeTest, TheNewFilesHoldTheLiveContactsAndTheirHistoryInRuns) {
  PutFiles();
  const std::string oldCustomers = dir.Contents("ARCUSTS.RND");
  const PurgeCounts counts = PurgeDeletedContacts();
  EXPECT_EQ(counts.contacts, 4);
  EXPECT_EQ(counts.actions, 5);
  EXPECT_EQ(counts.memoLines, 3);
  EXPECT_EQ(counts.products, 3);
  EXPECT_EQ(counts.cutChains, 0);
  EXPECT_FALSE(dir.Has("SMOVER.RND"));
  for (const char* name : {"SMINDEX.NEW", "SMPROSP.NEW", "SMACTHIS.NEW", "SMPROD.NEW", "SMMEMO.NEW", "ARCUSTS.NEW"})
    EXPECT_FALSE(dir.Has(name)) << name;

  // The first count of each header is the number of records copied. The second differs by file:
  // SMPROSP's goes from 6 to the 4 contacts kept, while SMACTHIS and SMPROD carry their old 8 and
  // 4 along with the rest of the header.
  struct Expected {
    const char* file;
    int length;
    std::vector<std::string> records;  // from record 1
  } expected[] = {
      {"SMINDEX.RND", sm::kContactIndexLength,
       {bytes::MkI(4) + kIndexRest, sm::ContactIndexEntry("A", 2), sm::ContactIndexEntry("B", 3),
        sm::ContactIndexEntry("C", 4), sm::ContactIndexEntry("D", 5)}},
      {"SMPROSP.RND", sm::kContactLength,
       {bytes::MkI(4) + bytes::MkI(4) + kContactRest, Contact("A", 2, 2, 4), Contact("B", 0, 5, 0),
        Contact("C", 0, 0, 0), Contact("D", 4, 0, 0)}},
      {"SMACTHIS.RND", sm::kActionHistoryLength,
       {bytes::MkI(5) + bytes::MkI(8) + kActionRest, Action("A", "a1", 3, 2), Action("A", "a2", 4, 0),
        Action("A", "a3", 0, 4), Action("B", "b1", 6, 0), Action("B", "b2", 0, 0)}},
      {"SMMEMO.RND", sm::kMemoLineLength,
       {bytes::MkI(3) + std::string(60, ' '), Memo("first line of a1", 3), Memo("second line of a1", 0),
        Memo("only line of a3", 0)}},
      {"SMPROD.RND", sm::kProductInterestLength,
       {bytes::MkI(3) + bytes::MkI(4) + kProductRest, Product("A", "P01", 3), Product("A", "P02", 0),
        Product("D", "P04", 0)}},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.file);
    const std::string file = File(e.file);
    ASSERT_EQ(file.size(), e.records.size() * static_cast<size_t>(e.length));
    for (size_t r = 0; r < e.records.size(); ++r)
      EXPECT_EQ(RecordOf(file, e.length, static_cast<int>(r) + 1), e.records[r]) << "record " << r + 1;
  }
  // Customers: the indexed ones renumbered, a dropped or missing contact
  // giving 0; the one without an entry kept; every other byte as it was.
  const std::string customersAfter = File("ARCUSTS.RND");
  ASSERT_EQ(customersAfter.size(), oldCustomers.size());
  // Customer i stands at record i + 2, behind the header. The wanted record is the old one with
  // just the two link bytes at offset 333 replaced, so the comparison covers the other bytes too.
  const int links[] = {3, 0, 0, 2, 0};
  for (int i = 0; i < 5; ++i) {
    std::string want = RecordOf(oldCustomers, 350, i + 2);
    bytes::PutI16(want, 333, links[i]);
    EXPECT_EQ(RecordOf(customersAfter, 350, i + 2), want) << "customer " << i + 1;
  }
  EXPECT_EQ(RecordOf(customersAfter, 350, 1), RecordOf(oldCustomers, 350, 1));
  // C1, C2 and C5. C1 counts although its link is 3 before and after, B having kept its number;
  // C3's link of 0 does not count.
  EXPECT_EQ(counts.customers, 3);
}

// The first run leaves contacts in key order and chains as consecutive runs, so copying again must
// give each record the number it already has. The second run also has to manage without SMOVER,
// which the first one removed.
TEST_F(PurgeTest, ASecondRunChangesNothing) {
  PutFiles();
  PurgeDeletedContacts();
  std::vector<std::string> first;
  for (const char* name : {"SMINDEX.RND", "SMPROSP.RND", "SMACTHIS.RND", "SMMEMO.RND", "SMPROD.RND", "ARCUSTS.RND"})
    first.push_back(File(name));
  PurgeDeletedContacts();
  std::vector<std::string> second;
  for (const char* name : {"SMINDEX.RND", "SMPROSP.RND", "SMACTHIS.RND", "SMMEMO.RND", "SMPROD.RND", "ARCUSTS.RND"})
    second.push_back(File(name));
  EXPECT_EQ(second, first);
  EXPECT_FALSE(dir.Has("SMOVER.RND"));
}

// Only the two index files are put here, both empty. A new header is then a zero count and blanks
// up to the record length; SMPROSP alone has a second zero for its active count, and the customer
// file gets no header.
TEST_F(PurgeTest, EmptyAndMissingFilesGiveHeadersOnly) {
  dir.Put("SMINDEX.RND", "");
  dir.Put("SMOVER.RND", "");
  const PurgeCounts counts = PurgeDeletedContacts();
  EXPECT_EQ(counts.contacts, 0);
  EXPECT_EQ(File("SMINDEX.RND"), bytes::MkI(0) + std::string(6, ' '));
  EXPECT_EQ(File("SMPROSP.RND"), bytes::MkI(0) + bytes::MkI(0) + std::string(180, ' '));
  EXPECT_EQ(File("SMACTHIS.RND"), bytes::MkI(0) + std::string(57, ' '));
  EXPECT_EQ(File("SMPROD.RND"), bytes::MkI(0) + std::string(64, ' '));
  EXPECT_EQ(File("SMMEMO.RND"), bytes::MkI(0) + std::string(60, ' '));
  EXPECT_EQ(File("ARCUSTS.RND"), "");
  EXPECT_FALSE(dir.Has("SMOVER.RND"));
}

// A is copied first and takes actions 2 and 3; a2's link back to 2 is cut to 0 while its memo link
// 3 stays. B's links to action 3 and product 2 then find records already taken, so B ends with 0
// for both: a shared record goes to the first contact that reaches it.
TEST_F(PurgeTest, DamagedChainsAreCutWithoutALoop) {
  PutDamagedFiles();
  const PurgeCounts counts = PurgeDeletedContacts();
  EXPECT_EQ(counts.contacts, 2);
  EXPECT_EQ(counts.actions, 2);
  EXPECT_EQ(counts.memoLines, 2);
  EXPECT_EQ(counts.products, 1);
  // The circle, the memo link past the file, the product link to the
  // header, B's action and B's product copied already.
  EXPECT_EQ(counts.cutChains, 5);
  const std::string actions = File("SMACTHIS.RND");
  EXPECT_EQ(RecordOf(actions, sm::kActionHistoryLength, 2), Action("A", "a1", 3, 2));
  EXPECT_EQ(RecordOf(actions, sm::kActionHistoryLength, 3), Action("A", "a2", 0, 3));
  const std::string contacts = File("SMPROSP.RND");
  EXPECT_EQ(RecordOf(contacts, sm::kContactLength, 3), Contact("B", 0, 0, 0));
  EXPECT_EQ(File("SMINDEX.RND").size(), 3u * sm::kContactIndexLength);
}

TEST_F(PurgeTest, TheEndSaysHowManyChainsWereCut) {
  PutDamagedFiles();
  // The blank answers the message about the cut chains. The run on sound files below gets only Y,
  // so a message there would lack its key.
  keys.Add({"Y", " "});
  RemoveDeletedContacts();
  EXPECT_TRUE(keys.Saw("5 broken chain(s) cut at a bad link."));
  EXPECT_EQ(keys.Left(), 0u);
  // Sound chains end without the message.
  keys = Keys{};
  PutFiles();
  keys.Add({"Y"});
  RemoveDeletedContacts();
  EXPECT_EQ(keys.Left(), 0u);
}

TEST_F(PurgeTest, TheExplanationAndAnAnswerOtherThanYesChangeNothing) {
  PutFiles();
  const std::string before = dir.Contents("SMPROSP.RND");
  keys.Add({"N"});
  RemoveDeletedContacts();
  EXPECT_TRUE(keys.Saw("Remove Deleted Contact Records", 3));
  EXPECT_TRUE(keys.Saw("physically removes contacts that have been marked deleted,", 7));
  EXPECT_TRUE(keys.Saw("program is running.", 14));
  EXPECT_TRUE(keys.Saw("Are you sure you want to continue", 24));
  // These two checks are enough to show that nothing ran: a removal would have rewritten SMPROSP
  // and taken SMOVER away.
  EXPECT_EQ(File("SMPROSP.RND"), before);
  EXPECT_TRUE(dir.Has("SMOVER.RND"));
}

// One full run counts the calls that change files; then each of these calls in turn becomes the
// stopping point of a run on fresh files.
TEST_F(PurgeTest, APurgeStoppedAnywhereLeavesTheOldSetOrTheNewSet) {
  PutFiles();
  const std::vector<std::string> oldSet = Set();
  // At 0 no call is stopped, so the run goes through and only the count is wanted. The old set is
  // taken before arming, which keeps the file work of Set() out of the count.
  files::fault::Arm({0, files::fault::Action::kStop, 0});
  PurgeDeletedContacts();
  const int calls = files::fault::ChangingCallsSinceArm();
  files::fault::Disarm();
  const std::vector<std::string> newSet = Set();
  ASSERT_NE(newSet, oldSet);
  ASSERT_GT(calls, 0);
  int oldOnes = 0, newOnes = 0;
  for (int nth = 1; nth <= calls; ++nth) {
    SCOPED_TRACE(nth);
    EmptyDirectory();
    PutFiles();
    // The armed run takes place in a child, so the stop ends that run and the test can go on to
    // look at what it left.
    files::testing::Child child([&](files::testing::Child&) {
      files::fault::Arm({nth, files::fault::Action::kStop, 0});
      PurgeDeletedContacts();
      files::fault::Disarm();
    });
    child.Wait();
    const std::vector<std::string> after = Set();
    EXPECT_TRUE(after == oldSet || after == newSet);
    oldOnes += after == oldSet;
    newOnes += after == newSet;
  }
  // Both results must occur, otherwise the stops would have covered only one side of the switch
  // from old files to new.
  EXPECT_GT(oldOnes, 0);
  EXPECT_GT(newOnes, 0);
  RecordProperty("stop_points", calls);
}

// Keys for the purge beside another station: "Y" to the confirmation, then
// at the wait question `atWait` runs and the answer is "Y".
class WaitingKeys : public keyboard::KeySource {
 public:
  explicit WaitingKeys(std::function<void()> atWait) : atWait_(std::move(atWait)) {}
  // Row 25 is kept before the answer is given, so rows25[0] belongs to the confirmation and
  // rows25[1] to the wait question. A third poll throws, so one question too many cannot go
  // unnoticed.
  std::optional<std::string> Poll(int) override {
    rows25.push_back(screen::RowText(25));
    ++polls;
    if (polls == 1) return std::string("Y");
    if (polls == 2) {
      atWait_();
      return std::string("Y");
    }
    throw keyboard::ScriptExhausted();
  }
  std::vector<std::string> rows25;
  int polls = 0;

 private:
  std::function<void()> atWait_;
};

TEST_F(PurgeTest, ACustomerFileOpenElsewhereStopsThePurgeBeforeAnyChange) {
  PutFiles();
  const std::vector<std::string> before = Set();
  Common().WaitSeconds = 1;
  files::testing::Child other([&](files::testing::Child& me) {
    files::OpenRecordNumber(4, "C:ARCUSTS.RND", 350);
    me.Send('O');
    me.Receive();
  });
  // Waits until the child really has the file open; without this the removal could get there first
  // and never meet the wait question.
  ASSERT_EQ(other.Receive(), 'O');
  std::vector<std::string> atWait;
  // Runs inside the second poll: the set is taken while the file is still held, then the child is
  // told to end and waited for. The file is thus free before the answer Y lets the removal try
  // again.
  WaitingKeys waiting([&] {
    atWait = Set();
    other.Send('Q');
    other.Wait();
  });
  keyboard::SetKeySource(&waiting);
  clock::FakeClock fake;
  clock::ScopedFakeClock use(fake);
  RemoveDeletedContacts();
  // Put back before the checks, because a failed ASSERT leaves the test at once and `waiting` is
  // gone after it.
  keyboard::SetKeySource(&keys);
  ASSERT_EQ(waiting.polls, 2);
  EXPECT_NE(waiting.rows25[1].find("File is in use"), std::string::npos) << waiting.rows25[1];
  EXPECT_EQ(atWait, before) << "no file changed while the customer file was in use";
  EXPECT_NE(Set(), before) << "the purge completed after the wait";
  EXPECT_FALSE(dir.Has("SMOVER.RND"));
}

}  // namespace
}  // namespace hal::quil
