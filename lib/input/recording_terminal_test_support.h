// For tests of the field editors on a real terminal: the program's side
// of a pseudo-terminal is its terminal, the test types on the other side
// and records what the program sends.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "lib/common/shared_common.h"
#include "platform/screen/screen.h"
#include "platform/screen/terminal.h"

namespace hal::testing {

class RecordingTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    Common() = SharedCommon{};
    struct winsize ws {};
    ws.ws_row = 25;
    ws.ws_col = 80;
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &ws), 0);
    setenv("LC_ALL", "C.UTF-8", 1);
    terminal::Options options;
    options.inputFd = slave_;
    options.outputFd = slave_;
    options.termType = "xterm-256color";
    started_ = terminal::Start(options);
  }
  void TearDown() override {
    terminal::Stop();
    unsetenv("LC_ALL");
    close(master_);
    close(slave_);
    screen::Reset();
  }

  // Everything sent until the program has been quiet for a while.
  std::string Drain(int quietMs = 300) {
    std::string out;
    for (;;) {
      struct pollfd pfd {master_, POLLIN, 0};
      if (poll(&pfd, 1, quietMs) <= 0 || !(pfd.revents & POLLIN)) return out;
      char buffer[4096];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return out;
      out.append(buffer, static_cast<size_t>(n));
    }
  }
  void Type(const std::string& bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  int master_ = -1, slave_ = -1;
  bool started_ = false;
};

}  // namespace hal::testing
