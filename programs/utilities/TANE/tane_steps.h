// Location numbers of TANE's own steps, as the common error handler reports
// them. Kept in the order of the steps and never renumbered.
#pragma once

namespace hal::tane::steps {

inline constexpr int kStartUp = 5261;
inline constexpr int kSearch = 5262;
inline constexpr int kWrite = 5263;
inline constexpr int kExit = 5264;

}  // namespace hal::tane::steps
