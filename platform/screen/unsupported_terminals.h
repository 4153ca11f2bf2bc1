// Test support: terminal types that cannot show the screen, each with the
// reason the refusal gives.
#pragma once

namespace hal::terminal::testing {

struct UnsupportedType {
  const char* type;
  const char* reason;
};
inline constexpr UnsupportedType kUnsupportedTypes[] = {
    {"dumb", "it cannot place the cursor"},
    {"no-such-terminal-type", "it is not known on this system"},
};

}  // namespace hal::terminal::testing
