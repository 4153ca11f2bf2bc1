/*
 * Opens, reads, writes and closes a data file through one handle, whether the file sits under a
 * file number or is owned by the handle. Records() picks between the two, and the other accesses
 * go through it inside Guard. The open_ flag decides which handle must close the file.
 */
#include "lib/records/data_file.h"

#include "lib/common/data_file_names.h"
#include "lib/errors/error_handler.h"
#include "lib/records/counted_table.h"
#include "lib/records/file_numbers.h"
#include "platform/files/file_numbers.h"

namespace hal::records {

DataFile DataFile::Open(const FileSpec& spec, int number, int location) {
  return Open(spec, DataFileName(std::string(spec.name)), number, location);
}

// The handle keeps a pointer to `spec`, so the spec must outlive it.
DataFile DataFile::Open(const FileSpec& spec, const std::string& dosName, int number, int location) {
  DataFile file(spec, number, location);
  errors::Guard(location, [&] {
    if (number == kNoFileNumber)
      file.owned_ = files::RecordFile::Open(dosName, spec.recordLength);
    else
      OpenUnderNumber(number, dosName, spec.recordLength);
  });
  // Set only after the open succeeded. If Guard throws, the destructor finds the handle closed and
  // leaves the number alone, which may belong to another file.
  file.open_ = true;
  return file;
}

DataFile::DataFile(DataFile&& other) noexcept
    : spec_(other.spec_),
      number_(other.number_),
      location_(other.location_),
      owned_(std::move(other.owned_)),
      open_(std::exchange(other.open_, false)) {}

DataFile& DataFile::operator=(DataFile&& other) noexcept {
  if (this != &other) {
    // The operator is noexcept, so an exception from closing the old file must not leave it.
    try {
      Close();
    } catch (...) {
    }
    spec_ = other.spec_;
    number_ = other.number_;
    location_ = other.location_;
    owned_ = std::move(other.owned_);
    open_ = std::exchange(other.open_, false);
  }
  return *this;
}

DataFile::~DataFile() {
  try {
    Close();
  } catch (...) {
  }
}

files::RecordFile& DataFile::Records() const {
  if (!open_) throw DosError(err::kBadFileNumber, std::string(spec_->name) + " is not open");
  return owned_ ? *owned_ : files::RecordNumber(number_);
}

int DataFile::Count() const {
  return errors::Guard(location_, [&] { return CountedRecords(Records(), spec_->countWidth); });
}

std::vector<std::string> DataFile::Rows() const {
  return errors::Guard(location_, [&] { return CountedRows(Records(), spec_->countWidth); });
}

std::string DataFile::Read(int64_t recordNumber) const {
  return errors::Guard(location_, [&] { return Records().Read(recordNumber); });
}

void DataFile::Write(int64_t recordNumber, std::string_view record) const {
  errors::Guard(location_, [&] { Records().Write(recordNumber, record); });
}

LockTarget DataFile::Target() const { return {&Records(), spec_->rank, location_}; }

void DataFile::Close() { Close(location_); }

void DataFile::Close(int location) {
  if (!open_) return;
  // Cleared before the closing step, so that a close that throws is not tried again by the
  // destructor.
  open_ = false;
  errors::Guard(location, [&] {
    if (owned_) {
      owned_->Close();
      owned_.reset();
    } else {
      files::CloseNumber(number_);
    }
  });
}

}  // namespace hal::records
