#include "platform/screen/terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "platform/screen/unsupported_terminals.h"

namespace hal::terminal {
namespace {

// A recording terminal: the program's side of a pseudo-terminal is its
// terminal; the test reads what is sent to it and types on the other side.
class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    struct winsize ws {};
    ws.ws_row = 25;
    ws.ws_col = 80;
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &ws), 0);
    ASSERT_EQ(tcgetattr(slave_, &original_), 0);
    setenv("LC_ALL", "C.UTF-8", 1);
  }
  void TearDown() override {
    Stop();
    unsetenv("LC_ALL");
    if (master_ >= 0) close(master_);
    close(slave_);
    screen::Reset();
  }

  bool StartOn(const char* type = "xterm-256color", bool colour = true, int gatherMs = Options{}.gatherMs) {
    Options options;
    options.colour = colour;
    options.gatherMs = gatherMs;
    options.inputFd = slave_;
    options.outputFd = slave_;
    options.termType = type;
    bool started = Start(options);
    Drain();
    return started;
  }

  // Everything the program has sent until it has been quiet for a while.
  std::string Drain(int quietMs = 60) { return DrainFrom(master_, quietMs); }
  // Everything sent until `text` has come (what is printed may gather a
  // moment before it is sent) and then nothing for a while.
  std::string DrainUntil(const std::string& text) { return DrainUntilFrom(master_, text); }
  static std::string DrainUntilFrom(int master, const std::string& text) {
    std::string out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
      out += DrainFrom(master);
    } while (out.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline);
    return out;
  }
  static std::string DrainFrom(int master, int quietMs = 60) {
    std::string out;
    for (;;) {
      struct pollfd pfd {master, POLLIN, 0};
      if (poll(&pfd, 1, quietMs) <= 0 || !(pfd.revents & POLLIN)) return out;
      char buffer[4096];
      ssize_t n = read(master, buffer, sizeof buffer);
      if (n <= 0) return out;
      out.append(buffer, static_cast<size_t>(n));
    }
  }

  void Type(const std::string& bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  void Resize(unsigned short rows, unsigned short cols) {
    struct winsize ws {};
    ws.ws_row = rows;
    ws.ws_col = cols;
    ioctl(master_, TIOCSWINSZ, &ws);
    raise(SIGWINCH);  // the pseudo-terminal is not our controlling terminal
  }

  int master_ = -1, slave_ = -1;
  struct termios original_ {};
};

TEST_F(TerminalTest, OnlyWhatChangedIsSent) {
  ASSERT_TRUE(StartOn());
  screen::Put(7, 20, {'X', 0x1E});
  screen::Refresh();
  std::string oneCell = Drain();
  EXPECT_LT(oneCell.size(), 100u);
  EXPECT_NE(oneCell.find('X'), std::string::npos);

  screen::Color(15, 1);
  screen::PrintAt(12, 30, "0123456789");
  std::string text = DrainUntil("0123456789");
  EXPECT_LT(text.size(), 100u);
  EXPECT_NE(text.find("0123456789"), std::string::npos);

  screen::Refresh();
  EXPECT_EQ(Drain(), "");  // nothing changed, nothing sent
}

TEST_F(TerminalTest, CharactersAreTheirPcGlyphs) {
  ASSERT_TRUE(StartOn());
  screen::PrintAt(3, 3, "\xC9\xCD\xBB\x01\x82");
  EXPECT_NE(DrainUntil("\u2554\u2550\u2557\u263A\u00E9").find("\u2554\u2550\u2557\u263A\u00E9"), std::string::npos);
}

