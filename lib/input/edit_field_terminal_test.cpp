// The field editor on a real terminal: the program's side of a
// pseudo-terminal is its terminal, the test types on the other side and
// records what the program sends.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "lib/common/shared_common.h"
#include "lib/input/edit_field.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"
#include "platform/screen/terminal.h"

namespace hal {
namespace {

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

TEST_F(RecordingTerminal, OneTypedCharacterSendsOnlyAFewBytes) {
  if (!started_) GTEST_SKIP() << "curses cannot drive a pseudo-terminal here";
  screen::Color(7, 1);
  screen::Cls();
  screen::PrintAt(3, 1, "Customer code:");
  std::string text = "AB", exitKey;
  std::thread field([&] {
    ExitKeys exitKeys = ExitKeys::kEndInput;
    EditField(3, 16, 8, true, false, false, Masking::kShown, exitKeys, 8, exitKey, text);
  });
  Drain();  // the first drawing of the screen and the field
  Type("c");
  const std::string sent = Drain();
  Type("\r");
  field.join();

  EXPECT_NE(sent.find('C'), std::string::npos) << "the typed letter in upper case";
  EXPECT_LT(sent.size(), 100u) << "only the changed cell and the cursor are sent";
  EXPECT_EQ(text, "ABC");
  EXPECT_EQ(exitKey, "");
}

}  // namespace
}  // namespace hal
