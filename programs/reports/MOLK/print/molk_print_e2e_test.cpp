// MOLK's reports in a real terminal: HALDOREN, MENU's sales analysis
// entry, a report over a generated set with every step's default, printed
// on LPT1 mapped to a file. The file equals its golden file, MENU gets
// CallerCode MOLK0702 back, no sort work file is left and the data files
// are as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "lib/common/shared_common.h"
#include "lib/sysparam/sysparam_records.h"
#include "lib/sysparam/sysparam_writer.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "tools/datagen/inventory_data.h"
#include "tools/datagen/receivables_data.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::molk {
namespace {

namespace fs = std::filesystem;
using e2e::TmuxSession;

// Maps each file name to its whole content, so one comparison shows a file added, removed or
// changed.
std::map<std::string, std::string> DataFiles(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir))
    files[e.path().filename().string()] = e2e::Installation::ReadFile(e.path());
  return files;
}

// One run: the key and title that lead to the report, the size of the generated data and the
// expected print.
struct MenuReport {
  const char* report;  // the key on MENU's sales analysis screen
  const char* title;
  int customers;
  datagen::InventorySet inventory;
  const char* golden;  // from the source tree
};

// Generates the data, takes a copy of it, drives the menu and the report by keys, then compares
// the print, the data files and the record of the programs run. The waits are assertions, so a
// screen that does not come ends the run with its text in the message.
void PrintFromTheMenu(const MenuReport& m) {
  e2e::Installation inst({"HALDOREN", "MENU0702", "MOLK0702"},
                         "CompanyName = End-to-end Trading\nFormPrinters = \\x05\\x00\\x01\\x00\n");
  {
    // The drive map and the common block belong to the whole process. They are set only while the
    // data is generated, and the files are closed before the copy below reads them.
    files::ClearDriveMap();
    files::SetDriveMap('C', (inst.dir() / "drive").string());
    Common() = SharedCommon{};
    Common().DataDrive = "C";
    Common().DataPath = "\\DATA";
    datagen::ReceivablesSpec spec;
    spec.customers = m.customers;
    datagen::WriteReceivablesSet(spec);
    datagen::WriteInventory(m.inventory);
    files::CloseEveryFile();
    files::ClearDriveMap();
  }
  const std::map<std::string, std::string> before = DataFiles(inst.data());
  // Sends the printer port to a file; the program finds this table through the environment
  // variable set below.
  std::ofstream(inst.dir() / "printers.ini") << "LPT1 = file " << (inst.dir() / "LPT1").string() << "\n";
  auto environment = inst.Environment();
  environment["HALDOREN_PRINTERS"] = (inst.dir() / "printers.ini").string();
  {
    TmuxSession s(inst.HaldorenCommand(), inst.path(""), environment);
    ASSERT_TRUE(s.WaitFor("Sales analysis reports")) << s.ScreenText();
    s.TypeText("7");
    ASSERT_TRUE(s.WaitFor(m.title)) << s.ScreenText();
    s.TypeText(m.report);
    ASSERT_TRUE(s.WaitFor("Please specify division to be printed?")) << s.ScreenText();
    s.TypeText("01");
    // Enter takes the default of each step. It is sent only when the question has not shown within
    // 400 ms, so reports with fewer steps do not get an Enter too many; 16 is the limit.
    for (int step = 0; step < 16 && !s.WaitFor("Are the above correct", std::chrono::milliseconds(400)); ++step)
      s.SendKeys("Enter");
    // The loop also ends when its 16 steps are used up, so the question has to be checked once
    // more.
    ASSERT_TRUE(s.WaitFor("Are the above correct")) << s.ScreenText();
    s.TypeText("Y");
    ASSERT_TRUE(s.WaitFor("Press <space> to continue.")) << s.ScreenText();
    s.TypeText(" ");
    // Awaited before the menu title, so that the title found next belongs to the return from the
    // report.
    ASSERT_TRUE(s.WaitFor("Loading program. Please wait ...")) << s.ScreenText();
    ASSERT_TRUE(s.WaitFor("Sales analysis reports")) << s.ScreenText();
    s.SendKeys("Escape");
    EXPECT_TRUE(s.WaitForExit());
  }
  const std::string printed = e2e::Installation::ReadFile(inst.dir() / "LPT1");
  const std::string golden = e2e::Installation::ReadFile(fs::path(HAL_SOURCE_DIR) / m.golden);
  EXPECT_EQ(printed, golden);
  // Leaves the actual print in the temporary directory under the golden file's name, ready to be
  // compared.
  if (printed != golden)
    std::ofstream(fs::path(::testing::TempDir()) / fs::path(m.golden).filename()) << printed;
  EXPECT_EQ(DataFiles(inst.data()), before);  // no MS file left, nothing changed
  const std::string record = e2e::Installation::ReadFile(inst.dir() / "record.txt");
  // MENU runs both before and after the report, so the last entry is taken and the caller code is
  // looked for only from there on.
  const auto back = record.rfind("Program=MENU0702\n");
  ASSERT_NE(back, std::string::npos) << record;
  EXPECT_NE(record.find("CallerCode=MOLK0702\n", back), std::string::npos) << record;
}

TEST(MolkPrintEndToEnd, TheDetailByCustomerOfAGeneratedSetOnAPrinterPort) {
  datagen::InventorySet inventory;
  // The golden file fits only this year and this number of customers; changing either means a new
  // golden file.
  inventory.fiscalYears = {sysparam::Encode(sysparam::CalendarFiscalYear(1997))};
  PrintFromTheMenu({"2", "Detail Sales Analysis by Customer", 60, inventory,
                    "programs/reports/MOLK/print/golden/detail_60.txt"});
}

TEST(MolkPrintEndToEnd, TheInventoryTransactionsOfAGeneratedSetOnAPrinterPort) {
  datagen::InventorySet inventory;
  // One division, 30 items and 300 lines keep the print small; the golden file depends on each of
  // these numbers.
  inventory.divisions = {"01"};
  inventory.itemsPerDivision = 30;
  inventory.lines = 300;
  inventory.fiscalYears = {sysparam::Encode(sysparam::CalendarFiscalYear(1997))};
  PrintFromTheMenu({"4", "Inventory Transaction", 40, inventory,
                    "programs/reports/MOLK/kinds345/golden/transactions_generated.txt"});
}

}  // namespace
}  // namespace hal::molk
