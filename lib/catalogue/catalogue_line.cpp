/*
 * Cuts raw catalogue lines to the columns a program reads, recognises header and end lines in that
 * text, and checks a whole source for format faults. The check walks the source line by line,
 * tests the line end and length first, and looks at single columns only when both are right. It
 * stops at the first end line, so what follows is tested as padding and not as lines.
 */
#include "lib/catalogue/catalogue_line.h"

#include "platform/runtime/string_functions.h"

namespace hal::catalogue {

// substr clamps the count, so a line shorter than the columns comes back whole.
std::string LineText(std::string_view rawLine, int columns) {
  return std::string(rawLine.substr(0, static_cast<size_t>(columns)));
}

std::string_view WithoutTrailingBlanks(std::string_view text) { return runtime::RTrimView(text); }

bool IsEndLine(std::string_view text) { return WithoutTrailingBlanks(text) == kEndLine; }

std::optional<std::string> HeaderName(std::string_view text) {
  if (text.size() < 7 || text[0] != '*' || text[1] != ' ' || text[6] != ':') return std::nullopt;
  return std::string(text.substr(2, 4));
}

namespace {

bool IsPadding(char c) { return c == '\x1a' || c == '\0' || c == '\r' || c == '\n'; }
bool IsDigitOrBlank(char c) { return c == ' ' || (c >= '0' && c <= '9'); }

// The faults of one line's 79 characters.
std::optional<std::string> LineFault(std::string_view chars, int columns) {
  // The fixed indices below rely on the caller having checked that the line has exactly 79
  // characters.
  if (chars.find('\t') != std::string_view::npos) return "tab character in the line";
  // Columns are 1-based, so column 76 is chars[75]. With 75 columns the loop tests just that one;
  // with 76 it does not run.
  for (size_t col = static_cast<size_t>(columns) + 1; col <= 76; ++col)
    if (chars[col - 1] != ' ')
      return "text passes column " + std::to_string(columns) + " (column " + std::to_string(col) + ")";
  if (!IsDigitOrBlank(chars[76]) || !IsDigitOrBlank(chars[77]))
    return "columns 77-78 hold neither a line number nor blanks";
  if (chars[78] != '*' && chars[78] != '|') return "column 79 is neither \"*\" nor \"|\"";
  return std::nullopt;
}

}  // namespace

std::vector<SourceProblem> CheckCatalogueSource(std::string_view source, int columns) {
  std::vector<SourceProblem> problems;
  if (columns != 75 && columns != 76) {
    problems.push_back({0, "columns must be 75 or 76"});
    return problems;
  }
  size_t pos = 0;
  size_t line = 0;
  while (pos < source.size()) {
    ++line;
    const size_t lf = source.find('\n', pos);
    if (lf == std::string_view::npos) {
      problems.push_back({line, "line has no CR LF end"});
      return problems;
    }
    std::string_view content = source.substr(pos, lf - pos);
    pos = lf + 1;
    // The first CR must also be the last character, which refuses a CR inside the line as well as
    // a missing one.
    if (content.empty() || content.back() != '\r' || content.find('\r') != content.size() - 1) {
      problems.push_back({line, "line does not end in CR LF"});
      continue;
    }
    content.remove_suffix(1);
    if (content.size() != kLineChars) {
      problems.push_back({line, "line has " + std::to_string(content.size()) +
                                    " characters, not " + std::to_string(kLineChars)});
      continue;
    }
    if (auto fault = LineFault(content, columns)) problems.push_back({line, *fault});
    // The end test needs the cut text, because the marker in column 79 of the full line would
    // count as text behind the word.
    if (IsEndLine(LineText(content, columns))) {
      for (size_t i = pos; i < source.size(); ++i)
        if (!IsPadding(source[i])) {
          problems.push_back({line + 1, "text behind the ENDOFILE line"});
          break;
        }
      return problems;
    }
  }
  // The source ran out after complete lines, so the fault is placed on the line that should have
  // come next.
  problems.push_back({line + 1, "no ENDOFILE line"});
  return problems;
}

}  // namespace hal::catalogue
