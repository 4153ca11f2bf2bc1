/*
 * Reads the action codes from their file, passes them through the grid, writes them back and
 * prints them on request. In the file, record 1 holds the count and the rows start at record 2;
 * loading and saving each open the file, lock it for their own pass and close it. No lock is held
 * while the user edits. `EditActionCodes` runs the steps in order and stops before the grid when
 * the count is too high.
 */
#include "programs/utilities/QUIL/action_codes.h"

#include <algorithm>

#include "lib/common/dates_times.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/frame/frame.h"
#include "lib/printing/report_channel.h"
#include "lib/printing/report_page.h"
#include "lib/records/data_file.h"
#include "lib/records/sales_manager/sales_manager_records.h"
#include "lib/screen_io/messages.h"
#include "platform/core/bytes.h"
#include "platform/keyboard/keyboard.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/utilities/QUIL/action_code_grid.h"
#include "programs/utilities/QUIL/quil_files.h"
#include "programs/utilities/QUIL/quil_program.h"
#include "programs/utilities/QUIL/quil_steps.h"
#include "programs/utilities/QUIL/report_lines.h"

namespace hal::quil {

namespace {

namespace sm = sales_manager;

// "Page ###" is eight characters wide, so it fills columns 73 to 80 and ends at the report's edge.
constexpr int kPageColumn = 73;
constexpr int kReportWidth = 80;

void Heading(int& page, int& line) {
  const SharedCommon& c = Common();
  errors::Guard(steps::kPrintLine, [&] { printing::TopOfForm(page, line); });
  Print(c.CompanyName);
  Tab(kPageColumn);
  PrintLine(runtime::Using("Page ###", {page}));
  Print(ShowDate(c.Today));
  int width = kReportWidth;
  errors::Guard(steps::kPrintLine, [&] { printing::PrintReportTitle("Sales Manager Actions", width, false); });
  PrintLine();
  Tab(15);
  Print("Code");
  Tab(33);
  PrintLine("Action");
  PrintLine(std::string(kReportWidth, '-'));
  PrintLine();
  // The heading takes six lines: company, title, blank, column names, rule and blank. The row
  // count of the page goes on from there.
  line = 6;
}

// SMACTCOD under its number, each access reported at `location`.
records::DataFile OpenActionCodes(int location) {
  return records::DataFile::Open(sm::kActionCodeFile, SpecOf(QuilFile::kActionCodes).number, location);
}

void BlankRow24() {
  screen::Color(Common().NormalColour, Common().BackColour);
  screen::PrintAt(24, 1, std::string(79, ' '));
}

}  // namespace

ActionCodeTable LoadActionCodeRows() {
  ActionCodeTable table;
  records::DataFile file = OpenActionCodes(steps::kActionCodes);
  errors::Guard(steps::kActionCodes, [&] {
    files::RecordFile& f = file.Records();
    f.Lock();
    // Record 1 is not a row, so it is taken off; an empty file would give -1 and is held at 0.
    const int onFile = static_cast<int>(std::max<int64_t>(0, f.RecordCount() - 1));
    // The header is read only when at least one record follows it.
    table.storedCount = onFile > 0 ? sm::HeaderCount(f.Read(1)) : 0;
    table.tooMany = table.storedCount > kMostActionRows;
    if (!table.tooMany) {
      // The stored count is limited to the records present: a count of 50 with 10 rows on file
      // reads 10, and a negative count reads none.
      table.rows = records::ReadRows(f, std::clamp(table.storedCount, 0, onFile));
      // Short rows are padded, so later code can rely on the full length.
      for (std::string& r : table.rows) r.resize(sm::kActionCodeLength, ' ');
    }
    f.Unlock();
  });
  file.Close(steps::kActionCodes);
  return table;
}

void SaveActionCodes(std::vector<std::string> rows) {
  frame::ShowOnRow24("Saving data to files. Please wait ...");
  std::vector<std::string> kept;
  for (std::string& r : rows) {
    r.resize(sm::kActionCodeLength, ' ');
    // The rows kept close up, so a blank code in the middle leaves no gap in the file.
    if (r.compare(0, 3, "   ") != 0) kept.push_back(std::move(r));
  }
  records::DataFile file = OpenActionCodes(steps::kSaveActionCodes);
  errors::Guard(steps::kSaveActionCodes, [&] {
    files::RecordFile& f = file.Records();
    f.Lock();
    // Element 0 goes to record 2, as record 1 is the header, written after the rows. Records past
    // the new count are not touched; readers go by the count.
    for (size_t i = 0; i < kept.size(); ++i) f.Write(static_cast<int64_t>(i) + 2, kept[i]);
    f.Write(1, sm::HeaderWithCount("", static_cast<int>(kept.size()), sm::kActionCodeLength));
    f.Unlock();
  });
  file.Close(steps::kSaveActionCodes);
  BlankRow24();
}

void PrintActionCodes(const std::vector<std::string>& rows) {
  const SharedCommon& c = Common();
  int page = 0, line = 0;
  Heading(page, line);
  screen::Color(c.NormalColour, c.BackColour);
  screen::PrintAt(24, 27, "Printing table [   ]");
  for (const std::string& row : rows) {
    // Checked before each row, so a waiting Esc stops the table between rows.
    if (keyboard::EscapeWaiting(c.KeyEsc)) {
      Tab(33);
      PrintLine("-- Report Printing Cancelled --");
      break;
    }
    const sm::ActionCodeRecord r = sm::ActionCodeRecord::Decode(row);
    screen::PrintAt(24, 43, r.ActionCode);
    Tab(15);
    Print(r.ActionCode);
    Tab(33);
    PrintLine(r.ActionText);
    ++line;
    // Tested after the row is counted: with 66 lines a page, the 55th row brings the line to 61,
    // above 60, and a new heading follows.
    if (line > c.PageLength - 6) Heading(page, line);
  }
  // The final page feed needs a page variable, but its number is not printed.
  int noPage = 0;
  errors::Guard(steps::kPrintLine, [&] { printing::TopOfForm(noPage, line); });
}

void EditActionCodes() {
  ActionCodeTable table = LoadActionCodeRows();
  if (table.tooMany) {
    screen::Beep();
    PressSpace("SMACTCOD holds " + std::to_string(table.storedCount) + " codes, more than the " +
                   std::to_string(kMostActionRows) + " this set-up can keep.",
               24, Common().ShadowColour);
    // Returning before the grid and the save leaves the file as it was.
    return;
  }
  std::vector<std::string> rows = RunActionCodeGrid(std::move(table.rows));
  // The rows are passed by value, so what the save moves out of its copy is still here for the
  // report.
  SaveActionCodes(rows);
  std::string answer;
  int column = 0;
  YesNoPrompt("Do you wish to print a report", 24, column, true, answer, 0);
  if (answer != "Y") return;
  StartReport();
  std::vector<std::string> saved;
  // Drops the same blank codes as the save, so the report lists what was written.
  for (const std::string& r : rows)
    if (r.compare(0, 3, "   ") != 0) saved.push_back(r);
  PrintActionCodes(saved);
  EndReport();
  errors::Guard(steps::kPrintLine, [] { printing::CloseReportChannel(); });
  BlankRow24();
}

}  // namespace hal::quil
