// Location numbers of HIXE's own steps, as the common error handler reports
// them. Kept in the order of the steps and never renumbered.
#pragma once

namespace hal::hixe::steps {

inline constexpr int kCheckCustomer = 4101;
inline constexpr int kReadSpecialAccounts = 4102;
inline constexpr int kOpenFiles = 4103;
inline constexpr int kWorkFiles = 4104;
inline constexpr int kInvoiceNumber = 4105;
inline constexpr int kExit = 4106;
inline constexpr int kPosting = 4107;

}  // namespace hal::hixe::steps
