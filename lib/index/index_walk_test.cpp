#include "lib/index/index_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "lib/index/index_test_fixture.h"

namespace hal::index {
namespace {

using testing::Entry;
using testing::MemoryIndexFile;

// The caller's side of a walk: the cursors, the key last returned and the
// counts, handed back on every call.
struct WalkState {
  int keyWidth = 1;
  int fileNumber = -2;
  int mainFirst = 1;
  int overflowFirst = 1;
  int mainLast = 0;
  int overflowLast = 0;
  bool fromMain = true;  // cleared by the walk
  bool fromOverflow = true;
  float mainPosition = 0;
  float overflowPosition = 0;
  int recordNumber = 99;
  std::string currentKey;

  void Next(RecordSource& file) {
    NextKey(file, keyWidth, 0, fileNumber, mainFirst, overflowFirst, mainLast, overflowLast,
            fromMain, fromOverflow, mainPosition, overflowPosition, recordNumber, currentKey);
  }
  void Prev(RecordSource& file) {
    PrevKey(file, keyWidth, 0, fileNumber, mainFirst, overflowFirst, mainLast, overflowLast,
            fromMain, fromOverflow, mainPosition, overflowPosition, recordNumber, currentKey);
  }
  bool AtEnd() const { return recordNumber == 0 && currentKey.empty(); }
};

WalkState Forward(int mainCount, int overflowCount) {
  WalkState w;
  w.mainLast = mainCount;
  w.overflowLast = overflowCount;
  return w;
}

WalkState Backward(int mainCount, int overflowCount) {
  WalkState w = Forward(mainCount, overflowCount);
  w.mainPosition = static_cast<float>(mainCount + 1);
  w.overflowPosition = static_cast<float>(overflowCount + 1);
  return w;
}

// Every key returned, with the list it came from ("m" / "o"), to the end.
std::vector<std::string> WalkAll(RecordSource& file, WalkState w, bool forward) {
  std::vector<std::string> out;
  for (int guard = 0; guard < 1000; ++guard) {
    forward ? w.Next(file) : w.Prev(file);
    if (w.AtEnd()) {
      EXPECT_FALSE(w.fromMain);
      EXPECT_FALSE(w.fromOverflow);
      return out;
    }
    EXPECT_FALSE(w.fromMain && w.fromOverflow);
    out.push_back(w.currentKey + (w.fromMain ? "m" : "o") + std::to_string(w.recordNumber));
  }
  ADD_FAILURE() << "walk did not end";
  return out;
}

using Keys = std::vector<std::string>;

TEST(IndexWalk, MergesBothListsInEitherDirection) {
  MemoryIndexFile file =
      MemoryIndexFile::TwoList(1, 0, {{"B", 2}, {"D", 4}}, {{"A", 1}, {"C", 3}, {"E", 5}});
  EXPECT_EQ(WalkAll(file, Forward(2, 3), true), (Keys{"Ao1", "Bm2", "Co3", "Dm4", "Eo5"}));
  EXPECT_EQ(WalkAll(file, Backward(2, 3), false), (Keys{"Eo5", "Dm4", "Co3", "Bm2", "Ao1"}));
}

TEST(IndexWalk, ReadsTheNextEntryOfEachListAndRereadsOnlyWhatWasGivenBack) {
  MemoryIndexFile file =
      MemoryIndexFile::TwoList(1, 0, {{"B", 2}, {"D", 4}}, {{"A", 1}, {"C", 3}, {"E", 5}});
  WalkState w = Forward(2, 3);
  std::vector<std::vector<int64_t>> reads;
  do {
    file.reads.clear();
    w.Next(file);
    reads.push_back(file.reads);
  } while (!w.AtEnd());
  EXPECT_EQ(reads, (std::vector<std::vector<int64_t>>{
                       {202, 2}, {202, 3}, {203, 3}, {203, 4}, {4}, {}}));
}

TEST(IndexWalk, DeletedEntriesAreNeverReturned) {
  struct Case {
    const char* what;
    std::vector<Entry> mainList;
    std::vector<Entry> overflowList;
    Keys forward;
  };
  const Case cases[] = {
      {"first and last of each list deleted",
       {{"B", -2}, {"D", 4}, {"F", 6}, {"H", -8}},
       {{"A", -1}, {"C", 3}, {"G", 7}, {"J", -10}},
       {"Co3", "Dm4", "Fm6", "Go7"}},
      {"runs of deleted entries in both",
       {{"A", 1}, {"B", -2}, {"C", -3}, {"D", -4}, {"H", 8}},
       {{"E", -5}, {"F", -6}, {"G", 7}},
       {"Am1", "Go7", "Hm8"}},
      {"every entry deleted", {{"B", -2}, {"D", -4}}, {{"A", -1}}, {}},
      {"overflow all deleted", {{"B", 2}, {"D", 4}}, {{"A", -1}, {"C", 0}}, {"Bm2", "Dm4"}},
      {"main all deleted", {{"B", -2}}, {{"A", 1}, {"C", 3}}, {"Ao1", "Co3"}},
  };
  for (const Case& c : cases) {
    MemoryIndexFile file = MemoryIndexFile::TwoList(1, 0, c.mainList, c.overflowList);
    const int m = static_cast<int>(c.mainList.size());
    const int o = static_cast<int>(c.overflowList.size());
    EXPECT_EQ(WalkAll(file, Forward(m, o), true), c.forward) << c.what;
    Keys backward(c.forward.rbegin(), c.forward.rend());
    EXPECT_EQ(WalkAll(file, Backward(m, o), false), backward) << c.what;
  }
}

TEST(IndexWalk, EmptyListsAndNoFile) {
  MemoryIndexFile file = MemoryIndexFile::TwoList(1, 0, {{"B", 2}, {"D", 4}}, {{"A", 1}});
  // Both lists empty: the end at the first call, nothing read.
  EXPECT_EQ(WalkAll(file, Forward(0, 0), true), Keys{});
  EXPECT_EQ(WalkAll(file, Backward(0, 0), false), Keys{});
  // One list empty: the other walked alone.
  EXPECT_EQ(WalkAll(file, Forward(2, 0), true), (Keys{"Bm2", "Dm4"}));
  EXPECT_EQ(WalkAll(file, Backward(2, 0), false), (Keys{"Dm4", "Bm2"}));
  EXPECT_EQ(WalkAll(file, Forward(0, 1), true), (Keys{"Ao1"}));
  file.reads.clear();
  EXPECT_EQ(WalkAll(file, Forward(0, 0), true), Keys{});
  EXPECT_TRUE(file.reads.empty());

  // File number 0: nothing read, the end; the caller's key is cleared.
  WalkState w = Forward(2, 1);
  w.fileNumber = 0;
  w.currentKey = "B";
  w.Next(file);
  EXPECT_TRUE(w.AtEnd());
  w.currentKey = "B";
  w.Prev(file);
  EXPECT_TRUE(w.AtEnd());
  EXPECT_TRUE(file.reads.empty());
}

TEST(IndexWalk, PositiveFileNumberWalksAOneListIndex) {
  // One list from record 2, its count given as one of the two lasts.
  MemoryIndexFile file = MemoryIndexFile::OneList(1, 0, {{"K", 1}, {"L", -2}, {"M", 3}});
  WalkState asMain = Forward(3, 0);
  asMain.fileNumber = 4;
  EXPECT_EQ(WalkAll(file, asMain, true), (Keys{"Km1", "Mm3"}));
  WalkState asOverflow = Backward(0, 3);
  asOverflow.fileNumber = 4;
  EXPECT_EQ(WalkAll(file, asOverflow, false), (Keys{"Mo3", "Ko1"}));
  EXPECT_TRUE(std::all_of(file.reads.begin(), file.reads.end(),
                          [](int64_t r) { return r >= 2 && r <= 4; }));
}

TEST(IndexWalk, CursorsAreBroughtInsideOnEntryAndExit) {
  // Twelve main entries A..L, no overflow entries.
  std::vector<Entry> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back({std::string(1, char('A' + i)), i + 1});
  MemoryIndexFile file = MemoryIndexFile::TwoList(1, 0, twelve, {});

  struct Case {
    const char* what;
    bool forward;
    float start;
    std::string key;    // returned
    float positionOut;  // main cursor after the call
  };
  const Case cases[] = {
      {"far above the end, backward: as 13", false, 5000.0f, "L", 12},
      {"never set (above 1E9), forward: as 0", true, 3e9f, "A", 1},
      {"never set (above 1E9), backward: as 0, nothing before", false, 3e9f, "", 0},
      {"never set (tiny), forward: as 0", true, 1e-12f, "A", 1},
      {"negative, forward: as 0", true, -40.0f, "A", 1},
      {"x.5 forward counts as x", true, 2.5f, "C", 3},
      {"x.5 backward counts as x + 1", false, 2.5f, "B", 2},
      {"x.51 forward counts as x + 1", true, 2.52f, "D", 4},
  };
  for (const Case& c : cases) {
    WalkState w = Forward(12, 0);
    w.mainPosition = c.start;
    c.forward ? w.Next(file) : w.Prev(file);
    EXPECT_EQ(w.currentKey, c.key) << c.what;
    EXPECT_EQ(w.mainPosition, c.positionOut) << c.what;
    EXPECT_EQ(w.overflowPosition, 0.0f) << c.what;
  }

  // A walk that runs off its end leaves the cursor just outside it.
  WalkState back = Backward(12, 0);
  back.mainPosition = 1;
  back.currentKey = "A";
  back.Prev(file);
  EXPECT_TRUE(back.AtEnd());
  EXPECT_EQ(back.mainPosition, 1.0f);
  // First positions above 1: the walk visits nothing below them.
  WalkState limited = Backward(12, 0);
  limited.mainFirst = 10;
  EXPECT_EQ(WalkAll(file, limited, false), (Keys{"Lm12", "Km11", "Jm10"}));
  limited = Forward(12, 0);
  limited.mainFirst = 11;
  EXPECT_EQ(WalkAll(file, limited, true), (Keys{"Km11", "Lm12"}));
}

TEST(IndexWalk, StatelessAndResumableFromSearchPositions) {
  MemoryIndexFile file = MemoryIndexFile::TwoList(
      1, 0, {{"B", 2}, {"D", 4}, {"F", 6}}, {{"A", 1}, {"C", 3}, {"E", 5}, {"G", 7}});
  // The same arguments twice give the same result.
  WalkState a = Forward(3, 4);
  a.mainPosition = 1;
  a.overflowPosition = 2;
  a.currentKey = "C";
  WalkState b = a;
  a.Next(file);
  b.Next(file);
  EXPECT_EQ(a.currentKey, "D");
  EXPECT_EQ(b.currentKey, a.currentKey);
  EXPECT_EQ(b.mainPosition, a.mainPosition);
  EXPECT_EQ(b.overflowPosition, a.overflowPosition);
  // Resumed at D (main position 2) with the overflow cursor on C (the last
  // entry below D), the walk goes on E, F, G.
  WalkState resumed = Forward(3, 4);
  resumed.mainPosition = 2;
  resumed.overflowPosition = 2;
  resumed.currentKey = "D";
  EXPECT_EQ(WalkAll(file, resumed, true), (Keys{"Eo5", "Fm6", "Go7"}));
  // Backward from D: main cursor on D, overflow cursor one above the last
  // entry below D.
  resumed.overflowPosition = 3;
  EXPECT_EQ(WalkAll(file, resumed, false), (Keys{"Co3", "Bm2", "Ao1"}));
}

TEST(IndexWalk, OutOfOrderOverflowKeyIsPassedOverWithItsFlag) {
  // An overflow entry not beyond the key last returned is not returned once
  // the main list is done: the call gives no record, keeps the key and
  // flags the list, and the next call goes on.
  MemoryIndexFile file = MemoryIndexFile::TwoList(1, 0, {{"B", 2}, {"D", 4}}, {{"C", 3}});
  WalkState w = Forward(2, 1);
  w.mainPosition = 2;  // D was returned last, from the main list
  w.currentKey = "D";
  w.Next(file);
  EXPECT_EQ(w.recordNumber, 0);
  EXPECT_EQ(w.currentKey, "D");
  EXPECT_TRUE(w.fromOverflow);
  EXPECT_FALSE(w.fromMain);
  w.Next(file);
  EXPECT_TRUE(w.AtEnd());
}

// Random two-list indexes: the forward walk gives the live keys in order,
// the backward walk the same reversed, each step reading one entry per entry
// stepped over plus the chosen one again.
TEST(IndexWalk, AgreesWithSortedLiveKeysOnRandomIndexes) {
  std::mt19937 random(77);
  for (int round = 0; round < 80; ++round) {
    std::vector<Entry> mainList;
    std::vector<Entry> overflowList;
    Keys expected;
    const int total = static_cast<int>(random() % 60);
    for (int i = 0; i < total; ++i) {
      const std::string key = std::string(1, char('A' + i / 20)) + char('a' + i % 20);
      const bool live = random() % 3 != 0;
      const bool inOverflow = random() % 3 == 0;
      const int record = live ? i + 1 : -(i + 1);
      (inOverflow ? overflowList : mainList).push_back({key, record});
      if (live) expected.push_back(key + (inOverflow ? "o" : "m") + std::to_string(i + 1));
    }
    MemoryIndexFile file = MemoryIndexFile::TwoList(2, 0, mainList, overflowList);
    const int m = static_cast<int>(mainList.size());
    const int o = static_cast<int>(overflowList.size());
    WalkState f = Forward(m, o);
    f.keyWidth = 2;
    EXPECT_EQ(WalkAll(file, f, true), expected) << "round " << round;
    WalkState b = Backward(m, o);
    b.keyWidth = 2;
    EXPECT_EQ(WalkAll(file, b, false), Keys(expected.rbegin(), expected.rend()))
        << "round " << round;
    // A whole forward walk reads each entry once, plus at most one entry
    // given back per key returned.
    file.reads.clear();
    WalkAll(file, f, true);
    EXPECT_LE(file.reads.size(), static_cast<size_t>(m + o) + expected.size());
  }
}

}  // namespace
}  // namespace hal::index
