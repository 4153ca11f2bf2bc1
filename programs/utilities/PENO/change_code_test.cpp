// Changing a customer code over files written from their byte layouts: the
// old code in every field the change patches and in fields it does not,
// afterwards exactly the patched fields differ; the new index sorted with an
// empty overflow list; the refusals and answers that change nothing.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "lib/index/index_search.h"
#include "lib/errors/error_handler.h"
#include "platform/files/fault_seam.h"
#include "platform/files/files_test_support.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_record.h"
#include "lib/records/ledger/ledger_entry.h"
#include "platform/keyboard/keycodes.h"
#include "programs/utilities/PENO/change_customer_code.h"
#include "programs/utilities/PENO/peno_test_fixture.h"

namespace hal::peno {
namespace {

using customers::CustomerRecord;
using customers::testing::Customer;
using testing::PenoTest;

constexpr char kOld[] = "AB    ";
constexpr char kNew[] = "ZZ    ";

// A file of the change: its record length, how it counts its records, the
// 1-based bytes of the code fields it patches, and two bytes that decide
// whether a record is patched (0: every record).
struct FileCase {
  const char* name;
  int length;
  int countBytes;  // 2, 4, or 0 for no header
  std::vector<int> patched;
  int conditionAt = 0;
  const char* accepted = "";
  const char* refused = "";
};

const std::vector<FileCase>& Files() {
  static const std::vector<FileCase> files = {
      {"ARBKET", 103, 2, {1, 7}},
      {"ARSALE96", 220, 2, {1, 7}},
      {"ARPROF01", 106, 2, {1, 7}},
      {"ARPROF36", 106, 2, {1, 7}},
      {"GLBKET01", 160, 4, {63, 69}, 75, "SJ", "GJ"},
      {"GLBKET17", 160, 4, {63, 69}, 75, "CJ", "PJ"},
      {"INBKET", 220, 4, {19}, 17, "PS", "XX"},
      {"INSERIAL", 80, 4, {47}},
      {"IVTOP", 780, 2, {21, 181}},
      {"IVBODY", 170, 4, {13}},
      {"ARSPCUST", 70, 2, {1, 7}},
      {"IVDUTY", 169, 2, {19, 25}},
      {"RBTOP", 704, 2, {10, 170}},
      {"RBBODY", 137, 2, {8}},
      {"JCMASTER", 250, 2, {37}},
      {"JCINVOIC", 150, 0, {120}},
      {"ARPHONE", 77, 2, {1}},
      {"ARPHMEMO", 90, 4, {1}},
  };
  return files;
}

// Byte 1-based `at` onward holds `text`.
void Put(std::string& record, int at, const std::string& text) { record.replace(static_cast<size_t>(at - 1), text.size(), text); }

// Two data records: the first patched, the second (the refused condition,
// or a bystander's codes) not; the old code also stands at a byte no field
// of the change covers. Returns the file and, in `expected`, what the change
// makes of it.
std::string FileBytes(const FileCase& c, const std::string& code, std::string& expected) {
  std::string header(static_cast<size_t>(c.length), ' ');
  if (c.countBytes == 2) bytes::PutI16(header, 0, 2);
  if (c.countBytes == 4) bytes::PutI32(header, 0, 2);
  std::string first(static_cast<size_t>(c.length), '.'), second = first;
  for (int at : c.patched) {
    Put(first, at, code);
    Put(second, at, c.conditionAt ? code : "OTHER ");
  }
  // A byte range of the record that is no code field (the last six bytes,
  // or the six before them where they are patched).
  const int spare = c.length - 5 - (c.patched.back() == c.length - 5 ? 6 : 0);
  Put(first, spare, code);
  if (c.conditionAt) {
    Put(first, c.conditionAt, c.accepted);
    Put(second, c.conditionAt, c.refused);
  }
  std::string changed = first;
  for (int at : c.patched) Put(changed, at, kNew);
  const std::string head = c.countBytes == 0 ? "" : header;
  expected = head + changed + second;
  return head + first + second;
}

class ChangeCodeTest : public PenoTest {
 protected:
  void SetUp() override {
    PenoTest::SetUp();
    dir.Put("SYSPARAM.RND", testing::SysparamBytes({testing::DivisionRow("01", "Main", "01", "Main")}, {"96", "  ", ""}));
  }
  // AB a bill-to with the ship-tos AB1 and AB2; CD a customer of its own,
  // in the overflow list.
  void PutCustomers() {
    dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(
                               {Customer("AB"), Customer("AB1", "AB"), Customer("AB2", "AB"), Customer("CD")}, 4));
    std::string index = customers::testing::IndexBytes({{"CD", 5}}, {{"AB", 2}, {"AB1", 3}, {"AB2", 4}});
    index.replace(4, 4, "kept");
    dir.Put("ARINDEX.RND", index);
  }
  void Change(const std::string& from, const std::string& to, const std::string& answer = "Y") {
    StartUp();
    keys.Type(from);
    keys.Add(keys::kEnter);
    keys.Type(to);
    keys.Add({keys::kEnter, answer});
    ChangeCustomerCode();
    files::CloseEveryFile();
  }
  // The index entries as (code, record number), record by record from 2.
  std::vector<std::pair<std::string, int>> Entries(int first, int count) {
    const std::string index = dir.Contents("ARINDEX.RND");
    std::vector<std::pair<std::string, int>> out;
    for (int r = first; r < first + count; ++r) {
      const std::string e = index.substr(static_cast<size_t>(r - 1) * 8, 8);
      out.push_back({e.substr(0, 6), bytes::GetI16(e, 6)});
    }
    return out;
  }
  // The .RND files of the data directory, in name order.
  std::vector<std::string> DataFiles() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().extension() == ".RND") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Stored(int record, size_t from, size_t width) {
    return dir.Contents("ARCUSTS.RND").substr(static_cast<size_t>(record - 1) * 350 + from, width);
  }
};

