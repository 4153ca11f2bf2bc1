// Location numbers of the customer types set-up's guarded steps, as the
// error messages report them. Numbers are never reused or renumbered.
#pragma once

namespace hal::rumb::loc {

inline constexpr int kLoadTypes = 310;
inline constexpr int kSaveTypes = 320;
inline constexpr int kReopenTypes = 330;
inline constexpr int kOpenSpecialPrices = 340;
inline constexpr int kChangeSpecialPrices = 350;
inline constexpr int kCloseTypes = 360;
inline constexpr int kLeaveForBlev = 370;

}  // namespace hal::rumb::loc
