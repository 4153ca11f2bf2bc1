// Where the printer ports of the PC go on this host. The installation maps
// each of LPT1-LPT4 and COM1-COM4, and the network printers LOCAL1,
// LOCAL2, NETWORK1 and NETWORK2, to one of
//
//   device PATH     a device file (/dev/usb/lp0, /dev/ttyS0)
//   file PATH       a plain file; reports are appended to it
//   command WORDS   a print command (lp -d office): the output is spooled
//                   to a private file and handed to the command as its
//                   standard input when the channel is closed
//
// in a settings file of `NAME = kind value` lines (";" or "#" start a
// comment line). The file is named by the environment variable
// HALDOREN_PRINTERS, else it is printers.ini in the current directory.
// A port without a mapping is "Device unavailable" when it is opened.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hal::printer {

enum class TargetKind { kDevice, kFile, kCommand };

struct PortTarget {
  TargetKind kind = TargetKind::kFile;
  std::string path;                   // device and file
  std::vector<std::string> command;   // the command's words, run without a shell
  bool operator==(const PortTarget&) const = default;
};

inline constexpr char kPrinterSettingsVariable[] = "HALDOREN_PRINTERS";
inline constexpr char kDefaultPrinterSettingsFile[] = "printers.ini";

// The names that can be mapped.
bool IsMappablePort(const std::string& name);

// Parses "kind value"; nothing for a text that is not one.
std::optional<PortTarget> ParsePortTarget(const std::string& text);

// Reads a settings file. Returns the problems found, one text each with
// its line number; lines with a problem are left out.
std::vector<std::string> LoadPortSettings(const std::string& hostPath);

// Reads the installation's file once (later calls do nothing); a missing
// file maps nothing. Problems are written to the standard error.
void ConfigurePortsOnce();

void SetPortTarget(const std::string& name, const PortTarget& target);
void ClearPortTargets();  // also forgets the redirections (tests)

// The network printer that `port` goes to for the rest of the run (what
// the network printer's batch file did under DOS).
void RedirectPort(const std::string& port, const std::string& networkPrinter);

// Where `port` goes now: its redirection's target when it has one, else
// its own; nothing when unmapped.
std::optional<PortTarget> TargetOf(const std::string& port);

// Splits a command line into words: blanks separate, double quotes keep
// blanks inside a word. No other character is special.
std::vector<std::string> SplitCommandWords(const std::string& text);

}  // namespace hal::printer
