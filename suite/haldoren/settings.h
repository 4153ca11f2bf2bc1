// The HALDOREN stand-in's settings file: `Name = value` lines naming the
// members of the shared block that no program of the module writes, plus
// the drive mappings. Everything not given keeps its default (a PC
// keyboard, code page 437 frames, the standard colours).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"

namespace hal::suite {

// The account length an installation gets when its settings do not give
// one: the full width of a stored general-ledger account number, also the
// longest a setting may give.
inline constexpr int kDefaultGlAccountLength = 6;

struct Settings {
  SharedCommon block;
  // Drive letter (upper case) -> host directory.
  std::map<char, std::string> drives;
  // The current drive (`CurrentDrive = U`): the user's own directory, where
  // SCREEN.REP, the HALSHEL and printer batch files live. 0: drive C.
  char currentDrive = 0;
  // Errors, one per refused line ("haldoren.ini line 4: ...").
  std::vector<std::string> errors;
};

// Reads settings text. Blank lines and lines starting with ';' or '#' are
// comments. A value may be written in double quotes to keep blanks at its
// ends; \xHH stands for a byte (key codes: KeyUp = \x00H). Drives:
// `DriveC = /srv/haldoren`.
Settings ParseSettings(const std::string& text, const std::string& fileName);

// The settings file to read: --settings FILE among the arguments, else the
// environment variable HALDOREN_SETTINGS, else haldoren.ini in the current
// directory. `args` are the command-line arguments after the program name;
// the ones used here are removed.
std::string SettingsFileName(std::vector<std::string>& args);

// Members the settings may not set: they come from SYSPARAM or are handed
// from program to program.
bool IsHandOverMember(const std::string& name);

}  // namespace hal::suite
