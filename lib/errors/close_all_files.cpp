#include "lib/errors/close_all_files.h"

#include "lib/common/shared_common.h"
#include "platform/files/file_numbers.h"
#include "platform/printer/print_channel.h"

namespace hal {

void CloseAllFiles() {
  // The report channel (file 99) may be a printer port or a print command
  // rather than a file: closing it sends what is left.
  printer::CloseChannel();
  if (Common().CloseMode != "N") {
    files::CloseEveryFile();
    return;
  }
  for (int n = files::kFirstFileNumber; n <= kLastNumberedFileClosedOneByOne; ++n) files::CloseNumber(n);
  files::CloseNumber(kReportChannel);
}

}  // namespace hal