TEST_F(TerminalTest, WithoutUtf8FramesUseTheLineDrawingCharacters) {
  setenv("LC_ALL", "C", 1);
  ASSERT_TRUE(StartOn());
  screen::PrintAt(3, 3, "\xDA\xC4\xBF\x82");
  std::string out = DrainUntil("lqk");
  // xterm's line-drawing set is switched in with ESC ( 0; l q k are the
  // corner, line and corner in it; the accented e falls back to e.
  size_t lineSet = out.find("\x1B(0");
  ASSERT_NE(lineSet, std::string::npos);
  EXPECT_NE(out.find("lqk", lineSet), std::string::npos);
  EXPECT_NE(out.find('e'), std::string::npos);
  EXPECT_EQ(out.find("\xE2"), std::string::npos);
}

TEST_F(TerminalTest, ColoursMonochromeAndBoldForBright) {
  struct Case { const char* type; bool colour; const char* expected; const char* what; };
  const Case cases[] = {
      {"xterm-256color", true, "\x1B[93m", "yellow is bright yellow with 16 colours"},
      {"xterm-256color", true, "\x1B[44m", "blue background"},
      {"xterm", true, "\x1B[33m", "yellow is brown with 8 colours ..."},
      {"xterm", true, "\x1B[0;1m", "... made bold"},
      {"xterm-256color", false, "\x1B[0;1m", "monochrome: bright is bold"},
  };
  for (const Case& c : cases) {
    screen::Reset();
    ASSERT_TRUE(StartOn(c.type, c.colour)) << c.what;
    screen::Color(14, 1);
    screen::PrintAt(5, 5, "Y");
    std::string out = DrainUntil("Y");
    EXPECT_NE(out.find(c.expected), std::string::npos) << c.what;
    if (!c.colour) {
      EXPECT_EQ(out.find("\x1B[4"), std::string::npos) << "no colours when monochrome";
    }
    Stop();
  }
}

TEST_F(TerminalTest, RawModeWhileRunningAndTheOldModesAfterStop) {
  ASSERT_TRUE(StartOn());
  struct termios running {};
  ASSERT_EQ(tcgetattr(slave_, &running), 0);
  EXPECT_EQ(running.c_lflag & (ICANON | ECHO | ISIG), 0u);
  EXPECT_EQ(running.c_iflag & (IXON | ICRNL), 0u);
  Stop();
  EXPECT_FALSE(Active());
  struct termios after {};
  ASSERT_EQ(tcgetattr(slave_, &after), 0);
  EXPECT_EQ(after.c_lflag, original_.c_lflag);
  EXPECT_EQ(after.c_iflag, original_.c_iflag);
  EXPECT_EQ(after.c_oflag, original_.c_oflag);
  EXPECT_EQ(screen::CurrentFrontEnd(), nullptr);
}

// Handing the terminal to the next program of a chain puts the modes back
// but stays on the alternate screen; a program that ends after all (a
// chain that failed) still leaves it when it stops.
TEST_F(TerminalTest, HandOverKeepsTheScreenAndStopAfterItLeavesIt) {
  const std::string leaveAlternate = "\x1b[?1049l";
  ASSERT_TRUE(StartOn());
  screen::PrintAt(1, 1, "MENU");
  DrainUntil("MENU");
  HandOver();
  EXPECT_FALSE(Active());
  EXPECT_EQ(Drain().find(leaveAlternate), std::string::npos);
  struct termios after {};
  ASSERT_EQ(tcgetattr(slave_, &after), 0);
  EXPECT_EQ(after.c_lflag, original_.c_lflag);
  Stop();
  EXPECT_NE(Drain().find(leaveAlternate), std::string::npos);
  Stop();  // only once
  EXPECT_EQ(Drain(), "");
}

