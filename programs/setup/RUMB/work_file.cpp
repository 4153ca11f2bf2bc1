#include "programs/setup/RUMB/work_file.h"

#include <optional>

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/work_files/work_files.h"
#include "programs/setup/RUMB/code_table_files.h"
#include "programs/setup/RUMB/rumb_state.h"

namespace hal::rumb {

namespace {

// A station's own file, never shared and never locked; its place in the
// lock order is the salesrep file's, whose sort it holds.
constexpr records::FileSpec kWorkFileSpec{"RUMB", kWorkRecordLength, records::LockRank::kSalesreps};

// Never destroyed: the program's end closes the file, not the teardown of
// statics.
std::optional<records::DataFile>& WorkFile() {
  static auto* file = new std::optional<records::DataFile>;
  return *file;
}

void CloseWorkFile() { WorkFile().reset(); }

}  // namespace

std::string ClockWorkFileSuffix() { return work_files::ClockSuffix(); }

const records::DataFile& OpenWorkFile(int location) {
  CloseWorkFile();
  WorkFile() = records::DataFile::Open(kWorkFileSpec, Rumb().workFileName, kWorkFileNo, location);
  return *WorkFile();
}

void StartWorkFile(const std::string& suffix) {
  CloseWorkFile();
  const work_files::WorkFileName made = work_files::CreateWorkFile("RUMB", suffix);
  Common().WorkFileSuffix = made.suffix;
  Rumb().workFileName = made.dosName;
  Rumb().workRecords = 0;
  OpenWorkFile(errors::CurrentStep());
}

void ReopenWorkFileEmpty() {
  DeleteWorkFile();
  StartWorkFile(Common().WorkFileSuffix);
}

void DeleteWorkFile() {
  CloseWorkFile();
  if (!Rumb().workFileName.empty()) work_files::DeleteWorkFile(Rumb().workFileName);
}

}  // namespace hal::rumb
