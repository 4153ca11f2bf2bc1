/*
 * Carries one run from start-up through the menu to the chain into the next program, on the state
 * held by Rumb() and Common(). StartRumb has to come first, because the menu texts, the messages
 * and the work file come from it. The loop ends on choice or printAnswer, and printAnswer,
 * ReportToScreen and CallerCode together then decide where LeaveRumb goes. Both exits, LeaveRumb
 * and the phone action codes, close all files and delete the work file before they chain.
 */
#include "programs/setup/RUMB/rumb_program.h"

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/flags.h"
#include "lib/records/counted_table.h"
#include "lib/records/file_numbers.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/close_all_files.h"
#include "lib/errors/error_handler.h"
#include "lib/frame/frame.h"
#include "lib/input/edit_field.h"
#include "lib/menu/menu_window.h"
#include "lib/records/counted_table.h"
#include "lib/screen_io/messages.h"
#include "lib/sysparam/sysparam_records.h"
#include "lib/sysparam/system_parameters.h"
#include "lib/common/data_file_names.h"
#include "platform/files/file_numbers.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"
#include "programs/setup/RUMB/code_table_files.h"
#include "programs/setup/RUMB/code_table_grid_editor.h"
#include "programs/setup/RUMB/code_table_lists.h"
#include "programs/setup/RUMB/rumb_locations.h"
#include "programs/setup/RUMB/rumb_state.h"
#include "programs/setup/RUMB/terms_setup.h"
#include "programs/setup/RUMB/work_file.h"
#include "programs/setup/RUMB/salesreps/salesrep_screen.h"
#include "programs/setup/RUMB/types/types_setup.h"

