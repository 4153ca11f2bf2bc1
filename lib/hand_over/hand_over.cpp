/*
 * Writes and reads the single members of a hand-over, and formats them as text lines. The Put
 * functions append to one string; Reader walks the same layout with a position that only moves
 * forward, and throws BadHandOver at the first member that does not fit.
 */
#include "lib/hand_over/hand_over.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "lib/common/shared_common_codec.h"
#include "platform/core/bytes.h"

namespace hal::hand_over::detail {

void PutText(std::string& out, std::string_view text) {
  if (text.size() > kMaxTextBytes) throw BadHandOver("a text member is longer than 65535 bytes");
  // Low byte first: 300 bytes are written as 0x2C, 0x01.
  out.push_back(static_cast<char>(text.size() & 0xFF));
  out.push_back(static_cast<char>((text.size() >> 8) & 0xFF));
  out.append(text);
}

void PutInt(std::string& out, int value) {
  // Checked before packing, as two bytes hold only -32768 to 32767.
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
    throw BadHandOver("an integer member does not fit two bytes");
  }
  out += bytes::MkI(value);
}

void PutDouble(std::string& out, double value) { out += bytes::MkD(value); }

std::string_view Reader::Take(size_t n, const char* member) {
  // at_ never passes the end, so the subtraction cannot wrap.
  if (bytes_.size() - at_ < n) throw BadHandOver(std::string("ends inside ") + member);
  std::string_view part = bytes_.substr(at_, n);
  at_ += n;
  return part;
}

std::string Reader::Text(const char* member) {
  const std::string_view len = Take(2, member);
  const size_t n = static_cast<size_t>(bytes::U8(len, 0)) | (static_cast<size_t>(bytes::U8(len, 1)) << 8);
  return std::string(Take(n, member));
}

int Reader::Int(const char* member) { return bytes::GetI16(Take(2, member), 0); }

double Reader::Double(const char* member) {
  const double v = bytes::GetF64(Take(8, member), 0);
  // Refuses infinities as well as NaN.
  if (!std::isfinite(v)) throw BadHandOver(std::string(member) + " is not a number");
  return v;
}

void Reader::ExpectEnd() const {
  if (at_ != bytes_.size()) throw BadHandOver("bytes are left after the last member");
}

std::string EscapedLine(const std::string& name, std::string_view value) {
  return name + "=" + EscapeValue(value) + "\n";
}

std::string FormatInt(int value) { return std::to_string(value); }

std::string FormatDouble(double value) {
  char text[64];
  // Seventeen significant digits identify a double exactly; 0.1 becomes 0.10000000000000001.
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

}  // namespace hal::hand_over::detail
