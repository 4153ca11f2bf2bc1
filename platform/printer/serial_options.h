// The options text of a serial port, as the DOS run time took it after
// "COMn:": speed, parity, data bits, stop bits, then options in any order
// (ASC text mode, LF a line feed after each carriage return, and the
// handshake time-outs CSn, DSn, CDn in milliseconds).
//
// The text can come from a settings file the user writes (COM1PORT.BAT),
// so it is parsed into these known fields and nothing else; anything else
// is refused.
#pragma once

#include <optional>
#include <string>

namespace hal::printer {

struct SerialOptions {
  int speed = 9600;
  char parity = 'N';  // N, E, O, M (mark) or S (space)
  int dataBits = 8;   // 5-8
  int stopBits = 1;   // 1 or 2
  bool ascii = false;
  bool lineFeed = false;
  int ctsTimeoutMs = 0;
  int dsrTimeoutMs = 0;
  int cdTimeoutMs = 0;
  bool operator==(const SerialOptions&) const = default;
};

// Nothing for a text with a field outside the known ones.
std::optional<SerialOptions> ParseSerialOptions(const std::string& text);

}  // namespace hal::printer
