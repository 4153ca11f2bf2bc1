/*
 * Builds a memo's name from ledger and code, checks that it can name a file, and forms its path
 * from it.
 */
#include "lib/records/customers/memo_names.h"

#include "lib/common/data_file_names.h"
#include "platform/core/dos_error.h"
#include "platform/files/dos_names.h"
#include "platform/runtime/string_functions.h"

namespace hal::customers {

std::string MemoName(std::string_view ledger, std::string_view code) {
  return std::string(ledger) + runtime::Fit(code, 6);
}

bool IsSafeMemoName(const std::string& memoName) {
  for (unsigned char ch : memoName) {
    if (ch < 32 || ch == 127) return false;
    if (ch == '/' || ch == '\\' || ch == ':' || ch == '.') return false;
  }
  // Refuses an empty name as well as one of blanks alone, since the search finds nothing in
  // either.
  if (memoName.find_first_not_of(' ') == std::string::npos) return false;
  try {
    files::NormalComponent(memoName + ".MEO");
  } catch (const DosError&) {
    return false;
  }
  return true;
}

std::string MemoPath(const std::string& memoName) {
  return files::WithExtension(DataFileName(memoName), "MEO");
}

}  // namespace hal::customers
