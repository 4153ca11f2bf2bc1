// The command shell of the PC: an interactive command prompt that the user
// leaves with EXIT (or exit), and running one batch file. Both hand the
// terminal to the child process and take it back when it ends; redrawing
// the screen afterwards is the caller's.
#pragma once

#include <string>

namespace hal::shell {

// Exit status of a child that could not be started at all.
inline constexpr int kNotStarted = -1;

// Opens an interactive prompt: the user's $SHELL when it names an
// executable file, else /bin/sh. The prompt also knows the command EXIT,
// which leaves it like exit. Returns the shell's exit status. `banner`, when
// given, is written on the handed-over terminal as one line before the
// prompt starts (the program's screen is not shown while the prompt runs).
int RunInteractiveShell(const std::string& banner = "");

// Runs the batch file `fileName` (a shell script) as `/bin/sh fileName`,
// never through a command line, so that no character of the name can
// change what runs. Returns the script's exit status.
int RunBatchFile(const std::string& fileName);

}  // namespace hal::shell
