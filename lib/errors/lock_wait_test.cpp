// Two processes on one data file: while the other process holds the file
// locked, the guarded read waits, asks on row 25, and goes on as answered.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "platform/clock/clock.h"
#include "platform/core/dos_error.h"
#include "platform/files/file_numbers.h"
#include "platform/files/files_test_support.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"

namespace hal::errors {
namespace {

using files::testing::Child;

constexpr char kFile[] = "C:ARCUSTS.RND";
constexpr int kRecordLength = 350;

// Answers each question with what `answer` says, noting row 25 and the time.
class Answers : public keyboard::KeySource {
 public:
  explicit Answers(std::function<std::string(int question)> answer) : answer_(std::move(answer)) {}
  std::optional<std::string> Poll(int) override {
    rows.push_back(screen::RowText(25));
    when.push_back(clock::MonotonicSeconds());
    return answer_(static_cast<int>(rows.size()));
  }
  std::vector<std::string> rows;
  std::vector<double> when;

 private:
  std::function<std::string(int)> answer_;
};

// The other workstation: locks the file, then on 'R' releases it, on 'Q' ends.
void HoldLocked(Child& self) {
  files::RecordFile& f = files::OpenRecordNumber(3, kFile, kRecordLength);
  f.Write(1, "header");
  f.Lock();
  self.Send('L');
  for (;;) {
    const char c = self.Receive();
    if (c == 'R') {
      f.Unlock();
      self.Send('U');
    } else {
      return;
    }
  }
}

class LockWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    Common() = SharedCommon{};
    Common().WaitSeconds = 1;
    ResetForTests();
    transfer::InterceptForTests(true);
  }
  void TearDown() override {
    keyboard::SetKeySource(nullptr);
    transfer::InterceptForTests(false);
    ResetForTests();
  }
  std::string GuardedRead() {
    files::RecordFile& f = files::OpenRecordNumber(4, kFile, kRecordLength);
    return Guard(200, [&] { return f.Read(1); }).substr(0, 6);
  }
  files::testing::ScratchDrive drive_;
  // The waits are measured on a fake clock: exact, and without waiting.
  clock::FakeClock fake_;
  clock::ScopedFakeClock useFake_{fake_};
};

const std::string kQuestion = "     File is in use in program  line   200. Do you wish to wait?";

TEST_F(LockWaitTest, YWaitsAgainThenTheReleasedFileIsRead) {
  Child holder(HoldLocked);
  ASSERT_EQ(holder.Receive(), 'L');
  Answers answers([&](int question) -> std::string {
    if (question == 2) {
      holder.Send('R');
      EXPECT_EQ(holder.Receive(), 'U');
    }
    return "Y";
  });
  keyboard::SetKeySource(&answers);
  const double start = clock::MonotonicSeconds();
  EXPECT_EQ(GuardedRead(), "header");
  ASSERT_EQ(answers.rows.size(), 2u);
  for (const std::string& row : answers.rows) EXPECT_EQ(row.substr(0, kQuestion.size()), kQuestion);
  EXPECT_GE(answers.when[0] - start, 1.0);
  EXPECT_GE(answers.when[1] - answers.when[0], 1.0);  // Y waited another WaitSeconds
  EXPECT_EQ(screen::RowText(25), std::string(80, ' '));
  holder.Send('Q');
  EXPECT_EQ(holder.Wait(), 0);
}

TEST_F(LockWaitTest, NStartsHaldorenAnew) {
  Child holder(HoldLocked);
  ASSERT_EQ(holder.Receive(), 'L');
  Answers answers([](int) { return std::string("N"); });
  keyboard::SetKeySource(&answers);
  try {
    GuardedRead();
    ADD_FAILURE() << "the read did not leave to HALDOREN";
  } catch (const transfer::TransferRequested& t) {
    EXPECT_EQ(t.program, "HALDOREN");
    EXPECT_TRUE(t.anew);
  }
  ASSERT_EQ(answers.rows.size(), 1u);
  EXPECT_EQ(answers.rows[0].substr(0, kQuestion.size()), kQuestion);
  // This program's files were closed before the menu was started.
  EXPECT_FALSE(files::IsNumberOpen(4));
  holder.Send('Q');
  EXPECT_EQ(holder.Wait(), 0);
}

// A name that holds no regular file is no lock: the step ends the program at
// once, and the fatal end names the file.
TEST_F(LockWaitTest, ADirectoryWhereTheDataFileBelongsEndsAtOnceNamingIt) {
  std::filesystem::create_directory(drive_.Host("ARCUSTS.RND"));
  InterceptFatalForTests(true);
  try {
    Guard(200, [] { files::OpenRecordNumber(4, kFile, kRecordLength); });
    ADD_FAILURE() << "the open did not end the program";
  } catch (const FatalEnd& end) {
    EXPECT_EQ(end.code, err::kUnusableFile);
    EXPECT_EQ(end.location, 200);
    EXPECT_NE(end.detail.find(drive_.Host("ARCUSTS.RND")), std::string::npos) << end.detail;
  }
  InterceptFatalForTests(false);
  EXPECT_EQ(fake_.sleeps, 0) << "retried as a file in use";
}

}  // namespace
}  // namespace hal::errors
