// The names of the account memos: a plain text file in the data directory
// named after the ledger ("AR" or "AP") and the 6-character code, trailing
// blanks kept, with the extension ".MEO".
#pragma once

#include <string>
#include <string_view>

namespace hal::customers {

// The memo's 8-character name of `code` in `ledger`.
std::string MemoName(std::string_view ledger, std::string_view code);

// Whether a memo name can name a file of the data directory and nothing
// else: no path or drive separators, no period, no control characters, and
// nothing else a DOS file name refuses.
bool IsSafeMemoName(const std::string& memoName);

// [data drive ":"] data path ["\"] + memoName + ".MEO".
std::string MemoPath(const std::string& memoName);

}  // namespace hal::customers
