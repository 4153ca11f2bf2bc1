/*
 * Appends one text entry per call to the file that an environment variable names, and returns
 * without a word when the variable is unset or empty or the file cannot be opened.
 */
#include "suite/shared/record.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "lib/common/shared_common_codec.h"

namespace hal::suite {

void RecordArrival(const std::string& programName, const std::optional<SharedCommon>& block,
                   const std::string& extraLines) {
  const char* path = std::getenv("HALDOREN_RECORD");
  if (!path || !*path) return;
  std::string text = "Program=" + programName + "\n";
  text += block ? SharedCommonRecordLines(*block) : std::string("Block=none\n");
  text += extraLines;
  text += "\n";
  int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return;
  size_t done = 0;
  // write may accept fewer bytes than asked, so the loop resumes at `done`; an error or a zero
  // count ends it with the entry cut short.
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(fd);
}

}  // namespace hal::suite
