// The run time's string functions (UCASE$, LTRIM$, RTRIM$, LEFT$, RIGHT$,
// MID$, STRING$) and the few text forms built on them that every layer
// uses: fitting a text to a width and letter-spacing it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hal::runtime {

// UCASE$: the letters a-z in upper case; every other byte as it is.
std::string UCase(std::string_view s);

// LTRIM$, RTRIM$ and both: `s` without the blanks at its start, at its end
// or at both ends. With `characters`, any of those characters is cut off
// instead of the blank alone.
std::string LTrim(std::string_view s, std::string_view characters = " ");
std::string RTrim(std::string_view s, std::string_view characters = " ");
std::string Trim(std::string_view s, std::string_view characters = " ");
// True when `s` is empty or only blanks.
bool IsBlank(std::string_view s);
// The same cuts as a view into `s`, without copying it.
std::string_view LTrimView(std::string_view s, std::string_view characters = " ");
std::string_view RTrimView(std::string_view s, std::string_view characters = " ");
std::string_view TrimView(std::string_view s, std::string_view characters = " ");

// LEFT$ and RIGHT$: the first or last `n` characters (all of a shorter
// text; none for `n` 0 or less).
std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);
// MID$: from the 1-based `start` on, at most `length` characters; nothing
// when `start` is below 1 or beyond the text.
std::string Mid(std::string_view s, size_t start, size_t length = std::string_view::npos);

// STRING$ of a text: `piece` `times` times over; nothing for `times` 0 or less.
std::string Repeat(std::string_view piece, int times);

// `s` padded with blanks or cut to exactly `n` characters, left-aligned.
std::string Fit(std::string_view s, int n);
// `s` right-aligned in `n` characters, cut on the left when longer.
std::string FitRight(std::string_view s, int n);

// `s` with one blank between each pair of adjacent characters.
std::string LetterSpaced(std::string_view s);

}  // namespace hal::runtime
