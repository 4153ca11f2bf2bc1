/*
 * Drives the channel from open through write to close against real targets made for the test:
 * files in a scratch directory, small shell commands and a pseudo-terminal standing in for a
 * serial device. A test maps a port name to a target, opens the channel on that port, and then
 * compares what arrived with what was written. The channel and the port table are shared state
 * outside the fixture, so the fixture resets both around a test. The retry tests depend on a
 * failed close or write leaving the channel open with its bytes kept.
 */
#include "platform/printer/print_channel.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/dos_error.h"
#include "platform/printer/port_targets.h"

namespace hal::printer {
namespace {

class PrintChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearPortTargets();
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/printchan-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
  }
  void TearDown() override {
    // A test may leave a channel whose print command is gone: drop it
    // unsent, so that the next test starts with the channel closed.
    try {
      CloseChannel();
    } catch (...) {
      AbandonChannel();
    }
    ClearPortTargets();
    std::system(("rm -rf " + dir_).c_str());
  }
  std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Takes a plain function pointer, so the lambdas passed in cannot capture; they reach the
  // channel through its free functions. 0 means that nothing was thrown, and an exception other
  // than DosError passes through and fails the test.
  static int CodeOf(void (*op)()) {
    try {
      op();
    } catch (const DosError& e) {
      return e.code();
    }
    return 0;
  }
  std::string dir_;
};

TEST_F(PrintChannelTest, FilePortTakesEveryByteAndKeepsEarlierReports) {
  std::string out = dir_ + "/lpt2.txt";
  SetPortTarget("LPT2", *ParsePortTarget("file " + out));
  OpenPortChannel("LPT2:");
  EXPECT_EQ(ChannelName(), "LPT2");
  // The literal is split because \x1BE would be read as one hex escape. The length is given
  // because the text holds a NUL: ESC, E, NUL, FF, CR and LF make 6 bytes.
  ChannelWrite(std::string("\x1B" "E\0\xFF\r\n", 6));
  CloseChannel();
  OpenPortChannel("lpt2");
  ChannelWrite("second\r\n");
  CloseChannel();
  EXPECT_FALSE(ChannelIsOpen());
  // The second open appended: 6 bytes of the first report and 8 of the second give 14.
  EXPECT_EQ(Read(out), std::string("\x1B" "E\0\xFF\r\nsecond\r\n", 14));
  struct stat st{};
  ASSERT_EQ(stat(out.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);  // reports are the user's own
}

TEST_F(PrintChannelTest, PortsThatCannotBeUsedGiveTheDeviceErrors) {
  SetPortTarget("LPT3", *ParsePortTarget("device " + dir_ + "/no-such-device"));
  SetPortTarget("LPT4", *ParsePortTarget("file " + dir_ + "/missing-dir/out"));
  struct Case {
    void (*op)();
    int code;
  };
  // The last case needs the channel closed, so it also shows that none of the failed opens before
  // it left the channel open.
  const Case cases[] = {
      {[] { OpenPortChannel("LPT1:"); }, err::kDeviceUnavailable},  // not mapped
      {[] { OpenPortChannel("LPT3:"); }, err::kDeviceUnavailable},
      {[] { OpenPortChannel("LPT4:"); }, err::kDeviceUnavailable},
      {[] { OpenPortChannel("PRN:"); }, err::kBadFileName},
      {[] { OpenPortChannel("LOCAL1:"); }, err::kBadFileName},
      {[] { OpenPortChannel("LPT1:9600,N,8,1"); }, err::kBadFileName},
      {[] { OpenPortChannel("COM1:9600,N,8,1;touch x"); }, err::kBadFileName},
      {[] { ChannelWrite("x"); }, err::kBadFileNumber},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeOf(c.op), c.code);
  EXPECT_FALSE(ChannelIsOpen());
}

TEST_F(PrintChannelTest, PrintCommandGetsTheSpooledReportWhenTheChannelCloses) {
  std::string out = dir_ + "/printed";
  PortTarget t;
  t.kind = TargetKind::kCommand;
  // With sh -c, the first argument after the script is $0, so the output path reaches the shell as
  // a parameter and needs no quoting inside the script.
  t.command = {"/bin/sh", "-c", "cat > \"$0\"", out};
  SetPortTarget("LPT1", t);
  OpenPortChannel("LPT1:");
  ChannelWrite("page 1\r\n\x0C");
  EXPECT_FALSE(std::ifstream(out).good());  // nothing is printed before the close
  CloseChannel();
  EXPECT_EQ(Read(out), "page 1\r\n\x0C");
}

TEST_F(PrintChannelTest, FailingPrintCommandIsRunAgainOnTheSameOutput) {
  std::string out = dir_ + "/printed", jam = dir_ + "/jammed";
  std::ofstream(jam) << "x";
  PortTarget t;
  t.kind = TargetKind::kCommand;
  // $0 is the output and $1 the jam file. While the jam file exists, test fails and cat never
  // runs. Because cat appends, a report printed twice would show up twice in the output.
  t.command = {"/bin/sh", "-c", "test ! -e \"$1\" && cat >> \"$0\"", out, jam};
  SetPortTarget("COM3", t);
  OpenPortChannel("COM3:9600,N,8,1,ASC,CS50000,DS50000,LF");
  ChannelWrite("ledger\r\n");
  EXPECT_EQ(CodeOf([] { CloseChannel(); }), err::kDeviceFault);
  EXPECT_TRUE(ChannelIsOpen());
  EXPECT_EQ(CodeOf([] { CloseChannel(); }), err::kDeviceFault);
  std::remove(jam.c_str());
  CloseChannel();
  EXPECT_EQ(Read(out), "ledger\r\n");
  EXPECT_FALSE(ChannelIsOpen());

  PortTarget missing;
  missing.kind = TargetKind::kCommand;
  missing.command = {dir_ + "/no-such-command"};
  SetPortTarget("COM4", missing);
  OpenPortChannel("COM4:9600,N,8,1");
  // This leaves the channel open with its output unsent; TearDown's close fails again and falls
  // back to AbandonChannel.
  EXPECT_EQ(CodeOf([] { CloseChannel(); }), err::kDeviceUnavailable);
}

struct Pty {
  int master = -1;
  std::string slave;
  Pty() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    // The slave name stays empty when a step fails, which is what the tests assert on before they
    // use the pair.
    if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) slave = ptsname(master);
  }
  ~Pty() {
    if (master >= 0) close(master);
  }
  // Reads what has reached the master until 20 reads in a row bring nothing, about 40 ms of quiet
  // at 2 ms a pause. New data restarts the count. The master is non-blocking meanwhile, as a plain
  // read would hang once the line is empty.
  std::string Drain() {
    std::string got;
    int flags = fcntl(master, F_GETFL);
    fcntl(master, F_SETFL, flags | O_NONBLOCK);
    char buf[4096];
    for (int idle = 0; idle < 20;) {
      ssize_t n = read(master, buf, sizeof buf);
      if (n > 0) {
        got.append(buf, static_cast<size_t>(n));
        idle = 0;
      } else {
        ++idle;
        usleep(2000);
      }
    }
    fcntl(master, F_SETFL, flags);
    return got;
  }
};

