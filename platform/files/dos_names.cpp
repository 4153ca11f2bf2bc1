/*
 * Turns DOS names into host paths, using one process-wide settings object for the drive map, the
 * current directories and the current drive. Resolve takes off the drive letter, PathComponents
 * joins the rest to the current directory and normalises each piece, and FindEntry swaps each
 * piece for the entry that exists on the host. Paths are worked out afresh at each call, so a
 * changed setting affects later lookups but not paths already handed out. Wildcard matching and
 * extension replacement are plain string work and leave the settings alone.
 */
#include "platform/files/dos_names.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string_view>

#include "platform/core/dos_error.h"
#include "platform/runtime/string_functions.h"

namespace hal::files {
namespace {

struct DriveSettings {
  std::map<char, std::string> hostDirectories;
  // An empty list means the drive's root; a drive looked up for the first time gets one.
  std::map<char, std::vector<std::string>> currentDirectories;  // components
  char currentDrive = 'C';
};

DriveSettings& Settings() {
  static DriveSettings settings;
  return settings;
}

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

[[noreturn]] void BadName(const std::string& name, const char* why) {
  throw DosError(err::kBadFileName, std::string(why) + ": \"" + name + "\"");
}

bool BadCharacter(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u < 0x20 || u == 0x7F) return true;
  // The slash must be refused, or one DOS component could span several host directories. A drive's
  // colon is gone by now, so the one left in "LPT1:X" makes that name bad.
  return std::string_view("\"/[]|<>+=;,*?:").find(c) != std::string_view::npos;
}

// Name and extension of a component, blanks dropped, cut to 8 and 3.
struct SplitName {
  std::string name;
  std::string extension;
};

SplitName Split(std::string_view component) {
  auto dot = component.find('.');
  std::string_view name = component.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? "" : component.substr(dot + 1);
  // Blanks go before the cut: "ARCASH  .MEO" splits into ARCASH and MEO. "LONGFILENAME.RNDX" is
  // cut to LONGFILE and RND.
  name = runtime::RTrimView(name);
  ext = runtime::RTrimView(ext);
  return SplitName{std::string(name.substr(0, 8)), std::string(ext.substr(0, 3))};
}

std::string HostDirectoryOf(char drive) {
  auto& s = Settings();
  auto it = s.hostDirectories.find(drive);
  if (it != s.hostDirectories.end()) return it->second;
  // The working directory stands in for C just while no drive at all is mapped. Once another
  // letter has a mapping, an unmapped C is error 68 as well.
  if (s.hostDirectories.empty() && drive == 'C') {
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer)) return buffer;
  }
  throw DosError(err::kDeviceUnavailable, std::string("drive ") + drive + ": is not mapped");
}

// The entry of `directory` whose name is `wanted` ignoring case: the exact
// upper-case name when it exists, otherwise the first match in name order.
std::string FindEntry(const std::string& directory, const std::string& wanted) {
  std::string exact = directory + "/" + wanted;
  struct stat st {};
  // lstat also finds a link whose target is missing, so that name counts as taken.
  if (lstat(exact.c_str(), &st) == 0) return wanted;
  DIR* dir = opendir(directory.c_str());
  if (!dir) return wanted;
  std::string best;
  while (dirent* e = readdir(dir)) {
    std::string_view n = e->d_name;
    // readdir gives no fixed order, so keeping the smallest match makes the choice repeatable.
    // `wanted` must already be upper case for the comparison to work.
    if (n.size() == wanted.size() && runtime::UCase(n) == wanted && (best.empty() || n < best))
      best = std::string(n);
  }
  closedir(dir);
  return best.empty() ? wanted : best;
}

}  // namespace

std::string NormalComponent(const std::string& component) {
  std::string_view c = runtime::RTrimView(component);
  // These go back whole, since Split would find an empty name before the first dot.
  if (c == "." || c == "..") return std::string(c);
  for (char ch : c)
    if (BadCharacter(ch)) BadName(component, "bad character in file name");
  SplitName parts = Split(c);
  if (parts.name.empty()) BadName(component, "empty file name");
  std::string out = runtime::UCase(parts.name);
  if (!parts.extension.empty()) out += "." + runtime::UCase(parts.extension);
  return out;
}

void SetDriveMap(char drive, const std::string& hostDirectory) {
  std::string dir = hostDirectory;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  // Resolve adds its own separator, so trailing slashes are gone by here; "/" alone is kept, and
  // Resolve allows for it.
  Settings().hostDirectories[Upper(drive)] = dir;
}

void ClearDriveMap() { Settings() = DriveSettings{}; }

void SetCurrentDrive(char drive) { Settings().currentDrive = Upper(drive); }

char CurrentDrive() { return Settings().currentDrive; }

namespace {

// The directory components of the DOS path `p` on `drive`: from the
// drive's current directory unless `p` starts at its root, with "." and
// ".." resolved (never above the root). `dosName` is for the message.
std::vector<std::string> PathComponents(std::string_view p, char drive, const std::string& dosName) {
  std::vector<std::string> parts;
  // A relative path starts from a copy, so a ".." in it does not alter the stored directory.
  if (p.empty() || p.front() != '\\') parts = Settings().currentDirectories[drive];
  size_t start = 0;
  while (start <= p.size()) {
    size_t end = p.find('\\', start);
    if (end == std::string_view::npos) end = p.size();
    std::string_view c = p.substr(start, end - start);
    // Empty pieces come from a leading, doubled or trailing separator and are skipped.
    if (!c.empty()) {
      std::string n = NormalComponent(std::string(c));
      if (n == "..") {
        // Checked at each step, not on the final result: "\A\..\..\X.RND" fails at the second
        // "..", though a name follows.
        if (parts.empty()) throw DosError(err::kPathNotFound, "above the root: " + dosName);
        parts.pop_back();
      } else if (n != ".") {
        parts.push_back(n);
      }
    }
    start = end + 1;
  }
  return parts;
}

}  // namespace

