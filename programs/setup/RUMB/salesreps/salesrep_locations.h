// Location numbers of the salesrep set-up's guarded steps, as the error
// messages report them. Numbers are never reused or renumbered.
#pragma once

namespace hal::rumb::loc {

inline constexpr int kSalesrepCodeStep = 410;
inline constexpr int kSalesrepCodeStepClose = 415;
inline constexpr int kDeleteSalesrep = 420;
inline constexpr int kWriteSalesrepRows = 430;
inline constexpr int kSortSalesreps = 440;
inline constexpr int kRebuildSalesreps = 450;

}  // namespace hal::rumb::loc
