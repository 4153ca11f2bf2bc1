// The merge of the customer index: its result on files written from the byte
// layouts, the repair after a stop during the copy-back, and a finder in a
// second process while the merge runs.
#include "lib/records/customers/index_merge.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <thread>

#include "lib/errors/error_handler.h"
#include "platform/clock/clock.h"
#include "platform/files/file_numbers.h"
#include "platform/screen/screen.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/lock_order.h"

namespace hal::customers {
namespace {

using testing::CustomerDataDirectory;
using testing::Entry;
using testing::EntryBytes;
using testing::IndexBytes;
using testing::IndexRecord;

const char kProgress[] = "Shuffling indices, pass [ ] index [      ]";
const std::string kBlank = EntryBytes({"", 0});

class IndexMergeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
  }
  // Customers for every code, `active` of them counted live in the header.
  void Write(const std::vector<Entry>& overflow, const std::vector<Entry>& main,
             const std::string& kept = "KEPT") {
    files::CloseEveryFile();
    int highest = 1;
    for (const auto* list : {&overflow, &main})
      for (const Entry& e : *list) highest = std::max(highest, std::abs(e.recordNumber));
    std::vector<CustomerRecord> customers(static_cast<size_t>(highest - 1));
    for (const auto* list : {&overflow, &main})
      for (const Entry& e : *list)
        customers[static_cast<size_t>(std::abs(e.recordNumber) - 2)] =
            testing::Customer(e.code, e.recordNumber < 0 ? "*@*@*@" : "");
    dir.Put("ARCUSTS.RND", testing::CustomerFileBytes(customers, 999, "GST1234567"));
    dir.Put("ARINDEX.RND", IndexBytes(overflow, main, kept));
    OpenCustomerIndex();
    OpenCustomerFile();
  }
  std::string Contents(const char* name) {
    files::CloseEveryFile();
    std::string bytes = dir.Contents(name);
    OpenCustomerIndex();
    OpenCustomerFile();
    return bytes;
  }
  CustomerDataDirectory dir;
};

std::vector<records::LockRank> gHeldAtPass1;
void NoteHeldLocks(const char* step) {
  if (std::string(step) == "pass 1") gHeldAtPass1 = records::HeldRanks();
}

// The merge holds ARINDEX, ARINDEX.NEW and ARCUSTS through the one lock
// order while it reads and writes, and none of them afterwards.
TEST_F(IndexMergeTest, HoldsItsLocksInTheLockOrder) {
  Write({{"BRAVO", 3}}, {{"ALFA", 2}});
  gHeldAtPass1.clear();
  SetMergeStepHook(NoteHeldLocks);
  ShuffleIndices("");
  SetMergeStepHook(nullptr);
  EXPECT_EQ(gHeldAtPass1, (std::vector<records::LockRank>{records::LockRank::kCustomerIndex,
                                                          records::LockRank::kNewCustomerIndex,
                                                          records::LockRank::kCustomers}));
  EXPECT_TRUE(records::HeldRanks().empty());
}

TEST_F(IndexMergeTest, DropsDeletedEntriesMergesInOrderAndBlanksTheOldTail) {
  Write({{"BRAVO", 9}},
        {{"ALFA", 2}, {"CHARLY", -3}, {"DELTA", 4}, {"ECHO", -5}, {"FOXTRT", 6}, {"GOLF", -7},
         {"HOTEL", 8}});
  const std::string customersBefore = Contents("ARCUSTS.RND");
  MergeResult r = ShuffleIndices(kProgress);
  EXPECT_EQ(r.liveEntries, 5);
  EXPECT_EQ(r.droppedEntries, 3);

  const std::string index = Contents("ARINDEX.RND");
  EXPECT_EQ(index.size(), 208u * 8);
  EXPECT_EQ(index.substr(0, 8), std::string("\0\0\x05\0KEPT", 8));
  for (int r2 = 2; r2 <= 201; ++r2) ASSERT_EQ(IndexRecord(index, r2), kBlank) << r2;
  const std::vector<Entry> merged = {
      {"ALFA", 2}, {"BRAVO", 9}, {"DELTA", 4}, {"FOXTRT", 6}, {"HOTEL", 8}};
  for (size_t i = 0; i < merged.size(); ++i)
    EXPECT_EQ(IndexRecord(index, 202 + static_cast<int>(i)), EntryBytes(merged[i])) << i;
  EXPECT_EQ(IndexRecord(index, 207), kBlank);
  EXPECT_EQ(IndexRecord(index, 208), kBlank);

  // ActiveCount alone changes in ARCUSTS.
  std::string customersAfter = Contents("ARCUSTS.RND");
  EXPECT_EQ(bytes::GetI16(customersAfter, 2), 5);
  customersAfter.replace(2, 2, customersBefore.substr(2, 2));
  EXPECT_EQ(customersAfter, customersBefore);

  EXPECT_FALSE(dir.Has("ARINDEX.NEW"));
  EXPECT_EQ(screen::RowText(24), std::string(80, ' '));
  for (const Entry& e : merged) EXPECT_EQ(FindShipTo(e.code).recordNumber, e.recordNumber);
  EXPECT_EQ(LastOverflowCount(), 0);
}

