// PENO's benchmarks: the benchmark's scratch directory as data drive C:.
#pragma once

#include <string>

#include "bench/scratch_directory.h"
#include "lib/common/shared_common.h"
#include "platform/files/dos_names.h"

namespace hal::peno::bench_support {

inline std::string ScratchDataDrive() {
  const std::string dir = bench::ScratchDirectory();
  files::ClearDriveMap();
  files::SetDriveMap('C', dir);
  files::SetCurrentDrive('C');
  Common().DataDrive = "C";
  Common().WaitSeconds = 60;
  return dir;
}

}  // namespace hal::peno::bench_support
