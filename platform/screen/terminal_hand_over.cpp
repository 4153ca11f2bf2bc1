// Leaving curses without leaving the terminal's alternate screen: used when
// the terminal is handed to the next program of a chain, which draws over
// the same screen, so that the shell's screen never shows in between. Kept
// apart because <term.h> defines macros with common names.
#include <curses.h>
#include <term.h>

namespace hal::terminal::detail {

void EndWindowKeepingScreen() {
  char* leaveAlternate = exit_ca_mode;
  exit_ca_mode = nullptr;
  endwin();
  exit_ca_mode = leaveAlternate;
}

}  // namespace hal::terminal::detail
