// The index procedures on index files open by DOS file number, as the
// programs call them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lib/errors/error_handler.h"
#include "lib/index/index_search.h"
#include "lib/index/index_test_fixture.h"
#include "lib/index/index_walk.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "platform/files/files_test_support.h"

namespace hal::index {
namespace {

namespace fs = std::filesystem;
using testing::Entry;
using testing::MemoryIndexFile;

constexpr int kIndexFile = 2;
constexpr int kItemIndexFile = 5;

// Gives each test a fresh ARINDEX.RND in its own temporary directory, reached as drive C: and open
// under kIndexFile. The two counts come from the file's own header, as a calling program would get
// them.
class IndexFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char dirTemplate[] = "/tmp/hal_index_XXXXXX";
    dir_ = mkdtemp(dirTemplate);
    files::ClearDriveMap();
    files::SetDriveMap('C', dir_);
    errors::ResetForTests();
    errors::InterceptFatalForTests(true);

    // ARINDEX: main list with a deleted first entry and a deleted inner one,
    // overflow list with a deleted last entry.
    MemoryIndexFile::TwoList(6, 0,
                             {{"ALLEN1", -9}, {"BROWN1", 2}, {"DIXON1", 4}, {"FOX001", -6},
                              {"GRANT1", 7}},
                             {{"CARR01", 3}, {"EDEN01", 5}, {"HART01", -8}})
        .WriteTo(dir_ + "/ARINDEX.RND");
    // The record length of 8 is a 6-byte key, no key part 2 and the 2-byte record number.
    files::OpenRecordNumber(kIndexFile, "C:\\ARINDEX.RND", 8);
    const TwoListCounts counts =
        DecodeTwoListCounts(files::RecordNumber(kIndexFile).Read(1));
    overflowCount_ = counts.overflowCount;
    sortedCount_ = counts.sortedCount;
  }

  void TearDown() override {
    // Open file numbers outlive the fixture object, so they are closed before the directory goes
    // and the next test opens the same numbers.
    files::CloseEveryFile();
    errors::InterceptFatalForTests(false);
    files::ClearDriveMap();
    fs::remove_all(dir_);
  }

  // Both lists walked to the end in one direction: "code:record" each.
  std::vector<std::string> WalkAll(bool forward) {
    // A forward walk starts at position 0, before the first entry; a backward walk starts one past
    // the last, here 6 in the main list and 4 in the overflow list.
    float mainPosition = forward ? 0.0f : static_cast<float>(sortedCount_ + 1);
    float overflowPosition = forward ? 0.0f : static_cast<float>(overflowCount_ + 1);
    std::string key;
    std::vector<std::string> out;
    // The lists hold 8 entries together, so 50 steps are ample, and a walk that never reports its
    // end fails the comparison instead of hanging.
    for (int step = 0; step < 50; ++step) {
      bool fromMain = false, fromOverflow = false;
      int recordNumber = 0;
      (forward ? IndexNextKey : IndexPrevKey)(6, 0, -kIndexFile, 1, 1, sortedCount_,
                                               overflowCount_, fromMain, fromOverflow,
                                               mainPosition, overflowPosition, recordNumber, key);
      // Record number 0 with an empty key marks the end of the walk.
      if (recordNumber == 0 && key.empty()) break;
      out.push_back(key + ":" + std::to_string(recordNumber));
    }
    return out;
  }

  std::string dir_;
  int overflowCount_ = 0;
  int sortedCount_ = 0;
};

TEST_F(IndexFileTest, LookUpInMainListThenOverflowList) {
  struct Case {
    std::string code;
    bool found;
    int recordNumber;
  };
  // FOX001 and ALLEN1 are deleted in the main list, HART01 is deleted in the overflow list, and
  // ZZZZZZ is in neither.
  for (const Case& c : {Case{"BROWN1", true, 2}, Case{"GRANT1", true, 7}, Case{"CARR01", true, 3},
                        Case{"EDEN01", true, 5}, Case{"FOX001", false, 0}, Case{"HART01", false, 0},
                        Case{"ALLEN1", false, 0}, Case{"ZZZZZZ", false, 0}}) {
    bool found = false;
    int position = 0, recordNumber = 0;
    IndexBinarySearch(6, 0, sortedCount_, -kIndexFile, c.code, found, position, recordNumber);
    // The positive file number moves the second search to the list from record 2, which has its
    // own count.
    if (!found)
      IndexBinarySearch(6, 0, overflowCount_, kIndexFile, c.code, found, position, recordNumber);
    EXPECT_EQ(found, c.found) << c.code;
    // The record number is checked only on success, since a failed search may leave that of a
    // lower live entry.
    if (found) {
      EXPECT_EQ(recordNumber, c.recordNumber) << c.code;
    }
  }
}

TEST_F(IndexFileTest, MergedWalksOverTheFile) {
  // CARR01 and EDEN01 come from the overflow list and fall between main list entries; the three
  // deleted entries are left out.
  const std::vector<std::string> ascending = {"BROWN1:2", "CARR01:3", "DIXON1:4", "EDEN01:5",
                                              "GRANT1:7"};
  EXPECT_EQ(WalkAll(true), ascending);
  EXPECT_EQ(WalkAll(false), std::vector<std::string>(ascending.rbegin(), ascending.rend()));
}