TEST_F(PrintChannelTest, SerialDeviceGetsItsOptionsAndLineEnds) {
  Pty pty;
  ASSERT_FALSE(pty.slave.empty());
  SetPortTarget("COM1", *ParsePortTarget("device " + pty.slave));
  OpenPortChannel("COM1:2400,E,7,2");
  // Line settings belong to the terminal and not to one descriptor, so a second open sees what the
  // channel has set.
  int probe = open(pty.slave.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(probe, 0);
  termios t{};
  ASSERT_EQ(tcgetattr(probe, &t), 0);
  close(probe);
  EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B2400));
  EXPECT_TRUE(t.c_cflag & CSTOPB);  // a pseudo-terminal keeps no size or parity
  EXPECT_FALSE(t.c_oflag & OPOST);  // bytes go out as written
  // Without LF a carriage return goes alone.
  ChannelWrite("A\r\nB\r");
  // The line feed that opens this write belongs to the carriage return that ended the last one, so
  // it is dropped across the two calls. The one after C follows no carriage return and goes out.
  ChannelWrite("\nC\n");
  CloseChannel();
  EXPECT_EQ(pty.Drain(), "A\rB\rC\n");

  OpenPortChannel("COM1:9600,N,8,1,ASC,LF");
  ChannelWrite("D\r\n");
  CloseChannel();
  EXPECT_EQ(pty.Drain(), "D\r\n");
}

TEST_F(PrintChannelTest, StalledDeviceTimesOutAndLosesNothingWhenRetried) {
  Pty pty;
  ASSERT_FALSE(pty.slave.empty());
  SetPortTarget("COM2", *ParsePortTarget("device " + pty.slave));
  // CS50 gives a short time-out in place of the 30 seconds of kDeviceTimeoutMs.
  OpenPortChannel("COM2:9600,N,8,1,CS50,LF");
  // Nobody reads the line: the device stops taking bytes.
  std::string sent;
  int failures = 0;
  // The bound, about 167 KB of lines, ends the test with failures at 0 if the device never stalls.
  for (int i = 0; i < 4000 && failures == 0; ++i) {
    std::string line = "line " + std::to_string(i) + " of the aged receivables report\r\n";
    try {
      ChannelWrite(line);
      // Reached only when the write returned. A failed write took none of its line, so the retry
      // below sends the whole line again, and equality with sent rules out lost, doubled or
      // reordered bytes.
      sent += line;
    } catch (const DosError& e) {
      EXPECT_EQ(e.code(), err::kDeviceTimeout);
      ++failures;
      // The printer comes back; the program retries the same write.
      std::string got = pty.Drain();
      ChannelWrite(line);
      sent += line;
      CloseChannel();
      got += pty.Drain();
      EXPECT_EQ(got, sent);
    }
  }
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace hal::printer
