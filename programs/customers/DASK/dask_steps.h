// Location numbers of DASK's own steps, as the common error handler reports
// them. Kept in the order of the steps and never renumbered.
#pragma once

namespace hal::dask::steps {

inline constexpr int kStartUp = 3201;
inline constexpr int kReadSystemParameters = 3202;
inline constexpr int kReadCodeTable = 3203;
inline constexpr int kFirstUseCheck = 3204;
inline constexpr int kFirstUseWrite = 3205;
inline constexpr int kInvoiceNumbers = 3206;
inline constexpr int kRegistrationNumber = 3207;
inline constexpr int kSelection = 3208;
inline constexpr int kExit = 3209;

}  // namespace hal::dask::steps
