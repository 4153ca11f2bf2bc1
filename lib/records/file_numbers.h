// DOS file numbers of the data files. A program's table of its files names
// each file's number (or none); the numbers are given out here, one file
// per number at a time: opening a file under a number that is still open
// for another file is a programming error (std::logic_error), so that two
// files chosen the same number can never silently close one another. The
// same file opened again under its number is closed and reopened, as the
// programs' open routines always did.
#pragma once

#include <string>

#include "platform/files/record_file.h"

namespace hal::records {

// Opens `dosName` shared with records of `recordLength` bytes as file
// number `number` (1..255). Errors of the file layer are DosErrors.
files::RecordFile& OpenUnderNumber(int number, const std::string& dosName, int recordLength);

}  // namespace hal::records
