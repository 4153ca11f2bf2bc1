// Changing a customer code: every field of the receivables files and of the
// other modules' files that holds the old code gets the new one, and the
// customer index is rebuilt sorted with an empty overflow list.
#pragma once

#include <string>

namespace hal::peno {

// The work after the question: the index rebuilt in ARINDEX.NEW, which
// replaces ARINDEX once every other file is patched; the program's index
// counts set to the new ones. `oldCode` and `newCode` are six characters.
// When, with the index taken, the new code is live in it (another station
// added it since the codes were asked), nothing is changed, the user is
// told, and the result is false.
bool ChangeCodeEverywhere(const std::string& oldCode, const std::string& newCode);

// The whole utility: explanation, the two codes, question, change, beep.
void ChangeCustomerCode();

}  // namespace hal::peno
