// The line settings of a serial port for its options text.
#pragma once

#include <termios.h>

#include "platform/printer/serial_options.h"

namespace hal::printer {

// Raw output (the bytes go as written), speed, character size, parity,
// stop bits; CTS flow control when the options give a CTS time-out.
void FillSerialTermios(termios& t, const SerialOptions& o);

}  // namespace hal::printer
