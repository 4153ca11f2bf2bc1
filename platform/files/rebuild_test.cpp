/*
 * Drives rebuilds through real files on a scratch drive and checks what a later open finds. Plain
 * tests commit or abandon a rebuild in this process; crash tests run it in a child that dies at a
 * counted commit step or a timed moment, after which the parent reopens a member and compares
 * contents. The step counter and hook are process-wide, so they are set inside the child that is
 * to die. The last group places hand-written journals beside the data files and expects an open to
 * refuse them without changing a file. Old and new contents differ in letter and mostly in record
 * count, so a mixed set shows up.
 */
#include "platform/files/rebuild.h"

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <time.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/dos_error.h"
#include "platform/files/dos_files.h"
#include "platform/files/files_test_support.h"
#include "platform/files/record_file.h"

namespace hal::files {
namespace {

using testing::Child;
using testing::ErrorCodeOf;
using testing::ScratchDrive;

constexpr int kLen = 8;

std::string Rec(char c) { return std::string(kLen, c); }
std::string Records(char c, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += Rec(c);
  return s;
}

// Writes `count` records of `c` into the new file of member `i`.
void Fill(Rebuild& r, size_t i, char c, int count) {
  // The new file is reached by its DOS name like any other record file, so the rebuild's own hold
  // on it must not keep this process out. It is closed again before the caller commits.
  auto f = RecordFile::Open(r.NewDosName(i), kLen);
  f->Lock();
  for (int n = 1; n <= count; ++n) f->Write(n, Rec(c));
  f->Unlock();
  f->Close();
}

TEST(RebuildTest, NewFileReplacesTheOldAndOpenFilesOfItFollow) {
  ScratchDrive c;
  c.Put("X.RND", Records('o', 3));
  auto old = RecordFile::Open("X.RND", kLen);
  // The whole-file lock is taken before the rebuild starts, so the test also covers a lock that
  // has to move to the new file at commit.
  old->Lock();
  {
    Rebuild r("X.RND");
    EXPECT_EQ(r.NewDosName(0), "X.NEW");
    auto fresh = RecordFile::Open(r.NewDosName(0), kLen);
    for (int64_t n = 1; n <= old->RecordCount(); ++n) {
      std::string rec = old->Read(n);  // the old file stays readable meanwhile
      rec[0] = 'n';
      fresh->Write(n, rec);
    }
    fresh->Close();
    r.Commit();
  }
  EXPECT_FALSE(c.Has("X.NEW"));
  std::string expected = "n" + std::string(kLen - 1, 'o');
  EXPECT_EQ(c.Contents("X.RND"), expected + expected + expected);
  // The open file now reads and writes the new file, still locked.
  EXPECT_TRUE(old->IsLocked());
  EXPECT_EQ(old->Read(1), expected);
  // Record 4 lies just past the three copied ones, so the file grows from 24 to 32 bytes. Had the
  // write gone to the replaced file, the size found under the name would still be 24.
  old->Write(4, Rec('w'));
  old->Unlock();
  EXPECT_EQ(c.Contents("X.RND").size(), 4u * kLen);
}

TEST(RebuildTest, SetReplacesSomeMembersAndRemovesOthers) {
  ScratchDrive c;
  c.Put("A.RND", Records('a', 2));
  c.Put("B.RND", Records('b', 2));
  c.Put("GONE.RND", Records('g', 2));
  auto gone = RecordFile::Open("GONE.RND", kLen);
  {
    // The last member does not exist beforehand; marking it for removal must neither fail the
    // commit nor leave a file of that name behind.
    Rebuild r({{"A.RND"}, {"B.RND"}, {"GONE.RND", true}, {"NEVER.RND", true}});
    Fill(r, 0, 'A', 3);
    Fill(r, 1, 'B', 1);
    r.Commit();
  }
  EXPECT_EQ(c.Contents("A.RND"), Records('A', 3));
  EXPECT_EQ(c.Contents("B.RND"), Records('B', 1));
  EXPECT_FALSE(c.Has("GONE.RND"));
  EXPECT_FALSE(c.Has("NEVER.RND"));
  EXPECT_TRUE(ListFiles("*.NEW").empty());
  EXPECT_TRUE(ListFiles("*.JNL").empty());
  // A removed member has no new file to follow, so its open record file ends up closed and a read
  // reports a bad file number instead of returning stale records.
  EXPECT_EQ(ErrorCodeOf([&] { gone->Read(1); }), err::kBadFileNumber);
}

TEST(RebuildTest, RebuildWithoutCommitLeavesTheOldFileAndNeverPromotesTheNewOne) {
  ScratchDrive c;
  c.Put("X.RND", Records('o', 2));
  {
    Rebuild r("X.RND");
    Fill(r, 0, 'n', 5);
  }  // abandoned
  // The abandoned new file holds five records and the old one two, so the counts here tell which
  // of them the name leads to.
  EXPECT_EQ(c.Contents("X.RND"), Records('o', 2));
  auto f = RecordFile::Open("X.RND", kLen);  // a stray X.NEW stays where it is
  EXPECT_EQ(f->RecordCount(), 2);
  f->Close();
  // The next rebuild starts its new file empty.
  Rebuild again("X.RND");
  // X.NEW still held 40 bytes from the abandoned run. Records left over from it would otherwise
  // remain behind a shorter new file.
  auto fresh = RecordFile::Open(again.NewDosName(0), kLen);
  EXPECT_EQ(fresh->LengthBytes(), 0);
}

TEST(RebuildTest, RecordOfASetThatWasNeverCommittedIsDropped) {
  ScratchDrive c;
  c.Put("A.RND", Rec('a'));
  c.Put("B.RND", Rec('b'));
  c.Put("B.NEW", Rec('B'));
  // B's record names A's, which was never written: no commit happened.
  c.Put("B.JNL", "HALDOREN PENDING RENAMES\nPRIMARY\t" + c.Host("A.JNL") + "\nREPLACE\t" +
                     c.Host("A.NEW") + "\t" + c.Host("A.RND") + "\nREPLACE\t" + c.Host("B.NEW") +
                     "\t" + c.Host("B.RND") + "\nEND\n");
  // Opening B reads B.JNL, finds that the primary it names does not exist, and drops the journal
  // without renaming. B.NEW stays, since only a committed set may use it.
  auto b = RecordFile::Open("B.RND", kLen);
  EXPECT_EQ(b->Read(1), Rec('b'));
  EXPECT_FALSE(c.Has("B.JNL"));
  EXPECT_TRUE(c.Has("B.NEW"));
  // A record that is not complete is dropped the same way.
  c.Put("A.JNL", "HALDOREN PENDING RENAMES\nPRIMARY\t" + c.Host("A.JNL") + "\n");
  // This journal is its own primary but lacks the END line, as after a crash while it was being
  // written, so it proves no commit.
  auto a = RecordFile::Open("A.RND", kLen);
  EXPECT_EQ(a->Read(1), Rec('a'));
  EXPECT_FALSE(c.Has("A.JNL"));
}

TEST(RebuildTest, TargetMissingIsCreatedAndHeldUntilCommit) {
  ScratchDrive c;
  Rebuild r("FRESH.RND");
  // The constructor itself creates a missing target, since there has to be a file to hold against
  // other processes while the new one is built.
  EXPECT_TRUE(c.Has("FRESH.RND"));
  Fill(r, 0, 'n', 2);
  r.Commit();
  EXPECT_EQ(c.Contents("FRESH.RND"), Records('n', 2));
  // A rebuild commits once; a second call is an error, not a silent repeat.
  EXPECT_EQ(ErrorCodeOf([&] { r.Commit(); }), err::kIllegalFunctionCall);
}

// A child that rebuilds the set A (10 -> 15 records) and B (10 -> 4, or
// removed), stopping itself with SIGKILL at its `stopAt`-th commit step
// (0: never).
int g_stepsLeft = 0;
void StopAtStep(const char*) {
  // Counts down before comparing: with 3 the calls leave 2, 1 and 0, and the process dies inside
  // the third. SIGKILL cannot be caught, so no destructor runs and nothing is tidied up, as in a
  // real crash.
  if (--g_stepsLeft == 0) raise(SIGKILL);
}

void RebuildSet(int stopAt, bool removeB) {
  g_stepsLeft = stopAt;
  // A stopAt of 0 clears the hook, so the rebuild runs to its end unless something outside stops
  // it.
  SetRebuildStepHook(stopAt > 0 ? StopAtStep : nullptr);
  Rebuild r({{"A.RND"}, {"B.RND", removeB}});
  Fill(r, 0, 'A', 15);
  if (!removeB) Fill(r, 1, 'B', 4);
  r.Commit();
}

void PutOldSet(const ScratchDrive& c) {
  c.Put("A.RND", Records('a', 10));
  c.Put("B.RND", Records('b', 10));
}

TEST(RebuildTest, SetKilledBetweenItsRenamesIsFinishedAtTheNextOpenOfAnyMember) {
  // Each member is tried alone as the one reopened, because either of them must be enough to
  // finish the whole set.
  for (const char* reopen : {"A.RND", "B.RND"}) {
    ScratchDrive c;
    PutOldSet(c);
    Child child([](Child&) { RebuildSet(/*stopAt=*/3, false); });  // synced, recorded, renamed A
    EXPECT_EQ(child.Wait(), 128 + SIGKILL);
    ASSERT_EQ(c.Contents("A.RND"), Records('A', 15)) << "killed after the first rename";
    ASSERT_EQ(c.Contents("B.RND"), Records('b', 10));
    // The returned file is destroyed at once; only the finishing of pending renames during the
    // open matters here.
    RecordFile::Open(reopen, kLen);
    EXPECT_EQ(c.Contents("A.RND"), Records('A', 15)) << reopen;
    EXPECT_EQ(c.Contents("B.RND"), Records('B', 4)) << reopen;
    EXPECT_TRUE(ListFiles("*.NEW").empty());
    EXPECT_TRUE(ListFiles("*.JNL").empty());
  }
}

// Whether the set is wholly old or wholly new, after the next open.
void ExpectWholeSet(const ScratchDrive& c, bool removeB, const std::string& where) {
  // The open comes first because it may complete or drop a pending set; contents read before it
  // could rightly be mixed. A then decides which state B has to match.
  RecordFile::Open("A.RND", kLen)->Close();
  std::string a = c.Contents("A.RND");
  bool isNew = a == Records('A', 15);
  ASSERT_TRUE(isNew || a == Records('a', 10)) << where << ": A is " << a.size() << " bytes";
  if (isNew && removeB) {
    EXPECT_FALSE(c.Has("B.RND")) << where;
  } else {
    EXPECT_EQ(c.Contents("B.RND"), isNew ? Records('B', 4) : Records('b', 10)) << where;
  }
}

TEST(RebuildTest, RebuildKilledAtAnyPointLeavesTheCompleteOldOrTheCompleteNewSet) {
  constexpr int kRuns = 200;
  int sawOld = 0;
  int sawNew = 0;
  for (int run = 0; run < kRuns; ++run) {
    ScratchDrive c;
    PutOldSet(c);
    const bool removeB = run % 4 == 3;
    const std::string where = "run " + std::to_string(run);
    if (run % 2 == 0) {
      // At each step of the commit in turn (the set has five or six).
      int stopAt = run / 2 % 7 + 1;
      // Run 0 stops at step 1, run 12 at step 7, and run 14 starts over at 1. A number beyond the
      // last step never fires, so that child completes its commit.
      Child child([&](Child&) { RebuildSet(stopAt, removeB); });
      child.Wait();
    } else {
      // At a moment anywhere in the rebuild, from before it starts to
      // after it ends.
      Child child([&](Child& self) {
        // The signal byte starts the parent's clock only once the child is running. After the
        // rebuild the child waits in Receive, so that it is still alive when a late kill arrives.
        self.Send('s');
        RebuildSet(0, removeB);
        self.Send('e');
        self.Receive();
      });
      ASSERT_EQ(child.Receive(), 's');
      // Multiplying by 7919 scatters the delays between 0 and just under 4 milliseconds, the same
      // ones in every execution: run 1 waits 3919 microseconds, run 3 waits 3757.
      timespec pause{0, static_cast<long>((run * 7919) % 4000) * 1000};
      nanosleep(&pause, nullptr);
      kill(child.pid(), SIGKILL);
      child.Wait();
    }
    ExpectWholeSet(c, removeB, where);
    // A new A has 15 records, 120 bytes, and an old one 80, so its size alone tells the outcome
    // once the set is known to be whole.
    if (c.Contents("A.RND").size() == 15u * kLen) ++sawNew; else ++sawOld;
  }
  // Both outcomes must have occurred, or the kill points missed the commit.
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
}

TEST(RebuildTest, SingleFileKilledAtAnyStepIsWhollyOldOrNew) {
  for (int stopAt = 1; stopAt <= 4; ++stopAt) {
    ScratchDrive c;
    c.Put("X.RND", Records('o', 6));
    // The hook is installed in the child, so the parent's own opens afterwards are not counted or
    // stopped.
    Child child([&](Child&) {
      g_stepsLeft = stopAt;
      SetRebuildStepHook(StopAtStep);
      Rebuild r("X.RND");
      auto f = RecordFile::Open(r.NewDosName(0), kLen);
      for (int n = 1; n <= 9; ++n) f->Write(n, Rec('n'));
      f->Close();
      r.Commit();
    });
    child.Wait();
    RecordFile::Open("X.RND", kLen)->Close();
    std::string x = c.Contents("X.RND");
    EXPECT_TRUE(x == Records('o', 6) || x == Records('n', 9)) << "step " << stopAt;
  }
}


// Every call of a set's rebuild that changes a file, failed (EIO, ENOSPC)
// or stopped before it: after the next open the set is wholly old or new.
TEST(RebuildTest, EveryChangingCallFailedOrStoppedLeavesTheWholeOldOrTheWholeNewSet) {
  for (bool removeB : {false, true}) {
    SCOPED_TRACE(removeB ? "B removed" : "B replaced");
    ScratchDrive c;
    // The sweep gets the preparation, the operation under test and a check of the result. The
    // check returns whether the new set won, and both outcomes must turn up for the sweep to have
    // covered the commit.
    const auto count = testing::SweepChangingCalls(
        c, [&] { PutOldSet(c); }, [&] { RebuildSet(0, removeB); },
        [&] {
          RecordFile::Open("A.RND", kLen)->Close();
          RecordFile::Open("B.RND", kLen)->Close();  // B's own journal too
          const bool isNew = c.Contents("A.RND") == Records('A', 15);
          EXPECT_TRUE(isNew || c.Contents("A.RND") == Records('a', 10));
          if (!isNew)
            EXPECT_EQ(c.Contents("B.RND"), Records('b', 10));
          else if (removeB)
            EXPECT_EQ(c.Contents("B.RND"), "") << "B was removed, then opened anew empty";
          else
            EXPECT_EQ(c.Contents("B.RND"), Records('B', 4));
          EXPECT_TRUE(ListFiles("*.JNL").empty());
          return isNew;
        });
    EXPECT_GT(count.sawOld, 0);
    EXPECT_GT(count.sawNew, 0);
  }
}

// A journal is acted on only for its own set beside it. One planted in the
// shared data directory that names anything else is refused, naming the
// journal, and nothing it names is touched.
class PlantedJournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name into its argument, so this has to be a writable array and not
    // a string constant. The directory lies outside the scratch drive and stands for files a
    // journal must not reach.
    char templ[] = "/tmp/hal_home_XXXXXX";
    home_ = mkdtemp(templ);
    Write(home_ + "/LEDGER.RND", "precious");
    Write(home_ + "/LEDGER.NEW", "planted!");
    c_.Put("ARCUSTS.RND", Rec('c'));
    c_.Put("ARCUSTS.NEW", Rec('n'));
    c_.Put("EVIL.NEW", Rec('e'));
    c_.Put("ARTERM.RND", Rec('t'));
  }
  void TearDown() override { std::filesystem::remove_all(home_); }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Builds a complete journal: the heading, the primary's name, one tab-separated line per member,
  // and END. Since the form is right, a refusal can only come from the names in it.
  static std::string JournalOf(const std::string& primary, const std::vector<std::string>& lines) {
    std::string text = "HALDOREN PENDING RENAMES\nPRIMARY\t" + primary + "\n";
    for (const std::string& l : lines) text += l + "\n";
    return text + "END\n";
  }
  // Opening ARCUSTS.RND with `journal` planted as ARCUSTS.JNL is refused,
  // and every file stays as it was.
  void ExpectRefused(const std::string& journal, const std::string& what) {
    SCOPED_TRACE(what);
    // A refused journal is left in place, so each case overwrites the one before it.
    c_.Put("ARCUSTS.JNL", journal);
    try {
      RecordFile::Open("ARCUSTS.RND", kLen);
      // Reached only when the open succeeds, which means the journal was followed or ignored
      // instead of refused.
      ADD_FAILURE() << "journal followed";
    } catch (const DosError& e) {
      EXPECT_EQ(e.code(), err::kUnusableFile);
      EXPECT_NE(e.hostText().find(c_.Host("ARCUSTS.JNL")), std::string::npos) << e.hostText();
    }
    EXPECT_EQ(Read(home_ + "/LEDGER.RND"), "precious");
    EXPECT_EQ(Read(home_ + "/LEDGER.NEW"), "planted!");
    EXPECT_EQ(c_.Contents("ARCUSTS.RND"), Rec('c'));
    EXPECT_EQ(c_.Contents("ARCUSTS.NEW"), Rec('n'));
    EXPECT_EQ(c_.Contents("EVIL.NEW"), Rec('e'));
    EXPECT_EQ(c_.Contents("ARTERM.RND"), Rec('t'));
    EXPECT_TRUE(c_.Has("ARCUSTS.JNL")) << "left for someone to look at";
  }
  ScratchDrive c_;
  std::string home_;
};

