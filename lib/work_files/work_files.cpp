#include "lib/work_files/work_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

#include "lib/common/data_file_names.h"
#include "platform/clock/clock.h"
#include "platform/core/dos_error.h"
#include "platform/files/dos_files.h"
#include "platform/files/dos_names.h"
#include "platform/files/record_file.h"

namespace hal::work_files {

namespace {

constexpr int kSuffixes = 10000;

struct Held {
  std::string dosName;
  std::unique_ptr<files::RecordFile> file;  // the hold: one byte records, never read
};

// Never destroyed: the exit handler runs after other statics may be gone.
std::vector<Held>& Registry() {
  static auto* held = new std::vector<Held>();
  return *held;
}

void RegisterExitHandler() {
  static const bool registered = [] {
    std::atexit([] { DeleteAllWorkFiles(); });
    return true;
  }();
  (void)registered;
}

std::string FourDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%04d", ((n % kSuffixes) + kSuffixes) % kSuffixes);
  return text;
}

int SuffixNumber(const std::string& suffix) {
  int n = 0;
  for (char c : suffix) n = (n * 10 + (c >= '0' && c <= '9' ? c - '0' : 0)) % kSuffixes;
  return n;
}

// The work file under `dosName`, or nothing when the name is taken.
std::unique_ptr<files::RecordFile> TakeName(const std::string& dosName) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      return files::RecordFile::CreateNew(dosName, 1);
    } catch (const DosError& e) {
      if (e.code() != err::kFileAlreadyExists) throw;
    }
    // Something holds the name: a leftover or a link goes, a file that a
    // process has open stays theirs.
    try {
      files::DeleteFile(dosName);
    } catch (const DosError& e) {
      if (e.code() == err::kPathFileAccess || e.code() == err::kFileAlreadyOpen) return nullptr;
      if (e.code() != err::kFileNotFound) throw;
    }
  }
  return nullptr;  // made again by another process meanwhile
}

}  // namespace

std::string ClockSuffix() {
  const clock::TimeOfDay t = clock::CurrentTimeOfDay();
  return FourDigits(t.minutes * 100 + t.seconds);
}

WorkFileName CreateWorkFile(const std::string& prefix, const std::string& suffix) {
  std::set<std::string> tried;
  const int first = SuffixNumber(suffix);
  for (int i = 0; i < kSuffixes; ++i) {
    const std::string candidate = FourDigits(first + i);
    const std::string dosName = NewFileName(prefix + candidate);
    // The name as the file system keeps it, cut to eight letters.
    if (!tried.insert(files::NormalComponent(prefix + candidate + ".NEW")).second) continue;
    if (auto file = TakeName(dosName)) {
      Registry().push_back(Held{dosName, std::move(file)});
      // After the first record file exists, so that the handler runs before
      // the file layer's own statics go.
      RegisterExitHandler();
      return {candidate, dosName};
    }
  }
  throw DosError(err::kPathFileAccess, "no free work file name for " + prefix);
}

void DeleteWorkFile(const std::string& dosName) {
  std::vector<Held>& held = Registry();
  auto it = std::find_if(held.begin(), held.end(), [&](const Held& h) { return h.dosName == dosName; });
  if (it == held.end()) return;
  it->file->CloseAndDelete();
  held.erase(it);
}

void DeleteAllWorkFiles() {
  std::vector<Held>& held = Registry();
  for (Held& h : held) {
    try {
      h.file->CloseAndDelete();
    } catch (const DosError&) {
      // Another process has it open: left, as DOS would leave it.
    }
  }
  held.clear();
}

std::vector<std::string> HeldWorkFiles() {
  std::vector<std::string> names;
  for (const Held& h : Registry()) names.push_back(h.dosName);
  return names;
}

}  // namespace hal::work_files
