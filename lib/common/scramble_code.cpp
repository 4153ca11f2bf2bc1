/*
 * Converts user codes to and from their 12-byte stored form. Both directions fetch the key through
 * ScrambleKey on each call, so a changed environment setting takes effect at once and an invalid
 * one stops either conversion. UnscrambleCode reads the same offsets that ScrambleCode writes, so
 * the two must be changed together.
 */
#include "lib/common/scramble_code.h"

#include "lib/common/texts.h"
#include "platform/core/bytes.h"
#include "platform/runtime/environment.h"

namespace hal {

namespace {

constexpr const char* kDefaultScrambleKey = "Hq7#";

}  // namespace

std::string ScrambleKey() {
  std::string key = runtime::Environ(kScrambleKeyVariable);
  // A variable set to an empty text counts as not set and does not raise the error.
  if (key.empty()) return kDefaultScrambleKey;
  bool valid = key.size() == 4;
  for (char ch : key) {
    // A plain char can be signed; without the cast, code 128 would turn negative and be refused.
    auto code = static_cast<unsigned char>(ch);
    if (code < 1 || code > 128) valid = false;
  }
  if (!valid)
    throw BadScrambleKey(std::string(kScrambleKeyVariable) +
                         " must be exactly 4 characters of codes 1 to 128");
  return key;
}

std::string ScrambleCode(const std::string& code) {
  const std::string key = ScrambleKey();
  // Padding to 8 gives each index up to c[7] a character.
  const std::string c = Fit(code, 8);
  std::string stored;
  bytes::PutI16(stored, 0, static_cast<unsigned char>(c[0]));
  bytes::PutI16(stored, 2, static_cast<unsigned char>(c[1]));
  for (size_t i = 0; i < 4; ++i) {
    // With key character 'A', 'H' is stored as 72 + 65 = 137.
    int sum = static_cast<unsigned char>(c[2 + i]) + static_cast<unsigned char>(key[i]);
    if (sum > 255) throw std::invalid_argument("user code character cannot be stored with this key");
    stored.push_back(static_cast<char>(sum));
  }
  bytes::PutI16(stored, 8, static_cast<unsigned char>(c[6]));
  bytes::PutI16(stored, 10, static_cast<unsigned char>(c[7]));
  return stored;
}

std::string UnscrambleCode(std::string_view stored) {
  const std::string key = ScrambleKey();
  auto character = [&](size_t off) {
    // Two bytes can hold more than a character code, so values outside 0 to 255 are refused before
    // the narrowing cast.
    int value = bytes::GetI16(stored, off);
    if (value < 0 || value > 255) throw std::invalid_argument("stored user code is not a character");
    return static_cast<char>(static_cast<unsigned char>(value));
  };
  std::string code;
  code.push_back(character(0));
  code.push_back(character(2));
  for (size_t i = 0; i < 4; ++i) {
    // Undoes the shift: 137 less 65 gives 72, 'H'. A different key that does not exceed the stored
    // bytes yields other characters without an exception.
    int value = bytes::U8(stored, 4 + i) - static_cast<unsigned char>(key[i]);
    if (value < 0) throw std::invalid_argument("stored user code does not match this key");
    code.push_back(static_cast<char>(value));
  }
  code.push_back(character(8));
  code.push_back(character(10));
  return code;
}

}  // namespace hal
