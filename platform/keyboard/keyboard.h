// The keyboard as the programs read it: a printable key is its character;
// Enter 13, Escape 27, Tab 9, Backspace 8; an extended key is a zero
// character followed by its scan code (see keycodes.h).
#pragma once

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hal::keyboard {

// A wait of Poll that lasts until a key comes or a signal wakes the
// program (a resize, a hang-up): it gives nothing for the signal.
inline constexpr int kUntilKey = std::numeric_limits<int>::max();
// A wait of Poll that never waits: only what has come already is read.
inline constexpr int kPollKeyWaitMs = 0;

// Where keys come from: the terminal, or a script in tests.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // A key when one arrives within waitMs milliseconds (kUntilKey: until
  // one comes or a signal), else nothing.
  virtual std::optional<std::string> Poll(int waitMs) = 0;
};
void SetKeySource(KeySource* source);  // nullptr: the scripted queue

// Read a key (the run time's INKEY$ as a prompt's loop uses it): when no
// key is waiting it sleeps until one comes (a resize is redrawn meanwhile),
// so that a program at a prompt uses no CPU and does not wake up until
// there is something to do; a source may give "" when woken without a key.
// Refreshes the screen first.
std::string InKey();
// Wait until a key arrives.
std::string WaitKey();
// A key when one is waiting, else "" at once: it never waits (only the rest
// of a sequence that has begun with an Escape byte is waited for, briefly).
// An empty script gives "" instead of throwing. For loops that print or
// walk a file and look out for the Escape key as they go.
std::string PollKey();
// Whether the key waiting, if any, is Escape (the Escape character or
// `keyEsc`, the installation's Esc key); never waits. Any other key that
// was waiting is taken and dropped, as a check of the keyboard between
// the entries of a list does.
bool EscapeWaiting(const std::string& keyEsc);

// Scripted keys, for tests and headless runs. When the script has run out
// and a program asks for a key, ScriptExhausted is thrown: a test fails with
// a clear message instead of hanging.
class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("key script ran out: the program asked for another key") {}
};
void ScriptKeys(const std::vector<std::string>& keys);  // replaces the queue
void PushKey(const std::string& key);                    // appends one key
// Append every character of text as a key of its own.
void TypeText(const std::string& text);
size_t ScriptedKeysLeft();
// An empty script answers "" to InKey (instead of throwing) this many times
// before it throws; for code that polls InKey in a loop. Default 0.
void SetIdlePollsAllowed(int polls);

}  // namespace hal::keyboard
