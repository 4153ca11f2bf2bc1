/*
 * Checks the run sort against a store in memory that counts reads, and then against the real run
 * file on a scratch drive. Each numbered entry carries its number behind the key, so a test can
 * tell which entry came back, whether one is missing or doubled, and which source it came from.
 * The run file tests share a fixture that resets the common data before each test and removes the
 * work files after it.
 */
#include "programs/reports/shared/run_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>

#include "lib/common/shared_common.h"
#include "lib/work_files/work_files.h"
#include "platform/clock/clock.h"
#include "platform/files/files_test_support.h"
#include "programs/reports/shared/sort_run_file.h"

namespace hal::reports {
namespace {

namespace fs = std::filesystem;

constexpr int kBatch = 300;
constexpr int kKey = 9;
// Longer than an entry, which has nine bytes of key and two of number, so what comes back ends in
// five blanks of padding.
constexpr int kRecord = 16;

// Runs kept in memory, each record's reads counted.
class CountingStore final : public RunStore {
 public:
  void Write(int64_t record, std::string_view entry) override { records[record] = std::string(entry); }
  void Read(int64_t record, std::string& entry) override {
    ++reads[record];
    // Throws if the merge asks for a record that was never written.
    entry = records.at(record);
  }
  std::map<int64_t, std::string> records;
  std::map<int64_t, int> reads;
};

// Keys from a small set, so that many are equal; some hold bytes from "~"
// upwards, which must sort after every lower byte and never get lost.
std::string KeyOf(unsigned pick) {
  static const std::vector<std::string> keys = {
      "A00000001", "A00000001", "B  TORONT", "~~~~~~~~~", "~~~~~~~~\x7f", std::string(9, '\xff'),
      "\xc9TERRIT01", "ZZZZZZZZZ", "A0000000~", "         ", "~",        "M~0000000",
  };
  std::string key = keys[pick % keys.size()];
  if (pick % 5 == 0) key[3] = static_cast<char>('0' + pick % 7);  // a few more distinct keys
  key.resize(kKey, ' ');
  return key;
}

// Entry n: its key and n as the two-byte record number.
std::string EntryOf(int n, unsigned pick) {
  std::string e = KeyOf(pick);
  // Low byte first: 300 becomes the bytes 44 and 1.
  e.push_back(static_cast<char>(n & 0xff));
  e.push_back(static_cast<char>((n >> 8) & 0xff));
  return e;
}

int NumberOf(std::string_view entry) {
  // Without the casts a byte from 128 upwards could turn negative and spoil the number. Bytes 44
  // and 1 give 44 + 256 = 300.
  return static_cast<unsigned char>(entry[kKey]) | static_cast<unsigned char>(entry[kKey + 1]) << 8;
}

TEST(RunSortTest, EveryEntryComesOnceInKeyOrderAndEqualKeysInTheOrderOfTheirSources) {
  // The counts lie on and around full batches: 300 makes one run and leaves the batch empty, 301
  // leaves one entry in it, and 29701 makes 99 runs with one entry left.
  for (const int count : {0, 1, 299, 300, 301, 600, 601, 29701, 32766}) {
    SCOPED_TRACE(count);
    CountingStore store;
    RunSort sort({kBatch, kKey, kRecord}, store);
    // Seeded by the count, so a count that fails will fail the same way again.
    std::mt19937 random(static_cast<unsigned>(count));
    std::vector<std::string> added;
    for (int n = 1; n <= count; ++n) {
      added.push_back(EntryOf(n, static_cast<unsigned>(random())));
      sort.Add(added.back());
    }
    const int runs = count / kBatch;
    EXPECT_EQ(sort.RunCount(), runs);
    // Only full batches reach the store; the remainder stays in memory.
    EXPECT_EQ(static_cast<int64_t>(store.records.size()), int64_t{runs} * kBatch);

    // The order expected: by key as unsigned bytes, then by source (run 1,
    // run 2, ..., the batch last).
    auto sourceOf = [&](int n) { return std::min((n - 1) / kBatch, runs); };
    std::vector<std::pair<std::string, int>> expected;
    for (int n = 1; n <= count; ++n) expected.emplace_back(added[static_cast<size_t>(n - 1)].substr(0, kKey), sourceOf(n));
    // Pairs compare by key and then by source, and std::string compares its characters as unsigned
    // bytes.
    std::stable_sort(expected.begin(), expected.end());

    // Holds key and source but not the number, so the order of equal keys within one batch is left
    // open.
    std::vector<std::pair<std::string, int>> got;
    std::vector<int> seen(static_cast<size_t>(count) + 1, 0);
    sort.TakeInOrder([&](std::string_view entry) {
      EXPECT_EQ(entry.size(), static_cast<size_t>(kRecord));
      const int n = NumberOf(entry);
      // A bad number is reported and skipped, since it would index outside the vectors below.
      if (n < 1 || n > count) {
        ADD_FAILURE() << "entry of no number " << n;
        return true;
      }
      ++seen[static_cast<size_t>(n)];
      EXPECT_EQ(std::string(entry), added[static_cast<size_t>(n - 1)] + "     ") << n;
      got.emplace_back(std::string(entry.substr(0, kKey)), sourceOf(n));
      return true;
    });
    EXPECT_EQ(got, expected);
    // Element 0 is passed over because entries count from 1. Every other element must be exactly
    // 1: none lost, none doubled.
    EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), 1), count);
    for (const auto& [record, reads] : store.reads) EXPECT_EQ(reads, 1) << "record " << record;
    // With the loop above, this shows that each run record was read, and read once.
    EXPECT_EQ(static_cast<int64_t>(store.reads.size()), int64_t{runs} * kBatch);
  }
}

