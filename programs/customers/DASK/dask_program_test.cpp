// DASK's start-up, selection loop and exit, driven by scripted keys over
// files written from their byte layouts, with the program's own catalogue.
#include "programs/customers/DASK/dask_program.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/shared_common_codec.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/windows/popups_context.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/customers/customer_index.h"

namespace hal::dask {
namespace {

using customers::testing::Customer;
using customers::testing::CustomerDataDirectory;
using customers::testing::Entry;

// Gives the scripted keys one by one and notes, at each key asked for, the
// screen's rows 1 and 24 and the pop-up context: the block's text, and the
// program's own context in that text ("" without one).
class Keys : public keyboard::KeySource {
 public:
  void Add(const std::string& key) { keys_.push_back(key); }
  void Type(const std::string& text) {
    for (char c : text) keys_.push_back(std::string(1, c));
  }
  std::optional<std::string> Poll(int) override {
    if (keys_.empty()) throw keyboard::ScriptExhausted();
    row1.push_back(screen::RowText(1));
    row24.push_back(screen::RowText(24));
    contexts.push_back(Common().PopupContext);
    const std::optional<windows::PopupContext>& context = windows::CurrentPopupContext();
    programContexts.push_back(context ? windows::PopupContextText(*context) : "");
    std::string key = keys_.front();
    keys_.pop_front();
    return key;
  }
  bool Saw(const std::string& text) const {
    for (const std::string& row : row24)
      if (row.find(text) != std::string::npos) return true;
    return false;
  }
  size_t Left() const { return keys_.size(); }
  std::vector<std::string> row1, row24, contexts, programContexts;

 private:
  std::deque<std::string> keys_;
};

std::string TableFile(int recordLength, const std::vector<std::string>& rows) {
  std::string file(static_cast<size_t>(recordLength), ' ');
  bytes::PutI16(file, 0, static_cast<int>(rows.size()));
  for (std::string row : rows) {
    row.resize(static_cast<size_t>(recordLength), ' ');
    file += row;
  }
  return file;
}

class DaskProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    keyboard::SetKeySource(&keys);
    transfer::InterceptForTests(true);
    Common().CallerCode = "MENU0702";
    dir.Put("ARTERM.RND", TableFile(22, {"Net 30 days"}));
    dir.Put("ARTYPE.RND", TableFile(42, {"Retail"}));
    dir.Put("ARSALREP.RND", TableFile(64, {"HOUHouse account"}));
  }
  void TearDown() override {
    keyboard::SetKeySource(nullptr);
    transfer::InterceptForTests(false);
  }
  const catalogue::Catalogue& Catalogue() {
    return catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/DASK0702",
                                           CatalogueSections());
  }
  // ACME with ship-tos ACME01 and ACME02, BETA with BETA01, a deleted GONE.
  void PutCustomers(int extraOverflow = 0) {
    std::vector<customers::CustomerRecord> list = {
        Customer("ACME", "", "Acme Tools"), Customer("ACME01", "ACME", "Acme Depot"),
        Customer("ACME02", "ACME"),         Customer("BETA"),
        Customer("BETA01", "BETA"),         Customer("GONE", "*@*@*@")};
    std::vector<Entry> overflow;
    for (int i = 0; i < extraOverflow; ++i) {
      list.push_back(Customer("N" + std::to_string(10000 + i)));
      overflow.push_back({"N" + std::to_string(10000 + i), 8 + i});
    }
    dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(list, 5 + extraOverflow));
    dir.Put("ARINDEX.RND", customers::testing::IndexBytes(
                               overflow, {{"ACME", 2}, {"ACME01", 3}, {"ACME02", 4}, {"BETA", 5},
                                          {"BETA01", 6}, {"GONE", -7}}));
  }
  template <class F>
  std::optional<transfer::TransferRequested> Transfer(F f) {
    try {
      f();
    } catch (const transfer::TransferRequested& t) {
      return t;
    }
    return std::nullopt;
  }
  CustomerDataDirectory dir;
  Keys keys;
  Session session;
};

