// The catalogue's line format: fixed lines of 81 bytes (79 characters,
// CR, LF). Programs read the first 75 characters of a line (two programs
// read 76); columns 77-78 carry a line number for people and column 79 the
// marker "*" (header and end lines) or "|" (data lines).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hal::catalogue {

inline constexpr size_t kLineBytes = 81;
inline constexpr size_t kLineChars = 79;
inline constexpr int kDefaultColumns = 75;
inline constexpr std::string_view kEndLine = "ENDOFILE";

// The part of a raw line that a program reading `columns` characters sees.
std::string LineText(std::string_view rawLine, int columns);

// `text` without its trailing blanks.
std::string_view WithoutTrailingBlanks(std::string_view text);

// The end line: "ENDOFILE" with nothing but blanks behind it in the text.
bool IsEndLine(std::string_view text);

// The section name of a header line ("* MESS: 20" gives "MESS"): the line's
// first seven characters are "* ", four characters and ":".
std::optional<std::string> HeaderName(std::string_view text);

// One fault of a catalogue source file, with its 1-based line number.
struct SourceProblem {
  size_t line;
  std::string what;
};

// Checks a catalogue source file as it will be appended: every line is 79
// characters plus CR LF; its text ends by column `columns` (75 or 76), the
// columns up to 76 behind it are blank, 77-78 are blank or digits, 79 is
// "*" or "|"; there is an "ENDOFILE" line, and behind it at most padding
// (1Ah or zero bytes, CR LF). No problems means the file is sound.
std::vector<SourceProblem> CheckCatalogueSource(std::string_view source, int columns);

}  // namespace hal::catalogue