TEST_F(IndexMergeTest, EdgeListsGiveTheLiveEntriesAndTheirCount) {
  const struct {
    const char* name;
    std::vector<Entry> overflow, main;
    std::vector<Entry> merged;
  } cases[] = {
      {"overflow only deleted", {{"A", -2}, {"B", -3}}, {{"C", 4}, {"D", -5}}, {{"C", 4}}},
      {"all deleted", {{"A", -2}}, {{"B", -3}}, {}},
      {"empty main list", {{"A", 2}, {"B", 3}}, {}, {{"A", 2}, {"B", 3}}},
      {"overflow before and after",
       {{"A", 2}, {"M", 3}, {"Z", 4}},
       {{"B", 5}, {"C", 6}},
       {{"A", 2}, {"B", 5}, {"C", 6}, {"M", 3}, {"Z", 4}}},
  };
  for (const auto& c : cases) {
    Write(c.overflow, c.main);
    MergeResult r = ShuffleIndices("");
    EXPECT_EQ(r.liveEntries, static_cast<int>(c.merged.size())) << c.name;
    const std::string index = Contents("ARINDEX.RND");
    EXPECT_EQ(bytes::GetI16(index, 0), 0) << c.name;
    EXPECT_EQ(bytes::GetI16(index, 2), static_cast<int>(c.merged.size())) << c.name;
    for (size_t i = 0; i < c.merged.size(); ++i)
      EXPECT_EQ(IndexRecord(index, 202 + static_cast<int>(i)), EntryBytes(c.merged[i]))
          << c.name << " " << i;
    EXPECT_EQ(bytes::GetI16(Contents("ARCUSTS.RND"), 2), static_cast<int>(c.merged.size()))
        << c.name;
  }
}

TEST_F(IndexMergeTest, EmptyIndexMergesToAnEmptyMainList) {
  files::CloseEveryFile();
  dir.Put("ARINDEX.RND", "");
  dir.Put("ARCUSTS.RND", "");
  OpenCustomerIndex();
  OpenCustomerFile();
  EXPECT_EQ(ShuffleIndices("").liveEntries, 0);
  EXPECT_EQ(ReadIndexCounts().sortedCount, 0);
  EXPECT_FALSE(dir.Has("ARINDEX.NEW"));
}

TEST_F(IndexMergeTest, MergesOnlyWhenTheOverflowListIsDueUnderTheLock) {
  std::vector<Entry> overflow;
  for (int i = 0; i < 99; ++i) overflow.push_back({"N" + std::to_string(100 + i), 2 + i});
  Write(overflow, {});
  const std::string before = Contents("ARINDEX.RND");
  EXPECT_FALSE(ShuffleIndicesIfDue(""));
  EXPECT_EQ(Contents("ARINDEX.RND"), before);
  EXPECT_EQ(AddIndexEntry("ZZZ", 200), AddResult::kAdded);
  EXPECT_EQ(LastOverflowCount(), kMergeThreshold);
  auto r = ShuffleIndicesIfDue("");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->liveEntries, 100);
  EXPECT_EQ(ReadIndexCounts().overflowCount, 0);
  EXPECT_EQ(FindShipTo("ZZZ").recordNumber, 200);
}

