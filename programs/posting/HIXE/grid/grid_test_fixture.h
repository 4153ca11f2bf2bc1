// For the distribution grid's tests: a data directory with customers and
// the small general ledger, HIXE's files opened as the program opens them,
// and scripted keys that note, before each key, where the cursor stands,
// the page indicator and rows 23 and 24.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lib/catalogue/program_catalogue.h"
#include "lib/errors/error_handler.h"
#include "lib/hand_over/posting_hand_off_test_support.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/ledger/posting_customer.h"
#include "lib/records/ledger/ledger_chain.h"
#include "lib/records/posting_work/posting_work_files.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"
#include "programs/posting/HIXE/grid/distribution_grid.h"
#include "programs/posting/HIXE/hixe_program.h"
#include "programs/posting/HIXE/post_entry.h"
#include "tools/datagen/datagen.h"

namespace hal::hixe::grid::testing {

inline constexpr int kAcme = 2, kCash = 3, kBeta = 4;
inline constexpr int kTopRow = 9;  // body row r is screen row 9 + r

// Where the grid stood when a key was asked.
struct Poll {
  int page = 0;  // from the indicator " Page ## " (0: none shown)
  int row = 0;   // the cursor's body row (screen row - 9)
  int column = 0;
  std::string row23, row24, row25;
  std::vector<std::string> credits;  // the credit column of body rows 1 to 12, trimmed (element 0 unused)
  std::vector<std::string> body;     // body rows 1 to 12 as shown (element 0 unused)
};

class GridKeys : public keyboard::KeySource {
 public:
  std::optional<std::string> Poll(int) override {
    if (onPoll) onPoll(polls.size());
    testing::Poll p;
    const std::string indicator = screen::TextAt(6, 70, 9);
    if (indicator.find("Page") != std::string::npos) p.page = std::atoi(indicator.substr(6).c_str());
    p.row = screen::CursorRow() - kTopRow;
    p.column = screen::CursorCol();
    p.row23 = screen::RowText(23);
    p.row24 = screen::RowText(24);
    p.row25 = screen::RowText(25);
    p.credits.assign(1, "");
    p.body.assign(1, "");
    for (int r = 1; r <= 12; ++r) {
      p.credits.push_back(runtime::Trim(screen::TextAt(kTopRow + r, 66, 13)));
      p.body.push_back(screen::RowText(kTopRow + r));
    }
    polls.push_back(p);
    if (keys.empty()) throw keyboard::ScriptExhausted();
    std::string k = keys.front();
    keys.pop_front();
    return k;
  }
  void Add(const std::vector<std::string>& more) { keys.insert(keys.end(), more.begin(), more.end()); }
  bool Saw(const std::string& text) const {
    for (const testing::Poll& p : polls) {
      for (const std::string* row : {&p.row23, &p.row24, &p.row25}) {
        if (row->find(text) != std::string::npos) return true;
      }
    }
    return false;
  }
  std::deque<std::string> keys;
  std::vector<testing::Poll> polls;
  std::function<void(size_t)> onPoll;  // before key n (from 0) is read
};

// Each character of `text` as a key.
inline std::vector<std::string> Typed(const std::string& text) {
  std::vector<std::string> out;
  for (char c : text) out.emplace_back(1, c);
  return out;
}

// A field's value replaced: Tab clears it, then `text` is typed.
inline std::vector<std::string> Retyped(const std::string& text) {
  std::vector<std::string> out = {"\t"};
  for (char c : text) out.emplace_back(1, c);
  return out;
}

inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A new line on `account` (whose divisions are 01 and 02: division 02, as
// the grid offers, with its one profit centre 01) for `amount`.
inline std::vector<std::string> NewLine(const std::string& account, const std::string& amount) {
  return Join({Typed(account), {"\r", "\r"}, Typed(amount), {"\r"}});
}

// `n` new lines on the sales account, line i for i.00.
inline std::vector<std::string> NumberedLines(int n) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) {
    const std::vector<std::string> line = NewLine("400100", std::to_string(i));
    out.insert(out.end(), line.begin(), line.end());
  }
  return out;
}

// The small general ledger with an account of one division and profit
// centre, and a GLINDEX entry whose GLACCTS record lies beyond the file.
inline datagen::GeneralLedgerSet GridLedger(bool presetLine) {
  datagen::GeneralLedgerSet set = datagen::SmallGeneralLedger();
  set.accounts.push_back({"600100", "Single division expense", " ", " ", {"0301"}});
  if (!presetLine) set.cityTax.clear();
  return set;
}

// Adds `account` to GLINDEX, in its place, naming GLACCTS record `record`.
inline void AddIndexEntry(const std::string& account, int record) {
  records::DataFile index = records::OpenGlIndexFile(1);
  std::vector<records::GlIndexEntry> entries;
  for (const std::string& row : index.Rows()) entries.push_back(records::GlIndexEntry::Decode(row));
  records::GlIndexEntry e;
  e.Account = runtime::Fit(account, 6);
  e.AccountRecord = record;
  entries.push_back(e);
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& x, const auto& y) { return runtime::Fit(x.Account, 6) < runtime::Fit(y.Account, 6); });
  for (size_t i = 0; i < entries.size(); ++i) index.Write(static_cast<int64_t>(i) + 2, entries[i].Encode());
  std::string header = index.Read(1);
  bytes::PutI16(header, 0, static_cast<int>(entries.size()));
  index.Write(1, header);
  index.Close();
}

