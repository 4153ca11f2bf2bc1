// TIVA in a real terminal: from HALDOREN through MENU into TIVA's fifteen
// fields, "N" back to field 1, Esc back to MENU; and a user whose level TIVA
// does not allow, sent back to HALDOREN without the block.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lib/common/shared_common.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "tools/datagen/receivables_data.h"
#include "programs/reports/frame/report_e2e_checks.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::tiva {
namespace {

namespace fs = std::filesystem;
using e2e::TmuxSession;
namespace fixture = customers::testing;

// Two bill-to customers, BBB in record 2 and CCC in record 3, and an active count of 2 in the
// header. The index has both in its main list and nothing in the overflow list, so Enter on the
// bill-to fields gives the range BBB to CCC.
void PutCustomers(const e2e::Installation& inst) {
  inst.PutCodeTablesForDask();
  inst.Put("ARCUSTS.RND", fixture::CustomerFileBytes({fixture::Customer("BBB"), fixture::Customer("CCC")}, 2));
  inst.Put("ARINDEX.RND", fixture::IndexBytes({}, {{"BBB", 2}, {"CCC", 3}}));
}

// Matches by prefix, because the rest of a work file's name depends on the clock. It is meaningful
// once the program has ended, since a running TIVA still holds its file.
bool NoWorkFileLeft(const e2e::Installation& inst) {
  for (const auto& entry : fs::directory_iterator(inst.data()))
    if (entry.path().filename().string().starts_with("TIVA")) return false;
  return true;
}

TEST(TivaEndToEnd, FromMenuThroughTheFifteenFieldsAndBack) {
  e2e::Installation inst({"HALDOREN", "MENU0702", "TIVA0702"}, "CompanyName = End-to-end Trading\n");
  PutCustomers(inst);
  TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
  ASSERT_TRUE(s.WaitFor("Aged receivables report")) << s.ScreenText();
  s.TypeText("2");
  // Waiting for TIVA's own title before the first key keeps that key from being read by MENU.
  ASSERT_TRUE(s.WaitFor("Aged Accounts Receivable Report")) << s.ScreenText();
  // Each field's answer text, once its Enter is taken.
  const char* const answers[] = {
      "aged exactly by days.",           "Print receivables and deposits.", "Display report for division '01'.",
      "The report date is 97.06.15.",    "Start with bill to 'BBB'.",       "Stop with bill to 'CCC'.",
      "Print report for all territories.", "Print report for type 'Retail'.", "Print report for term 'Net 30 days'.",
      "Print report for salesrep 'House account'.", "Print report for all currency codes.",
      "Aged report by invoice date.",    "First aging is  30 days.",        "Second aging is  60 days.",
      "Third aging is  90 days."};
  // Counts from 0, so field number = typed + 1: the skipped 2, 7, 8 and 9 are fields 3, 8, 9 and
  // 10.
  int typed = 0;
  for (const char* answer : answers) {
    // The one division, type, term and salesrep are taken without a key.
    if (typed != 2 && typed != 7 && typed != 8 && typed != 9) s.SendKeys("Enter");
    ++typed;
    // An ASSERT, because after one wrong answer every later Enter would go to a different field
    // than the list expects.
    ASSERT_TRUE(s.WaitFor(answer)) << answer << "\n" << s.ScreenText();
  }
  ASSERT_TRUE(s.WaitFor("Are the above correct")) << s.ScreenText();
  s.TypeText("N");
  ASSERT_TRUE(s.WaitFor("Age report by [D]ays or [C]alendar month?")) << s.ScreenText();
  // "N" asks field 1 again but leaves the other rows standing, so field 6 still shows its answer.
  EXPECT_TRUE(s.WaitFor("Stop with bill to 'CCC'.")) << s.ScreenText();
  // This Esc leaves TIVA from field 1. The later one is read by MENU and ends the session.
  s.SendKeys("Escape");
  ASSERT_TRUE(s.WaitFor("Returning to accounts receivable reports menu. Please wait ...")) << s.ScreenText();
  ASSERT_TRUE(s.WaitFor("Aged receivables report")) << s.ScreenText();
  s.SendKeys("Escape");
  // The exit is awaited before the directory is searched, or a work file not yet deleted could be
  // reported.
  EXPECT_TRUE(s.WaitForExit());
  EXPECT_TRUE(NoWorkFileLeft(inst));
  reports::testing::ExpectBackAtMenuFrom(inst, "TIVA0702");
}

TEST(TivaEndToEnd, ARefusedUserIsSentToHaldorenWithoutTheBlock) {
  e2e::Installation inst({"HALDOREN", "MENU0702", "TIVA0702"}, "UserLevel = 4\n");
  PutCustomers(inst);
  // The command line names TIVA, so the refusal comes up without a choice in MENU first.
  TmuxSession s(inst.HaldorenCommand() + " TIVA", inst.path(""), inst.Environment());
  ASSERT_TRUE(s.WaitFor("User is not authorized to use this routine.")) << s.ScreenText();
  // The message waits for a space. The wait that follows shows that the session goes on to the
  // menu and does not end with the refusal.
  s.TypeText(" ");
  ASSERT_TRUE(s.WaitFor("Aged receivables report")) << s.ScreenText();
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());
  EXPECT_TRUE(NoWorkFileLeft(inst));
  reports::testing::ExpectHaldorenStartedWithoutTheBlock(inst);
}

