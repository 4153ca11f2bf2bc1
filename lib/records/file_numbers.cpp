/*
 * Opens a record file under a DOS number after checking that the number is not in use for a
 * different host path.
 */
#include "lib/records/file_numbers.h"

#include <stdexcept>

#include "platform/core/dos_error.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"

namespace hal::records {

files::RecordFile& OpenUnderNumber(int number, const std::string& dosName, int recordLength) {
  if (files::IsNumberOpen(number)) {
    const std::string wanted = files::HostPath(dosName);
    std::string holder;
    try {
      holder = files::RecordNumber(number).HostFilePath();
    } catch (const DosError&) {
      // This text differs from the wanted path, so a number held by a non-record file ends in the
      // refusal below.
      holder = "a file of another kind";
    }
    if (holder != wanted)
      throw std::logic_error("file number " + std::to_string(number) + " is open for " + holder +
                             ", not for " + wanted);
  }
  return files::OpenRecordNumber(number, dosName, recordLength);
}

}  // namespace hal::records
