// End-to-end tests in a real terminal: a program runs in a detached tmux
// session of 80 x 25; tests type keys with send-keys and read the screen
// with capture-pane.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace hal::e2e {

class TmuxSession {
 public:
  // Starts `command` (run by /bin/sh in `directory`) with the extra
  // environment variables. Each session has its own tmux server socket.
  TmuxSession(const std::string& command, const std::string& directory,
              const std::map<std::string, std::string>& environment = {});
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys in tmux's names ("Escape", "Enter", "F2", "Up") or literal text.
  void SendKeys(const std::string& keys);
  void TypeText(const std::string& text);

  // The screen as 25 lines of text.
  std::vector<std::string> Screen() const;
  std::string ScreenText() const;  // lines joined with "\n"

  // Waits until the screen shows `text`; false on time-out.
  bool WaitFor(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;
  // Waits until the program in the session has ended; false on time-out.
  bool WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;

 private:
  std::string Tmux(const std::string& arguments) const;
  std::string socket_;
  std::string session_ = "hal";
};

// Quotes a text for /bin/sh.
std::string ShellQuote(const std::string& text);

}  // namespace hal::e2e
