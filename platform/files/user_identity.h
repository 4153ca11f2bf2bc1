// Who runs this program, as the host knows the user: a number that stays
// the same from run to run and from one workstation to the next, and that
// differs between users. It is not derived from the suite's sign-on code,
// so that file names built from it tell nothing about a user's code.
#pragma once

#include <cstdint>

namespace hal::files {

// The host's numeric id of the user running the program.
uint32_t HostUserId();

}  // namespace hal::files
