// PENO driven headless: scripted keys over a scratch data directory with
// the program's own catalogue; a chain is caught and handed back.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/data_file_names.h"
#include "lib/common/shared_common_codec.h"
#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/work_files/work_files.h"
#include "platform/core/bytes.h"
#include "platform/files/dos_files.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"
#include "programs/utilities/PENO/peno_program.h"
#include "programs/utilities/PENO/peno_state.h"

namespace hal::peno::testing {

// Gives the scripted keys one by one and notes row 24 at each key asked for.
class Keys : public keyboard::KeySource {
 public:
  void Add(const std::string& key) { keys_.push_back(key); }
  void Add(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) keys_.push_back(k);
  }
  void Type(const std::string& text) {
    for (char c : text) keys_.push_back(std::string(1, c));
  }
  std::optional<std::string> Poll(int) override {
    if (keys_.empty()) throw keyboard::ScriptExhausted();
    row24.push_back(screen::RowText(24));
    std::vector<std::string> rows;
    for (int r = 1; r <= 25; ++r) rows.push_back(screen::RowText(r));
    screens.push_back(rows);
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
  std::vector<std::string> row24;
  std::vector<std::vector<std::string>> screens;  // rows 1-25 at elements 0-24

 private:
  std::deque<std::string> keys_;
};

// A SYSPARAM record of 73 bytes.
inline std::string Record73(const std::string& text) {
  std::string r = text;
  r.resize(73, ' ');
  return r;
}

// A division row: code, name, tax rates, profit centre code and name.
inline std::string DivisionRow(const std::string& code, const std::string& name, const std::string& centre,
                               const std::string& centreName) {
  std::string row = code + name;
  row.resize(31, ' ');
  row += std::string(8, '\0');
  row += centre + centreName;
  return Record73(row);
}

// SYSPARAM with `rows` divisions and the three fiscal years ending in the
// years given ("" for a year not set up).
inline std::string SysparamBytes(const std::vector<std::string>& rows, const std::vector<std::string>& years) {
  std::string header(73, ' ');
  bytes::PutI16(header, 0, static_cast<int>(rows.size()));
  std::string file = header + Record73("");
  for (size_t y = 0; y < 3; ++y) {
    std::string r = Record73("");
    if (y < years.size() && !years[y].empty()) {
      r[0] = '@';
      r.replace(67, 2, years[y]);
    }
    file += r;
  }
  file += Record73("");
  for (const std::string& row : rows) file += row;
  return file;
}

class PenoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    keyboard::SetKeySource(&keys);
    transfer::InterceptForTests(true);
    Peno() = PenoState{};
    Common().CallerCode = "MENU0702";
    Common().MarketCode = "C";
  }
  void TearDown() override {
    keyboard::SetKeySource(nullptr);
    transfer::InterceptForTests(false);
    work_files::DeleteAllWorkFiles();
    files::CloseEveryFile();
  }
  void StartUp() {
    StartUpPeno(catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/PENO0702", CatalogueSections()));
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
  // The whole run after the rights check: start-up, menu loop, exit.
  std::optional<transfer::TransferRequested> Run() {
    return Transfer([&] {
      StartUp();
      LeavePeno(RunMenuLoop());
    });
  }
  std::vector<std::string> WorkFilesOnDisk() const { return files::ListFiles(NewFileName("PENO*")); }
  customers::testing::CustomerDataDirectory dir;
  Keys keys;
};

}  // namespace hal::peno::testing
