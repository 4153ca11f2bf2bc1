// Location numbers of MOLK's printing steps, as the common error handler
// reports them; never renumbered.
#pragma once

namespace hal::molk::steps {

inline constexpr int kSortWorkFile = 6750;

}  // namespace hal::molk::steps
