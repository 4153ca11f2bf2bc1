// The programs and their terminal, byte for byte: a terminal type that
// cannot show the screen is named before anything is drawn, and the chain
// from the menu to DASK sends only what changes on the screen.
#include <gtest/gtest.h>

#include <cstdio>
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

// The bytes from the menu's choice to DASK's first screen: DASK starts
// from the menu's screen, which the terminal shows already, and sends only
// what differs from it, never the menu's screen again.
TEST(TerminalEndToEnd, FromTheMenuToDaskOnlyTheChangesAreSent) {
  Installation inst({"HALDOREN", "MENU0702", "DASK0702"});
  inst.Put("ARTERM.RND", TableFile(22, "Net 30 days"));
  inst.Put("ARTYPE.RND", TableFile(42, "Retail"));
  inst.Put("ARSALREP.RND", TableFile(64, "HOUHouse account"));
  PtySession s(inst.HaldorenCommand(), inst.path(""), "xterm-256color", inst.Environment());
  ASSERT_TRUE(s.WaitFor("Customer file maintenance")) << s.Sent();
  const size_t menuPaint = s.Sent().size();
  s.Type("1");
  ASSERT_TRUE(s.WaitFor("has been set up.", menuPaint)) << s.Sent().substr(menuPaint);
  const std::string toDask = s.Sent().substr(menuPaint);
  EXPECT_EQ(toDask.find("Customer file maintenance"), std::string::npos) << "the menu's screen was sent again";
  RecordProperty("menu_first_paint_bytes", static_cast<int>(menuPaint));
  RecordProperty("menu_to_dask_bytes", static_cast<int>(toDask.size()));
  std::printf("menu's first paint: %zu bytes; menu to DASK's first screen: %zu bytes\n", menuPaint, toDask.size());
}

}  // namespace
}  // namespace hal::e2e
