// The answers a scripted posting dialog takes, over and over: the four
// division and profit-centre picks and "Y" to the confirmation. For the
// benchmarks that post through PostEntry.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/keyboard/keyboard.h"

namespace hal::hixe {

class PostingDialogKeys : public keyboard::KeySource {
 public:
  std::optional<std::string> Poll(int waitMs) override {
    if (waitMs <= keyboard::kPollKeyWaitMs) return std::nullopt;
    static const std::vector<std::string> script = {"0", "1", "\r", "0", "2", "\r",
                                                    "0", "1", "\r", "0", "1", "\r", "Y"};
    if (at_ == script.size()) at_ = 0;
    return script[at_++];
  }
  size_t at_ = 0;
};

}  // namespace hal::hixe