TEST_F(TerminalTest, KeysTypedOnTheTerminal) {
  ASSERT_TRUE(StartOn());
  struct Case { std::string bytes; std::string key; const char* what; };
  const Case cases[] = {
      {"a", "a", "a letter"},
      {"\r", keys::kEnter, "Enter"},
      {"\x03", "\x03", "Ctrl+C is a key, not an interrupt"},
      {"\x1A", "\x1A", "Ctrl+Z is a key, not a suspend"},
      {"\x7F", keys::kBackspace, "Backspace"},
      {"\x1B[A", keys::kUp, "Up"},
      {"\x1B[1;5H", keys::kCtrlHome, "Ctrl+Home"},
      {"\x1B[24~", keys::kF12, "F12"},
      {"\xC3\xA9", "\x82", "e acute"},
      {"\x1B", keys::kEsc, "Escape alone"},
  };
  for (const Case& c : cases) {
    Type(c.bytes);
    // One read without waiting answers, even for a lone Escape: its delay
    // is shorter than the wait of the read.
    EXPECT_EQ(keyboard::InKey(), c.key) << c.what;
  }
  EXPECT_EQ(keyboard::PollKey(), "");
  Type("xy");
  EXPECT_EQ(keyboard::WaitKey(), "x");
  EXPECT_EQ(keyboard::WaitKey(), "y");
}

TEST_F(TerminalTest, AHangUpEndsTheWaitForAKey) {
  ASSERT_TRUE(StartOn());
  raise(SIGHUP);
  EXPECT_THROW(keyboard::WaitKey(), TerminalGone);
  Stop();

  // The other end closed: the read fails.
  ASSERT_TRUE(StartOn());
  close(master_);
  master_ = -1;
  EXPECT_THROW(keyboard::WaitKey(), TerminalGone);
  screen::PrintAt(1, 1, "still safe to print");
  Stop();
  EXPECT_FALSE(Active());
}

TEST_F(TerminalTest, ASmallWindowGetsAMessageAndAResizeRedraws) {
  ASSERT_TRUE(StartOn());
  screen::PrintAt(4, 4, "HELLO");
  DrainUntil("HELLO");
  Resize(20, 60);
  EXPECT_EQ(keyboard::PollKey(), "");
  std::string small = Drain();
  EXPECT_NE(small.find("please make the window larger"), std::string::npos) << small;
  Type("q");  // typed blind: dropped
  for (int look = 0; look < 20; ++look) {
    EXPECT_EQ(keyboard::PollKey(), "");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Resize(30, 100);
  EXPECT_EQ(keyboard::PollKey(), "");
  EXPECT_NE(Drain().find("HELLO"), std::string::npos);
  Type("k");
  EXPECT_EQ(keyboard::InKey(), "k");
}

TEST_F(TerminalTest, SuspendHandsOverTheTerminalAndResumeRedrawsEverything) {
  ASSERT_TRUE(StartOn());
  screen::PrintAt(2, 2, "KEPT");
  DrainUntil("KEPT");
  Suspend();
  struct termios shell {};
  ASSERT_EQ(tcgetattr(slave_, &shell), 0);
  EXPECT_EQ(shell.c_lflag, original_.c_lflag);
  screen::PrintAt(3, 2, "DRAWN LATER");
  Drain();
  Resume();
  std::string out = Drain();
  EXPECT_NE(out.find("KEPT"), std::string::npos);
  EXPECT_NE(out.find("DRAWN LATER"), std::string::npos);
  struct termios running {};
  ASSERT_EQ(tcgetattr(slave_, &running), 0);
  EXPECT_EQ(running.c_lflag & ICANON, 0u);
}

// The descriptors open in this process, each with whether it is
// close-on-exec.
std::map<int, bool> OpenDescriptors() {
  std::map<int, bool> fds;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(entry.path().filename().string());
    const int flags = fcntl(fd, F_GETFD);
    if (flags >= 0) fds[fd] = (flags & FD_CLOEXEC) != 0;
  }
  return fds;
}

// What the terminal opens stays with this program: the next program of a
// chain, a print command or a shell started meanwhile never receives it.
TEST_F(TerminalTest, TheTerminalsOwnDescriptorsAreCloseOnExec) {
  const std::map<int, bool> before = OpenDescriptors();
  ASSERT_TRUE(StartOn());
  int opened = 0;
  for (const auto& [fd, closeOnExec] : OpenDescriptors()) {
    if (before.count(fd)) continue;
    ++opened;
    EXPECT_TRUE(closeOnExec) << "descriptor " << fd;
  }
  EXPECT_GT(opened, 0);
}

