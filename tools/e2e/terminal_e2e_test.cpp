// The programs and their terminal, byte for byte: a terminal type that
// cannot show the screen is named before anything is drawn, and the chain
// from the menu to DASK sends only what changes on the screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/screen/unsupported_terminals.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/pty_session.h"

namespace hal::e2e {
namespace {

const std::string kEnterAlternateScreen = "\x1b[?1049h";

TEST(TerminalEndToEnd, AnUnsupportedTerminalTypeIsNamedBeforeAnythingIsDrawn) {
  for (const auto& c : terminal::testing::kUnsupportedTypes) {
    SCOPED_TRACE(c.type);
    Installation inst({"HALDOREN", "MENU0702"});
    PtySession s(inst.HaldorenCommand(), inst.path(""), c.type, inst.Environment());
    EXPECT_NE(s.WaitForExit(), 0);
    const std::string& sent = s.Sent();
    EXPECT_NE(sent.find(std::string("MENU0702: The terminal type \"") + c.type + "\" is not supported: " + c.reason),
              std::string::npos)
        << sent;
    EXPECT_NE(sent.find("TERM=xterm-256color or TERM=linux"), std::string::npos) << sent;
    EXPECT_EQ(sent.find(kEnterAlternateScreen), std::string::npos) << "the screen was taken";
    EXPECT_EQ(sent.find("Customer file maintenance"), std::string::npos) << "the menu was drawn";
    EXPECT_EQ(sent.find("error"), std::string::npos) << sent;
  }
}

// What the terminal is sent from the menu's choice 1 until DASK's first
// screen stands, on an installation with a code table row of each kind.
// With `handedOn` false DASK is started through a wrapper that drops the
// word of the hand-over, so that it paints its screen afresh.
struct MenuToDask {
  size_t menuPaint = 0;
  std::string toDask;
};
MenuToDask RunMenuToDask(bool handedOn) {
  Installation inst({"HALDOREN", "MENU0702"});
  inst.PutCodeTablesForDask();
  const std::string dask = std::string(HAL_PROGRAM_DIR) + "/DASK0702";
  const std::filesystem::path link = inst.dir() / "bin" / "DASK0702";
  if (handedOn) {
    std::filesystem::create_symlink(dask, link);
  } else {
    std::ofstream(link) << "#!/bin/sh\nunset HALDOREN_TERMINAL_SCREEN\nexec " << ShellQuote(dask) << "\n";
    std::filesystem::permissions(link, std::filesystem::perms::owner_all);
  }
  PtySession s(inst.HaldorenCommand(), inst.path(""), "xterm-256color", inst.Environment());
  MenuToDask run;
  EXPECT_TRUE(s.WaitFor("Customer file maintenance")) << s.Sent();
  run.menuPaint = s.Sent().size();
  s.Type("1");
  EXPECT_TRUE(s.WaitFor("has been set up.", run.menuPaint)) << s.Sent().substr(run.menuPaint);
  run.toDask = s.Sent().substr(run.menuPaint);
  return run;
}

// DASK starts from the menu's screen, which the terminal shows already, and
// sends only what differs from it: never the menu's screen again, and never
// more than DASK sends when it paints its screen afresh.
TEST(TerminalEndToEnd, FromTheMenuToDaskOnlyTheChangesAreSent) {
  const MenuToDask chained = RunMenuToDask(true);
  const MenuToDask fresh = RunMenuToDask(false);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(chained.toDask.find("Customer file maintenance"), std::string::npos) << "the menu's screen was sent again";
  EXPECT_NE(fresh.toDask.find(kEnterAlternateScreen), std::string::npos) << "DASK was handed the screen after all";
  EXPECT_LE(chained.toDask.size(), fresh.toDask.size());
  RecordProperty("menu_first_paint_bytes", static_cast<int>(chained.menuPaint));
  RecordProperty("menu_to_dask_bytes", static_cast<int>(chained.toDask.size()));
  RecordProperty("dask_fresh_paint_bytes", static_cast<int>(fresh.toDask.size()));
  std::printf("menu's first paint: %zu bytes; menu to DASK's first screen: %zu bytes; DASK painted afresh: %zu bytes\n",
              chained.menuPaint, chained.toDask.size(), fresh.toDask.size());
}

}  // namespace
}  // namespace hal::e2e