TEST_F(PlantedJournalTest, AJournalNamingAnythingButItsOwnSetBesideItIsRefused) {
  const std::string ledger = home_ + "/LEDGER.RND";
  const std::string ledgerNew = home_ + "/LEDGER.NEW";
  // Some cases give full host paths and others base names, so both spellings are checked.
  const std::string own = c_.Host("ARCUSTS.JNL");
  struct Case {
    const char* what;
    std::string journal;
  };
  // Many cases begin with a valid line for ARCUSTS, so the checks below also show that no good
  // line was carried out before a bad one was found. The climbing case keeps the last two parts of
  // the ledger's path: /tmp/hal_home_ab/LEDGER.RND becomes ../hal_home_ab/LEDGER.RND.
  const Case cases[] = {
      {"removes a file elsewhere", JournalOf(own, {"REPLACE\tARCUSTS.NEW\tARCUSTS.RND", "REMOVE\t" + ledger})},
      {"replaces a file elsewhere", JournalOf(own, {"REPLACE\tARCUSTS.NEW\tARCUSTS.RND", "REPLACE\t" + ledgerNew + "\t" + ledger})},
      {"promotes a file from elsewhere", JournalOf(own, {"REPLACE\t" + ledgerNew + "\t" + c_.Host("ARCUSTS.RND")})},
      {"climbs out by a relative name", JournalOf("ARCUSTS.JNL", {"REPLACE\tARCUSTS.NEW\tARCUSTS.RND", "REMOVE\t../" + ledger.substr(ledger.rfind('/', ledger.rfind('/') - 1) + 1)})},
      {"dot names", JournalOf("ARCUSTS.JNL", {"REPLACE\tARCUSTS.NEW\tARCUSTS.RND", "REMOVE\t.."})},
      {"promotes another name's new file", JournalOf("ARCUSTS.JNL", {"REPLACE\tEVIL.NEW\tARCUSTS.RND"})},
      {"replaces with a file that is no new file", JournalOf("ARCUSTS.JNL", {"REPLACE\tARTERM.RND\tARCUSTS.RND"})},
      {"names a journal as a member", JournalOf("ARCUSTS.JNL", {"REPLACE\tARCUSTS.NEW\tARCUSTS.RND", "REMOVE\tARTERM.JNL"})},
      {"names a member twice", JournalOf("ARCUSTS.JNL", {"REPLACE\tARCUSTS.NEW\tARCUSTS.RND", "REMOVE\tARCUSTS.RND"})},
      {"is not the journal of any member", JournalOf("ARTERM.JNL", {"REMOVE\tARTERM.RND"})},
      {"names a primary elsewhere", JournalOf(home_ + "/ARCUSTS.JNL", {"REPLACE\tARCUSTS.NEW\tARCUSTS.RND"})},
      {"names a primary not of its first member", JournalOf("ARTERM.JNL", {"REPLACE\tARCUSTS.NEW\tARCUSTS.RND", "REMOVE\tARTERM.RND"})},
  };
  for (const Case& k : cases) ExpectRefused(k.journal, k.what);
}

