// The report channel (file 99 of the programs): one output channel that is
// open on a printer port or on a DOS file (the screen report SCREEN.REP).
//
// Failures arrive as the device errors of the DOS run time, so that the
// user is asked and can retry: 68 "Device unavailable" for a port that is
// not mapped or a device that is missing or refused, 24 "Device timeout"
// for a device that takes nothing for the port's time-out, 27 "Out of
// paper" for a printer device that reports it, 25 "Device fault" for an
// I/O error, a full disk under a file or spool, and a print command that
// fails. A bad port name or options text is 64 (bad file name).
//
// Nothing written is lost or sent twice by a retry: bytes the device did
// not take are kept and sent first by the next write or close; a write
// that fails has taken none of its own bytes. Closing a channel whose
// print command failed runs the command again on the same spooled output.
#pragma once

#include <string>
#include <string_view>

namespace hal::printer {

// Write time-out of a device port when the options name none.
inline constexpr int kDeviceTimeoutMs = 30000;

// Opens `deviceSpec`, a port as the programs name it: "LPT1:" ... "LPT4:"
// or "COM1:" ... "COM4:" followed by the serial options text (ports also
// take their name without the colon). Closes what the channel had open.
void OpenPortChannel(const std::string& deviceSpec);
// Opens the DOS file `dosName` for output (emptied) as the channel.
void OpenFileChannel(const std::string& dosName);

bool ChannelIsOpen();
// What the channel is open on: the port name ("LPT1") or the DOS file
// name; "" when closed.
const std::string& ChannelName();

void ChannelWrite(std::string_view bytes);
// The column (1-based) where the next byte lands on its line, as the run
// time counted it for TAB: 1 after a carriage return or line feed.
int ChannelColumn();
// Sends what is left, hands a spooled output to its print command, and
// closes. No error when nothing is open.
void CloseChannel();
// Closes without sending what is left or spooled (printing cancelled).
void AbandonChannel();

}  // namespace hal::printer
