// Host failures as DOS error codes, with the host's own text for the log.
#pragma once

#include <string>

#include "platform/core/dos_error.h"

namespace hal::files {

// What the failing call was doing; decides between codes the host reports
// alike (a missing file is 53 on open for input, 76 when its directory is
// missing).
enum class Action { kOpen, kRead, kWrite, kLock, kDelete, kRename, kList };

// The DOS error for `errnoValue` raised by `action` on `hostPath`.
DosError HostError(int errnoValue, Action action, const std::string& hostPath);
[[noreturn]] void ThrowHostError(int errnoValue, Action action, const std::string& hostPath);

}  // namespace hal::files