TEST_F(TerminalTest, NotATerminalStaysHeadless) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  Options options;
  options.inputFd = fds[0];
  options.outputFd = fds[1];
  EXPECT_FALSE(Start(options));
  EXPECT_FALSE(Active());
  EXPECT_EQ(screen::CurrentFrontEnd(), nullptr);
  close(fds[0]);
  close(fds[1]);
}

TEST_F(TerminalTest, TheTerminalIsPutBackHoweverTheProgramEnds) {
  enum class Ending { Exit, Terminate, Abort, Crash };
  struct Case { Ending ending; int signal; const char* what; };
  const Case cases[] = {
      {Ending::Exit, 0, "exit without Stop"},
      {Ending::Terminate, SIGTERM, "killed"},
      {Ending::Abort, SIGABRT, "aborted (an uncaught exception)"},
      {Ending::Crash, SIGSEGV, "crashed"},
  };
  for (const Case& c : cases) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Options options;
      options.inputFd = slave_;
      options.outputFd = slave_;
      options.termType = "xterm-256color";
      if (!Start(options)) _exit(99);
      switch (c.ending) {
        case Ending::Exit: std::exit(3);
        case Ending::Terminate: raise(SIGTERM); break;
        case Ending::Abort: std::abort();
        case Ending::Crash: raise(SIGSEGV); break;
      }
      _exit(98);
    }
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) Drain(20);
    Drain();
    if (c.signal == 0) {
      ASSERT_TRUE(WIFEXITED(status)) << c.what;
      EXPECT_EQ(WEXITSTATUS(status), 3) << c.what;
    } else {
      ASSERT_TRUE(WIFSIGNALED(status)) << c.what;
      EXPECT_EQ(WTERMSIG(status), c.signal) << c.what;
    }
    struct termios after {};
    ASSERT_EQ(tcgetattr(slave_, &after), 0);
    EXPECT_EQ(after.c_lflag, original_.c_lflag) << c.what;
    EXPECT_EQ(after.c_iflag, original_.c_iflag) << c.what;
  }
}