TEST_F(PlantedJournalTest, ANewFileLinkedToAFileElsewhereIsNeverPromoted) {
  // link fails when the new name exists, so the file from SetUp goes first. It also needs both
  // directories on one file system.
  std::filesystem::remove(c_.Host("ARCUSTS.NEW"));
  ASSERT_EQ(link((home_ + "/LEDGER.RND").c_str(), c_.Host("ARCUSTS.NEW").c_str()), 0);
  // The names in this journal are all acceptable; only the file behind ARCUSTS.NEW gives a reason
  // to refuse.
  c_.Put("ARCUSTS.JNL", JournalOf("ARCUSTS.JNL", {"REPLACE\tARCUSTS.NEW\tARCUSTS.RND"}));
  EXPECT_EQ(ErrorCodeOf([] { RecordFile::Open("ARCUSTS.RND", kLen); }), err::kUnusableFile);
  EXPECT_EQ(c_.Contents("ARCUSTS.RND"), Rec('c')) << "another user's file became the data file";
  EXPECT_EQ(Read(home_ + "/LEDGER.RND"), "precious");
}

TEST_F(PlantedJournalTest, JournalsNameTheirSetByBaseNamesOnly) {
  Child child([](Child&) {
    // Step 2 comes after the journals are written and before the first rename, so both can still
    // be read below.
    g_stepsLeft = 2;  // stopped once the set is recorded
    SetRebuildStepHook(StopAtStep);
    Rebuild r({{"ARCUSTS.RND"}, {"ARTERM.RND", true}});
    r.Commit();
  });
  EXPECT_EQ(child.Wait(), 128 + SIGKILL);
  for (const char* journal : {"ARCUSTS.JNL", "ARTERM.JNL"}) {
    const std::string text = c_.Contents(journal);
    // Both members carry the same text, and the primary is the journal of the first member in
    // either copy.
    EXPECT_EQ(text, JournalOf("ARCUSTS.JNL", {"REPLACE\tARCUSTS.NEW\tARCUSTS.RND", "REMOVE\tARTERM.RND"})) << journal;
  }
  RecordFile::Open("ARTERM.RND", kLen)->Close();  // finishes the set
  // The rebuild emptied ARCUSTS.NEW and the child wrote nothing into it, so the finished set has
  // an empty ARCUSTS.RND.
  EXPECT_EQ(c_.Contents("ARCUSTS.RND"), "");
  EXPECT_TRUE(ListFiles("*.JNL").empty());
}

