// The memo editor that DASK registers as its memo pop-up
// (lib/windows/popups.h), in parts that tests and the phone log reach.
#pragma once

#include <string>
#include <vector>

namespace hal::popups {

// The memo key: the memo of the pop-up context's account in its window;
// nothing without a context or inside the memo itself.
void MemoPopup();

// Shown, and nothing opened, when the context's code cannot name a file
// of the data directory.
inline const std::string kMemoNameRefused = "This code cannot name a memo file.";

// Edits the memo `memoName` ("AR" + the 6-character code) in its window.
void RunMemoEditor(const std::string& memoName);

// The memo's own shell key: the help text on a clear screen, then
// HALSHELL.BAT of the current directory when it is there and not empty,
// else an interactive prompt; the screen and cursor come back afterwards.
void RunMemoShell();
std::vector<std::string> MemoShellHelp();

}  // namespace hal::popups
