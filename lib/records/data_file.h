// Typed handles of the data files. A FileSpec names a file once: its name,
// record length and place in the lock order. A DataFile is one open file:
// under its DOS file number (given out by OpenUnderNumber) or, where the
// program addresses the file by no number, held by the handle alone. Every
// access of a handle runs under the error handler's Guard with the
// handle's location number, so that a file in use is waited for there.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lib/records/counted_table.h"
#include "lib/records/lock_order.h"
#include "platform/files/record_file.h"

namespace hal::records {

struct FileSpec {
  std::string_view name;  // the data file's name, "ARTERM"
  int recordLength;
  LockRank rank;
  CountWidth countWidth = CountWidth::kInt16;  // of a counted table's header
};

inline constexpr int kNoFileNumber = 0;

class DataFile {
 public:
  // `spec`'s file in the data directory (DataFileName), or `dosName`.
  static DataFile Open(const FileSpec& spec, int number, int location);
  static DataFile Open(const FileSpec& spec, const std::string& dosName, int number, int location);

  DataFile(DataFile&&) noexcept;
  DataFile& operator=(DataFile&&) noexcept;
  ~DataFile();  // closes what Close did not (a failure then is lost)

  const FileSpec& Spec() const { return *spec_; }
  int Number() const { return number_; }
  int Location() const { return location_; }
  files::RecordFile& Records() const;

  // The records in use of a counted table (record 1 the header), kept to
  // the records on file.
  int Count() const;
  // The data records the header counts, as stored.
  std::vector<std::string> Rows() const;
  std::string Read(int64_t recordNumber) const;
  void Write(int64_t recordNumber, std::string_view record) const;
  // This file's entry for TakeLocks.
  LockTarget Target() const;
  // Closes the file (and frees its number). Closing twice is harmless.
  void Close();
  // The same, a failure reported at `location`: a closing step of its own.
  void Close(int location);

 private:
  DataFile(const FileSpec& spec, int number, int location) : spec_(&spec), number_(number), location_(location) {}
  const FileSpec* spec_;
  int number_;
  int location_;
  std::unique_ptr<files::RecordFile> owned_;  // when the file has no number
  bool open_ = false;
};

}  // namespace hal::records
