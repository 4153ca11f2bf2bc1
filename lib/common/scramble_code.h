// The stored form of the user codes of the user file, which the sign-on and
// user-file programs write and read.
//
// Characters 3 to 6 are shifted by the codes of a 4-character key. The key
// is an installation setting: the environment variable HALDOREN_SCRAMBLE_KEY
// (exactly 4 characters, each of code 1 to 128, so that any 7-bit character
// plus its key character stays below 256), else the built-in default that
// every program of an installation shares. All programs reading or writing
// one user file must run with the same key.
//
// The stored form only hides the codes from a casual look at the file; it
// is no protection against anyone who can read the file.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace hal {

inline constexpr const char* kScrambleKeyVariable = "HALDOREN_SCRAMBLE_KEY";

class BadScrambleKey : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The key in force; throws BadScrambleKey when the setting is invalid.
std::string ScrambleKey();

// CODE (8 characters; a shorter code is padded with blanks) to its 12 stored
// bytes: characters 1, 2, 7 and 8 as 2-byte little-endian integers of their
// codes, characters 3 to 6 as one byte each, code + key code. A character
// whose sum with the key reaches 256 throws std::invalid_argument.
std::string ScrambleCode(const std::string& code);
// The 12 stored bytes back to the 8-character code; a byte below its key
// character (not written by ScrambleCode with this key) throws
// std::invalid_argument.
std::string UnscrambleCode(std::string_view stored);

}  // namespace hal
