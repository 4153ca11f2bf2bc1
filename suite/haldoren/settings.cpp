/*
 * Turns settings text into a Settings value and finds out which file to read. Parsing goes line by
 * line and collects errors instead of stopping, so one run reports every refused line; a caller
 * must check that errors is empty before using the block. Each name is tried in turn as a drive
 * mapping, the current drive, a hand-over member and finally an ordinary member of the shared
 * block.
 */
#include "suite/haldoren/settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "lib/common/shared_common_codec.h"
#include "platform/runtime/string_functions.h"

namespace hal::suite {

namespace {

// The settings file's lines are trimmed of every kind of white space.
std::string Trim(const std::string& s) { return runtime::Trim(s, " \t\n\v\f\r"); }

}  // namespace

bool IsHandOverMember(const std::string& name) {
  static const char* const handOver[] = {
      "CallerCode",  "ChainParameter", "WorkFileSuffix", "PopupContext", "FiscalPeriod",
      "DivisionCount", "DivisionTable", "FiscalYear1",  "FiscalYear2",  "FiscalYear3",
      "TodayPeriod"};
  // The prefix test catches indexed names such as "DivisionTable(1)", which the exact comparison
  // below would let through.
  if (name.starts_with("Reserved") || name.starts_with("DivisionTable")) return true;
  return std::find_if(std::begin(handOver), std::end(handOver),
                      [&](const char* h) { return name == h; }) != std::end(handOver);
}

Settings ParseSettings(const std::string& text, const std::string& fileName) {
  Settings s;
  // General-ledger accounts are stored in six characters; an installation
  // with shorter account numbers says so. Without it (0) the distribution
  // grid would refuse every account.
  s.block.GlAccountLength = kDefaultGlAccountLength;
  size_t start = 0;
  int lineNo = 0;
  // A last line without a newline ends at text.size(), and start then becomes size + 1, which ends
  // the loop. Text that ends in a newline gives one more, empty line, which is skipped.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') continue;
    auto where = [&] { return fileName + " line " + std::to_string(lineNo) + ": "; };
    auto eq = trimmed.find('=');
    if (eq == std::string::npos) {
      s.errors.push_back(where() + "expected Name = value");
      continue;
    }
    std::string name = Trim(trimmed.substr(0, eq));
    std::string value = Trim(trimmed.substr(eq + 1));
    // Quotes come off after trimming, so blanks inside them survive. The size test keeps a single
    // quote character from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    // The cast is needed because isalpha and toupper are undefined for negative char values.
    // "Drivee" is stored under 'E', and a repeated letter replaces the earlier directory.
    if (name.size() == 6 && name.starts_with("Drive") && std::isalpha(static_cast<unsigned char>(name[5]))) {
      if (value.empty() || value[0] != '/' || value.find(';') != std::string::npos)
        s.errors.push_back(where() + name + " needs an absolute directory without ';'");
      else
        s.drives[static_cast<char>(std::toupper(static_cast<unsigned char>(name[5])))] = value;
      continue;
    }
    if (name == "CurrentDrive") {
      if (value.size() != 1 || !std::isalpha(static_cast<unsigned char>(value[0])))
        s.errors.push_back(where() + "CurrentDrive needs a drive letter");
      else
        s.currentDrive = static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
      continue;
    }
    // Asked before the general lookup, so that a name which exists in the block but may not be set
    // gets this explanation.
    if (IsHandOverMember(name)) {
      s.errors.push_back(where() + name + " is not a setting: it comes from SYSPARAM or from the programs");
      continue;
    }
    if (!FindSharedMember(name)) {
      s.errors.push_back(where() + "unknown setting " + name);
      continue;
    }
    std::string error = SetSharedMember(s.block, name, value);
    // The range is checked after the value is stored, so a refused length stays in the block and
    // only the error marks it.
    if (error.empty() && name == "GlAccountLength" &&
        (s.block.GlAccountLength < 1 || s.block.GlAccountLength > kDefaultGlAccountLength))
      error = "GlAccountLength needs 1 to " + std::to_string(kDefaultGlAccountLength);
    if (!error.empty()) s.errors.push_back(where() + error);
  }
  return s;
}

std::string SettingsFileName(std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--settings" && i + 1 < args.size()) {
      std::string file = args[i + 1];
      // Both the option and its file name go, and the search ends here: the first option found
      // wins.
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      return file;
    }
    if (args[i].starts_with("--settings=")) {
      // 11 is the length of "--settings=".
      std::string file = args[i].substr(11);
      args.erase(args.begin() + static_cast<long>(i));
      return file;
    }
  }
  const char* env = std::getenv("HALDOREN_SETTINGS");
  // A variable that is set but empty counts as not set.
  if (env && *env) return env;
  return "haldoren.ini";
}

}  // namespace hal::suite
