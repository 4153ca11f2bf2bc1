// Test files of the code tables as the report programs read them: a
// counted table's bytes (its header counting rows, then the rows, each
// padded to the record length) and a terms row with its due-date rule.
#pragma once

#include <string>
#include <vector>

#include "platform/core/bytes.h"

namespace hal::reports::testing {

inline std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// The header counting `count` (which may differ from the rows given).
inline std::string TableBytes(int count, const std::vector<std::string>& rows, size_t length) {
  std::string file;
  bytes::PutI16(file, 0, count);
  file.resize(length, ' ');
  for (const std::string& row : rows) file += Padded(row, length);
  return file;
}

inline std::string Table(const std::vector<std::string>& rows, size_t length) {
  return TableBytes(static_cast<int>(rows.size()), rows, length);
}

// An ARTERM row: the description, NetDays and DueDay.
inline std::string TermsRow(const std::string& description, int netDays, int dueDay) {
  std::string row = Padded(description, 18);
  bytes::PutI16(row, 18, netDays);
  bytes::PutI16(row, 20, dueDay);
  return row;
}

}  // namespace hal::reports::testing