TEST(RunSortTest, RunsAreWrittenSortedBatchAfterBatchLeftAlignedAndPadded) {
  CountingStore store;
  RunSort sort({3, 2, 6}, store);
  // Batches of three make two runs of the first six entries and leave mm7 in memory.
  for (const char* e : {"cc1", "aa2", "bb3", "zz4", "yy5", "xx6", "mm7"}) sort.Add(e);
  std::vector<std::string> written;
  for (const auto& [record, entry] : store.records) written.push_back(std::to_string(record) + ":" + entry);
  EXPECT_EQ(written, (std::vector<std::string>{"1:aa2   ", "2:bb3   ", "3:cc1   ", "4:xx6   ", "5:yy5   ",
                                               "6:zz4   "}));
  std::vector<std::string> taken;
  // The entry mm7 from the batch comes out between the entries of the two runs, so the batch is
  // merged and not just appended.
  sort.TakeInOrder([&](std::string_view e) {
    taken.emplace_back(e);
    return true;
  });
  EXPECT_EQ(taken, (std::vector<std::string>{"aa2   ", "bb3   ", "cc1   ", "mm7   ", "xx6   ", "yy5   ",
                                             "zz4   "}));
}

TEST(RunSortTest, TakingStopsWhenTheReceiverSaysSo) {
  for (const int count : {5, 12}) {  // the batch alone, and runs with the batch
    CountingStore store;
    RunSort sort({4, 1, 4}, store);
    for (int n = 0; n < count; ++n) sort.Add(std::string(1, static_cast<char>('a' + n)));
    int taken = 0;
    // The third call returns false after counting its entry, so exactly three are taken.
    sort.TakeInOrder([&](std::string_view) { return ++taken < 3; });
    EXPECT_EQ(taken, 3) << count;
  }
}

class SortRunFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts from default shared data, so nothing set by another test carries over.
    Common() = SharedCommon{};
    Common().DataPath = "\\";
    // This is 14:25:07, or 51,907 seconds after midnight.
    fake_.secondsSinceMidnight = 14 * 3600 + 25 * 60 + 7;
  }
  // Removes work files that a failed test left behind, while drive_ still exists.
  void TearDown() override { work_files::DeleteAllWorkFiles(); }

  std::vector<std::string> RunFilesOnDisk() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(drive_.path()))
      if (e.path().filename().string().rfind("MS", 0) == 0) names.push_back(e.path().filename().string());
    // A directory lists its files in no fixed order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  // The numbers of a merge of `count` entries over `file`, in order.
  static std::vector<int> Merge(SortRunFile& file, int count, int seed) {
    // The sort is local but the file belongs to the caller, so one file can serve one merge after
    // another.
    RunSort sort({kBatch, kKey, kRecord}, file);
    for (int n = 1; n <= count; ++n) sort.Add(EntryOf(n, static_cast<unsigned>(n * seed)));
    std::vector<int> numbers;
    sort.TakeInOrder([&](std::string_view e) {
      numbers.push_back(NumberOf(e));
      return true;
    });
    return numbers;
  }

  files::testing::ScratchDrive drive_;
  clock::FakeClock fake_;
};