// Row 24 as the screen shows it at each update.
class Row24Recorder : public screen::FrontEnd {
 public:
  void Present(const uint8_t*, int, int, bool) override { rows.push_back(screen::RowText(24)); }
  void Bell() override {}
  std::vector<std::string> rows;
};

TEST_F(IndexMergeTest, ProgressShowsPassAndCodeInsideTheBrackets) {
  std::vector<Entry> main;
  for (int i = 0; i < 200; ++i) main.push_back({"C" + std::to_string(1000 + i), 2 + i});
  Write({{"ZULU", 300}}, main);
  Row24Recorder recorder;
  screen::SetFrontEnd(&recorder);
  ShuffleIndices(kProgress);
  screen::SetFrontEnd(nullptr);
  std::set<std::string> passes;
  bool codeShown = false;
  for (const std::string& row : recorder.rows) {
    if (row.substr(18, 42) == kProgress) continue;  // drawn, nothing filled in yet
    if (row.substr(18, 25) != "Shuffling indices, pass [") continue;
    passes.insert(row.substr(43, 1));
    EXPECT_EQ(row.substr(44, 9), "] index [") << row;
    EXPECT_EQ(row.substr(59, 1), "]") << row;
    if (row.substr(53, 1) == "C") codeShown = true;
  }
  EXPECT_EQ(passes, (std::set<std::string>{"1", "2", "3"}));
  EXPECT_TRUE(codeShown);
  EXPECT_EQ(screen::RowText(24), std::string(80, ' '));  // cleared at the end
}

// The progress reaches the terminal at a pace a person can read, whatever
// the number of codes: with the clock standing still only the row itself,
// the passes and the final figure are sent; when time passes between the
// updates, each code moved is shown.
class PacedRecorder : public Row24Recorder {
 public:
  explicit PacedRecorder(clock::FakeClock& fake, double secondsPerUpdate)
      : fake_(fake), secondsPerUpdate_(secondsPerUpdate) {}
  void Present(const uint8_t* v, int r, int c, bool on) override {
    Row24Recorder::Present(v, r, c, on);
    fake_.Advance(secondsPerUpdate_);
  }

 private:
  clock::FakeClock& fake_;
  double secondsPerUpdate_;
};

TEST_F(IndexMergeTest, ProgressIsSentAtAReadablePaceWithTheFinalFigure) {
  std::vector<Entry> main;
  for (int i = 0; i < 3000; ++i) main.push_back({"C" + std::to_string(10000 + i), 2 + i});
  const struct {
    double secondsPerUpdate;
    size_t fewest, most;
  } paces[] = {
      {0.0, 4, 8},        // the row, three passes, the final figure, the clearing
      {0.05, 4, 8},       // updates quicker than the pace: none between them
      {1.0, 6000, 6010},  // every code of passes 1 and 3 (pass 2 moves only ZULU)
  };
  for (const auto& pace : paces) {
    SCOPED_TRACE(pace.secondsPerUpdate);
    Write({{"ZULU", 9000}}, main);
    clock::FakeClock fake;
    clock::ScopedFakeClock useFake(fake);
    PacedRecorder recorder(fake, pace.secondsPerUpdate);
    screen::SetFrontEnd(&recorder);
    ShuffleIndices(kProgress);
    screen::SetFrontEnd(nullptr);
    EXPECT_GE(recorder.rows.size(), pace.fewest);
    EXPECT_LE(recorder.rows.size(), pace.most);
    ASSERT_GE(recorder.rows.size(), 2u);
    // The final figure: pass 3 and the last code it moved, before the row is cleared.
    const std::string& last = recorder.rows[recorder.rows.size() - 2];
    EXPECT_EQ(last.substr(43, 1), "3") << last;
    EXPECT_EQ(last.substr(53, 6), "C10000") << last;
    EXPECT_EQ(recorder.rows.back(), std::string(80, ' '));
  }
}

