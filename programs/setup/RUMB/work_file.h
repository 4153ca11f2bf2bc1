// RUMB's work file (file 6, 10-byte sort records) in the shared data
// directory, named NewFileName("RUMB" + WorkFileSuffix) with the suffix
// taken from the clock, so that stations do not share one. It is made and
// deleted through the library's work-file routine, which also deletes it on
// every way out of the program. Between its making and its deletion it is
// open as file 6 under one handle kept here.
#pragma once

#include <string>

#include "lib/records/data_file.h"

namespace hal::rumb {

// The four digits of the minutes and seconds of the time of day.
std::string ClockWorkFileSuffix();

// Makes the work file under `suffix` (or the next free one), empty, takes
// the suffix used as WorkFileSuffix and opens the file as file 6 (at the
// step the caller entered). Errors of the making are DosErrors.
void StartWorkFile(const std::string& suffix);

// Opens the work file (Rumb().workFileName) again as file 6, under the
// error handler's Guard at `location`; the handle stays open until the
// file is deleted.
const records::DataFile& OpenWorkFile(int location);

// Closes and deletes the work file and makes it again, empty, as file 6.
void ReopenWorkFileEmpty();

// Closes and deletes the work file (nothing when it is gone already).
void DeleteWorkFile();

}  // namespace hal::rumb
