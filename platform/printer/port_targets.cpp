/*
 * Keeps the process-wide table of where each printer port goes. Targets come from the settings
 * file, which TargetOf loads on its first call through ConfigurePortsOnce, or directly from
 * SetPortTarget. Redirections are stored apart and resolved at every lookup, so mapping a network
 * printer later still takes effect. Names are upper-cased both when stored and when looked up.
 */
#include "platform/printer/port_targets.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/runtime/string_functions.h"

namespace hal::printer {
namespace {

struct PortMap {
  std::map<std::string, PortTarget> targets;
  std::map<std::string, std::string> redirections;
  bool configured = false;
};

PortMap& Map() {
  static PortMap map;
  return map;
}

// What a settings line is trimmed of: blanks, tabs and the carriage
// return of a line written under DOS.
constexpr std::string_view kSpacing = " \t\r";

}  // namespace

// The comparison is exact, so callers upper-case the name first.
bool IsMappablePort(const std::string& name) {
  static const char* const kNames[] = {"LPT1", "LPT2", "LPT3", "LPT4", "COM1", "COM2",
                                       "COM3", "COM4", "LOCAL1", "LOCAL2", "NETWORK1", "NETWORK2"};
  for (const char* n : kNames)
    if (name == n) return true;
  return false;
}

std::vector<std::string> SplitCommandWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // inWord is kept apart from the word's text so that "" still counts as an empty word. Quotes may
  // also open inside a word: a"b c"d gives the single word ab cd. A quote left open runs to the
  // end of the text.
  bool inWord = false, quoted = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

std::optional<PortTarget> ParsePortTarget(const std::string& text) {
  std::string t = runtime::Trim(text, kSpacing);
  size_t blank = t.find_first_of(" \t");
  if (blank == std::string::npos) return std::nullopt;
  std::string kind = runtime::UCase(t.substr(0, blank));
  std::string value = runtime::Trim(t.substr(blank + 1), kSpacing);
  if (value.empty()) return std::nullopt;
  PortTarget target;
  if (kind == "DEVICE" || kind == "FILE") {
    target.kind = kind == "DEVICE" ? TargetKind::kDevice : TargetKind::kFile;
    // The whole rest of the line is the path: blanks inside it stay and quotes are not removed.
    // Only a command is split into words.
    target.path = value;
  } else if (kind == "COMMAND") {
    target.kind = TargetKind::kCommand;
    target.command = SplitCommandWords(value);
    if (target.command.empty()) return std::nullopt;
  } else {
    return std::nullopt;
  }
  return target;
}

std::vector<std::string> LoadPortSettings(const std::string& hostPath) {
  std::vector<std::string> problems;
  std::ifstream in(hostPath);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before comments and empty lines are skipped, so the number matches what an editor
    // shows.
    ++number;
    std::string t = runtime::Trim(line, kSpacing);
    if (t.empty() || t[0] == ';' || t[0] == '#') continue;
    size_t eq = t.find('=');
    // A line without "=" gets an empty name, which is no mappable port, and so ends up among the
    // problems.
    std::string name = eq == std::string::npos ? "" : runtime::UCase(runtime::Trim(t.substr(0, eq), kSpacing));
    std::optional<PortTarget> target;
    if (IsMappablePort(name)) target = ParsePortTarget(t.substr(eq + 1));
    if (!target) {
      problems.push_back(hostPath + " line " + std::to_string(number) +
                         ": expected PORT = device PATH, file PATH or command WORDS");
      continue;
    }
    // A later line for the same port replaces an earlier one.
    SetPortTarget(name, *target);
  }
  return problems;
}

void ConfigurePortsOnce() {
  PortMap& m = Map();
  if (m.configured) return;
  // Set before the file is looked for, so a missing file is not tried again at each lookup.
  m.configured = true;
  const char* named = std::getenv(kPrinterSettingsVariable);
  // A variable that is set but empty counts as not set.
  std::string path = named && *named ? named : kDefaultPrinterSettingsFile;
  std::ifstream probe(path);
  if (!probe) return;
  for (const std::string& problem : LoadPortSettings(path)) std::fprintf(stderr, "%s\n", problem.c_str());
}

void SetPortTarget(const std::string& name, const PortTarget& target) {
  Map().targets[runtime::UCase(name)] = target;
}

void ClearPortTargets() {
  Map() = PortMap{};
  // Marks the empty table as configured; otherwise the next TargetOf would read the host's
  // settings file into it.
  Map().configured = true;
}

void RedirectPort(const std::string& port, const std::string& networkPrinter) {
  Map().redirections[runtime::UCase(port)] = runtime::UCase(networkPrinter);
}

std::optional<PortTarget> TargetOf(const std::string& port) {
  ConfigurePortsOnce();
  PortMap& m = Map();
  std::string name = runtime::UCase(port);
  auto r = m.redirections.find(name);
  // Only one step is followed: a redirection of the network printer itself is not looked at. If
  // that printer has no target, the port's own is used.
  if (r != m.redirections.end()) {
    auto t = m.targets.find(r->second);
    if (t != m.targets.end()) return t->second;
  }
  auto t = m.targets.find(name);
  if (t == m.targets.end()) return std::nullopt;
  return t->second;
}

}  // namespace hal::printer
