/*
 * Turns typed text into the byte strings the form keeps, and those bytes back into numbers, by a
 * one-letter type; plain text passes through unchanged.
 */
#include "programs/customers/DASK/form/form_values.h"

#include "platform/core/bytes.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/number_form.h"
#include "platform/runtime/string_functions.h"

namespace hal::customers {

std::string Trimmed(const std::string& s) { return runtime::Trim(s); }

std::string UpperCase(const std::string& s) { return runtime::UCase(s); }

bool IsBlank(const std::string& s) { return runtime::IsBlank(s); }

std::string StoredFromText(const std::string& type, const std::string& text) {
  const double n = runtime::Val(text);
  // A typed 2.6 is stored as the integer 3 in two bytes.
  if (type == "I") return bytes::MkI(runtime::CInt(n));
  if (type == "S") return bytes::MkS(static_cast<float>(n));
  if (type == "D") return bytes::MkD(n);
  return text;
}

double StoredNumber(const std::string& type, const std::string& stored) {
  if (type == "I" && stored.size() >= 2) return bytes::GetI16(stored, 0);
  if (type == "S" && stored.size() >= 4) return static_cast<double>(bytes::GetF32(stored, 0));
  if (type == "D" && stored.size() >= 8) return bytes::GetF64(stored, 0);
  // A numeric type gets here only when its bytes are too few, such as one byte for "I", and then
  // counts as 0.
  if (type == "I" || type == "S" || type == "D") return 0;
  return runtime::Val(stored);
}

std::string RateText(float rate) { return Trimmed(runtime::Str(rate)); }

}  // namespace hal::customers
