// Host failures met through the file layer's own calls come out as the DOS
// error codes the error handler tests, with the host's text and the file.
#include "platform/files/host_errors.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "platform/files/fault_seam.h"
#include "platform/files/files_test_support.h"
#include "platform/files/rebuild.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"

namespace hal::files {
namespace {

using testing::Child;
using testing::ScratchDrive;

// Runs `call` and checks the DOS error it raises and that the host's text
// names the file.
void ExpectCode(const std::function<void()>& call, int code, const std::string& file, const char* what) {
  SCOPED_TRACE(what);
  try {
    call();
    ADD_FAILURE() << "no error";
  } catch (const DosError& e) {
    EXPECT_EQ(e.code(), code) << e.hostText();
    EXPECT_NE(e.hostText().find(file), std::string::npos) << e.hostText();
  }
}

TEST(HostErrorTest, MissingFilesAndDirectoriesAreFileOrPathNotFound) {
  ScratchDrive c;
  ExpectCode([] { TextFile::Open("NONE.TXT", TextMode::kInput); }, err::kFileNotFound, c.Host("NONE.TXT"),
             "missing file");
  ExpectCode([] { TextFile::Open("\\NODIR\\NONE.TXT", TextMode::kInput); }, err::kPathNotFound,
             c.Host("NODIR"), "missing directory");
}

// The host's permissions refuse the user: fatal 90, never a lock to wait
// for. Root passes every permission check, so as root the refused side runs
// as another user.
TEST(HostErrorTest, APermissionRefusalIsHostAccessDenied) {
  ScratchDrive c;
  c.Put("PRIVATE.RND", "secret!!");
  ASSERT_EQ(chmod(c.Host("PRIVATE.RND").c_str(), 0600), 0);
  std::filesystem::create_directory(c.Host("SEALED"));
  const bool root = geteuid() == 0;
  if (!root) {
    ASSERT_EQ(chmod(c.Host("PRIVATE.RND").c_str(), 0), 0);
    ASSERT_EQ(chmod(c.Host("SEALED").c_str(), 0555), 0);
  } else {
    ASSERT_EQ(chmod(c.path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(c.Host("SEALED").c_str(), 0755), 0);
  }
  Child refused([&](Child&) {
    if (root && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(20);
    ExpectCode([] { RecordFile::Open("PRIVATE.RND", 8); }, err::kHostAccessDenied, c.Host("PRIVATE.RND"),
               "file of another user");
    ExpectCode([] { TextFile::Open("PRIVATE.RND", TextMode::kInput); }, err::kHostAccessDenied,
               c.Host("PRIVATE.RND"), "reading it");
    ExpectCode([] { RecordFile::Open("\\SEALED\\NEW.RND", 8); }, err::kHostAccessDenied,
               c.Host("SEALED/NEW.RND"), "creating in a directory not writable");
  });
  EXPECT_EQ(refused.Wait(), 0);
  if (!root) {
    EXPECT_EQ(chmod(c.Host("SEALED").c_str(), 0755), 0);  // so that it can be removed
  }
}

// A full disk and a failing device, met by the writes and syncs of the
// file layer (through the fault seam), are 61 and 57.
TEST(HostErrorTest, AFullDiskIsDiskFullAndAFailingDeviceIsDeviceIoError) {
  struct Disarm {
    ~Disarm() { fault::Disarm(); }
  } disarm;
  struct Step {
    const char* what;
    const char* file;
    std::function<void()> call;  // fails at its first changing call after `setup`
  };
  for (auto [error, code] : {std::pair{ENOSPC, err::kDiskFull}, std::pair{EDQUOT, err::kDiskFull},
                             std::pair{EIO, err::kDeviceIoError}}) {
    SCOPED_TRACE(std::strerror(error));
    ScratchDrive c;
    auto records = RecordFile::Open("X.RND", 8);
    auto text = TextFile::Open("MEMO.TXT", TextMode::kOutput);
    text->Write("line");
    const Step steps[] = {
        {"record write", "X.RND", [&] { records->Write(1, "12345678"); }},
        {"record flush", "X.RND", [&] { records->Flush(); }},
        {"text written out", "MEMO.TXT", [&] { text->Close(); }},
        {"new file created", "Y.RND", [] { RecordFile::Open("Y.RND", 8); }},
        {"rebuild", "X.NEW", [] { Rebuild r("X.RND"); }},
    };
    for (const Step& s : steps) {
      fault::Arm({s.file == std::string("X.NEW") ? 3 : 1, fault::Action::kFail, error});
      ExpectCode(s.call, code, c.Host(s.file), s.what);
      fault::Disarm();
    }
  }
}

}  // namespace
}  // namespace hal::files
