/*
 * Hands keys to the programs from the installed KeySource or, when none is installed, from a
 * scripted queue shared by the whole process. WaitKey is built on InKey and EscapeWaiting on
 * PollKey, so they follow the same choice.
 */
#include "platform/keyboard/keyboard.h"

#include <deque>

#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"

namespace hal::keyboard {
namespace {

struct Script {
  std::deque<std::string> keys;
  int idleAllowed = 0;
  int idleLeft = 0;
};

// A static inside the function is built on first use, so callers need not care about
// initialisation order between files.
Script& Queue() {
  static Script script;
  return script;
}

KeySource*& Source() {
  static KeySource* source = nullptr;
  return source;
}

}  // namespace

void SetKeySource(KeySource* source) { Source() = source; }

std::string InKey() {
  screen::Refresh();
  if (KeySource* src = Source()) {
    auto key = src->Poll(kUntilKey);
    return key ? *key : std::string();
  }
  Script& q = Queue();
  if (!q.keys.empty()) {
    std::string key = q.keys.front();
    q.keys.pop_front();
    // Each key delivered restores the full allowance, so the limit counts empty answers in a row:
    // with 2 allowed, two calls give "" and the third throws.
    q.idleLeft = q.idleAllowed;
    return key;
  }
  if (q.idleLeft > 0) {
    --q.idleLeft;
    return "";
  }
  throw ScriptExhausted();
}

std::string PollKey() {
  if (KeySource* src = Source()) {
    auto key = src->Poll(kPollKeyWaitMs);
    return key ? *key : std::string();
  }
  Script& q = Queue();
  // Unlike InKey, this neither throws nor uses up an idle answer.
  if (q.keys.empty()) return "";
  std::string key = q.keys.front();
  q.keys.pop_front();
  return key;
}

bool EscapeWaiting(const std::string& keyEsc) {
  const std::string key = PollKey();
  // Without the test for empty, an empty `keyEsc` would match when no key is waiting.
  return !key.empty() && (key == keys::kEsc || key == keyEsc);
}

std::string WaitKey() {
  for (;;) {
    std::string key = InKey();
    if (!key.empty()) return key;
  }
}

void ScriptKeys(const std::vector<std::string>& keys) {
  Queue().keys.assign(keys.begin(), keys.end());
  Queue().idleLeft = Queue().idleAllowed;
}
void PushKey(const std::string& key) { Queue().keys.push_back(key); }
void TypeText(const std::string& text) {
  for (char c : text) Queue().keys.emplace_back(1, c);
}
size_t ScriptedKeysLeft() { return Queue().keys.size(); }
void SetIdlePollsAllowed(int polls) {
  Queue().idleAllowed = polls;
  Queue().idleLeft = polls;
}

}  // namespace hal::keyboard
