// Location numbers of the customer file and index steps, as the common error
// handler reports them ("... in program DASK0702 line  3104."). Kept in the
// order of the steps and never renumbered.
#pragma once

namespace hal::customers::steps {

inline constexpr int kOpenCustomerIndex = 3101;
inline constexpr int kOpenCustomerIndexNew = 3102;
inline constexpr int kOpenCustomerFile = 3103;
inline constexpr int kReadIndexHeader = 3104;
inline constexpr int kReadCustomer = 3105;
inline constexpr int kLockIndex = 3106;
inline constexpr int kUnlockIndex = 3107;
inline constexpr int kLockCustomerFile = 3108;
inline constexpr int kUnlockCustomerFile = 3109;
inline constexpr int kWriteIndex = 3110;
inline constexpr int kWriteCustomerHeader = 3111;
inline constexpr int kMergeRead = 3112;
inline constexpr int kMergeWrite = 3113;
inline constexpr int kMergeLockNew = 3114;
inline constexpr int kMergeSyncNew = 3115;
inline constexpr int kMergeCopyBack = 3116;
inline constexpr int kMergeDeleteNew = 3117;
inline constexpr int kReadCustomerHeader = 3118;
inline constexpr int kWriteCustomer = 3119;
inline constexpr int kWalkIndex = 3120;

}  // namespace hal::customers::steps
