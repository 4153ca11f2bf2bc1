/*
 * Carries the program from start-up through its menu to the hand-over to the next program.
 * StartUpPeno fills the shared PenoState with texts, counts and the division list and creates the
 * work files. RunMenuLoop draws the menu from that state and lets ActOnChoice run a utility or
 * name the next program. LeavePeno receives that name, deletes the work files listed in PenoState
 * and leaves. The three therefore have to run in this order.
 */
#include "programs/utilities/PENO/peno_program.h"

#include "lib/common/catalogue_items.h"
#include "lib/common/shared_common.h"
#include "lib/errors/close_all_files.h"
#include "lib/errors/error_handler.h"
#include "lib/frame/frame.h"
#include "lib/menu/menu_window.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/index_merge.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/screen_io/messages.h"
#include "lib/sysparam/division_pick_list.h"
#include "lib/sysparam/system_parameters.h"
#include "lib/work_files/work_files.h"
#include "platform/files/file_numbers.h"
#include "platform/screen/screen.h"
#include "programs/utilities/PENO/change_customer_code.h"
#include "programs/utilities/PENO/paid_invoice_work_files.h"
#include "programs/utilities/PENO/peno_messages.h"
#include "programs/utilities/PENO/peno_state.h"
#include "programs/utilities/PENO/peno_steps.h"
#include "programs/utilities/PENO/remove_deleted_customers.h"
#include "programs/utilities/PENO/remove_paid_invoices.h"
#include "programs/utilities/PENO/utilities.h"

