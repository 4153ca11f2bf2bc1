// The keyboard as the programs read it: a printable key is its character;
// Enter 13, Escape 27, Tab 9, Backspace 8; an extended key is a zero
// character followed by its scan code (see keycodes.h).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hal::keyboard {

// Where keys come from: the terminal, or a script in tests.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // A key when one arrives within waitMs milliseconds, else nothing.
  virtual std::optional<std::string> Poll(int waitMs) = 0;
};
void SetKeySource(KeySource* source);  // nullptr: the scripted queue

// Read a key without waiting for long (the run time's INKEY$): when no key
// is waiting it waits briefly (tens of milliseconds, so that a program
// polling at a prompt uses no CPU) and gives "". Refreshes the screen first.
std::string InKey();
// Wait until a key arrives.
std::string WaitKey();
// A key when one is waiting, else "" after at most a millisecond; an empty
// script gives "" instead of throwing. For long loops that look out for
// the Escape key every so many steps.
inline constexpr int kPollKeyWaitMs = 1;
std::string PollKey();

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
