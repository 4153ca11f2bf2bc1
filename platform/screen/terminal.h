// The terminal front end: shows the screen buffer on a text terminal
// through curses, drawing only what changed, and reads the keyboard from it
// in raw mode (Ctrl+C and Ctrl+Z are keys, not signals). A program's
// start-up calls Start when it runs interactively; headless runs and tests
// never do, and read the cells instead.
#pragma once

#include <stdexcept>

namespace hal::terminal {

// Thrown by the keyboard when the terminal has gone away (a hang-up): the
// program ends as on a fatal error. The terminal is put back at exit.
class TerminalGone : public std::runtime_error {
 public:
  TerminalGone() : std::runtime_error("the terminal has gone away (hang-up)") {}
};

// Thrown by Start when input and output are a terminal whose type cannot
// show the screen (not known here, or unable to place the cursor). The
// text says which type and how to set one that works; nothing has been
// sent to the terminal and its modes are as they were.
class UnsupportedTerminal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  bool colour = true;        // false: monochrome (ColourScreen 0 or less)
  int inputFd = 0;           // the terminal's keyboard side
  int outputFd = 1;          // and its screen side
  const char* termType = nullptr;  // the terminal's type; nullptr: $TERM
  // How long the changes of the screen may gather before they are sent
  // while the program works on; they are sent at once when the program
  // reads or checks for a key, refreshes, beeps, hands the terminal on,
  // runs a shell or ends.
  int gatherMs = 40;
};

// Takes over the terminal: raw mode, the screen buffer shown on it and keys
// read from it. What the program writes in quick succession goes out as one
// update: what a person sees, without resending colours for every write.
// False, with nothing changed, when input or output is not a terminal or
// curses cannot drive it; the program then stays headless.
// UnsupportedTerminal when the terminal's type cannot show the screen.
// Also puts the terminal back at exit and on a fatal signal.
// When the program before in the chain handed this same terminal over
// (HandOver), the screen buffer it passed on is what the terminal shows:
// only what differs from it is sent.
bool Start(bool colour);
bool Start(const Options& options);
// Puts the terminal back as it was. Does nothing when not started.
// Programs call it before they start the next program.
void Stop();
// Puts the terminal's modes back like Stop, but stays on the screen the
// program drew: for handing the terminal to the next program of a chain,
// which draws over it, so that the shell's screen never shows in between.
// The terminal is brought up to date with the buffer first, and the next
// program is told (through its environment) that this terminal shows it.
void HandOver();
bool Active();

// For measurements: how many times waits for keys have woken up.
unsigned long WaitWakeUps();

// Hands the terminal to a child program (the command shell) in its normal
// mode; Resume takes it back and redraws the whole screen from the buffer.
void Suspend();
void Resume();

}  // namespace hal::terminal
