/*
 * Runs walks over small scratch files and checks which records come out, in what order and with
 * what numbers. The fixture writes a header and numbered rows, so that a row's Value tells its
 * place. The cases cover block edges, a range beyond the end of the file and a lock held by
 * another process.
 */
#include "lib/records/record_walk.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/records/counted_table.h"
#include "platform/files/files_test_support.h"

namespace hal::records {
namespace {

using files::testing::ScratchDrive;

struct Row {
  std::string Key;
  int Value = 0;
};
const Layout<Row>& RowLayout() {
  static const Layout<Row> layout(6, {{"Key", 0, 4, FieldKind::kText, &Row::Key},
                                      {"Value", 4, 2, FieldKind::kInt16, &Row::Value}});
  return layout;
}
constexpr FileSpec kRows{"ROWS", 6, LockRank::kCustomers};

// A walk's records cannot be written back: they give no bytes to a write,
// and a report's file has no write at all.
template <class File, class Record>
concept Writes = requires(File& f, const Record& r) { f.Write(2, r); };
// This positive case proves that the concept can hold at all; otherwise the two negative ones
// could pass for the wrong reason.
static_assert(Writes<const DataFile, std::string>);
static_assert(!Writes<const DataFile, ReadOnlyRecord>);
static_assert(!Writes<ReportFile, std::string>);

class RecordWalkTest : public ::testing::Test {
 protected:
  // The common data and the error handler's state outlast a test, so each test starts by resetting
  // them.
  void SetUp() override {
    Common() = SharedCommon{};
    Common().DataDrive = "C";
    errors::ResetForTests();
  }
  // A counted table of `n` rows ("K001", 1) ... and `extra` records behind
  // the ones counted.
  void Make(int n, int extra = 0) {
    // The header stores n even when extra rows follow, which lets a test tell the count from the
    // file's length.
    std::string bytes = WithStoredCount("", n, 6);
    for (int i = 1; i <= n + extra; ++i) {
      char key[8];
      std::snprintf(key, sizeof key, "K%03d", i % 1000);
      bytes += RowLayout().Encode(Row{key, i});
    }
    drive_.Put("ROWS.RND", bytes);
  }
  ScratchDrive drive_;
};

TEST_F(RecordWalkTest, WalkServesEveryRecordOnceAcrossBlocks) {
  // The pairs cover no rows, a block filled exactly (4/4), one row left over (5/4), blocks of one
  // record and a block larger than the table.
  const struct {
    int rows;
    int block;
  } cases[] = {{0, 4}, {1, 4}, {4, 4}, {5, 4}, {9, 4}, {10, 1}, {10, 64}, {130, 64}};
  for (const auto& c : cases) {
    // Three uncounted rows lie behind the counted ones; a walk that ran to the end of the file
    // would serve them too.
    Make(c.rows, 3);
    ReportFile file = ReportFile::Open(kRows, 700);
    RecordWalk walk = file.CountedWalk(c.block);
    int seen = 0;
    while (const ReadOnlyRecord* r = walk.Next()) {
      ++seen;
      EXPECT_EQ(r->Number(), seen + 1);
      EXPECT_EQ(r->Decode(RowLayout()).Value, seen) << c.rows << "/" << c.block;
      EXPECT_EQ(r->Number(RowLayout(), "Value"), seen);
    }
    EXPECT_EQ(seen, c.rows) << c.rows << "/" << c.block;
    EXPECT_EQ(walk.Next(), nullptr);
    file.Close();
  }
}

TEST_F(RecordWalkTest, WalkPastTheEndOfTheFileGivesZeroRecords) {
  Make(2);
  ReportFile file = ReportFile::Open(kRows, 700);
  // The file ends at record 3, the header and two rows. The first block, records 2 to 4, straddles
  // that end and the second, record 5, lies wholly beyond it.
  RecordWalk walk = file.Walk(2, 5, 3);
  std::vector<int> values;
  while (const ReadOnlyRecord* r = walk.Next()) values.push_back(r->Decode(RowLayout()).Value);
  EXPECT_EQ(values, (std::vector<int>{1, 2, 0, 0}));
}

TEST_F(RecordWalkTest, BlockLockedByAnotherProcessIsWaitedForUnderTheGuard) {
  Make(3);
  files::testing::Child holder([](files::testing::Child& self) {
    auto f = files::RecordFile::Open("ROWS.RND", 6);
    f->Lock();
    self.Send('L');
    usleep(300'000);  // the walk meets the lock and retries meanwhile
    f->Unlock();
    self.Receive();
  });
  // Waiting for the 'L' makes sure that the lock is held before the walk starts.
  ASSERT_EQ(holder.Receive(), 'L');
  ReportFile file = ReportFile::Open(kRows, 700);
  RecordWalk walk = file.Walk(2, 4, 2);
  int seen = 0;
  while (const ReadOnlyRecord* r = walk.Next()) EXPECT_EQ(r->Decode(RowLayout()).Value, ++seen);
  EXPECT_EQ(seen, 3);
  // The child stays alive until this byte arrives, so its unlock, not its exit, let the walk go
  // on.
  holder.Send('x');
  EXPECT_EQ(holder.Wait(), 0);
}

}  // namespace
}  // namespace hal::records
