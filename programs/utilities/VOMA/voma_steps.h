// Location numbers of VOMA's own steps, as the common error handler reports
// them. Kept in the order of the steps and never renumbered.
#pragma once

namespace hal::voma::steps {

inline constexpr int kStartUp = 5271;
inline constexpr int kOpenFiles = 5272;
inline constexpr int kExit = 5273;

}  // namespace hal::voma::steps