// The generated set of 60 customers, every field answered with Enter, the
// report printed on LPT1 mapped to a file: the file equals its golden file,
// read line by line against the report's layout.
TEST(TivaEndToEnd, TheReportOfAGeneratedSetOnAPrinterPort) {
  // The FormPrinters bytes give form 1 model 5 on port 1, the same four bytes StoreForm writes in
  // the headless test.
  e2e::Installation inst({"HALDOREN", "MENU0702", "TIVA0702"},
                         "CompanyName = End-to-end Trading\nFormPrinters = \\x05\\x00\\x01\\x00\n");
  {
    // The data set is written by the test process itself, through the same drive map and shared
    // common the programs use. C is pointed at the installation's drive directory for this block
    // alone.
    files::ClearDriveMap();
    files::SetDriveMap('C', (inst.dir() / "drive").string());
    // Common is global to the process, so values left by an earlier test are dropped before the
    // data path is set.
    Common() = SharedCommon{};
    Common().DataDrive = "C";
    Common().DataPath = "\\DATA";
    datagen::ReceivablesSpec spec;
    spec.customers = 60;
    datagen::WriteReceivablesSet(spec);
    // Closed before the session starts, so that the programs find complete files and no file
    // number or lock remains with the test.
    files::CloseEveryFile();
    files::ClearDriveMap();
  }
  // The temporary stream is closed at the end of this statement, so the printer map is complete on
  // disk before the session reads it.
  std::ofstream(inst.dir() / "printers.ini") << "LPT1 = file " << (inst.dir() / "LPT1").string() << "\n";
  auto environment = inst.Environment();
  environment["HALDOREN_PRINTERS"] = (inst.dir() / "printers.ini").string();
  TmuxSession s(inst.HaldorenCommand(), inst.path(""), environment);
  ASSERT_TRUE(s.WaitFor("Aged receivables report")) << s.ScreenText();
  s.TypeText("2");
  ASSERT_TRUE(s.WaitFor("Aged Accounts Receivable Report")) << s.ScreenText();
  // This set has more than one division, type, term and salesrep, so all fifteen fields wait for a
  // key and the "all" texts appear. The bill-to texts are given without their codes, which depend
  // on the generated data.
  const char* const answers[] = {"aged exactly by days.", "Print receivables and deposits.",
                                 "Display report for all divisions.", "The report date is 97.06.15.",
                                 "Start with bill to", "Stop with bill to", "Print report for all territories.",
                                 "Print report for all types.", "Print report for all terms.",
                                 "Print report for all salesreps.", "Print report for all currency codes.",
                                 "Aged report by invoice date.", "First aging is  30 days.",
                                 "Second aging is  60 days.", "Third aging is  90 days."};
  for (const char* answer : answers) {
    s.SendKeys("Enter");
    ASSERT_TRUE(s.WaitFor(answer)) << answer << "\n" << s.ScreenText();
  }
  ASSERT_TRUE(s.WaitFor("Are the above correct")) << s.ScreenText();
  // "Y" starts the printing. The prompt for a space appears when TIVA is ready to leave for the
  // menu.
  s.TypeText("Y");
  ASSERT_TRUE(s.WaitFor("Press <space> to continue.")) << s.ScreenText();
  s.TypeText(" ");
  ASSERT_TRUE(s.WaitFor("Returning to accounts receivable reports menu. Please wait ...")) << s.ScreenText();
  ASSERT_TRUE(s.WaitFor("Aged receivables report")) << s.ScreenText();
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());
  EXPECT_TRUE(NoWorkFileLeft(inst));
  // Read after the exit, when the program can no longer be writing to the port's file.
  const std::string printed = e2e::Installation::ReadFile(inst.dir() / "LPT1");
  const std::string golden =
      e2e::Installation::ReadFile(fs::path(HAL_SOURCE_DIR) / "programs/reports/TIVA/golden/generated_60.txt");
  // An EXPECT, so that on a difference the next statement still runs and leaves the printed report
  // in the temporary directory, to be compared with the golden file.
  EXPECT_EQ(printed, golden);
  if (printed != golden) std::ofstream(fs::path(::testing::TempDir()) / "tiva_generated_60.txt") << printed;
  reports::testing::ExpectBackAtMenuFrom(inst, "TIVA0702");
}

}  // namespace
}  // namespace hal::tiva
