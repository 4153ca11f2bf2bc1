// Location numbers of SOLV's own steps, as the common error handler reports
// them. Kept in the order of the steps and never renumbered.
#pragma once

namespace hal::solv::steps {

inline constexpr int kStartUp = 5251;
inline constexpr int kReadSystemParameters = 5252;
inline constexpr int kOpenFiles = 5253;
inline constexpr int kOpenItemFiles = 5254;
inline constexpr int kAdjust = 5255;
inline constexpr int kExit = 5256;

}  // namespace hal::solv::steps
