/*
 * Drives a program in a detached tmux session by running one tmux command line per action. Keys go
 * in through send-keys, and the waiting methods poll what tmux reports until a deadline. The
 * private socket ties the commands of one object to its own server, which the destructor kills.
 * ShellQuote matters throughout, since the command lines pass through a shell.
 */
#include "tools/e2e/tmux_session.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace hal::e2e {

namespace {

std::string Run(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) throw std::runtime_error("cannot run " + command);
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  pclose(p);
  return out;
}

}  // namespace

// Inside single quotes the shell treats only the quote itself as special, so each one closes the
// text, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& text) {
  std::string q = "'";
  for (char c : text) {
    if (c == '\'') q += "'\\''";
    else q += c;
  }
  return q + "'";
}

TmuxSession::TmuxSession(const std::string& command, const std::string& directory,
                         const std::map<std::string, std::string>& environment) {
  // With the process id, the counter keeps sockets apart both within one test process and between
  // several running at once.
  static int counter = 0;
  socket_ = "/tmp/hal-e2e-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  std::string env;
  for (const auto& [k, v] : environment) env += k + "=" + ShellQuote(v) + " ";
  // remain-on-exit keeps the last screen readable after the program ends.
  std::string inner = "cd " + ShellQuote(directory) + " && exec env " + env + command;
  // `inner` is quoted once for sh -c, and the whole once more for the shell that popen starts. The
  // empty configuration file keeps a user's tmux settings out of the run.
  Tmux("-f /dev/null new-session -d -s " + session_ + " -x 80 -y 25 " +
       ShellQuote("TERM=xterm-256color LANG=C.UTF-8 " + std::string("sh -c ") + ShellQuote(inner)));
  Tmux("set-option -t " + session_ + " remain-on-exit on");
}

TmuxSession::~TmuxSession() { Tmux("kill-server"); unlink(socket_.c_str()); }

std::string TmuxSession::Tmux(const std::string& arguments) const {
  // Error messages are dropped and the exit status is not looked at, so a failed command shows up
  // only as empty output.
  return Run("tmux -S " + ShellQuote(socket_) + " " + arguments + " 2>/dev/null");
}

void TmuxSession::SendKeys(const std::string& keys) { Tmux("send-keys -t " + session_ + " " + keys); }

void TmuxSession::TypeText(const std::string& text) {
  // With -l tmux takes the text literally: "Enter" is typed as five letters, where SendKeys would
  // press the key.
  Tmux("send-keys -t " + session_ + " -l " + ShellQuote(text));
}

std::vector<std::string> TmuxSession::Screen() const {
  std::string text = Tmux("capture-pane -p -t " + session_);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // Pads a short or empty capture, so that rows 0 to 24 can always be indexed.
  lines.resize(25);
  return lines;
}

std::string TmuxSession::ScreenText() const {
  std::string out;
  for (const auto& l : Screen()) out += l + "\n";
  return out;
}

bool TmuxSession::WaitFor(const std::string& text, std::chrono::milliseconds timeout) const {
  auto until = std::chrono::steady_clock::now() + timeout;
  // The screen is looked at before the clock, so even a zero time-out gets one check. Rows are
  // joined with line breaks, so a text that wraps over two rows is not found.
  do {
    if (ScreenText().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

bool TmuxSession::WaitForExit(std::chrono::milliseconds timeout) const {
  auto until = std::chrono::steady_clock::now() + timeout;
  do {
    // tmux prints 1 for a pane whose program has ended but which remain-on-exit keeps open.
    if (Tmux("display-message -p -t " + session_ + " '#{pane_dead}'").starts_with("1")) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

}  // namespace hal::e2e