TEST_F(IndexFileTest, MainListStartsAtRecord202AndReadsAreCounted) {
  ResetReadCount();
  bool found = false;
  int position = 0, recordNumber = 0;
  // A count of 1 allows a single probe, at position 1, which is record 1 + 202 - 1 = 202.
  IndexBinarySearch(6, 0, 1, -kIndexFile, "ALLEN1", found, position, recordNumber,
                    IndexSearchMode::kProbePlace);
  EXPECT_EQ(ReadCount(), 1u);
  EXPECT_TRUE(found);  // the probe finds the deleted entry of record 202
  EXPECT_EQ(position, 1);
  EXPECT_EQ(recordNumber, -9);
}

TEST_F(IndexFileTest, FileNumberZeroLeavesTheOutputs) {
  ResetReadCount();
  // Start values that a search would overwrite, so any assignment made for file number 0 shows up.
  bool found = true;
  int position = 8, recordNumber = 9;
  IndexBinarySearch(6, 0, sortedCount_, 0, "BROWN1", found, position, recordNumber);
  IndexLinearSearch(6, 0, overflowCount_, 0, "CARR01", found, position, recordNumber);
  EXPECT_TRUE(found);
  EXPECT_EQ(position, 8);
  EXPECT_EQ(recordNumber, 9);
  EXPECT_EQ(ReadCount(), 0u);
}

TEST_F(IndexFileTest, ItemIndexOfSixteenByteEntries) {
  // INDEX<division>: 12-character item code, 2-character division.
  MemoryIndexFile::TwoList(12, 2, {{"BOLT-10", 1, "01"}, {"NUT-10", 2, "01"}},
                           {{"ANCHOR", 3, "02"}, {"WASHER", -4, "01"}})
      .WriteTo(dir_ + "/INDEX01.RND");
  files::OpenRecordNumber(kItemIndexFile, "C:\\INDEX01.RND", 16);

  bool found = false;
  int position = 0, recordNumber = 0;
  // The key is padded to the full 12 bytes because keys of different lengths never compare equal.
  IndexLinearSearch(12, 2, 2, kItemIndexFile, "ANCHOR      ", found, position, recordNumber);
  EXPECT_TRUE(found);
  // The linear search gives the record within the index file, so the first entry is 2, not 1.
  EXPECT_EQ(position, 2);
  EXPECT_EQ(recordNumber, 3);

  // Walked with code and division as one 14-character key.
  float mainPosition = 0, overflowPosition = 0;
  std::string key;
  std::vector<std::string> keys;
  for (;;) {
    bool fromMain = false, fromOverflow = false;
    // Widths 14 and 0 leave the record number at offset 14, just as 12 and 2 do, so the same
    // 16-byte entries can be read with the division as part of the key.
    IndexNextKey(14, 0, -kItemIndexFile, 1, 1, 2, 2, fromMain, fromOverflow, mainPosition,
                 overflowPosition, recordNumber, key);
    if (recordNumber == 0) break;
    keys.push_back(key);
  }
  // WASHER is deleted and does not appear.
  EXPECT_EQ(keys, (std::vector<std::string>{"ANCHOR      02", "BOLT-10     01", "NUT-10      01"}));
}

TEST_F(IndexFileTest, ReadWaitsWhileAnotherWorkstationHoldsTheLock) {
  // The other workstation keeps the lock until the search has been refused
  // at least once and is waiting, then lets go.
  files::testing::Child holder([](files::testing::Child& self) {
    auto other = files::RecordFile::Open("C:\\ARINDEX.RND", 8);
    other->Lock();
    self.Send('L');
    // 'L' says the lock is held, 'R' asks for its release, 'U' confirms it, and 'Q' ends the
    // child. Any letter but 'R' here ends it early, so the final 'Q' also stops a child that was
    // never asked to release.
    if (self.Receive() != 'R') return;
    other->Unlock();
    self.Send('U');
    self.Receive();
  });
  // The lock must be held before the search starts, or the search could finish without meeting it.
  ASSERT_EQ(holder.Receive(), 'L');
  // Has to be in place before the search, which blocks this thread until the lock is released.
  files::testing::ReleaseAtFirstWait wait(holder);
  bool found = false;
  int position = 0, recordNumber = 0;
  IndexBinarySearch(6, 0, sortedCount_, -kIndexFile, "DIXON1", found, position, recordNumber);
  // Without this check the test would also pass if the lock had never delayed the read.
  EXPECT_TRUE(wait.Released()) << "the search never met the other workstation's lock";
  EXPECT_TRUE(found);
  // DIXON1 is position 3 of 5, the first entry probed.
  EXPECT_EQ(recordNumber, 4);
  holder.Send('Q');
  EXPECT_EQ(holder.Wait(), 0);
}

}  // namespace
}  // namespace hal::index
