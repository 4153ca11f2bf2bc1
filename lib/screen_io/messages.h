// The two short dialogues of the library: a message with the request to
// press the space bar, and a yes/no question. Both take their words from
// MarketCode ("F" French, otherwise English), write in the caller's colour
// (0 or below: NormalColour) and leave the foreground at NormalColour.
#pragma once

#include <string>

namespace hal {

// Shows `message` on `row` with " Press <space> to continue. " and waits
// for the space bar or Enter; every other key is ignored. Up to 50
// characters share one line with the request, centred; a longer message
// takes two lines (the request on row + 1 at the message's column). The
// rows are blanked afterwards.
void PressSpace(const std::string& message, int row, int colour);

// Asks `question` + " (y/n)? " on `row` from `column` and waits for a yes
// key (Y, y, 1; O, o, 1 in French) or a no key (N, n, 0). `answer` becomes
// "Y" or "N" and the word "Yes"/"No " ("Oui"/"Non") is shown after the
// question mark. `column` 0 centres the question and receives the column
// used. `erase` blanks the question afterwards in BackColour.
void YesNoPrompt(const std::string& question, int row, int& column, bool erase,
                 std::string& answer, int colour);

// Column that centres a text: (span - length) / 2 + 1 as a whole, rounded
// with halves to the even neighbour; every centred dialogue text uses it.
int CentredColumn(int span, int length);

// Blanks that put a text in the middle of a span: (span - length) / 2,
// halves to the even neighbour (texts placed from a fixed left edge).
int CentredOffset(int span, int length);

}  // namespace hal
