/*
 * Runs the single report channel, which writes to a DOS text file or to a printer port. Opening
 * first closes the previous channel, then builds the new one in a local Channel that becomes
 * current only when everything has succeeded. ChannelWrite queues port output in `pending` and
 * Drain sends it; a failure at that point is held and thrown by the next write or close. For a
 * command target the bytes go to a spool file, which CloseChannel hands to the command, while
 * AbandonChannel deletes it without printing.
 */
#include "platform/printer/print_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/dos_error.h"
#include "platform/files/text_file.h"
#include "platform/printer/port_targets.h"
#include "platform/printer/serial_options.h"
#include "platform/printer/serial_termios.h"
#include "platform/runtime/string_functions.h"

extern char** environ;

namespace hal::printer {
namespace {

// Either `file` or `fd` is in use, and with neither the channel is closed. No destructor closes
// `fd` or removes the spool file: Forget does that, so a port channel must go through it before it
// is overwritten.
struct Channel {
  std::string name;
  // A DOS file (the screen report) ...
  std::unique_ptr<files::TextFile> file;
  // ... or a port.
  int fd = -1;
  PortTarget target;
  std::string spoolPath;
  bool serial = false;
  bool lineFeed = true;
  // Kept between writes, since a CR can end one write and its LF begin the next.
  bool lastWasCr = false;
  // The longest wait for the device to accept more bytes, not a limit for the whole report.
  int timeoutMs = kDeviceTimeoutMs;
  std::string pending;
  std::optional<DosError> held;  // a failure of bytes already taken, not yet reported
  int column = 1;                 // where the next byte lands on its line
};

// The column starts at 1 and either line end character resets it: "abc" leads to 4, and a
// following "\r\n" back to 1.
void Advance(Channel& c, std::string_view bytes) {
  for (char ch : bytes) c.column = (ch == '\r' || ch == '\n') ? 1 : c.column + 1;
}

Channel& Current() {
  static Channel channel;
  return channel;
}

DosError DeviceError(int code, const std::string& what, int e) {
  return DosError(code, what + ": " + std::strerror(e));
}

DosError OpenFailure(int e, const std::string& path) {
  switch (e) {
    case EIO:
      return DeviceError(err::kDeviceFault, path, e);
    case ENOSPC:
    case EDQUOT:
      return DeviceError(err::kDeviceFault, path, e);
    default:  // missing, refused, busy, not a device we can use
      return DeviceError(err::kDeviceUnavailable, path, e);
  }
}

DosError WriteFailure(int e, const Channel& c) {
  // A command target has no path of its own; its writes go to the spool file, so that is the name
  // to report.
  const std::string& what = c.target.kind == TargetKind::kCommand ? c.spoolPath : c.target.path;
  switch (e) {
    case ENOSPC:
      // A printer device says so when it is out of paper.
      if (c.target.kind == TargetKind::kDevice) return DeviceError(err::kOutOfPaper, what, e);
      return DeviceError(err::kDeviceFault, what, e);
    case ENXIO:
    case ENODEV:
    case EPIPE:
      return DeviceError(err::kDeviceUnavailable, what, e);
    case ETIMEDOUT:
      return DeviceError(err::kDeviceTimeout, what, e);
    default:
      return DeviceError(err::kDeviceFault, what, e);
  }
}

void ApplySerialOptions(int fd, const SerialOptions& o, const std::string& path) {
  // The current settings are read first, so FillSerialTermios works on a filled structure.
  termios t{};
  if (tcgetattr(fd, &t) != 0) throw OpenFailure(errno, path);
  FillSerialTermios(t, o);
  if (tcsetattr(fd, TCSANOW, &t) != 0) throw OpenFailure(errno, path);
}

std::string TemporaryDirectory() {
  const char* dir = std::getenv("TMPDIR");
  return dir && *dir ? dir : "/tmp";
}

// Writes the pending bytes; throws (keeping what is left) when the target
// takes no more. A failure held from an earlier write is reported first.
void Drain(Channel& c) {
  if (c.held) {
    DosError e = *c.held;
    // Cleared before the throw, so a failure is reported once and the next call goes on with the
    // bytes still in `pending`.
    c.held.reset();
    throw e;
  }
  while (!c.pending.empty()) {
    ssize_t n = write(c.fd, c.pending.data(), c.pending.size());
    if (n > 0) {
      // A write may take only part of the bytes; just that part is removed, so a later retry
      // neither repeats nor loses any.
      c.pending.erase(0, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // A device is opened non-blocking, so a full buffer shows up here. poll waits for room, and
    // the wait starts afresh after each write that got through.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{c.fd, POLLOUT, 0};
      int r = poll(&p, 1, c.timeoutMs);
      if (r == 0) throw DeviceError(err::kDeviceTimeout, c.target.path, ETIMEDOUT);
      if (r < 0 && errno != EINTR) throw WriteFailure(errno, c);
      if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
        throw DeviceError(err::kDeviceUnavailable, c.target.path, ENXIO);
      continue;
    }
    // A write that returns 0 sets no errno, so EIO is reported in its place.
    throw WriteFailure(n < 0 ? errno : EIO, c);
  }
}

// Hands the spooled output to the print command as its standard input.
void RunPrintCommand(Channel& c) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Opening by name gives the command its own read position at the start of the file, whereas c.fd
  // stands at the end after the writes.
  posix_spawn_file_actions_addopen(&actions, 0, c.spoolPath.c_str(), O_RDONLY, 0);
  // The command's own chatter ("request id is ...") would land on the screen.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  // The pointers refer to the words in c.target.command, which must stay unchanged until the spawn
  // has returned.
  for (std::string& w : c.target.command) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so `rc` is used below and not errno. The words
  // reach the command unchanged, as no shell reads them.
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw DeviceError(err::kDeviceUnavailable, c.target.command[0], rc);
  int status = 0;
  // Waits until the command has ended, because the caller deletes the spool file afterwards. A
  // signal only restarts the wait.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw DeviceError(err::kDeviceFault, c.target.command[0], errno);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw DosError(err::kDeviceFault, c.target.command[0] + " failed with status " + std::to_string(status));
}

void OpenTarget(Channel& c, const std::optional<SerialOptions>& options) {
  switch (c.target.kind) {
    case TargetKind::kDevice: {
      // O_NONBLOCK keeps the open from hanging on a serial line without carrier and lets Drain
      // apply its timeout. O_NOCTTY keeps the line from becoming the controlling terminal.
      c.fd = open(c.target.path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
      if (c.fd < 0) throw OpenFailure(errno, c.target.path);
      // A COM port may be mapped to a device that is no terminal, which has no line settings to
      // change.
      if (options && isatty(c.fd)) ApplySerialOptions(c.fd, *options, c.target.path);
      break;
    }
    case TargetKind::kFile:
      // Reports accumulate in the file as they would on paper.
      c.fd = open(c.target.path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOCTTY | O_CLOEXEC, 0600);
      if (c.fd < 0) throw OpenFailure(errno, c.target.path);
      break;
    case TargetKind::kCommand: {
      std::string path = TemporaryDirectory() + "/haldoren-print-XXXXXX";
      // mkostemp writes the final name over the X characters, so `path` names the real file
      // afterwards.
      c.fd = mkostemp(path.data(), O_CLOEXEC);  // created readable by its owner only
      if (c.fd < 0) throw OpenFailure(errno, path);
      c.spoolPath = path;
      break;
    }
  }
}

// Also fits a channel that was opened only in part, since each resource is checked first. Output
// still in `pending` is dropped.
void Forget(Channel& c) {
  if (c.fd >= 0) close(c.fd);
  if (!c.spoolPath.empty()) unlink(c.spoolPath.c_str());
  c = Channel{};
}

}  // namespace

void OpenPortChannel(const std::string& deviceSpec) {
  // If the previous report cannot be finished, this throws; a port channel then stays current and
  // the new one is not opened.
  CloseChannel();
  size_t colon = deviceSpec.find(':');
  std::string port = runtime::UCase(deviceSpec.substr(0, colon));
  std::string optionsText = colon == std::string::npos ? "" : deviceSpec.substr(colon + 1);
  bool serial = port.starts_with("COM");
  // The length of 4 lets LPT1 to LPT4 and COM1 to COM4 through and keeps out LOCAL1 or NETWORK1,
  // which are mappable but serve only as targets of a redirection.
  if (!IsMappablePort(port) || port.size() != 4)
    throw DosError(err::kBadFileName, "not a printer port: " + deviceSpec);
  std::optional<SerialOptions> options;
  if (serial) {
    options = ParseSerialOptions(optionsText.empty() ? "9600,N,8,1" : optionsText);
    if (!options) throw DosError(err::kBadFileName, "serial options not understood: " + optionsText);
  } else if (!optionsText.empty()) {
    throw DosError(err::kBadFileName, "a parallel port takes no options: " + deviceSpec);
  }
  // The target is fixed at this moment; a redirection made later counts from the next open.
  std::optional<PortTarget> target = TargetOf(port);
  if (!target) throw DosError(err::kDeviceUnavailable, port + " is not mapped to a printer");
  Channel c;
  c.name = port;
  c.target = *target;
  c.serial = serial;
  if (serial) {
    c.lineFeed = options->lineFeed;
    // The longer of the two timeouts applies to every wait; if neither is above 0, the default
    // stays.
    int ms = std::max(options->ctsTimeoutMs, options->dsrTimeoutMs);
    if (ms > 0) c.timeoutMs = ms;
  }
  try {
    OpenTarget(c, options);
  } catch (...) {
    // The descriptor may already be open when setting the serial options fails, and nothing else
    // would close it.
    Forget(c);
    throw;
  }
  Current() = std::move(c);
}

void OpenFileChannel(const std::string& dosName) {
  CloseChannel();
  Channel c;
  c.file = files::TextFile::Open(dosName, files::TextMode::kOutput);
  c.name = dosName;
  Current() = std::move(c);
}

bool ChannelIsOpen() {
  const Channel& c = Current();
  return c.file != nullptr || c.fd >= 0;
}

const std::string& ChannelName() { return Current().name; }

void ChannelWrite(std::string_view bytes) {
  Channel& c = Current();
  if (c.file) {
    c.file->Write(bytes);
    Advance(c, bytes);
    return;
  }
  if (c.fd < 0) throw DosError(err::kBadFileNumber, "the report channel is not open");
  // Older bytes and a held failure come first. If this throws, none of the new bytes have been
  // taken, so the caller can write them again without printing them twice.
  Drain(c);
  if (c.serial && !c.lineFeed) {
    // Without LF a serial port sends a carriage return alone at a line end.
    for (char ch : bytes) {
      // Only an LF straight after a CR is left out: "a\r\nb" is sent as "a\rb", but a lone LF goes
      // through.
      if (!(ch == '\n' && c.lastWasCr)) c.pending += ch;
      c.lastWasCr = ch == '\r';
    }
  } else {
    c.pending.append(bytes);
  }
  // Counts the bytes as the program gave them, including an LF that was left out above.
  Advance(c, bytes);
  try {
    Drain(c);
  } catch (const DosError& e) {
    c.held = e;  // these bytes are taken; the failure goes to the next write or close
  }
}

int ChannelColumn() { return Current().column; }

void CloseChannel() {
  Channel& c = Current();
  if (c.file) {
    // The channel is reset before Close runs, so it counts as closed even if Close throws.
    std::unique_ptr<files::TextFile> f = std::move(c.file);
    c = Channel{};
    f->Close();
    return;
  }
  if (c.fd < 0) return;
  // A throw here or below leaves the port channel open with its unsent bytes and spool file. The
  // caller can close again, which resumes the work, or abandon the channel.
  Drain(c);
  if (c.target.kind == TargetKind::kCommand) {
    // Brings out write errors that the system reports late, before the command prints an
    // incomplete file. EINVAL only says that the descriptor cannot be synced.
    if (fsync(c.fd) != 0 && errno != EINVAL) throw WriteFailure(errno, c);
    RunPrintCommand(c);
  }
  Forget(c);
}

void AbandonChannel() {
  Channel& c = Current();
  // Taken out first, because Forget overwrites the channel and would destroy the file before its
  // Close.
  std::unique_ptr<files::TextFile> f = std::move(c.file);
  // Drops pending bytes and a held failure, and deletes a spool file without running the command.
  // What a device or plain file has already received stays there.
  Forget(c);
  if (f) {
    try {
      f->Close();
    } catch (const DosError&) {
      // Nothing of a cancelled report is kept.
    }
  }
}

}  // namespace hal::printer
