// FURB in a real terminal: from HALDOREN through MENU's entry 4, a
// summarized listing in ZIP order of the code, the ZIP code and the
// historical sales over a generated set, printed to LPT1 mapped to a file;
// the file equals its golden file, the data files are unchanged, the work
// file is gone and MENU receives FURB0702.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "lib/common/shared_common.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "tools/datagen/inventory_data.h"
#include "tools/datagen/receivables_data.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::furb {
namespace {

namespace fs = std::filesystem;
using e2e::TmuxSession;

// Only regular files directly in the directory are read; subdirectories are skipped. Because the
// map is keyed by file name, comparing two results with == catches a file added, removed or
// changed.
std::map<std::string, std::string> DataFiles(const fs::path& data) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.is_regular_file()) contents[entry.path().filename().string()] = e2e::Installation::ReadFile(entry.path());
  return contents;
}

TEST(FurbListingEndToEnd, ASummarizedListingInZipOrderOnAPrinterPort) {
  // KeepSalesHistory must be Y here: PrintListingSummaryLine adds up sales only under that
  // setting, and the golden file includes the sales column.
  e2e::Installation inst({"HALDOREN", "MENU0702", "FURB0702"},
                         "CompanyName = End-to-end Trading\nKeepSalesHistory = Y\n"
                         "FormPrinters = \\x05\\x00\\x01\\x00\n");
  {
    // The generators run inside this test process and write through the DOS drive map, so drive C
    // is pointed at the installation's own drive directory for this block and unmapped again at
    // its end.
    files::ClearDriveMap();
    files::SetDriveMap('C', (inst.dir() / "drive").string());
    Common() = SharedCommon{};
    Common().DataDrive = "C";
    Common().DataPath = "\\DATA";
    datagen::ReceivablesSpec spec;
    spec.customers = 60;
    datagen::WriteReceivablesSet(spec);
    // Files are closed after each generator, so the data is complete on disk before the snapshot
    // is taken and before the programs open it.
    files::CloseEveryFile();
    datagen::InventorySet inventory;
    inventory.lines = 400;
    for (const char* yy : datagen::kReceivablesYears) {
      std::string row = "@";
      // Each row is "@" followed by twelve dates, the 28th of each month. With a yy of "95" it
      // begins "@950128950228" and ends in "951228".
      for (int p = 1; p <= 12; ++p) row += yy + std::string(p < 10 ? "0" : "") + std::to_string(p) + "28";
      inventory.fiscalYears.push_back(row);
    }
    datagen::WriteInventory(inventory);
    files::CloseEveryFile();
    files::ClearDriveMap();
  }
  std::ofstream(inst.dir() / "printers.ini") << "LPT1 = file " << (inst.dir() / "LPT1").string() << "\n";
  auto environment = inst.Environment();
  environment["HALDOREN_PRINTERS"] = (inst.dir() / "printers.ini").string();
  // The snapshot comes after generation and before the session starts, so any later difference
  // comes from the programs under test.
  const std::map<std::string, std::string> before = DataFiles(inst.data());
  TmuxSession s(inst.HaldorenCommand(), inst.path(""), environment);
  ASSERT_TRUE(s.WaitFor("Customer master listing")) << s.ScreenText();
  s.TypeText("4");
  ASSERT_TRUE(s.WaitFor("Please specify bill to code to start?")) << s.ScreenText();
  // Each entry is the text that must appear after one Enter, which takes the offered answer.
  // Waiting for it keeps the keys from running ahead of the screen.
  const char* const answers[] = {"Start with bill to", "Stop with bill to", "Print report for all territories.",
                                 "Print report for all types.", "Print report for all terms.",
                                 "Print report for all salesreps.", "Print report for all currency codes.",
                                 "Print all active and non active customers.", "Print all active and non active"};
  for (const char* answer : answers) {
    s.SendKeys("Enter");
    ASSERT_TRUE(s.WaitFor(answer)) << answer << "\n" << s.ScreenText();
  }
  // One-character answers move on by themselves.
  s.TypeText("S");
  s.TypeText("Z");
  ASSERT_TRUE(s.WaitFor("Print report in (1) 80 (2) 132 (3) 255 columns ?")) << s.ScreenText();
  s.TypeText("1");
  ASSERT_TRUE(s.WaitFor("Select which fields to include.")) << s.ScreenText();
  // Code (row 1), ZIP code (row 6) and historical sales (row 14).
  for (int row = 1; row <= 14; ++row) {
    // Y includes a field and Enter passes over it, so just three of the fourteen rows end up in
    // the listing.
    if (row == 1 || row == 6 || row == 14)
      s.TypeText("Y");
    else
      s.SendKeys("Enter");
  }
  ASSERT_TRUE(s.WaitFor("What date should the sales history start to accumulate?")) << s.ScreenText();
  s.SendKeys("Enter");
  ASSERT_TRUE(s.WaitFor("Are the above correct")) << s.ScreenText();
  s.TypeText("Y");
  ASSERT_TRUE(s.WaitFor("Select print order.")) << s.ScreenText();
  for (int n = 0; n < 3; ++n) s.SendKeys("Enter");
  ASSERT_TRUE(s.WaitFor("Are the above correct")) << s.ScreenText();
  s.TypeText("Y");
  ASSERT_TRUE(s.WaitFor("Are the above correct")) << s.ScreenText();
  s.TypeText("Y");
  ASSERT_TRUE(s.WaitFor("Press <space> to continue.")) << s.ScreenText();
  s.TypeText(" ");
  ASSERT_TRUE(s.WaitFor("Customer master listing")) << s.ScreenText();
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());
  // The port file is read only after the wait for the session to end, when the print output should
  // be complete.
  const std::string printed = e2e::Installation::ReadFile(inst.dir() / "LPT1");
  const std::string golden = e2e::Installation::ReadFile(
      fs::path(HAL_SOURCE_DIR) / "programs/reports/FURB/print/golden/generated_60_zip_summarized.txt");
  EXPECT_EQ(printed, golden);
  // On a mismatch the actual output is kept in the temporary directory, where it can be compared
  // with the golden file.
  if (printed != golden) std::ofstream(fs::path(::testing::TempDir()) / "furb_generated_60.txt") << printed;
  // A work file left behind in this directory would also fail here, as an extra name in the map.
  EXPECT_EQ(DataFiles(inst.data()), before);
  const std::string record = e2e::Installation::ReadFile(inst.dir() / "record.txt");
  // MENU also runs before FURB, so the search starts from its last record; an earlier one would
  // not show who returned to it.
  const auto back = record.rfind("Program=MENU0702\n");
  ASSERT_NE(back, std::string::npos) << record;
  EXPECT_NE(record.find("CallerCode=FURB0702\n", back), std::string::npos) << record;
}

}  // namespace
}  // namespace hal::furb
