/*
 * Runs the report from start-up to leaving: loads the texts and code lists, opens the files, then
 * hands the shared field loop three callbacks, which ask a field, confirm the answers and print.
 * The callbacks hold RunFurb's locals by reference, so they are good only while it runs. What
 * happened is recorded in one static FurbRun that LastRun gives out.
 */
#include "programs/reports/FURB/furb_program.h"

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "platform/screen/screen.h"
#include "programs/reports/FURB/furb_fields.h"
#include "programs/reports/FURB/furb_files.h"
#include "programs/reports/FURB/furb_steps.h"
#include "programs/reports/FURB/print/customer_listing.h"
#include "programs/reports/shared/sort_run_file.h"
#include "programs/reports/frame/field_loop.h"
#include "programs/reports/frame/report_frame.h"

namespace hal::furb {

namespace {

const reports::ReportFrameValues& Values() { return reports::FrameValues("FURB"); }

FurbRun& Run() {
  static FurbRun run;
  return run;
}

// Never destroyed: the program's end closes the files, not the teardown of statics.
FurbFiles& Files() {
  static auto* files = new FurbFiles;
  return *files;
}

// The fields lie on the rows of the prompt lines, in order (the empty rows
// a "+" adds hold no field).
std::vector<int> PromptLineRows(const reports::CatalogueTables& tables) {
  // Field n lies on the nth non-empty prompt row: with row 3 empty the result is 1, 2, 4 and so
  // on, and field 3 lies on row 4.
  std::vector<int> rows;
  for (int r = 1; r <= tables.PromptRows(); ++r)
    if (!tables.Prompt(r).empty()) rows.push_back(r);
  return rows;
}

}  // namespace

const std::vector<std::string>& CatalogueSections() { return Values().sections; }
int CatalogueColumns() { return Values().catalogueColumns; }
const FurbRun& LastRun() { return Run(); }

void RunFurb(const catalogue::Catalogue& catalogue) {
  errors::EnterStep(steps::kStartUp);
  const reports::ReportFrameValues& values = Values();
  FurbRun& run = Run();
  // Clears what an earlier run in the same process left in the shared object.
  run = FurbRun{};
  reports::CatalogueTables tables = reports::LoadCatalogueTables(catalogue, values);
  tables.fieldRows = PromptLineRows(tables);
  // Taken once here, so the listing gets the time of start-up however long the fields take.
  const std::string clockDigits = reports::ClockHoursMinutesSeconds();
  screen::Cls();
  screen::SetCursorVisible(false);

  reports::ParameterScreen form(tables);
  FurbFields f{&tables, &form, {}, {}, {}, {}};
  reports::LoadCodeTableLists(values.codeTables, f.lists);
  run.lists = f.lists;

  FurbFiles& files = Files();
  OpenFurbFiles(Common(), files);
  f.indexCounts = files.indexCounts;
  for (const auto& sales : files.sales)
    if (sales) run.openSalesFiles.push_back(sales->Records().HostFilePath());

  form.Draw(tables.Message(values.titleMessage));
  if (files.activeCount == 0) {
    reports::ShowEmptyFileStop(tables, values);
    reports::LeaveReport(values, tables, reports::LoopOutcome{true, false});
  }

  reports::FieldLoopState state;
  reports::FieldLoopSteps loop;
  // Copies the selection after each field, so LastRun has the answers so far even before the loop
  // returns.
  loop.askField = [&f](int field, reports::FieldLoopState&) {
    const std::optional<std::string> key = AskFurbField(f, field);
    Run().selection = f.selection;
    return key;
  };
  loop.confirm = [&] {
    // A summarized listing needs its columns chosen before the final question; leaving the chooser
    // sets quit and skips that question.
    if (f.selection.summarizedListing) {
      errors::EnterStep(steps::kColumns);
      run.chooserRan = true;
      const bool chosen = ChooseSummaryColumns(catalogue, tables, run.columns);
      // Set back before chosen is tested, so both ways on continue under the fields step.
      errors::EnterStep(steps::kFields);
      if (!chosen) {
        state.quit = true;
        return false;
      }
    }
    return reports::AskAreTheAboveCorrect(tables.Message(values.confirmationMessage));
  };
  loop.print = [&] {
    errors::EnterStep(steps::kPrint);
    run.listing = PrintCustomerListing({&tables, &f.selection, &run.columns, &f.lists, &files, clockDigits});
  };
  errors::EnterStep(steps::kFields);
  const reports::LoopOutcome outcome = reports::RunFieldLoop(values, state, loop);
  run.selection = f.selection;
  reports::LeaveReport(values, tables, outcome);
}

}  // namespace hal::furb
