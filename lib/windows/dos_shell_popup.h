// The DOS shell pop-up of KeyShell: steps out to an interactive command
// shell, or runs one of the installation's HALSHEL1.BAT ... HALSHEL9.BAT,
// and comes back to exactly the screen that was left.
#pragma once

#include <string>
#include <vector>

namespace hal {

void DosShellPopup();

// The choices the pop-up offers for the batch files of the current
// directory: "Go to DOS prompt", "Execute HALSHEL" + n for each
// HALSHEL<n>.BAT that is not empty, "Cancel this operation". Empty batch
// files are deleted on the way.
std::vector<std::string> DosShellChoices();

}  // namespace hal
