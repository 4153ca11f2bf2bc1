// The inventory transactions report in a real terminal: HALDOREN, MENU's
// sales analysis entry with report 4 over a generated set, every step
// answered with Enter, printed on LPT1 mapped to a file. The file equals
// its golden file, MENU is reached with the CallerCode MOLK left, and no
// data file has changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "lib/common/shared_common.h"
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

// Maps each file name to its whole content, so comparing two such maps shows added and removed
// files as well as changed ones. Subdirectories are not descended into.
std::map<std::string, std::string> DataFiles(const fs::path& data) {
  std::map<std::string, std::string> all;
  for (const auto& entry : fs::directory_iterator(data))
    all[entry.path().filename().string()] = e2e::Installation::ReadFile(entry.path());
  return all;
}

TEST(InventoryReportEndToEnd, TheTransactionsOfAGeneratedSetOnAPrinterPort) {
  e2e::Installation inst({"HALDOREN", "MENU0702", "MOLK0702"},
                         "CompanyName = End-to-end Trading\nFormPrinters = \\x05\\x00\\x01\\x00\n");
  {
    // The generators write through the program's own file layer, which depends on the global drive
    // map and Common. Drive C is therefore pointed into the installation first, and at the end of
    // the block the files are closed and the map is cleared, before the data is read back or the
    // program starts.
    files::ClearDriveMap();
    files::SetDriveMap('C', (inst.dir() / "drive").string());
    Common() = SharedCommon{};
    Common().DataDrive = "C";
    Common().DataPath = "\\DATA";
    datagen::ReceivablesSpec spec;
    spec.customers = 40;
    datagen::WriteReceivablesSet(spec);
    datagen::InventorySet set;
    set.divisions = {"01"};
    set.itemsPerDivision = 30;
    set.lines = 300;
    set.fiscalYears = {sysparam::Encode(sysparam::CalendarFiscalYear(1997))};
    datagen::WriteInventory(set);
    files::CloseEveryFile();
    files::ClearDriveMap();
  }
  // Taken only after the generators have closed their files, so that the comparison at the end
  // sees nothing but what the program itself did.
  const auto before = DataFiles(inst.data());
  // The temporary stream is closed at the end of the statement, so the printer mapping is complete
  // on disk before the session starts.
  std::ofstream(inst.dir() / "printers.ini") << "LPT1 = file " << (inst.dir() / "LPT1").string() << "\n";
  auto environment = inst.Environment();
  environment["HALDOREN_PRINTERS"] = (inst.dir() / "printers.ini").string();
  {
    TmuxSession s(inst.HaldorenCommand(), inst.path(""), environment);
    ASSERT_TRUE(s.WaitFor("Sales analysis reports")) << s.ScreenText();
    s.TypeText("7");
    ASSERT_TRUE(s.WaitFor("Inventory Transaction")) << s.ScreenText();
    s.TypeText("4");
    ASSERT_TRUE(s.WaitFor("Please specify division to be printed")) << s.ScreenText();
    // This is the one division the generated set contains.
    s.TypeText("01");
    bool confirming = false;
    // The number of steps is not fixed here: Enter is sent until the confirmation appears, at most
    // 20 times with up to two seconds of waiting each, so a stuck screen fails after about 40
    // seconds.
    for (int step = 0; step < 20 && !confirming; ++step) {
      s.SendKeys("Enter");
      confirming = s.WaitFor("Are the above correct", std::chrono::seconds(2));
    }
    ASSERT_TRUE(confirming) << s.ScreenText();
    s.TypeText("Y");
    ASSERT_TRUE(s.WaitFor("Press <space> to continue.")) << s.ScreenText();
    s.TypeText(" ");
    ASSERT_TRUE(s.WaitFor("Sales analysis reports")) << s.ScreenText();
    ASSERT_TRUE(s.WaitFor("Loading program. Please wait ...")) << s.ScreenText();
    s.SendKeys("Escape");
    EXPECT_TRUE(s.WaitForExit());
  }
  const std::string printed = e2e::Installation::ReadFile(inst.dir() / "LPT1");
  const std::string golden = e2e::Installation::ReadFile(fs::path(HAL_SOURCE_DIR) /
                                                         "programs/reports/MOLK/kinds345/golden/transactions_generated.txt");
  EXPECT_EQ(printed, golden);
  // On a mismatch the actual output is kept in the test's temporary directory, where it can be
  // compared with the golden file.
  if (printed != golden) std::ofstream(fs::path(::testing::TempDir()) / "molk_transactions_generated.txt") << printed;
  EXPECT_EQ(DataFiles(inst.data()), before);
  const std::string record = e2e::Installation::ReadFile(inst.dir() / "record.txt");
  // Searching from the end finds the last start of MENU, and the CallerCode is looked for only
  // from there on, so a value recorded earlier in the run cannot satisfy the check.
  const auto back = record.rfind("Program=MENU0702\n");
  ASSERT_NE(back, std::string::npos) << record;
  EXPECT_NE(record.find("CallerCode=MOLK0702\n", back), std::string::npos) << record;
}

}  // namespace
}  // namespace hal::molk
