#include "programs/setup/RUMB/work_file.h"

#include "lib/common/shared_common.h"
#include "lib/work_files/work_files.h"
#include "platform/files/file_numbers.h"
#include "programs/setup/RUMB/code_table_files.h"
#include "programs/setup/RUMB/rumb_state.h"

namespace hal::rumb {

std::string ClockWorkFileSuffix() { return work_files::ClockSuffix(); }

void StartWorkFile(const std::string& suffix) {
  files::CloseNumber(kWorkFileNo);
  const work_files::WorkFileName made = work_files::CreateWorkFile("RUMB", suffix);
  Common().WorkFileSuffix = made.suffix;
  Rumb().workFileName = made.dosName;
  Rumb().workRecords = 0;
  OpenWorkFile();
}

void ReopenWorkFileEmpty() {
  DeleteWorkFile();
  StartWorkFile(Common().WorkFileSuffix);
}

void DeleteWorkFile() {
  files::CloseNumber(kWorkFileNo);
  if (!Rumb().workFileName.empty()) work_files::DeleteWorkFile(Rumb().workFileName);
}

}  // namespace hal::rumb
