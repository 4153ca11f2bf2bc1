/*
 * Turns field text into the bytes a record stores and reads those bytes back as numbers, where
 * type I, S or D selects a 2-, 4- or 8-byte binary form and other types stay text.
 */
#include "programs/customers/form/form_values.h"

#include <cctype>

#include "platform/core/bytes.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/number_form.h"

namespace hal::customers {

std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const size_t last = s.find_last_not_of(' ');
  // For "  AB ", first is 2 and last is 3, so 2 characters are kept; tabs are not stripped.
  return s.substr(first, last - first + 1);
}

std::string UpperCase(const std::string& s) {
  std::string u = s;
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

std::string StoredFromText(const std::string& type, const std::string& text) {
  const double n = runtime::Val(text);
  if (type == "I") return bytes::MkI(runtime::CInt(n));
  if (type == "S") return bytes::MkS(static_cast<float>(n));
  if (type == "D") return bytes::MkD(n);
  return text;
}

// A numeric field shorter than its type needs counts as 0, so a 3-byte S never reaches GetF32.
double StoredNumber(const std::string& type, const std::string& stored) {
  if (type == "I" && stored.size() >= 2) return bytes::GetI16(stored, 0);
  if (type == "S" && stored.size() >= 4) return static_cast<double>(bytes::GetF32(stored, 0));
  if (type == "D" && stored.size() >= 8) return bytes::GetF64(stored, 0);
  if (type == "I" || type == "S" || type == "D") return 0;
  return runtime::Val(stored);
}

std::string RateText(float rate) { return Trimmed(runtime::Str(rate)); }

}  // namespace hal::customers