// The GLACCTS record GLINDEX names for `account`.
inline int AccountRecordOf(const std::string& account) {
  records::DataFile index = records::OpenGlIndexFile(1);
  int found = 0;
  for (const std::string& row : index.Rows()) {
    const records::GlIndexEntry e = records::GlIndexEntry::Decode(row);
    if (runtime::Fit(e.Account, 6) == runtime::Fit(account, 6)) found = e.AccountRecord;
  }
  index.Close();
  return found;
}

// A hand-off of `customer` in `mode` for 250.00 (period 14 of fiscal year
// 2) with the small ledger's one bank and its control accounts.
inline PostingHandOff GridHandOff(const std::string& mode, const std::string& customer = "ACME", int record = kAcme) {
  PostingHandOff h = hal::testing::SamplePostingHandOff(customer, record);
  h.BankCount = 1;
  h.BankList = {"", "100100Bank - chequing account", "", ""};
  h.ArControlAccount = "110000";
  h.ExchangeDifferenceAccount = "480000";
  h.EntryMode = mode;
  return h;
}

// HIXE's data files opened as the program opens them, with work files
// under `suffix`.
struct HixeFiles {
  records::DataFile customers = records::OpenPostingCustomerFile(1);
  records::DataFile ledger = records::OpenLedgerFile(1);
  records::DataFile index = records::OpenGlIndexFile(1);
  records::DataFile accounts = records::OpenGlAccountFile(1);
  records::DataFile budget = records::OpenGlBudgetFile(1);
  records::SpecialAccounts specials = [] {
    records::DataFile file = records::OpenSpecialAccountFile(1);
    records::SpecialAccounts s = records::ReadSpecialAccounts(file);
    file.Close();
    return s;
  }();
  std::unique_ptr<records::PostingWorkFiles> work;
  explicit HixeFiles(const std::string& suffix) : work(records::PostingWorkFiles::Create(suffix)) {}
  PostEntryFiles Files() const { return {customers, ledger, index, accounts, budget, *work, specials}; }
};

// The deposit-bank dialog's four picks (A/R 01/02, bank 01/01; each
// division replacing the current division offered) and "Y".
inline std::vector<std::string> ConfirmedPosting() {
  return {"\t", "0", "1", "\r", "0", "2", "\r", "\t", "0", "1", "\r", "0", "1", "\r", "Y"};
}

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    keyboard::SetKeySource(&keys);
    transfer::InterceptForTests(true);
    Common().GlAccountLength = 6;
    Common().CurrentDivision = "02";
    Common().WorkFileSuffix = "12";
    Common().CallerCode = "KUVO0702";
    WriteData(false);
  }
  void TearDown() override {
    keyboard::SetKeySource(nullptr);
    transfer::InterceptForTests(false);
  }
  static void WriteData(bool presetLine) {
    datagen::LedgerFixture f;
    f.customers = {datagen::PostingCustomer("ACME"), datagen::PostingCustomer("CASH"),
                   datagen::PostingCustomer("BETA")};
    f.chains = {{datagen::Entry("ACME", "1001", 1, 20)}, {}, {}};
    datagen::WriteCustomersAndLedger(f);
    datagen::WriteGeneralLedger(GridLedger(presetLine));
  }
  static const catalogue::Catalogue& Catalogue() {
    return catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/HIXE0702", CatalogueSections());
  }
  static Messages Texts() { return Catalogue().Texts("MESS"); }

  struct GridOutcome {
    bool posted = false;
    bool finished = false;                          // the grid returned (the script was enough)
    std::vector<records::GlWorkLine> workLines;     // the work file's lines in use when the grid ended
    PostingHandOff handOff;
  };

  // Runs the grid over files opened as HIXE opens them; `keys` must end it.
  GridOutcome RunGrid(const PostingHandOff& h, const std::string& invoice = "  2005",
                      const std::string& comment = "Deposit") {
    GridOutcome out;
    out.handOff = h;
    HixeFiles opened(WorkFileSuffixFor(Common().WorkFileSuffix));
    const Messages messages = Texts();
    const PostEntryFiles files = opened.Files();
    try {
      out.posted = DistributionGrid({Catalogue(), files, messages, invoice, comment}, out.handOff);
      out.finished = true;
    } catch (const keyboard::ScriptExhausted&) {
      ADD_FAILURE() << "the grid asked for more keys; row 24: " << screen::RowText(24);
    }
    for (int k = 1; k <= opened.work->GlLines(); ++k) out.workLines.push_back(opened.work->ReadGlLine(k));
    opened.work->CloseAndDelete();
    return out;
  }

  // Every file of the data directory with its bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
      files[e.path().filename().string()] = dir.Contents(e.path().filename().string());
    }
    return files;
  }

  // The text of body row r between two screen columns.
  static std::string Cell(int bodyRow, int column, int width) {
    return screen::TextAt(kTopRow + bodyRow, column, width);
  }

  customers::testing::CustomerDataDirectory dir;
  GridKeys keys;
};

}  // namespace hal::hixe::grid::testing
