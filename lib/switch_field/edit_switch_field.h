// The posting program's field editor: the one-line field editor with
// switch characters (typed even in numeric fields, they end the edit as
// Enter so that the caller can act on them), plain flags and a shell key of
// its own that comes back to exactly the screen it left.
#pragma once

#include <string>

namespace hal {

// Arguments as EditField takes them, with plain flags (masked: dots shown;
// exitKeys: the navigation keys end the input) and the switch characters
// before the key and the value. The key is "" for Enter and for an edit
// ended by a switch character, otherwise the exit key pressed.
void EditSwitchField(int row, int column, int maxLength, bool upperCase, bool numeric, bool yesNo,
                     bool masked, bool exitKeys, int displayWidth, const std::string& switchCharacters,
                     std::string& exitKey, std::string& text);

// The shell key of that editor: the screen cleared with one line of text,
// an interactive command prompt (left with EXIT or exit), then every cell
// and the cursor put back as they were.
void SwitchFieldShell();

// The line shown above the command prompt.
inline constexpr const char* kSwitchShellLine =
    "Enter 'EXIT' when you are ready to return to the HALDOREN accounting system.";

}  // namespace hal
