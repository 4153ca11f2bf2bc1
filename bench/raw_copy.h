// The yardstick of the rebuilding benchmarks: every record of one file read
// and written to another, record by record, through the file layer.
#pragma once

#include <string>

#include "platform/files/file_numbers.h"
#include "platform/files/record_file.h"

namespace hal::bench {

inline void RawCopy(const std::string& from, const std::string& to, int length) {
  files::RecordFile& in = files::OpenRecordNumber(30, from, length);
  files::RecordFile& out = files::OpenRecordNumber(31, to, length);
  const int64_t n = in.RecordCount();
  for (int64_t r = 1; r <= n; ++r) out.Write(r, in.Read(r));
  files::CloseNumber(31);
  files::CloseNumber(30);
}

}  // namespace hal::bench
