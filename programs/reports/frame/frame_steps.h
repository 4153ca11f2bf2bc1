// Location numbers of the report frame's own steps, as the common error
// handler reports them. Kept in the order of the steps and never renumbered.
#pragma once

namespace hal::reports::steps {

inline constexpr int kStartUp = 6401;
inline constexpr int kReadCodeTable = 6402;
inline constexpr int kOpenFiles = 6403;
inline constexpr int kWorkFile = 6404;
inline constexpr int kFieldLoop = 6405;
inline constexpr int kExit = 6406;

}  // namespace hal::reports::steps
