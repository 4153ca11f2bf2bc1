// The field editor's two modes, as a catalogue field line gives them in
// numbers: a masking of 0 shows the value, -9 is scanner mode and any other
// number shows dots; exit keys 0 ignore the navigation keys, -2 let the left
// and right arrows end the input as well and any other number ends it with
// the navigation keys.
#pragma once

namespace hal {

enum class Masking {
  kShown,    // the value as typed
  kDots,     // one "." per character
  kScanner,  // bar-code readers: any length is taken and cut to 12 on exit
};

enum class ExitKeys {
  kIgnored,           // only Enter leaves the field
  kEndInput,          // the navigation keys end the input and are handed back
  kEndInputOrArrows,  // so do the left and right arrows; kEndInput is written back
};

constexpr Masking MaskingOf(int stored) {
  if (stored == 0) return Masking::kShown;
  return stored == -9 ? Masking::kScanner : Masking::kDots;
}

constexpr ExitKeys ExitKeysOf(int stored) {
  if (stored == 0) return ExitKeys::kIgnored;
  return stored == -2 ? ExitKeys::kEndInputOrArrows : ExitKeys::kEndInput;
}

}  // namespace hal
