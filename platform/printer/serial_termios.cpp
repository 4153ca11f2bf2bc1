/*
 * Translates parsed serial options into termios flags, changing the structure in memory; applying
 * it to a device is left to the caller.
 */
#include "platform/printer/serial_termios.h"

namespace hal::printer {
namespace {

// 9600 itself takes the default branch, as does a speed outside the list.
speed_t SpeedConstant(int speed) {
  switch (speed) {
    case 75: return B75;
    case 110: return B110;
    case 150: return B150;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 1800: return B1800;
    case 2400: return B2400;
    case 4800: return B4800;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B9600;
  }
}

}  // namespace

void FillSerialTermios(termios& t, const SerialOptions& o) {
  // Must come first: it sets 8 data bits and no parity itself, and would undo the choices below.
  cfmakeraw(&t);
  cfsetispeed(&t, SpeedConstant(o.speed));
  cfsetospeed(&t, SpeedConstant(o.speed));
  // The size is a field of several bits, so the old value has to be cleared before a new one is
  // or-ed in.
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  t.c_cflag |= CLOCAL | CREAD;
  switch (o.dataBits) {
    case 5: t.c_cflag |= CS5; break;
    case 6: t.c_cflag |= CS6; break;
    case 7: t.c_cflag |= CS7; break;
    default: t.c_cflag |= CS8; break;
  }
  if (o.stopBits == 2) t.c_cflag |= CSTOPB;
  switch (o.parity) {
    case 'E': t.c_cflag |= PARENB; break;
    case 'O': t.c_cflag |= PARENB | PARODD; break;
    case 'M': t.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case 'S': t.c_cflag |= PARENB | CMSPAR; break;
    default: break;
  }
  // A clear-to-send time-out means the printer paces the line with CTS.
  if (o.ctsTimeoutMs > 0) t.c_cflag |= CRTSCTS;
}

}  // namespace hal::printer
