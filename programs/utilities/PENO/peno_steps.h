// Location numbers of PENO's own steps, as the common error handler reports
// them. Kept in the order of the steps and never renumbered.
#pragma once

namespace hal::peno::steps {

inline constexpr int kStartUp = 5101;
inline constexpr int kReadSystemParameters = 5102;
inline constexpr int kOpenFiles = 5103;
inline constexpr int kWorkFiles = 5104;
inline constexpr int kMenu = 5105;
inline constexpr int kExplanation = 5106;
inline constexpr int kZeroKeyAmounts = 5107;
inline constexpr int kZeroKeyDeletions = 5108;
inline constexpr int kZeroBalance = 5109;
inline constexpr int kGstNumber = 5110;
inline constexpr int kInvoiceNumbers = 5111;
inline constexpr int kExit = 5112;
inline constexpr int kRemoveDeleted = 5113;
inline constexpr int kRemovePaid = 5114;
inline constexpr int kChangeCode = 5115;

}  // namespace hal::peno::steps
