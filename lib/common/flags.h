// True and false as they are stored: the shared settings block, the data
// files and the catalogue texts hold true as -1 and false as 0, and read
// any value but 0 as true. Convert at that edge with these two.
#pragma once

namespace hal {

constexpr int FlagOf(bool value) { return value ? -1 : 0; }
constexpr bool IsSet(int flag) { return flag != 0; }

}  // namespace hal
