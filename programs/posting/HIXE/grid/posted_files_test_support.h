// For the grid's tests: the posted files' records read back as short texts.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "lib/records/general_ledger/gl_records.h"
#include "platform/runtime/string_functions.h"

namespace hal::hixe::grid::testing {

inline std::string Money(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", x);
  return text;
}

// Records 2 onward of a file's bytes.
inline std::vector<std::string> RecordsOf(const std::string& file, int length) {
  std::vector<std::string> out;
  const size_t n = static_cast<size_t>(length);
  for (size_t at = n; at + n <= file.size(); at += n) out.push_back(file.substr(at, n));
  return out;
}

// A period's transaction lines as "key amount description".
inline std::vector<std::string> GlLinesOf(const std::string& bucket) {
  std::vector<std::string> out;
  for (const std::string& r : RecordsOf(bucket, records::kGlBucketLength)) {
    const records::GlBucketRecord b = records::GlBucketRecord::Decode(r);
    out.push_back(b.AccountKey + " " + Money(b.Amount) + " " + runtime::RTrim(b.Description));
  }
  return out;
}

}  // namespace hal::hixe::grid::testing
