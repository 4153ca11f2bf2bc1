#include "lib/printing/open_report_printer.h"

#include "lib/errors/error_handler.h"
#include "lib/printing/printer_session.h"
#include "lib/printing/printer_tables.h"
#include "lib/printing/printing_test_fixture.h"
#include "lib/printing/report_channel.h"
#include "lib/printing/report_page.h"
#include "lib/printing/scripted_keys.h"
#include "platform/clock/clock.h"
#include "platform/keyboard/keycodes.h"

namespace hal::printing {
namespace {

const std::string F9 = keys::kF9;

// "<27>Q" is ESC "Q": a byte by its decimal value in angle brackets.
std::string B(const std::string& notation) {
  std::string out;
  for (size_t i = 0; i < notation.size(); ++i) {
    if (notation[i] == '<') {
      size_t close = notation.find('>', i);
      out += static_cast<char>(std::stoi(notation.substr(i + 1, close - i - 1)));
      i = close;
    } else {
      out += notation[i];
    }
  }
  return out;
}

class OpenReportPrinterTest : public PrintingTest {
 protected:
  void SetUp() override {
    PrintingTest::SetUp();
    keyboard::SetKeySource(&keys_);
  }
  void TearDown() override {
    keyboard::SetKeySource(nullptr);
    PrintingTest::TearDown();
  }
  // OpenReportPrinter(1, mode, form, row); the transfer it asked for, if any.
  std::optional<transfer::TransferRequested> Open(int formIn = -1,
                                                  ReportPrinterMode mode = ReportPrinterMode::kReadyPrompt,
                                                  int rowIn = 24) {
    int spare = 1, row = rowIn;
    form_ = formIn;
    try {
      OpenReportPrinter(spare, mode, form_, row);
    } catch (const transfer::TransferRequested& t) {
      return t;
    }
    return std::nullopt;
  }
  // Closes the channel; the bytes that reached `file`.
  std::string Printed(const std::string& file) {
    CloseReportChannel();
    return Read(file);
  }
  ScriptedKeys keys_;
  int form_ = 0;
};

TEST_F(OpenReportPrinterTest, EveryModelSendsItsControlStringsAndStartBytes) {
  // Model: start bytes on opening, then the ten strings in their order.
  struct Row {
    int model;
    const char* start;
    const char* codes[10];
  };
  const Row rows[] = {
      {1, "", {"<27>Q", "<27>N", "<14>", "<15>", "<14>", "<15>", "<27>!", "<27><34>", "<27>E", "<27>N"}},
      {2, "", {"<27>('$2<27>[?1666 K", "<27>(%$2<27>[0 K", "<27>[100;200 B", "<27>[100;100 B", "<27>[100;200 B",
               "<27>[100;100 B", "", "", "<27>[1 K<27>[2y", "<27>(%$2<27>[0 K"}},
      {3, "", {"<15>", "<14>", "<14>", "<15>", "<14>", "<15>", "", "", "", ""}},
      {4, "", {"", "", "", "", "", "", "", "", "", ""}},
      {5, "", {"<15>", "<18>", "<14>", "<20>", "<14>", "<20>", "<27>G", "<27>H", "<27>M", "<27>P"}},
      {6, "<27>=<1><13><10><27>z<13><10>",
       {"<27>!<1>", "<27>!<0>", "<27>!<33>", "<27>!<1>", "<27>!<33>", "<27>!<1>", "", "", "<27>!<0>", "<27>!<0>"}},
      {7, "", {"<27>&k2S<10>", "<27>&k0S", "<27>(s10h3B", "<27>(s16h3B", "<27>(s10h3B", "<27>(s16h3B", "", "",
               "<27>(s12H", "<27>(s10H"}},
      {8, "<27>E", {"<27>&k2S", "<27>(s10H", "<27>(s5H", "<27>(s10H", "<27>(s8H", "<27>&k2S", "<27>(s3B",
                    "<27>(s-3B", "<27>(s12H", "<27>(s10H"}},
      {9, "", {"<15>", "<18>", "<14>", "<20>", "<14>", "<20>", "<27>G", "<27>H", "<27>:", "<18>"}},
      {10, "", {"<29>", "<30>", "<31>", "<30>", "<31>", "<29>", "<27>T", "<27>I", "<28>", "<30>"}},
      {11, "", {"<24><27>@", "<27>@", "<14>", "<20>", "<14>", "<20>", "<27>E", "<27>F", "<24><27>@", "<27>@"}},
      {12, "", {"<15>", "<18>", "<27><14>", "<20>", "<27><14>", "<20>", "", "", "", ""}},
      {13, "", {"<27>[", "<27>]", "<27>!", "<27><34>", "<27>[<27>!", "<27><34>", "<27>K4", "<27>M", "<27>E10",
                "<27>E12"}},
      {14, "", {"", "", "", "", "", "", "", "", "", ""}},
      // User defined: the strings the block holds.
      {16, "", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.model);
    PutCodes(Common(), {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
    std::remove((dir_ + "/LPT2").c_str());
    StoreForm(1, -r.model, 2);  // negative: no Ready prompt
    ASSERT_FALSE(Open());
    EXPECT_EQ(form_, 1);
    EXPECT_EQ(Common().PrinterType, r.model);
    EXPECT_EQ(GetFormPrinter(Common().FormPrinters, 1).printer, r.model);  // rewritten positive
    std::string expected = B(r.start);
    for (int i = 0; i < 10; ++i) expected += B(r.codes[i]) + "|";
    for (const std::string& code : CodesOf(Common())) ReportPrint(code + "|");
    EXPECT_EQ(Printed("LPT2"), expected);
  }
}

TEST_F(OpenReportPrinterTest, StoredPrinterAndPortRules) {
  // Nothing set up: no prompt, the strings in the block stay, LPT1.
  PutCodes(Common(), {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
  StoreForm(1, 0, 0);
  ASSERT_FALSE(Open());
  EXPECT_EQ(Common().PrinterType, 0);
  EXPECT_EQ(Common().CondensedOn, "a");
  EXPECT_EQ(printer::ChannelName(), "LPT1");
  CloseReportChannel();

  // 99 is the user-defined 16: shown in the prompt, kept as 16.
  StoreForm(1, 99, 3);
  keys_.Key(" ", [] { EXPECT_EQ(screen::TextAt(24, 18, 20), "User Defined Printer"); });
  ASSERT_FALSE(Open());
  EXPECT_EQ(GetFormPrinter(Common().FormPrinters, 1).printer, 16);
  EXPECT_EQ(Common().CondensedOn, "a");
  EXPECT_EQ(printer::ChannelName(), "LPT3");
  CloseReportChannel();

  // A network port prints on LPT1 without its batch file.
  Write("LOCAL2.BAT", "echo ran > " + dir_ + "/ran.txt\n");
  StoreForm(14, -5, 10);
  ASSERT_FALSE(Open(14));
  EXPECT_EQ(form_, 14);
  EXPECT_EQ(Common().PrinterPort, "LPT1");
  EXPECT_FALSE(Exists("ran.txt"));
  EXPECT_EQ(GetFormPrinter(Common().FormPrinters, 14).port, 10);
}

TEST_F(OpenReportPrinterTest, ReadyPromptWaitsForSpaceAndEscapeCancelsToMenu) {
  StoreForm(1, 5, 2);
  const std::string prompt = "Ready Epson compatible Printer. Press <space> to continue. ";  // 59: column 10
  keys_.Key("x").Key(keys::kF1).Key("\r", [&] { EXPECT_EQ(screen::TextAt(20, 10, 59), prompt); });
  ASSERT_FALSE(Open(-1, ReportPrinterMode::kReadyPrompt, 20));
  EXPECT_EQ(screen::TextAt(20, 10, 59), std::string(59, ' '));
  EXPECT_EQ(printer::ChannelName(), "LPT2");
  CloseReportChannel();

  std::remove((dir_ + "/LPT2").c_str());
  keys_.Key("\x1B");
  auto t = Open(-1, ReportPrinterMode::kReadyPrompt, 23);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->program, "MENU0702");
  EXPECT_FALSE(t->anew);
  EXPECT_EQ(screen::TextAt(23, 22, 35), "Printing cancelled. Please wait ...");
  EXPECT_FALSE(Exists("LPT2"));  // the port was never opened

  Common().MarketCode = "F";
  keys_.Key(" ", [] {
    EXPECT_EQ(screen::TextAt(24, 8, 64), "Pret Epson compatible Printer. Appuyer <espace> pour continuer. ");
  });
  ASSERT_FALSE(Open());
  keys_.Key("\x1B");
  Open();
  EXPECT_EQ(screen::TextAt(24, 22, 42), "Impression annullee. Veuillez attender ...");

  // Without the printer key the prompt takes KeyPrinter as any other key.
  Common().MarketCode = "U";
  keys_.Key(Common().KeyPrinter).Key(" ", [&] { EXPECT_EQ(screen::TextAt(24, 10, 59), prompt); });
  ASSERT_FALSE(Open(-1, ReportPrinterMode::kReadyPromptNoPrinterKey));
  EXPECT_EQ(keys_.Left(), 0u);

  // No prompt asks nothing.
  ASSERT_FALSE(Open(-1, ReportPrinterMode::kNoPrompt));
  EXPECT_EQ(keys_.Left(), 0u);
}

TEST_F(OpenReportPrinterTest, ScreenReportThenPrinterAgainGetsThePrintersPageLength) {
  StoreForm(1, 7, 1);
  Common().PageLength = 60;
  keys_.Key(F9).Key("O");  // Print to Screen
  ASSERT_FALSE(Open());
  EXPECT_EQ(Common().ReportToScreen, -1);
  EXPECT_EQ(Common().PageLength, 32000);
  EXPECT_EQ(Common().CondensedOn, "");
  EXPECT_EQ(GetFormPrinter(Common().FormPrinters, 1).printer, 7);  // unchanged
  ReportPrintLine("on the screen");
  EXPECT_EQ(Printed("SCREEN.REP"), "on the screen\r\n");

  // The next report goes to the printer with its page length.
  keys_.Key(" ");
  ASSERT_FALSE(Open());
  EXPECT_EQ(Common().ReportToScreen, 0);
  EXPECT_EQ(Common().PageLength, 60);
  CloseReportChannel();

  // The same in a later program, which knows only the model.
  detail::ForgetPageLengthBeforeScreen();
  Common().PageLength = 32000;
  Common().ReportToScreen = -1;
  StoreForm(1, -5, 1);
  ASSERT_FALSE(Open());
  EXPECT_EQ(Common().PageLength, 66);
  int page = 1, line = 10;
  TopOfForm(page, line);
  EXPECT_EQ(Printed("LPT1").size(), 2u * 56);
}

TEST_F(OpenReportPrinterTest, UserDefinedPrinterIsRefusedOutsideSetUp) {
  StoreForm(1, 5, 1);
  keys_.Key(F9)
      .Key("P")
      .Key("x", [] { EXPECT_EQ(screen::TextAt(24, 14, 53), "Set up in initialization. Press <space> to continue. "); })
      .Key(" ")
      .Key("Q", [] { EXPECT_EQ(screen::TextAt(24, 14, 53), std::string(53, ' ')); })  // No change: settings of model 5
      .Key("\x1B")
      .Key("Y")
      .Key(" ");
  ASSERT_FALSE(Open());
  EXPECT_EQ(Common().PrinterType, 5);
  EXPECT_EQ(keys_.Left(), 0u);
}

TEST_F(OpenReportPrinterTest, SettingsWindowTakesLengthsOf3To99AndSavesOrPutsBack) {
  StoreForm(1, 8, 1);
  Common().PageLength = 60;
  Common().CondensedReports = 0;
  keys_.Key(F9)
      .Key("E")  // Epson compatible
      .Key("Y", [] {
        EXPECT_EQ(screen::TextAt(17, 19, 49), "Should wide reports be printed in condensed?  No ");
        EXPECT_EQ(screen::TextAt(18, 19, 48), "What is the length (lines) of the forms?      60");
        EXPECT_EQ(screen::TextAt(19, 19, 48), "Switch default printer port from LPT1:?       No");
        EXPECT_EQ(screen::TextAt(15, 28, 24), "Epson compatible Printer");
      })
      .Key("\t").Key("2").Key("\r")
      .Key("\t", [] { EXPECT_EQ(screen::TextAt(22, 13, 36), "Default length is 66 lines per page."); })
      .Key("9").Key("9").Key("\r")
      .Key(keys::kUp)  // back to the length
      .Key("\t").Key("3").Key("\r")
      .Key("\r").Key("\r").Key("\r")  // port: no; test: no; save: yes
      .Key(" ", [] { EXPECT_EQ(screen::TextAt(24, 10, 6), "Ready "); });
  ASSERT_FALSE(Open());
  EXPECT_EQ(Common().PageLength, 3);
  EXPECT_EQ(Common().CondensedReports, -1);
  EXPECT_EQ(Common().PrinterType, 5);
  EXPECT_EQ(GetFormPrinter(Common().FormPrinters, 1).printer, 5);
  EXPECT_EQ(Common().CondensedOn, "\x0F");
  CloseReportChannel();

  // Not saved: the old printer, port and strings come back.
  keys_.Key(F9).Key("A").Key("\x1B").Key("N").Key(" ");
  ASSERT_FALSE(Open());
  EXPECT_EQ(Common().PrinterType, 5);
  EXPECT_EQ(Common().CondensedOn, "\x0F");
  EXPECT_EQ(Common().PageLength, 3);
}

TEST_F(OpenReportPrinterTest, PortListSwitchesThePortAndRunsNetworkBatchFiles) {
  StoreForm(1, 5, 1);
  keys_.Key(F9).Key("Q").Key("\r").Key("\r").Key("Y").Key("B").Key("\r").Key("\r").Key(" ");
  ASSERT_FALSE(Open());
  EXPECT_EQ(printer::ChannelName(), "LPT2");
  EXPECT_EQ(GetFormPrinter(Common().FormPrinters, 1).port, 2);
  CloseReportChannel();

  // Labels: printer list, then the port list at once. Local Printer 1's
  // batch file runs and the port then prints on that printer.
  printer::SetPortTarget("LOCAL1", *printer::ParsePortTarget("file " + dir_ + "/local1.out"));
  Write("LOCAL1.BAT", "echo ran > " + dir_ + "/ran.txt\n");
  Write("LOCAL2.BAT", "");
  StoreForm(14, 5, 1);
  keys_.Key(F9).Key("E").Key("I").Key(" ", [] {
    EXPECT_NE(screen::RowText(25).find("Execute network spool command in LOCAL1.BAT."), std::string::npos);
  }).Key(" ");
  ASSERT_FALSE(Open(14));
  EXPECT_TRUE(Exists("ran.txt"));
  EXPECT_EQ(GetFormPrinter(Common().FormPrinters, 14).port, 9);
  ReportPrint("label");
  EXPECT_EQ(Printed("local1.out"), "label");

  // An empty batch file is removed, a missing one is not made.
  keys_.Key(F9).Key("E").Key("J").Key(" ").Key(" ");
  ASSERT_FALSE(Open(14));
  EXPECT_FALSE(Exists("LOCAL2.BAT"));
  keys_.Key(F9).Key("E").Key("K").Key(" ").Key(" ");
  ASSERT_FALSE(Open(14));
  EXPECT_FALSE(Exists("NETWORK1.BAT"));
}

// A port switched in the settings window and then not saved is not kept:
// neither this report nor the form's stored entry takes the new port.
TEST_F(OpenReportPrinterTest, PortSwitchNotSavedKeepsTheOldPort) {
  StoreForm(1, 5, 1);
  keys_.Key(F9).Key("Q").Key("\r").Key("\r").Key("Y").Key("B").Key("\r").Key("N").Key(" ");
  ASSERT_FALSE(Open());
  EXPECT_EQ(keys_.Left(), 0u);
  EXPECT_EQ(Common().PrinterPort, "LPT1");
  EXPECT_EQ(printer::ChannelName(), "LPT1");
  EXPECT_EQ(GetFormPrinter(Common().FormPrinters, 1).port, 1);
  CloseReportChannel();

  // The next report asks nothing new and prints on the old port.
  std::remove((dir_ + "/LPT1").c_str());
  keys_.Key(" ");
  ASSERT_FALSE(Open());
  ReportPrint("x");
  EXPECT_EQ(Printed("LPT1"), "x");
}

// The network printer's batch file is checked by name: a file the program
// holds open as file 1 (the field search, phone log or memo) stays open.
TEST_F(OpenReportPrinterTest, NetworkPortChoiceLeavesFileOneOpen) {
  files::OpenRecordNumber(1, "SCRATCH.RND", 8);
  printer::SetPortTarget("LOCAL1", *printer::ParsePortTarget("file " + dir_ + "/local1.out"));
  Write("LOCAL1.BAT", "true\n");
  StoreForm(14, 5, 1);
  keys_.Key(F9).Key("E").Key("I").Key(" ").Key(" ");
  ASSERT_FALSE(Open(14));
  EXPECT_TRUE(files::IsNumberOpen(1));
}

TEST_F(OpenReportPrinterTest, TestPageOfAFullAndOfANarrowPrinter) {
  Common().PageLength = 66;
  Common().CondensedReports = -1;
  StoreForm(1, 5, 2);
  keys_.Key(F9).Key("E").Key("\r").Key("\r").Key("\r").Key("Y").Key("\r").Key(" ");
  ASSERT_FALSE(Open());
  std::string page = Read("LPT2");
  std::string title = "Report Printer Settings";
  std::string expected = "\x0F" "94.01.05\r\n\r\n\x0E" + title + "\x14\r\n" + std::string(46, '-') + "\r\n\x12\r\n\r\n" +
                         "     Printer: Epson compatible Printer\r\nPrinter Port: LPT2\r\n"
                         "Wide Reports: Condensed\r\n Page Length: 66 Lines\r\n\r\n"
                         "Normal.\r\n\r\n\x0F" "Condensed.\x12\r\n\r\n\x0E" "Expanded.\x14\r\n\r\n"
                         "\x0F\x0E" "Condensed-Expanded.\x14\x12\r\n\r\n\x1BG" "Double Strike.\x1BH\r\n\r\n"
                         "\x1BM" "12 Characters Per Inch.\x1BP\r\n\r\nNormal again.\r\n";
  for (int i = 24; i < 66; ++i) expected += "\r\n";
  EXPECT_EQ(page, expected);
  CloseReportChannel();

  // Citizen: plain title, no samples, 13 blank lines; not condensed.
  std::remove((dir_ + "/LPT2").c_str());
  Common().CondensedReports = 0;
  keys_.Key(F9).Key("C").Key("\r").Key("\r").Key("\r").Key("Y").Key("\r").Key(" ");
  ASSERT_FALSE(Open());
  std::string narrow = "94.01.05\r\n\r\n" + title + "\r\n" + std::string(23, '-') + "\r\n\r\n\r\n" +
                       "     Printer: Citizen IDP-35XX Printer\r\nPrinter Port: LPT2\r\n"
                       "Wide Reports: Not Condensed\r\n Page Length: 66 Lines\r\n\r\n";
  for (int i = 0; i < 13; ++i) narrow += "\r\n";
  EXPECT_EQ(Read("LPT2"), narrow);
}

TEST_F(OpenReportPrinterTest, SerialOptionsOfMarketBComeFromThePortFileAndAreChecked) {
  Common().MarketCode = "B";
  StoreForm(1, -5, 5);
  Write("COM1PORT.BAT", "\"2400,E,7,1\"\r\n");
  ASSERT_FALSE(Open());
  EXPECT_EQ(printer::ChannelName(), "COM1");
  CloseReportChannel();

  // Not an options text: the port is unavailable; Esc cancels.
  Write("COM1PORT.BAT", "\"9600,N,8,1,ASC;rm x\"\r\n");
  StoreForm(1, -5, 5);
  keys_.Key("\x1B", [] {
    EXPECT_NE(screen::RowText(25).find("Port unavailable.  Press <space> to continue, <Esc> to cancel. "),
              std::string::npos);
  });
  auto t = Open();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->program, "HALDOREN");
}

TEST_F(OpenReportPrinterTest, LockedScreenReportIsWaitedForFiveSecondsThenAsked) {
  clock::FakeClock fake;
  clock::ScopedFakeClock installed(fake);
  detail::PrinterSession s;
  Common().WaitSeconds = 0;
  const DosError locked(err::kPathFileAccess, "locked");
  int silent = 0;
  while (detail::HandlePrinterFailure(s, locked, 1500, detail::StepKind::kScreenReport) && fake.monotonic < 5) ++silent;
  EXPECT_GT(silent, 10);
  EXPECT_EQ(Common().WaitSeconds, 5);
  EXPECT_NEAR(fake.monotonic, 5.0, 0.06);
  keys_.Key("x").Key("Y", [] {
    EXPECT_EQ(screen::TextAt(25, 15, 49), "Report to screen being used. Do you wish to wait?");
  });
  EXPECT_TRUE(detail::HandlePrinterFailure(s, locked, 1500, detail::StepKind::kScreenReport));
  EXPECT_EQ(screen::RowText(25), std::string(80, ' '));
  // Another file: its line; N leaves for HALDOREN without the block.
  detail::PrinterWaitEnded();
  fake.Advance(100);
  const double start = fake.monotonic;
  keys_.Key("n", [] { EXPECT_EQ(screen::TextAt(25, 15, 50), "File is in use at line  1910. Do you wish to wait?"); });
  try {
    while (fake.monotonic < start + 20)
      detail::HandlePrinterFailure(s, DosError(err::kPermissionDenied, "x"), 1910, detail::StepKind::kOrdinary);
    FAIL() << "N did not leave";
  } catch (const transfer::TransferRequested& t) {
    EXPECT_EQ(t.program, "HALDOREN");
    EXPECT_TRUE(t.anew);
    EXPECT_NEAR(fake.monotonic - start, 5.0, 0.06);
  }
}

TEST_F(OpenReportPrinterTest, FailingPrintCommandAsksAndCompletesTheReportOnY) {
  std::string jam = dir_ + "/jammed";
  Write("jammed", "x");
  printer::PortTarget t;
  t.kind = printer::TargetKind::kCommand;
  t.command = {"/bin/sh", "-c", "test ! -e \"$1\" && cat > \"$0\"", dir_ + "/printed", jam};
  printer::SetPortTarget("LPT1", t);
  StoreForm(1, 5, 1);
  keys_.Key(" ");
  ASSERT_FALSE(Open());
  for (int i = 1; i <= 3; ++i) errors::Guard(10, [&] { ReportPrintLine("line " + std::to_string(i)); });
  errors::ResetForTests();
  keys_.Key("Y", [&] {
    EXPECT_EQ(screen::TextAt(25, 6, 60), "Device fault in program  line    20. Do you wish to wait?   ");
    std::remove(jam.c_str());  // the printer is put right
  });
  errors::Guard(20, [] { CloseReportChannel(); });
  EXPECT_EQ(Read("printed"), "line 1\r\nline 2\r\nline 3\r\n");
  EXPECT_FALSE(ReportChannelOpen());
}

TEST_F(OpenReportPrinterTest, SetUpModeGivesEveryFormItsPrinterAndPort) {
  keys_.Key("E")                                    // one printer for all forms ...
      .Key("\r").Key("\r").Key("\r").Key("\r")      // ... its settings, saved without a question
      .Key("C").Key("K").Key("B").Key("\r")          // Point of Sale Invoices: Star SP300 on LPT2, no test
      .Key("D").Key("P").Key("C").Key("\r")          // Sales Order Invoices: user defined on LPT3
      .Key("L").Key(" ", [] {                       // Pricing Labels end the set-up
        EXPECT_NE(screen::RowText(25).find("Set up in Inventory Utilities."), std::string::npos);
      });
  int spare = 1, form = -2, row = 24;
  OpenReportPrinter(spare, ReportPrinterMode::kSetUp, form, row);
  EXPECT_EQ(keys_.Left(), 0u);
  for (int f = 1; f <= 16; ++f) {
    FormPrinter e = GetFormPrinter(Common().FormPrinters, f);
    int printer = f == 3 ? 11 : f == 4 ? 99 : 5;
    int port = f == 3 ? 2 : f == 4 ? 3 : 1;
    EXPECT_EQ(e.printer, printer) << f;
    EXPECT_EQ(e.port, port) << f;
  }
  EXPECT_EQ(Common().PrinterType, 5);
  EXPECT_EQ(printer::ChannelName(), "LPT1");
}

}  // namespace
}  // namespace hal::printing
