// The fatal end of a program with data files still open, run for real in a
// child: the message, the files closed whole, and nothing touched after it
// is gone (the sanitizer build reports it on the standard error).
#include <filesystem>

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "platform/core/dos_error.h"
#include "platform/files/file_numbers.h"
#include "platform/files/files_test_support.h"
#include "platform/screen/screen.h"

namespace hal::errors {
namespace {

using files::testing::RunToTheEnd;

TEST(FatalEndFilesTest, AFatalEndWithFilesOpenClosesThemAndEndsCleanly) {
  files::testing::ScratchDrive drive;
  struct Case {
    const char* what;
    int code;
    void (*fail)();
  };
  // These run inside Guard in the child, after files 3 and 7 are open. They capture nothing and
  // reach the open file by its number, as the read of record 0 does.
  const Case cases[] = {
      {"disk full", err::kDiskFull, [] { throw DosError(err::kDiskFull, "no space: C:ARCUSTS.RND"); }},
      {"access denied", err::kHostAccessDenied, [] { throw DosError(err::kHostAccessDenied, "refused"); }},
      {"bad record number", err::kBadRecordNumber, [] { files::RecordNumber(3).Read(0); }},
      {"internal error", err::kInternalError, [] { throw DosError(err::kInternalError, "internal"); }},
      {"a directory under a data file's name", err::kUnusableFile,
       [] { files::OpenRecordNumber(5, "C:ARTERM.RND", 8); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Emptied for each case, so that a record written by the previous child cannot satisfy the
    // check at the end. The directory may already exist from an earlier pass, which
    // create_directories accepts.
    drive.Put("ARCUSTS.RND", "");
    std::filesystem::create_directories(drive.Host("ARTERM.RND"));
    const auto ending = RunToTheEnd([&] {
      screen::Reset();
      Common() = SharedCommon{};
      InstallErrorHandler();
      files::RecordFile& f = files::OpenRecordNumber(3, "C:ARCUSTS.RND", 8);
      // The file is still locked and both files are still open when the step fails; nothing here
      // closes them, so the contents checked below depend on the fatal end.
      f.Lock();
      f.Write(1, "last rec");
      files::OpenTextNumber(7, "C:MEMO.TXT", files::TextMode::kOutput).Write("memo");
      Guard(120, k.fail);
    });
    EXPECT_EQ(ending.status, kFatalExitStatus) << ending.errors;
    const std::string message = FormatTemplate("Error code #### occured in program & line #####. ", k.code, 120);
    EXPECT_EQ(ending.errors.find("Sanitizer"), std::string::npos) << ending.errors;
    EXPECT_NE(ending.errors.find(message), std::string::npos) << ending.errors;
    // Code 91 alone does not tell which file is meant, so the host path must appear as well.
    if (k.code == err::kUnusableFile) {
      EXPECT_NE(ending.errors.find(drive.Host("ARTERM.RND")), std::string::npos) << "the file is named";
    }
    // The record length is 8 and "last rec" has 8 characters, so the file must hold exactly one
    // whole record.
    EXPECT_EQ(drive.Contents("ARCUSTS.RND"), "last rec");
    EXPECT_EQ(drive.Contents("MEMO.TXT"), "memo");
  }
}

}  // namespace
}  // namespace hal::errors