TEST_F(ChangeCodeTest, ABillToRenamedChangesExactlyThePatchedFieldsOfEveryFile) {
  PutCustomers();
  std::map<std::string, std::string> expected;
  for (const FileCase& c : Files()) dir.Put(std::string(c.name) + ".RND", FileBytes(c, kOld, expected[c.name]));
  const std::string pointOfSale = std::string(80, ' ') + std::string(73, '.') + kOld + ".";
  dir.Put("PSBDY.RND", pointOfSale);
  // A year that is not set up names no sales file.
  std::string unused;
  const std::string noYear = FileBytes(Files()[1], kOld, unused);
  dir.Put("ARSALE.RND", noYear);
  Change("AB", "ZZ");
  EXPECT_EQ(keys.Left(), 0u);
  EXPECT_EQ(screen::BeepCount(), 1);
  // The progress line ends on the last file and its last record.
  EXPECT_EQ(screen::RowText(20).substr(19, 42), "Working on file [ARPHMEMO] record [    3 ]");
  EXPECT_NE(screen::RowText(22).find("Terminal will beep when finished."), std::string::npos);
  for (const FileCase& c : Files()) EXPECT_EQ(dir.Contents(std::string(c.name) + ".RND"), expected[c.name]) << c.name;
  EXPECT_EQ(dir.Contents("PSBDY.RND"), pointOfSale);
  EXPECT_EQ(dir.Contents("ARSALE.RND"), noYear);
  // The bill-to's two codes, its ship-tos' bill-to code, the other customer kept.
  EXPECT_EQ(Stored(2, 0, 12), "ZZ    ZZ    ");
  EXPECT_EQ(Stored(3, 0, 12), "AB1   ZZ    ");
  EXPECT_EQ(Stored(4, 0, 12), "AB2   ZZ    ");
  EXPECT_EQ(Stored(5, 0, 12), "CD    CD    ");
  // One sorted list behind an empty overflow area, the header's last bytes kept.
  const std::string index = dir.Contents("ARINDEX.RND");
  ASSERT_EQ(index.size(), (201u + 4u) * 8);
  EXPECT_EQ(bytes::GetI16(index, 0), 0);
  EXPECT_EQ(bytes::GetI16(index, 2), 4);
  EXPECT_EQ(index.substr(4, 4), "kept");
  for (const auto& e : Entries(2, 200)) EXPECT_EQ(e, (std::pair<std::string, int>{"      ", 0}));
  EXPECT_EQ(Entries(202, 4), (std::vector<std::pair<std::string, int>>{{"AB1   ", 3}, {"AB2   ", 4}, {"CD    ", 5}, {"ZZ    ", 2}}));
  EXPECT_EQ(Peno().overflowCount, 0);
  EXPECT_EQ(Peno().sortedCount, 4);
  // Period files that were not there are not left behind; the other files
  // stay as the open left them, and a year that is not set up has no file.
  EXPECT_FALSE(dir.Has("ARPROF02.RND"));
  EXPECT_FALSE(dir.Has("GLBKET36.RND"));
  EXPECT_EQ(DataFiles().size(), Files().size() + 5);  // ARCUSTS, ARINDEX, ARSALE, PSBDY, SYSPARAM
}

