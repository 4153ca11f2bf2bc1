/*
 * Copies a field's bytes unchanged out of or into a record, filling with zeros whatever the source
 * lacks.
 */
#include "lib/records/field_layout.h"

namespace hal::records::detail {

std::string RawBytes(std::string_view record, size_t offset, size_t width) {
  std::string out(width, '\0');
  for (size_t i = 0; i < width && offset + i < record.size(); ++i) out[i] = record[offset + i];
  return out;
}

void PutRawBytes(std::string& record, size_t offset, size_t width, std::string_view value) {
  // The record must reach the field's end before the loop indexes it.
  bytes::Ensure(record, offset + width);
  for (size_t i = 0; i < width; ++i) record[offset + i] = i < value.size() ? value[i] : '\0';
}

}  // namespace hal::records::detail