TEST_F(DaskProgramTest, MissingCodeTableGoesToRumbWithTheCallerKept) {
  const struct {
    const char* file;
    const char* message;
  } cases[] = {{"ARTERM.RND", "Customer terms are not set up."},
               {"ARTYPE.RND", "Customer types are not set up."},
               {"ARSALREP.RND", "Sales representatives are not set up."}};
  for (const auto& c : cases) {
    SetUp();
    dir.Put(c.file, TableFile(22, {}));
    keys.row24.clear();
    keys.Add(" ");
    auto t = Transfer([&] { StartUpDask(Catalogue(), session); });
    ASSERT_TRUE(t) << c.file;
    EXPECT_EQ(t->program, "RUMB0702");
    EXPECT_EQ(DecodeSharedCommon(t->block).CallerCode, "MENU0702");
    EXPECT_TRUE(keys.Saw(c.message)) << c.file;
    EXPECT_FALSE(dir.Has("ARCUSTS.RND")) << "no customer file opened before the tables";
  }
}

TEST_F(DaskProgramTest, NewInstallationSetsUpCashAndAsksTheRegistrationNumber) {
  Common().MarketCode = "C";
  keys.Add(" ");
  keys.Type("R1234");
  keys.Add(keys::kEnter);
  StartUpDask(Catalogue(), session);
  EXPECT_TRUE(session.firstUseRan);
  EXPECT_TRUE(keys.Saw("A customer 'CASH' has been set up."));
  EXPECT_TRUE(keys.Saw("Please enter your GST registration number: "));
  EXPECT_EQ(keys.Left(), 0u);
  EXPECT_NE(screen::RowText(1).find("Bill to"), std::string::npos);
  EXPECT_NE(screen::RowText(3).find("Customer Name"), std::string::npos);
  files::CloseEveryFile();
  const std::string customers = dir.Contents("ARCUSTS.RND");
  EXPECT_EQ(customers.substr(14, 10), "R1234     ");
  EXPECT_EQ(customers.substr(362, 24), "This is a cash customer.");
}

TEST_F(DaskProgramTest, ContextLeftByAnotherProgramIsClearedAtStartUp) {
  // The registration number is the first field edited, before any code
  // prompt: the phone and memo keys there must not see a stale context.
  Common().MarketCode = "C";
  Common().PopupContext = "@ARCASH  @HOU@04@    2";
  windows::TakePopupContextFromBlock();  // as the frame's start-up does
  keys.Add(" ");
  keys.Add(keys::kEnter);
  StartUpDask(Catalogue(), session);
  EXPECT_EQ(keys.Left(), 0u);
  ASSERT_EQ(keys.contexts.size(), 2u);
  for (const std::string& context : keys.contexts) EXPECT_EQ(context, "");
  for (const std::string& context : keys.programContexts) EXPECT_EQ(context, "");
}

TEST_F(DaskProgramTest, LostIndexBesideCustomersEndsInMenuAndWritesNothing) {
  PutCustomers();
  dir.Put("ARINDEX.RND", "");
  const std::string before = dir.Contents("ARCUSTS.RND");
  keys.Add(" ");
  auto t = Transfer([&] { StartUpDask(Catalogue(), session); });
  ASSERT_TRUE(t);
  EXPECT_EQ(t->program, "MENU0702");
  EXPECT_TRUE(keys.Saw("Customer index is missing or damaged."));
  files::CloseEveryFile();
  EXPECT_EQ(dir.Contents("ARCUSTS.RND"), before);
  EXPECT_EQ(dir.Contents("ARINDEX.RND"), "");
  EXPECT_FALSE(dir.Has("ARINVNUM.RND"));
}