namespace hal::rumb {

namespace {

// These are element numbers in the MESS table, as Message(n) takes them. A number beyond the table
// gives an empty text, not an error.
constexpr int kMessagePrint = 1;
constexpr int kMessageSalesrepPattern = 2;
constexpr int kMessageScreenReport = 3;
constexpr int kMessageToMenu = 4;
constexpr int kMessageToWami = 5;
constexpr int kMessageToQuil = 42;

// A program that leaves for the master menu tells MENU so.
constexpr char kMasterMenuParameter[] = "VELMAROS";

// An empty SYSPARAM is accepted: DivisionCount then keeps the value it had. The file number is
// closed in either case.
void ReadDivisionCount() {
  errors::Guard(loc::kReadSysparam, [] {
    files::RecordFile& file =
        records::OpenUnderNumber(kSysparamFileNo, DataFileName("SYSPARAM"), sysparam::kRecordLength);
    const int64_t records = file.RecordCount();
    if (records > 0) {
      const sysparam::SystemParameters p = sysparam::DecodeSystemParameters(
          [&](int n) { return file.Read(n); }, records);
      Common().DivisionCount = p.DivisionCount;
    }
    files::CloseNumber(kSysparamFileNo);
  });
}

// The name the next program finds in CallerCode. With the suffix "0702" it is "RUMB0702", the same
// form StartedFromWami compares against.
std::string OwnCallerCode() { return "RUMB" + Common().ProgramSuffix; }

// Choice 3: the salesreps, then their list for a code pattern.
void SalesrepChoice() {
  // Sorting the salesreps puts its entries in the work file, so the file is emptied first and
  // nothing from an earlier choice stays in it.
  errors::Guard(loc::kCreateWorkFile, [] { ReopenWorkFileEmpty(); });
  EditSalesrep();
  int column = 0;
  YesNoPrompt(Message(kMessagePrint), 24, column, true, Rumb().printAnswer, 0);
  if (Rumb().printAnswer == "Y") {
    BlankRow24();
    screen::PrintAt(24, 6, Message(kMessageSalesrepPattern));
    ExitKeys exitKeys = ExitKeys::kEndInput;
    std::string key, pattern;
    EditField(24, 71, 3, true, false, false, Masking::kShown, exitKeys, 3, key, pattern);
    pattern = Fit(pattern, 3);
    if (pattern == "   ") pattern = "???";
    BlankRow24();
    PrintSalesrepCommissionList(pattern);
  }
  // A start from WAMI has no menu to return to. Without this the loop would set choice 3 again and
  // reopen the salesreps after every "N".
  if (StartedFromWami()) Rumb().choice = "5";
}

// Choice 4: the phone action codes of the sales-manager utilities.
void PhoneActionCodesChoice() {
  const std::string quil = frame::ProgramName("QUIL");
  // Checked before anything is closed, so that without QUIL the menu goes on with its work file
  // still open.
  if (!transfer::IsInstalled(quil)) {
    PressSpace(frame::NotInstalledMessage(quil), 24, 0);
    return;
  }
  errors::Guard(loc::kDeleteWorkFile, [] {
    CloseAllFiles();
    DeleteWorkFile();
  });
  frame::Leave("QUIL", Message(kMessageToQuil), OwnCallerCode());
}

}  // namespace

int ReadSalesrepRecordCount() {
  records::DataFile salesreps = OpenSalesrepFile(loc::kOpenSalesrepFile);
  const int count = salesreps.Count();
  // Not kept open: another station's rebuild of ARSALREP would wait on
  // this one for as long as it stays in RUMB.
  salesreps.Close();
  return count;
}

bool StartedFromWami() { return Common().CallerCode == "WAMI" + Common().ProgramSuffix; }

void StartRumb() {
  // The suffix is set before the work file is started from it. StartWorkFile may store a different
  // one in Common() when the name is in use by another station.
  Common().WorkFileSuffix = ClockWorkFileSuffix();
  Rumb().texts = LoadRumbTexts(frame::LoadCatalogue(RumbSections()));
  ReadDivisionCount();
  Rumb().salesrepCount = ReadSalesrepRecordCount();
  errors::Guard(loc::kCreateWorkFile, [] { StartWorkFile(Common().WorkFileSuffix); });
}

void RunMenuLoop() {
  RumbState& s = Rumb();
  // printAnswer is one of the two end conditions, so a "Y" left from before would keep the loop
  // from running at all.
  s.printAnswer.clear();
  while (s.choice != "5" && s.printAnswer != "Y") {
    s.lastKey.clear();
    s.choice.clear();
    if (StartedFromWami()) {
      s.choice = "3";
    } else {
      // Element 0 of menuItems is an empty filler, so a table of six elements means five items.
      const int items = static_cast<int>(s.texts.menuItems.size()) - 1;
      MenuWindow(items, s.texts.menuTitle, s.texts.menuItems, s.lastKey, s.choice);
    }
    if (s.lastKey == Common().KeyEsc) s.choice = "5";
    if (s.choice == "1") {
      EditTermsGrid();
    } else if (s.choice == "2") {
      EditTypesGrid();
    } else if (s.choice == "3") {
      SalesrepChoice();
    } else if (s.choice == "4") {
      PhoneActionCodesChoice();
    } else if (s.choice == "M") {
      // Leaves the loop just as choice 5 does; the chain parameter is what sets this exit apart.
      Common().ChainParameter = kMasterMenuParameter;
      s.choice = "5";
    }
  }
}

// The order of the tests matters: a list meant for the screen goes to QUEB whoever started RUMB.
// With "Y" and ReportToScreen at 0, a start from WAMI still returns to WAMI.
NextProgram ChooseNextProgram() {
  if (Rumb().printAnswer == "Y" && IsSet(Common().ReportToScreen)) return {"QUEB", kMessageScreenReport};
  if (!StartedFromWami()) return {"MENU", kMessageToMenu};
  return {"WAMI", kMessageToWami};
}

void LeaveRumb() {
  screen::Locate(24, 1);
  screen::SetCursorVisible(true);
  errors::Guard(loc::kDeleteWorkFile, [] {
    CloseAllFiles();
    DeleteWorkFile();
  });
  const NextProgram next = ChooseNextProgram();
  frame::Leave(next.code, Message(next.message), OwnCallerCode());
}

}  // namespace hal::rumb
