/*
 * Takes the terms table through one edit: the rows are read under a lock, edited in the grid while
 * the table is closed, written back whole and printed on request. The field rules are handed to
 * the grid as callbacks and read the row's other cells through it. SaveTerms decides which rows
 * stay, and the printed list is built from what it returns, not from the grid, so that it matches
 * the saved rows.
 */
#include "programs/setup/RUMB/terms_setup.h"

#include <algorithm>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/counted_table.h"
#include "lib/screen_io/messages.h"
#include "platform/runtime/conversions.h"
#include "platform/screen/screen.h"
#include "programs/setup/RUMB/code_table_files.h"
#include "programs/setup/RUMB/code_table_lists.h"
#include "programs/setup/RUMB/rumb_locations.h"
#include "programs/setup/RUMB/rumb_state.h"

namespace hal::rumb {

namespace {

enum TermsField { kDescription = 1, kDiscountPercent, kDiscountDays, kNetDays, kDueDay };

constexpr int kMessagePrint = 1;
constexpr int kMessageSaving = 9;
constexpr int kDescriptionWidth = 12;

bool ValidTermsInput(CodeTableGridEditor& grid, int field, const std::string& input) {
  const double value = runtime::Val(input);
  switch (field) {
    case kDiscountPercent: return value >= 0 && value <= 100;
    case kDiscountDays: return value >= 0;
    // Zero passes whatever the discount days are; another value may not fall below them. With 10
    // discount days, 5 is refused, while 10 and 40 are accepted.
    case kNetDays: return value == 0 || value >= grid.CellValue(kDiscountDays);
    case kDueDay: return value >= 0 && value <= 31;
    default: return true;
  }
}

// The due day is only asked for terms without net days.
bool TermsPreEdit(CodeTableGridEditor& grid, int field, std::string& input) {
  // False leaves the field to be asked; true goes with an input already filled in, so a term of
  // net 30 gets due day 0.
  if (field != kDueDay || grid.CellValue(kNetDays) == 0) return false;
  input.assign(1, '0');  // not = "0": g++ 12 warns falsely (-Wrestrict)
  return true;
}

// Looks at the first 12 characters only, so numbers alone do not keep a row. An empty row counts
// as blank too.
bool DescriptionBlank(const std::string& row) {
  const std::string description = row.substr(0, std::min<size_t>(row.size(), kDescriptionWidth));
  return description.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

GridUse TermsGridUse(const catalogue::Catalogue& cat) {
  GridUse use;
  use.limits = kTermsLimits;
  use.layout = LoadGridLayout(cat, 1);
  use.rules.validate = ValidTermsInput;
  use.rules.preEdit = TermsPreEdit;
  use.showRowNumber = true;
  use.pageItem = 2;
  return use;
}

std::vector<std::string> SaveTerms(const std::vector<std::string>& rows) {
  screen::PrintAt(24, 1, CenterText(Message(kMessageSaving)));
  std::vector<std::string> kept;
  for (const std::string& row : rows)
    if (!DescriptionBlank(row)) kept.push_back(Fit(row, records::kTermsRecordLength));
  // Cut only after the blank rows are gone, so that they use up no places: 43 rows with 2 blank
  // leave 41, of which the first 33 stay.
  if (kept.size() > static_cast<size_t>(kTermsLimits.maxRows)) kept.resize(kTermsLimits.maxRows);
  errors::Guard(loc::kSaveTerms, [&] { RewriteTable(records::kTermsFile, loc::kSaveTerms, kept); });
  BlankRow24();
  return kept;
}

void EditTermsGrid() {
  GridUse use = TermsGridUse(catalogue::ProgramCatalogue());
  records::DataFile table = OpenTermsFile(loc::kLoadTerms);
  std::vector<std::string> rows = errors::Guard(loc::kLoadTerms, [&] {
    return records::WithLocks({table.Target()}, [&] { return table.Rows(); });
  });
  // Closed while the user edits, so that another station's save of the
  // table does not wait on this one; it is opened again once saved.
  table.Close();
  // The rows are moved into the grid, so from here on they must be taken from grid.Rows().
  CodeTableGridEditor grid(std::move(use), std::move(rows));
  grid.Run();
  const std::vector<std::string> saved = SaveTerms(grid.Rows());
  table = OpenTermsFile(loc::kReopenTerms);
  int column = 0;
  YesNoPrompt(Message(kMessagePrint), 24, column, true, Rumb().printAnswer, 0);
  if (Rumb().printAnswer == "Y") {
    std::vector<records::TermsRecord> terms;
    for (const std::string& row : saved) terms.push_back(records::TermsRecord::Decode(row));
    PrintTermsList(terms);
  }
  table.Close(loc::kCloseTerms);
}

}  // namespace hal::rumb
