#include "lib/errors/close_all_files.h"

#include "lib/common/shared_common.h"
#include "platform/files/file_numbers.h"

namespace hal {

void CloseAllFiles() {
  if (Common().CloseMode != "N") {
    files::CloseEveryFile();
    return;
  }
  for (int n = files::kFirstFileNumber; n <= kLastNumberedFileClosedOneByOne; ++n) files::CloseNumber(n);
  files::CloseNumber(kReportChannel);
}

}  // namespace hal
