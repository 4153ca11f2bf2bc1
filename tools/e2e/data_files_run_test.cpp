// One session of a bookkeeper in a real terminal, from HALDOREN through the
// module menu: RUMB sets up terms, customer types and a salesrep; DASK adds
// a bill-to with two ship-tos, logs a call with a note line, writes a memo
// and deletes one ship-to. Every file left in the data directory is then
// compared byte for byte with the files the same session wrote before:
// reshaping the code must not change one byte of the data files.
//
// HAL_WRITE_EXPECTED_RUN=<dir> writes the files of the run into <dir>
// instead of comparing them (to record them anew after a deliberate change).
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::e2e {
namespace {

namespace fs = std::filesystem;

// The time of day a call and its note lines were saved at: the one part of
// the files that comes from the host clock.
struct ClockField {
  const char* file;
  int recordLength;
  int offset;
  int width;
};
constexpr ClockField kClockFields[] = {
    {"ARPHONE.RND", 77, 15, 5},
    {"ARPHMEMO.RND", 90, 9, 5},
};

// The file's bytes with the clock fields of its data records blanked.
std::string WithoutClock(const std::string& name, std::string bytes) {
  for (const ClockField& f : kClockFields) {
    if (name != f.file) continue;
    for (size_t at = static_cast<size_t>(f.recordLength); at + static_cast<size_t>(f.recordLength) <= bytes.size();
         at += static_cast<size_t>(f.recordLength))
      std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at) + f.offset, f.width, '#');
  }
  return bytes;
}

std::map<std::string, std::string> FilesIn(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    files[name] = WithoutClock(name, Installation::ReadFile(entry.path()));
  }
  return files;
}

class DataFilesRun : public ::testing::Test {
 protected:
  DataFilesRun()
      : inst_({"HALDOREN", "MENU0702", "RUMB0702", "DASK0702", "QUEB0702"},
              "CompanyName = Golden Trading\n") {}

  void SetUp() override {
    session_ = std::make_unique<TmuxSession>(inst_.HaldorenCommand(), inst_.path(""), inst_.Environment());
  }
  TmuxSession& s() { return *session_; }
  // Waits for `text`; a failure names the text and shows the screen.
  bool See(const std::string& text) {
    const bool shown = s().WaitFor(text);
    EXPECT_TRUE(shown) << "waiting for: " << text << "\n" << s().ScreenText();
    return shown;
  }
  void Type(const std::string& text) { s().TypeText(text); }
  void Enter(const std::string& text = "") {
    if (!text.empty()) s().TypeText(text);
    s().SendKeys("Enter");
  }
  void Key(const std::string& key) { s().SendKeys(key); }
  // Waits for `question`, then answers it with `key`.
  bool Answer(const std::string& question, const std::string& key) {
    if (!See(question)) return false;
    Type(key);
    return true;
  }
  // A code table grid left with Escape: saved, no list printed, back in
  // RUMB's menu.
  bool SaveGridWithoutList() {
    Key("Escape");
    return Answer("Are the entries correct", "Y") && Answer("Do you wish to print a report", "N") &&
           See("Enter number of desired action:");
  }

  // From RUMB's menu, one term row saved.
  bool SetUpTerms() {
    Type("1");
    if (!See("Update Terms")) return false;
    Enter("Net 30 Days");
    Enter("2");
    Enter("10");
    Enter("30");
    if (!See("  2.00")) return false;
    return SaveGridWithoutList();
  }
  // From RUMB's menu, one customer type (discount base) saved.
  bool SetUpTypes() {
    Type("2");
    if (!See("Update Type")) return false;
    Enter("Retail");
    Type("1");
    return SaveGridWithoutList();
  }
  // From RUMB's menu, a salesrep paid on sales with one product line.
  bool SetUpSalesrep() {
    Type("3");
    if (!See("Srp")) return false;
    Enter("JS");
    if (!Answer("Salesrep is not on file, do you wish to add it", "y")) return false;
    Enter("Jane Smith");
    if (!Answer("Commission Structure", "2")) return false;
    if (!See("Enter product line")) return false;
    Enter("HW");
    Enter("5");
    Enter("3");
    Enter("4");
    for (int i = 0; i < 5; ++i) Enter();
    if (!See("   4.00")) return false;
    Key("Escape");
    if (!Answer("Are the entries correct", "y")) return false;
    Key("Escape");
    if (!Answer("Do you wish to print a report", "n")) return false;
    return See("Enter number of desired action:");
  }

