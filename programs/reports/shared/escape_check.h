// The reports' check for Escape between the customers they print: a look
// at the keyboard that never waits, so that a report of tens of thousands
// of customers is not slowed by it.
#pragma once

#include <cstdint>

namespace hal::reports {

// Whether the key waiting, if any, is Escape (the Escape character or the
// installation's KeyEsc). Any other key waiting is read and dropped.
bool EscapeRequested();

// The checks made since the program started or since the last reset.
int64_t EscapeChecks();
void ResetEscapeChecks();

}  // namespace hal::reports
