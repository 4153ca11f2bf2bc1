// MOLK's detail by customer in a real terminal: HALDOREN, MENU's sales
// analysis entry, report 2 over a generated set with every step's default,
// printed on LPT1 mapped to a file. The file equals its golden file, MENU
// gets CallerCode MOLK0702 back, no sort work file is left and the data
// files are as they were.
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

std::map<std::string, std::string> DataFiles(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir))
    files[e.path().filename().string()] = e2e::Installation::ReadFile(e.path());
  return files;
}

TEST(MolkPrintEndToEnd, TheDetailByCustomerOfAGeneratedSetOnAPrinterPort) {
  e2e::Installation inst({"HALDOREN", "MENU0702", "MOLK0702"},
                         "CompanyName = End-to-end Trading\nFormPrinters = \\x05\\x00\\x01\\x00\n");
  {
    files::ClearDriveMap();
    files::SetDriveMap('C', (inst.dir() / "drive").string());
    Common() = SharedCommon{};
    Common().DataDrive = "C";
    Common().DataPath = "\\DATA";
    datagen::ReceivablesSpec spec;
    spec.customers = 60;
    datagen::WriteReceivablesSet(spec);
    datagen::InventorySet inventory;
    inventory.fiscalYears = {sysparam::Encode(sysparam::CalendarFiscalYear(1997))};
    datagen::WriteInventory(inventory);
    files::CloseEveryFile();
    files::ClearDriveMap();
  }
  const std::map<std::string, std::string> before = DataFiles(inst.data());
  std::ofstream(inst.dir() / "printers.ini") << "LPT1 = file " << (inst.dir() / "LPT1").string() << "\n";
  auto environment = inst.Environment();
  environment["HALDOREN_PRINTERS"] = (inst.dir() / "printers.ini").string();
  {
    TmuxSession s(inst.HaldorenCommand(), inst.path(""), environment);
    ASSERT_TRUE(s.WaitFor("Sales analysis reports")) << s.ScreenText();
    s.TypeText("7");
    ASSERT_TRUE(s.WaitFor("Detail Sales Analysis by Customer")) << s.ScreenText();
    s.TypeText("2");
    ASSERT_TRUE(s.WaitFor("Please specify division to be printed?")) << s.ScreenText();
    s.TypeText("01");
    for (int step = 0; step < 16 && !s.WaitFor("Are the above correct", std::chrono::milliseconds(400)); ++step)
      s.SendKeys("Enter");
    ASSERT_TRUE(s.WaitFor("Are the above correct")) << s.ScreenText();
    s.TypeText("Y");
    ASSERT_TRUE(s.WaitFor("Press <space> to continue.")) << s.ScreenText();
    s.TypeText(" ");
    ASSERT_TRUE(s.WaitFor("Loading program. Please wait ...")) << s.ScreenText();
    ASSERT_TRUE(s.WaitFor("Sales analysis reports")) << s.ScreenText();
    s.SendKeys("Escape");
    EXPECT_TRUE(s.WaitForExit());
  }
  const std::string printed = e2e::Installation::ReadFile(inst.dir() / "LPT1");
  const std::string golden =
      e2e::Installation::ReadFile(fs::path(HAL_SOURCE_DIR) / "programs/reports/MOLK/print/golden/detail_60.txt");
  EXPECT_EQ(printed, golden);
  if (printed != golden) std::ofstream(fs::path(::testing::TempDir()) / "molk_detail_60.txt") << printed;
  EXPECT_EQ(DataFiles(inst.data()), before);  // no MS file left, nothing changed
  const std::string record = e2e::Installation::ReadFile(inst.dir() / "record.txt");
  const auto back = record.rfind("Program=MENU0702\n");
  ASSERT_NE(back, std::string::npos) << record;
  EXPECT_NE(record.find("CallerCode=MOLK0702\n", back), std::string::npos) << record;
}

}  // namespace
}  // namespace hal::molk
