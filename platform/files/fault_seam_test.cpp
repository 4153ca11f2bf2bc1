/*
 * Runs record, text and binary files, renames and deletes on a scratch drive while the seam counts
 * their system calls, fails one of them or kills the process before it. Each test arms its plan
 * once its starting files are in place, because arming restarts the count, and then compares the
 * count, the raised DOS code or the bytes left on disk.
 */
#include "platform/files/fault_seam.h"

#include <gtest/gtest.h>

#include "platform/core/dos_error.h"
#include "platform/files/binary_file.h"
#include "platform/files/dos_files.h"
#include "platform/files/files_test_support.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"

namespace hal::files {
namespace {

using testing::Child;
using testing::ErrorCodeOf;
using testing::ScratchDrive;

// Declared after the scratch drive and so destroyed before it: no plan is still armed when the
// drive's destructor closes the numbered files.
struct Disarmed {
  ~Disarmed() { fault::Disarm(); }
};

TEST(FaultSeamTest, CountsOnlyCallsThatChangeFiles) {
  ScratchDrive c;
  Disarmed d;
  c.Put("IN.RND", "abcdefgh");
  fault::Arm({});
  { auto in = BinaryFile::Open("IN.RND"); in->ReadAt(0, 8); }
  { auto t = TextFile::Open("IN.RND", TextMode::kInput); }
  EXPECT_EQ(fault::ChangingCallsSinceArm(), 0);

  auto f = RecordFile::Open("IN.RND", 8);  // opened for writing: 1
  f->Write(1, "12345678");                 // 2
  f->Flush();                              // 3
  EXPECT_EQ(fault::ChangingCallsSinceArm(), 3);
  f->Close();
  RenameFile("IN.RND", "OUT.RND");  // the hold's open, the rename
  DeleteFile("OUT.RND");            // the hold's open, the unlink
  // Close adds nothing after the flush, so 3 + 2 + 2 gives 7.
  EXPECT_EQ(fault::ChangingCallsSinceArm(), 7);
}

TEST(FaultSeamTest, AFailedCallDoesNothingAndReportsItsError) {
  ScratchDrive c;
  Disarmed d;
  struct Case {
    int error;
    int code;
  };
  for (Case k : {Case{EIO, err::kDeviceIoError}, Case{ENOSPC, err::kDiskFull}}) {
    SCOPED_TRACE(k.error);
    c.Put("X.RND", "oldoldol");
    auto f = RecordFile::Open("X.RND", 8);
    // Armed after the open, which would otherwise be changing call 1 and take the failure.
    fault::Arm({1, fault::Action::kFail, k.error});
    EXPECT_EQ(ErrorCodeOf([&] { f->Write(1, "newnewne"); }), k.code);
    EXPECT_EQ(fault::ChangingCallsSinceArm(), 1);
    fault::Disarm();
    f->Close();
    // The refused record is not kept for later: closing with the seam disarmed still leaves the
    // old bytes.
    EXPECT_EQ(c.Contents("X.RND"), "oldoldol");

    fault::Arm({2, fault::Action::kFail, k.error});  // the rename after the hold's open
    EXPECT_EQ(ErrorCodeOf([] { RenameFile("X.RND", "Y.RND"); }), k.code);
    fault::Disarm();
    EXPECT_TRUE(c.Has("X.RND"));
    EXPECT_FALSE(c.Has("Y.RND"));

    auto work = RecordFile::Open("X.RND", 8);
    fault::Arm({1, fault::Action::kFail, k.error});  // the unlink
    EXPECT_EQ(ErrorCodeOf([&] { work->CloseAndDelete(); }), k.code);
    fault::Disarm();
    EXPECT_TRUE(c.Has("X.RND"));
    // A failed delete leaves the object usable, so the same call succeeds once disarmed.
    work->CloseAndDelete();
    EXPECT_FALSE(c.Has("X.RND"));
  }
}

TEST(FaultSeamTest, AStopKillsTheProcessJustBeforeTheCall) {
  ScratchDrive c;
  c.Put("X.RND", "oldoldol");
  Child child([](Child&) {
    auto f = RecordFile::Open("X.RND", 8);
    fault::Arm({1, fault::Action::kStop});
    f->Write(1, "newnewne");
    _exit(0);  // not reached
  });
  // 128 + 9 is 137; a 0 would mean the write returned.
  EXPECT_EQ(child.Wait(), 128 + SIGKILL);
  EXPECT_EQ(c.Contents("X.RND"), "oldoldol");
}

}  // namespace
}  // namespace hal::files
