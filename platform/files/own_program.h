// The running program's own executable file, which the program reads its
// text catalogue from.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/core/dos_error.h"

namespace hal::files {

// A host path that opens the running program's own image, even when the
// installed file has been replaced since the program started.
inline std::string RunningProgramFile() { return "/proc/self/exe"; }

// The running program's file name as installed, for messages.
inline std::string RunningProgramPath() {
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::read_symlink(RunningProgramFile(), ec);
  if (ec) throw DosError(err::kFileNotFound, RunningProgramFile() + ": " + ec.message());
  return path.string();
}

}  // namespace hal::files