// A merge stopped during its copy-back leaves ARINDEX part old, part new,
// beside a complete work file; one stopped earlier leaves an incomplete one.
TEST_F(IndexMergeTest, StartFinishesACompleteWorkFileAndNeverUsesAnIncompleteOne) {
  const std::vector<Entry> main = {{"ALFA", 2}, {"CHARLY", -3}, {"DELTA", 4}, {"ECHO", 5}};
  const std::vector<Entry> overflow = {{"BRAVO", 6}};
  Write(overflow, main);
  ShuffleIndices("");
  const std::string merged = Contents("ARINDEX.RND");
  const std::string mergedCustomers = Contents("ARCUSTS.RND");

  Write(overflow, main);
  const std::string original = Contents("ARINDEX.RND");
  const std::string work = merged.substr(0, 205 * 8) + kMergeCompleteMark;
  files::CloseEveryFile();
  std::string halfCopied = original;
  halfCopied.replace(8, 150 * 8, work.substr(8, 150 * 8));  // records 2-151 copied
  dir.Put("ARINDEX.RND", halfCopied);
  dir.Put("ARINDEX.NEW", work);
  EXPECT_TRUE(RepairInterruptedMerge());
  EXPECT_EQ(Contents("ARINDEX.RND"), merged);
  EXPECT_EQ(bytes::GetI16(Contents("ARCUSTS.RND"), 2), bytes::GetI16(mergedCustomers, 2));
  EXPECT_FALSE(dir.Has("ARINDEX.NEW"));

  // Incomplete work files: without the mark, cut short, or the mark misplaced.
  const std::string incomplete[] = {
      merged.substr(0, 205 * 8),
      work.substr(0, 203 * 8),
      merged.substr(0, 205 * 8) + kBlank + kMergeCompleteMark,
      std::string(8, '\0'),
  };
  for (const std::string& leftover : incomplete) {
    Write(overflow, main);
    files::CloseEveryFile();
    dir.Put("ARINDEX.NEW", leftover);
    EXPECT_FALSE(RepairInterruptedMerge());
    EXPECT_EQ(Contents("ARINDEX.RND"), original);
    EXPECT_EQ(dir.Contents("ARINDEX.NEW"), leftover);
    files::CloseEveryFile();
    std::filesystem::remove(dir.Host("ARINDEX.NEW"));
  }
  EXPECT_FALSE(RepairInterruptedMerge());  // nothing to do

  // Without ARINDEX (the file utilities between their delete and rename)
  // even a complete work file is left as it is.
  files::CloseEveryFile();
  std::filesystem::remove(dir.Host("ARINDEX.RND"));
  dir.Put("ARINDEX.NEW", work);
  EXPECT_FALSE(RepairInterruptedMerge());
  files::CloseEveryFile();
  EXPECT_EQ(dir.Contents("ARINDEX.NEW"), work);
}

// A merge stopped during its copy-back leaves ARINDEX half-copied beside a
// complete work file. A workstation that had the index open all along
// finishes the merge at its next open or lock, before it reads or writes
// anything; a complete work file is never thrown away, also when only its
// delete had been missed.
TEST_F(IndexMergeTest, AStoppedMergeIsFinishedByTheNextOpenOrLockAnywhere) {
  const std::vector<Entry> main = {{"ALFA", 2}, {"CHARLY", -3}, {"DELTA", 4}, {"ECHO", 5}};
  const std::vector<Entry> overflow = {{"BRAVO", 6}};
  const std::vector<Entry> live = {{"ALFA", 2}, {"BRAVO", 6}, {"DELTA", 4}, {"ECHO", 5}};
  Write(overflow, main);
  const std::string original = Contents("ARINDEX.RND");
  ShuffleIndices("");
  const std::string merged = Contents("ARINDEX.RND");
  const std::string work = merged.substr(0, 205 * 8) + kMergeCompleteMark;
  // Work files of earlier merges kept ARINDEX's old header behind the mark.
  const std::string workWithHeader = work + original.substr(0, 8);
  std::string halfCopied = original;
  halfCopied.replace(8, 202 * 8, work.substr(8, 202 * 8));  // records 2-203 copied

  const struct {
    const char* what;
    std::function<void()> use;
    bool adds;
  } uses[] = {
      {"open", [] { OpenCustomerIndex(); }, false},
      {"lock", [] { LockCustomerIndex(); UnlockCustomerIndex(); }, false},
      {"add", [] { AddIndexEntry("FOXTRT", 7); }, true},
  };
  const struct {
    const char* what;
    std::string index, work;
  } states[] = {
      {"copy-back unfinished", halfCopied, work},
      {"copy-back unfinished, old header kept", halfCopied, workWithHeader},
      {"only the delete missed", merged, work},
  };
  for (const auto& use : uses) {
    for (const auto& state : states) {
      SCOPED_TRACE(std::string(use.what) + ", " + state.what);
      files::CloseEveryFile();
      dir.Put("ARINDEX.RND", state.index);
      dir.Put("ARINDEX.NEW", state.work);
      // Opened before the merge stopped.
      OpenCustomerIndexAsItIs();
      OpenCustomerFile();
      use.use();
      EXPECT_FALSE(dir.Has("ARINDEX.NEW"));
      for (const Entry& e : live) EXPECT_EQ(FindShipTo(e.code).recordNumber, e.recordNumber) << e.code;
      EXPECT_EQ(FindShipTo("FOXTRT").recordNumber, use.adds ? 7 : 0);
      const std::string now = Contents("ARINDEX.RND");
      if (!use.adds) {
        EXPECT_EQ(now, merged);
      }
      EXPECT_FALSE(RepairInterruptedMerge());
      EXPECT_EQ(Contents("ARINDEX.RND"), now);
    }
  }
}

