// A framed list of options under a title; the user picks one with the
// cursor keys and Enter, or with its hot key.
#pragma once

#include <string>
#include <vector>

namespace hal {

// windowTop, windowLeft (in/out): the window's top frame row and left frame
//   column, corrected to keep the window and its shadow on the screen.
// optionCount (in/out): options[1..optionCount] are shown; the numbered
//   style shows at most 10 and writes 10 back.
// options (in/out): the texts (element 0 unused); a check list's marks are
//   switched in place.
// optionMode (in/out): in, the style:
//   "" or a number n > 0  numbered (1-9, 0), n draws a separator above option n;
//   any other text        lettered (A-Z);
//   "+/-..."              lettered, moved with the left and right arrows, and
//                         the vertical and page keys end the window with the
//                         current option;
//   ")" as 4th character  no prefix, each option's first character is its hot key.
//   Options ending in "[", mark, "]" make a check list: Enter and the space
//   bar switch the mark between " " and "*"; the last option ends the window
//   with KeyEsc. In the lettered style the first letter of the mode names the
//   option above which a separator is drawn.
//   Out: the key that ended the window, "" when an option was chosen.
// choice (in/out): in, the option under the bar at the start; out, the
//   option chosen, 0 when none.
void OptionWindow(int& windowTop, int& windowLeft, const std::string& title, int& optionCount,
                  std::vector<std::string>& options, std::string& optionMode, int& choice);

}  // namespace hal
