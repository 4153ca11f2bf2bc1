/*
 * Runs a command on a pseudo-terminal and gathers its output in one growing string. Output is read
 * only inside the two waiting methods, which both go through ReadFor; Type writes to the same
 * descriptor. The exit status doubles as the mark of whether the child has been reaped, which the
 * destructor relies on.
 */
#include "tools/e2e/pty_session.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace hal::e2e {

PtySession::PtySession(const std::string& command, const std::string& directory, const std::string& termType,
                       const std::map<std::string, std::string>& environment) {
  struct winsize ws {};
  ws.ws_row = 25;
  ws.ws_col = 80;
  pid_ = forkpty(&master_, nullptr, nullptr, &ws);
  if (pid_ < 0) throw std::runtime_error("no pseudo-terminal");
  if (pid_ == 0) {
    // From here on this is the child, so the test's own environment and directory stay unchanged.
    setenv("TERM", termType.c_str(), 1);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    if (chdir(directory.c_str()) != 0) _exit(126);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit leaves without running the exit handlers copied from the
    // test process.
    _exit(127);
  }
}

PtySession::~PtySession() {
  // Status -1 means not reaped yet. Once reaped, the pid may belong to another process and must
  // not be signalled.
  if (pid_ > 0 && status_ == -1) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

void PtySession::Type(const std::string& bytes) {
  if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    throw std::runtime_error("typing on the pseudo-terminal failed");
}

// Reads what comes within `wait`; false when nothing came.
bool PtySession::ReadFor(std::chrono::milliseconds wait) {
  struct pollfd pfd {master_, POLLIN, 0};
  if (poll(&pfd, 1, static_cast<int>(wait.count())) <= 0) return false;
  char buffer[4096];
  const ssize_t n = read(master_, buffer, sizeof buffer);
  // Linux reports an error here once the program's side is closed, so the end of output also
  // counts as nothing read.
  if (n <= 0) return false;
  sent_.append(buffer, static_cast<size_t>(n));
  return true;
}

bool PtySession::WaitFor(const std::string& text, size_t from, std::chrono::milliseconds quiet,
                         std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Searches the whole text from `from` each time, so a text split over two reads is still found.
  while (sent_.find(text, from) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    ReadFor(std::chrono::milliseconds(50));
  }
  while (ReadFor(quiet)) {
  }
  return true;
}

int PtySession::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Reading between the checks keeps the program from blocking on a full terminal buffer before
    // it can exit.
    ReadFor(std::chrono::milliseconds(20));
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // Collects output that was still buffered when the program ended.
      while (ReadFor(std::chrono::milliseconds(20))) {
      }
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      if (status_ == -1) status_ = -2;  // ended by a signal: not to be killed again
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (std::chrono::steady_clock::now() > deadline) return -1;
  }
}

}  // namespace hal::e2e
