/*
 * Reports the real user id, not the effective one.
 */
#include "platform/files/user_identity.h"

#include <unistd.h>

namespace hal::files {

uint32_t HostUserId() { return static_cast<uint32_t>(getuid()); }

}  // namespace hal::files
