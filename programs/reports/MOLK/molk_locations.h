// Location numbers of MOLK's own steps, as the common error handler reports
// them. Kept in the order of the steps and never renumbered.
#pragma once

namespace hal::molk::steps {

inline constexpr int kStartUp = 6701;
inline constexpr int kOpenLineFile = 6702;
inline constexpr int kOpenItemIndex = 6703;
inline constexpr int kOpenItemFile = 6704;
inline constexpr int kExit = 6705;

}  // namespace hal::molk::steps
