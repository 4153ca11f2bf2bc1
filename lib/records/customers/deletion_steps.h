// Location numbers of the deletion's steps on the order headers and the
// deleted-customer log, as the common error handler reports them. Kept in
// the order of the steps and never renumbered.
#pragma once

namespace hal::customers::steps {

inline constexpr int kOpenOrderHeaders = 3501;
inline constexpr int kLockOrderHeaders = 3502;
inline constexpr int kReadOrderHeader = 3503;
inline constexpr int kUnlockOrderHeaders = 3504;
inline constexpr int kOpenDeletedLog = 3505;
inline constexpr int kWriteDeletedLog = 3506;

}  // namespace hal::customers::steps
