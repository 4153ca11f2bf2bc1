// QUIL's printed lines on the report channel, each inside the error
// handler so that a printer fault can be waited for; and the framed title
// of its utility screens.
#pragma once

#include <string_view>

namespace hal::quil {

void Print(std::string_view text);          // no line end
void PrintLine(std::string_view text = {});  // the text and CR LF
void Tab(int column);                        // blanks up to the column

// A report's start: the end-of-report reset, the printer chosen at the
// Ready prompt on row 24 and the report channel opened; and its end, the
// reset after the last line.
void StartReport();
void EndReport();

// Clears the screen, frames rows 1 to 22 and shows `title` at row 3 from
// `column`, underlined on row 4.
void ShowUtilityTitle(std::string_view title, int column);

}  // namespace hal::quil
