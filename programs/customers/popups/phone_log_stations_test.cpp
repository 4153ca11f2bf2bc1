// The phone log beside other workstations: a call added by another station
// while the log is open for the same customer, a posting written to the
// customer meanwhile, and the work file of each window.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "lib/windows/popups.h"
#include "programs/customers/popups/phone_work_file.h"
#include "programs/customers/popups/popups_test_fixture.h"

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
    Common().PopupContext = ContextFor("ACME", 2);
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

}  // namespace
}  // namespace hal::popups::testing
