/*
 * Looks at the keyboard once per call and counts the calls in one process-wide counter that tests
 * can read and reset.
 */
#include "programs/reports/shared/escape_check.h"

#include "lib/common/shared_common.h"
#include "platform/keyboard/keyboard.h"

namespace hal::reports {

namespace {

int64_t gChecks = 0;

}  // namespace

bool EscapeRequested() {
  ++gChecks;
  return keyboard::EscapeWaiting(Common().KeyEsc);
}

int64_t EscapeChecks() { return gChecks; }

void ResetEscapeChecks() { gChecks = 0; }

}  // namespace hal::reports
