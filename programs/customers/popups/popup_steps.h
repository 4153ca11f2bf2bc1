// Location numbers of the phone log's and the memo editor's steps, as the
// common error handler reports them. Kept in the order of the steps and
// never renumbered.
#pragma once

namespace hal::popups::steps {

inline constexpr int kLoadActionCodes = 3601;
inline constexpr int kCreateWorkFile = 3602;
inline constexpr int kOpenPhoneFiles = 3603;
inline constexpr int kReadCustomerChain = 3604;
inline constexpr int kReadCall = 3605;
inline constexpr int kWriteWorkRecord = 3606;
inline constexpr int kReadWorkRecord = 3607;
inline constexpr int kReadNoteLine = 3608;
inline constexpr int kLockPhoneFiles = 3609;
inline constexpr int kReadPhoneCounts = 3610;
inline constexpr int kWriteCall = 3611;
inline constexpr int kWriteNoteLine = 3612;
inline constexpr int kWriteCounts = 3613;
inline constexpr int kWriteChainHead = 3614;
inline constexpr int kUnlockPhoneFiles = 3615;
inline constexpr int kDeleteWorkFile = 3616;

inline constexpr int kOpenMemo = 3701;
inline constexpr int kReadMemo = 3702;
inline constexpr int kWriteMemo = 3703;
inline constexpr int kFindShellBatch = 3704;

}  // namespace hal::popups::steps