TEST_F(ChangeCodeTest, ARunStoppedAnywhereAndGivenTheSamePairAgainEndsWithTheFilesOfAWholeRun) {
  const auto putAll = [&] {
    files::CloseEveryFile();
    PutCustomers();
    std::string unused;
    for (const FileCase& c : Files()) dir.Put(std::string(c.name) + ".RND", FileBytes(c, kOld, unused));
  };
  const auto contents = [&] {
    files::CloseEveryFile();
    std::map<std::string, std::string> all;
    for (const std::string& name : DataFiles()) all[name] = dir.Contents(name);
    return all;
  };
  putAll();
  files::fault::Arm({0, files::fault::Action::kStop, 0});
  Change("AB", "ZZ");
  const int calls = files::fault::ChangingCallsSinceArm();
  files::fault::Disarm();
  const std::map<std::string, std::string> whole = contents();
  ASSERT_GT(calls, 0);
  int rerun = 0;
  // Every fifth call of the patching, every call of the index's replacement
  // at the end.
  for (int nth = 1; nth <= calls; nth += nth + 40 > calls ? 1 : 5) {
    SCOPED_TRACE(nth);
    putAll();
    files::testing::Child child([&](files::testing::Child&) {
      files::fault::Arm({nth, files::fault::Action::kStop, 0});
      Change("AB", "ZZ");
    });
    child.Wait();
    // Stopped before the index was replaced: the old code is still its key.
    if (dir.Contents("ARINDEX.RND").find(kOld) != std::string::npos) {
      keys = testing::Keys{};
      errors::ResetForTests();
      Change("AB", "ZZ");
      ++rerun;
    }
    EXPECT_EQ(contents(), whole);
  }
  EXPECT_GT(rerun, 0);
  RecordProperty("stop_points", calls);
}

TEST_F(ChangeCodeTest, FilesThatAreMissingStayEmptyExceptPerYearAndPerPeriodOnes) {
  PutCustomers();
  Change("AB1", "AA");
  EXPECT_EQ(Stored(3, 0, 12), "AA    AB    ");
  std::vector<std::string> expected = {"ARBKET.RND", "ARCUSTS.RND", "ARINDEX.RND", "ARPHMEMO.RND", "ARPHONE.RND",
                                       "ARSPCUST.RND", "INBKET.RND", "INSERIAL.RND", "IVBODY.RND", "IVDUTY.RND",
                                       "IVTOP.RND", "JCINVOIC.RND", "JCMASTER.RND", "RBBODY.RND", "RBTOP.RND",
                                       "SYSPARAM.RND"};
  EXPECT_EQ(DataFiles(), expected);
  EXPECT_EQ(dir.Contents("IVDUTY.RND"), "");
}

struct UnchangedCase {
  const char* name;
  std::vector<std::string> keys;  // after the explanation
  const char* row20;              // a refusal seen on row 20, or ""
};

