// Resetting key customer amounts (menu item 3): eight yes/no questions; for
// each "Y" the matching chain heads are cleared in every customer and the
// matching files are deleted.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace hal::peno {

inline constexpr int kZeroKeyQuestions = 8;
using ZeroKeyAnswers = std::array<bool, kZeroKeyQuestions>;  // question 1 at element 0

// One question's answer field: starts from "N" on every visit, one
// character in column 51, upper case, in the field editor's yes/no mode.
// Gives back the answer and the key that ended it ("" for Enter).
std::string AskYesNoField(int row, std::string& key);

// The DOS names of the files the answers delete, in the order of the
// questions: the sales files of fiscal years with a two-digit year, the
// order, contract and phone files, ARBKET, and every ARPROF + two
// characters on file now.
std::vector<std::string> FilesToDelete(const ZeroKeyAnswers& answers);

// The work of the answers: takes every file to be deleted for this process
// first (a file another station has open stops here, before any customer
// changes), then clears the customers under the lock on ARCUSTS, then
// deletes the files. Nothing when no answer is "Y".
void ZeroKeyAmounts(const ZeroKeyAnswers& answers);

}  // namespace hal::peno
