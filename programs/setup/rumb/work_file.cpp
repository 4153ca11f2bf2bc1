/*
 * Finds a name for the work file that no other process holds, and later empties or deletes the
 * file under that name. StartWorkFile must run first, as the other two rely on the name it stores.
 * Each closes the file number before deleting.
 */
#include "programs/setup/rumb/work_file.h"

#include <cstdio>

#include "lib/common/data_file_names.h"
#include "lib/common/shared_common.h"
#include "platform/clock/clock.h"
#include "platform/core/dos_error.h"
#include "platform/files/dos_files.h"
#include "platform/files/file_numbers.h"
#include "programs/setup/rumb/code_table_files.h"
#include "programs/setup/rumb/rumb_state.h"

namespace hal::rumb {

namespace {

constexpr int kSuffixes = 10000;

// Pads with zeros and wraps at 10000: 75 gives 0075, 10000 gives 0000.
std::string FourDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%04d", n % kSuffixes);
  return text;
}

// Removes what the name holds; false when another process has it open.
bool ClearName(const std::string& dosName) {
  try {
    files::DeleteFile(dosName);
  } catch (const DosError& e) {
    if (e.code() == err::kPathFileAccess) return false;
    // A file that is already gone counts as cleared.
    if (e.code() != err::kFileNotFound && e.code() != err::kPathNotFound) throw;
  }
  return true;
}

}  // namespace

std::string ClockWorkFileSuffix() {
  const clock::TimeOfDay t = clock::CurrentTimeOfDay();
  // 7 minutes 5 seconds makes 705, hence 0705.
  return FourDigits(t.minutes * 100 + t.seconds);
}

void StartWorkFile(const std::string& suffix) {
  files::CloseNumber(kWorkFileNo);
  int n = 0;
  // Anything but a digit counts as 0, so 12a4 counts on from 1204.
  for (char c : suffix) n = n * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
  for (int tries = 0; tries < kSuffixes; ++tries, ++n) {
    // The first try keeps the suffix exactly as given; after 9999 comes 0000.
    const std::string candidate = tries == 0 ? suffix : FourDigits(n);
    const std::string name = NewFileName("RUMB" + candidate);
    if (!ClearName(name)) continue;
    Common().WorkFileSuffix = candidate;
    Rumb().workFileName = name;
    Rumb().workRecords = 0;
    OpenWorkFile();
    return;
  }
  // Reached only when all 10000 tries met a file held open.
  throw DosError(err::kPathFileAccess, "no free work file name for RUMB");
}

void ReopenWorkFileEmpty() {
  files::CloseNumber(kWorkFileNo);
  ClearName(Rumb().workFileName);
  Rumb().workRecords = 0;
  OpenWorkFile();
}

void DeleteWorkFile() {
  files::CloseNumber(kWorkFileNo);
  if (!Rumb().workFileName.empty()) ClearName(Rumb().workFileName);
}

}  // namespace hal::rumb
