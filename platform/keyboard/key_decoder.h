// Turns the bytes a terminal sends into the keys as the programs compare
// them (see keycodes.h): one table of the common sequences (xterm in its
// normal and application modes, the Linux console, PuTTY's modes, rxvt),
// to which a terminal adds the sequences its own description names.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hal::keyboard {

class KeyDecoder {
 public:
  // utf8: the terminal sends UTF-8; otherwise bytes above 127 are Latin-1.
  explicit KeyDecoder(bool utf8 = true);

  // A sequence this terminal sends for a key (from its description); it
  // takes precedence over the common table.
  void AddSequence(const std::string& bytes, const std::string& key);

  struct Result {
    size_t used = 0;                 // bytes taken; 0: a longer sequence may follow
    std::optional<std::string> key;  // nothing: the bytes were no key (an unknown sequence)
  };
  // Decodes the first key of `bytes` (not empty). `complete` says that no
  // more bytes came within the Escape delay: a lone Escape is then the Esc
  // key and an unfinished sequence is resolved as far as it goes.
  Result Decode(std::string_view bytes, bool complete) const;

 private:
  bool utf8_;
  std::map<std::string, std::string, std::less<>> sequences_;
};

// The capability names of a terminal description that name keys, with the
// key each one is (kcuu1 is Up, kf1 is F1 ...).
const std::vector<std::pair<const char*, std::string>>& TerminalKeyCapabilities();

// The key text for a typed code page 437 character or control byte.
std::string CharKey(unsigned char ch);

}  // namespace hal::keyboard