TEST_F(SortRunFileTest, TheNameIsTheClocksHoursMinutesAndSeconds) {
  clock::ScopedFakeClock scoped(fake_);
  EXPECT_EQ(ClockHoursMinutesSeconds(), "142507");
}

TEST_F(SortRunFileTest, TheFileIsMadeAtTheFirstRunNeverThroughALinkAndIsGoneAfterwards) {
  drive_.Put("VICTIM", "keep me");
  // The name the run file would take is already a link to VICTIM. A write through it would change
  // the text of VICTIM, which is compared after the file is gone.
  fs::create_symlink(drive_.Host("VICTIM"), drive_.Host("MS142507.NEW"));
  {
    SortRunFile file("142507", 8, kRecord, 1);
    EXPECT_EQ(Merge(file, 299, 3).size(), 299u);
    EXPECT_EQ(file.DosName(), "");  // no run, no file
    // Three full batches go to the file and 100 entries stay in memory, which is why its size
    // below is 900 records.
    std::vector<int> numbers = Merge(file, 1000, 7);
    std::sort(numbers.begin(), numbers.end());
    for (int n = 1; n <= 1000; ++n) ASSERT_EQ(numbers[static_cast<size_t>(n - 1)], n);
    EXPECT_EQ(RunFilesOnDisk(), std::vector<std::string>{"MS142507.NEW"});
    // symlink_status looks at the name itself and does not follow a link, so a link left in place
    // would fail here.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(drive_.Host("MS142507.NEW"))));
    EXPECT_EQ(fs::file_size(drive_.Host("MS142507.NEW")), 900u * kRecord);
    file.Delete();
    EXPECT_EQ(RunFilesOnDisk(), std::vector<std::string>{});
  }
  EXPECT_EQ(drive_.Contents("VICTIM"), "keep me");
  {
    // Delete is not called on this one: leaving the block must remove the file.
    SortRunFile dropped("142507", 8, kRecord, 1);
    Merge(dropped, 700, 5);
    EXPECT_EQ(RunFilesOnDisk().size(), 1u);
  }
  EXPECT_EQ(RunFilesOnDisk(), std::vector<std::string>{});
}

// Two sorts started in the same second: each has its runs to itself, and
// the end of one leaves the other's file.
TEST_F(SortRunFileTest, SortsStartedInTheSameSecondShareNoFile) {
  SortRunFile first("142507", 8, kRecord, 1);
  SortRunFile second("142507", 9, kRecord, 1);
  RunSort a({kBatch, kKey, kRecord}, first);
  RunSort b({kBatch, kKey, kRecord}, second);
  // The adds alternate, so both files exist together. Sort a fills its first batch before b does
  // and gets 142507, which moves b on to 142508.
  for (int n = 1; n <= 900; ++n) {
    a.Add(EntryOf(n, static_cast<unsigned>(n)));
    // The numbers of b are 1001 to 1900, so an entry of a among them would show.
    b.Add(EntryOf(n + 1000, static_cast<unsigned>(n * 7)));
  }
  EXPECT_NE(first.DosName(), second.DosName());
  EXPECT_EQ(RunFilesOnDisk(), (std::vector<std::string>{"MS142507.NEW", "MS142508.NEW"}));
  first.Delete();
  EXPECT_EQ(RunFilesOnDisk(), std::vector<std::string>{"MS142508.NEW"});
  std::vector<int> numbers;
  b.TakeInOrder([&](std::string_view e) {
    numbers.push_back(NumberOf(e));
    return true;
  });
  // The entries come in key order, so they are sorted by number before checking that each of the
  // 900 came back.
  std::sort(numbers.begin(), numbers.end());
  ASSERT_EQ(numbers.size(), 900u);
  for (int n = 1; n <= 900; ++n) EXPECT_EQ(numbers[static_cast<size_t>(n - 1)], n + 1000);
}

}  // namespace
}  // namespace hal::reports
