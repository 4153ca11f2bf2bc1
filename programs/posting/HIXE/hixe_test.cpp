// HIXE's frame: the checks of what it was handed (each refusal writes
// nothing), the invoice and comment prompts, the work files' life cycle
// and the chain back.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/shared_common_codec.h"
#include "lib/errors/error_handler.h"
#include "lib/hand_over/posting_hand_off_test_support.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/posting_work/posting_work_files.h"
#include "lib/work_files/work_files.h"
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
#include "tools/datagen/datagen.h"

namespace hal::hixe {
namespace {

namespace fs = std::filesystem;
using customers::testing::CustomerDataDirectory;

constexpr int kAcme = 2, kCash = 3, kGone = 4, kBeta = 5;

// Scripted keys; before each key it notes row 24 and the work files held,
// so that a test sees the prompts and the run's files between keys.
class Keys : public keyboard::KeySource {
 public:
  std::optional<std::string> Poll(int) override {
    if (onPoll) onPoll(rows.size());
    rows.push_back(screen::RowText(24));
    held.push_back(work_files::HeldWorkFiles());
    if (keys.empty()) throw keyboard::ScriptExhausted();
    std::string k = keys.front();
    keys.pop_front();
    return k;
  }
  bool Saw(const std::string& text) const {
    for (const std::string& r : rows) {
      if (r.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::deque<std::string> keys;
  std::function<void(size_t)> onPoll;  // before key n (from 0) is read
  std::vector<std::string> rows;
  std::vector<std::vector<std::string>> held;
};


PostingHandOff GoodHandOff(const std::string& code, int record) {
  return hal::testing::SamplePostingHandOff(code, record);
}

class HixeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    keyboard::SetKeySource(&keys);
    transfer::InterceptForTests(true);
    WriteCustomersAndLedger({});
    datagen::WriteGeneralLedger(datagen::SmallGeneralLedger());
    Common().CallerCode = "KUVO0702";
    Common().WorkFileSuffix = "12";
    Common().GlAccountLength = 6;
  }
  void TearDown() override {
    keyboard::SetKeySource(nullptr);
    transfer::InterceptForTests(false);
  }
  // ACME with invoice 1001 and a removed 1003, CASH, a deleted GONE, and
  // BETA with `betaChain`.
  static void WriteCustomersAndLedger(const std::vector<records::LedgerEntry>& betaChain) {
    datagen::LedgerFixture f;
    customers::CustomerRecord gone = datagen::PostingCustomer("GONE");
    gone.BillToCode = "*@*@*@";
    f.customers = {datagen::PostingCustomer("ACME"), datagen::PostingCustomer("CASH"), gone,
                   datagen::PostingCustomer("BETA")};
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
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir.path())) {
      files[e.path().filename().string()] = dir.Contents(e.path().filename().string());
    }
    return files;
  }
  // Runs HIXE from its arrival as main does; returns the chain it asked for.
  transfer::TransferRequested Run(const PostingHandOff& h) {
    Common().CallerCode = "KUVO0702";
    Common().Extension = EncodePostingHandOff(h);
    return RunBlock();
  }
  transfer::TransferRequested RunBlock() {
    try {
      const PostingHandOff handOff = ArriveOrLeave();
      RunHixe(Catalogue(), handOff);
    } catch (const transfer::TransferRequested& t) {
      return t;
    } catch (const keyboard::ScriptExhausted&) {
      ADD_FAILURE() << "HIXE asked for more keys; row 24: " << screen::RowText(24) << "\nrow 25: " << screen::RowText(25);
      return {};
    }
    ADD_FAILURE() << "HIXE did not chain";
    return {};
  }
  // No period or year file yet: each posting starts from the same files.
  void RemovePostedFiles() const {
    for (const auto& [name, bytes] : Files()) {
      if (name.starts_with("GLBKET") || name.starts_with("ARPROF") || name.starts_with("ARSALE")) {
        fs::remove(fs::path(dir.path()) / name);
      }
    }
  }
  // PostEntry over the files opened as HIXE opens them.
  static bool PostDirect(const Messages& messages, const PostEntryInput& input, PostingHandOff& h) {
    records::DataFile customers = records::OpenPostingCustomerFile(1);
    records::DataFile ledger = records::OpenLedgerFile(1);
    records::DataFile index = records::OpenGlIndexFile(1);
    records::DataFile accounts = records::OpenGlAccountFile(1);
    records::DataFile budget = records::OpenGlBudgetFile(1);
    records::DataFile specialFile = records::OpenSpecialAccountFile(1);
    const records::SpecialAccounts specials = records::ReadSpecialAccounts(specialFile);
    specialFile.Close();
    auto work = records::PostingWorkFiles::Create(WorkFileSuffixFor(Common().WorkFileSuffix));
    const bool ran = PostEntry({customers, ledger, index, accounts, budget, *work, specials}, messages, input, h);
    work->CloseAndDelete();
    return ran;
  }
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
    EXPECT_EQ(DecodeSharedCommon(t.block).CallerCode, "HIXE0702");
  }
}

