#include "lib/index/index_file_numbers.h"

#include "lib/errors/error_handler.h"
#include "platform/files/file_numbers.h"

namespace hal::index {

void OpenIndexFile::ReadRecord(int64_t recordNumber, std::string& record) {
  // Failures are reported at the caller's step.
  errors::Guard(errors::CurrentStep(), [&] {
    files::RecordNumber(fileNumber_).ReadInto(recordNumber, record);
  });
}

}  // namespace hal::index
