// Cutting, padding and small checks of texts.
#pragma once

#include <string>

#include "platform/runtime/string_functions.h"

namespace hal {

// Fit: S padded with blanks or cut to exactly N characters, left-aligned.
// FitRight: S right-aligned in N characters, cut on the left when longer.
using runtime::Fit;
using runtime::FitRight;
// S preceded by (79 - LEN(S)) / 2 blanks, the half rounded to even (no
// blanks for a text of 79 characters or more). Sets the screen's text
// colour to StatusColour, in which the caller prints the result.
std::string CenterText(const std::string& s);
// Prints S at (ROW, COL) in StatusColour, blanks after it up to and
// including column 79 (a longer S is cut at column 79), then sets the
// colour back to NormalColour.
void ShowAtRowCol(int row, int col, const std::string& s);
// LABEL right-aligned with its colon in column 19, then VALUE.
std::string LabelValue(const std::string& label, const std::string& value);
// S, or as many "." as S has characters when masked.
std::string MaskDots(const std::string& s, bool masked);
// Whether S without its outer blanks is digits 0-9 only (or empty).
bool IsAllDigits(const std::string& s);
// Whether S is exactly "Y".
bool IsYes(const std::string& s);
// Characters 1-3 + "-" + 4-6 + "-" + 7-9.
std::string FormatNineDigits(const std::string& s);
// A - B line feeds (none when A is below B).
std::string LineFeeds(int a, int b);
// N - N \ 6: the body lines of a form of N lines.
int BodyLines(int n);

}  // namespace hal
