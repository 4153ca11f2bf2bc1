// HIXE's frame: the checks of what it was handed (each refusal writes
// nothing), the invoice and comment prompts, the work files' life cycle
// and the chain back.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>

#include <unistd.h>

#include "lib/catalogue/program_catalogue.h"
#include "platform/files/file_numbers.h"
#include "platform/files/dos_files.h"
#include "platform/files/files_test_support.h"
#include "lib/records/lock_order.h"
#include "lib/common/data_file_names.h"
#include "lib/records/counted_table.h"
#include "lib/common/rounding.h"
#include "lib/common/shared_common_codec.h"
#include "lib/errors/error_handler.h"
#include "lib/hand_over/posting_hand_off_test_support.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/posting_work/posting_work_files.h"
#include "lib/work_files/work_files.h"
#include "platform/clock/clock.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"
#include "programs/posting/HIXE/hand_off_check.h"
#include "programs/posting/HIXE/hixe_program.h"
#include "programs/posting/HIXE/post_entry.h"
#include "lib/records/ledger/ledger_chain.h"
#include "lib/records/sales_history/sales_history.h"
#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/ledger/posting_customer.h"
#include "lib/records/profit/profit_record.h"
#include "tools/datagen/datagen.h"

namespace hal::hixe {
namespace {

namespace fs = std::filesystem;
using customers::testing::CustomerDataDirectory;

// Record numbers in ARCUSTS follow the order in which WriteCustomersAndLedger lists its customers.
// Record 1 is the file's header, so the first customer, ACME, is record 2 and the fourth, BETA, is
// record 5. Reordering that list means changing these numbers too.
constexpr int kAcme = 2, kCash = 3, kGone = 4, kBeta = 5;

// Scripted keys; before each key it notes row 24 and the work files held,
// so that a test sees the prompts and the run's files between keys.
class Keys : public keyboard::KeySource {
 public:
  // Notes the state of the run first and takes the key afterwards, so entry n of the vectors shows
  // what was on screen while key n was awaited. The vectors grow together, but a test may clear
  // only some of them; an index is the key's number only in a vector cleared before the run.
  std::optional<std::string> Poll(int) override {
    // The key number is the size of rows, so clearing rows makes the count start from 0 again. The
    // hook runs before the rows are read, and the program under test is stopped here, which lets a
    // test change files between two keys.
    if (onPoll) onPoll(rows.size());
    rows.push_back(screen::RowText(24));
    rows25.push_back(screen::RowText(25));
    when.push_back(clock::MonotonicSeconds());
    held.push_back(work_files::HeldWorkFiles());
    // A script that is too short ends the run by an exception instead of leaving the program
    // waiting. The screen was noted just before, so the prompt that found no key is in rows as
    // well.
    if (keys.empty()) throw keyboard::ScriptExhausted();
    std::string k = keys.front();
    keys.pop_front();
    return k;
  }
  // Searches what row 24 held at the moments a key was asked for. A message that was replaced
  // before the next key request is not found, so a false result means that the text was not there
  // at a key request, not that it was never displayed.
  bool Saw(const std::string& text) const {
    for (const std::string& r : rows) {
      if (r.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // A test checks that this is empty after a run: a key left over means the program asked fewer
  // questions than the script expected, even when the files came out right.
  std::deque<std::string> keys;
  std::function<void(size_t)> onPoll;  // before key n (from 0) is read
  std::vector<std::string> rows;
  std::vector<std::string> rows25;  // row 25 before each key
  std::vector<double> when;         // the clock before each key
  std::vector<std::vector<std::string>> held;
};


PostingHandOff GoodHandOff(const std::string& code, int record) {
  return hal::testing::SamplePostingHandOff(code, record);
}

class HixeTest : public ::testing::Test {
 protected:
  // Puts the process-wide state (errors, screen, keyboard, transfer, Common) back to a known start
  // and writes fresh customer, ledger and general-ledger files into the test's directory. Tests
  // that post several times repeat the file part themselves, since this runs once per test.
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    keyboard::SetKeySource(&keys);
    // With interception on, a request to chain to another program arrives as a TransferRequested
    // exception, which RunBlock catches and returns. The test can then examine the program name
    // and the common block that would have been handed over.
    transfer::InterceptForTests(true);
    WriteCustomersAndLedger({});
    datagen::WriteGeneralLedger(datagen::SmallGeneralLedger());
    Common().CallerCode = "KUVO0702";
    // This suffix ends up in the work files' names: KUVOIV and KUVOGL have six characters, so the
    // two of the suffix fill the eight that DOS keeps, as in KUVOIV12.
    Common().WorkFileSuffix = "12";
    Common().GlAccountLength = 6;
  }
  void TearDown() override {
    // The key source is the fixture's own member, so the keyboard must let go of the pointer
    // before the fixture is destroyed.
    keyboard::SetKeySource(nullptr);
    transfer::InterceptForTests(false);
  }
  // ACME with invoice 1001 and a removed 1003, CASH, a deleted GONE, and
  // BETA with `betaChain`.
  static void WriteCustomersAndLedger(const std::vector<records::LedgerEntry>& betaChain) {
    datagen::LedgerFixture f;
    customers::CustomerRecord gone = datagen::PostingCustomer("GONE");
    // This bill-to code marks the record as deleted. The record stays in the file and keeps its
    // number, so a hand-off can still point at it and must be refused as deleted rather than as
    // not on file.
    gone.BillToCode = "*@*@*@";
    f.customers = {datagen::PostingCustomer("ACME"), datagen::PostingCustomer("CASH"), gone,
                   datagen::PostingCustomer("BETA")};
    // The chains stand in the same order as the customers. ARBKET's record 1 is its header, so
    // ACME's entries become records 2 and 3, and the first entry of betaChain, if there is one,
    // becomes record 4. Later expectations rely on record 3 being the end of ACME's chain.
    f.chains = {{datagen::Entry("ACME", "1001", 1, 20), datagen::Entry("ACME", "1003", records::kRemovedPosting, 30)},
                {},
                {},
                betaChain};
    datagen::WriteCustomersAndLedger(f);
  }
  const catalogue::Catalogue& Catalogue() {
    return catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/HIXE0702", CatalogueSections());
  }
  // Every file of the data directory with its bytes.
  std::map<std::string, std::string> Files() const {
    // Takes the directory as names with contents, so comparing two such maps finds an added file,
    // a missing one and a single changed byte alike. This is how the tests establish that a
    // refusal or a declined posting wrote nothing.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir.path())) {
      files[e.path().filename().string()] = dir.Contents(e.path().filename().string());
    }
    return files;
  }
  // Runs HIXE from its arrival as main does; returns the chain it asked for.
  transfer::TransferRequested Run(const PostingHandOff& h) {
    // Set for each run because a test may run HIXE several times with other values in Common.
    // Tests that need another caller or a damaged extension fill Common themselves and call
    // RunBlock directly.
    Common().CallerCode = "KUVO0702";
    Common().Extension = EncodePostingHandOff(h);
    return RunBlock();
  }
  // A run has one proper end, a request to chain to another program. Running out of keys or
  // returning without chaining is recorded as a test failure, and an empty TransferRequested is
  // returned, so the caller's further checks fail too instead of the test breaking off here.
  transfer::TransferRequested RunBlock() {
    try {
      const PostingHandOff handOff = ArriveOrLeave();
      RunHixe(Catalogue(), handOff);
    } catch (const transfer::TransferRequested& t) {
      return t;
    } catch (const keyboard::ScriptExhausted&) {
      // Both prompt rows are printed because they usually tell which question the script did not
      // foresee.
      ADD_FAILURE() << "HIXE asked for more keys; row 24: " << screen::RowText(24) << "\nrow 25: " << screen::RowText(25);
      return {};
    }
    ADD_FAILURE() << "HIXE did not chain";
    return {};
  }
  // No period or year file yet: each posting starts from the same files.
  void RemovePostedFiles() const {
    // Files() has already read the directory into a map, so removing files inside the loop does
    // not disturb the listing. The changes a posting made to ARCUSTS, ARBKET and GLBUDGET remain;
    // a test that needs those reset writes the fixtures again.
    for (const auto& [name, bytes] : Files()) {
      if (name.starts_with("GLBKET") || name.starts_with("ARPROF") || name.starts_with("ARSALE")) {
        fs::remove(fs::path(dir.path()) / name);
      }
    }
  }
  // PostEntry over the files opened as HIXE opens them.
  static bool PostDirect(const Messages& messages, const PostEntryInput& input, PostingHandOff& h) {
    // Calls PostEntry without HIXE's arrival checks, invoice and comment prompts and grid, which
    // is why scripts for this path begin at the A/R division pick. The invoice number, comment and
    // grid lines come from the input instead, and PostEntry's changes to the hand-off remain in h
    // for the test to examine.
    records::DataFile customers = records::OpenPostingCustomerFile(1);
    records::DataFile ledger = records::OpenLedgerFile(1);
    records::DataFile index = records::OpenGlIndexFile(1);
    records::DataFile accounts = records::OpenGlAccountFile(1);
    records::DataFile budget = records::OpenGlBudgetFile(1);
    records::DataFile specialFile = records::OpenSpecialAccountFile(1);
    const records::SpecialAccounts specials = records::ReadSpecialAccounts(specialFile);
    // The special accounts are read into memory beforehand, so their file need not stay open while
    // the posting runs.
    specialFile.Close();
    // The work files take the suffix from Common, so stations posting at the same time must set
    // different ones or rely on Create finding the next name. They are deleted after PostEntry
    // returns, whether it posted or refused.
    auto work = records::PostingWorkFiles::Create(WorkFileSuffixFor(Common().WorkFileSuffix));
    const bool ran = PostEntry({customers, ledger, index, accounts, budget, *work, specials}, messages, input, h);
    work->CloseAndDelete();
    return ran;
  }
  // Looks for the two name stems of the work files, whatever their suffix, since a run may have
  // had to take a name other than the station's own.
  static bool AnyWorkFile(const std::map<std::string, std::string>& files) {
    for (const auto& [name, bytes] : files) {
      if (name.starts_with("KUVOIV") || name.starts_with("KUVOGL")) return true;
    }
    return false;
  }

  CustomerDataDirectory dir;
  Keys keys;
};

TEST_F(HixeTest, RefusedHandOffsWriteNothing) {
  using Change = std::function<void(PostingHandOff&)>;
  // Each case spoils a good hand-off in one respect, so the expected message can be traced to one
  // check. The good one is for period 14: its suffix is 14, its period within the year is 14 - 12
  // = 2 and its sales-history field is 31. Hence 15, 14 and 30 are wrong here although each looks
  // plausible by itself.
  const struct Case {
    const char* what;
    Change change;
    const char* program;
    const char* message;
  } cases[] = {
      {"record 1 is the header", [](PostingHandOff& h) { h.PostCustomerRecord = 1; }, "KUVO0702", "record number"},
      {"record 0", [](PostingHandOff& h) { h.PostCustomerRecord = 0; }, "KUVO0702", "record number"},
      {"negative record", [](PostingHandOff& h) { h.PostCustomerRecord = -2; }, "KUVO0702", "record number"},
      {"record past the file", [](PostingHandOff& h) { h.PostCustomerRecord = 9; }, "KUVO0702", "not on file"},
      {"deleted customer", [](PostingHandOff& h) { h.PostCustomerCode = "GONE  "; h.PostCustomerRecord = kGone; },
       "KUVO0702", "deleted"},
      {"record of another customer", [](PostingHandOff& h) { h.PostCustomerRecord = kCash; }, "KUVO0702",
       "another customer"},
      {"code not padded", [](PostingHandOff& h) { h.PostCustomerCode = "ACME"; }, "KUVO0702", "another customer"},
      {"entry mode X", [](PostingHandOff& h) { h.EntryMode = "X"; }, "KUVO0702", "entry mode"},
      {"entry mode blank", [](PostingHandOff& h) { h.EntryMode = ""; }, "KUVO0702", "entry mode"},
      {"entry mode two letters", [](PostingHandOff& h) { h.EntryMode = "SP"; }, "KUVO0702", "entry mode"},
      {"four banks", [](PostingHandOff& h) { h.BankCount = 4; }, "KUVO0702", "banks"},
      {"negative banks", [](PostingHandOff& h) { h.BankCount = -1; }, "KUVO0702", "banks"},
      {"bank without account", [](PostingHandOff& h) { h.BankList[2] = "10200"; }, "KUVO0702", "account number"},
      {"period 0", [](PostingHandOff& h) { h.PostPeriod = 0; }, "KUVO0702", "period is not"},
      {"period 37", [](PostingHandOff& h) { h.PostPeriod = 37; }, "KUVO0702", "period is not"},
      {"suffix of another period", [](PostingHandOff& h) { h.PostPeriodSuffix = "15"; }, "KUVO0702", "suffix"},
      {"suffix as a path", [](PostingHandOff& h) { h.PostPeriodSuffix = "..\\X"; }, "KUVO0702", "suffix"},
      {"period in year wrong", [](PostingHandOff& h) { h.PostPeriodInYear = 14; }, "KUVO0702", "within the year"},
      {"sales year suffix one digit", [](PostingHandOff& h) { h.SalesYearSuffix = "7"; }, "KUVO0702", "year suffix"},
      {"next year suffix a path", [](PostingHandOff& h) { h.NextSalesYearSuffix = "/."; }, "KUVO0702", "year suffix"},
      {"sales field of another year", [](PostingHandOff& h) { h.SalesHistoryField = 30; }, "KUVO0702",
       "sales-history field"},
      {"sales field out of range", [](PostingHandOff& h) { h.SalesHistoryField = 33; }, "KUVO0702",
       "sales-history field"},
  };
  // The snapshot is taken anew in each round and the hand-off is built afresh, so no case inherits
  // the change of the one before. The single key in the script dismisses the refusal message.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = Files();
    PostingHandOff h = GoodHandOff("ACME", kAcme);
    c.change(h);
    keys.keys = {" "};
    keys.rows.clear();
    const transfer::TransferRequested t = Run(h);
    EXPECT_EQ(t.program, c.program);
    EXPECT_TRUE(keys.Saw(c.message)) << "row 24: " << (keys.rows.empty() ? "" : keys.rows[0]);
    EXPECT_EQ(Files(), before);
    // The block sent back must name HIXE as the caller, for a refusal as much as for a finished
    // run, because the receiving program sees from it where control came from.
    EXPECT_EQ(DecodeSharedCommon(t.block).CallerCode, "HIXE0702");
  }
}

TEST_F(HixeTest, ABlockNotFromTheCashReceiptsProgramGoesToMenu) {
  // An encoding with nothing wrong in it lets the first two cases fail on the caller alone. The
  // last two cut three bytes off it or add two, which shows that the length must match exactly:
  // surplus bytes are refused just like missing ones.
  const std::string good = EncodePostingHandOff(GoodHandOff("ACME", kAcme));
  const struct {
    const char* what;
    const char* caller;
    std::string extension;
    const char* message;
  } cases[] = {
      {"from MENU", "MENU0702", good, "cash-receipts program only"},
      {"from HALDOREN", "", good, "cash-receipts program only"},
      {"no hand-off", "KUVO0702", "", "damaged"},
      {"short hand-off", "KUVO0702", good.substr(0, good.size() - 3), "damaged"},
      {"long hand-off", "KUVO0702", good + "xy", "damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = Files();
    // Common is filled by hand and RunBlock called directly, since Run would set the proper caller
    // and a well-formed extension. With an unknown caller or an unreadable hand-off there is no
    // cash-receipts entry to return to, so the chain goes to MENU0702.
    Common().CallerCode = c.caller;
    Common().Extension = c.extension;
    keys.keys = {" "};
    keys.rows.clear();
    const transfer::TransferRequested t = RunBlock();
    EXPECT_EQ(t.program, "MENU0702");
    EXPECT_TRUE(keys.Saw(c.message));
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(HixeTest, AMissingCustomerFileIsRefusedWithoutCreatingIt) {
  // Opening a random-access file commonly creates it when it is missing. The comparison of the
  // directory below would then find an empty ARCUSTS.RND, so the test fails if HIXE opens the file
  // for writing before it knows that it exists.
  fs::remove(dir.Host("ARCUSTS.RND"));
  const auto before = Files();
  keys.keys = {" "};
  const transfer::TransferRequested t = Run(GoodHandOff("ACME", kAcme));
  EXPECT_EQ(t.program, "KUVO0702");
  EXPECT_TRUE(keys.Saw("not on file"));
  EXPECT_EQ(Files(), before);
}

TEST_F(HixeTest, InvoiceAndCommentPrompts) {
  const std::string esc = "\x1B";
  // The scripts run through the invoice prompt, the comment prompt and, where grid is true, the
  // distribution grid. In the second case 1001 and Enter bring the refusal, a space dismisses it,
  // 1002 and Enter are accepted, Enter leaves the comment empty, and Escape with N leaves the grid
  // without posting.
  const struct Case {
    const char* what;
    const char* customer;
    int record;
    std::vector<std::string> keys;
    std::vector<std::string> seen;     // texts row 24 showed on the way
    bool grid;                         // the distribution grid ran (left unposted)
  } cases[] = {
      {"Escape at once", "ACME", kAcme, {esc}, {"Please enter invoice number?"}, false},
      {"blank refused for a customer, then Escape", "ACME", kAcme, {"\r", "\r", esc}, {}, false},
      {"number on file refused, then another accepted", "ACME", kAcme,
       {"1", "0", "0", "1", "\r", " ", "1", "0", "0", "2", "\r", "\r", esc, "N"},
       {"Invoice is already on file.", "Enter comment:", "ACME   inv 1002"}, true},
      {"lower case is the same number on file", "ACME", kAcme, {"1", "0", "0", "1", "\r", " ", esc},
       {"Invoice is already on file."}, false},
      {"a removed entry's number is free", "ACME", kAcme, {"1", "0", "0", "3", "\r", "\r", esc, "N"},
       {"ACME   inv 1003"}, true},
      {"another exit key counts as Enter", "ACME", kAcme, {"7", "7", keys::kUp, "\r", esc, "N"}, {"ACME   inv 77"}, true},
      {"blank accepted for the cash customer", "CASH", kCash, {"\r", "\r", esc, "N"}, {"CASH   inv"}, true},
      {"the comment ignores Escape", "CASH", kCash, {"\r", esc, "x", "\r", esc, "N"}, {"CASH   invx"}, true},  // the editor drops the trailing blank
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = Files();
    const PostingHandOff h = GoodHandOff(c.customer, c.record);
    keys.keys.assign(c.keys.begin(), c.keys.end());
    keys.rows.clear();
    keys.held.clear();
    const transfer::TransferRequested t = Run(h);
    // For cases that expect no text, this is the main proof. With a blank number refused twice,
    // the two Enters and the Escape are used up at the invoice prompt; had a blank been accepted,
    // the run would have gone on to the comment and asked for more keys.
    EXPECT_TRUE(keys.keys.empty()) << "keys left";
    EXPECT_EQ(t.program, "KUVO0702");
    for (const std::string& s : c.seen) EXPECT_TRUE(keys.Saw(s)) << s;
    // This row 24 text belongs to the grid, so its presence tells whether the run got past both
    // prompts, and its absence that Escape left before the grid.
    EXPECT_EQ(keys.Saw("Must equal to invoice amount, correct it"), c.grid);
    const SharedCommon back = DecodeSharedCommon(t.block);
    EXPECT_EQ(back.CallerCode, "HIXE0702");
    // Nothing posted: the hand-off goes back as it came, the code kept.
    EXPECT_EQ(DecodePostingHandOff(back.Extension), h);
    // The run held its two work files while it asked, and left none.
    ASSERT_FALSE(keys.held.empty());
    // The first key is already asked for with both work files open, so they are created before the
    // invoice prompt. The list gives the KUVOIV file first and the KUVOGL file second.
    ASSERT_EQ(keys.held[0].size(), 2u);
    // The station's suffix names both files as DOS cuts the names.
    EXPECT_NE(keys.held[0][0].find("KUVOIV12"), std::string::npos) << keys.held[0][0];
    EXPECT_NE(keys.held[0][1].find("KUVOGL12"), std::string::npos) << keys.held[0][1];
    EXPECT_TRUE(work_files::HeldWorkFiles().empty());
    const auto after = Files();
    EXPECT_FALSE(AnyWorkFile(after));
    EXPECT_EQ(after, before);
  }
}

TEST_F(HixeTest, TheNumberIsCheckedAgainstTheChainAsItIsNow) {
  // Another station posts invoice 2002 for BETA, whose chain was empty when
  // HIXE started, while the prompt waits.
  WriteCustomersAndLedger({datagen::Entry("BETA", "2002", 1, 5)});
  // The other station's result is made in advance: the fixture is written with the new entry, its
  // bytes kept, and the fixture then written back without it. Both files are needed, because the
  // customer record holds the head of the chain and the ledger holds the entry itself.
  const std::string customersAfter = dir.Contents("ARCUSTS.RND"), ledgerAfter = dir.Contents("ARBKET.RND");
  WriteCustomersAndLedger({});
  keys.onPoll = [&](size_t key) {
    // The files are exchanged before the first key, when HIXE has already read the customer and is
    // waiting at the invoice prompt. A check against a chain head remembered from the start would
    // see BETA's empty chain and accept 2002.
    if (key != 0) return;
    dir.Put("ARCUSTS.RND", customersAfter);
    dir.Put("ARBKET.RND", ledgerAfter);
  };
  keys.keys = {"2", "0", "0", "2", "\r", " ", "\x1B"};
  keys.rows.clear();
  const transfer::TransferRequested t = Run(GoodHandOff("BETA", kBeta));
  // The hook refers to local variables of this test, while keys belongs to the fixture and
  // outlives them.
  keys.onPoll = nullptr;
  EXPECT_TRUE(keys.keys.empty());
  EXPECT_TRUE(keys.Saw("Invoice is already on file."));
  EXPECT_EQ(t.program, "KUVO0702");
}

TEST_F(HixeTest, TwoRunsWithOneSuffixTakeTwoNames) {
  const auto before = Files();
  // Another station's run holds the work files of suffix 12 meanwhile.
  files::testing::Child other([](files::testing::Child& self) {
    auto files = records::PostingWorkFiles::Create(WorkFileSuffixFor("12"));
    // The letter tells the parent that the files of suffix 12 exist and are held; an empty file
    // name would send x and fail the assertion. The child then waits for the parent's g, so it
    // holds its files during the whole of HIXE's run.
    self.Send(files->PaymentFileName().empty() ? 'x' : 'r');
    self.Receive();
    files->CloseAndDelete();
  });
  ASSERT_EQ(other.Receive(), 'r');
  keys.keys = {"\x1B"};
  keys.held.clear();
  const transfer::TransferRequested t = Run(GoodHandOff("ACME", kAcme));
  ASSERT_FALSE(keys.held.empty());
  ASSERT_EQ(keys.held[0].size(), 2u);
  // The next names that DOS, cutting them to eight characters, tells
  // apart from the held ones.
  EXPECT_NE(keys.held[0][0].find("KUVOIV13"), std::string::npos) << keys.held[0][0];
  // Both files move on to 13 together, so a run's payment file and general-ledger file keep one
  // common suffix.
  EXPECT_NE(keys.held[0][1].find("KUVOGL13"), std::string::npos) << keys.held[0][1];
  other.Send('g');
  EXPECT_EQ(other.Wait(), 0);
  const auto after = Files();
  EXPECT_FALSE(AnyWorkFile(after));
  EXPECT_EQ(after, before);
}

TEST(SalesHistoryField, ByTheYearOfThePeriod) {
  const struct {
    int period, field;
  } cases[] = {{0, 0}, {1, 30}, {12, 30}, {13, 31}, {24, 31}, {25, 32}, {36, 32}, {37, 0}};
  for (const auto& c : cases) EXPECT_EQ(SalesHistoryFieldOf(c.period), c.field) << c.period;
}

TEST(WorkFileSuffix, LettersAndDigitsOnly) {
  const PostingHandOff h = GoodHandOff("ACME", kAcme);
  const struct {
    const char* suffix;
    // The suffix becomes part of a file name, so path characters, dots and blanks are refused. One
    // character is enough, an empty suffix is not. CheckHandOffValues reports acceptance by an
    // empty message, and the hand-off here is otherwise good, so the suffix alone decides.
    bool accepted;
  } cases[] = {{"12", true}, {"A7", true}, {"x", true}, {"", false}, {"1/", false}, {"..", false}, {"1 ", false},
               {"\\1", false}};
  for (const auto& c : cases) EXPECT_EQ(CheckHandOffValues(h, c.suffix).empty(), c.accepted) << c.suffix;
}

// A mode "S" entry for ACME with the small general ledger's one bank.
PostingHandOff SaleHandOff() {
  PostingHandOff h = GoodHandOff("ACME", kAcme);
  h.EntryMode = "S";
  h.BankCount = 1;
  // Banks are counted from 1, so entry 0 stays empty. The first six characters of an entry are the
  // account number, matching the GlAccountLength set in SetUp, and the rest is the name shown to
  // the user: 100100 and "Bank - chequing account".
  h.BankList = {"", "100100Bank - chequing account", "", ""};
  h.ArControlAccount = "110000";
  h.ExchangeDifferenceAccount = "480000";
  h.PostCurrencyCode = "U";
  // Rate 1 keeps the foreign-funds question out of the ordinary scripts. The tests of that
  // question set another currency and rate themselves.
  h.PostExchangeRate = 1;
  return h;
}

// Record `record` (from 1) of a file of `length`-byte records, put in
// place; the file grows as a random-access file does.
void PutRecord(std::string& file, int record, const std::string& bytes) {
  // The record length is taken from the bytes given, so a caller must pass a whole encoded record;
  // a shorter one would land at the wrong place. Record 3 of 100-byte records, for example, starts
  // at offset 200.
  const size_t at = static_cast<size_t>(record - 1) * bytes.size();
  // Growing fills the gap with zeros. Writing record 2 into an empty file therefore leaves a
  // zeroed record 1, which callers then overwrite with the header.
  if (file.size() < at + bytes.size()) file.resize(at + bytes.size(), '\0');
  file.replace(at, bytes.size(), bytes);
}
std::string RecordOf(const std::string& file, int record, int length) {
  // Records count from 1 here as in PutRecord. Asking for a record that starts beyond the end
  // throws, and a record cut off by the end of the file comes back short, so callers pass numbers
  // that they know are on file.
  return file.substr(static_cast<size_t>(record - 1) * static_cast<size_t>(length), static_cast<size_t>(length));
}

// The grid's lines of a sale of 250: 200 on a sales account, 50 of state tax.
std::vector<records::GlWorkLine> SaleGrid() {
  // The two credits add up to 200 + 50 = 250, the amount of the sample entry, so a mode "P"
  // posting balances against a bank debit of 250.
  return {records::GlWorkLine::Make("400100", std::string(30, ' '), "0101", 200, 'C'),
          records::GlWorkLine::Make("230100", std::string(30, ' '), "0101", 50, 'C')};
}

// The ledger entries of `reference` in ARBKET's bytes, in record order.
std::vector<records::LedgerEntry> EntriesOf(const std::string& ledger, const std::string& reference) {
  std::vector<records::LedgerEntry> found;
  // Starts one record in to skip the header, and the condition leaves out an incomplete record at
  // the end. The reference is compared as stored, right-aligned in six characters, so callers ask
  // for "  2005" and not for "2005".
  for (size_t at = records::kLedgerRecordLength; at + records::kLedgerRecordLength <= ledger.size();
       at += records::kLedgerRecordLength) {
    const records::LedgerEntry e = records::LedgerEntry::Decode(ledger.substr(at, records::kLedgerRecordLength));
    if (e.Reference == reference) found.push_back(e);
  }
  return found;
}

TEST_F(HixeTest, AModeSEntryIsPostedOnlyWhenConfirmed) {
  const std::vector<std::string> entry = {"2", "0", "0", "5", "\r", "\r"};
  // Four picks of two digits and Enter: division 01 and profit centre 02 for the A/R control
  // account, then 01 and 01 for the bank's account. Choosing different profit centres for the two
  // lets the tests notice if one were used in place of the other.
  const std::vector<std::string> picks = {"0", "1", "\r", "0", "2", "\r", "0", "1", "\r", "0", "1", "\r"};
  const struct Case {
    const char* what;
    std::vector<std::string> keys;
    bool posted;
    // The Escape cases break off inside the picks, so they bring their own keys and leave the
    // common ones out. In the last case three picks are made and Escape answers the fourth.
    bool picked = true;  // the four picks come before the keys
  } cases[] = {
      {"confirmed", {"Y", " "}, true},
      {"N to the confirmation", {"N"}, false},
      {"a wrong key is asked again, then N", {"x", "N"}, false},
      {"Escape in the A/R division pick", {"\x1B"}, false, false},
      {"Escape in the bank's profit-centre pick", {"0", "1", "\r", "0", "2", "\r", "0", "1", "\r", "\x1B"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Resets the files before the snapshot, since the first case really posts. Without this the
    // later cases would find invoice 2005 on file and be refused at the prompt.
    WriteCustomersAndLedger({});
    RemovePostedFiles();
    const auto before = Files();
    std::vector<std::string> script = entry;
    if (c.picked) script.insert(script.end(), picks.begin(), picks.end());
    script.insert(script.end(), c.keys.begin(), c.keys.end());
    keys.keys.assign(script.begin(), script.end());
    keys.rows.clear();
    const PostingHandOff h = SaleHandOff();
    const transfer::TransferRequested t = Run(h);
    EXPECT_TRUE(keys.keys.empty()) << "keys left";
    EXPECT_EQ(t.program, "KUVO0702");
    const PostingHandOff back = DecodePostingHandOff(DecodeSharedCommon(t.block).Extension);
    const auto after = Files();
    EXPECT_FALSE(AnyWorkFile(after));
    // The posting sets its own lock wait while it runs. The value in Common must be put back
    // whichever way it ends, or later file work in the same program would wait by the posting's
    // rule.
    EXPECT_EQ(Common().WaitSeconds, 0);
    if (!c.posted) {
      // A declined entry leaves no trace on disk and hands the entry back unchanged, so the
      // cash-receipts program can still offer it.
      EXPECT_EQ(after, before);
      EXPECT_EQ(back, h);
      continue;
    }
    // The blanked customer code is what tells a posted entry from a declined one in the hand-off
    // going back. The code is six characters wide, so it is six blanks rather than an empty
    // string.
    EXPECT_EQ(back.PostCustomerCode, "      ");
    const std::vector<records::LedgerEntry> posted = EntriesOf(after.at("ARBKET.RND"), "  2005");
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].PostingTypeCode, 1);
    // The invoice of 250 and its payment of -250 follow each other in the ledger and cancel out,
    // so the sale leaves the customer's balance as it was.
    EXPECT_DOUBLE_EQ(posted[0].Amount, 250);
    EXPECT_EQ(posted[1].PostingTypeCode, 2);
    EXPECT_DOUBLE_EQ(posted[1].Amount, -250);
    EXPECT_EQ(posted[0].DivisionCode, "01");
    EXPECT_EQ(posted[0].ShipToCode, "ACME  ");
    EXPECT_TRUE(after.count("GLBKET14.RND")) << "no transaction file";
    EXPECT_TRUE(after.count("ARPROF14.RND")) << "no profit file";
    // Only the bank line reaches the general ledger in mode "S".
    EXPECT_TRUE(keys.Saw("G/L posting out of balance by -250.")) << screen::RowText(24);
    EXPECT_FALSE(keys.Saw("Transaction not posted"));
  }
}

TEST_F(HixeTest, AFullLedgerRefusesThePostingBeforeAnyWrite) {
  WriteCustomersAndLedger({});
  // ARBKET holding 32766 entries: the two of the entry would pass record 32767.
  std::string ledger = dir.Contents("ARBKET.RND");
  // Enlarging the file keeps ACME's records 2 and 3, so the chain is still sound and lack of room
  // is the only ground for refusal. The header and 32766 entries make 32767 records, and two more
  // would need records 32768 and 32769.
  ledger.resize(static_cast<size_t>(records::kLedgerRecordLength) * 32767, '\0');
  // The header stores the count in two bytes, low byte first: 32766 is 7FFE in hexadecimal, so the
  // bytes are FE and 7F.
  ledger[0] = static_cast<char>(32766 & 0xFF);
  ledger[1] = static_cast<char>(32766 >> 8);
  dir.Put("ARBKET.RND", ledger);
  const auto before = Files();
  keys.keys = {"2", "0", "0", "5", "\r", "\r", "0", "1", "\r", "0", "2", "\r", "0", "1", "\r", "0", "1", "\r", "Y", " "};
  keys.rows.clear();
  const PostingHandOff h = SaleHandOff();
  const transfer::TransferRequested t = Run(h);
  EXPECT_TRUE(keys.keys.empty()) << "keys left";
  EXPECT_TRUE(keys.Saw("ARBKET is full")) << screen::RowText(24);
  EXPECT_TRUE(keys.Saw("PENO's file utilities make room."));
  const auto after = Files();
  // Compares file by file so that a failure names the file. The size check after the loop is
  // needed as well, because the loop runs over the files present now and would not notice one that
  // has disappeared.
  for (const auto& [name, bytes] : after) EXPECT_TRUE(before.count(name) && before.at(name) == bytes) << name;
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(DecodePostingHandOff(DecodeSharedCommon(t.block).Extension), h);
  EXPECT_EQ(Common().WaitSeconds, 0);
}

// A file of `length`-byte records whose header counts 32766 records, all
// on file: one more would pass record 32767.
std::string FullFile(int length) {
  // The size matches the count, header included. A posting must therefore refuse because the file
  // has reached its limit, not because header and length disagree.
  std::string file(static_cast<size_t>(length) * 32767, '\0');
  file[0] = static_cast<char>(32766 & 0xFF);
  file[1] = static_cast<char>(32766 >> 8);
  return file;
}

// A refused posting removes the period's transaction file it made, but not
// when another station, which held the budget lock while this posting
// waited for it, has meanwhile posted its lines into that file.
TEST_F(HixeTest, ARefusedPostingKeepsWhatAnotherStationPostedIntoTheFileItMade) {
  WriteCustomersAndLedger({});
  dir.Put("ARBKET.RND", FullFile(records::kLedgerRecordLength));
  ASSERT_FALSE(dir.Has("GLBKET14.RND"));
  records::GlBucketHeader header;
  header.LineCount = 1;
  records::GlBucketRecord line;
  line.AccountKey = "1001000101";
  line.Amount = 12.34;
  line.Description = "Posted at another station";
  // The exact contents the other station leaves, a header counting one line and that line. After
  // the refusal the file must hold these bytes and nothing of the refused posting.
  const std::string posted = header.Encode() + line.Encode();
  files::testing::Child other([&](files::testing::Child& me) {
    files::CloseEveryFile();
    records::DataFile budget = records::OpenGlBudgetFile(1);
    // Holding the budget lock stops this test's posting at a point where it has already made
    // GLBKET14 but has not yet checked everything. L is sent once the lock is held, so the posting
    // cannot get ahead of it.
    records::HeldLocks held = records::TakeLocks({budget.Target()});
    me.Send('L');
    // The other posting makes the period's file and then waits for this lock.
    const std::string name = DataFileName("GLBKET14");
    // Gives the posting up to 2500 times 10 milliseconds, 25 seconds, to make the file. That is
    // less than the 30 seconds a posting waits for a lock, so the lock is let go before the
    // posting would ask the user about it.
    for (int i = 0; i < 2500 && !files::FileExists(name); ++i) usleep(10000);
    records::DataFile bucket = records::OpenGlBucketFile("14", 1);
    // The lines are written under the bucket's own lock and the budget lock is released
    // afterwards. When the posting gets the budget lock, the other station's line is therefore
    // complete in the file.
    records::WithLocks({bucket.Target()}, [&] {
      bucket.Write(1, header.Encode());
      bucket.Write(2, line.Encode());
    });
    bucket.Close();
    held.Release();
    budget.Close();
  });
  ASSERT_EQ(other.Receive(), 'L');
  keys.keys = {"2", "0", "0", "5", "\r", "\r", "0", "1", "\r", "0", "2", "\r", "0", "1", "\r", "0", "1", "\r", "Y", " "};
  keys.rows.clear();
  Run(SaleHandOff());
  EXPECT_EQ(other.Wait(), 0);
  EXPECT_TRUE(keys.Saw("ARBKET is full")) << screen::RowText(24);
  ASSERT_TRUE(dir.Has("GLBKET14.RND"));
  // The refused posting made this file itself, yet may not remove it now that it holds another
  // station's line. ARPROF14, into which nobody else wrote, must be gone.
  EXPECT_EQ(dir.Contents("GLBKET14.RND"), posted);
  EXPECT_FALSE(dir.Has("ARPROF14.RND"));
}

// A damaged chain or a full profit or sales-history file refuses a mode "P"
// posting under the locks, before its first write: the message names what
// is wrong, and every file is as it was, none added.
TEST_F(HixeTest, ADamagedChainOrAFullFileRefusesThePostingBeforeAnyWrite) {
  const std::vector<records::GlWorkLine> grid = SaleGrid();
  // Each setup plants one obstacle: a broken link in ARBKET, or a file with no room for one more
  // record. The profit file goes by the period, 14, and the sales history by the years 97 and 98,
  // both of which a mode "P" sale updates.
  const struct Case {
    const char* what;
    std::function<void(CustomerDataDirectory&)> setUp;
    const char* message;
  } cases[] = {
      {"a chain linking outside the ledger",
       [](CustomerDataDirectory& d) {
         // Record 3 is the last entry of ACME's chain and normally links to nothing. The ledger
         // holds records 1 to 3, so a link to 99 points outside it, and adding to the end of the
         // chain would mean following that link.
         std::string ledger = d.Contents("ARBKET.RND");
         records::LedgerEntry last = records::LedgerEntry::Decode(RecordOf(ledger, 3, records::kLedgerRecordLength));
         last.NextPosting = 99;
         PutRecord(ledger, 3, last.Encode());
         d.Put("ARBKET.RND", ledger);
       },
       "The ledger chain of customer ACME   is damaged"},
      {"a full profit file",
       [](CustomerDataDirectory& d) { d.Put("ARPROF14.RND", FullFile(records::kProfitRecordLength)); },
       "ARPROF14 is full"},
      {"a full sales history of the year",
       [](CustomerDataDirectory& d) { d.Put("ARSALE97.RND", FullFile(records::kSalesHistoryLength)); },
       "ARSALE97 is full"},
      {"a full sales history of the next year",
       [](CustomerDataDirectory& d) { d.Put("ARSALE98.RND", FullFile(records::kSalesHistoryLength)); },
       "ARSALE98 is full"},
  };
  const Messages messages = Catalogue().Texts("MESS");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteCustomersAndLedger({});
    RemovePostedFiles();
    // The obstacle is planted after RemovePostedFiles, which would delete a prepared ARPROF or
    // ARSALE file, and before the snapshot, so that the planted file counts as part of the
    // starting state.
    c.setUp(dir);
    const auto before = Files();
    keys.keys = {"0", "1", "\r", "0", "2", "\r", "0", "1", "\r", "0", "1", "\r", "Y", " "};
    keys.rows.clear();
    PostingHandOff h = SaleHandOff();
    h.EntryMode = "P";
    // PostDirect works on h itself, so a copy is needed to show that a refusal changes neither the
    // customer code nor the rate.
    const PostingHandOff handedOver = h;
    EXPECT_FALSE(PostDirect(messages, {"2005", "Deposit", {grid}}, h));
    EXPECT_TRUE(keys.keys.empty()) << "keys left";
    EXPECT_TRUE(keys.Saw(c.message)) << screen::RowText(24);
    EXPECT_FALSE(keys.Saw("Transaction not posted"));
    const auto after = Files();
    for (const auto& [name, bytes] : after) EXPECT_TRUE(before.count(name) && before.at(name) == bytes) << name;
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(h, handedOver);
    EXPECT_EQ(Common().WaitSeconds, 0);
  }
}

// The transaction lines of GLBKET's bytes as "account key amount".
std::vector<std::string> GlLinesOf(const std::string& bucket) {
  std::vector<std::string> lines;
  // The header of GLBKET has the same length as a line, so the lines begin one record in. Amounts
  // are turned into text with two decimals, giving "1001000101 250.00": six digits of account,
  // four of division and profit centre, then the signed amount, with debits positive.
  for (size_t at = records::kGlBucketLength; at + records::kGlBucketLength <= bucket.size();
       at += records::kGlBucketLength) {
    const records::GlBucketRecord r = records::GlBucketRecord::Decode(bucket.substr(at, records::kGlBucketLength));
    char amount[32];
    std::snprintf(amount, sizeof amount, "%.2f", r.Amount);
    lines.push_back(r.AccountKey + " " + amount);
  }
  return lines;
}

TEST_F(HixeTest, EveryModeAndTheCashCustomerPostFromTheirWorkLines) {
  const std::vector<records::GlWorkLine> grid = SaleGrid();
  const struct Case {
    const char* what;
    const char* customer;
    int record;
    const char* mode;
    const char* invoice;
    // The expected results follow the mode. In "P" the bank debit of 250 meets credits of 200 and
    // 50, which balances. In "C" and "N" the bank gets -250 and the control account 250. In "S"
    // the bank line of -250 stands alone, so the end message reports the difference. The cash
    // customer gets no ledger entries in any mode.
    std::vector<std::pair<int, double>> entries;  // type and amount of the invoice's entries
    std::vector<std::string> gl;                  // the transaction lines
    std::vector<std::string> shown;               // the end messages
  } cases[] = {
      {"P: invoice and payment, bank debit, the grid's credits", "ACME", kAcme, "P", "2005",
       {{1, 250}, {2, -250}}, {"1001000101 250.00", "4001000101 -200.00", "2301000101 -50.00"}, {}},
      {"S: the bank line alone", "ACME", kAcme, "S", "2005", {{1, 250}, {2, -250}}, {"1001000101 -250.00"},
       {"G/L posting out of balance by -250."}},
      {"C: control debit and bank credit", "ACME", kAcme, "C", "2005", {{1, 0}, {5, 250}},
       {"1001000101 -250.00", "1100000101 250.00"}, {}},
      {"N: control debit and bank credit", "ACME", kAcme, "N", "2005", {{1, 0}, {8, 250}},
       {"1001000101 -250.00", "1100000101 250.00"}, {}},
      {"cash customer, P, with an invoice number", "CASH", kCash, "P", "2005", {},
       {"1001000101 250.00", "4001000101 -200.00", "2301000101 -50.00"}, {}},
      {"cash customer, P, without an invoice number", "CASH", kCash, "P", "", {},
       {"1001000101 250.00", "4001000101 -200.00", "2301000101 -50.00"}, {}},
      {"cash customer, S", "CASH", kCash, "S", "2005", {}, {"1001000101 -250.00"},
       {"G/L posting out of balance by -250."}},
  };
  const Messages messages = Catalogue().Texts("MESS");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteCustomersAndLedger({});
    RemovePostedFiles();
    datagen::WriteGeneralLedger(datagen::SmallGeneralLedger());
    std::vector<std::string> script = {"0", "1", "\r", "0", "2", "\r", "0", "1", "\r", "0", "1", "\r", "Y"};
    // An end message waits for a key, so the script needs one more space per expected message. A
    // message too many runs the script dry, and one too few leaves a key over.
    for (size_t i = 0; i < c.shown.size(); ++i) script.push_back(" ");
    keys.keys.assign(script.begin(), script.end());
    keys.rows.clear();
    PostingHandOff h = SaleHandOff();
    // Customer codes are six characters wide and the match with the record is exact. Both names
    // used here have four letters, so two blanks fill them up.
    h.PostCustomerCode = std::string(c.customer) + "  ";
    h.PostCustomerRecord = c.record;
    h.EntryMode = c.mode;
    EXPECT_TRUE(PostDirect(messages, {c.invoice, "Deposit", {std::string(c.mode) == "S" ? std::vector<records::GlWorkLine>{} : grid}}, h));
    EXPECT_TRUE(keys.keys.empty()) << "keys left";
    EXPECT_EQ(h.PostCustomerCode, "      ");
    const auto after = Files();
    std::vector<std::pair<int, double>> entries;
    for (const auto& e : EntriesOf(after.at("ARBKET.RND"), records::RightAlignedText(c.invoice, 6))) {
      // After the posting h holds the blanked code, so the first comparison finds entries stored
      // under blanks and the second those under the customer's own code. For the cash customer
      // this shows that neither kind was written.
      if (e.ShipToCode == h.PostCustomerCode || e.ShipToCode == std::string(c.customer) + "  ") {
        entries.emplace_back(e.PostingTypeCode, e.Amount);
      }
    }
    // Without an invoice number the reference is all blanks and does not identify the posting's
    // own entries, so the comparison is left out; the general-ledger lines are still checked.
    if (*c.invoice) {
      EXPECT_EQ(entries, c.entries);
    }
    EXPECT_EQ(GlLinesOf(after.at("GLBKET14.RND")), c.gl);
    std::vector<std::string> shown;
    for (const std::string& text : {std::string("Transaction not posted to G/L."),
                                    std::string("Transaction not posted to Receivables."),
                                    std::string("G/L posting out of balance by -250.")}) {
      if (keys.Saw(text)) shown.push_back(text);
    }
    EXPECT_EQ(shown, c.shown);
  }
}

// An unapplied credit posts as the cash-receipts program keeps them, set
// beside an invoice posted from the same work lines: entries of 0 linked in
// front of the chain and applied to nothing, type 3 in mode "P", no invoice
// number in the profit record, the sales subtracted from the history; the
// general ledger gets the money as for an invoice.
TEST_F(HixeTest, AnUnappliedCreditNetsToZeroInFrontOfTheChain) {
  const std::vector<records::GlWorkLine> grid = SaleGrid();
  const std::vector<std::string> gridGl = {"1001000101 250.00", "4001000101 -200.00", "2301000101 -50.00"};
  const struct Case {
    const char* what;
    const char* mode;
    const char* invoice;
    std::vector<std::pair<int, double>> entries;  // type and amount, in record order
    // The ledger starts with records 2 and 3 in ACME's chain. An invoice's records 4 and 5 go
    // behind them, giving 2, 3, 4, 5. A credit's go in front one after the other: 4 gives 4, 2, 3,
    // and then 5 gives 5, 4, 2, 3.
    std::vector<int> chain;                       // ACME's chain afterwards, from its head
    const char* appliedTo;
    const char* profitInvoice;
    // In mode "P" the grid's sales of 200 are added for an invoice and subtracted for a credit. In
    // "S" and "N" no sales reach the history, so the value is not used and the test expects that
    // the files were not even created.
    double slotSales;                             // the history's sales of the period and of slot 1 next year
    std::vector<std::string> gl;
    std::vector<std::string> shown;
  } cases[] = {
      {"P, an invoice", "P", "2005", {{1, 250}, {2, -250}}, {2, 3, 4, 5}, "  CHQ1", "  2005", 200, gridGl, {}},
      {"P, a credit", "P", "CREDIT", {{3, 0}, {3, 0}}, {5, 4, 2, 3}, "      ", "      ", -200, gridGl, {}},
      {"S, a credit", "S", "CREDIT", {{1, 0}, {2, 0}}, {5, 4, 2, 3}, "      ", "      ", 0, {"1001000101 -250.00"},
       {"G/L posting out of balance by -250."}},
      {"N, a credit", "N", "CREDIT", {{1, 0}, {8, 0}}, {5, 4, 2, 3}, "      ", "      ", 0,
       {"1001000101 -250.00", "1100000101 250.00"}, {}},
  };
  const Messages messages = Catalogue().Texts("MESS");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteCustomersAndLedger({});
    RemovePostedFiles();
    std::vector<std::string> script = {"0", "1", "\r", "0", "2", "\r", "0", "1", "\r", "0", "1", "\r", "Y"};
    for (size_t i = 0; i < c.shown.size(); ++i) script.push_back(" ");
    keys.keys.assign(script.begin(), script.end());
    keys.rows.clear();
    PostingHandOff h = SaleHandOff();
    h.EntryMode = c.mode;
    const bool sale = std::string(c.mode) == "P";
    EXPECT_TRUE(PostDirect(messages, {c.invoice, "Deposit", {sale ? grid : std::vector<records::GlWorkLine>{}}}, h));
    EXPECT_TRUE(keys.keys.empty()) << "keys left";
    const auto after = Files();

    const std::vector<records::LedgerEntry> posted =
        EntriesOf(after.at("ARBKET.RND"), records::RightAlignedText(c.invoice, 6));
    std::vector<std::pair<int, double>> entries;
    for (const records::LedgerEntry& e : posted) {
      entries.emplace_back(e.PostingTypeCode, e.Amount);
      EXPECT_EQ(e.AppliedTo, c.appliedTo);
      // Turning the sign of 0 gives -0, which compares equal to 0 but has a different sign bit and
      // so different bytes in the record. The comparison of amounts below would not notice it.
      EXPECT_FALSE(e.Amount == 0 && std::signbit(e.Amount)) << "0 stored as -0";
    }
    EXPECT_EQ(entries, c.entries);
    records::DataFile customers = records::OpenPostingCustomerFile(1);
    records::DataFile ledger = records::OpenLedgerFile(1);
    std::vector<int> chain;
    // Reads the files afresh from disk and follows the links from the head in the customer record.
    // Returning true from the callback asks for the next entry, so the list holds the chain's
    // record numbers in link order.
    records::WalkLedgerChain(ledger, records::ReadPostingCustomer(customers, kAcme).LedgerChainHead,
                             records::LedgerEntryCount(ledger), [&](int at, const records::LedgerEntry&) {
                               chain.push_back(at);
                               return true;
                             });
    EXPECT_EQ(chain, c.chain);

    const std::string profit = after.at("ARPROF14.RND");
    // The profit file did not exist before, so it must now be a header and exactly one record; the
    // posting's record is therefore the second.
    ASSERT_EQ(profit.size(), 2u * records::kProfitRecordLength);
    EXPECT_EQ(records::ProfitRecord::Decode(profit.substr(records::kProfitRecordLength)).InvoiceNumber,
              c.profitInvoice);

    // The posting's year (slot of period 2) and slot 1 of the next year.
    for (const auto& [year, slot] : {std::pair{"ARSALE97.RND", 2}, std::pair{"ARSALE98.RND", 0}}) {
      if (!sale) {
        EXPECT_FALSE(after.count(year)) << year;
        continue;
      }
      const std::string sales = after.at(year);
      ASSERT_EQ(sales.size(), 2u * records::kSalesHistoryLength) << year;
      const records::SalesHistoryRecord r =
          records::SalesHistoryRecord::Decode(sales.substr(records::kSalesHistoryLength));
      EXPECT_EQ(r.ShipToCode, "ACME  ");
      EXPECT_DOUBLE_EQ(r.SlotSales[static_cast<size_t>(slot)], c.slotSales) << year;
    }
    EXPECT_EQ(GlLinesOf(after.at("GLBKET14.RND")), c.gl);
    for (const std::string& shown : c.shown) EXPECT_TRUE(keys.Saw(shown)) << shown;
    EXPECT_FALSE(keys.Saw("Transaction not posted"));
  }
}

// Another station holds ARBKET locked for longer than the posting waits:
// after 30 seconds (the posting's wait, on a fake clock) row 25 asks, Y
// waits again, the station lets go meanwhile, and the posting completes
// with every file as an undisturbed posting leaves it.
TEST_F(HixeTest, ALockHeldPastThePostingsWaitAsksAndYWaitsAgain) {
  // Under the fake clock the 30 seconds pass without real waiting, and the times noted in
  // keys.when are exact enough to measure the posting's wait.
  clock::FakeClock fake;
  clock::ScopedFakeClock useFake(fake);
  const std::vector<records::GlWorkLine> grid = SaleGrid();
  const Messages messages = Catalogue().Texts("MESS");
  const std::vector<std::string> script = {"0", "1", "\r", "0", "2", "\r", "0", "1", "\r", "0", "1", "\r", "Y"};
  // Positions in the key script, from 0: twelve keys make the four picks, so the Y that confirms
  // is key 12, and the answer to the lock question is key 13. A change to the script must move
  // these too.
  constexpr size_t kConfirmation = 12, kWaitAnswer = 13;
  auto setUp = [&] {
    WriteCustomersAndLedger({});
    RemovePostedFiles();
    datagen::WriteGeneralLedger(datagen::SmallGeneralLedger());
  };
  auto post = [&](std::vector<std::string> answers) {
    keys.keys.assign(answers.begin(), answers.end());
    keys.rows.clear();
    // rows, rows25 and when are emptied together, so that the same index means the same key in all
    // three; the constants above rely on it.
    keys.rows25.clear();
    keys.when.clear();
    PostingHandOff h = SaleHandOff();
    h.EntryMode = "P";
    EXPECT_TRUE(PostDirect(messages, {"2005", "Deposit", {grid}}, h));
    EXPECT_TRUE(keys.keys.empty()) << "keys left";
    EXPECT_EQ(h.PostCustomerCode, "      ");
  };
  // An undisturbed posting runs first and its files are kept as the model. The fixtures are then
  // written again, so the second posting starts from the same bytes and any difference at the end
  // comes from the interrupted wait.
  setUp();
  post(script);
  const auto undisturbed = Files();
  setUp();

  files::testing::Child holder([](files::testing::Child& self) {
    records::DataFile ledger = records::OpenLedgerFile(1);
    records::HeldLocks held = records::TakeLocks({ledger.Target()});
    self.Send('L');
    // R tells the child to release the lock, and its U confirms that the lock is free. The child
    // then stays until it gets another letter. Any first letter other than R still releases the
    // lock and ends the child without the confirmation.
    const char c = self.Receive();
    held.Release();
    if (c != 'R') return;
    self.Send('U');
    self.Receive();
  });
  ASSERT_EQ(holder.Receive(), 'L');
  bool released = false;
  double releasedAt = 0;
  fake.onSleep = [&] {
    // Does nothing until the lock question has been asked and 10 seconds on the fake clock have
    // gone by since. The release therefore falls inside the second wait, which proves that Y made
    // the posting wait again and not merely try once more. The flag keeps the release from being
    // sent twice.
    if (released || keys.when.size() <= kWaitAnswer || fake.monotonic - keys.when[kWaitAnswer] < 10) return;
    holder.Send('R');
    released = holder.Receive() == 'U';
    releasedAt = fake.monotonic;
  };
  std::vector<std::string> answers = script;
  answers.push_back("Y");
  post(answers);
  // The hook uses local variables and the child, so it is taken off before the checks and before
  // the child is told to end.
  fake.onSleep = nullptr;

  ASSERT_TRUE(released) << "the posting did not wait after Y";
  ASSERT_EQ(keys.rows25.size(), kWaitAnswer + 1);
  const std::string& question = keys.rows25[kWaitAnswer];
  EXPECT_NE(question.find("File is in use"), std::string::npos) << question;
  EXPECT_NE(question.find("Do you wish to wait?"), std::string::npos) << question;
  // The posting's own wait, 30 seconds, not the program's.
  EXPECT_GE(keys.when[kWaitAnswer] - keys.when[kConfirmation], 30.0);
  EXPECT_LT(keys.when[kWaitAnswer] - keys.when[kConfirmation], 31.0);
  EXPECT_GE(releasedAt - keys.when[kWaitAnswer], 10.0);
  EXPECT_EQ(Common().WaitSeconds, 0);
  EXPECT_TRUE(Files() == undisturbed) << "the files differ from those of an undisturbed posting";
  holder.Send('Q');
  EXPECT_EQ(holder.Wait(), 0);
}

// One transaction line as the case expects it.
struct ExpectedLine {
  // The account is six digits; dvpc joins two digits of division and two of profit centre.
  // Together they form the ten-character key of the transaction line and pick the sub-account
  // whose budget record is updated.
  std::string account, dvpc;
  double amount;
  std::string description;
  std::string invoice;  // right-aligned
};

// One posting and everything it is expected to write. ACME's new entries
// follow its entry 1003 (record 3), the last of its chain.
struct PostingBytesCase {
  const char* what;
  const char* customer;
  int record;
  const char* mode;
  const char* invoice;
  std::function<void(PostingHandOff&)> change;  // the hand-off's banks and currency
  std::function<void(CustomerDataDirectory&)> setUp;
  std::vector<std::string> keys;                // the dialog, up to the confirmation
  bool grid;                                    // the grid's lines 400100 200 C, 230100 50 C
  const char* arDvpc;
  const char* currency;
  // Also scales what goes into the sales history: sales of 200 at rate 1 are stored as 200.
  double rate;                                  // as the dialog leaves it
  std::vector<std::pair<int, double>> entries;  // type and amount
  std::vector<ExpectedLine> gl;
  // In these cases otherAmount is what remains of the signed entry amount after the grid: 250 -
  // 200 - 50 = 0 in "P", and -250 - 200 - 50 = -500 in "C" with the grid. A foreign rate scales
  // invoiceTotal, 250 x 1.3 = 325, but leaves otherAmount at -250.
  double invoiceTotal, stateTax, otherAmount;   // of the profit record
  bool sales;                                   // the sales history gets S x R
  std::vector<std::string> shown;
  bool glStepWithoutLine = false;               // the general-ledger step runs but writes no line
};

// The files as `c` leaves them, built from the files before it, record by
// record from the layouts.
std::map<std::string, std::string> ExpectedFiles(std::map<std::string, std::string> files, const PostingBytesCase& c,
                                                 const PostingHandOff& h) {
  // Works on its own copy of the files and must be called before the posting runs, since it needs
  // the customer code that the posting blanks and the old balances in GLBUDGET. The records are
  // built from the shared layouts, but the amounts, links and record numbers are worked out here
  // independently of PostEntry.
  constexpr double kSales = 200;  // S of the grid's lines
  const double sales = c.grid ? kSales : 0;
  const std::string code = h.PostCustomerCode;
  const std::string invoice6 = records::RightAlignedText(c.invoice, 6);

  if (!c.entries.empty()) {
    std::string& ledger = files.at("ARBKET.RND");
    const records::LedgerHeader header{RecordOf(ledger, 1, records::kLedgerRecordLength),
                                       static_cast<int>(ledger.size() / records::kLedgerRecordLength) - 1};
    // The header takes one record, so with 2 entries on file the next free record is 4. The former
    // last entry, record 3, is made to link to it, and the header's count becomes 4 when two
    // entries are added.
    const int first = header.count + 2;
    std::string before = RecordOf(ledger, 3, records::kLedgerRecordLength);
    records::LedgerEntry predecessor = records::LedgerEntry::Decode(before);
    predecessor.NextPosting = first;
    PutRecord(ledger, 3, predecessor.Encode());
    PutRecord(ledger, 1, records::WithStoredCount(header.stored, header.count + static_cast<int>(c.entries.size()),
                                                  records::kLedgerRecordLength));
    for (size_t i = 0; i < c.entries.size(); ++i) {
      const bool last = i + 1 == c.entries.size();
      records::LedgerEntry e;
      e.ShipToCode = e.BillToCode = code;
      e.DivisionCode = std::string(c.arDvpc).substr(0, 2);
      e.TermCode = 1;
      e.CurrencyCode = c.currency;
      e.PostingDate = h.PostDate;
      e.PostingTypeCode = c.entries[i].first;
      e.Reference = invoice6;
      e.AppliedTo = "  CHQ1";
      e.Amount = c.entries[i].second;
      // The first entry carries number 0; the last one carries the general-ledger entry number,
      // and that only if lines were written. With an unknown bank in mode "S" the step runs
      // without writing, so the number is 0 while the tag still says that the step was done.
      e.GlEntryNumber = last && !c.gl.empty() ? 1.0f : 0.0f;
      const bool noGlStep = c.gl.empty() && !c.glStepWithoutLine;
      e.SourceTag = std::string(last && noGlStep ? records::kTagNoGl : records::kTagGlPosted);
      e.Description = "Deposit";
      e.SalesrepCode = "ALB";
      e.SalesAmount = sales;
      // The new entries link to each other in record order: 4 to 5, and 5 to 0, which ends the
      // chain.
      e.NextPosting = last ? 0 : first + static_cast<int>(i) + 1;
      PutRecord(ledger, first + static_cast<int>(i), e.Encode());
    }
  }

  if (c.sales) {
    std::string& customers = files.at("ARCUSTS.RND");
    customers::CustomerRecord r =
        customers::CustomerRecord::Decode(RecordOf(customers, c.record, customers::kCustomerRecordLength));
    // Both history files are new, so the customer's first record in each is record 2, behind the
    // header. The customer record keeps these numbers, which is why ARCUSTS changes when sales are
    // recorded.
    r.SalesHistoryRec2 = r.SalesHistoryRec3 = 2;
    PutRecord(customers, c.record, r.Encode());
    for (const auto& [year, slot] : {std::pair{"ARSALE97.RND", 2}, std::pair{"ARSALE98.RND", 0}}) {
      records::SalesHistoryRecord history;
      history.ShipToCode = history.BillToCode = code;
      history.SlotSales[static_cast<size_t>(slot)] = RoundDouble(kSales * c.rate, 2);
      std::string file;
      // Record 2 goes in first, which extends the file with zeros over record 1, and the header
      // then replaces those zeros.
      PutRecord(file, 2, history.Encode());
      PutRecord(file, 1, records::WithStoredCount("", 1, records::kSalesHistoryLength));
      files[year] = file;
    }
  }

  records::ProfitRecord profit;
  profit.ShipToCode = profit.BillToCode = code;
  profit.DivisionCode = std::string(c.arDvpc).substr(0, 2);
  profit.ProfitCentreCode = std::string(c.arDvpc).substr(2, 2);
  profit.InvoiceNumber = invoice6;
  profit.CustomerName = h.PostCustomerName;
  profit.InvoiceDate = h.PostDate;
  profit.SalesrepCode = "ALB";
  profit.InvoiceTotal = c.invoiceTotal;
  // The state tax is kept in single precision, unlike the two amounts beside it, so the cast is
  // needed to get the same bytes.
  profit.StateTax = static_cast<float>(c.stateTax);
  profit.OtherAmount = c.otherAmount;
  std::string profitFile;
  PutRecord(profitFile, 2, profit.Encode());
  // A new file's header: its count, and the zeros the file was extended with.
  PutRecord(profitFile, 1, records::WithStoredCount(std::string(records::kProfitRecordLength, '\0'), 1,
                                                    records::kProfitRecordLength));
  files["ARPROF14.RND"] = profitFile;

  std::string bucket;
  // A general-ledger step that skips its lines still leaves a header, with a line count of 0 and
  // the two counters at 1. When the step does not run, the expected file is empty.
  if (!c.gl.empty() || c.glStepWithoutLine) {
    records::GlBucketHeader header = records::GlBucketHeader::Decode(std::string(records::kGlBucketLength, '\0'));
    header.LineCount = static_cast<int>(c.gl.size());
    header.Counters[0] = header.Counters[3] = 1;
    PutRecord(bucket, 1, header.Encode());
  }
  const std::string& index = files.at("GLINDEX.RND");
  const std::string& accounts = files.at("GLACCTS.RND");
  std::string& budgets = files.at("GLBUDGET.RND");
  for (size_t i = 0; i < c.gl.size(); ++i) {
    const ExpectedLine& x = c.gl[i];
    const int lineRecord = static_cast<int>(i) + 2;
    records::GlBucketRecord line;
    line.AccountKey = x.account + x.dvpc;
    line.CurrencyLetter = c.currency;
    line.SourceLedger = "AR";
    line.PostingDate = h.PostDate;
    line.EntryNumber = 1;
    line.Amount = x.amount;
    line.Description = x.description;
    line.CustomerCodes = code + code;
    line.JournalCode = "CJ";
    line.SecondNumber = 1;
    line.InvoiceNumber = x.invoice;
    line.PaymentReference = "  CHQ1";
    // The line carries the type of the entry's second ledger posting: 5 for mode "C", 8 for "N",
    // and 2, the payment, for the others. The cash customer's lines carry 2 as well, although no
    // ledger entry exists.
    line.PostingTypeCode = c.mode[0] == 'C' ? 5 : c.mode[0] == 'N' ? 8 : 2;
    line.TextField = "000000";
    PutRecord(bucket, lineRecord, line.Encode());
    // The sub-account's budget record, as GLINDEX and GLACCTS name it.
    int budgetRecord = 0;
    records::GlAccountRecord account;
    // Follows the path from account number to balance: GLINDEX gives the GLACCTS record, whose
    // sub-account keys are searched for the division and profit centre, and the matching position
    // gives the GLBUDGET record. Sub-accounts count from 1.
    for (size_t at = records::kGlIndexLength; at < index.size(); at += records::kGlIndexLength) {
      const records::GlIndexEntry entry = records::GlIndexEntry::Decode(index.substr(at, records::kGlIndexLength));
      if (entry.Account != x.account) continue;
      account = records::GlAccountRecord::Decode(RecordOf(accounts, entry.AccountRecord, records::kGlAccountLength));
      for (int k = 1; k < records::kSubAccounts; ++k) {
        const size_t sub = static_cast<size_t>(k);
        if (account.SubKeys[sub] == x.dvpc) budgetRecord = account.SubBudgetRecords[sub];
      }
    }
    EXPECT_GT(budgetRecord, 0) << x.account << x.dvpc;
    // The expectation above records the failure without stopping, so this keeps the loop from
    // reading a record 0 that does not exist.
    if (budgetRecord <= 0) continue;
    records::GlBudgetRecord b =
        records::GlBudgetRecord::Decode(RecordOf(budgets, budgetRecord, records::kGlBudgetLength));
    b.Balance(14) += x.amount;
    // First and last line are the same because no case posts two lines to one account. A case that
    // did would have to keep the first line's number and replace the last one's only.
    b.FirstLine(14) = b.LastLine(14) = lineRecord;
    const int lastPeriod = account.AccountClass == "I" ? 24 : 36;
    // The amount is carried into the balances of the following periods: up to 24, the end of the
    // posting's year, for an account of class I, and up to 36 for the others. Later balances are
    // rounded to cents before the addition while period 14's is not, and the order counts because
    // the result is compared byte for byte.
    for (int q = 15; q <= lastPeriod; ++q) b.Balance(q) = RoundDouble(b.Balance(q), 2) + x.amount;
    PutRecord(budgets, budgetRecord, b.Encode());
  }
  files["GLBKET14.RND"] = bucket;
  return files;
}

// Every mode, the cash customer with and without an invoice number, a
// foreign rate answered No and Yes, one and several banks, and an account
// with a single division and profit centre: each posting's files compared
// byte for byte with the records it should write, and the messages shown.
TEST_F(HixeTest, EachPostingWritesExactlyItsRecords) {
  const std::vector<std::string> arPicks = {"0", "1", "\r", "0", "2", "\r"};
  const std::vector<std::string> bankPicks = {"0", "1", "\r", "0", "1", "\r"};
  auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<std::string> picks = join({arPicks, bankPicks, {"Y"}});
  const auto none = [](PostingHandOff&) {};
  const auto nothing = [](CustomerDataDirectory&) {};
  const auto foreign = [](PostingHandOff& h) {
    h.EntryMode = "C";
    h.PostCurrencyCode = "C";
    // The rate handed over is 1.25, yet both foreign cases end with another. Yes gives rate 1. No
    // asks for the home-funds amount: 325 for 250 gives 325 / 250 = 1.3, and the difference 325 -
    // 250 = 75 goes to account 480000. The lines -250, 250 and 75 then leave the 75 that the end
    // message reports.
    h.PostExchangeRate = 1.25;
  };
  const std::string acmeBank = "ACME   inv   2005";
  const ExpectedLine hardware{"400100", "0101", -200, "", "      "};
  const ExpectedLine tax{"230100", "0101", -50, "", "      "};
  const ExpectedLine control{"110000", "0101", 250, "Deposit", "      "};
  const std::string outOfBalance = "G/L posting out of balance by -250.";
  // Account 999999 has no entry in GLINDEX, so no sub-account can be offered and the scripts for
  // it contain no bank picks. In mode "P" the bank's 250 is then missing beside the credits of
  // -200 and -50, which gives the difference of -250.
  const auto unknownBank = [](PostingHandOff& h) { h.BankList[1] = "999999Not an account"; };
  const std::vector<PostingBytesCase> cases = {
      {"S, a bank not in GLINDEX: its line is skipped", "ACME", kAcme, "S", "2005", unknownBank, nothing,
       join({arPicks, {"Y"}}), false, "0102", "U", 1, {{1, 250}, {2, -250}}, {}, 0, 0, 0, false,
       {"Transaction not posted to G/L."}, true},
      {"P, a bank not in GLINDEX: the grid's lines alone", "ACME", kAcme, "P", "2005", unknownBank, nothing,
       join({arPicks, {"Y"}}), true, "0102", "U", 1, {{1, 250}, {2, -250}}, {hardware, tax}, 250, 50, 0, true,
       {outOfBalance}},
      {"S, one bank", "ACME", kAcme, "S", "2005", none, nothing, picks, false, "0102", "U", 1,
       {{1, 250}, {2, -250}}, {{"100100", "0101", -250, acmeBank, "  2005"}}, 0, 0, 0, false, {outOfBalance}},
      {"P", "ACME", kAcme, "P", "2005", none, nothing, picks, true, "0102", "U", 1, {{1, 250}, {2, -250}},
       {{"100100", "0101", 250, acmeBank, "  2005"}, hardware, tax}, 250, 50, 0, true, {}},
      {"C", "ACME", kAcme, "C", "2005", none, nothing, picks, true, "0102", "U", 1, {{1, 0}, {5, 250}},
       {{"100100", "0101", -250, acmeBank, "  2005"}, control}, -250, 50, -500, false, {}},
      {"N", "ACME", kAcme, "N", "2005", none, nothing, picks, true, "0102", "U", 1, {{1, 0}, {8, 250}},
       {{"100100", "0101", -250, acmeBank, "  2005"}, control}, -250, 50, -500, false, {}},
      {"cash customer with an invoice number", "CASH", kCash, "P", "2005", none, nothing, picks, true, "0102", "U", 1,
       {}, {{"100100", "0101", 250, "Customer CASH", "  2005"}, hardware, tax}, 250, 50, 0, false, {}},
      {"cash customer without an invoice number", "CASH", kCash, "P", "", none, nothing, picks, true, "0102", "U", 1,
       {}, {{"100100", "0101", 250, "Customer CASH", "      "}, hardware, tax}, 250, 50, 0, false, {}},
      {"foreign rate, No: the home-funds amount", "ACME", kAcme, "C", "2005", foreign, nothing,
       join({arPicks, {"N", "3", "2", "5", "\r"}, bankPicks, {"Y"}}), false, "0102", "C", 1.3, {{1, 0}, {5, 250}},
       {{"100100", "0101", -250, acmeBank, "  2005"}, control, {"480000", "0101", 75, "Deposit", "      "}}, -325, 0,
       -250, false, {"G/L posting out of balance by  75."}},
      {"foreign rate, Yes: rate 1", "ACME", kAcme, "C", "2005", foreign, nothing,
       join({arPicks, {"Y"}, bankPicks, {"Y"}}), false, "0102", "C", 1, {{1, 0}, {5, 250}},
       {{"100100", "0101", -250, acmeBank, "  2005"}, control}, -250, 0, -250, false, {}},
      {"three banks, the second chosen", "ACME", kAcme, "S", "2005",
       [](PostingHandOff& h) {
         h.BankCount = 3;
         // With more than one bank the dialog asks which one, and the script answers with a single
         // 2 and no Enter, between the A/R picks and those for the bank's account.
         h.BankList = {"", "100100Bank - chequing account", "100200Bank - US dollar account",
                       "100300Bank - savings account"};
       },
       nothing, join({arPicks, {"2"}, bankPicks, {"Y"}}), false, "0102", "U", 1, {{1, 250}, {2, -250}},
       {{"100200", "0101", -250, acmeBank, "  2005"}}, 0, 0, 0, false, {outOfBalance}},
      {"one division and profit centre taken without asking", "ACME", kAcme, "S", "2005", none,
       [](CustomerDataDirectory& d) {
         // Only sub-account 0101 of the A/R control and of the bank account.
         std::string accounts = d.Contents("GLACCTS.RND");
         for (int record = 2; record * records::kGlAccountLength <= static_cast<int>(accounts.size()); ++record) {
           records::GlAccountRecord a =
               records::GlAccountRecord::Decode(RecordOf(accounts, record, records::kGlAccountLength));
           if (a.AccountNumber != "110000" && a.AccountNumber != "100100") continue;
           // A budget record number of 0 means that the sub-account is not in use. With one left,
           // both accounts have a single choice, the dialog asks nothing and the script is just
           // the Y; the A/R side becomes 0101 instead of the usual 0102.
           for (int k = 2; k < records::kSubAccounts; ++k) a.SubBudgetRecords[static_cast<size_t>(k)] = 0;
           PutRecord(accounts, record, a.Encode());
         }
         d.Put("GLACCTS.RND", accounts);
       },
       {"Y"}, false, "0101", "U", 1, {{1, 250}, {2, -250}}, {{"100100", "0101", -250, acmeBank, "  2005"}}, 0, 0, 0,
       false, {outOfBalance}},
  };
  const Messages messages = Catalogue().Texts("MESS");
  const std::vector<std::string> endMessages = {"Transaction not posted to G/L.",
                                                "Transaction not posted to Receivables.",
                                                "G/L posting out of balance by"};
  for (const PostingBytesCase& c : cases) {
    SCOPED_TRACE(c.what);
    WriteCustomersAndLedger({});
    RemovePostedFiles();
    // Earlier cases changed the balances in GLBUDGET, and one case changes GLACCTS itself, so the
    // general ledger is written anew before the case's own setup is applied.
    datagen::WriteGeneralLedger(datagen::SmallGeneralLedger());
    c.setUp(dir);
    // The home currency. The foreign cases hand over currency C, which differs from it and brings
    // up the funds question; the other cases stay in U.
    Common().MarketCode = "U";
    PostingHandOff h = SaleHandOff();
    h.PostCustomerCode = std::string(c.customer) + "  ";
    h.PostCustomerName = "Customer " + std::string(c.customer);
    h.PostCustomerRecord = c.record;
    h.EntryMode = c.mode;
    c.change(h);
    // Worked out from the files and the hand-off as they stand just before the posting, after the
    // case's changes to both.
    const std::map<std::string, std::string> expected = ExpectedFiles(Files(), c, h);
    std::vector<std::string> script = c.keys;
    for (size_t i = 0; i < c.shown.size(); ++i) script.push_back(" ");
    keys.keys.assign(script.begin(), script.end());
    keys.rows.clear();
    const std::vector<records::GlWorkLine> grid = SaleGrid();
    EXPECT_TRUE(PostDirect(messages, {c.invoice, "Deposit", {c.grid ? grid : std::vector<records::GlWorkLine>{}}}, h));
    EXPECT_TRUE(keys.keys.empty()) << "keys left";
    EXPECT_NEAR(h.PostExchangeRate, c.rate, 1e-12);
    // Handed back: the code blanked, and the next year's suffix once the
    // sales history of both years was updated.
    EXPECT_EQ(h.PostCustomerCode, "      ");
    EXPECT_EQ(h.SalesYearSuffix, c.sales ? "98" : "97");
    const std::map<std::string, std::string> after = Files();
    // The files a posting may write are compared one at a time, so that a failure names the file
    // and the byte. The comparison of the whole directory further down then covers all the others,
    // which must be unchanged.
    for (const char* name : {"ARBKET.RND", "ARCUSTS.RND", "ARPROF14.RND", "ARSALE97.RND", "ARSALE98.RND",
                             "GLBKET14.RND", "GLBUDGET.RND"}) {
      EXPECT_EQ(after.count(name), expected.count(name)) << name;
      if (!after.count(name) || !expected.count(name)) continue;
      const std::string& got = after.at(name);
      const std::string& want = expected.at(name);
      EXPECT_EQ(got.size(), want.size()) << name;
      size_t differs = 0;
      while (differs < std::min(got.size(), want.size()) && got[differs] == want[differs]) ++differs;
      EXPECT_TRUE(got == want) << name << ": first difference at byte " << differs;
    }
    EXPECT_TRUE(after == expected) << "a file other than the posting's changed";
    // The end messages, each as far as its full stop.
    std::vector<std::string> shown;
    for (const std::string& row : keys.rows) {
      for (const std::string& text : endMessages) {
        const size_t at = row.find(text);
        if (at == std::string::npos) continue;
        // A text without its full stop is only the beginning of a message, so the rest is taken
        // from the row as far as the next full stop: "G/L posting out of balance by" becomes the
        // whole sentence with its amount. The search starts behind the known text.
        const std::string message =
            text.back() == '.' ? text : row.substr(at, row.find('.', at + text.size()) + 1 - at);
        // A message can still stand on row 24 when the next key is asked for, so the same text
        // twice running counts as one display.
        if (shown.empty() || shown.back() != message) shown.push_back(message);
      }
    }
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(HixeTest, FourStationsPostingAtOnceLoseNothing) {
  constexpr int kPostings = 200;
  WriteCustomersAndLedger({});
  RemovePostedFiles();
  const std::string ledgerBefore = dir.Contents("ARBKET.RND");
  const Messages messages = Catalogue().Texts("MESS");
  const std::vector<records::GlWorkLine> grid = SaleGrid();
  struct Station {
    const char* customer;
    int record;
    int firstInvoice;
    const char* suffix;
  };
  // Two stations post to ACME to make them compete for one chain and one sales-history record;
  // BETA and CASH add competition for the shared files. The invoice ranges lie 1000 apart, so 200
  // postings each cannot produce the same number twice.
  const std::vector<Station> stations = {
      {"ACME", kAcme, 2000, "21"}, {"ACME", kAcme, 3000, "22"}, {"BETA", kBeta, 4000, "23"}, {"CASH", kCash, 5000, "24"}};
  std::vector<std::unique_ptr<files::testing::Child>> children;
  for (const Station& st : stations) {
    children.push_back(std::make_unique<files::testing::Child>([&](files::testing::Child&) {
      // Each child works under its own suffix, so the four pairs of work files do not contend for
      // one name.
      Common().WorkFileSuffix = st.suffix;
      for (int i = 0; i < kPostings; ++i) {
        keys.keys = {"0", "1", "\r", "0", "2", "\r", "0", "1", "\r", "0", "1", "\r", "Y"};
        PostingHandOff h = SaleHandOff();
        h.PostCustomerCode = std::string(st.customer) + "  ";
        h.PostCustomerRecord = st.record;
        h.EntryMode = "P";
        if (!PostDirect(messages, {std::to_string(st.firstInvoice + i), "Deposit", {grid}}, h) || !keys.keys.empty()) {
          // The exception ends the child at the first posting that went wrong, and the parent
          // learns of it through the value of Wait.
          throw std::runtime_error("posting " + std::to_string(i) + " did not run as scripted");
        }
      }
    }));
  }
  for (auto& child : children) EXPECT_EQ(child->Wait(), 0);

  // Every entry once in its customer's chain, in reference order.
  records::DataFile customers = records::OpenPostingCustomerFile(1);
  records::DataFile ledger = records::OpenLedgerFile(1);
  const int count = records::LedgerEntryCount(ledger);
  int before = 0;
  for (size_t at = records::kLedgerRecordLength; at + records::kLedgerRecordLength <= ledgerBefore.size();
       at += records::kLedgerRecordLength) {
    ++before;
  }
  // Three of the four stations write two ledger entries per posting, 3 x 2 x 200 = 1200; the cash
  // customer's station writes none. A count below this means that two stations used the same
  // record.
  EXPECT_EQ(count, before + 3 * 2 * kPostings);
  for (const auto& [code, record, posted] : std::vector<std::tuple<std::string, int, int>>{
           {"ACME", kAcme, 2 * 2 * kPostings}, {"BETA", kBeta, 2 * kPostings}}) {
    SCOPED_TRACE(code);
    const customers::CustomerRecord c = records::ReadPostingCustomer(customers, record);
    std::map<std::string, int> seen;
    std::string last;
    bool ordered = true;
    const records::ChainWalk walk = records::WalkLedgerChain(ledger, c.LedgerChainHead, count,
                                                             [&](int, const records::LedgerEntry& e) {
                                                               // References are right-aligned in six characters, so
                                                               // comparing them as text gives the order of the
                                                               // numbers. Equal neighbours are allowed, since an
                                                               // invoice and its payment share a reference.
                                                               if (e.Reference < last) ordered = false;
                                                               last = e.Reference;
                                                               ++seen[e.Reference];
                                                               return true;
                                                             });
    EXPECT_FALSE(walk.Damaged());
    EXPECT_TRUE(ordered);
    int ours = 0;
    for (const auto& [reference, times] : seen) {
      // Leaves out the fixture's own entries 1001 and 1003. Each invoice must then appear twice,
      // giving 2 x 2 x 200 = 800 for ACME with its two stations and 400 for BETA.
      if (std::stoi(reference) >= 2000) {
        EXPECT_EQ(times, 2) << reference;
        ours += times;
      }
    }
    EXPECT_EQ(ours, posted);
  }

  // General-ledger entry numbers consecutive, one per posting, none repeated.
  const std::string bucket = dir.Contents("GLBKET14.RND");
  std::map<float, int> linesOfEntry;
  for (size_t at = records::kGlBucketLength; at + records::kGlBucketLength <= bucket.size(); at += records::kGlBucketLength) {
    ++linesOfEntry[records::GlBucketRecord::Decode(bucket.substr(at, records::kGlBucketLength)).EntryNumber];
  }
  // Four stations with 200 postings give 800 different entry numbers. If two postings had drawn
  // the same number, the map would be smaller and that number would have six lines instead of
  // three: bank, sales and tax.
  ASSERT_EQ(linesOfEntry.size(), static_cast<size_t>(4 * kPostings));
  // The first number is taken as found and the others must follow it without a gap. The numbers
  // are stored in single precision, which holds whole numbers of this size exactly, so they can be
  // compared and counted up directly.
  float expected = linesOfEntry.begin()->first;
  for (const auto& [number, lines] : linesOfEntry) {
    EXPECT_EQ(number, expected);
    EXPECT_EQ(lines, 3) << number;
    expected += 1;
  }

  // One sales-history record per customer and year.
  for (const char* year : {"ARSALE97.RND", "ARSALE98.RND"}) {
    const std::string sales = dir.Contents(year);
    std::map<std::string, int> records;
    for (size_t at = records::kSalesHistoryLength; at + records::kSalesHistoryLength <= sales.size();
         at += records::kSalesHistoryLength) {
      ++records[records::SalesHistoryRecord::Decode(sales.substr(at, records::kSalesHistoryLength)).ShipToCode];
    }
    // Both ACME stations may find no record for the customer at first; a second one would show up
    // here as a count of 2. CASH must be missing, because the cash customer's sales do not go into
    // the history.
    EXPECT_EQ(records, (std::map<std::string, int>{{"ACME  ", 1}, {"BETA  ", 1}})) << year;
  }
}

TEST_F(HixeTest, AForeignRateIsAskedAndTheExchangeDifferencePosted) {
  // Checks the funds question by its effect on the rate and the lines, with no grid lines in play.
  // Answering No and typing 325 for an entry of 250 gives rate 1.3 and a third line of 75;
  // answering Yes gives rate 1 and no third line.
  const struct Case {
    const char* what;
    std::vector<std::string> answer;
    std::vector<std::string> gl;
    std::vector<std::string> shown;
    double rate;
  } cases[] = {
      {"No: the home-funds amount gives the rate and the difference",
       {"N", "3", "2", "5", "\r"},
       {"1001000101 -250.00", "1100000101 250.00", "4800000101 75.00"},
       {"G/L posting out of balance by  75."}, 1.3},
      {"Yes: the bank keeps the customer's funds, rate 1",
       {"Y"}, {"1001000101 -250.00", "1100000101 250.00"}, {}, 1},
  };
  const Messages messages = Catalogue().Texts("MESS");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteCustomersAndLedger({});
    RemovePostedFiles();
    std::vector<std::string> script = {"0", "1", "\r", "0", "2", "\r"};
    // The answer goes between the A/R picks and the bank's picks, because the dialog asks about
    // the funds at that point.
    script.insert(script.end(), c.answer.begin(), c.answer.end());
    for (const char* k : {"0", "1", "\r", "0", "1", "\r", "Y"}) script.push_back(k);
    for (size_t i = 0; i < c.shown.size(); ++i) script.push_back(" ");
    keys.keys.assign(script.begin(), script.end());
    keys.rows.clear();
    PostingHandOff h = SaleHandOff();
    h.EntryMode = "C";
    h.PostCurrencyCode = "C";
    h.PostExchangeRate = 1.25;
    Common().MarketCode = "U";
    EXPECT_TRUE(PostDirect(messages, {"2005", "Deposit", {}}, h));
    EXPECT_TRUE(keys.keys.empty()) << "keys left";
    EXPECT_NEAR(h.PostExchangeRate, c.rate, 1e-12);
    const auto after = Files();
    EXPECT_EQ(GlLinesOf(after.at("GLBKET14.RND")), c.gl);
    EXPECT_EQ(keys.Saw("G/L posting out of balance by  75."), !c.shown.empty());
  }
}

TEST_F(HixeTest, WithSeveralBanksTheQuestionNamesTheChosenOne) {
  WriteCustomersAndLedger({});
  RemovePostedFiles();
  const auto before = Files();
  // In order: invoice 2005 and an empty comment, A/R division 01 and profit centre 02, bank 2, its
  // division 01 and profit centre 01, and N to the question. This goes through the whole of HIXE,
  // so the first two prompts are part of the script.
  keys.keys = {"2", "0", "0", "5", "\r", "\r", "0", "1", "\r", "0", "2", "\r", "2", "0", "1", "\r", "0", "1", "\r", "N"};
  keys.rows.clear();
  PostingHandOff h = SaleHandOff();
  h.BankCount = 3;
  h.BankList = {"", "100100Bank - chequing account", "100200Bank - US dollar account", "100300Bank - savings account"};
  Run(h);
  EXPECT_TRUE(keys.keys.empty()) << "keys left";
  // The name comes from entry 2 of the bank list without its six-digit account number. Answering N
  // leaves the files as they were, so choosing a bank writes nothing by itself.
  EXPECT_TRUE(keys.Saw("Post this entry to Bank - US dollar account (y/n)?"));
  EXPECT_EQ(Files(), before);
}

}  // namespace
}  // namespace hal::hixe
