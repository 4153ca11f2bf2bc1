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
// `extraLines` (Name=value lines of a hand-over in the block's Extension)
// follow the block's lines.
void RecordArrival(const std::string& programName, const std::optional<SharedCommon>& block,
                   const std::string& extraLines = "");

}  // namespace hal::suite
