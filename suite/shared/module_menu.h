// The module menu (the MENU stand-in): the module's programs by what they
// do; the user picks one or leaves the module.
#pragma once

#include <string>
#include <vector>

namespace hal::suite {

struct MenuEntry {
  char key;             // what the user types
  const char* code;     // routine code
  const char* caption;  // what the program does
  const char* chainParameter = "";  // handed to the program started
};
const std::vector<MenuEntry>& ModuleMenuEntries();

// Reads keys until the user picks an entry whose program is installed (its
// program name is returned) or presses Escape (""). A program that is not
// installed is answered on row 24 with a beep and the menu stays.
std::string ReadMenuChoice(const std::vector<MenuEntry>& entries);
// The same, with the entry picked (nullptr after Escape).
const MenuEntry* ReadMenuEntry(const std::vector<MenuEntry>& entries);

struct MenuChoice {
  bool leave = false;
  std::string program;  // the program name to start ("DASK0702")
  std::string chainParameter;  // the entry's request to that program
  std::string callerCode;      // "" for MENU + ProgramSuffix
};

// Clears rows 1-23 and 25 (row 24 keeps the leaving message of the program
// that came back) and draws a suite menu's frame: `title` centred on row 1,
// the company name on row 2 and the double rules of rows 3 and 22. The
// module menu and the point-of-sale utilities menu share it.
void DrawMenuFrame(const std::string& title);

// Draws the menu over rows 1-23 and 25 (row 24 keeps the leaving message
// of the program that came back) and reads keys until the user picks an
// installed program or leaves with Escape. A program that is not installed
// is answered on row 24 and the menu stays. The sales analysis asks for
// its report first (Escape there shows the menu again).
MenuChoice RunModuleMenu();

// The block before MENU starts `program`: ChainParameter cleared, then set
// to the entry's request, and CallerCode "MENU" + ProgramSuffix, or
// `callerCode` when given.
void PrepareBlockForStart(const std::string& chainParameter = "", const std::string& callerCode = "");

}  // namespace hal::suite
