// Scripted keys for a report program's tests: each key notes the screen
// rows `Rows` (every row when none are given) just before the program gets
// it, and once the script has run out a look that does not wait finds no
// key (the report's Escape check).
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/observed_keys.h"
#include "platform/screen/screen.h"

namespace hal::reports::testing {

template <int... Rows>
struct NotingKeys {
  void Add(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) source.Key(key, [this] { shown.push_back(Noted()); });
  }
  bool Saw(const std::string& text) const {
    return std::any_of(shown.begin(), shown.end(),
                       [&](const std::string& rows) { return rows.find(text) != std::string::npos; });
  }
  static std::string Noted() {
    std::string rows;
    if constexpr (sizeof...(Rows) == 0) {
      for (int r = 1; r <= 25; ++r) rows += screen::RowText(r) + "\n";
    } else {
      ((rows += screen::RowText(Rows) + "\n"), ...);
    }
    return rows;
  }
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

}  // namespace hal::reports::testing