TEST_F(HixeTest, ABlockNotFromTheCashReceiptsProgramGoesToMenu) {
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
    EXPECT_TRUE(keys.keys.empty()) << "keys left";
    EXPECT_EQ(t.program, "KUVO0702");
    for (const std::string& s : c.seen) EXPECT_TRUE(keys.Saw(s)) << s;
    EXPECT_EQ(keys.Saw("Must equal to invoice amount, correct it"), c.grid);
    const SharedCommon back = DecodeSharedCommon(t.block);
    EXPECT_EQ(back.CallerCode, "HIXE0702");
    // Nothing posted: the hand-off goes back as it came, the code kept.
    EXPECT_EQ(DecodePostingHandOff(back.Extension), h);
    // The run held its two work files while it asked, and left none.
    ASSERT_FALSE(keys.held.empty());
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
  const std::string customersAfter = dir.Contents("ARCUSTS.RND"), ledgerAfter = dir.Contents("ARBKET.RND");
  WriteCustomersAndLedger({});
  keys.onPoll = [&](size_t key) {
    if (key != 0) return;
    dir.Put("ARCUSTS.RND", customersAfter);
    dir.Put("ARBKET.RND", ledgerAfter);
  };
  keys.keys = {"2", "0", "0", "2", "\r", " ", "\x1B"};
  keys.rows.clear();
  const transfer::TransferRequested t = Run(GoodHandOff("BETA", kBeta));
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
  h.BankList = {"", "100100Bank - chequing account", "", ""};
  h.ArControlAccount = "110000";
  h.ExchangeDifferenceAccount = "480000";
  h.PostCurrencyCode = "U";
  h.PostExchangeRate = 1;
  return h;
}

// The ledger entries of `reference` in ARBKET's bytes, in record order.
std::vector<records::LedgerEntry> EntriesOf(const std::string& ledger, const std::string& reference) {
  std::vector<records::LedgerEntry> found;
  for (size_t at = records::kLedgerRecordLength; at + records::kLedgerRecordLength <= ledger.size();
       at += records::kLedgerRecordLength) {
    const records::LedgerEntry e = records::LedgerEntry::Decode(ledger.substr(at, records::kLedgerRecordLength));
    if (e.Reference == reference) found.push_back(e);
  }
  return found;
}

TEST_F(HixeTest, AModeSEntryIsPostedOnlyWhenConfirmed) {
  const std::vector<std::string> entry = {"2", "0", "0", "5", "\r", "\r"};
  const std::vector<std::string> picks = {"0", "1", "\r", "0", "2", "\r", "0", "1", "\r", "0", "1", "\r"};
  const struct Case {
    const char* what;
    std::vector<std::string> keys;
    bool posted;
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
    EXPECT_EQ(Common().WaitSeconds, 0);
    if (!c.posted) {
      EXPECT_EQ(after, before);
      EXPECT_EQ(back, h);
      continue;
    }
    EXPECT_EQ(back.PostCustomerCode, "      ");
    const std::vector<records::LedgerEntry> posted = EntriesOf(after.at("ARBKET.RND"), "  2005");
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].PostingTypeCode, 1);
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
  ledger.resize(static_cast<size_t>(records::kLedgerRecordLength) * 32767, '\0');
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
  for (const auto& [name, bytes] : after) EXPECT_TRUE(before.count(name) && before.at(name) == bytes) << name;
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(DecodePostingHandOff(DecodeSharedCommon(t.block).Extension), h);
  EXPECT_EQ(Common().WaitSeconds, 0);
}

