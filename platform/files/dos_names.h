// DOS file names to host paths.
//
// A DOS name is [drive ":"] + path + NAME with "\" separators. Each drive
// letter is mapped to a host directory; a path starting with "\" starts at
// that directory, any other path (or none) at the drive's current directory.
// Blanks at the end of a name or of its extension are dropped as DOS dropped
// them, and a name or extension longer than 8 or 3 characters is cut as DOS
// cut it. Existing files are found case-insensitively; new ones are created
// in upper case.
#pragma once

#include <string>
#include <vector>

namespace hal::files {

// Maps `drive` (a letter, either case) to the host directory `hostDirectory`.
void SetDriveMap(char drive, const std::string& hostDirectory);
// Forgets every mapping and current directory (tests).
void ClearDriveMap();
// The drive used when a name has none. Default C.
void SetCurrentDrive(char drive);
char CurrentDrive();
// The current directory of a drive as a DOS path from its root ("\" or
// "\DATA\AR"); a relative path is taken from the drive's current directory.
void SetCurrentDirectory(const std::string& dosPath);
// Reads HAL_DRIVE_A .. HAL_DRIVE_Z (host directories) and HAL_CURRENT_DRIVE.
void ConfigureFromEnvironment();
// Hands the mapping on to the programs this process starts, in the
// variables ConfigureFromEnvironment reads.
void ExportToEnvironment();

// The host path of a DOS file name. Raises DosError 64 for a name DOS would
// refuse, 76 for a path that climbs above its drive's root and 68 for a drive
// without a mapping. When no drive is mapped at all, drive C is the host's
// current working directory.
std::string HostPath(const std::string& dosName);

// The host directory of a DOS directory path ("", "C:", "\DATA", "DATA\");
// "" is the current directory of the current drive.
std::string HostDirectoryPath(const std::string& dosDirectory);

// One DOS name component, blanks dropped and cut to 8.3, in upper case
// ("arcash  .meo" -> "ARCASH.MEO"). Raises 64 for a bad character.
std::string NormalComponent(const std::string& component);

// Whether `fileName` (a host file name, any case) matches the DOS wildcard
// `pattern` ("HALSHEL?.BAT", "*.RND", "AR*"), as DOS matched names: name and
// extension separately, "?" any one character or none at the end, "*" the
// rest of the part.
bool MatchesWildcard(const std::string& pattern, const std::string& fileName);

// NAME.EXT -> NAME.NEW (any path and drive kept).
std::string WithExtension(const std::string& dosName, const std::string& extension);

}  // namespace hal::files
