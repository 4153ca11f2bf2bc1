// End-to-end runs that record every byte a program sends to its terminal:
// the command runs on a pseudo-terminal of 80 x 25 with the terminal type
// given, and the test types on the other side. For measuring what goes to
// the terminal and for terminals that tmux would not stand in for.
#pragma once

#include <chrono>
#include <map>
#include <string>

namespace hal::e2e {

class PtySession {
 public:
  // Starts `command` (run by /bin/sh in `directory`) with TERM set to
  // `termType` and the extra environment variables.
  PtySession(const std::string& command, const std::string& directory, const std::string& termType,
             const std::map<std::string, std::string>& environment = {});
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  void Type(const std::string& bytes);
  // Reads until `text` has been sent (after byte `from`) and then nothing
  // more for `quiet`; false when the text did not come in time.
  bool WaitFor(const std::string& text, size_t from = 0,
               std::chrono::milliseconds quiet = std::chrono::milliseconds(300),
               std::chrono::milliseconds timeout = std::chrono::seconds(15));
  // Reads until the program has ended; its exit status, or -1 on time-out
  // or when it was killed by a signal.
  int WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(15));
  // Everything sent so far.
  const std::string& Sent() const { return sent_; }

 private:
  bool ReadFor(std::chrono::milliseconds wait);
  int master_ = -1;
  int pid_ = -1;
  int status_ = -1;
  std::string sent_;
};

}  // namespace hal::e2e
