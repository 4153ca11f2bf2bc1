// Test support: keys for a headless run, each with an optional look at the
// screen (or a change to the world) just before the program receives it.
// Install with keyboard::SetKeySource(&keys); a program that asks for more
// keys than the script holds gets ScriptExhausted, so a test fails instead
// of hanging.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/keyboard/keyboard.h"

namespace hal::keyboard {

class ObservedKeys : public KeySource {
 public:
  ObservedKeys& Key(const std::string& key, std::function<void()> before = {}) {
    keys_.emplace_back(key, std::move(before));
    return *this;
  }
  ObservedKeys& Keys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) Key(key);
    return *this;
  }
  // Every character of `text` as a key of its own.
  ObservedKeys& Type(const std::string& text) {
    for (char c : text) Key(std::string(1, c));
    return *this;
  }
  std::optional<std::string> Poll(int) override {
    if (keys_.empty()) throw ScriptExhausted();
    auto [key, before] = std::move(keys_.front());
    keys_.pop_front();
    if (before) before();
    return key;
  }
  size_t Left() const { return keys_.size(); }

 private:
  std::deque<std::pair<std::string, std::function<void()>>> keys_;
};

}  // namespace hal::keyboard
