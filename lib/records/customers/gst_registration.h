// The GST registration number in bytes 15-24 of ARCUSTS's header record.
// Whoever asks the user for it edits first and writes afterwards: the
// customer file is locked only for the write, never while the user types,
// so that postings and customer saves at other stations do not wait on a
// prompt.
#pragma once

#include <string>

namespace hal::customers {

inline constexpr size_t kGstRegistrationWidth = 10;

// The number as record 1 holds it now (10 blanks for an empty file). File 4
// open.
std::string ReadGstRegistrationNumber();

// Under the lock on ARCUSTS: reads record 1 again, puts `number` (padded or
// cut to 10) into bytes 15-24 and writes the record, every other byte as it
// was then (a customer added meanwhile keeps its count); unlocks and opens
// the file again. An empty file gets a new header with counts 0.
void WriteGstRegistrationNumber(const std::string& number);

}  // namespace hal::customers
