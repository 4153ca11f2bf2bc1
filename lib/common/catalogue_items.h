// Items of catalogue lines, option letters of prompts, and the length of
// the program image in front of the catalogue.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hal::files {
class BinaryFile;
}

namespace hal {

// Item N (1 or more) of a ";"-separated LINE, without its outer blanks and
// without one leading and one trailing double quote. Asking beyond the last
// item gives the last item again.
std::string GetField(const std::string& line, int n);

// Options are written as a letter in square brackets: "[D]ays or [C]alendar
// month". With the typed letter C (exact case): the ordinal of its option,
// 1 for the first. With C "@" (options "[x]") or "*" (every "["): the column
// within PROMPT of the letter of the K-th option. No match: 0.
int FindOption(const std::string& prompt, const std::string& c, int k);

// The load image length given by the first 6 bytes of a program file (its
// MZ header): P x 512 + B, less 512 when B is not 0, with B the word at
// offset 2 and P the word at offset 4. Missing bytes count as 0.
int32_t ExeImageSize(std::string_view header);
// The same from a file just opened for binary reading at its start; the
// position is left after the 6 bytes.
int32_t ExeImageSize(files::BinaryFile& file);

}  // namespace hal
