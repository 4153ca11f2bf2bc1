// Test fixture of RUMB's editors: a scratch data directory as drive C:,
// RUMB's own catalogue read from its source behind a small program image,
// the texts loaded, the work file started, transfers intercepted, and a
// key script built from typed texts and keys.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "lib/work_files/work_files.h"
#include "lib/catalogue/catalogue_test_lines.h"
#include "lib/catalogue/program_catalogue.h"
#include "lib/common/shared_common.h"
#include "platform/files/files_test_support.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"
#include "programs/setup/RUMB/rumb_state.h"
#include "programs/setup/RUMB/work_file.h"

namespace hal::rumb::testing {

inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1B";
inline const std::string kTab = "\t";  // clears the field being edited

// Keys in the order the program reads them.
class Script {
 public:
  Script& Type(const std::string& text) {
    for (char c : text) keys_.push_back(std::string(1, c));
    return *this;
  }
  // Text then Enter.
  Script& Enter(const std::string& text = "") { return Type(text).Key(kEnter); }
  // Clears the field, then text and Enter.
  Script& Replace(const std::string& text) { return Key(kTab).Enter(text); }
  Script& Key(const std::string& key) {
    keys_.push_back(key);
    return *this;
  }
  const std::vector<std::string>& keys() const { return keys_; }

 private:
  std::vector<std::string> keys_;
};

// Hands out the scripted keys and keeps the screen row `watchRow` as it
// stood when each key was asked for.
class WatchingKeys : public keyboard::KeySource {
 public:
  WatchingKeys(std::vector<std::string> keys, int watchRow) : keys_(std::move(keys)), row_(watchRow) {}
  std::optional<std::string> Poll(int) override {
    seen.push_back(screen::RowText(row_));
    if (next_ >= keys_.size()) throw keyboard::ScriptExhausted();
    return keys_[next_++];
  }
  size_t Left() const { return keys_.size() - next_; }
  std::vector<std::string> seen;

 private:
  std::vector<std::string> keys_;
  size_t next_ = 0;
  int row_;
};

class RumbEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Common() = SharedCommon{};
    Common().DataDrive = "C";
    Common().DataPath = "";
    Common().WaitSeconds = 60;
    screen::Reset();
    keyboard::SetKeySource(nullptr);
    keyboard::ScriptKeys({});
    transfer::InterceptForTests(true);
    std::ifstream in(HAL_SOURCE_DIR "/catalogues/RUMB0702.cat", std::ios::binary);
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    drive_.Put("RUMB0702.EXE", catalogue::test_lines::MzImage(512) + source);
    catalogue::OpenProgramCatalogue(drive_.Host("RUMB0702.EXE"), RumbSections());
    Rumb() = RumbState{};
    Rumb().texts = LoadRumbTexts(catalogue::ProgramCatalogue());
    StartWorkFile("0001");
  }
  void TearDown() override {
    work_files::DeleteAllWorkFiles();
    keyboard::SetKeySource(nullptr);
    transfer::InterceptForTests(false);
  }

  // Runs `run` with the keys of `script`; expects every key to be used.
  template <class F>
  void RunWith(const Script& script, F run) {
    keyboard::ScriptKeys(script.keys());
    run();
    EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u) << "keys left over";
  }

  // Runs `run` and gives the transfer it asked for, when it asked for one.
  template <class F>
  std::optional<transfer::TransferRequested> RunUntilTransfer(const Script& script, F run) {
    keyboard::ScriptKeys(script.keys());
    try {
      run();
    } catch (const transfer::TransferRequested& t) {
      EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u) << "keys left over";
      return t;
    }
    EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u) << "keys left over";
    return std::nullopt;
  }

  files::testing::ScratchDrive drive_;
};

}  // namespace hal::rumb::testing
