// The run sort's store on disk: the work file "MS" + the hours, minutes and
// seconds of the clock at start-up. It is made through the work-file
// routine at the first run written, so for this run alone (a name another
// station holds passes to the next free one, never through a planted
// link), and deleted when it goes or at the program's way out.
#pragma once

#include <optional>
#include <string>

#include "lib/records/data_file.h"
#include "programs/reports/shared/run_sort.h"

namespace hal::reports {

// The six digits of the clock's hours, minutes and seconds.
std::string ClockHoursMinutesSeconds();

class SortRunFile final : public RunStore {
 public:
  // `clockDigits` as ClockHoursMinutesSeconds gives them; the file opens
  // under `fileNumber` with records of `recordLength`, its failures
  // reported at `location`.
  SortRunFile(std::string clockDigits, int fileNumber, int recordLength, int location);
  ~SortRunFile() override;
  SortRunFile(const SortRunFile&) = delete;
  SortRunFile& operator=(const SortRunFile&) = delete;

  void Write(int64_t record, std::string_view entry) override;
  void Read(int64_t record, std::string& entry) override;

  // Closes and deletes the file when this run made it; nothing otherwise.
  void Delete();
  // The DOS name of the file made, "" before the first run.
  const std::string& DosName() const { return dosName_; }

 private:
  std::string clockDigits_;
  int fileNumber_;
  int location_;
  records::FileSpec spec_;
  std::string dosName_;
  std::optional<records::DataFile> file_;
};

}  // namespace hal::reports