namespace hal::peno {

namespace {

constexpr char kMasterMenuParameter[] = "VELMAROS";
constexpr char kRemovePaidParameter[] = "1";
// The catalogue line of the tax registration item, left out in market "U".
constexpr int kGstMenuLine = 9;

bool MarketU() { return Common().MarketCode == "U"; }

void LoadTexts(const catalogue::Catalogue& catalogue) {
  PenoState& s = Peno();
  s.messages = catalogue.Texts("MESS");
  const std::vector<int> menuCounts = catalogue.Counts("DMNU");
  const int items = menuCounts.empty() ? 0 : menuCounts[0];
  const std::vector<std::string> menu = catalogue.Lines("DMNU", items + 1);
  const std::string& titleLine = menu[0];
  // A title line with a semicolon carries the title in its second field, one without it in its
  // first.
  s.menuTitle = GetField(titleLine, titleLine.find(';') == std::string::npos ? 1 : 2);
  // The blank element 0 lets item n stand at index n; RunMenuLoop takes it off again when it
  // passes the number of items.
  s.menuItems = {""};
  for (int line = 1; line <= items; ++line) {
    // Leaving the line out moves the return item from 10 up to 9, which is why ActOnChoice picks
    // its return number by market.
    if (line == kGstMenuLine && MarketU()) continue;
    s.menuItems.push_back(GetField(menu[static_cast<size_t>(line)], 1));
  }
  const std::vector<int> gridCounts = catalogue.Counts("DBGD");
  const int titles = gridCounts.size() > 0 ? gridCounts[0] : 0;
  const int columns = gridCounts.size() > 1 ? gridCounts[1] : 0;
  // With fewer than three counts, gridRow keeps the value it had.
  if (gridCounts.size() > 2) s.gridRow = gridCounts[2];
  const std::vector<std::string> grid = catalogue.Lines("DBGD", titles + columns);
  s.gridTitles.clear();
  s.columnHeadings.clear();
  s.columnWidths.clear();
  // The section lists the titles first and the columns after them. Heading and width are pushed
  // together, so one index serves both vectors.
  for (int i = 0; i < titles + columns; ++i) {
    const std::string& line = grid[static_cast<size_t>(i)];
    if (i < titles) {
      s.gridTitles.push_back(GetField(line, 1));
    } else {
      s.columnHeadings.push_back(GetField(line, 1));
      s.columnWidths.push_back(catalogue::WholeNumber(GetField(line, 2)));
    }
  }
  s.gridFields = catalogue.FieldLines("DBPM");
}

void ReadSystemParameters() {
  const sysparam::SystemParameters p =
      errors::Guard(steps::kReadSystemParameters, [] { return sysparam::ReadSystemParameters(); });
  PenoState& s = Peno();
  // An empty SYSPARAM leaves the division table as the block brought it.
  if (p.DivisionCount > 0) sysparam::LoadDivisionTable(p, Common());
  else Common().DivisionCount = 0;
  sysparam::LoadFiscalYears(p, Common());
  const std::string* years[] = {&Common().FiscalYear1, &Common().FiscalYear2, &Common().FiscalYear3};
  for (size_t i = 0; i < 3; ++i) s.fiscalYears[i] = sysparam::FiscalYearEndYear(*years[i]);
  s.divisionPickList = sysparam::DivisionPickList(Common());
}

void OpenDataFiles() {
  PenoState& s = Peno();
  // Opens ARINDEX (file 2) and ARCUSTS (file 4), completing first an index
  // that a merge left half copied back.
  customers::RepairInterruptedMerge();
  // The counts are read after the repair because finishing a merge changes them: an entry that
  // moves from the overflow list to the sorted list lowers one count and raises the other.
  errors::Guard(steps::kOpenFiles, [&] {
    const index::TwoListCounts counts = customers::ReadIndexCounts();
    s.overflowCount = counts.overflowCount;
    s.sortedCount = counts.sortedCount;
    const customers::CustomerFileHeader header = customers::ReadCustomerFileHeader();
    s.customerCount = header.RecordCount;
    s.activeCount = header.ActiveCount;
  });
  // Frees the ledger's file number before opening it. The ledger is closed again below, since
  // start-up needs nothing from it but the count.
  files::CloseNumber(records::kLedgerFileNumber);
  records::DataFile ledger = records::OpenLedgerFile(steps::kOpenFiles);
  s.ledgerCount = records::LedgerEntryCount(ledger);
  ledger.Close();
}

// The two work files, each made for this run alone and held open.
void CreateWorkFiles() {
  errors::Guard(steps::kWorkFiles, [] { CreatePaidInvoiceWorkFiles(); });
}


}  // namespace

std::vector<std::string> CatalogueSections() {
  return {"MESS", "DMNU", "DBGD", "DBPM", "EXP1", "EXP2", "EXP3", "EXP4", "EXP5"};
}

// The caller's name includes the program suffix, as in "WAMI0702", so a bare "WAMI" does not
// match.
bool StartedFromWami() { return Common().CallerCode == "WAMI" + Common().ProgramSuffix; }

// The work files come last, so a start-up that stops at the parameters or the data files has not
// created them yet.
void StartUpPeno(const catalogue::Catalogue& catalogue) {
  errors::EnterStep(steps::kStartUp);
  LoadTexts(catalogue);
  ReadSystemParameters();
  OpenDataFiles();
  CreateWorkFiles();
}

// A utility runs to its end inside this call. The choices that leave just return the next program
// and its message; the actual exit is left to LeavePeno.
ChoiceOutcome ActOnChoice(const std::string& choice, bool escaped) {
  const bool u = MarketU();
  const std::string returnItem = u ? "9" : "10";
  // Tested before the utilities, so in market "U" a "9" returns here and cannot reach the tax
  // registration item.
  if (escaped || choice == returnItem) return {ChoiceEffect::kLeave, {"MENU", kToReceivablesMenuWait}};
  if (choice == "M") {
    // Set before leaving so that MENU finds it; the other choices do not touch ChainParameter
    // here.
    Common().ChainParameter = kMasterMenuParameter;
    return {ChoiceEffect::kLeave, {"MENU", kToMasterMenu}};
  }
  if (choice == "5") return {ChoiceEffect::kLeave, {"VOMA", kToTaxRates}};
  if (choice == "6") return {ChoiceEffect::kLeave, {"YOLT", kToStatementSetUp}};
  if (choice == "8") return {ChoiceEffect::kLeave, {"TANE", kToProfitMargins}};
  if (choice == "1") RemoveDeletedCustomers();
  else if (choice == "2") InvoiceNumberGrid();
  else if (choice == "3") ZeroKeyCustomerAmounts();
  else if (choice == "4") ZeroCustomerBalance();
  else if (choice == "7") ChangeCustomerCode();
  else if (choice == "9" && !u) SetGstRegistrationNumber();
  // The default outcome is kRunUtility, so after a utility, and also after a choice that matches
  // nothing, the menu is shown again.
  return {};
}

// The parameter is tested before the caller: with ChainParameter "1" the paid-invoice removal runs
// and MENU follows, even when WAMI made the start. Both special starts return without showing the
// menu.
NextProgram RunMenuLoop() {
  errors::EnterStep(steps::kMenu);
  // ChainParameter "1" is left standing: MENU finds it again.
  if (Common().ChainParameter == kRemovePaidParameter) {
    std::string key;
    RemovePaidInvoices(key);
    // RemovePaidInvoices reports through `key` how it ended, and that decides between the two
    // messages for the same program.
    return {"MENU", key == Common().KeyEsc ? kToReceivablesMenuWait : kToReceivablesMenu};
  }
  if (StartedFromWami()) {
    InvoiceNumberGrid();
    return {"WAMI", kToPointOfSaleMenu};
  }
  PenoState& s = Peno();
  for (;;) {
    std::string key, choice;
    MenuWindow(static_cast<int>(s.menuItems.size()) - 1, s.menuTitle, s.menuItems, key, choice);
    const ChoiceOutcome outcome = ActOnChoice(choice, key == Common().KeyEsc);
    if (outcome.effect == ChoiceEffect::kLeave) return outcome.next;
  }
}

// Closes first and deletes afterwards, so no file is still open under its number when it is
// removed. Control does not come back from the frame::Leave at the end.
void LeavePeno(const NextProgram& next) {
  errors::EnterStep(steps::kExit);
  PenoState& s = Peno();
  errors::Guard(steps::kExit, [&] {
    CloseAllFiles();
    files::CloseNumber(kGroupWorkFileNumber);
    files::CloseNumber(kChainMapWorkFileNumber);
    // Exactly this run's two files, by name: another station's are left alone.
    for (std::string& name : s.workFiles) {
      // A name is empty if its file was never created. Clearing it after the deletion keeps a
      // second pass from deleting the same name again.
      if (name.empty()) continue;
      work_files::DeleteWorkFile(name);
      name.clear();
    }
  });
  frame::Leave(next.code, Text(next.message), "PENO" + Common().ProgramSuffix);
}

}  // namespace hal::peno
