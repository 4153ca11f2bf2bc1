// FURB's tests: scripted keys that note the screen as each key is asked
// for, typed answers, the code-table files and a scratch data directory
// with customers and their index.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/keyboard/observed_keys.h"
#include "platform/screen/screen.h"
#include "programs/reports/frame/code_table_test_files.h"

namespace hal::furb::testing {

using reports::testing::Padded;
using reports::testing::Table;
using reports::testing::TableBytes;

// The keys; each notes the whole screen just before the program gets it.
struct Keys {
  void Add(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
      source.Key(key, [this] {
        std::string rows;
        for (int r = 1; r <= 25; ++r) rows += screen::RowText(r) + "\n";
        shown.push_back(rows);
      });
  }
  bool Saw(const std::string& text) const {
    return std::any_of(shown.begin(), shown.end(),
                       [&](const std::string& rows) { return rows.find(text) != std::string::npos; });
  }
  // The script, and no key waiting for a look that does not wait once it
  // has run out (the listing's Escape check).
  struct Source : keyboard::KeySource {
    std::optional<std::string> Poll(int waitMs) override {
      if (script.Left() == 0 && waitMs == keyboard::kPollKeyWaitMs) return std::nullopt;
      return script.Poll(waitMs);
    }
    size_t Left() const { return script.Left(); }
    Source& Key(const std::string& key, std::function<void()> before = {}) {
      script.Key(key, std::move(before));
      return *this;
    }
    keyboard::ObservedKeys script;
  };
  Source source;
  std::vector<std::string> shown;
};

// A typed answer ended with Enter; "" is Enter alone.
inline std::vector<std::string> Typed(const std::string& text) {
  std::vector<std::string> k;
  for (char ch : text) k.emplace_back(1, ch);
  k.push_back(keys::kEnter);
  return k;
}
// A field that starts with a value: cleared first.
inline std::vector<std::string> Retyped(const std::string& text) {
  std::vector<std::string> k = {keys::kTab};
  for (const std::string& key : Typed(text)) k.push_back(key);
  return k;
}
inline std::vector<std::string> Enters(int n) {
  return std::vector<std::string>(static_cast<size_t>(n), keys::kEnter);
}
inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace hal::furb::testing
