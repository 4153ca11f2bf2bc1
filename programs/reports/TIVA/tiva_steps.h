// Location numbers of TIVA's own steps, as the common error handler reports
// them. Kept in the order of the steps and never renumbered.
#pragma once

namespace hal::tiva::steps {

inline constexpr int kStartUp = 6421;
inline constexpr int kSystemParameters = 6422;
inline constexpr int kOpenFiles = 6423;
inline constexpr int kFields = 6424;
inline constexpr int kPrint = 6425;

}  // namespace hal::tiva::steps
