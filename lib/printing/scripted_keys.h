// Keys for a headless dialog, each with an optional look at the screen (or
// a change to the world) just before the program receives it.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/keyboard/keyboard.h"

namespace hal::printing {

class ScriptedKeys : public keyboard::KeySource {
 public:
  ScriptedKeys& Key(const std::string& key, std::function<void()> before = {}) {
    keys_.emplace_back(key, std::move(before));
    return *this;
  }
  std::optional<std::string> Poll(int) override {
    if (keys_.empty()) throw keyboard::ScriptExhausted();
    auto [key, before] = std::move(keys_.front());
    keys_.pop_front();
    if (before) before();
    return key;
  }
  size_t Left() const { return keys_.size(); }

 private:
  std::deque<std::pair<std::string, std::function<void()>>> keys_;
};

}  // namespace hal::printing
