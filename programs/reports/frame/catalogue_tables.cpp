/*
 * Copies a report program's catalogue sections into plain vectors and answers numbered look-ups
 * from them. LoadCatalogueTables first requires the sections the frame values name, then fills the
 * tables it knows; a table whose section is not named stays empty. The look-ups share one range
 * check, so an unread table and a number past the end of a filled one give the same blank answer.
 */
#include "programs/reports/frame/catalogue_tables.h"

#include <algorithm>

namespace hal::reports {

namespace {

// The string look-ups return a reference to this, so it has to outlive the call; a local empty
// string would dangle.
const std::string kNone;

template <typename T>
const T& At(const std::vector<T>& table, int i, const T& none) {
  return i >= 1 && i <= static_cast<int>(table.size()) ? table[static_cast<size_t>(i - 1)] : none;
}

bool Reads(const ReportFrameValues& values, const std::string& section) {
  return std::find(values.sections.begin(), values.sections.end(), section) != values.sections.end();
}

// The last entry takes whatever is left: 5 lines at 2 per entry give 3 entries. The early return
// also keeps a perEntry of 0 away from the loop, where a step of 0 would never end.
std::vector<std::string> Joined(const std::vector<std::string>& lines, int perEntry) {
  if (perEntry <= 1) return lines;
  std::vector<std::string> entries;
  for (size_t i = 0; i < lines.size(); i += static_cast<size_t>(perEntry)) {
    std::string entry;
    for (size_t k = i; k < std::min(lines.size(), i + static_cast<size_t>(perEntry)); ++k) entry += lines[k];
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

const std::string& CatalogueTables::Message(int i) const { return At(messages, i, kNone); }
const std::string& CatalogueTables::Heading(int i) const { return At(headings, i, kNone); }
const std::string& CatalogueTables::Prompt(int row) const { return At(prompts, row, kNone); }
int CatalogueTables::FieldRow(int field) const { return At(fieldRows, field, 0); }
const std::string& CatalogueTables::MonthName(int month) const { return At(monthNames, month, kNone); }

int CatalogueTables::TabStop(int i, const std::string& section) const {
  const auto found = tabStops.find(section);
  return found == tabStops.end() ? 0 : At(found->second, i, 0);
}

CatalogueTables LoadCatalogueTables(const catalogue::Catalogue& catalogue, const ReportFrameValues& values) {
  catalogue.Require(values.sections);
  // These sections must be present too, but they fill no table here unless `sections` also names
  // them.
  catalogue.Require(values.locatedSections);
  CatalogueTables t;
  if (Reads(values, "MESS")) t.messages = catalogue.Texts("MESS");
  if (Reads(values, "HEAD")) t.headings = Joined(catalogue.Texts("HEAD"), values.headingLinesPerEntry);
  if (Reads(values, "DSPC")) t.prompts = catalogue.Prompts("DSPC");
  if (Reads(values, "DLOC")) t.fieldRows = catalogue.Numbers("DLOC");
  for (const std::string& section : values.tabStopSections)
    if (Reads(values, section)) t.tabStops[section] = catalogue.Numbers(section);
  if (Reads(values, "DMTH"))
    for (const std::vector<std::string>& row : catalogue.TextTable("DMTH"))
      t.monthNames.insert(t.monthNames.end(), row.begin(), row.end());
  return t;
}

}  // namespace hal::reports
