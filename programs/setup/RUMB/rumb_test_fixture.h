// Test fixture of RUMB's modules: a scratch data drive, a fresh shared
// block and screen, RUMB's own catalogue read from the built program, and
// helpers to put code tables on the drive and read them back.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lib/work_files/work_files.h"
#include "lib/catalogue/program_catalogue.h"
#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/records/code_tables/code_table_records.h"
#include "platform/core/bytes.h"
#include "platform/files/files_test_support.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"
#include "programs/setup/RUMB/rumb_state.h"

namespace hal::rumb::testing {

// Keys of a station that, when it is first asked for a key, tells the
// test so and waits until the test lets it go on.
class PausingKeys : public keyboard::KeySource {
 public:
  PausingKeys(files::testing::Child& self, std::vector<std::string> keys) : self_(self), keys_(std::move(keys)) {}
  std::optional<std::string> Poll(int) override {
    if (next_ == 0 && !paused_) {
      paused_ = true;
      self_.Send('e');
      self_.Receive();
    }
    if (next_ >= keys_.size()) throw keyboard::ScriptExhausted();
    return keys_[next_++];
  }

 private:
  files::testing::Child& self_;
  std::vector<std::string> keys_;
  size_t next_ = 0;
  bool paused_ = false;
};

class RumbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Common() = SharedCommon{};
    screen::Reset();
    keyboard::ScriptKeys({});
    keyboard::SetIdlePollsAllowed(0);
    errors::ResetForTests();
    errors::InterceptFatalForTests(true);
    transfer::InterceptForTests(true);
    Rumb() = RumbState{};
    Rumb().texts = LoadRumbTexts(
        catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/RUMB0702", RumbSections()));
  }
  void TearDown() override {
    work_files::DeleteAllWorkFiles();
    keyboard::SetIdlePollsAllowed(0);
    transfer::InterceptForTests(false);
    errors::InterceptFatalForTests(false);
  }

  // A code table file: the header with the count, then the records.
  static std::string Table(const std::vector<std::string>& records, int recordLength) {
    std::string bytes = records::WithStoredCount(std::string(static_cast<size_t>(recordLength), ' '),
                                               static_cast<int>(records.size()), recordLength);
    for (const std::string& r : records) bytes += r;
    return bytes;
  }
  static std::string Term(const std::string& description, float discount, int discountDays, int netDays,
                          int dueDay) {
    records::TermsRecord t;
    t.Description = description;
    t.DiscountPercent = discount;
    t.DiscountDays = discountDays;
    t.NetDays = netDays;
    t.DueDay = dueDay;
    return t.Encode();
  }
  void PutTerms(const std::vector<std::string>& terms) {
    drive_.Put("ARTERM.RND", Table(terms, records::kTermsRecordLength));
  }
  // The data records of a table on the drive.
  std::vector<std::string> Records(const std::string& file, int recordLength) const {
    const std::string bytes = drive_.Contents(file);
    std::vector<std::string> out;
    const size_t len = static_cast<size_t>(recordLength);
    const int count = bytes.size() >= 2 ? bytes::GetI16(bytes, 0) : 0;
    for (size_t at = len; at + len <= bytes.size() && out.size() < static_cast<size_t>(count); at += len)
      out.push_back(bytes.substr(at, len));
    return out;
  }
  std::vector<std::string> Descriptions() const {
    std::vector<std::string> out;
    for (const std::string& r : Records("ARTERM.RND", records::kTermsRecordLength))
      out.push_back(r.substr(0, 12));
    return out;
  }

  files::testing::ScratchDrive drive_;
};

}  // namespace hal::rumb::testing