// A merge over counts that do not fit the file, or over a list out of
// order, would write codes twice or lose them: it writes nothing.
TEST_F(IndexMergeTest, DamagedIndexIsNotMerged) {
  const std::vector<Entry> main = {{"ALFA", 2}, {"CHARLY", -3}, {"DELTA", 4}};
  const std::vector<Entry> overflow = {{"BRAVO", 6}};
  auto withCounts = [&](int o, int m) {
    std::string file = IndexBytes(overflow, main, "KEPT");
    bytes::PutI16(file, 0, o);
    bytes::PutI16(file, 2, m);
    return file;
  };
  const struct {
    const char* what;
    std::string index;
  } cases[] = {
      {"overflow count 32767", withCounts(32767, 3)},
      {"negative counts", withCounts(-1, -2)},
      {"sorted count beyond the file", withCounts(1, 4)},
      {"main list out of order", IndexBytes(overflow, {{"DELTA", 4}, {"ALFA", 2}}, "KEPT")},
      {"overflow list out of order", IndexBytes({{"BRAVO", 6}, {"ABLE", 5}}, main, "KEPT")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(overflow, main);
    files::CloseEveryFile();
    dir.Put("ARINDEX.RND", c.index);
    const std::string customers = dir.Contents("ARCUSTS.RND");
    OpenCustomerIndex();
    OpenCustomerFile();
    EXPECT_TRUE(ShuffleIndices("").indexDamaged);
    EXPECT_EQ(Contents("ARINDEX.RND"), c.index);
    EXPECT_EQ(Contents("ARCUSTS.RND"), customers);
    EXPECT_FALSE(dir.Has("ARINDEX.NEW"));
  }
}

TEST_F(IndexMergeTest, MergeFinishesALeftoverWorkFileBeforeItStarts) {
  Write({{"BRAVO", 6}}, {{"ALFA", 2}, {"CHARLY", -3}});
  files::CloseEveryFile();
  dir.Put("ARINDEX.NEW", std::string(50 * 8, 'x'));
  OpenCustomerIndex();
  OpenCustomerFile();
  EXPECT_EQ(ShuffleIndices("").liveEntries, 2);
  EXPECT_EQ(IndexRecord(Contents("ARINDEX.RND"), 203), EntryBytes({"BRAVO", 6}));
  EXPECT_FALSE(dir.Has("ARINDEX.NEW"));
}

// The other workstation merges a large index while this one keeps looking
// customers up: a find waits while the index is locked, and every live
// customer is found with its record before, during and after the merge.
TEST_F(IndexMergeTest, FinderInAnotherProcessFindsEveryCustomerWhileTheMergeRuns) {
  std::vector<Entry> main, overflow;
  for (int i = 0; i < 6000; ++i) {
    const int record = 2 + i;
    main.push_back({"M" + std::to_string(10000 + i), i % 7 == 3 ? -record : record});
  }
  for (int i = 0; i < 150; ++i) overflow.push_back({"O" + std::to_string(100 + i), 6002 + i});
  Write(overflow, main);
  std::vector<Entry> live;
  for (const auto* list : {&overflow, &main})
    for (const Entry& e : *list)
      if (e.recordNumber > 0) live.push_back(e);

  files::CloseEveryFile();
  files::testing::Child merger([](files::testing::Child& self) {
    OpenCustomerIndex();
    OpenCustomerFile();
    self.Send('S');
    ShuffleIndices("");
    self.Send('D');
  });
  OpenCustomerIndex();
  OpenCustomerFile();
  ASSERT_EQ(merger.Receive(), 'S');
  int rounds = 0, wrong = 0;
  // Rounds of finds until the merger has ended, and one more after that.
  for (bool ended = false; !ended;) {
    siginfo_t info{};
    ended = waitid(P_PID, static_cast<id_t>(merger.pid()), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == merger.pid();
    for (size_t i = 0; i < live.size(); i += 37) {
      IndexFind f = FindShipTo(live[i].code);
      if (f.recordNumber != live[i].recordNumber) ++wrong;
    }
    ++rounds;
  }
  EXPECT_EQ(merger.Receive(), 'D');
  EXPECT_EQ(merger.Wait(), 0);
  EXPECT_GE(rounds, 2);
  EXPECT_EQ(wrong, 0);
  for (const Entry& e : live) ASSERT_EQ(FindShipTo(e.code).recordNumber, e.recordNumber) << e.code;
  EXPECT_EQ(ReadIndexCounts().overflowCount, 0);
  EXPECT_EQ(ReadIndexCounts().sortedCount, static_cast<int>(live.size()));
}

// A merge killed at each of its steps in turn: after the next start's
// repair every live customer is found with its record, and the index is the
// old one when the work file was not yet complete and the merged one from
// then on, never a mix.
const char* gKillAt = nullptr;
void KillAtStep(const char* step) {
  if (gKillAt != nullptr && std::string(step) == gKillAt) raise(SIGKILL);
}

TEST_F(IndexMergeTest, MergeKilledAtEachStepLeavesTheOldIndexOrTheMergedOne) {
  std::vector<Entry> main, overflow;
  for (int i = 0; i < 4000; ++i)
    main.push_back({"M" + std::to_string(10000 + i), i % 5 == 1 ? -(2 + i) : 2 + i});
  for (int i = 0; i < 120; ++i) overflow.push_back({"O" + std::to_string(100 + i), 4002 + i});
  std::vector<Entry> live;
  for (const auto* list : {&overflow, &main})
    for (const Entry& e : *list)
      if (e.recordNumber > 0) live.push_back(e);
  Write(overflow, main);
  const std::string original = Contents("ARINDEX.RND");
  ShuffleIndices("");
  const std::string merged = Contents("ARINDEX.RND");

  const struct {
    const char* step;
    bool finished;  // the merged index after the repair; else the old one
  } kills[] = {
      {"pass 1", false},
      {"pass 2", false},
      {"pass 3", false},
      {"work file written", false},
      {"work file complete", true},
      {"copy-back half", true},
      {"copy-back entries", true},
      {"copy-back done", true},
  };
  int kept = 0, finished = 0;
  for (const auto& kill : kills) {
    SCOPED_TRACE(kill.step);
    Write(overflow, main);
    files::CloseEveryFile();
    gKillAt = kill.step;
    files::testing::Child merger([](files::testing::Child&) {
      SetMergeStepHook(KillAtStep);
      OpenCustomerIndex();
      OpenCustomerFile();
      ShuffleIndices("");
    });
    const int status = merger.Wait();
    gKillAt = nullptr;
    ASSERT_EQ(status, 128 + SIGKILL) << "the merge did not stop at the step";
    const bool repaired = RepairInterruptedMerge();
    for (const Entry& e : live) ASSERT_EQ(FindShipTo(e.code).recordNumber, e.recordNumber) << e.code;
    const std::string index = Contents("ARINDEX.RND");
    EXPECT_EQ(index, kill.finished ? merged : original);
    EXPECT_EQ(repaired, kill.finished);
    if (index == original) ++kept;
    if (index == merged) ++finished;
    EXPECT_EQ(ShuffleIndices("").liveEntries, static_cast<int>(live.size()));
    EXPECT_EQ(Contents("ARINDEX.RND"), merged);
    EXPECT_FALSE(dir.Has("ARINDEX.NEW"));
  }
  EXPECT_GT(kept, 0);
  EXPECT_GT(finished, 0);
}

}  // namespace
}  // namespace hal::customers
