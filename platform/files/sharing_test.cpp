// DOS file sharing between two real processes.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/core/dos_error.h"
#include "platform/files/dos_files.h"
#include "platform/files/files_test_support.h"
#include "platform/files/rebuild.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"

namespace hal::files {
namespace {

using testing::Child;
using testing::ErrorCodeOf;
using testing::ScratchDrive;

std::string Rec(char c) { return std::string(8, c); }

TEST(SharingTest, FileLockedByAnotherProcessRefusesReadsAndWritesUntilUnlocked) {
  ScratchDrive c;
  c.Put("X.RND", Rec('a') + Rec('b'));
  Child holder([](Child& self) {
    auto f = RecordFile::Open("X.RND", 8);
    f->Lock();
    f->Write(1, Rec('L'));
    EXPECT_EQ(f->Read(2), Rec('b'));  // the holder's own reads work
    self.Send('L');
    if (self.Receive() != 'u') _exit(4);
    f->Unlock();
    self.Send('U');
    self.Receive();
  });
  ASSERT_EQ(holder.Receive(), 'L');
  auto f = RecordFile::Open("X.RND", 8);
  EXPECT_EQ(ErrorCodeOf([&] { f->Read(1); }), err::kPermissionDenied);
  EXPECT_EQ(ErrorCodeOf([&] { f->Read(5); }), err::kPermissionDenied);  // past the end too
  EXPECT_EQ(ErrorCodeOf([&] { f->Write(2, Rec('p')); }), err::kPermissionDenied);
  std::string block(16, '\0');
  EXPECT_EQ(ErrorCodeOf([&] { f->ReadBlock(1, 2, block.data()); }), err::kPermissionDenied);
  EXPECT_EQ(ErrorCodeOf([&] { f->Lock(); }), err::kPermissionDenied);
  EXPECT_FALSE(f->IsLocked());
  EXPECT_EQ(f->RecordCount(), 2);  // the length is not a record read

  holder.Send('u');
  ASSERT_EQ(holder.Receive(), 'U');
  EXPECT_EQ(f->Read(1), Rec('L'));
  f->Write(2, Rec('p'));
  f->Lock();
  f->Unlock();
  holder.Send('x');
  EXPECT_EQ(holder.Wait(), 0);
  EXPECT_EQ(c.Contents("X.RND"), Rec('L') + Rec('p'));
}

TEST(SharingTest, LockedUpdatesOfTwoProcessesAreNeverLost) {
  ScratchDrive c;
  constexpr int kRounds = 300;
  auto bump = [] {
    auto f = RecordFile::Open("COUNT.RND", 8);
    for (int i = 0; i < kRounds; ++i) {
      for (;;) {  // the error handler's retry, without its wait
        try {
          f->Lock();
          break;
        } catch (const DosError& e) {
          if (e.code() != err::kPermissionDenied) throw;
        }
      }
      std::string r = f->Read(1);
      int n = r[0] == '\0' ? 0 : std::stoi(r);
      f->Write(1, std::to_string(n + 1));
      f->Unlock();
      // Unlocked reads meanwhile either succeed or are refused, never torn.
      try {
        f->Read(1);
      } catch (const DosError& e) {
        if (e.code() != err::kPermissionDenied) throw;
      }
    }
  };
  Child other([&](Child& self) {
    self.Receive();
    bump();
  });
  other.Send('g');
  bump();
  EXPECT_EQ(other.Wait(), 0);
  auto f = RecordFile::Open("COUNT.RND", 8);
  EXPECT_EQ(std::stoi(f->Read(1)), 2 * kRounds);
}

TEST(SharingTest, FileOpenElsewhereCannotBeDeletedRenamedEmptiedOrRebuilt) {
  ScratchDrive c;
  Child user([](Child& self) {
    auto f = RecordFile::Open("X.RND", 8);
    f->Write(1, Rec('1'));
    self.Send('o');
    if (self.Receive() != 'c') _exit(4);
    f->Write(2, Rec('2'));  // still writing while the others were refused
    f->Close();
    self.Send('C');
  });
  ASSERT_EQ(user.Receive(), 'o');
  EXPECT_EQ(ErrorCodeOf([] { DeleteFile("X.RND"); }), err::kPathFileAccess);
  EXPECT_EQ(ErrorCodeOf([] { RenameFile("X.RND", "Y.RND"); }), err::kPathFileAccess);
  EXPECT_EQ(ErrorCodeOf([] { TextFile::Open("X.RND", TextMode::kOutput); }), err::kPathFileAccess);
  EXPECT_EQ(ErrorCodeOf([] { Rebuild r("X.RND"); }), err::kPathFileAccess);
  EXPECT_TRUE(FileExists("X.RND"));
  EXPECT_FALSE(FileExists("Y.RND"));

  user.Send('c');
  ASSERT_EQ(user.Receive(), 'C');
  EXPECT_EQ(user.Wait(), 0);
  {
    auto old = RecordFile::Open("X.RND", 8);
    Rebuild r("X.RND");
    auto fresh = RecordFile::Open(r.NewDosName(0), 8);
    for (int64_t n = 1; n <= old->RecordCount(); ++n) fresh->Write(n, old->Read(n));
    fresh->Write(3, Rec('3'));
    fresh->Close();
    r.Commit();
  }
  EXPECT_EQ(c.Contents("X.RND"), Rec('1') + Rec('2') + Rec('3'));
  EXPECT_FALSE(c.Has("X.NEW"));
  DeleteFile("X.RND");  // nobody has it open any more
  EXPECT_FALSE(c.Has("X.RND"));
}

TEST(SharingTest, OpenDuringAnotherProcessesRebuildIsRefusedThenSeesTheNewFile) {
  ScratchDrive c;
  c.Put("X.RND", Rec('o'));
  Child rebuilder([](Child& self) {
    Rebuild r("X.RND");
    auto fresh = RecordFile::Open(r.NewDosName(0), 8);
    fresh->Write(1, Rec('n'));
    self.Send('b');
    if (self.Receive() != 'c') _exit(4);
    r.Commit();
    self.Send('C');
  });
  ASSERT_EQ(rebuilder.Receive(), 'b');
  EXPECT_EQ(ErrorCodeOf([] { RecordFile::Open("X.RND", 8); }), err::kPathFileAccess);
  EXPECT_EQ(ErrorCodeOf([] { RecordFile::Open("X.NEW", 8); }), err::kPathFileAccess);
  rebuilder.Send('c');
  ASSERT_EQ(rebuilder.Receive(), 'C');
  EXPECT_EQ(rebuilder.Wait(), 0);
  auto f = RecordFile::Open("X.RND", 8);
  EXPECT_EQ(f->Read(1), Rec('n'));
}

TEST(SharingTest, FileThisProcessHasOpenIsNotDeletedRenamedOrEmptied) {
  ScratchDrive c;
  auto f = RecordFile::Open("X.RND", 8);
  f->Write(1, Rec('a'));
  EXPECT_EQ(ErrorCodeOf([] { DeleteFile("X.RND"); }), err::kFileAlreadyOpen);
  EXPECT_EQ(ErrorCodeOf([] { RenameFile("X.RND", "Y.RND"); }), err::kFileAlreadyOpen);
  EXPECT_EQ(ErrorCodeOf([] { TextFile::Open("X.RND", TextMode::kOutput); }), err::kFileAlreadyOpen);
  EXPECT_EQ(f->Read(1), Rec('a'));
  f->Close();
  RenameFile("X.RND", "Y.RND");
  EXPECT_TRUE(c.Has("Y.RND"));
}

TEST(FileOperationsTest, DeleteRenameListAndTheirErrors) {
  ScratchDrive c;
  for (const char* n : {"HALSHEL1.BAT", "halshel2.bat", "HALSHELL.BAT", "HALSHEL3.TXT", "A.RND"})
    c.Put(n, "x");
  std::filesystem::create_directories(c.Host("HALSHEL4.BAT"));  // a directory is no file
  // "?" is any one character, so HALSHELL.BAT is listed too, as DOS listed it.
  EXPECT_EQ(ListFiles("HALSHEL?.BAT"),
            (std::vector<std::string>{"HALSHEL1.BAT", "HALSHEL2.BAT", "HALSHELL.BAT"}));
  EXPECT_EQ(ListFiles("C:\\*.RND"), (std::vector<std::string>{"A.RND"}));
  EXPECT_TRUE(ListFiles("*.XYZ").empty());
  EXPECT_EQ(FileLength("a.rnd"), 1);

  struct Case {
    const char* what;
    std::function<void()> call;
    int code;
  } cases[] = {
      {"delete missing", [] { DeleteFile("NONE.RND"); }, err::kFileNotFound},
      {"delete in missing dir", [] { DeleteFile("\\NODIR\\NONE.RND"); }, err::kPathNotFound},
      {"delete directory", [] { DeleteFile("HALSHEL4.BAT"); }, err::kUnusableFile},
      {"rename missing", [] { RenameFile("NONE.RND", "B.RND"); }, err::kFileNotFound},
      {"rename onto existing", [] { RenameFile("A.RND", "HALSHEL1.BAT"); }, err::kFileAlreadyExists},
      {"length of missing", [] { FileLength("NONE.RND"); }, err::kFileNotFound},
      {"list missing dir", [] { ListFiles("\\NODIR\\*.*"); }, err::kPathNotFound},
  };
  for (const Case& t : cases) EXPECT_EQ(ErrorCodeOf(t.call), t.code) << t.what;

  RenameFile("A.RND", "B.RND");
  EXPECT_FALSE(FileExists("A.RND"));
  DeleteFile("b.rnd");
  EXPECT_FALSE(c.Has("B.RND"));
  // A link planted under a name is removed itself; what it points to stays.
  ASSERT_EQ(symlink(c.Host("HALSHEL1.BAT").c_str(), c.Host("L.RND").c_str()), 0);
  DeleteFile("L.RND");
  EXPECT_TRUE(c.Has("HALSHEL1.BAT"));
}


// A file this process opened read-only first, then takes exclusively: its
// share moves to a writable descriptor without a moment in which this
// process holds no share, so another process can never take the file then.
Child* g_other = nullptr;   // has X.RND open; closes it on 'c'
Child* g_taker = nullptr;   // tries to delete X.RND on 'd', answers with the code
int g_takerCode = -1;
void AtShareMove() {
  g_other->Send('c');
  EXPECT_EQ(g_other->Receive(), 'C');
  g_taker->Send('d');
  g_takerCode = static_cast<unsigned char>(g_taker->Receive());
}

TEST(SharingTest, TakingAFileOpenedForInputNeverLetsGoOfItsShare) {
  ScratchDrive c;
  c.Put("X.RND", Rec('a'));
  Child other([](Child& self) {
    auto f = RecordFile::Open("X.RND", 8);
    self.Send('o');
    if (self.Receive() != 'c') return;
    f->Close();
    self.Send('C');
    self.Receive();
  });
  Child taker([](Child& self) {
    while (self.Receive() == 'd') self.Send(static_cast<char>(ErrorCodeOf([] { DeleteFile("X.RND"); })));
  });
  ASSERT_EQ(other.Receive(), 'o');
  auto input = TextFile::Open("X.RND", TextMode::kInput);

  // Refused while the other process has it open: this process keeps its share.
  EXPECT_EQ(ErrorCodeOf([] { Rebuild r("X.RND"); }), err::kPathFileAccess);
  taker.Send('d');
  EXPECT_EQ(static_cast<unsigned char>(taker.Receive()), err::kPathFileAccess);

  // The other process lets go just while the share moves: still nobody else
  // can take the file, and the rebuild gets it. (Opened anew, so that the
  // share is held read-only again.)
  input->Close();
  input = TextFile::Open("X.RND", TextMode::kInput);
  g_other = &other;
  g_taker = &taker;
  SetShareMoveHookForTests(AtShareMove);
  {
    Rebuild r("X.RND");
    SetShareMoveHookForTests(nullptr);
    EXPECT_EQ(g_takerCode, err::kPathFileAccess) << "another process took the file";
    r.Commit();
  }
  SetShareMoveHookForTests(nullptr);
  EXPECT_TRUE(c.Has("X.RND"));
  other.Send('q');
  taker.Send('q');
  EXPECT_EQ(other.Wait(), 0);
  EXPECT_EQ(taker.Wait(), 0);
}

// A rebuild moves a locked open file to the new file still locked; when
// the lock cannot be had there, that is an error, never an unlocked file.
TEST(SharingTest, ALockThatCannotFollowTheRebuiltFileIsAnError) {
  ScratchDrive c;
  c.Put("X.RND", Rec('a'));
  auto f = RecordFile::Open("X.RND", 8);
  f->Lock();
  Rebuild r("X.RND");
  Child intruder([&](Child& self) {
    // Reaches the new file behind the file layer's back and locks a record.
    int fd = open(c.Host("X.NEW").c_str(), O_RDWR);
    struct flock fl {};
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_len = 8;
    if (fd < 0 || fcntl(fd, F_OFD_SETLK, &fl) != 0) _exit(5);
    self.Send('l');
    self.Receive();
  });
  ASSERT_EQ(intruder.Receive(), 'l');
  EXPECT_EQ(ErrorCodeOf([&] { r.Commit(); }), err::kPermissionDenied);
  EXPECT_FALSE(f->IsLocked());
  intruder.Send('q');
  EXPECT_EQ(intruder.Wait(), 0);
}

}  // namespace
}  // namespace hal::files