// Counts that the index file cannot hold, or a list out of order, are a
// damaged index: found at start-up, before anything is written.
TEST_F(DaskProgramTest, DamagedIndexCountsOrOrderEndInMenuAndWriteNothing) {
  const std::vector<Entry> main = {{"ACME", 2}, {"ACME01", 3}, {"ACME02", 4},
                                   {"BETA", 5}, {"BETA01", 6}, {"GONE", -7}};
  const std::vector<Entry> disordered = {{"ACME", 2}, {"BETA", 5}, {"ACME01", 3},
                                         {"ACME02", 4}, {"BETA01", 6}, {"GONE", -7}};
  auto withCounts = [&](int overflow, int sorted) {
    std::string file = customers::testing::IndexBytes({}, main);
    bytes::PutI16(file, 0, overflow);
    bytes::PutI16(file, 2, sorted);
    return file;
  };
  const struct {
    const char* what;
    std::string index;
  } cases[] = {
      {"overflow count 32767", withCounts(32767, 6)},
      {"overflow count past its 200 slots", withCounts(201, 6)},
      {"negative overflow count", withCounts(-1, 6)},
      {"negative sorted count", withCounts(0, -6)},
      {"sorted count beyond the file", withCounts(0, 7)},
      {"main list out of order", customers::testing::IndexBytes({}, disordered)},
      {"overflow list out of order",
       customers::testing::IndexBytes({{"ZED", 8}, {"YAK", 9}}, main)},
      {"a code twice in a list",
       customers::testing::IndexBytes({}, {{"ACME", 2}, {"ACME", 3}, {"BETA", 5}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    files::CloseEveryFile();
    PutCustomers();
    dir.Put("ARINDEX.RND", c.index);
    const std::string customersBefore = dir.Contents("ARCUSTS.RND");
    keys = Keys();
    keys.Add(" ");
    auto t = Transfer([&] { StartUpDask(Catalogue(), session); });
    ASSERT_TRUE(t);
    EXPECT_EQ(t->program, "MENU0702");
    EXPECT_TRUE(keys.Saw("Customer index is missing or damaged. Please restore it from a backup."));
    files::CloseEveryFile();
    EXPECT_EQ(dir.Contents("ARCUSTS.RND"), customersBefore);
    EXPECT_EQ(dir.Contents("ARINDEX.RND"), c.index);
  }
}

// What a save stopped part-way at another station leaves is put right at
// start-up: an entry left twice by an insertion into the overflow list, an
// entry naming a record that was not yet live, and ActiveCount.
TEST_F(DaskProgramTest, StartUpFinishesWhatAStoppedSaveLeft) {
  PutCustomers();
  std::vector<customers::CustomerRecord> list = {
      Customer("ACME", "", "Acme Tools"), Customer("ACME01", "ACME", "Acme Depot"),
      Customer("ACME02", "ACME"),         Customer("BETA"),
      Customer("BETA01", "BETA"),         Customer("GONE", "*@*@*@"),
      Customer("NEWCO", "*@*@*@"),        Customer("ZED")};
  // NEWCO's entry was written, its record not yet made live; ZED's record
  // is live but not yet counted; ZED's entry was left twice.
  dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(list, 5));
  dir.Put("ARINDEX.RND",
          customers::testing::IndexBytes({{"NEWCO", 8}, {"ZED", 9}, {"ZED", 9}},
                                         {{"ACME", 2}, {"ACME01", 3}, {"ACME02", 4}, {"BETA", 5},
                                          {"BETA01", 6}, {"GONE", -7}}));
  StartUpDask(Catalogue(), session);
  EXPECT_FALSE(keys.Saw("Customer index is missing or damaged."));
  EXPECT_FALSE(customers::FindShipTo("NEWCO").Found());
  EXPECT_EQ(customers::FindShipTo("ZED").recordNumber, 9);
  EXPECT_EQ(customers::ReadIndexCounts().overflowCount, 2);
  EXPECT_EQ(customers::ReadCustomerFileHeader().ActiveCount, 6);
}

TEST_F(DaskProgramTest, ShipToTypedAtTheBillToPromptOpensUnderItsBillTo) {
  PutCustomers();
  StartUpDask(Catalogue(), session);
  keys.Type("ACME01");
  keys.Add(keys::kEnter);
  keys.Add(" ");  // "'ACME01' is not a bill to code."
  keys.Add("3");  // the customer shown: no change
  keys.Type("END");
  keys.Add(keys::kEnter);
  SelectionLoop(session);
  EXPECT_EQ(keys.Left(), 0u);
  ASSERT_GE(keys.row24.size(), 10u);
  EXPECT_NE(keys.row24[7].find("'ACME01' is not a bill to code."), std::string::npos);
  // While ACME01 is shown: both codes in the title bar, its name in the form,
  // the context naming the customer on screen and its record.
  EXPECT_EQ(keys.contexts[8], "@ARACME  @HOU@04@    3");  // the bill-to code
  EXPECT_NE(keys.row1[8].find("Bill to ACME  "), std::string::npos);
  EXPECT_NE(keys.row1[8].find("Ship to ACME01"), std::string::npos);
  EXPECT_NE(screen::RowText(3).find("Customer Name"), std::string::npos);
  EXPECT_EQ(keys.contexts[9], "");  // cleared before the next prompt
  EXPECT_EQ(keys.programContexts, keys.contexts) << "the program's context is the block's";
}

TEST_F(DaskProgramTest, SelectionPathsAndTheWaysOut) {
  PutCustomers();
  StartUpDask(Catalogue(), session);
  // Enter at the ship-to prompt opens the bill-to itself.
  keys.Type("BETA");
  keys.Add(keys::kEnter);
  keys.Add(keys::kEnter);
  keys.Add("3");  // no change
  // A ship-to of another bill-to is refused.
  keys.Type("ACME");
  keys.Add(keys::kEnter);
  for (int i = 0; i < 4; ++i) keys.Add(keys::kBackspace);  // the default ACME
  keys.Type("BETA01");
  keys.Add(keys::kEnter);
  keys.Add(" ");
  // A code not on file (a deleted one counts as not on file) is offered for adding.
  keys.Type("GONE");
  keys.Add(keys::kEnter);
  keys.Add("n");
  // Escape at the ship-to prompt ends the loop.
  keys.Type("ACME");
  keys.Add(keys::kEnter);
  keys.Add(keys::kEsc);
  SelectionLoop(session);
  EXPECT_EQ(keys.Left(), 0u);
  EXPECT_TRUE(keys.Saw("Ship to code already on file for another Bill to code."));
  EXPECT_TRUE(keys.Saw("Bill to code not on file, do you wish to add it"));
  bool betaShown = false;
  for (const std::string& c : keys.contexts) betaShown |= c == "@ARBETA  @HOU@04@    5";
  EXPECT_TRUE(betaShown);
}

TEST_F(DaskProgramTest, LookupKeyOnASmallFileAfterACustomerStaysAtThePrompt) {
  PutCustomers();  // six index entries: too few for the window
  StartUpDask(Catalogue(), session);
  keys.Type("BETA");
  keys.Add(keys::kEnter);
  keys.Add(keys::kEnter);
  keys.Add("3");  // no change
  keys.Add(Common().KeyLookup);
  keys.Add(" ");  // "Not enough data to use window."
  keys.Add(keys::kEsc);
  SelectionLoop(session);
  // The prompt took the key after the message: the program did not leave.
  EXPECT_EQ(keys.Left(), 0u);
  ASSERT_FALSE(keys.row24.empty());
  EXPECT_NE(keys.row24.back().find("ACME"), std::string::npos) << keys.row24.back();
}

TEST_F(DaskProgramTest, FieldSearchOpensFromTheBrowseWindowOverTheCustomerFields) {
  PutCustomers(4);  // ten index entries: the window opens
  StartUpDask(Catalogue(), session);
  keys.Add(Common().KeyLookup);
  keys.Add(Common().KeySearch);
  // The script ends inside the field search's selection window.
  EXPECT_THROW(SelectionLoop(session), keyboard::ScriptExhausted);
  EXPECT_EQ(screen::TextAt(4, 7, 4), "Name");
  EXPECT_EQ(screen::TextAt(5, 7, 12), "Bill To Code");
  EXPECT_EQ(screen::TextAt(19, 7, 56), "Select maximum of 3 search fields. Use '?' as wild card.");
}

TEST_F(DaskProgramTest, ExitMergesAFullOverflowListThenReturnsToMenu) {
  const struct {
    int overflow;
    bool merged;
  } cases[] = {{99, false}, {100, true}};
  for (const auto& c : cases) {
    SetUp();
    PutCustomers(c.overflow);
    StartUpDask(Catalogue(), session);
    keys.Add(keys::kEsc);
    SelectionLoop(session);
    auto t = Transfer([&] { LeaveDask(session); });
    ASSERT_TRUE(t);
    EXPECT_EQ(t->program, "MENU0702");
    EXPECT_EQ(DecodeSharedCommon(t->block).CallerCode, "DASK0702");
    EXPECT_EQ(DecodeSharedCommon(t->block).PopupContext, "");
    EXPECT_NE(screen::RowText(24).find("Returning to accounts receivable menu. Please wait ..."),
              std::string::npos);
    customers::OpenCustomerIndex();
    const index::TwoListCounts counts = customers::ReadIndexCounts();
    EXPECT_EQ(counts.overflowCount, c.merged ? 0 : c.overflow) << c.overflow;
    EXPECT_EQ(counts.sortedCount, c.merged ? 5 + c.overflow : 6) << c.overflow;
    files::CloseEveryFile();
  }
}

}  // namespace
}  // namespace hal::dask