double ThreadCpuSeconds() {
  struct rusage usage {};
  getrusage(RUSAGE_THREAD, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A program waiting for a key sleeps until the key comes: no CPU worth
// measuring, and no wake-up but the one for the key.
TEST_F(TerminalTest, WaitingForAKeySleepsUntilTheKeyComes) {
  static constexpr int kWaitSeconds = 2;
  ASSERT_TRUE(StartOn());
  screen::PrintAt(1, 1, "Waiting");
  screen::SetCursorVisible(true);
  DrainUntil("Waiting");
  std::thread typist([this] {
    std::this_thread::sleep_for(std::chrono::seconds(kWaitSeconds));
    Type("z");
  });
  const unsigned long wakeUpsBefore = WaitWakeUps();
  double before = ThreadCpuSeconds();
  std::string key = keyboard::WaitKey();
  double used = ThreadCpuSeconds() - before;
  const unsigned long wakeUps = WaitWakeUps() - wakeUpsBefore;
  typist.join();
  EXPECT_EQ(key, "z");
  EXPECT_LT(used, 0.05 * kWaitSeconds) << "CPU seconds used while waiting " << kWaitSeconds << " seconds for a key";
  EXPECT_LE(wakeUps, 2u) << "wake-ups while waiting " << kWaitSeconds << " seconds for a key";
  RecordProperty("wait_seconds", kWaitSeconds);
  RecordProperty("wake_ups_while_waiting", static_cast<int>(wakeUps));
}

// A resize while the program sleeps waiting for a key wakes it to redraw
// the screen at once; the wait then goes on for the key.
TEST_F(TerminalTest, AResizeWhileWaitingForAKeyRedrawsAtOnce) {
  ASSERT_TRUE(StartOn());
  screen::PrintAt(4, 4, "HELLO");
  DrainUntil("HELLO");
  const pthread_t waiting = pthread_self();
  std::string redrawn;
  std::thread other([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    struct winsize ws {};
    ws.ws_row = 30;
    ws.ws_col = 100;
    ioctl(master_, TIOCSWINSZ, &ws);
    pthread_kill(waiting, SIGWINCH);
    for (int look = 0; look < 100 && redrawn.find("HELLO") == std::string::npos; ++look) redrawn += Drain(20);
    Type("k");
  });
  const std::string key = keyboard::WaitKey();
  other.join();
  EXPECT_EQ(key, "k");
  EXPECT_NE(redrawn.find("HELLO"), std::string::npos);
}

// The check that lists and searches make between entries reads what was
// typed on the terminal and never waits, except briefly for the rest of a
// sequence that an Escape byte began.
TEST_F(TerminalTest, TheCheckThatNeverWaitsSeesWhatWasTyped) {
  ASSERT_TRUE(StartOn());
  const unsigned long wakeUpsBefore = WaitWakeUps();
  for (int look = 0; look < 50; ++look) EXPECT_EQ(keyboard::PollKey(), "");
  EXPECT_EQ(WaitWakeUps(), wakeUpsBefore) << "a check with nothing typed waited";

  struct Case { std::string bytes; std::string key; const char* what; };
  const Case cases[] = {
      {"q", "q", "a letter"},
      {"\x1B", keys::kEsc, "Escape alone"},
      {"\x1B[B", keys::kDown, "a whole sequence"},
  };
  for (const Case& c : cases) {
    Type(c.bytes);
    std::string key;
    // The typed bytes reach the terminal's side a moment later.
    for (int look = 0; look < 400 && key.empty(); ++look) {
      key = keyboard::PollKey();
      if (key.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(key, c.key) << c.what;
  }
  Type("x");
  bool escape = false;
  for (int look = 0; look < 40 && !escape; ++look) {
    escape = keyboard::EscapeWaiting(keys::kEsc);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(escape) << "another key is not Escape";
  EXPECT_EQ(keyboard::PollKey(), "") << "the other key was taken by the check";
  Type("\x1B");
  for (int look = 0; look < 400 && !escape; ++look) {
    escape = keyboard::EscapeWaiting(keys::kEsc);
    if (!escape) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(escape);
}

// The next program of a chain starts from the screen as the last one left
// it, which the terminal shows already: only what differs is sent. A
// terminal that was not handed over, or another one, is painted afresh.
TEST_F(TerminalTest, AChainedProgramSendsOnlyWhatDiffersFromTheScreenHandedOn) {
  auto paintMenu = [] {
    screen::Color(7, 1);
    screen::Cls();
    for (int row = 2; row <= 22; row += 2) screen::PrintAt(row, 10, "MENU LINE " + std::to_string(row));
  };
  int other = -1, otherSlave = -1;
  struct winsize ws {};
  ws.ws_row = 25;
  ws.ws_col = 80;
  ASSERT_EQ(openpty(&other, &otherSlave, nullptr, nullptr, &ws), 0);
  enum class Then { Chain, StopAndStart, ChainToAnotherTerminal, ChainFailedChangedAndChainedAgain };
  struct Case { Then then; bool repainted; const char* what; };
  const Case cases[] = {
      {Then::Chain, false, "handed over to the next program"},
      {Then::StopAndStart, true, "stopped, then started anew"},
      {Then::ChainToAnotherTerminal, true, "handed over, the next program on another terminal"},
      {Then::ChainFailedChangedAndChainedAgain, true, "handed over, changed without the terminal, handed over again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screen::Reset();
    ASSERT_TRUE(StartOn());
    paintMenu();
    const size_t freshPaint = DrainUntil("MENU LINE 22").size();
    screen::Put(24, 1, {'Z', 0x1F});  // not yet shown: the hand-over shows it
    if (c.then == Then::StopAndStart) {
      Stop();
    } else {
      HandOver();
      EXPECT_NE(Drain().find('Z'), std::string::npos);
      if (c.then == Then::ChainFailedChangedAndChainedAgain) {
        screen::PrintAt(20, 1, "NOT SHOWN");
        HandOver();
      }
    }
    Drain();
    const bool elsewhere = c.then == Then::ChainToAnotherTerminal;
    Options options;
    options.inputFd = options.outputFd = elsewhere ? otherSlave : slave_;
    options.termType = "xterm-256color";
    ASSERT_TRUE(Start(options));
    screen::PrintAt(12, 30, "DASK");
    const std::string sent = DrainUntilFrom(elsewhere ? other : master_, "DASK");
    EXPECT_NE(sent.find("DASK"), std::string::npos);
    EXPECT_EQ(sent.find("MENU LINE") != std::string::npos, c.repainted) << sent.size() << " bytes";
    // The switch to the alternate screen, which clears it on some
    // terminals, is not sent again to a terminal that was handed on.
    EXPECT_EQ(sent.find("\x1b[?1049h") != std::string::npos, c.repainted);
    if (!c.repainted) {
      EXPECT_LT(sent.size(), 200u) << sent;  // the terminal set-up and the change
      RecordProperty("fresh_paint_bytes", static_cast<int>(freshPaint));
      RecordProperty("chained_change_bytes", static_cast<int>(sent.size()));
    }
    Stop();
  }
  close(other);
  close(otherSlave);
}

// Long enough that nothing gathered is sent by the time: only the points
// where a person looks send it.
constexpr int kGatherUntilLooked = 600000;

// A screen drawn in many writes of several colours between two looks of a
// person goes out as one update: no more than the same screen shown at once.
TEST_F(TerminalTest, AScreenDrawnInManyWritesGoesOutAsOneUpdate) {
  auto drawForm = [] {
    for (int row = 2; row <= 22; ++row) {
      screen::Color(11, 1);
      screen::PrintAt(row, 1, "\xBA");
      screen::Color(15, 1);
      screen::PrintAt(row, 3, "Field " + std::to_string(row));
      screen::Color(11, 1);
      screen::PrintAt(row, 40, "\xB3");
      screen::Color(14, 4);
      screen::PrintAt(row, 42, "value " + std::to_string(row));
      screen::Color(11, 1);
      screen::PrintAt(row, 79, "\xBA");
    }
  };
  auto sentFor = [&](bool writeByWrite) {
    screen::Reset();
    EXPECT_TRUE(StartOn("xterm-256color", true, kGatherUntilLooked));
    screen::Color(7, 1);
    screen::Cls();
    screen::Refresh();
    Drain();
    screen::FrontEnd* terminal = screen::CurrentFrontEnd();
    if (!writeByWrite) screen::SetFrontEnd(nullptr);  // into the buffer only, shown below at once
    drawForm();
    screen::SetFrontEnd(terminal);
    screen::Refresh();
    const std::string sent = DrainUntil("value 22");
    Stop();
    EXPECT_NE(sent.find("Field 22"), std::string::npos);
    return sent.size();
  };
  const size_t writeByWrite = sentFor(true);
  const size_t atOnce = sentFor(false);
  EXPECT_LE(writeByWrite, atOnce) << "the colours were sent again for every write";
  RecordProperty("form_write_by_write_bytes", static_cast<int>(writeByWrite));
  RecordProperty("form_at_once_bytes", static_cast<int>(atOnce));
}

// What has gathered is sent at every point where a person could look or
// answer, and before what follows it there: the bell after the text, the
// shell's screen and the next program after the screen they leave.
TEST_F(TerminalTest, EveryPointWhereAPersonLooksSendsWhatHasGathered) {
  const std::string leaveAlternate = "\x1b[?1049l";
  struct Case { const char* what; std::function<void()> look; std::string after; };
  const Case cases[] = {
      {"a refresh", [] { screen::Refresh(); }, ""},
      {"a check for a key", [] { EXPECT_EQ(keyboard::PollKey(), ""); }, ""},
      {"a wait for a key", [this] { Type("k"); EXPECT_EQ(keyboard::InKey(), "k"); }, ""},
      {"a beep", [] { screen::Beep(); }, "\a"},
      {"a shell", [] { Suspend(); }, ""},
      {"a hand-over", [] { HandOver(); }, ""},
      {"the end", [] { Stop(); }, leaveAlternate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screen::Reset();
    ASSERT_TRUE(StartOn("xterm-256color", true, kGatherUntilLooked));
    screen::PrintAt(5, 5, "GATHERED");
    EXPECT_EQ(Drain(), "") << "sent before anyone looked";
    c.look();
    const std::string sent = Drain();
    const size_t text = sent.find("GATHERED");
    EXPECT_NE(text, std::string::npos);
    if (!c.after.empty()) {
      EXPECT_LT(text, sent.find(c.after));
    }
    Resume();
    Stop();
    Drain();
  }
}

// Text printed by a program that then works on without reading the
// keyboard shows by itself, and a line that keeps changing meanwhile is
// seen moving on, not only at its end.
TEST_F(TerminalTest, WhatIsPrintedShowsWhileTheProgramWorksOn) {
  ASSERT_TRUE(StartOn());
  screen::PrintAt(3, 3, "Please wait");
  EXPECT_NE(DrainUntil("Please wait").find("Please wait"), std::string::npos);

  // Each stage's word differs from the others' in every column; the
  // counter below changes all the time.
  const char* stages[] = {"ALPHA", "BRAVO", "COMET"};
  int record = 0;
  for (const char* stage : stages) {
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(200)) {
      screen::PrintAt(10, 1, stage);
      screen::PrintAt(11, 1, "Record " + std::to_string(++record));
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  const std::string sent = DrainUntil("COMET");
  const size_t alpha = sent.find("ALPHA"), bravo = sent.find("BRAVO"), comet = sent.find("COMET");
  ASSERT_NE(alpha, std::string::npos) << "the first stage was never shown";
  ASSERT_NE(bravo, std::string::npos) << "the second stage was never shown";
  ASSERT_NE(comet, std::string::npos);
  EXPECT_LT(alpha, bravo);
  EXPECT_LT(bravo, comet);
}

// A terminal whose type cannot show the screen is refused before anything
// is sent, with word of which type and how to set one that works.
TEST_F(TerminalTest, AnUnsupportedTerminalTypeIsRefusedWithNothingSent) {
  for (const auto& c : testing::kUnsupportedTypes) {
    SCOPED_TRACE(c.type);
    Options options;
    options.inputFd = slave_;
    options.outputFd = slave_;
    options.termType = c.type;
    try {
      Start(options);
      ADD_FAILURE() << "started on an unsupported terminal";
    } catch (const UnsupportedTerminal& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find(std::string("\"") + c.type + "\""), std::string::npos) << text;
      EXPECT_NE(text.find(c.reason), std::string::npos) << text;
      EXPECT_NE(text.find("TERM=xterm-256color"), std::string::npos) << text;
    }
    EXPECT_FALSE(Active());
    EXPECT_EQ(Drain(), "");
    struct termios after {};
    ASSERT_EQ(tcgetattr(slave_, &after), 0);
    EXPECT_EQ(after.c_lflag, original_.c_lflag);
    EXPECT_EQ(after.c_iflag, original_.c_iflag);
  }
}

}  // namespace
}  // namespace hal::terminal
