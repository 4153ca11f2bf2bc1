// For tests that start an interactive shell. Such a shell takes over job
// control of its terminal; run from a terminal, it would take the terminal
// of whoever runs the tests and leave the test run stopped in the
// background. InOwnTerminal runs the part of a test that starts the shell
// in a child process with a session of its own, whose controlling terminal
// (and standard input, output and error) is a new pseudo-terminal, so that
// nothing of it reaches the caller's terminal.
//
// `body` runs in the child and returns a text for the parent to check
// (assertions made in the child would not count); an exception it throws
// comes back as "exception: ...". The result is std::nullopt when the child
// did not end by itself.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

namespace hal::testing {

template <class Body>
std::optional<std::string> InOwnTerminal(Body body) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return std::nullopt;
  const char* slaveName = ptsname(master);
  int result[2];
  if (!slaveName || pipe2(result, O_CLOEXEC) != 0) {
    close(master);
    return std::nullopt;
  }
  const std::string slave = slaveName;
  // Held open here as well, so that the terminal does not hang up before
  // the child opens it or after it closes it.
  const int held = open(slave.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(master);
    close(result[0]);
    // A new session without a terminal; opening the pseudo-terminal makes
    // it the session's controlling terminal.
    if (setsid() < 0) _exit(120);
    const int tty = open(slave.c_str(), O_RDWR);
    if (tty < 0 || ioctl(tty, TIOCSCTTY, 0) != 0) _exit(121);
    for (int fd = 0; fd <= 2; ++fd) dup2(tty, fd);
    if (tty > 2) close(tty);
    std::string text;
    try {
      text = body();
    } catch (const std::exception& e) {
      text = std::string("exception: ") + e.what();
    } catch (...) {
      text = "exception";
    }
    for (size_t done = 0; done < text.size();) {
      const ssize_t n = write(result[1], text.data() + done, text.size() - done);
      if (n <= 0) _exit(122);
      done += static_cast<size_t>(n);
    }
    std::fflush(nullptr);
    _exit(0);
  }
  close(result[1]);
  if (pid < 0) {
    close(result[0]);
    if (held >= 0) close(held);
    close(master);
    return std::nullopt;
  }
  // Whatever the child writes on its terminal is read and dropped, so that
  // it never waits on a full terminal; the result ends when the child does.
  std::string text;
  pollfd fds[2] = {{master, POLLIN, 0}, {result[0], POLLIN, 0}};
  while (fds[1].fd >= 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    char buffer[4096];
    if (fds[0].revents != 0 && read(master, buffer, sizeof buffer) <= 0) fds[0].fd = -1;
    if (fds[1].revents != 0) {
      const ssize_t n = read(result[0], buffer, sizeof buffer);
      if (n > 0) text.append(buffer, static_cast<size_t>(n));
      else if (n == 0 || errno != EINTR) fds[1].fd = -1;
    }
  }
  close(result[0]);
  int status = 0;
  pid_t done;
  do {
    done = waitpid(pid, &status, 0);
  } while (done < 0 && errno == EINTR);
  if (held >= 0) close(held);
  close(master);
  if (done != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

}  // namespace hal::testing
