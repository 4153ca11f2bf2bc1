// Test fixtures of the lookup module: index files and master records built
// from their byte layouts in a scratch data directory, opened by file
// number as the programs open them, and a keyboard that hands out scripted
// keys and notes the screen before each key is read.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/index/index_test_fixture.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"
#include "platform/files/files_test_support.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"

namespace hal::lookup::testing {

using Screen = std::array<std::string, 25>;  // rows 1-25 as [0..24]

inline Screen TakeScreen() {
  Screen s;
  for (int r = 1; r <= 25; ++r) s[static_cast<size_t>(r) - 1] = screen::RowText(r);
  return s;
}

// Scripted keys for the reads that wait; the short poll of keyboard::PollKey
// (which only looks out for Escape) gets Escape once it has been asked
// `escapeAfterPolls` times, and nothing otherwise.
class WatchedKeys : public keyboard::KeySource {
 public:
  explicit WatchedKeys(std::vector<std::string> keys, int escapeAfterPolls = -1)
      : keys_(std::move(keys)), escapeAfterPolls_(escapeAfterPolls) {
    keyboard::SetKeySource(this);
  }
  ~WatchedKeys() override { keyboard::SetKeySource(nullptr); }

  std::optional<std::string> Poll(int waitMs) override {
    if (waitMs <= keyboard::kPollKeyWaitMs) {
      if (escapeAfterPolls_ >= 0 && quickPolls_++ == escapeAfterPolls_) return keys::kEsc;
      return std::nullopt;
    }
    screens.push_back(TakeScreen());
    if (next_ >= keys_.size()) throw keyboard::ScriptExhausted();
    return keys_[next_++];
  }
  size_t KeysLeft() const { return keys_.size() - next_; }

  std::vector<Screen> screens;  // the screen before each key was read

 private:
  std::vector<std::string> keys_;
  size_t next_ = 0;
  int escapeAfterPolls_;
  int quickPolls_ = 0;
};

// Characters of a text as keys, then the keys that follow.
inline std::vector<std::string> Typed(const std::string& text, std::vector<std::string> then = {}) {
  std::vector<std::string> keys;
  for (char ch : text) keys.emplace_back(1, ch);
  keys.insert(keys.end(), then.begin(), then.end());
  return keys;
}

// One entry of a fixture index: its key (and key part 2), the list it
// lies in, and whether it is deleted.
struct FixtureEntry {
  std::string key;
  bool overflow = false;
  bool deleted = false;
};

class LookupFixture : public ::testing::Test {
 protected:
  static constexpr int kIndexFile = 2;
  static constexpr int kDataFile = 4;

  void SetUp() override {
    screen::Reset();
    Common() = SharedCommon{};
    keyboard::SetKeySource(nullptr);
    keyboard::ScriptKeys({});
    errors::ResetForTests();
    errors::InterceptFatalForTests(true);
  }
  void TearDown() override {
    files::CloseEveryFile();
    errors::InterceptFatalForTests(false);
    keyboard::SetKeySource(nullptr);
  }

  // Writes the index (entries in key order, each list sorted) and the
  // data records (record n + 1 for the n-th entry, `recordFor` filling it),
  // and opens both.
  template <class RecordFor>
  void Build(const std::vector<FixtureEntry>& entries, int keyWidth, int key2Width,
             int recordLength, RecordFor recordFor) {
    // A second build replaces the first: its keys and records alone count.
    live_.clear();
    recordOf_.clear();
    std::vector<index::testing::Entry> mainList, overflowList;
    std::vector<std::string> records(entries.size() + 2, std::string());
    for (size_t i = 0; i < entries.size(); ++i) {
      const int record = static_cast<int>(i) + 2;
      const FixtureEntry& e = entries[i];
      index::testing::Entry entry{e.key.substr(0, static_cast<size_t>(keyWidth)),
                                  e.deleted ? -record : record,
                                  e.key.size() > static_cast<size_t>(keyWidth)
                                      ? e.key.substr(static_cast<size_t>(keyWidth))
                                      : ""};
      (e.overflow ? overflowList : mainList).push_back(entry);
      records[static_cast<size_t>(record)] = recordFor(e, record);
      if (!e.deleted) live_.push_back(e.key);
      recordOf_.push_back({e.key, e.deleted ? 0 : record});
    }
    mainCount_ = static_cast<int>(mainList.size());
    overflowCount_ = static_cast<int>(overflowList.size());
    index::testing::MemoryIndexFile::TwoList(keyWidth, key2Width, mainList, overflowList)
        .WriteTo(drive_.Host("ARINDEX.RND"));
    std::string data(static_cast<size_t>(recordLength), ' ');
    for (size_t r = 2; r < records.size(); ++r) {
      std::string rec = records[r];
      rec.resize(static_cast<size_t>(recordLength), ' ');
      data += rec;
    }
    drive_.Put("ARCUSTS.RND", data);
    files::OpenRecordNumber(kIndexFile, "C:\\ARINDEX.RND", index::EntryLength(keyWidth, key2Width));
    files::OpenRecordNumber(kDataFile, "C:\\ARCUSTS.RND", recordLength);
    std::sort(live_.begin(), live_.end());
  }

  int RecordOf(const std::string& key) const {
    for (const auto& [k, r] : recordOf_)
      if (k == key) return r;
    return 0;
  }

  files::testing::ScratchDrive drive_;
  std::vector<std::string> live_;  // live keys in key order
  std::vector<std::pair<std::string, int>> recordOf_;
  int mainCount_ = 0, overflowCount_ = 0;
};

// A customer-like record: the name at bytes 13-42 and a two-character
// class at bytes 161-162 (the territory), as the customer record holds them.
inline std::string NamedRecord(const std::string& name, const std::string& territory) {
  std::string record(350, ' ');
  bytes::PutText(record, 12, 30, name);
  bytes::PutText(record, 160, 3, territory);
  return record;
}

// Six-character codes "C001".."Cnnn" padded, spread over both lists with
// deleted entries: every third code in the overflow list, the first main
// entry, the last overflow entry and every seventh code deleted.
inline std::vector<FixtureEntry> CustomerCodes(int count) {
  std::vector<FixtureEntry> entries;
  for (int i = 1; i <= count; ++i) {
    char code[16];
    snprintf(code, sizeof code, "C%03d  ", i % 1000);
    entries.push_back({code, i % 3 == 0, i % 7 == 0});
  }
  for (auto& e : entries)
    if (!e.overflow) {
      e.deleted = true;
      break;
    }
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    if (it->overflow) {
      it->deleted = true;
      break;
    }
  return entries;
}

}  // namespace hal::lookup::testing
