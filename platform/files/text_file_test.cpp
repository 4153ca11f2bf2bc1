#include "platform/files/text_file.h"

#include <gtest/gtest.h>

#include "platform/core/dos_error.h"
#include "platform/files/binary_file.h"
#include "platform/files/files_test_support.h"

namespace hal::files {
namespace {

using testing::ErrorCodeOf;
using testing::ScratchDrive;

std::vector<std::string> AllLines(const std::string& name) {
  auto f = TextFile::Open(name, TextMode::kInput);
  std::vector<std::string> lines;
  while (!f->AtEnd()) lines.push_back(f->ReadLine());
  EXPECT_EQ(ErrorCodeOf([&] { f->ReadLine(); }), err::kInputPastEnd);
  return lines;
}

TEST(TextFileTest, WritesCrLfLinesAndAppendsAtTheEnd) {
  ScratchDrive c;
  {
    auto out = TextFile::Open("memo.meo", TextMode::kOutput);
    out->WriteLine("first");
    out->Write("sec");
    out->WriteLine("ond");
    EXPECT_EQ(out->LengthBytes(), 15);
  }
  EXPECT_EQ(c.Contents("MEMO.MEO"), "first\r\nsecond\r\n");
  {
    auto app = TextFile::Open("MEMO.MEO", TextMode::kAppend);
    app->WriteLine("third");
    app->Close();
  }
  EXPECT_EQ(c.Contents("MEMO.MEO"), "first\r\nsecond\r\nthird\r\n");
  // Output empties what was there.
  TextFile::Open("MEMO.MEO", TextMode::kOutput)->WriteLine("only");
  EXPECT_EQ(c.Contents("MEMO.MEO"), "only\r\n");
  // Append creates a missing file.
  TextFile::Open("NEW.LOG", TextMode::kAppend)->Write("x");
  EXPECT_EQ(c.Contents("NEW.LOG"), "x");
}

TEST(TextFileTest, ReadsLinesEndedByCrLfOrLfAndStopsAtCtrlZ) {
  ScratchDrive c;
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},              // last line without an end
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},  // empty line kept
      {"a\r\nb\r\n\x1A", {"a", "b"}},      // Ctrl-Z ends the file
      {"a\r\n\x1Agarbage\r\n", {"a"}},
      {"", {}},
      {"\x1A", {}},
      {std::string(40000, 'x') + "\r\ny", {std::string(40000, 'x'), "y"}},  // longer than a buffer
  };
  for (const Case& t : cases) {
    c.Put("IN.TXT", t.bytes);
    EXPECT_EQ(AllLines("IN.TXT"), t.lines) << t.bytes.substr(0, 20);
  }
}

TEST(TextFileTest, ReadsCharactersAcrossLineEnds) {
  ScratchDrive c;
  c.Put("IN.TXT", "ab\r\ncd");
  auto f = TextFile::Open("IN.TXT", TextMode::kInput);
  EXPECT_EQ(f->ReadCharacters(3), "ab\r");
  EXPECT_EQ(f->ReadLine(), "");
  EXPECT_EQ(ErrorCodeOf([&] { f->ReadCharacters(3); }), err::kInputPastEnd);
}

TEST(TextFileTest, ModesAndMissingFilesAreRefused) {
  ScratchDrive c;
  EXPECT_EQ(ErrorCodeOf([] { TextFile::Open("NONE.TXT", TextMode::kInput); }), err::kFileNotFound);
  EXPECT_EQ(ErrorCodeOf([] { TextFile::Open("\\NODIR\\X.TXT", TextMode::kOutput); }), err::kPathNotFound);
  EXPECT_FALSE(c.Has("NONE.TXT"));
  auto out = TextFile::Open("X.TXT", TextMode::kOutput);
  EXPECT_EQ(ErrorCodeOf([&] { out->ReadLine(); }), err::kBadFileMode);
  out->WriteLine("x");
  out->Close();
  auto in = TextFile::Open("X.TXT", TextMode::kInput);
  EXPECT_EQ(ErrorCodeOf([&] { in->Write("y"); }), err::kBadFileMode);
  // An output file planted as a link is not followed.
  c.Put("target", "keep");
  ASSERT_EQ(symlink(c.Host("target").c_str(), c.Host("SCREEN.REP").c_str()), 0);
  EXPECT_EQ(ErrorCodeOf([] { TextFile::Open("SCREEN.REP", TextMode::kOutput); }), err::kHostAccessDenied);
  EXPECT_EQ(c.Contents("target"), "keep");
}

TEST(BinaryFileTest, ReadsAtPositionsAndSequentially) {
  ScratchDrive c;
  c.Put("PROG.EXE", "MZ0123456789");
  auto f = BinaryFile::Open("prog.exe");
  EXPECT_EQ(f->LengthBytes(), 12);
  EXPECT_EQ(f->ReadAt(2, 4), "0123");
  EXPECT_EQ(f->Read(3), "456");
  EXPECT_EQ(f->Position(), 9);
  EXPECT_EQ(f->Read(10), "789");  // shorter at the end
  EXPECT_EQ(f->Read(1), "");
  f->Seek(0);
  EXPECT_EQ(f->Read(2), "MZ");
  EXPECT_EQ(ErrorCodeOf([] { BinaryFile::Open("NONE.EXE"); }), err::kFileNotFound);
}

TEST(FileNumberTest, NumbersHoldOneFileEachAndCloseQuietly) {
  ScratchDrive c;
  c.Put("IN.TXT", "line\r\n");
  EXPECT_EQ(ErrorCodeOf([] { RecordNumber(2); }), err::kBadFileNumber);
  EXPECT_EQ(ErrorCodeOf([] { OpenRecordNumber(0, "X.RND", 8); }), err::kBadFileNumber);
  EXPECT_EQ(ErrorCodeOf([] { OpenRecordNumber(256, "X.RND", 8); }), err::kBadFileNumber);
  CloseNumber(2);    // not open: no error
  CloseNumber(300);  // nor out of range

  OpenRecordNumber(2, "X.RND", 8).Write(1, "rec");
  EXPECT_EQ(ErrorCodeOf([] { TextNumber(2); }), err::kBadFileMode);
  EXPECT_EQ(RecordNumber(2).Read(1).substr(0, 3), "rec");
  // Opening a number again closes what was there (its lock with it).
  RecordNumber(2).Lock();
  OpenTextNumber(2, "IN.TXT", TextMode::kInput);
  EXPECT_EQ(TextNumber(2).ReadLine(), "line");
  OpenTextNumber(99, "SCREEN.REP", TextMode::kOutput).WriteLine("report");
  OpenBinaryNumber(98, "IN.TXT");
  EXPECT_TRUE(IsNumberOpen(98));
  CloseEveryFile();  // writes out the report channel
  for (int n : {2, 98, 99}) EXPECT_FALSE(IsNumberOpen(n));
  EXPECT_EQ(c.Contents("SCREEN.REP"), "report\r\n");
  // X.RND is free again: another output open would empty it without 55.
  TextFile::Open("X.RND", TextMode::kOutput);
}

// A program may end with numbered files still open: the table is torn down
// at exit and its files release their shares without a fault.
TEST(FileNumberTest, ProgramEndsCleanlyWithNumberedFilesOpen) {
  ScratchDrive drive;
  EXPECT_EXIT(
      {
        OpenRecordNumber(4, "ARCUSTS.RND", 350).Write(1, std::string(350, 'x'));
        OpenBinaryNumber(98, "ARCUSTS.RND");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace hal::files
