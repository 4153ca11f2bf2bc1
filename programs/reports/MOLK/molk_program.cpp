/*
 * Runs the sales analysis from start-up to exit. RunMolk reads the report kind from CallerCode,
 * fills the selection context, opens the files and hands the frame's field loop the callbacks that
 * ask, confirm and print. What has to outlast it, such as the open files and the loop's outcome,
 * stays in MolkSession, which LeaveMolk then uses to close the files and pass control on.
 * LeaveMolk therefore comes after RunMolk, also when no report was chosen.
 */
#include "programs/reports/MOLK/molk_program.h"

#include <algorithm>
#include <cstdio>

#include "lib/common/data_file_names.h"
#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/inventory/inventory_files.h"
#include "lib/screen_io/messages.h"
#include "lib/sysparam/system_parameters.h"
#include "platform/clock/clock.h"
#include "platform/files/dos_files.h"
#include "platform/screen/screen.h"
#include "programs/reports/MOLK/molk_locations.h"
#include "programs/reports/MOLK/print/sales_report.h"
#include "programs/reports/shared/sort_run_file.h"
#include "programs/reports/frame/code_table_lists.h"
#include "programs/reports/frame/field_loop.h"
#include "programs/reports/frame/frame_values.h"
#include "programs/reports/frame/parameter_fields.h"
#include "programs/reports/frame/report_frame.h"

namespace hal::molk {
namespace {

constexpr int kHelpRow = 24;
constexpr int kMatrixRow = 21;  // the screen row of the matrix step's prompt
constexpr int kSaleDivisionPrompt = 83;

const reports::ReportFrameValues& Values() { return reports::FrameValues("MOLK"); }

// The prompt rows of the steps: DSPC line i for steps 1-14 and line 16 for
// step 15 (line 15 is drawn, never asked).
std::vector<int> StepRows(const std::vector<std::string>& prompts) {
  // Rows without a prompt are skipped, so an index into lineRows is the prompt line's number less
  // one, whatever gaps the layout has.
  std::vector<int> lineRows;
  for (size_t row = 0; row < prompts.size(); ++row)
    if (!prompts[row].empty()) lineRows.push_back(static_cast<int>(row) + 1);
  std::vector<int> rows(lineRows.begin(), lineRows.begin() + std::min<size_t>(14, lineRows.size()));
  // Index 15 is the sixteenth line. With fewer lines there is no row for step 15, and the min
  // above likewise keeps a short catalogue within bounds.
  if (lineRows.size() >= 16) rows.push_back(lineRows[15]);
  return rows;
}

}  // namespace

std::vector<std::string> CatalogueSections() { return Values().sections; }

void RunMolk(const catalogue::Catalogue& catalogue, MolkSession& session) {
  errors::EnterStep(steps::kStartUp);
  SharedCommon& block = Common();
  const reports::ReportFrameValues& values = Values();
  session.tables = reports::LoadCatalogueTables(catalogue, values);
  screen::Cls();
  screen::SetCursorVisible(false);

  const std::optional<char> kind = ReportKindOf(block.CallerCode);
  if (!kind) {
    PressSpace(kNoReportChosen, kHelpRow, block.ShadowColour);
    // Set by hand because the field loop, which gives the outcome otherwise, is not run.
    session.outcome = {true, true};
    return;
  }

  SelectionContext& c = session.selection;
  c.tables = &session.tables;
  c.reportKind = *kind;
  c.divisions = reports::DivisionList(block, values.divisionList, values.divisionOrder);
  const sysparam::SystemParameters parameters = sysparam::ReadSystemParameters();
  c.fiscalYears = parameters.FiscalYears;
  reports::CodeTableLists lists;
  reports::LoadCodeTableLists(values.codeTables, lists);
  c.types = lists.types;

  customers::OpenCustomerIndex();
  customers::OpenCustomerFile();

  // The options from the system parameters go into a copy, so the shared block keeps its own. The
  // matrix mode and the sale division are both worked out from this copy.
  SharedCommon options = block;
  if (parameters.InventoryOptionsSet) options.InventoryOptions = parameters.InventoryOptions;
  const std::string matrixMode = MatrixModeOf(options.InventoryOptions);
  c.saleDivision = records::SaleDivisionOf(options);
  if (!c.saleDivision.empty() && !session.tables.prompts.empty())
    session.tables.prompts[0] = session.tables.Message(kSaleDivisionPrompt);
  session.tables.fieldRows = StepRows(session.tables.prompts);

  session.lines = records::OpenInventoryBucketFile(kLineFile, steps::kOpenLineFile);
  // Taken once before the steps, so a report confirmed later still carries the time of start-up.
  const std::string clockDigits = reports::ClockHoursMinutesSeconds();

  reports::ParameterScreen screen(session.tables);
  c.screen = &screen;
  // The kind is a digit character, so '2' picks message 2 as the title.
  screen.Draw(session.tables.Message(*kind - '0'));
  session.stepCount = StepCount(*kind, matrixMode);
  // The matrix step is not asked in a run of 14 steps, so its answer is fixed at "N", which makes
  // GroupsMatrixLines refuse every line. The row is blanked after Draw, which would otherwise
  // leave the prompt standing.
  if (session.stepCount == 14) {
    c.answers.MatrixDetail = "N";
    reports::ParameterScreen::BlankRow(kMatrixRow);
  }

  reports::FieldLoopState state;
  reports::FieldLoopSteps loop;
  loop.askField = [&](int field, reports::FieldLoopState&) { return AskStep(field, c); };
  loop.afterField = [&](int, reports::FieldLoopState& s) { s.lastField = session.stepCount; };
  loop.confirm = [&] { return reports::AskAreTheAboveCorrect(session.tables.Message(values.confirmationMessage)); };
  // The item index and item file are not opened in this function; they have to be in the context
  // by the time printing is confirmed, because both are dereferenced here.
  loop.print = [&] {
    PrintSalesReport({&session.tables, *kind, &c.answers, matrixMode, options.SaleDivisionInventory != "N", &*c.itemIndex,
                      c.itemCounts, &*c.items, &*session.lines, clockDigits, c.fiscalYears});
  };
  session.outcome = reports::RunFieldLoop(values, state, loop);
  // The screen is local to this function while the context lives on in the session, so the pointer
  // is cleared before it would dangle.
  c.screen = nullptr;
}

void LeaveMolk(MolkSession& session) {
  errors::EnterStep(steps::kExit);
  // The files are closed first because LeaveReport does not return. Resetting one that was never
  // opened does nothing, which covers the early end of RunMolk.
  session.selection.itemIndex.reset();
  session.selection.items.reset();
  session.lines.reset();
  reports::LeaveReport(Values(), session.tables, session.outcome);
}

}  // namespace hal::molk
