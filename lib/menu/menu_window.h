// The main menu of a program with several functions: a framed window above
// the bottom right of the screen with the program's title and its numbered
// choices. The user picks a choice by its key or with the highlight, leaves
// to the master menu ("M"), or changes the accounting date ("D") and the
// division and profit centre worked on ("P") for the rest of the program
// and the programs started after it.
#pragma once

#include <string>
#include <vector>

namespace hal {

// itemCount: choices 1 to 11 (up to 13 are taken; rows above row 1 are not
//   drawn).
// title: the window title.
// items: the choice texts without their question mark, elements 1 to
//   itemCount (element 0 unused).
// key (out): KeyEsc when the user left with Escape or KeyPgUp, else "".
// choice (in/out): "M" for the master menu or the chosen item's number
//   ("1" to "13", keys 1-9, 0, A, B, C); unchanged after Escape.
// The window stays on the screen; the caller redraws or clears it.
void MenuWindow(int itemCount, const std::string& title, const std::vector<std::string>& items, std::string& key,
                std::string& choice);

}  // namespace hal
