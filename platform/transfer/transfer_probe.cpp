// A program for the transfer tests: started by Chain or StartAnew, it
// writes what it received to the file named by HAL_TRANSFER_PROBE_OUT.
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"

namespace {

// Descriptors of this process that are memory files (a leaked block).
int OpenMemoryFiles() {
  int count = 0;
  DIR* d = opendir("/proc/self/fd");
  // A result of -1 keeps an unreadable /proc apart from a true count of zero.
  if (!d) return -1;
  while (dirent* e = readdir(d)) {
    std::string link = std::string("/proc/self/fd/") + e->d_name;
    char target[256];
    // readlink adds no terminator, so one byte of the buffer is held back for the one set below.
    ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
    if (n > 0) {
      target[n] = '\0';
      if (std::string(target).starts_with("/memfd:")) ++count;
    }
  }
  closedir(d);
  return count;
}

std::string Hex(const std::string& s) {
  static const char h[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : s) {
    out += h[c >> 4];
    out += h[c & 15];
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  // Counted before the call to ReceiveBlock below, so a descriptor that only that call closed
  // would still show up in the count.
  int leakedBeforeMain = OpenMemoryFiles();
  std::optional<std::string> block;
  std::string refused;
  try {
    block = hal::transfer::ReceiveBlock();
  } catch (const hal::transfer::BlockRefused& e) {
    // A refusal is reported as a result, not a failure: the program still writes its file and
    // exits with 0.
    refused = e.what();
  }
  const char* out = std::getenv("HAL_TRANSFER_PROBE_OUT");
  if (!out) return 3;
  std::ofstream f(out);
  f << "program=" << argv[0] << "\n";
  for (int i = 1; i < argc; ++i) f << "arg=" << argv[i] << "\n";
  f << "memory_files=" << leakedBeforeMain << "\n";
  f << "fd_variable=" << (std::getenv("HALDOREN_BLOCK_FD") ? "set" : "unset") << "\n";
  // The refusal is tested first because `block` is empty in that case too and would otherwise read
  // as "none".
  f << "block=" << (!refused.empty() ? std::string("refused") : block ? Hex(*block) : std::string("none")) << "\n";
  if (!refused.empty()) f << "refusal=" << refused << "\n";
  // Read after ReceiveBlock, whose first call puts the received screen back.
  f << "row1=" << hal::screen::RowText(1) << "\n";
  f << "cursor=" << hal::screen::CursorRow() << "," << hal::screen::CursorCol() << "\n";
  return 0;
}
