/*
 * Holds PENO's single shared state, built on first use, and finds catalogue messages by 1-based
 * number, with "" outside the range.
 */
#include "programs/utilities/PENO/peno_state.h"

namespace hal::peno {

PenoState& Peno() {
  static PenoState state;
  return state;
}

const std::string& Text(int number) {
  static const std::string none;
  const auto& m = Peno().messages;
  return number >= 1 && number <= static_cast<int>(m.size()) ? m[static_cast<size_t>(number - 1)] : none;
}

}  // namespace hal::peno
