// Location numbers of RUMB's guarded steps, as the error messages report
// them ("... in program RUMB0702 line   210."). Numbers are never reused or
// renumbered: a number a user reports keeps naming the same step.
#pragma once

namespace hal::rumb::loc {

// Start-up.
inline constexpr int kReadSysparam = 110;
inline constexpr int kOpenSalesrepFile = 120;
inline constexpr int kReadSalesrepCount = 130;
inline constexpr int kCreateWorkFile = 140;

// Terms.
inline constexpr int kOpenTerms = 210;
inline constexpr int kLoadTerms = 220;
inline constexpr int kSaveTerms = 230;
inline constexpr int kReopenTerms = 240;
inline constexpr int kCloseTerms = 250;

// Listings.
inline constexpr int kPrintLine = 610;
inline constexpr int kReadSalesrepForList = 620;
inline constexpr int kCloseReport = 630;

// Exits.
inline constexpr int kDeleteWorkFile = 910;

}  // namespace hal::rumb::loc
