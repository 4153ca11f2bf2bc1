#include "platform/screen/terminal.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <clocale>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/keyboard/key_decoder.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/cp437.h"
#include "platform/screen/screen.h"
#include "platform/screen/terminal_colours.h"

namespace hal::terminal {
namespace {

// How long the rest of an escape sequence may take after its Escape: short,
// so that the Esc key answers at once.
constexpr int kEscapeDelayMs = 25;
// How long a wait sleeps while the terminal belongs to a child program.
constexpr int kSuspendedPollMs = 30;

// How many times a wait for keys has woken up: for measurements.
unsigned long gWakeUps = 0;

// Set by signal handlers, acted on by the front end.
volatile std::sig_atomic_t gResized = 0;
volatile std::sig_atomic_t gHungUp = 0;
volatile std::sig_atomic_t gContinued = 0;

// What a fatal-signal handler needs to put the terminal back, prepared at
// start-up (a handler may only call async-signal-safe functions).
volatile std::sig_atomic_t gRestoreArmed = 0;
int gRestoreInFd = -1, gRestoreOutFd = -1;
struct termios gSavedModes {};
char gRestoreText[256];
size_t gRestoreLength = 0;

constexpr int kFatalSignals[] = {SIGTERM, SIGQUIT, SIGINT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr int kWatchedSignals[] = {SIGWINCH, SIGHUP, SIGCONT};

void RestoreFromSignal() {
  if (!gRestoreArmed) return;
  gRestoreArmed = 0;
  if (gRestoreLength > 0) {
    ssize_t ignored = write(gRestoreOutFd, gRestoreText, gRestoreLength);
    (void)ignored;
  }
  tcsetattr(gRestoreInFd, TCSANOW, &gSavedModes);
}

void OnFatalSignal(int sig) {
  RestoreFromSignal();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void OnWatchedSignal(int sig) {
  if (sig == SIGWINCH) gResized = 1;
  if (sig == SIGHUP) gHungUp = 1;
  if (sig == SIGCONT) gContinued = 1;
}

std::string Capability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

// The variable that tells the next program of a chain that its terminal
// shows the screen handed on with the block; it names the terminal device,
// so that a stray or stale value for another terminal is ignored.
constexpr char kHandedScreenVariable[] = "HALDOREN_TERMINAL_SCREEN";

std::string TerminalIdentity(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return {};
  return std::to_string(static_cast<unsigned long long>(st.st_rdev)) + ":" +
         std::to_string(static_cast<unsigned long long>(st.st_ino));
}

// Reads and removes the variable: true when it names this terminal.
bool TakeHandedScreen(int outputFd) {
  const char* value = std::getenv(kHandedScreenVariable);
  const std::string handed = value ? value : "";
  unsetenv(kHandedScreenVariable);
  return !handed.empty() && handed == TerminalIdentity(outputFd);
}

// A terminal type as it may be shown in a message: printable and short.
std::string Shown(const char* text) {
  std::string out;
  for (const char* p = text; *p && out.size() < 40; ++p)
    out += (*p > ' ' && *p < 0x7F) ? *p : '?';
  return out;
}

// Why the screen cannot be shown on a terminal of this type; "" when it can.
std::string TypeProblem(const char* type, int outputFd) {
  const char* name = type ? type : std::getenv("TERM");
  const std::string remedy =
      " Set a terminal type that is supported, for example TERM=xterm-256color or TERM=linux,"
      " and start again.";
  if (name == nullptr || *name == '\0') return "No terminal type is set (TERM is empty)." + remedy;
  TERMINAL* before = cur_term;
  int status = 0;
  if (setupterm(const_cast<char*>(name), outputFd, &status) != OK) {
    set_curterm(before);
    return "The terminal type \"" + Shown(name) + "\" is not supported: it is not known on this system." +
           remedy;
  }
  char* cup = tigetstr(const_cast<char*>("cup"));
  const bool placesCursor = cup != nullptr && cup != reinterpret_cast<char*>(-1) &&
                            tigetflag(const_cast<char*>("hc")) <= 0 &&
                            tigetflag(const_cast<char*>("gn")) <= 0;
  TERMINAL* probe = set_curterm(before);
  del_curterm(probe);
  if (!placesCursor)
    return "The terminal type \"" + Shown(name) + "\" is not supported: it cannot place the cursor." + remedy;
  return {};
}

class Terminal final : public screen::FrontEnd, public keyboard::KeySource {
 public:
  bool Open(const Options& options);
  // keepScreen: stay on the alternate screen for the next program.
  void Close(bool keepScreen = false);
  void Suspend();
  void Resume();

  void Present(const uint8_t* video, int cursorRow, int cursorCol, bool cursorVisible) override;
  void Flush() override;
  void Bell() override;
  std::optional<std::string> Poll(int waitMs) override;

  ~Terminal() override { StopSender(); }

 private:
  using Clock = std::chrono::steady_clock;
  bool Drawable() const { return screen_ != nullptr && !suspended_ && !gHungUp; }
  void TakeSignals();
  void FitToWindow();
  void DrawCell(WINDOW* window, int row, int col, uint8_t ch, uint8_t attr);
  void TakeAsShown(const uint8_t* video);
  void DiscardSetUpOutput();
  void ShowTooSmall();
  std::optional<std::string> TakeKey(bool complete);
  int ReadSome(int waitMs);
  void ReadWaiting();
  void InstallSignals();
  void RestoreSignals();
  // Sending what has gathered (the lock held).
  void Send();
  void SendGathered() {
    if (unsent_) Send();
  }
  void StartSender();
  void StopSender();
  void SenderLoop();

  SCREEN* screen_ = nullptr;
  FILE* out_ = nullptr;
  FILE* in_ = nullptr;
  int inFd_ = -1, outFd_ = -1;

 public:
  int OutputFd() const { return outFd_; }
  // Whether the terminal shows the buffer as last presented.
  bool ShowsBuffer() const { return Drawable() && !tooSmall_ && shownValid_; }

 private:
  bool utf8_ = true;
  bool suspended_ = false;
  bool tooSmall_ = false;
  screen::ColourDepth depth_ = screen::ColourDepth::Mono;
  std::string previousCtype_;

  std::array<uint8_t, screen::kVideoBytes> shown_{};
  bool shownValid_ = false;
  int shownCursorRow_ = -1, shownCursorCol_ = -1;
  int shownCursorVisible_ = -1;

  keyboard::KeyDecoder decoder_;
  std::string pending_;

  // Curses is used from the program and from the sender, which sends what
  // has gathered once the gathering time has passed; every use holds the
  // lock.
  std::mutex lock_;
  std::condition_variable wake_;
  std::thread sender_;
  bool stopSender_ = false;
  bool unsent_ = false;          // changes are in curses, not yet sent
  Clock::time_point sendBy_{};   // when they are sent at the latest
  // How long changes may gather while output keeps coming: short enough
  // that a person sees no delay and a progress line moves on at a readable
  // pace, long enough that a screen drawn in many writes goes out as one.
  Clock::duration gatherTime_{};
  int wantedCursorVisible_ = 0;  // the cursor's visibility as of the next update

  struct sigaction oldFatal_[std::size(kFatalSignals)] {};
  struct sigaction oldWatched_[std::size(kWatchedSignals)] {};
};

Terminal& TheTerminal() {
  static Terminal terminal;
  return terminal;
}

bool gAtExitRegistered = false;

void InstallHandler(int sig, void (*handler)(int), struct sigaction* old, int flags) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = flags;
  sigaction(sig, &sa, old);
}

void Terminal::InstallSignals() {
  for (size_t i = 0; i < std::size(kFatalSignals); ++i)
    InstallHandler(kFatalSignals[i], OnFatalSignal, &oldFatal_[i], 0);
  // No SA_RESTART: a wait for a key wakes up at once to redraw or to end.
  for (size_t i = 0; i < std::size(kWatchedSignals); ++i)
    InstallHandler(kWatchedSignals[i], OnWatchedSignal, &oldWatched_[i], 0);
}

void Terminal::RestoreSignals() {
  for (size_t i = 0; i < std::size(kFatalSignals); ++i) sigaction(kFatalSignals[i], &oldFatal_[i], nullptr);
  for (size_t i = 0; i < std::size(kWatchedSignals); ++i)
    sigaction(kWatchedSignals[i], &oldWatched_[i], nullptr);
}

bool Terminal::Open(const Options& options) {
  const bool handedOn = TakeHandedScreen(options.outputFd);
  if (!isatty(options.inputFd) || !isatty(options.outputFd)) return false;
  struct termios modes {};
  if (tcgetattr(options.inputFd, &modes) != 0) return false;
  std::string problem = TypeProblem(options.termType, options.outputFd);
  if (!problem.empty()) throw UnsupportedTerminal(problem);

  const char* ctype = std::setlocale(LC_CTYPE, nullptr);
  previousCtype_ = ctype ? ctype : "C";
  std::setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

  // The copies are close-on-exec: neither the next program of a chain, nor
  // a print command or the command shell, may receive them.
  int inCopy = fcntl(options.inputFd, F_DUPFD_CLOEXEC, 0);
  int outCopy = fcntl(options.outputFd, F_DUPFD_CLOEXEC, 0);
  in_ = inCopy >= 0 ? fdopen(inCopy, "r") : nullptr;
  out_ = outCopy >= 0 ? fdopen(outCopy, "w") : nullptr;
  if (in_ == nullptr || out_ == nullptr) {
    if (in_) std::fclose(in_); else if (inCopy >= 0) close(inCopy);
    if (out_) std::fclose(out_); else if (outCopy >= 0) close(outCopy);
    in_ = out_ = nullptr;
    std::setlocale(LC_CTYPE, previousCtype_.c_str());
    return false;
  }

  gSavedModes = modes;
  gRestoreInFd = options.inputFd;
  gRestoreOutFd = options.outputFd;
  gResized = 0;
  gHungUp = 0;
  gContinued = 0;
  // Our handlers go in before curses starts, so that it keeps its own out.
  InstallSignals();

  screen_ = newterm(options.termType, out_, in_);
  if (screen_ == nullptr) {
    RestoreSignals();
    std::fclose(in_);
    std::fclose(out_);
    in_ = out_ = nullptr;
    std::setlocale(LC_CTYPE, previousCtype_.c_str());
    return false;
  }
  set_term(screen_);
  inFd_ = options.inputFd;
  outFd_ = options.outputFd;
  // Handed on, the terminal is set up already, as the previous program set
  // it up the same way: what curses has gathered to send for its set-up is
  // let go. Its switch to the alternate screen, sent again, would make some
  // terminals clear the screen that this program takes as shown.
  if (handedOn) DiscardSetUpOutput();

  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // keys are decoded by our own table
  meta(stdscr, TRUE);
  typeahead(-1);          // draw in full even while keys are waiting
  scrollok(stdscr, FALSE);
  set_escdelay(kEscapeDelayMs);

  depth_ = screen::ColourDepth::Mono;
  if (options.colour && has_colors() && start_color() == OK) {
    if (COLORS >= 16 && COLOR_PAIRS >= screen::PairCount(screen::ColourDepth::Sixteen))
      depth_ = screen::ColourDepth::Sixteen;
    else if (COLORS >= 8 && COLOR_PAIRS >= screen::PairCount(screen::ColourDepth::Eight))
      depth_ = screen::ColourDepth::Eight;
  }
  if (depth_ != screen::ColourDepth::Mono) {
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (int pair = 1; pair < screen::PairCount(depth_); ++pair) {
      int fore = 0, back = 0;
      screen::PairColours(pair, depth_, fore, back);
      init_pair(static_cast<short>(pair), static_cast<short>(fore), static_cast<short>(back));
    }
  }

  decoder_ = keyboard::KeyDecoder(utf8_);
  for (const auto& [cap, key] : keyboard::TerminalKeyCapabilities()) {
    std::string sequence = Capability(cap);
    if (!sequence.empty()) decoder_.AddSequence(sequence, key);
  }
  pending_.clear();

  std::string restore = Capability("rmcup") + Capability("sgr0") + Capability("cnorm");
  gRestoreLength = std::min(restore.size(), sizeof gRestoreText);
  std::memcpy(gRestoreText, restore.data(), gRestoreLength);
  gRestoreArmed = 1;

  suspended_ = false;
  shownValid_ = false;
  shownCursorVisible_ = -1;
  curs_set(0);
  shownCursorVisible_ = wantedCursorVisible_ = 0;
  unsent_ = false;
  gatherTime_ = std::chrono::milliseconds(std::max(options.gatherMs, 0));
  FitToWindow();
  if (handedOn && !tooSmall_) TakeAsShown(screen::VideoMemory());
  StartSender();
  return true;
}

void Terminal::StartSender() {
  stopSender_ = false;
  // The sender takes no signals sent to the program: a resize or a hang-up
  // wakes the program's own wait for a key, and an end from outside is
  // handled there. A fault of its own still puts the terminal back.
  sigset_t all {}, before {};
  sigfillset(&all);
  for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) sigdelset(&all, fault);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  sender_ = std::thread([this] { SenderLoop(); });
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void Terminal::StopSender() {
  if (!sender_.joinable()) return;
  {
    std::lock_guard<std::mutex> hold(lock_);
    stopSender_ = true;
  }
  wake_.notify_all();
  sender_.join();
}

void Terminal::SenderLoop() {
  std::unique_lock<std::mutex> hold(lock_);
  while (!stopSender_) {
    if (!unsent_) {
      wake_.wait(hold);
    } else if (wake_.wait_until(hold, sendBy_) == std::cv_status::timeout && unsent_ && Clock::now() >= sendBy_) {
      Send();
    }
  }
}

// What curses holds goes to the terminal in one update, the cursor hidden
// before and shown after it, so that it is never seen on the way.
void Terminal::Send() {
  unsent_ = false;
  if (!Drawable() || tooSmall_) return;
  if (wantedCursorVisible_ != shownCursorVisible_ && wantedCursorVisible_ == 0) {
    curs_set(0);
    shownCursorVisible_ = 0;
  }
  doupdate();
  if (wantedCursorVisible_ != shownCursorVisible_) {
    curs_set(wantedCursorVisible_);
    shownCursorVisible_ = wantedCursorVisible_;
  }
}

// Sends what curses has gathered so far to nowhere: the output descriptor
// points at /dev/null while a cursor change flushes curses' buffer.
void Terminal::DiscardSetUpOutput() {
  const int fd = fileno(out_);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const int saved = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (nowhere >= 0 && saved >= 0 && dup3(nowhere, fd, O_CLOEXEC) >= 0) {
    curs_set(0);  // a change of the cursor flushes curses' buffer
    dup3(saved, fd, O_CLOEXEC);
    curs_set(1);  // so that hiding it below is sent for real
  }
  if (saved >= 0) close(saved);
  if (nowhere >= 0) close(nowhere);
}

// The terminal shows `video` already (the previous program of the chain
// left it so): curses and the front end take it as drawn, so that the next
// update sends only what differs.
void Terminal::TakeAsShown(const uint8_t* video) {
  for (int row = 0; row < screen::kRows; ++row)
    for (int col = 0; col < screen::kCols; ++col) {
      size_t o = (static_cast<size_t>(row) * screen::kCols + static_cast<size_t>(col)) * 2;
      DrawCell(stdscr, row, col, video[o], video[o + 1]);
      DrawCell(curscr, row, col, video[o], video[o + 1]);
    }
  // No clearing of the screen at the next update: not by curses' first
  // update, nor by the full-screen window's own first refresh.
  clearok(curscr, FALSE);
  clearok(newscr, FALSE);
  clearok(stdscr, FALSE);
  std::memcpy(shown_.data(), video, shown_.size());
  shownValid_ = true;
}

void Terminal::Close(bool keepScreen) {
  if (screen_ == nullptr) return;
  {
    std::lock_guard<std::mutex> hold(lock_);
    SendGathered();
  }
  StopSender();
  if (!suspended_) {
    // Handing over: the terminal's modes go back, but nothing is sent, so
    // the terminal stays on the screen the next program draws over.
    if (keepScreen) reset_shell_mode();
    else endwin();
  }
  delscreen(screen_);
  screen_ = nullptr;
  std::fclose(in_);
  std::fclose(out_);
  in_ = out_ = nullptr;
  gRestoreArmed = 0;
  tcsetattr(inFd_, TCSANOW, &gSavedModes);
  RestoreSignals();
  std::setlocale(LC_CTYPE, previousCtype_.c_str());
  suspended_ = false;
  pending_.clear();
}

void Terminal::Suspend() {
  std::lock_guard<std::mutex> hold(lock_);
  if (screen_ == nullptr || suspended_) return;
  SendGathered();
  endwin();
  suspended_ = true;
}

void Terminal::Resume() {
  std::lock_guard<std::mutex> hold(lock_);
  if (screen_ == nullptr || !suspended_) return;
  suspended_ = false;
  reset_prog_mode();
  FitToWindow();  // the window may have changed meanwhile
}

// Takes the window's size and makes the next Present draw everything.
void Terminal::FitToWindow() {
  struct winsize ws {};
  if (ioctl(outFd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
    resize_term(ws.ws_row, ws.ws_col);
  tooSmall_ = LINES < screen::kRows || COLS < screen::kCols;
  clearok(curscr, TRUE);
  erase();
  shownValid_ = false;
  shownCursorRow_ = shownCursorCol_ = -1;
}

void Terminal::TakeSignals() {
  if (gContinued) {
    // Stopped and continued from outside: the terminal may have been reset.
    gContinued = 0;
    if (!suspended_) reset_prog_mode();
    FitToWindow();
  }
  if (gResized) {
    gResized = 0;
    FitToWindow();
  }
}

void Terminal::ShowTooSmall() {
  erase();
  attrset(A_NORMAL);
  char text[160];
  std::snprintf(text, sizeof text,
                "This window has %d columns and %d rows. The programs need at least 80 columns "
                "and 25 rows: please make the window larger.",
                COLS, LINES);
  mvaddstr(0, 0, text);
  curs_set(0);
  shownCursorVisible_ = wantedCursorVisible_ = 0;
  unsent_ = false;
  refresh();
}

void Terminal::DrawCell(WINDOW* window, int row, int col, uint8_t ch, uint8_t attr) {
  screen::TerminalStyle style = screen::StyleFor(attr, depth_);
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.blink) attrs |= A_BLINK;
  if (style.reverse) attrs |= A_REVERSE;
  if (style.underline) attrs |= A_UNDERLINE;
  auto pair = static_cast<short>(screen::PairNumber(style.fore, style.back, depth_));
  if (style.invisible) ch = ' ';

  auto glyph = static_cast<wchar_t>(screen::Cp437ToUnicode(ch));
  bool wide = utf8_ || glyph < 0x80;
  if (!wide) {
    // Not UTF-8: lines and blocks through the terminal's line-drawing set,
    // other characters as the locale has them, else a plain stand-in.
    if (char acs = screen::AcsLetter(ch)) {
      mvwaddch(window, row, col, NCURSES_ACS(acs) | attrs | COLOR_PAIR(pair));
      return;
    }
    char buffer[MB_LEN_MAX];
    std::mbstate_t state{};
    if (std::wcrtomb(buffer, glyph, &state) != static_cast<size_t>(-1)) {
      wide = true;
    } else {
      mvwaddch(window, row, col,
               static_cast<chtype>(static_cast<unsigned char>(screen::AsciiFallback(ch))) | attrs |
                   COLOR_PAIR(pair));
      return;
    }
  }
  wchar_t text[2] = {glyph, L'\0'};
  cchar_t cell;
  setcchar(&cell, text, attrs, pair, nullptr);
  mvwadd_wch(window, row, col, &cell);
}

// The changes go into curses at once and are sent with what follows them
// within the gathering time, or sooner at a flush.
void Terminal::Present(const uint8_t* video, int cursorRow, int cursorCol, bool cursorVisible) {
  std::lock_guard<std::mutex> hold(lock_);
  TakeSignals();
  if (!Drawable()) return;
  if (tooSmall_) {
    if (!shownValid_) {
      ShowTooSmall();
      shownValid_ = true;  // the message stands until the next resize
    }
    return;
  }
  bool changed = false;
  for (int row = 0; row < screen::kRows; ++row) {
    size_t start = static_cast<size_t>(row) * screen::kCols * 2;
    if (shownValid_ && std::memcmp(video + start, shown_.data() + start, screen::kCols * 2) == 0) continue;
    for (int col = 0; col < screen::kCols; ++col) {
      size_t o = start + static_cast<size_t>(col) * 2;
      if (shownValid_ && video[o] == shown_[o] && video[o + 1] == shown_[o + 1]) continue;
      DrawCell(stdscr, row, col, video[o], video[o + 1]);
      changed = true;
    }
  }
  std::memcpy(shown_.data(), video, shown_.size());
  shownValid_ = true;

  int visible = cursorVisible ? 1 : 0;
  if (visible != wantedCursorVisible_) {
    wantedCursorVisible_ = visible;
    changed = true;
  }
  // A hidden cursor stays wherever drawing leaves it.
  leaveok(stdscr, cursorVisible ? FALSE : TRUE);
  if (cursorVisible && (cursorRow != shownCursorRow_ || cursorCol != shownCursorCol_)) changed = true;
  if (cursorVisible) move(cursorRow - 1, cursorCol - 1);
  shownCursorRow_ = cursorRow;
  shownCursorCol_ = cursorCol;
  if (!changed) return;
  wnoutrefresh(stdscr);
  const Clock::time_point now = Clock::now();
  if (!unsent_) {
    unsent_ = true;
    sendBy_ = now + gatherTime_;
    wake_.notify_all();
  } else if (now >= sendBy_) {
    Send();
  }
}

void Terminal::Flush() {
  std::lock_guard<std::mutex> hold(lock_);
  SendGathered();
}

// The bell sounds after what was drawn before it.
void Terminal::Bell() {
  std::lock_guard<std::mutex> hold(lock_);
  if (!Drawable()) return;
  SendGathered();
  beep();
}

std::optional<std::string> Terminal::TakeKey(bool complete) {
  while (!pending_.empty()) {
    keyboard::KeyDecoder::Result r = decoder_.Decode(pending_, complete);
    if (r.used == 0) return std::nullopt;
    pending_.erase(0, r.used);
    // Keys typed while the window is too small to show the screen are
    // dropped: the user cannot see what they would do.
    if (r.key && !tooSmall_) return r.key;
  }
  return std::nullopt;
}

// Waits up to waitMs for input (-1: until input or a signal comes) and
// reads what has come. Returns the number of bytes read, 0 when none came
// in time, -1 when a signal came first.
int Terminal::ReadSome(int waitMs) {
  struct pollfd pfd {inFd_, POLLIN, 0};
  int ready = poll(&pfd, 1, waitMs);
  if (waitMs != 0) ++gWakeUps;
  if (ready < 0) return -1;
  if (ready == 0) return 0;
  if (pfd.revents & POLLIN) {
    char buffer[256];
    ssize_t n = read(inFd_, buffer, sizeof buffer);
    if (n > 0) {
      pending_.append(buffer, static_cast<size_t>(n));
      return static_cast<int>(n);
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return -1;
  }
  gHungUp = 1;  // end of input, a read error or a hang-up: the terminal is gone
  return -1;
}

// Reads all that has come, without waiting.
void Terminal::ReadWaiting() {
  while (ReadSome(0) > 0) {
  }
}

std::optional<std::string> Terminal::Poll(int waitMs) {
  const bool untilKey = waitMs == keyboard::kUntilKey;
  const auto deadline = untilKey ? Clock::time_point::max() : Clock::now() + std::chrono::milliseconds(waitMs);
  Flush();  // what a person answers is on the screen before the keys are read
  if (waitMs <= 0 && !suspended_ && !gHungUp) ReadWaiting();
  for (;;) {
    if (gHungUp) throw TerminalGone();
    if (suspended_) {  // the terminal belongs to a child program meanwhile
      if (waitMs > 0) poll(nullptr, 0, untilKey ? kSuspendedPollMs : std::min(waitMs, kSuspendedPollMs));
      return std::nullopt;
    }
    if (gResized || gContinued) screen::Refresh();
    if (auto key = TakeKey(false)) return key;
    // The rest of a sequence begun with an Escape byte is waited for
    // briefly, even by a check that otherwise never waits.
    const bool partial = !pending_.empty();
    int wait = kEscapeDelayMs;
    if (!partial) {
      if (untilKey) {
        wait = -1;
      } else {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        wait = static_cast<int>(left);
      }
    }
    const int got = ReadSome(wait);
    if (got == 0) {
      if (!partial) return std::nullopt;
      if (auto key = TakeKey(true)) return key;
    }
    // A signal: a resize redraws above and the wait goes on; a hang-up ends it.
  }
}

}  // namespace

bool Start(bool colour) {
  Options options;
  options.colour = colour;
  return Start(options);
}

bool Start(const Options& options) {
  if (Active()) return true;
  Terminal& t = TheTerminal();
  if (!t.Open(options)) return false;
  screen::SetFrontEnd(&t);
  keyboard::SetKeySource(&t);
  if (!gAtExitRegistered) {
    std::atexit([] { Stop(); });
    gAtExitRegistered = true;
  }
  screen::Refresh();
  return true;
}

// After a hand-over: how to leave the alternate screen, and where, in case
// this program ends after all (a chain that failed) and must put the
// terminal back itself.
namespace {

struct HandedOver {
  std::string leaveAlternate;
  int outputFd = -1;
};
// Never destroyed: Stop() runs from an exit handler, after statics made
// later than its registration have gone.
HandedOver& Handed() {
  static HandedOver* handed = new HandedOver;
  return *handed;
}

}  // namespace

void Stop() {
  if (!Active()) {
    HandedOver& h = Handed();
    if (!h.leaveAlternate.empty() && h.outputFd >= 0)
      (void)!write(h.outputFd, h.leaveAlternate.data(), h.leaveAlternate.size());
    if (h.outputFd >= 0) unsetenv(kHandedScreenVariable);
    h = {};
    return;
  }
  Terminal& t = TheTerminal();
  screen::SetFrontEnd(nullptr);
  keyboard::SetKeySource(nullptr);
  t.Close();
}

void HandOver() {
  if (!Active()) {
    // Handed over already, by a chain that then failed: the buffer may have
    // changed since without reaching the terminal.
    unsetenv(kHandedScreenVariable);
    return;
  }
  screen::Refresh();  // the terminal shows the buffer that goes on with the chain
  Terminal& t = TheTerminal();
  if (t.ShowsBuffer()) setenv(kHandedScreenVariable, TerminalIdentity(t.OutputFd()).c_str(), 1);
  else unsetenv(kHandedScreenVariable);
  Handed() = {Capability("rmcup"), t.OutputFd()};
  screen::SetFrontEnd(nullptr);
  keyboard::SetKeySource(nullptr);
  t.Close(true);
}

bool Active() { return screen::CurrentFrontEnd() == &TheTerminal(); }

unsigned long WaitWakeUps() { return gWakeUps; }

void Suspend() {
  if (Active()) TheTerminal().Suspend();
}

void Resume() {
  if (!Active()) return;
  TheTerminal().Resume();
  screen::Refresh();
}

}  // namespace hal::terminal
