// The phone log's work file in the shared data directory: "SPPH" + a
// 4-digit suffix + ".NEW", 79-byte records, line n of the call list in
// record n + 1. It belongs to one window of one workstation: it is made and
// deleted through the library's work-file routine (a name in use passed
// over for the next suffix, a leftover deleted, a link never followed), and
// the program's way out deletes it when the window could not.
#pragma once

#include <memory>
#include <string>

#include "platform/files/record_file.h"
#include "lib/records/phone/phone_records.h"

namespace hal::popups {

// The minutes and seconds of the time of day, 4 digits.
std::string ClockSuffix();

class PhoneWorkFile {
 public:
  // Creates the work file empty under `suffix`, or the next free suffix.
  static std::unique_ptr<PhoneWorkFile> Create(const std::string& suffix);
  ~PhoneWorkFile();
  PhoneWorkFile(const PhoneWorkFile&) = delete;
  PhoneWorkFile& operator=(const PhoneWorkFile&) = delete;

  const std::string& Name() const { return name_; }
  void Write(int line, const PhoneWorkRecord& record);
  PhoneWorkRecord Read(int line);
  // Closes and deletes the file (also done when the object goes).
  void CloseAndDelete();

 private:
  PhoneWorkFile(std::string name, std::unique_ptr<files::RecordFile> file);
  std::string name_;
  std::unique_ptr<files::RecordFile> file_;
};

}  // namespace hal::popups
