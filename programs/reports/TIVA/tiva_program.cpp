/*
 * Runs the aged receivables report from start-up to the chain into the next program. RunTiva loads
 * the texts and code tables, opens the files, draws the form and hands the field loop its
 * callbacks for asking, confirming and printing. The answers collect in a local TivaFields and are
 * copied to the static run that LastRun returns. The tables are checked before a data file is
 * opened, and the work file is made before the first exit through LeaveReport.
 */
#include "programs/reports/TIVA/tiva_program.h"

#include <optional>

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/screen_io/messages.h"
#include "lib/sysparam/system_parameters.h"
#include "platform/screen/screen.h"
#include "programs/reports/TIVA/aging_report.h"
#include "programs/reports/TIVA/tiva_fields.h"
#include "programs/reports/TIVA/tiva_steps.h"
#include "programs/reports/frame/field_loop.h"
#include "programs/reports/frame/report_frame.h"

namespace hal::tiva {

namespace {

const reports::ReportFrameValues& Values() { return reports::FrameValues("TIVA"); }

TivaRun& Run() {
  // Static, so that it outlives RunTiva, which does not return to its caller.
  static TivaRun run;
  return run;
}

// Never destroyed: the program's end closes the file, not the teardown of statics.
std::optional<records::DataFile>& Ledger() {
  static auto* ledger = new std::optional<records::DataFile>;
  return *ledger;
}

// SYSPARAM record 6, 1.0 when it is not set up or the rate is 0.
double ExchangeRate() {
  const sysparam::SystemParameters p =
      errors::Guard(steps::kSystemParameters, [] { return sysparam::ReadSystemParameters(); });
  return p.ExchangeRateSet && p.ExchangeRate != 0 ? p.ExchangeRate : 1.0;
}

}  // namespace

const std::vector<std::string>& CatalogueSections() { return Values().sections; }
int CatalogueColumns() { return Values().catalogueColumns; }
const TivaRun& LastRun() { return Run(); }

void RunTiva(const catalogue::Catalogue& catalogue) {
  errors::EnterStep(steps::kStartUp);
  const reports::ReportFrameValues& values = Values();
  TivaRun& run = Run();
  // Clears what an earlier run in the same process left behind.
  run = TivaRun{};
  const reports::CatalogueTables tables = reports::LoadCatalogueTables(catalogue, values);
  screen::Cls();
  screen::SetCursorVisible(false);

  reports::ParameterScreen form(tables);
  // The values follow the order of TivaFields' members: tables, form, divisions, lists, index
  // counts, selection and bill-to range. A member added in the middle needs its value here too.
  TivaFields f{&tables, &form, reports::DivisionList(Common(), values.divisionList, values.divisionOrder), {}, {},
               {}, {}};
  run.exchangeRate = ExchangeRate();
  // Comes before the files are opened, since opening the customer file would create a missing one.
  if (const auto empty = reports::LoadCodeTableLists(values.codeTables, f.lists))
    reports::StopForEmptyCodeTable(tables, *empty);

  int activeCount = 0;
  errors::Guard(steps::kOpenFiles, [&] {
    customers::OpenCustomerIndex();
    // Kept for field 6, which needs the lengths of both index lists.
    f.indexCounts = customers::ReadIndexCounts();
    customers::OpenCustomerFile();
    activeCount = customers::ReadCustomerFileHeader().ActiveCount;
  });
  Ledger() = records::OpenLedgerFile(steps::kOpenFiles);
  reports::CreateLockedWorkFile(values.workFile);
  run.workFileName = reports::LockedWorkFileName();

  form.Draw(tables.Message(values.titleMessage));
  reports::FieldLoopState state;
  // The count in the file's header decides, even when the file has customer records. The work file
  // exists by now, so this exit goes through LeaveReport too.
  if (activeCount == 0) {
    reports::ShowEmptyFileStop(tables, values);
    reports::LeaveReport(values, tables, reports::LoopOutcome{true, false});
  }

  reports::FieldLoopSteps loop;
  loop.askField = [&f](int field, reports::FieldLoopState&) { return AskTivaField(f, field); };
  loop.afterField = [&f](int field, reports::FieldLoopState& s) {
    // Field 1 sets how far the loop goes: 15 when aging by days, 12 by calendar months.
    if (field == 1) s.lastField = LastFieldFor(f.selection);
    Run().selection = f.selection;
  };
  loop.confirm = [&tables, &values] { return reports::AskAreTheAboveCorrect(tables.Message(values.confirmationMessage)); };
  // Captures the locals by reference, which holds because the loop runs it while RunTiva is still
  // active.
  loop.print = [&] {
    errors::EnterStep(steps::kPrint);
    const records::DataFile& ledger = *Ledger();
    run.report = PrintAgingReport({&tables, &f.selection, &f.lists.termsData,
                                   {&ledger, records::LedgerEntryCount(ledger), run.exchangeRate, Common().MarketCode},
                                   &reports::LockedWorkFile()});
  };
  errors::EnterStep(steps::kFields);
  reports::LoopOutcome outcome = reports::RunFieldLoop(values, state, loop);
  outcome.quit = state.quit;
  run.selection = f.selection;
  // Releases the ledger before the chain, as the static that holds it is not destroyed.
  Ledger().reset();
  reports::LeaveReport(values, tables, outcome);
}

}  // namespace hal::tiva
