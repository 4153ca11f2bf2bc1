// The sequential walk of a report: a data file opened for reading only,
// whose records are read a block at a time, each block under one shared
// lock and the error handler's Guard. The walk hands out ReadOnlyRecords:
// views of the block that can be decoded and looked at but never written
// back (a record that a program will change is read again under its
// lock, through a DataFile).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "lib/records/data_file.h"
#include "lib/records/field_layout.h"

namespace hal::records {

// Records per block: the lock pair around each block read costs about as
// much as reading a few hundred records, so blocks are large (512 records
// of a 350-byte customer file are 175 KB).
inline constexpr int kWalkBlockRecords = 512;

class ReadOnlyRecord {
 public:
  int64_t Number() const { return number_; }
  template <class R>
  R Decode(const Layout<R>& layout) const {
    return layout.Decode(bytes_);
  }
  template <class R>
  std::string Text(const Layout<R>& layout, std::string_view field) const {
    return layout.Text(bytes_, field);
  }
  template <class R>
  double Number(const Layout<R>& layout, std::string_view field) const {
    return layout.Number(bytes_, field);
  }

 private:
  friend class RecordWalk;
  int64_t number_ = 0;
  std::string_view bytes_;
};

class RecordWalk {
 public:
  // Records `first` to `last` of `file`, `blockRecords` at a time.
  RecordWalk(files::RecordFile& file, int64_t first, int64_t last, int location,
             int blockRecords = kWalkBlockRecords);
  // The next record, or nullptr after the last; it stays valid until the
  // next call.
  const ReadOnlyRecord* Next() {
    if (next_ > last_) return nullptr;
    if (next_ >= blockEnd_) ReadBlockAt(next_);
    current_.number_ = next_++;
    current_.bytes_ = std::string_view(block_.get() + offset_, length_);
    offset_ += length_;
    return &current_;
  }

 private:
  void ReadBlockAt(int64_t first);

  files::RecordFile* file_;
  size_t length_;
  int64_t next_;
  int64_t last_;
  int location_;
  int blockRecords_;
  struct AlignedFree {
    void operator()(char* p) const;
  };
  // Aligned to the cache line: the copy from the file's pages into a
  // buffer at an odd address costs up to twice as much.
  std::unique_ptr<char[], AlignedFree> block_;
  int64_t blockEnd_ = 0;  // the record after the block read last
  size_t offset_ = 0;     // of record next_ in the block
  ReadOnlyRecord current_;
};

// A data file opened for a report: it can be counted and walked, not
// written. It holds no DOS file number.
class ReportFile {
 public:
  static ReportFile Open(const FileSpec& spec, int location);
  static ReportFile Open(const FileSpec& spec, const std::string& dosName, int location);

  int Count() const { return file_.Count(); }
  // The data records the header counts (records 2 to count + 1).
  RecordWalk CountedWalk(int blockRecords = kWalkBlockRecords) const;
  // Records `first` to `last`.
  RecordWalk Walk(int64_t first, int64_t last, int blockRecords = kWalkBlockRecords) const;
  void Close() { file_.Close(); }

 private:
  explicit ReportFile(DataFile file) : file_(std::move(file)) {}
  DataFile file_;
};

}  // namespace hal::records
