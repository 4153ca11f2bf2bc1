/*
 * Drives EscapeRequested with a scripted key source and checks its answers, the keys it leaves
 * unread, its count and the wait it asks for. Each row makes as many checks as it lists answers.
 */
#include "programs/reports/shared/escape_check.h"

#include <gtest/gtest.h>

#include <deque>

#include "lib/common/shared_common.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"

namespace hal::reports {
namespace {

// Keys that have come already, and every wait the checks asked for.
class WaitingKeys : public keyboard::KeySource {
 public:
  explicit WaitingKeys(std::deque<std::string> keys) : keys_(std::move(keys)) {}
  // Hands out one key per call and records the wait without sleeping.
  std::optional<std::string> Poll(int waitMs) override {
    waits.push_back(waitMs);
    if (keys_.empty()) return std::nullopt;
    std::string key = keys_.front();
    keys_.pop_front();
    return key;
  }
  size_t Left() const { return keys_.size(); }
  std::vector<int> waits;

 private:
  std::deque<std::string> keys_;
};

TEST(EscapeCheck, EscapeOrTheInstallationsKeyCancelsOtherKeysAreDroppedAndNothingWaits) {
  const std::string f10 = keys::kF10;
  const struct {
    const char* what;
    std::deque<std::string> keys;
    std::string keyEsc;
    std::vector<bool> answers;  // one check each
    size_t left;
  } cases[] = {
      {"no key", {}, keys::kEsc, {false, false}, 0},
      {"Escape", {keys::kEsc}, keys::kEsc, {true}, 0},
      {"another key is read and dropped, then Escape", {"x", keys::kEsc, "y"}, keys::kEsc, {false, true}, 1},
      {"the installation's Esc key", {f10}, f10, {true}, 0},
      {"the Escape character with another Esc key", {keys::kEsc}, f10, {true}, 0},
      {"Enter is no Escape", {keys::kEnter}, keys::kEsc, {false, false}, 0},
  };
  // In the row x, Esc, y the first check drops x and answers false, the second takes Esc, and y
  // stays as the one key left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Common().KeyEsc = c.keyEsc;
    WaitingKeys source(c.keys);
    keyboard::SetKeySource(&source);
    // The counter outlives each row, so it starts from 0 here.
    ResetEscapeChecks();
    for (size_t i = 0; i < c.answers.size(); ++i) EXPECT_EQ(EscapeRequested(), c.answers[i]) << i;
    // Detached before the local source goes out of scope, so the keyboard keeps no pointer to it.
    keyboard::SetKeySource(nullptr);
    EXPECT_EQ(source.Left(), c.left);
    EXPECT_EQ(EscapeChecks(), static_cast<int64_t>(c.answers.size()));
    for (int wait : source.waits) EXPECT_EQ(wait, keyboard::kPollKeyWaitMs);
  }
}

}  // namespace
}  // namespace hal::reports
