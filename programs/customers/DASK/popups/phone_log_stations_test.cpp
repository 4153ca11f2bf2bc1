// The phone log beside other workstations: a call added by another station
// while the log is open for the same customer, a posting written to the
// customer meanwhile, and the work file of each window.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/files/fault_seam.h"
#include "programs/customers/DASK/popups/phone_log_save.h"
#include "programs/customers/DASK/popups/popup_context_fields.h"
#include "programs/customers/DASK/popups/phone_work_file.h"
#include "programs/customers/DASK/popups/popups_test_fixture.h"

namespace hal::popups::testing {
namespace {

namespace fs = std::filesystem;
using files::testing::Child;

std::vector<std::string> WorkFiles(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("SPPH", 0) == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class PhoneLogStationsTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    CustomerRecord acme = Customer("ACME");
    acme.LedgerChainHead = 12;
    PutCustomers({acme});
    windows::SetPopupContext(ContextFor("ACME", 2));
    // Each station opens its own files after the fork.
    files::CloseEveryFile();
  }
};

TEST_F(PhoneLogStationsTest, BothCallsAreChainedAndAPostingMeanwhileSurvives) {
  Child other([&](Child& me) {
    customers::OpenCustomerFile();
    ObservedKeys keys;
    // The log is open (its chain read, still empty) when the first key is
    // asked for: the other station works now.
    keys.Key("\r", [&] {
      me.Send('o');
      if (me.Receive() != 'g') throw std::runtime_error("no go from the parent");
    });
    keys.Key("\r").Type("1").Key("\r").Key("\r").Type("Bob").Key("\r");
    keys.Type("theirs").Key("\r").Type("about theirs").Key(k::kEsc).Key("y");
    keyboard::SetKeySource(&keys);
    PhoneLogPopup();
    keyboard::SetKeySource(nullptr);
    if (keys.Left() != 0) throw std::runtime_error("keys left over");
    files::CloseEveryFile();
  });
  ASSERT_EQ(other.Receive(), 'o');

  customers::OpenCustomerFile();
  std::vector<std::string> workFilesWhileBothOpen;
  ObservedKeys keys;
  keys.Key("\r", [&] { workFilesWhileBothOpen = WorkFiles(dir.path()); });
  keys.Key("\r").Type("1").Key("\r").Key("\r").Type("Bob").Key("\r");
  keys.Type("ours").Key("\r").Type("about ours").Key(k::kEsc).Key("y");
  Run(keys, [] { PhoneLogPopup(); });
  // A posting reaches the customer record while the other log is open.
  customers::LockCustomerFile();
  CustomerRecord posted = customers::ReadCustomer(2);
  posted.LedgerChainHead = 77;
  posted.Balance = 10.0;
  customers::WriteCustomer(2, posted);
  customers::UnlockCustomerFile();
  files::CloseEveryFile();

  other.Send('g');
  ASSERT_EQ(other.Wait(), 0);

  EXPECT_EQ(workFilesWhileBothOpen, (std::vector<std::string>{"SPPH1530.NEW", "SPPH1531.NEW"}))
      << "the same clock suffix: the second window takes the next name";
  EXPECT_TRUE(WorkFiles(dir.path()).empty());
  const CustomerRecord customer = StoredCustomer(2);
  EXPECT_EQ(customer.LedgerChainHead, 77);
  EXPECT_EQ(customer.Balance, 10.0);
  ASSERT_EQ(StoredCallCount(), 2);
  ASSERT_EQ(customer.PhoneChainHead, 2);
  EXPECT_EQ(StoredCall(2).ShortNote, Fit("ours", 37));
  EXPECT_EQ(StoredCall(2).NextCall, 3);
  EXPECT_EQ(StoredCall(3).ShortNote, Fit("theirs", 37));
  EXPECT_EQ(StoredCall(3).NextCall, 0);
  EXPECT_EQ(StoredNoteCount(), 2);
  EXPECT_EQ(StoredNote(StoredCall(3).FirstNoteLine).NoteText, Fit("about theirs", 72));
}

TEST_F(PhoneLogStationsTest, WorkFileNamesTakenLeftOverOrPlanted) {
  // A leftover that nobody has open is deleted and taken.
  dir.Put("SPPH1530.NEW", std::string(500, 'x'));
  {
    auto work = PhoneWorkFile::Create("1530");
    EXPECT_EQ(fs::file_size(dir.Host("SPPH1530.NEW")), 0u);
  }
  EXPECT_FALSE(fs::exists(dir.Host("SPPH1530.NEW"))) << "deleted when the window closes";

  // A link planted under the name is removed, never followed.
  const std::string target = dir.Host("TARGET.TXT");
  dir.Put("TARGET.TXT", "precious");
  fs::create_symlink(target, dir.Host("SPPH1530.NEW"));
  {
    auto work = PhoneWorkFile::Create("1530");
    PhoneWorkRecord r;
    r.callRecord = 5;
    work->Write(1, r);
    EXPECT_FALSE(fs::is_symlink(dir.Host("SPPH1530.NEW")));
  }
  EXPECT_EQ(dir.Contents("TARGET.TXT"), "precious");

  // A name another process has open belongs to that window.
  Child holder([&](Child& me) {
    auto theirs = PhoneWorkFile::Create("1530");
    me.Send('o');
    me.Receive();
  });
  ASSERT_EQ(holder.Receive(), 'o');
  {
    auto work = PhoneWorkFile::Create("1530");
    EXPECT_EQ(work->Name().substr(work->Name().size() - 12), "SPPH1531.NEW");
  }
  holder.Send('g');
  EXPECT_EQ(holder.Wait(), 0);
}

// A new call's save failing (EIO, ENOSPC) or stopped at each of its file
// calls in turn: the log holds the calls before the save or those after it,
// whole, and the next save adds its call with nothing lost or counted twice.
class PhoneSaveSweepTest : public PopupTest {
 protected:
  void Prepare() {
    files::CloseEveryFile();
    CustomerRecord acme = Customer("ACME");
    acme.PhoneChainHead = 2;
    PutCustomers({acme});
    dir.Put("ARPHONE.RND", CallsFile({Call("ACME", "960101", "first", 3, 2),
                                      Call("ACME", "960102", "second")}));
    dir.Put("ARPHMEMO.RND", NotesFile({Note("ACME", "note of the first")}));
    files::CloseEveryFile();
  }
  SaveResult Save(const std::string& note, const std::vector<std::string>& lines) {
    customers::OpenCustomerFile();
    PhoneFiles phone;
    phone.OpenNotes();
    PhoneWorkRecord work;
    work.call = Call("ACME", "960315", note);
    const SaveResult r = SavePhoneCall(phone, ContextFor("ACME", 2), work, lines);
    phone.CloseAll();
    files::CloseEveryFile();
    return r;
  }
  // The short notes and note lines of ACME's calls in chain order; problems
  // when a chain reaches past the counts.
  std::vector<std::string> Log(std::vector<std::string>& problems) {
    const std::string calls = dir.Contents("ARPHONE.RND");
    const std::string notes = dir.Contents("ARPHMEMO.RND");
    const int callCount = bytes::GetI16(calls, 0);
    const int32_t noteCount = bytes::GetI32(notes, 0);
    std::vector<std::string> log;
    std::set<int> seen;
    for (int r = StoredCustomer(2).PhoneChainHead; r > 0 && seen.insert(r).second;) {
      if (r > callCount + 1) problems.push_back("call past the count: " + std::to_string(r));
      const PhoneCallRecord c = StoredCall(r);
      std::string entry = c.ShortNote;
      std::set<int32_t> lines;
      for (int32_t n = c.FirstNoteLine; n > 0 && lines.insert(n).second;) {
        if (n > noteCount + 1) problems.push_back("note past the count: " + std::to_string(n));
        const PhoneNoteLine line = StoredNote(n);
        entry += "|" + line.NoteText;
        n = line.NextLine;
      }
      log.push_back(entry);
      r = c.NextCall;
    }
    return log;
  }
};

TEST_F(PhoneSaveSweepTest, NewCallStoppedOrFailingAtAnyFileCall) {
  namespace fault = files::fault;
  const std::vector<std::string> lines = {"line one", "line two"};
  Prepare();
  std::vector<std::string> problems;
  const std::vector<std::string> before = Log(problems);
  fault::Arm({});
  ASSERT_EQ(Save("new", lines), SaveResult::kSaved);
  const int calls = fault::ChangingCallsSinceArm();
  fault::Disarm();
  const std::vector<std::string> after = Log(problems);
  ASSERT_TRUE(problems.empty()) << problems[0];
  ASSERT_EQ(after.size(), 3u);
  const std::string another = Fit("another", 37);
  std::vector<std::string> thenAnother = after;
  thenAnother.push_back(another);
  std::vector<std::string> onlyAnother = before;
  onlyAnother.push_back(another);

  for (int n = 1; n <= calls; ++n) {
    for (const fault::Plan plan : {fault::Plan{n, fault::Action::kStop, 0},
                                   fault::Plan{n, fault::Action::kFail, EIO},
                                   fault::Plan{n, fault::Action::kFail, ENOSPC}}) {
      SCOPED_TRACE(std::to_string(n) + " of " + std::to_string(calls) +
                   (plan.action == fault::Action::kStop ? " stop" : " fail"));
      Prepare();
      Child child([&](Child&) {
        try {
          fault::Arm(plan);
          Save("new", lines);
        } catch (...) {
          _exit(3);
        }
        _exit(0);
      });
      EXPECT_NE(child.Wait(), 0);
      // As found (a call linked but not yet counted is counted by the next
      // save, which finds the log whole and adds to it).
      const std::vector<std::string> stopped = Log(problems);
      EXPECT_TRUE(stopped == before || stopped == after);
      problems.clear();
      ASSERT_EQ(Save("another", {}), SaveResult::kSaved);
      const std::vector<std::string> next = Log(problems);
      EXPECT_TRUE(next == (stopped == after ? thenAnother : onlyAnother));
      for (const std::string& p : problems) ADD_FAILURE() << p;
    }
  }
}

}  // namespace
}  // namespace hal::popups::testing
