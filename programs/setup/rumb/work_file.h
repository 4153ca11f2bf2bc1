// RUMB's work file (file 6, 10-byte sort records) in the shared data
// directory, named NewFileName("RUMB" + WorkFileSuffix) with the suffix
// taken from the clock, so that stations do not share one.
#pragma once

#include <string>

namespace hal::rumb {

// The four digits of the minutes and seconds of the time of day.
std::string ClockWorkFileSuffix();

// Takes `suffix` (or the next free one) as WorkFileSuffix and opens the
// work file empty as file 6. A file of that name that no process has open
// is a leftover of an interrupted run and is deleted (a link planted under
// the name is removed, never followed); a file another station has open
// makes RUMB take the next suffix. Errors other than that are DosErrors.
void StartWorkFile(const std::string& suffix);

// Closes, deletes and opens the work file again, empty.
void ReopenWorkFileEmpty();

// Closes and deletes the work file (no error when it is gone already).
void DeleteWorkFile();

}  // namespace hal::rumb
