/*
 * Runs the viewer on a small report in a temporary directory, with scripted keys, and reads the
 * result back from the screen rows. Every script ends with Escape, because ViewScreenReport
 * returns on no other key; what it drew last stays on the screen for the checks. The final test
 * writes its report through the printing library instead, to show that printer and viewer agree on
 * the file.
 */
#include "suite/queb/screen_report_viewer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "lib/common/shared_common.h"
#include "lib/common/shared_common_codec.h"
#include "platform/files/dos_names.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"

namespace hal::suite {
namespace {

// The block, the screen and the drive map are shared by the whole process, so each test sets them
// anew.
class ScreenReportViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, since mkdtemp puts the real name in place of the X's.
    char dir[] = "/tmp/queb-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    files::ClearDriveMap();
    files::SetDriveMap('C', dir_);
    Common() = SharedCommon{};
    screen::Reset();
    std::ofstream out(dir_ + "/SCREEN.REP", std::ios::binary);
    for (int i = 1; i <= 60; ++i) out << "Line " << i << (i == 3 ? std::string(100, '.') + "wide end" : "") << "\r\n";
    // The literal is split because a hex escape takes in every hex digit that follows, and "af" of
    // "after" would belong to it.
    out << "\x0C" "after the page break\r\n";
  }
  void TearDown() override {
    files::ClearDriveMap();
    // Interception would otherwise last into later tests.
    transfer::InterceptForTests(false);
    std::system(("rm -rf " + dir_).c_str());
  }
  std::string dir_;
};

TEST_F(ScreenReportViewerTest, KeysScrollByLinePageAndToTheEnds) {
  std::vector<std::string> lines = ReadScreenReport();
  ASSERT_EQ(lines.size(), 61u);
  struct Step {
    std::string key;
    const char* firstRow;  // what row 1 begins with after the key
  };
  const Step steps[] = {
      {keys::kDown, "Line 2 "}, {keys::kPgDn, "Line 26 "}, {keys::kPgDn, "Line 38 "},  // stops at the last page
      {keys::kDown, "Line 38 "}, {keys::kUp, "Line 37 "}, {keys::kHome, "Line 1 "}, {keys::kUp, "Line 1 "},
      {keys::kEnd, "Line 38 "}, {keys::kPgUp, "Line 14 "}, {keys::kPgUp, "Line 1 "},
  };
  // Each round replays the first n keys from the top of the report, so a failure names the step at
  // which it went wrong.
  for (size_t n = 1; n <= std::size(steps); ++n) {
    std::vector<std::string> script;
    for (size_t i = 0; i < n; ++i) script.push_back(steps[i].key);
    script.push_back(keys::kEsc);
    keyboard::ScriptKeys(script);
    ViewScreenReport(lines);
    EXPECT_EQ(screen::RowText(1).substr(0, std::string(steps[n - 1].firstRow).size()), steps[n - 1].firstRow) << n;
  }
  // The last page shows the line after the form feed without the control character.
  keyboard::ScriptKeys({keys::kEnd, keys::kEsc});
  ViewScreenReport(lines);
  EXPECT_EQ(screen::RowText(24).substr(0, 21), " after the page break");
  EXPECT_NE(screen::RowText(25).find("line 38 of 61"), std::string::npos);
}

TEST_F(ScreenReportViewerTest, WideLinesScrollSidewaysAndOtherKeysBeep) {
  std::vector<std::string> lines = ReadScreenReport();
  keyboard::ScriptKeys({keys::kRight, keys::kRight, keys::kRight, keys::kRight, keys::kF1, keys::kEsc});
  ViewScreenReport(lines);
  // The widest line has 114 characters: at most 34 columns to the right.
  EXPECT_EQ(screen::RowText(3).substr(0, 80), std::string(72, '.') + "wide end");
  EXPECT_EQ(screen::BeepCount(), 1);
}

TEST_F(ScreenReportViewerTest, EscapeChainsToMenuWithTheCallerCode) {
  // The transfer is now thrown as an exception that carries the block, and no program starts.
  transfer::InterceptForTests(true);
  // Another program's code, to prove that the viewer replaces it.
  Common().CallerCode = "TIVA0702";
  keyboard::ScriptKeys({keys::kPgDn, keys::kEsc});
  try {
    RunScreenReportViewer();
  } catch (const transfer::TransferRequested& t) {
    EXPECT_EQ(t.program, "MENU0702");
    EXPECT_FALSE(t.anew);
    EXPECT_EQ(DecodeSharedCommon(t.block).CallerCode, "QUEB0702");
    return;
  }
  FAIL() << "no transfer";
}

TEST_F(ScreenReportViewerTest, MissingReportShowsAnEmptyScreen) {
  std::remove((dir_ + "/SCREEN.REP").c_str());
  EXPECT_TRUE(ReadScreenReport().empty());
  keyboard::ScriptKeys({keys::kPgDn, keys::kEnd, keys::kEsc});
  // With no lines both limits are 0, so PgDn and End stay where they are.
  ViewScreenReport({});
  EXPECT_EQ(screen::RowText(1), std::string(80, ' '));
  EXPECT_NE(screen::RowText(25).find("line 0 of 0"), std::string::npos);
}

}  // namespace
}  // namespace hal::suite

#include "lib/printing/open_report_printer.h"
#include "lib/printing/printer_tables.h"
#include "lib/printing/report_channel.h"
#include "lib/printing/report_page.h"

namespace hal::suite {
namespace {

// The fixture has already written a SCREEN.REP; rows 1 to 3 are right only if the printed report
// takes its place.
TEST_F(ScreenReportViewerTest, ReportPrintedToTheScreenIsWhatTheViewerShows) {
  printing::SetFormPrinter(Common().FormPrinters, 1, {printing::kPrintToScreen, 1});
  int spare = 1, form = -1, row = 24;
  printing::OpenReportPrinter(spare, printing::ReportPrinterMode::kReadyPrompt, form, row);
  ASSERT_EQ(Common().ReportToScreen, -1);
  int width = 80, page = 0, line = 0;
  printing::PrintReportTitle("Customer Master Listing", width, false);
  printing::ReportPrintLine("C00001  Harbour Supplies");
  line = 2;
  printing::TopOfForm(page, line);  // counted only: no feeds on the screen report
  printing::ReportPrintLine("C00002  Millbrook Farm");
  // The channel is closed before the viewer reads the same file.
  printing::CloseReportChannel();
  keyboard::ScriptKeys({keys::kEsc});
  ViewScreenReport(ReadScreenReport());
  // The title has 23 characters, which leaves 57 columns, 29 of them on its left.
  EXPECT_EQ(screen::RowText(1).substr(0, 52), std::string(29, ' ') + "Customer Master Listing");
  EXPECT_EQ(screen::RowText(2).substr(0, 24), "C00001  Harbour Supplies");
  EXPECT_EQ(screen::RowText(3).substr(0, 22), "C00002  Millbrook Farm");
  EXPECT_EQ(page, 1);
}

}  // namespace
}  // namespace hal::suite
