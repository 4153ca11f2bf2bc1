/*
 * Checks the parser with one full text, one in lower case and a table of texts that must be
 * refused.
 */
#include "platform/printer/serial_options.h"

#include <gtest/gtest.h>

namespace hal::printer {
namespace {

TEST(SerialOptions, KnownFieldsAreTaken) {
  auto o = ParseSerialOptions("9600,N,8,1,ASC,CS50000,DS50000,LF");
  ASSERT_TRUE(o);
  EXPECT_EQ(o->speed, 9600);
  EXPECT_EQ(o->parity, 'N');
  EXPECT_EQ(o->dataBits, 8);
  EXPECT_EQ(o->stopBits, 1);
  EXPECT_TRUE(o->ascii);
  EXPECT_TRUE(o->lineFeed);
  EXPECT_EQ(o->ctsTimeoutMs, 50000);
  EXPECT_EQ(o->dsrTimeoutMs, 50000);
  // Case does not matter, and the options after the fourth field may stand in another order.
  auto p = ParseSerialOptions("2400,e,7,2,cd100,asc,lf");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->parity, 'E');
  EXPECT_EQ(p->cdTimeoutMs, 100);
  EXPECT_FALSE(ParseSerialOptions("1200,S,5,1")->lineFeed);
}

TEST(SerialOptions, AnythingElseIsRefused) {
  // "9600,ASC,LF" fails on its count of three fields, "CS-5" and "+9600" on the sign, and
  // "CS99999999999" on having more than 9 digits.
  const char* const refused[] = {
      "9600",                    // the item of a settings file without its quotes
      "9600,ASC,LF",
      "9601,N,8,1",              // not a speed of the list
      "9600,X,8,1",
      "9600,N,9,1",
      "9600,N,4,1",
      "9600,N,8,3",
      "9600,N,8,1,RS",
      "9600,N,8,1,CS-5",
      "9600,N,8,1,CS99999999999",
      "9600,N,8,1,ASC;/bin/sh",
      "9600,N,8,1,../../etc/passwd",
      "+9600,N,8,1",
      "",
  };
  for (const char* text : refused) EXPECT_FALSE(ParseSerialOptions(text)) << text;
}

}  // namespace
}  // namespace hal::printer

#include "platform/printer/serial_termios.h"

namespace hal::printer {
namespace {

TEST(SerialTermios, OptionsBecomeTheLineSettings) {
  struct Case {
    const char* options;
    speed_t speed;
    tcflag_t size;
    tcflag_t parityBits;
    bool twoStops;
    bool cts;
  };
  // CS0 is a time-out of zero and so leaves CTS flow control off, like no CS at all. Mark and
  // space parity differ in PARODD alone.
  const Case cases[] = {
      {"9600,N,8,1,ASC,CS50000,DS50000,LF", B9600, CS8, 0, false, true},
      {"2400,E,7,2", B2400, CS7, PARENB, true, false},
      {"1200,O,7,1", B1200, CS7, PARENB | PARODD, false, false},
      {"300,M,5,1", B300, CS5, PARENB | PARODD | CMSPAR, false, false},
      {"19200,S,6,2,CS0", B19200, CS6, PARENB | CMSPAR, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    termios t{};
    // Starts from flags that most cases must lose; a fill that merely added bits would leave, for
    // example, parity on for "9600,N,8,1".
    t.c_cflag = PARENB | PARODD | CSTOPB | CS5 | CRTSCTS;  // left from before
    t.c_oflag = OPOST | ONLCR;
    FillSerialTermios(t, *ParseSerialOptions(c.options));
    EXPECT_EQ(cfgetospeed(&t), c.speed);
    EXPECT_EQ(t.c_cflag & CSIZE, c.size);
    EXPECT_EQ(t.c_cflag & (PARENB | PARODD | CMSPAR), c.parityBits);
    EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStops);
    EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, c.cts);
    EXPECT_TRUE(t.c_cflag & CLOCAL);
    EXPECT_FALSE(t.c_oflag & OPOST);
  }
}

}  // namespace
}  // namespace hal::printer
