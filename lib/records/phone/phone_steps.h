// Location numbers of the steps on the phone log's data files, as the
// common error handler reports them; the phone log's other steps are its
// own. Never renumbered.
#pragma once

namespace hal::popups::steps {

inline constexpr int kLoadActionCodes = 3601;
inline constexpr int kOpenPhoneFiles = 3603;
inline constexpr int kReadCall = 3605;
inline constexpr int kReadNoteLine = 3608;
inline constexpr int kLockPhoneFiles = 3609;
inline constexpr int kReadPhoneCounts = 3610;
inline constexpr int kWriteCall = 3611;
inline constexpr int kWriteNoteLine = 3612;
inline constexpr int kWriteCounts = 3613;
inline constexpr int kUnlockPhoneFiles = 3615;

}  // namespace hal::popups::steps
