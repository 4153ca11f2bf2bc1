// Location numbers of FURB's own steps, as the common error handler reports
// them. Kept in the order of the steps and never renumbered.
#pragma once

namespace hal::furb::steps {

inline constexpr int kStartUp = 6701;
inline constexpr int kOpenFiles = 6702;
inline constexpr int kFields = 6703;
inline constexpr int kColumns = 6704;
inline constexpr int kSalesHistory = 6705;

}  // namespace hal::furb::steps