TEST_F(ChangeCodeTest, EndingOrRefusedAnswersChangeNothingAndDoNotBeep) {
  const std::string E = keys::kEnter, Esc = keys::kEsc;
  const std::vector<UnchangedCase> cases = {
      {"Escape at the current code", {Esc}, ""},
      {"a blank current code", {E}, ""},
      {"Escape at the new code", {"A", "B", E, Esc}, ""},
      {"a blank new code", {"A", "B", E, E}, ""},
      {"the current code as the new one", {"A", "B", E, "A", "B", E, " ", Esc}, "Code is already on file."},
      {"a code of the overflow list", {"A", "B", E, "C", "D", E, " ", Esc}, "Code is already on file."},
      {"the deleted marker", {"A", "B", E, "*", "@", "*", "@", "*", "@", E, " ", Esc}, "Code is already on file."},
      {"answer N", {"A", "B", E, "Z", "Z", E, "N"}, ""},
  };
  for (const UnchangedCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    keys = testing::Keys{};
    PutCustomers();
    const std::string customersBefore = dir.Contents("ARCUSTS.RND"), indexBefore = dir.Contents("ARINDEX.RND");
    StartUp();
    keys.Add(c.keys);
    ChangeCustomerCode();
    files::CloseEveryFile();
    EXPECT_EQ(keys.Left(), 0u);
    EXPECT_EQ(screen::BeepCount(), 0);
    EXPECT_EQ(dir.Contents("ARCUSTS.RND"), customersBefore);
    EXPECT_EQ(dir.Contents("ARINDEX.RND"), indexBefore);
    bool seen = false;
    for (const auto& rows : keys.screens) seen |= rows[19].find(c.row20) != std::string::npos;
    EXPECT_TRUE(seen);
    TearDown();
  }
}

TEST_F(ChangeCodeTest, ADeletedEntryHoldingTheNewCodeIsDroppedSoTheSearchFindsTheCustomer) {
  dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes({Customer("AB"), Customer("ZZ")}, 2));
  dir.Put("ARINDEX.RND", customers::testing::IndexBytes({{"ZZ", -3}}, {{"AB", 2}}));
  Change("AB", "ZZ");
  EXPECT_EQ(bytes::GetI16(dir.Contents("ARINDEX.RND"), 2), 1);
  EXPECT_EQ(Entries(202, 1), (std::vector<std::pair<std::string, int>>{{"ZZ    ", 2}}));
  customers::OpenCustomerIndex();
  bool found = false;
  int position = 0, record = 0;
  IndexBinarySearch(6, 0, 1, -2, kNew, found, position, record);
  EXPECT_TRUE(found);
  EXPECT_EQ(record, 2);
}

// The codes are asked before the index is taken: when, by the time it is
// taken, another station has added the new code, nothing is changed and
// the user is told. A deleted entry of the new code added meanwhile is no
// obstacle.
TEST_F(ChangeCodeTest, ANewCodeAddedBetweenTheQuestionsAndTheChangeLeavesEveryFileAsItIs) {
  const struct {
    const char* what;
    int newEntry;  // the record number of ZZ's entry
    bool changed;
  } cases[] = {
      {"live", 3, false},
      {"deleted", -3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    files::CloseEveryFile();
    dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes({Customer("AB"), Customer("ZZ")}, 2));
    dir.Put("ARINDEX.RND", customers::testing::IndexBytes({{"ZZ", c.newEntry}}, {{"AB", 2}}));
    std::string unused;
    const std::string ledger = FileBytes(Files()[0], kOld, unused);
    dir.Put("ARBKET.RND", ledger);
    const std::vector<std::string> before = DataFiles();
    const std::string index = dir.Contents("ARINDEX.RND"), customersBefore = dir.Contents("ARCUSTS.RND");
    StartUp();
    if (!c.changed) keys.Add(" ");
    EXPECT_EQ(ChangeCodeEverywhere(kOld, kNew), c.changed);
    files::CloseEveryFile();
    EXPECT_EQ(keys.Left(), 0u);
    EXPECT_EQ(dir.Contents("ARINDEX.RND") == index, !c.changed);
    EXPECT_EQ(dir.Contents("ARCUSTS.RND") == customersBefore, !c.changed);
    EXPECT_EQ(dir.Contents("ARBKET.RND") == ledger, !c.changed);
    if (c.changed) continue;
    ASSERT_FALSE(keys.screens.empty());
    const std::string told = keys.screens.back()[19];
    EXPECT_NE(told.find("Code is already on file."), std::string::npos) << told;
    EXPECT_EQ(DataFiles(), before);
  }
}

