#include <string_view>

#include "lib/common/texts.h"
#include "lib/dates/edit_date_field.h"
#include "lib/menu/menu_choices.h"
#include "lib/printing/report_page.h"
#include "platform/screen/screen.h"

namespace hal::menu {
namespace {

constexpr int kCompanyRow = 2, kCompanyColumn = 3;
constexpr int kHeadingDateColumn = 58, kHeadingDateWidth = 20;
constexpr int kLastHeadingColumn = 78;

// Row 2 is a company heading when it holds CompanyName from column 3 and
// no frame line (a window drawn over it) stands after the name.
bool CompanyHeadingShown(const std::string& companyName) {
  const int length = static_cast<int>(companyName.size());
  if (kCompanyColumn + length - 1 > screen::kCols) return false;
  if (screen::TextAt(kCompanyRow, kCompanyColumn, length) != companyName) return false;
  const std::string after = screen::TextAt(kCompanyRow, kCompanyColumn + length,
                                           kLastHeadingColumn - (kCompanyColumn + length) + 1);
  return after.find_first_of(std::string_view("\xCD\xBA\xC9")) == std::string::npos;
}

// Writes text over row 2 keeping the colours the heading has.
void WriteOverHeading(int col, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const int at = col + static_cast<int>(i);
    screen::Put(kCompanyRow, at, {static_cast<uint8_t>(text[i]), screen::At(kCompanyRow, at).attr});
  }
  screen::Refresh();
}

}  // namespace

void ChangeAccountingDate() {
  SharedCommon& c = Common();
  BlankRow(kHelpRow);
  screen::PrintAt(kHelpRow, 23, "What is the accounting date?");
  std::string key;
  std::string date = c.Today;
  EditDateField(kHelpRow, 52, false, dates::DateMode::kCalendarOnly, key, date);
  BlankRow(kHelpRow);
  // Escape comes back only when no fiscal year is set up: Today stays.
  if (key != c.KeyEsc) {
    c.Today = date;
    c.TodayPeriod = c.FiscalPeriod;
    if (CompanyHeadingShown(c.CompanyName)) {
      std::string text;
      printing::ReportDateText(c.Today, text);
      WriteOverHeading(kHeadingDateColumn, FitRight(text, kHeadingDateWidth) + " ");
    }
  }
  ShowHelpLine();
}

}  // namespace hal::menu
