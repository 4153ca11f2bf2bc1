// The hand-over record that tests read: when HALDOREN_RECORD names a file,
// every stand-in appends its own name and the block it received to it.
#pragma once

#include <optional>
#include <string>

#include "lib/common/shared_common.h"

namespace hal::suite {

// Appends "Program=NAME", then one Name=value line per member (or
// "Block=none" when started without one), then an empty line. The file is
// created readable by its owner only: the block carries the user's level.
void RecordArrival(const std::string& programName, const std::optional<SharedCommon>& block);

}  // namespace hal::suite
