/*
 * Replaces the running program with another of the installation and carries a data block and the
 * text screen across the execve. The sender packs both into a sealed memory file and names its
 * descriptor in an environment variable. The receiver empties that file during static
 * initialization and keeps the bytes in one static object, from which ReceiveBlock later unpacks
 * the block and restores the screen. A start without a block takes the same path but clears the
 * variable. In intercept mode the request is thrown as an exception instead.
 */
#include "platform/transfer/transfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/bytes.h"
#include "platform/core/dos_error.h"
#include "platform/screen/screen.h"
#include "platform/transfer/block_file.h"

extern char** environ;

namespace hal::transfer {

namespace {

constexpr char kFdVariable[] = "HALDOREN_BLOCK_FD";
constexpr char kPayloadMarker[] = "HXFR";
constexpr size_t kMaxPayload = 4u << 20;

bool gIntercept = false;
std::string gProgramDirectory;
void (*gBeforeTransfer)() = nullptr;

// The payload: "HXFR", 4-byte block length, the block, then the screen:
// 4000 bytes of video memory, cursor row, column (2 bytes each), shown flag.
std::string BuildPayload(const std::string& block) {
  std::string p(kPayloadMarker, 4);
  bytes::PutI32(p, p.size(), static_cast<int32_t>(block.size()));
  p += block;
  p.append(reinterpret_cast<const char*>(screen::VideoMemory()), screen::kVideoBytes);
  bytes::PutI16(p, p.size(), screen::CursorRow());
  bytes::PutI16(p, p.size(), screen::CursorCol());
  p += screen::CursorVisible() ? '\1' : '\0';
  return p;
}

// What arrived from the program that chained here: the payload, or why a
// block that arrived is refused.
struct Inherited {
  // With both members empty nothing arrived; a non-empty refusal makes ReceiveBlock throw.
  std::optional<std::string> payload;
  std::string refusal;
};

// Reads the inherited memory file once, before main, and closes it. Only a
// descriptor that really is our memory file is read: a stray variable must
// not make the program read a terminal or another file. A memory file that
// is not sealed could have been changed after it was handed on: it is
// refused, not read.
Inherited TakeInheritedPayload() {
  const char* var = std::getenv(kFdVariable);
  if (!var) return {};
  // Copied before unsetenv, which may invalidate the pointer from getenv. Removing the variable
  // keeps later children from looking for a descriptor they do not have.
  std::string text(var);
  unsetenv(kFdVariable);
  int n = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text must be one number above the standard descriptors: "7" passes, while "", "7x"
  // and "2" count as nothing inherited.
  if (ec != std::errc() || end != text.data() + text.size() || n < 3) return {};
  char link[64];
  std::string fdPath = "/proc/self/fd/" + std::to_string(n);
  // readlink adds no terminator, so one byte is kept free for it.
  ssize_t len = readlink(fdPath.c_str(), link, sizeof link - 1);
  if (len <= 0) return {};
  link[len] = '\0';
  if (std::strncmp(link, "/memfd:", 7) != 0 || std::strstr(link, kBlockFileName) == nullptr) {
    return {};  // not ours: leave the descriptor alone
  }
  fcntl(n, F_SETFD, FD_CLOEXEC);
  if (!IsSealedBlockFile(n)) {
    close(n);
    return {std::nullopt, "the shared block arrived in a memory file that is not sealed against changes"};
  }
  std::string payload;
  char buf[8192];
  off_t pos = 0;
  for (;;) {
    // The file offset is shared with the sender, whose writes left it at the end; a plain read
    // would return 0 at once, so pread counts from its own position.
    ssize_t got = pread(n, buf, sizeof buf, pos);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    payload.append(buf, static_cast<size_t>(got));
    pos += got;
    // The limit of 4194304 bytes covers the block and screen together. Beyond it the payload
    // becomes empty, which ReceiveBlock reports as no block.
    if (payload.size() > kMaxPayload) {
      payload.clear();
      break;
    }
  }
  close(n);
  return {payload, ""};
}

Inherited& InheritedPayload() {
  // Taking works only once, since it closes the descriptor and unsets the variable; later calls
  // get the stored result.
  static Inherited inherited = TakeInheritedPayload();
  return inherited;
}

// Take the descriptor at load time, before main can start anything.
[[maybe_unused]] const bool gTakenAtLoad = (InheritedPayload(), true);

std::string OwnDirectory() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

std::string ProgramPath(const std::string& name) {
  return (std::filesystem::path(ProgramDirectory()) / name).string();
}

// The name becomes part of a path to execute, so only exact entries of the list pass; "../x" is
// rejected here.
void CheckKnown(const std::string& name) {
  if (!IsKnownProgram(name))
    throw DosError(err::kBadFileName, "\"" + name + "\" is not a program of this installation");
}

// Returns to nobody: on success the process image is replaced, otherwise it throws. It owns
// blockFd and closes it on failure; -1 means no block.
[[noreturn]] void Exec(const std::string& name, const std::vector<std::string>& args, int blockFd) {
  std::string path = ProgramPath(name);
  std::vector<std::string> argStore{name};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers reach into argStore, which must not change from here until execve.
  for (auto& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  if (blockFd >= 0) setenv(kFdVariable, std::to_string(blockFd).c_str(), 1);
  else unsetenv(kFdVariable);
  if (gBeforeTransfer) gBeforeTransfer();
  execve(path.c_str(), argv.data(), environ);
  // Saved first, because the clean-up calls below may overwrite errno.
  int e = errno;
  unsetenv(kFdVariable);
  if (blockFd >= 0) close(blockFd);
  if (e == ENOENT) throw ProgramNotInstalled(name);
  throw DosError(e == EACCES ? err::kHostAccessDenied : err::kDeviceIoError,
                 "starting " + path + ": " + std::strerror(e));
}

}  // namespace

const std::vector<std::string>& KnownPrograms() {
  static const std::vector<std::string> names = {
      // The module.
      "RUMB0702", "DASK0702", "HIXE0702", "PENO0702", "QUIL0702", "SOLV0702", "TANE0702",
      "VOMA0702", "MOLK0702", "TIVA0702", "FURB0702", "GORV0702", "JUNT0702", "KEBO0702",
      "LORP0702", "NAZE0702", "WEXI0702", "BRINDOLA", "DRASKEML", "KOLIPRAN", "TRUSNEL",
      "FELDRAMO",
      // The suite around it.
      "HALDOREN", "MENU0702", "QUEB0702", "KUVO0702", "YOLT0702", "MIRT0702", "BLEV0702",
      "WAMI0702", "FIPE0702"};
  return names;
}

bool IsKnownProgram(const std::string& programName) {
  const auto& names = KnownPrograms();
  return std::find(names.begin(), names.end(), programName) != names.end();
}

bool IsInstalled(const std::string& programName) {
  if (!IsKnownProgram(programName)) return false;
  return access(ProgramPath(programName).c_str(), X_OK) == 0;
}

// A directory set by the program wins over HAL_PROGRAM_DIR, and that over the executable's own
// directory; an empty value counts as not set.
std::string ProgramDirectory() {
  if (!gProgramDirectory.empty()) return gProgramDirectory;
  const char* env = std::getenv("HAL_PROGRAM_DIR");
  if (env && *env) return env;
  return OwnDirectory();
}

void SetProgramDirectory(const std::string& directory) { gProgramDirectory = directory; }

void SetBeforeTransfer(void (*hook)()) { gBeforeTransfer = hook; }

void InterceptForTests(bool intercept) { gIntercept = intercept; }

void Chain(const std::string& programName, const std::string& block) {
  CheckKnown(programName);
  if (gIntercept) {
    // An intercepted request checks for the installed file only when a directory was set
    // explicitly.
    if (!gProgramDirectory.empty() && !IsInstalled(programName)) throw ProgramNotInstalled(programName);
    throw TransferRequested{programName, block, false, {}};
  }
  if (!IsInstalled(programName)) throw ProgramNotInstalled(programName);
  // Nobody may change the block once it is handed on.
  int fd = MakeSealedBlockFile(BuildPayload(block));
  Exec(programName, {}, fd);
}

void StartAnew(const std::string& programName) { StartAnew(programName, {}); }

void StartAnew(const std::string& programName, const std::vector<std::string>& args) {
  CheckKnown(programName);
  if (gIntercept) {
    if (!gProgramDirectory.empty() && !IsInstalled(programName)) throw ProgramNotInstalled(programName);
    throw TransferRequested{programName, "", true, args};
  }
  if (!IsInstalled(programName)) throw ProgramNotInstalled(programName);
  Exec(programName, args, -1);
}

// Can be called repeatedly: each call returns the block again, but the screen is restored at most
// once, so later output is not overwritten.
std::optional<std::string> ReceiveBlock() {
  static bool screenRestored = false;
  const Inherited& inherited = InheritedPayload();
  if (!inherited.refusal.empty()) throw BlockRefused(inherited.refusal);
  const auto& payload = inherited.payload;
  if (!payload) return std::nullopt;
  const std::string& p = *payload;
  if (p.size() < 8 || p.compare(0, 4, kPayloadMarker) != 0) return std::nullopt;
  auto blockLen = static_cast<uint32_t>(bytes::GetI32(p, 4));
  // The size test above keeps the subtraction from wrapping. A negative stored length turns into a
  // huge unsigned one, -1 into 4294967295, and is rejected here too.
  if (blockLen > p.size() - 8) return std::nullopt;
  std::string block = p.substr(8, blockLen);
  size_t screenAt = 8 + blockLen;
  // For a 10-byte block the screen starts at 18 and must fill the rest exactly: video memory, two
  // 2-byte cursor values and the flag. With any other size the block is still returned and the
  // screen left alone.
  if (!screenRestored && p.size() - screenAt == static_cast<size_t>(screen::kVideoBytes) + 5) {
    screenRestored = true;
    std::memcpy(screen::VideoMemory(), p.data() + screenAt, screen::kVideoBytes);
    int row = bytes::GetI16(p, screenAt + screen::kVideoBytes);
    int col = bytes::GetI16(p, screenAt + screen::kVideoBytes + 2);
    if (row >= 1 && row <= screen::kRows && col >= 1 && col <= screen::kCols) screen::Locate(row, col);
    screen::SetCursorVisible(p[screenAt + screen::kVideoBytes + 4] != 0);
  }
  return block;
}

}  // namespace hal::transfer
