// The customer's (or vendor's) memo: a plain text file in the data
// directory named after the memo name, "AR" or "AP" and the code, with the
// extension ".MEO"; one memo line of at most 72 characters per text line.
#pragma once

#include <string>
#include <vector>

#include "lib/records/customers/memo_names.h"

namespace hal::popups {

inline constexpr int kMemoLineWidth = 72;
inline constexpr int kMostMemoLines = 360;

using customers::MemoPath;

struct MemoText {
  std::vector<std::string> lines;  // trailing blanks removed; at least one
  // Lines past the 360 the editor holds (a file written by other means):
  // kept and written back after the edited lines.
  std::vector<std::string> beyondLimit;
};

// Creates the file holding 72 blanks when it is missing or empty, then
// reads it. A line longer than 72 characters continues on the next memo
// line, so that nothing of it is lost.
MemoText ReadMemo(const std::string& path);

// Rewrites the file: each line without its trailing blanks and carriage
// returns, empty lines left out.
void WriteMemo(const std::string& path, const std::vector<std::string>& lines);

}  // namespace hal::popups
