// A framed list of options under a title; the user picks one with the
// cursor keys and Enter, or with its hot key.
#pragma once

#include <string>
#include <vector>

namespace hal {

enum class OptionStyle {
  kNumbered,        // 1-9 and 0 before the options (ten at the most)
  kLettered,        // A-Z before the options
  kLetteredAcross,  // lettered, moved with the left and right arrows; the
                    // vertical and page keys end the window with the
                    // current option
  kFirstCharacter,  // lettered without a prefix: each option's first
                    // character is its hot key
};

// windowTop, windowLeft (in/out): the window's top frame row and left frame
//   column, corrected to keep the window and its shadow on the screen.
// optionCount (in/out): options[1..optionCount] are shown; the numbered
//   style shows at most 10 and writes 10 back.
// options (in/out): the texts (element 0 unused); a check list's marks are
//   switched in place.
// style: as above. Options ending in "[", mark, "]" make a check list:
//   Enter and the space bar switch the mark between " " and "*"; the last
//   option ends the window with KeyEsc.
// separatorAbove: the option above which a separator line is drawn, in the
//   numbered style and in a lettered check list; 0 or beyond the options: none.
// exitKey (out): the key that ended the window, "" when an option was chosen.
// choice (in/out): in, the option under the bar at the start; out, the
//   option chosen, 0 when none.
void OptionWindow(int& windowTop, int& windowLeft, const std::string& title, int& optionCount,
                  std::vector<std::string>& options, OptionStyle style, int separatorAbove,
                  std::string& exitKey, int& choice);

}  // namespace hal
