/*
 * Checks how setting texts are parsed, how a settings file fills the port table and how a
 * redirection picks the target. The table is shared by the whole process, so the tests that change
 * it call ClearPortTargets first and last. That call also keeps TargetOf from loading a settings
 * file of the host.
 */
#include "platform/printer/port_targets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace hal::printer {
namespace {

TEST(PortTargets, SettingTextsAreParsedIntoKnownKinds) {
  struct Case {
    const char* text;
    bool ok;
    TargetKind kind;
    std::string path;
    std::vector<std::string> command;
  };
  const Case cases[] = {
      {"device /dev/usb/lp0", true, TargetKind::kDevice, "/dev/usb/lp0", {}},
      {"  FILE   /home/ann/lpt2.txt ", true, TargetKind::kFile, "/home/ann/lpt2.txt", {}},
      {"command lp -d office", true, TargetKind::kCommand, "", {"lp", "-d", "office"}},
      {"command lp -t \"Month end\" -d office", true, TargetKind::kCommand, "",
       {"lp", "-t", "Month end", "-d", "office"}},
      // Shell characters are plain characters of a word: nothing is run through a shell.
      {"command lp;rm -rf x", true, TargetKind::kCommand, "", {"lp;rm", "-rf", "x"}},
      {"device", false, {}, "", {}},
      {"printer /dev/lp0", false, {}, "", {}},
      {"", false, {}, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto t = ParsePortTarget(c.text);
    ASSERT_EQ(t.has_value(), c.ok);
    // Rows that must fail end here, as `t` holds nothing to compare.
    if (!c.ok) continue;
    EXPECT_EQ(t->kind, c.kind);
    EXPECT_EQ(t->path, c.path);
    EXPECT_EQ(t->command, c.command);
  }
}

TEST(PortTargets, SettingsFileMapsPortsAndReportsBadLinesByNumber) {
  ClearPortTargets();
  char path[] = "/tmp/printers-XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  // Only the unique name is needed; the stream below opens the file again.
  close(fd);
  {
    // The enclosing block closes the stream, so the text is on file before LoadPortSettings reads
    // it.
    std::ofstream out(path);
    out << "; printers of the front office\n"
        << "lpt1 = file /tmp/lpt1.txt\n"
        << "COM2 = device /dev/ttyS1\n"
        << "LPT9 = file /tmp/x\n"
        << "NETWORK1 = command lp -d server\n"
        << "LPT2 file /tmp/y\n";
  }
  std::vector<std::string> problems = LoadPortSettings(path);
  std::remove(path);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("line 4"), std::string::npos);
  EXPECT_NE(problems[1].find("line 6"), std::string::npos);
  ASSERT_TRUE(TargetOf("LPT1"));
  EXPECT_EQ(TargetOf("LPT1")->path, "/tmp/lpt1.txt");
  // The lookup ignores case, as does the name lpt1 in the file.
  EXPECT_EQ(TargetOf("com2")->kind, TargetKind::kDevice);
  EXPECT_FALSE(TargetOf("LPT2"));
  ClearPortTargets();
}

TEST(PortTargets, RedirectedPortGoesToTheNetworkPrinterWhileItIsMapped) {
  ClearPortTargets();
  SetPortTarget("LPT1", *ParsePortTarget("file /tmp/a"));
  SetPortTarget("LOCAL2", *ParsePortTarget("file /tmp/b"));
  RedirectPort("LPT1", "LOCAL1");  // not mapped: the port keeps its own
  EXPECT_EQ(TargetOf("LPT1")->path, "/tmp/a");
  // The second redirection of a port replaces the first.
  RedirectPort("LPT1", "LOCAL2");
  EXPECT_EQ(TargetOf("LPT1")->path, "/tmp/b");
  EXPECT_FALSE(TargetOf("LPT3"));
  ClearPortTargets();
  EXPECT_FALSE(TargetOf("LPT1"));
}

}  // namespace
}  // namespace hal::printer
