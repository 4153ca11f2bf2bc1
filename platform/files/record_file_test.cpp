/*
 * Exercises RecordFile through real files in a scratch directory, with records of 8 bytes. Most
 * tests open a file by its DOS name, act on it by record number, and then check the result twice:
 * through the object, and through the drive's raw host bytes. Refused calls are compared by error
 * code. The last test goes through the numbered-file table instead and inspects the process's
 * descriptors. Locking between two processes is tested in sharing_test.cpp.
 */
#include "platform/files/record_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/core/dos_error.h"
#include "platform/files/files_test_support.h"

namespace hal::files {
namespace {

using testing::ErrorCodeOf;
using testing::ScratchDrive;

std::string Rec(char c, size_t n = 8) { return std::string(n, c); }

TEST(RecordFileTest, MissingFileIsCreatedEmptyInUpperCase) {
  ScratchDrive c;
  auto f = RecordFile::Open("arnew.rnd", 8);
  EXPECT_TRUE(c.Has("ARNEW.RND"));
  EXPECT_EQ(f->LengthBytes(), 0);
  EXPECT_EQ(f->RecordCount(), 0);
  EXPECT_EQ(f->Read(1), std::string(8, '\0'));
}

TEST(RecordFileTest, ReadsWritesAndExtendsByRecordNumber) {
  ScratchDrive c;
  auto f = RecordFile::Open("X.RND", 8);
  // Record 3 starts at byte (3 - 1) * 8 = 16, so the file grows to 24 bytes and bytes 0 to 15 read
  // as zeros.
  f->Write(3, Rec('c'));  // past the end: records 1 and 2 come as zeros
  EXPECT_EQ(f->LengthBytes(), 24);
  EXPECT_EQ(f->Read(1), std::string(8, '\0'));
  EXPECT_EQ(f->Read(3), Rec('c'));
  f->Write(1, "ab");  // short record: zero-padded
  EXPECT_EQ(f->Read(1), std::string("ab") + std::string(6, '\0'));
  EXPECT_EQ(f->Read(4), std::string(8, '\0'));  // past the end
  // Still 3: reading record 4 gave zeros without extending the file.
  EXPECT_EQ(f->RecordCount(), 3);
  f->Close();
  EXPECT_EQ(c.Contents("X.RND"), std::string("ab") + std::string(14, '\0') + Rec('c'));
}

TEST(RecordFileTest, LastPartialRecordReadsZeroPadded) {
  ScratchDrive c;
  c.Put("ODD.RND", Rec('a') + "xyz");  // 11 bytes, records of 8
  auto f = RecordFile::Open("ODD.RND", 8);
  // 11 bytes are one whole record plus 3 bytes, and the partial one counts, giving 2.
  EXPECT_EQ(f->RecordCount(), 2);
  EXPECT_EQ(f->Read(2), std::string("xyz") + std::string(5, '\0'));
  EXPECT_EQ(f->Read(3), std::string(8, '\0'));
  // A full write over the partial record covers bytes 8 to 15, so the length goes from 11 to 16,
  // not to 19.
  f->Write(2, Rec('b'));
  EXPECT_EQ(f->LengthBytes(), 16);
}

TEST(RecordFileTest, RefusesBadRecordNumbersLengthsAndOversizedRecords) {
  ScratchDrive c;
  EXPECT_EQ(ErrorCodeOf([] { RecordFile::Open("X.RND", 0); }), err::kBadRecordLength);
  EXPECT_EQ(ErrorCodeOf([] { RecordFile::Open("X.RND", 32768); }), err::kBadRecordLength);
  EXPECT_EQ(ErrorCodeOf([] { RecordFile::CreateNew("X.RND", 0); }), err::kBadRecordLength);
  // Must come before the valid open below, which creates X.RND itself.
  EXPECT_FALSE(c.Has("X.RND")) << "a refused length creates nothing";
  auto f = RecordFile::Open("X.RND", 8);
  EXPECT_EQ(ErrorCodeOf([&] { f->Read(0); }), err::kBadRecordNumber);
  EXPECT_EQ(ErrorCodeOf([&] { f->Write(-1, Rec('a')); }), err::kBadRecordNumber);
  // The byte offset would be about 2^62 * 8 = 2^65, beyond a signed 64-bit offset; the number has
  // to be refused, not wrapped to some other record.
  EXPECT_EQ(ErrorCodeOf([&] { f->Read(int64_t{1} << 62); }), err::kBadRecordNumber);
  EXPECT_EQ(ErrorCodeOf([&] { f->Write(1, Rec('a', 9)); }), err::kBadRecordLength);
  EXPECT_EQ(f->LengthBytes(), 0);
  f->Close();
  EXPECT_EQ(ErrorCodeOf([&] { f->Read(1); }), err::kBadFileNumber);
  f->Close();  // twice is harmless
}

TEST(RecordFileTest, BlockReadGivesConsecutiveRecordsAndZerosPastTheEnd) {
  ScratchDrive c;
  c.Put("B.RND", Rec('a') + Rec('b') + "cc");  // a last partial record
  auto f = RecordFile::Open("B.RND", 8);
  std::string block(24, 'x');
  // Records 2 to 4 span bytes 8 to 31, but the file ends at 18: 10 bytes come from the file and
  // the other 14 must overwrite the 'x' filler with zeros.
  f->ReadBlock(2, 3, block.data());
  EXPECT_EQ(block, Rec('b') + "cc" + std::string(6, '\0') + std::string(8, '\0'));
  f->ReadBlock(1, 1, block.data());
  EXPECT_EQ(block, Rec('a') + "cc" + std::string(14, '\0'));  // one record read, the rest kept
  EXPECT_EQ(ErrorCodeOf([&] { f->ReadBlock(0, 2, block.data()); }), err::kBadRecordNumber);
  EXPECT_EQ(ErrorCodeOf([&] { f->ReadBlock(1, 0, block.data()); }), err::kBadRecordNumber);
}

TEST(RecordFileTest, HolderOfTheLockReadsAndWritesAndUnlockKeepsTheRecords) {
  ScratchDrive c;
  auto f = RecordFile::Open("X.RND", 8);
  f->Lock();
  EXPECT_TRUE(f->IsLocked());
  f->Write(1, Rec('q'));
  EXPECT_EQ(f->Read(1), Rec('q'));
  f->Flush();
  EXPECT_TRUE(f->IsLocked());
  f->Unlock();
  EXPECT_FALSE(f->IsLocked());
  EXPECT_EQ(c.Contents("X.RND"), Rec('q'));
}

TEST(RecordFileTest, SymbolicLinkPlantedUnderADataFileNameIsNotFollowed) {
  ScratchDrive c;
  std::string victim = c.Host("victim");
  c.Put("victim", "keep");
  ASSERT_EQ(symlink(victim.c_str(), c.Host("ARCUSTS.RND").c_str()), 0);
  // A dangling link: a creating open that followed it would make "nowhere", which the last check
  // rules out.
  ASSERT_EQ(symlink(c.Host("nowhere").c_str(), c.Host("ARBKET.RND").c_str()), 0);
  EXPECT_EQ(ErrorCodeOf([] { RecordFile::Open("ARCUSTS.RND", 8); }), err::kHostAccessDenied);
  EXPECT_EQ(ErrorCodeOf([] { RecordFile::Open("ARBKET.RND", 8); }), err::kHostAccessDenied);
  EXPECT_EQ(c.Contents("victim"), "keep");
  EXPECT_FALSE(c.Has("nowhere"));
}

TEST(RecordFileTest, PermissionRefusedIsItsOwnFatalCodeNeitherLockNorInUse) {
  ScratchDrive c;
  c.Put("RO.RND", Rec('a'));
  // The directory must stay searchable for the unprivileged child, so that the refusal comes from
  // the file's own 0444 mode.
  chmod(c.path().c_str(), 0755);
  chmod(c.Host("RO.RND").c_str(), 0444);
  // Root opens anything: the check runs as an ordinary user in a child.
  testing::Child user([](testing::Child&) {
    // Dropping root happens in the child because setuid cannot be undone there; exit code 5 means
    // the drop failed, 6 a wrong error code.
    if (geteuid() == 0 && setuid(65534) != 0) _exit(5);
    int open = ErrorCodeOf([] { RecordFile::Open("RO.RND", 8); });
    int output = ErrorCodeOf([] { TextFile::Open("RO.RND", TextMode::kOutput); });
    _exit(open == err::kHostAccessDenied && output == err::kHostAccessDenied ? 0 : 6);
  });
  EXPECT_EQ(user.Wait(), 0);
  EXPECT_EQ(c.Contents("RO.RND"), Rec('a'));
}

TEST(RecordFileTest, MissingDirectoryIsPathNotFound) {
  ScratchDrive c;
  EXPECT_EQ(ErrorCodeOf([] { RecordFile::Open("\\NODIR\\X.RND", 8); }), err::kPathNotFound);
}

TEST(RecordFileTest, SameFileOpenTwiceInOneProcessSharesIt) {
  ScratchDrive c;
  auto a = RecordFile::Open("X.RND", 8);
  auto b = RecordFile::Open("x.rnd", 8);
  a->Write(1, Rec('a'));
  EXPECT_EQ(b->Read(1), Rec('a'));
  a->Close();
  // Shares are counted per inode, so closing a only lowers the count; the marker goes with the
  // last open.
  b->Write(2, Rec('b'));  // b still holds its share after a closed
  EXPECT_EQ(b->RecordCount(), 2);
}

TEST(DescriptorTest, EveryDescriptorIsCloseOnExec) {
  ScratchDrive c;
  c.Put("IN.TXT", "line\r\n");
  OpenRecordNumber(2, "X.RND", 8).Lock();
  OpenTextNumber(3, "IN.TXT", TextMode::kInput);
  OpenTextNumber(4, "OUT.TXT", TextMode::kOutput);
  OpenTextNumber(5, "LOG.TXT", TextMode::kAppend);
  OpenBinaryNumber(98, "IN.TXT");
  int checked = 0;
  DIR* d = opendir("/proc/self/fd");
  ASSERT_NE(d, nullptr);
  while (dirent* e = readdir(d)) {
    int fd = atoi(e->d_name);
    // Skips "." and "..", the standard streams and the descriptor opendir itself uses for this
    // listing.
    if (e->d_name[0] == '.' || fd <= 2 || fd == dirfd(d)) continue;
    // readlink writes no terminator; the zeroed buffer and the spare byte supply it.
    char target[4096] = {};
    std::string link = std::string("/proc/self/fd/") + e->d_name;
    if (readlink(link.c_str(), target, sizeof target - 1) <= 0) continue;
    if (std::string(target).rfind(c.path(), 0) != 0) continue;  // not one of our files
    ++checked;
    EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC) << target;
  }
  closedir(d);
  EXPECT_GE(checked, 6);  // the five files and the keepers of their shares
  // The numbered files belong to a process-wide table, not to this test's scope, so they are
  // closed before the scratch drive goes.
  CloseEveryFile();
}

}  // namespace
}  // namespace hal::files
