// Location numbers of QUIL's own steps, as the common error handler reports
// them. Kept in the order of the steps and never renumbered.
#pragma once

namespace hal::quil::steps {

inline constexpr int kStartUp = 5221;
inline constexpr int kMenu = 5222;
inline constexpr int kExit = 5223;
inline constexpr int kTakeFiles = 5224;
inline constexpr int kReadContacts = 5225;
inline constexpr int kCopyContacts = 5226;
inline constexpr int kCopyHistory = 5227;
inline constexpr int kCopyCustomers = 5228;
inline constexpr int kCommit = 5229;
inline constexpr int kListing = 5230;
inline constexpr int kPrintLine = 5231;
inline constexpr int kActionCodes = 5232;
inline constexpr int kSaveActionCodes = 5233;

}  // namespace hal::quil::steps