  // At DASK's ship-to prompt: the offered bill-to code erased, `code` typed.
  void ShipTo(const std::string& code) {
    See("Enter ship to code:");
    for (int i = 0; i < 6; ++i) Key("BSpace");
    Enter(code);
  }
  // In a new customer's form: the name typed, then saved.
  bool NameAndSave(const std::string& name) {
    Type(name);
    Key("Escape");
    if (!Answer("Are the entries correct", "y")) return false;
    if (!Answer("Are you sure you want to save the changes", "y")) return false;
    return See("Enter bill to code:");
  }
  bool AddCustomers() {
    Enter("acme");
    if (!Answer("Bill to code not on file, do you wish to add it", "y")) return false;
    if (!See("Customer Name")) return false;
    if (!NameAndSave("Acme Tools")) return false;
    for (const char* shipTo : {"acme02", "acme01"}) {
      Enter("acme");
      ShipTo(shipTo);
      if (!Answer("Ship to code not on file, do you wish to add it", "y")) return false;
      if (!NameAndSave(std::string("Depot ") + shipTo)) return false;
    }
    return true;
  }
  // On ACME itself: a call with a note line, and a memo; the form then left
  // without saving it.
  bool CallAndMemo() {
    Enter("acme");
    See("Enter ship to code:");
    Enter();
    if (!Answer("Do you wish to", "1")) return false;
    if (!See("Update Customer")) return false;
    Key("F12");
    if (!See("S h o r t   N o t e")) return false;
    Enter();
    Enter();
    Enter("5");
    if (!See("Enter Action Code:")) return false;
    Enter();
    Enter("Bob");
    Enter("Asked for a copy");
    Type("Sent by post");
    Key("Escape");
    if (!Answer("Do you wish to save the new message", "Y")) return false;
    if (!See("Update Customer")) return false;
    Key("F11");
    if (!Answer(" Editing Customer Memo ACME ", "Pays by cheque")) return false;
    Key("Escape");
    if (!Answer("Do you wish to save the changes", "Y")) return false;
    if (!See("Update Customer")) return false;
    Key("Escape");
    if (!Answer("Are the entries correct", "N")) return false;
    if (!Answer("Do you want work on the same ship to code", "N")) return false;
    return See("Enter bill to code:");
  }
  bool DeleteShipTo() {
    Enter("acme");
    ShipTo("acme02");
    if (!See("Depot acme02")) return false;
    if (!Answer("Do you wish to", "2")) return false;
    if (!Answer("Are you certain you want to delete this ship to code", "y")) return false;
    if (!See("' has been deleted.")) return false;
    Key("Space");
    return See("Enter bill to code:");
  }

  Installation inst_;
  std::unique_ptr<TmuxSession> session_;
};

TEST_F(DataFilesRun, RumbAndDaskSessionWritesTheRecordedFiles) {
  inst_.Put("SMACTCOD.RND", TableFile(33, "CALCall back"));
  ASSERT_TRUE(See("Terms, customer types and salesreps set-up"));
  Type("D");
  ASSERT_TRUE(See("Enter number of desired action:"));
  ASSERT_TRUE(SetUpTerms());
  ASSERT_TRUE(SetUpTypes());
  ASSERT_TRUE(SetUpSalesrep());
  Type("5");
  ASSERT_TRUE(See("Customer file maintenance"));
  Type("1");
  ASSERT_TRUE(See("A customer 'CASH' has been set up."));
  Type(" ");
  ASSERT_TRUE(See("Enter bill to code:"));
  ASSERT_TRUE(AddCustomers());
  ASSERT_TRUE(CallAndMemo());
  ASSERT_TRUE(DeleteShipTo());
  Key("Escape");
  ASSERT_TRUE(See("Customer file maintenance"));
  Key("Escape");
  ASSERT_TRUE(s().WaitForExit());

  const std::map<std::string, std::string> actual = FilesIn(inst_.data());
  if (const char* out = getenv("HAL_WRITE_EXPECTED_RUN"); out && *out) {
    fs::create_directories(out);
    for (const auto& [name, bytes] : actual) std::ofstream(fs::path(out) / name, std::ios::binary) << bytes;
    GTEST_SKIP() << "the run's files written to " << out;
  }
  const std::map<std::string, std::string> expected = FilesIn(HAL_EXPECTED_RUN_DIR);
  std::vector<std::string> names, expectedNames;
  for (const auto& [name, bytes] : actual) names.push_back(name);
  for (const auto& [name, bytes] : expected) expectedNames.push_back(name);
  EXPECT_EQ(names, expectedNames);
  for (const auto& [name, bytes] : expected) {
    auto it = actual.find(name);
    if (it == actual.end()) continue;
    EXPECT_EQ(it->second.size(), bytes.size()) << name;
    const auto mismatch = std::mismatch(bytes.begin(), bytes.end(), it->second.begin(), it->second.end());
    EXPECT_TRUE(mismatch.first == bytes.end() && mismatch.second == it->second.end())
        << name << " differs first at byte " << (mismatch.first - bytes.begin());
  }
}

}  // namespace
}  // namespace hal::e2e
