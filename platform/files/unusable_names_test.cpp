// Names that hold something other than a regular file: every open refuses
// them at once with error 91 naming the file, and never blocks on a pipe.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "platform/core/dos_error.h"
#include "platform/files/binary_file.h"
#include "platform/files/dos_files.h"
#include "platform/files/files_test_support.h"
#include "platform/files/rebuild.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"

namespace hal::files {
namespace {

using testing::ScratchDrive;

enum class Planted { kDirectory, kPipe };

// Must return void, since ASSERT_EQ returns from the function it stands in.
void Plant(const ScratchDrive& c, const std::string& name, Planted what) {
  if (what == Planted::kDirectory)
    std::filesystem::create_directory(c.Host(name));
  else
    ASSERT_EQ(mkfifo(c.Host(name).c_str(), 0666), 0);
}

// Runs ten calls against a directory and again against a pipe, and expects each refusal to name
// the planted path and leave it in place.
TEST(UnusableNameTest, ADirectoryOrPipeUnderAFileNameIsRefusedAtOnceNamingIt) {
  struct Case {
    const char* what;
    const char* planted;  // the name that holds the directory or pipe
    std::function<void()> call;
  };
  // The planted name need not be the one passed to the call: ARTERM.JNL must stop an open of
  // ARTERM.RND, and ARTERM.NEW a rebuild of it.
  const Case cases[] = {
      {"record file", "ARTERM.RND", [] { RecordFile::Open("ARTERM.RND", 8); }},
      {"journal beside the record file", "ARTERM.JNL", [] { RecordFile::Open("ARTERM.RND", 8); }},
      {"text input", "MEMO.TXT", [] { TextFile::Open("MEMO.TXT", TextMode::kInput); }},
      {"text output", "MEMO.TXT", [] { TextFile::Open("MEMO.TXT", TextMode::kOutput); }},
      {"text append", "MEMO.TXT", [] { TextFile::Open("MEMO.TXT", TextMode::kAppend); }},
      {"binary", "PROG.EXE", [] { BinaryFile::Open("PROG.EXE"); }},
      {"rebuild target", "ARTERM.RND", [] { Rebuild r("ARTERM.RND"); }},
      {"rebuild new file", "ARTERM.NEW", [] { Rebuild r("ARTERM.RND"); }},
      {"delete", "ARTERM.RND", [] { DeleteFile("ARTERM.RND"); }},
      {"rename", "ARTERM.RND", [] { RenameFile("ARTERM.RND", "OTHER.RND"); }},
  };
  for (Planted what : {Planted::kDirectory, Planted::kPipe}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(k.what) + (what == Planted::kPipe ? " (pipe)" : " (directory)"));
      // A new drive for each run, because names repeat: MEMO.TXT is planted three times for each
      // kind.
      ScratchDrive c;
      Plant(c, k.planted, what);
      try {
        k.call();
        // Reached only if the call returned. An exception of another type leaves the loop and
        // fails the test.
        ADD_FAILURE() << "not refused";
      } catch (const DosError& e) {
        EXPECT_EQ(e.code(), err::kUnusableFile);
        // Looks for the planted path, so in the journal case an error naming only ARTERM.RND would
        // fail.
        EXPECT_NE(e.hostText().find(c.Host(k.planted)), std::string::npos) << e.hostText();
      }
      // What was planted stays as it was.
      struct stat st {};
      // lstat examines the name itself, so a link put in its place would not pass for the
      // original.
      ASSERT_EQ(lstat(c.Host(k.planted).c_str(), &st), 0);
      EXPECT_EQ(what == Planted::kPipe ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode), true);
    }
  }
}

// Guards the opposite side: refusing pipes must not disturb reading and writing of ordinary files.
TEST(UnusableNameTest, ARegularFileOpenedWithoutBlockingReadsAndWritesAsBefore) {
  ScratchDrive c;
  c.Put("MEMO.TXT", "line\r\n");
  auto in = TextFile::Open("MEMO.TXT", TextMode::kInput);
  EXPECT_EQ(in->ReadLine(), "line");
  in->Close();
  auto f = RecordFile::Open("X.RND", 4);
  f->Write(1, "abcd");
  EXPECT_EQ(f->Read(1), "abcd");
}

}  // namespace
}  // namespace hal::files