// The transaction lines of GLBKET's bytes as "account key amount".
std::vector<std::string> GlLinesOf(const std::string& bucket) {
  std::vector<std::string> lines;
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
  const std::vector<records::GlWorkLine> grid = {
      records::GlWorkLine::Make("400100", std::string(30, ' '), "0101", 200, 'C'),
      records::GlWorkLine::Make("230100", std::string(30, ' '), "0101", 50, 'C')};
  const struct Case {
    const char* what;
    const char* customer;
    int record;
    const char* mode;
    const char* invoice;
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
    for (size_t i = 0; i < c.shown.size(); ++i) script.push_back(" ");
    keys.keys.assign(script.begin(), script.end());
    keys.rows.clear();
    PostingHandOff h = SaleHandOff();
    h.PostCustomerCode = std::string(c.customer) + "  ";
    h.PostCustomerRecord = c.record;
    h.EntryMode = c.mode;
    EXPECT_TRUE(PostDirect(messages, {c.invoice, "Deposit", {std::string(c.mode) == "S" ? std::vector<records::GlWorkLine>{} : grid}}, h));
    EXPECT_TRUE(keys.keys.empty()) << "keys left";
    EXPECT_EQ(h.PostCustomerCode, "      ");
    const auto after = Files();
    std::vector<std::pair<int, double>> entries;
    for (const auto& e : EntriesOf(after.at("ARBKET.RND"), records::RightAlignedText(c.invoice, 6))) {
      if (e.ShipToCode == h.PostCustomerCode || e.ShipToCode == std::string(c.customer) + "  ") {
        entries.emplace_back(e.PostingTypeCode, e.Amount);
      }
    }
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

TEST_F(HixeTest, FourStationsPostingAtOnceLoseNothing) {
  constexpr int kPostings = 200;
  WriteCustomersAndLedger({});
  RemovePostedFiles();
  const std::string ledgerBefore = dir.Contents("ARBKET.RND");
  const Messages messages = Catalogue().Texts("MESS");
  const std::vector<records::GlWorkLine> grid = {
      records::GlWorkLine::Make("400100", std::string(30, ' '), "0101", 200, 'C'),
      records::GlWorkLine::Make("230100", std::string(30, ' '), "0101", 50, 'C')};
  struct Station {
    const char* customer;
    int record;
    int firstInvoice;
    const char* suffix;
  };
  const std::vector<Station> stations = {
      {"ACME", kAcme, 2000, "21"}, {"ACME", kAcme, 3000, "22"}, {"BETA", kBeta, 4000, "23"}, {"CASH", kCash, 5000, "24"}};
  std::vector<std::unique_ptr<files::testing::Child>> children;
  for (const Station& st : stations) {
    children.push_back(std::make_unique<files::testing::Child>([&](files::testing::Child&) {
      Common().WorkFileSuffix = st.suffix;
      for (int i = 0; i < kPostings; ++i) {
        keys.keys = {"0", "1", "\r", "0", "2", "\r", "0", "1", "\r", "0", "1", "\r", "Y"};
        PostingHandOff h = SaleHandOff();
        h.PostCustomerCode = std::string(st.customer) + "  ";
        h.PostCustomerRecord = st.record;
        h.EntryMode = "P";
        if (!PostDirect(messages, {std::to_string(st.firstInvoice + i), "Deposit", {grid}}, h) || !keys.keys.empty()) {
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
                                                               if (e.Reference < last) ordered = false;
                                                               last = e.Reference;
                                                               ++seen[e.Reference];
                                                               return true;
                                                             });
    EXPECT_FALSE(walk.Damaged());
    EXPECT_TRUE(ordered);
    int ours = 0;
    for (const auto& [reference, times] : seen) {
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
  ASSERT_EQ(linesOfEntry.size(), static_cast<size_t>(4 * kPostings));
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
    EXPECT_EQ(records, (std::map<std::string, int>{{"ACME  ", 1}, {"BETA  ", 1}})) << year;
  }
}

TEST_F(HixeTest, AForeignRateIsAskedAndTheExchangeDifferencePosted) {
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
  keys.keys = {"2", "0", "0", "5", "\r", "\r", "0", "1", "\r", "0", "2", "\r", "2", "0", "1", "\r", "0", "1", "\r", "N"};
  keys.rows.clear();
  PostingHandOff h = SaleHandOff();
  h.BankCount = 3;
  h.BankList = {"", "100100Bank - chequing account", "100200Bank - US dollar account", "100300Bank - savings account"};
  Run(h);
  EXPECT_TRUE(keys.keys.empty()) << "keys left";
  EXPECT_TRUE(keys.Saw("Post this entry to Bank - US dollar account (y/n)?"));
  EXPECT_EQ(Files(), before);
}

}  // namespace
}  // namespace hal::hixe
