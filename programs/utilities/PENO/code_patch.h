// The files a customer code change rewrites, in the order they are worked,
// and the scan that rewrites one of them: every code field that holds the
// old code exactly gets the new one and the record is written back at once;
// every other byte stays as stored.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "lib/records/other_modules/other_module_files.h"

namespace hal::peno {

// A code field (0-based offset of its six characters); a ship-to that may
// hold "SAME  " (the bill-to's) keeps it whatever the old code.
struct CodeField {
  size_t offset;
  bool keepsSame = false;
};

struct PatchedFile {
  std::string label;   // eight characters, as shown while it is worked
  std::string name;    // the file name, suffix included ("ARSALE96")
  int number;          // the DOS file number it is opened under
  int recordLength;
  records::CountHeader header;
  std::vector<CodeField> fields;
  // Only records whose two characters at `conditionOffset` are one of
  // `conditionValues` are patched (none: every record).
  size_t conditionOffset = 0;
  std::vector<std::string> conditionValues;
  // A per-year or per-period file that the open created empty is deleted
  // again.
  bool deletedWhenEmpty = false;
  // Shown and passed, never opened.
  bool passedOver = false;
  // The open customer file is worked as it is, under its lock.
  bool alreadyOpen = false;
  int recordDigits = 5;  // of the record number shown
};

// The table in order for the three fiscal years' two-digit suffixes ("" or
// a suffix that is not two digits: no file for that year). The customer
// file (number 4) comes first after the index; the phone log's two files
// end it.
std::vector<PatchedFile> PatchedFiles(const std::array<std::string, 3>& yearSuffixes);

// Scans `file` (opened from the data directory under its number, or the
// open customer file) and rewrites the codes. `progress` sees each record
// number as it is read. Returns the records rewritten.
int PatchCustomerCode(const PatchedFile& file, const std::string& oldCode, const std::string& newCode,
                      const std::function<void(int64_t)>& progress);

}  // namespace hal::peno
