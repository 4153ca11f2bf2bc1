/*
 * Parses the options text in two steps: Fields cuts it into normalised items, then
 * ParseSerialOptions checks the four fixed items by position and the rest by name. The result is
 * all or nothing: the first item that does not fit gives an empty optional.
 */
#include "platform/printer/serial_options.h"

#include <cctype>
#include <vector>

namespace hal::printer {
namespace {

// Starts with one field, so an empty text gives one empty field and a trailing comma adds an empty
// one, which is refused later. Blanks are dropped wherever they stand: "9600, n" becomes "9600"
// and "N".
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == ',') {
      fields.emplace_back();
    } else if (c != ' ') {
      fields.back() += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  return fields;
}

// Digits only, at most 9 of them (no sign, no overflow).
std::optional<int> Number(const std::string& s) {
  if (s.empty() || s.size() > 9) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

bool KnownSpeed(int speed) {
  static const int kSpeeds[] = {75, 110, 150, 300, 600, 1200, 1800, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
  for (int s : kSpeeds)
    if (s == speed) return true;
  return false;
}

}  // namespace

std::optional<SerialOptions> ParseSerialOptions(const std::string& text) {
  std::vector<std::string> f = Fields(text);
  if (f.size() < 4) return std::nullopt;
  SerialOptions o;
  auto speed = Number(f[0]);
  if (!speed || !KnownSpeed(*speed)) return std::nullopt;
  o.speed = *speed;
  // The length test comes first, so that f[1][0] exists.
  if (f[1].size() != 1 || std::string("NEOMS").find(f[1][0]) == std::string::npos) return std::nullopt;
  o.parity = f[1][0];
  auto data = Number(f[2]);
  if (!data || *data < 5 || *data > 8) return std::nullopt;
  o.dataBits = *data;
  auto stop = Number(f[3]);
  if (!stop || (*stop != 1 && *stop != 2)) return std::nullopt;
  o.stopBits = *stop;
  for (size_t i = 4; i < f.size(); ++i) {
    const std::string& opt = f[i];
    if (opt == "ASC") {
      o.ascii = true;
    } else if (opt == "LF") {
      o.lineFeed = true;
    } else if (opt.size() >= 2 && (opt.starts_with("CS") || opt.starts_with("DS") || opt.starts_with("CD"))) {
      // A time-out without its number is 0, as the run time took it.
      std::optional<int> ms = opt.size() == 2 ? std::optional<int>(0) : Number(opt.substr(2));
      if (!ms || *ms > 65535) return std::nullopt;
      // The prefix test above leaves CS, DS or CD, so a C without S means CD. "CS50000" puts 50000
      // in ctsTimeoutMs; a repeated option overwrites the earlier value.
      int& slot = opt[0] == 'C' && opt[1] == 'S' ? o.ctsTimeoutMs : opt[0] == 'D' ? o.dsrTimeoutMs : o.cdTimeoutMs;
      slot = *ms;
    } else {
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace hal::printer