// The same with two users: one who may write the shared data directory
// plants the journal; the other's next open must not act on it.
TEST_F(PlantedJournalTest, AnotherUsersPlantedJournalNeverReachesThisUsersFiles) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run the planting user as another uid";
  constexpr uid_t kOther = 65534;
  constexpr gid_t kOtherGroup = 65534;
  // Everyone may create files here, but the sticky bit lets users delete or rename only their own,
  // as in /tmp.
  ASSERT_EQ(chmod(c_.path().c_str(), 01777), 0);  // a shared data directory
  ASSERT_EQ(chmod(home_.c_str(), 0700), 0);
  const std::string journal = JournalOf(c_.Host("ARCUSTS.JNL"),
      {"REPLACE\tARCUSTS.NEW\tARCUSTS.RND", "REPLACE\t" + home_ + "/LEDGER.NEW\t" + home_ + "/LEDGER.RND"});
  Child planter([&](Child&) {
    // The order matters: groups can be changed only while still root, so setuid comes last. Exit
    // code 20 makes the parent's check on the planter fail if any step is refused.
    if (setgroups(0, nullptr) != 0 || setgid(kOtherGroup) != 0 || setuid(kOther) != 0) _exit(20);
    // The planter cannot reach the other user's home itself.
    EXPECT_NE(access((home_ + "/LEDGER.RND").c_str(), W_OK), 0);
    std::ofstream(c_.Host("ARCUSTS.JNL"), std::ios::binary) << journal;
  });
  ASSERT_EQ(planter.Wait(), 0);
  struct stat st {};
  ASSERT_EQ(stat(c_.Host("ARCUSTS.JNL").c_str(), &st), 0);
  // Without this the test could pass with a journal that root itself had written.
  ASSERT_EQ(st.st_uid, kOther);
  EXPECT_EQ(ErrorCodeOf([] { RecordFile::Open("ARCUSTS.RND", kLen); }), err::kUnusableFile);
  EXPECT_EQ(Read(home_ + "/LEDGER.RND"), "precious");
  EXPECT_EQ(Read(home_ + "/LEDGER.NEW"), "planted!");
}

}  // namespace
}  // namespace hal::files