void SetCurrentDirectory(const std::string& dosPath) {
  std::string_view p = runtime::TrimView(dosPath);
  char drive = Settings().currentDrive;
  if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) {
    drive = Upper(p[0]);
    p.remove_prefix(2);
  }
  // If the path is refused, the exception leaves the old directory in force. Whether the directory
  // exists on the host is not checked here, and the current drive stays as it was.
  Settings().currentDirectories[drive] = PathComponents(p, drive, dosPath);
}

void ConfigureFromEnvironment() {
  for (char d = 'A'; d <= 'Z'; ++d) {
    std::string var = std::string("HAL_DRIVE_") + d;
    // An unset or empty variable leaves the drive's present mapping alone.
    if (const char* v = std::getenv(var.c_str()); v && *v) SetDriveMap(d, v);
  }
  if (const char* v = std::getenv("HAL_CURRENT_DRIVE");
      v && std::isalpha(static_cast<unsigned char>(*v)))
    SetCurrentDrive(*v);
}

void ExportToEnvironment() {
  // Current directories are not passed on, just the host directories and the current drive.
  for (const auto& [drive, dir] : Settings().hostDirectories)
    setenv((std::string("HAL_DRIVE_") + drive).c_str(), dir.c_str(), 1);
  setenv("HAL_CURRENT_DRIVE", std::string(1, Settings().currentDrive).c_str(), 1);
}

namespace {

// The host path of a DOS path; `isFile` asks for a file name at its end.
std::string Resolve(const std::string& dosName, bool isFile) {
  std::string_view p = runtime::TrimView(dosName);
  if (isFile && p.empty()) BadName(dosName, "empty file name");
  char drive = Settings().currentDrive;
  if (p.size() >= 2 && p[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(p[0]))) BadName(dosName, "bad drive");
    drive = Upper(p[0]);
    p.remove_prefix(2);
  }
  // PathComponents drops empty pieces, so without this test "DATA\" would pass as a file called
  // DATA.
  if (isFile && (p.empty() || p.back() == '\\')) BadName(dosName, "no file name");

  // Runs before the drive is looked up, so a bad name on an unmapped drive reports 64, not 68.
  std::vector<std::string> parts = PathComponents(p, drive, dosName);
  // Catches names that resolve to the root itself, such as "C:\.".
  if (isFile && parts.empty()) BadName(dosName, "no file name");

  std::string host = HostDirectoryOf(drive);
  for (const std::string& part : parts) {
    // Each lookup needs the real spelling of the directory before it, so the path grows one found
    // entry at a time.
    std::string found = FindEntry(host, part);
    host += (host == "/" ? "" : "/") + found;
  }
  return host;
}

}  // namespace

std::string HostPath(const std::string& dosName) { return Resolve(dosName, true); }

std::string HostDirectoryPath(const std::string& dosDirectory) { return Resolve(dosDirectory, false); }

bool MatchesWildcard(const std::string& pattern, const std::string& fileName) {
  // Both sides as 8 + 3 character templates, blank-padded; "*" fills the
  // rest of its part with "?", and "?" matches anything there, blank too.
  auto templ = [](std::string_view s, bool isPattern, std::string& out) {
    auto dot = s.find('.');
    std::string_view name = s.substr(0, dot);
    std::string_view ext = dot == std::string_view::npos ? "" : s.substr(dot + 1);
    out.assign(11, ' ');
    auto fill = [&](std::string_view part, size_t at, size_t width) {
      for (size_t i = 0; i < part.size() && i < width; ++i) {
        if (isPattern && part[i] == '*') {
          // Whatever follows the star in its part is ignored: "A*B" becomes A and seven "?", and
          // so matches AXXB and AXXC alike.
          for (size_t j = i; j < width; ++j) out[at + j] = '?';
          return;
        }
        out[at + i] = Upper(part[i]);
      }
    };
    // A host name too long for 8.3 is turned away instead of cut, so it cannot match under a
    // shortened name.
    if (!isPattern && (name.size() > 8 || ext.size() > 3)) return false;
    fill(name, 0, 8);
    fill(ext, 8, 3);
    return true;
  };
  std::string p;
  std::string n;
  templ(runtime::RTrimView(pattern), true, p);
  if (fileName == "." || fileName == ".." || !templ(fileName, false, n)) return false;
  if (std::count(fileName.begin(), fileName.end(), '.') > 1) return false;
  // "AR*" has a blank extension in its template, so ARCUSTS matches and ARCUSTS.RND does not.
  for (size_t i = 0; i < 11; ++i)
    if (p[i] != '?' && p[i] != n[i]) return false;
  return true;
}

std::string WithExtension(const std::string& dosName, const std::string& extension) {
  std::string s(runtime::RTrimView(dosName));
  size_t base = s.find_last_of("\\:");
  // The dot is sought after the last separator, so "D.IR\ARINDEX.RND" keeps its directory; a
  // search from the start would cut at "D".
  base = base == std::string::npos ? 0 : base + 1;
  size_t dot = s.find('.', base);
  if (dot != std::string::npos) s.erase(dot);
  return s + "." + extension;
}

}  // namespace hal::files
