// Location numbers of the phone log's and the memo editor's steps, as the
// common error handler reports them (those on the phone files are in
// phone_steps.h). Kept in the order of the steps and never renumbered.
#pragma once

#include "lib/records/phone/phone_steps.h"

namespace hal::popups::steps {

inline constexpr int kCreateWorkFile = 3602;
inline constexpr int kReadCustomerChain = 3604;
inline constexpr int kWriteWorkRecord = 3606;
inline constexpr int kReadWorkRecord = 3607;
inline constexpr int kWriteChainHead = 3614;
inline constexpr int kDeleteWorkFile = 3616;

inline constexpr int kOpenMemo = 3701;
inline constexpr int kReadMemo = 3702;
inline constexpr int kWriteMemo = 3703;
inline constexpr int kFindShellBatch = 3704;

}  // namespace hal::popups::steps