TEST_F(ChangeCodeTest, AnIndexCountPastTheEndOfTheFileCopiesTheEntriesOnFile) {
  dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes({Customer("AB"), Customer("CD"), Customer("EF")}, 3));
  std::string index = customers::testing::IndexBytes({{"EF", 4}}, {{"AB", 2}, {"CD", 3}});
  bytes::PutI16(index, 2, 9);
  dir.Put("ARINDEX.RND", index);
  // Past the prompts, which search the lists as the header gives them.
  StartUp();
  ChangeCodeEverywhere("CD    ", kNew);
  files::CloseEveryFile();
  EXPECT_EQ(bytes::GetI16(dir.Contents("ARINDEX.RND"), 2), 3);
  EXPECT_EQ(Entries(202, 3), (std::vector<std::pair<std::string, int>>{{"AB    ", 2}, {"EF    ", 4}, {"ZZ    ", 3}}));
}

TEST_F(ChangeCodeTest, OrderAndContractHeadersKeepTheShipToSameWhenTheOldCodeIsSame) {
  dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes({Customer("SAME")}, 1));
  dir.Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"SAME", 2}}));
  std::string order(780, '.'), contract(704, '.');
  Put(order, 21, "SAME  ");
  Put(order, 181, "SAME  ");
  Put(contract, 10, "SAME  ");
  Put(contract, 170, "SAME  ");
  std::string orders(780, ' '), contracts(704, ' ');
  bytes::PutI16(orders, 0, 1);
  bytes::PutI16(contracts, 0, 1);
  dir.Put("IVTOP.RND", orders + order);
  dir.Put("RBTOP.RND", contracts + contract);
  Change("SAME", "SM");
  Put(order, 21, "SM    ");
  Put(contract, 10, "SM    ");
  EXPECT_EQ(dir.Contents("IVTOP.RND"), orders + order);
  EXPECT_EQ(dir.Contents("RBTOP.RND"), contracts + contract);
}

struct MemoCase {
  const char* name;
  bool oldMemo, newMemo;      // on file before the change
  bool movedUnderNewCode;     // the old memo's text under the new code afterwards
  bool said;                  // the screen says it stayed
};

TEST_F(ChangeCodeTest, TheMemoGoesWithTheCodeWhenItsNewNameIsFree) {
  const std::vector<MemoCase> cases = {
      {"a free name", true, false, true, false},
      {"a name taken", true, true, false, true},
      {"no memo", false, false, false, false},
  };
  for (const MemoCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PutCustomers();
    keys = testing::Keys{};
    for (const char* memo : {"ARAB.MEO", "ARZZ.MEO"}) std::filesystem::remove(dir.Host(memo));
    if (c.oldMemo) dir.Put("ARAB.MEO", "old memo\r\n");
    if (c.newMemo) dir.Put("ARZZ.MEO", "another memo\r\n");
    StartUp();
    keys.Type("AB");
    keys.Add(keys::kEnter);
    keys.Type("ZZ");
    keys.Add({keys::kEnter, "Y"});
    if (c.said) keys.Add(" ");
    ChangeCustomerCode();
    EXPECT_EQ(keys.Left(), 0u);
    EXPECT_EQ(Stored(2, 0, 12), "ZZ    ZZ    ");
    EXPECT_EQ(dir.Has("ARAB.MEO"), c.oldMemo && !c.movedUnderNewCode);
    if (c.movedUnderNewCode) {
      EXPECT_EQ(dir.Contents("ARZZ.MEO"), "old memo\r\n");
    }
    if (c.newMemo) {
      EXPECT_EQ(dir.Contents("ARZZ.MEO"), "another memo\r\n");
    }
    EXPECT_EQ(keys.Saw("The memo stays under AB: the memo name of ZZ is taken or not valid."), c.said);
    TearDown();
  }
}

TEST_F(ChangeCodeTest, MenuItemSevenRunsTheChangeAndTheMenuComesBack) {
  PutCustomers();
  keys.Add({"7", keys::kEsc, "0"});
  ASSERT_TRUE(Run());
  EXPECT_EQ(keys.Left(), 0u);
  bool asked = false;
  for (const auto& rows : keys.screens) asked |= rows[9].find("Enter current customer code.") != std::string::npos;
  EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace hal::peno
