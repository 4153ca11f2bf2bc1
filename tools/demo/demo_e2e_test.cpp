// The demo in a real terminal (80 x 25): its data as the demo tool writes
// it, a customer looked up in DASK, and the terms list printed to the
// screen from RUMB through the Ready prompt's printer choice.
#include <gtest/gtest.h>

#include <filesystem>

#include "lib/frame/frame_links.h"
#include "tools/demo/demo_data.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::demo {
namespace {

namespace fs = std::filesystem;
using e2e::TmuxSession;

// Reports on the Epson printer at LPT1, as the demo's settings set them.
std::string DemoPrinterSettings() {
  std::string forms = "FormPrinters = \"\\x05\\x00\\x01\\x00";
  for (int i = 0; i < 60; ++i) forms += "\\x00";
  return forms + "\"\n";
}

TEST(DemoEndToEnd, LookACustomerUpAndPrintTheTermsToTheScreen) {
  e2e::Installation inst({"HALDOREN", "MENU0702", "DASK0702", "RUMB0702", "QUEB0702"}, DemoPrinterSettings());
  MakeDemoData(inst.data().string());
  TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
  ASSERT_TRUE(s.WaitFor("Customer file maintenance")) << s.ScreenText();

  s.TypeText("1");
  ASSERT_TRUE(s.WaitFor("Enter bill to code")) << s.ScreenText();
  s.SendKeys("F2");
  ASSERT_TRUE(s.WaitFor("Acme Hardware - North Store")) << s.ScreenText();
  s.SendKeys("Enter");
  ASSERT_TRUE(s.WaitFor("Enter ship to code")) << s.ScreenText();
  s.SendKeys("Enter");
  ASSERT_TRUE(s.WaitFor("120 Main Street")) << s.ScreenText();
  EXPECT_TRUE(s.WaitFor("Alice Lambert")) << s.ScreenText();
  EXPECT_TRUE(s.WaitFor("Net 30 Days")) << s.ScreenText();
  s.TypeText("3");
  ASSERT_TRUE(s.WaitFor("Enter bill to code")) << s.ScreenText();
  s.SendKeys("Escape");
  ASSERT_TRUE(s.WaitFor("Terms, customer types and salesreps set-up")) << s.ScreenText();

  s.TypeText("D");
  ASSERT_TRUE(s.WaitFor("Set Up Terms, Type, Salesrep, Phone Action Codes")) << s.ScreenText();
  s.TypeText("1");
  ASSERT_TRUE(s.WaitFor("2% 10 Net 30")) << s.ScreenText();
  s.SendKeys("Escape");
  ASSERT_TRUE(s.WaitFor("Are the entries correct")) << s.ScreenText();
  s.TypeText("y");
  ASSERT_TRUE(s.WaitFor("Do you wish to print a report")) << s.ScreenText();
  s.TypeText("y");
  ASSERT_TRUE(s.WaitFor("Ready Epson compatible Printer")) << s.ScreenText();
  s.SendKeys("F9");
  ASSERT_TRUE(s.WaitFor("Print to Screen")) << s.ScreenText();
  s.TypeText("O");
  ASSERT_TRUE(s.WaitFor("Customer Terms")) << s.ScreenText();
  EXPECT_TRUE(s.WaitFor("Due the 15th")) << s.ScreenText();
  s.SendKeys("Escape");
  ASSERT_TRUE(s.WaitFor("Terms, customer types and salesreps set-up")) << s.ScreenText();
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());

  for (const auto& entry : fs::directory_iterator(inst.data()))
    EXPECT_NE(entry.path().extension(), ".NEW") << entry.path();
}

}  // namespace
}  // namespace hal::demo
