#include <algorithm>
#include <cmath>
#include <vector>

#include "lib/common/rounding.h"
#include "lib/common/texts.h"
#include "lib/input/array_heap_sort.h"
#include "lib/input/array_lookup_field.h"
#include "lib/menu/menu_choices.h"
#include "lib/sysparam/sysparam_records.h"
#include "lib/sysparam/system_parameters.h"
#include "platform/screen/screen.h"

namespace hal::menu {
namespace {

constexpr int kDivisionNameRow = 22;
constexpr int kDivisionNameEnd = 78;      // where a shown name may end
constexpr int kNewDivisionNameEnd = 77;   // where the new name is written
constexpr int kCodeWidth = 2;
const std::string kWhichDivision = "Which division are you working on now?";
const std::string kWhichProfitCentre = "Which profit center are you working on now?";

// Codes 1..n (element 0 unused), sorted by their two characters.
std::vector<std::string> SortedCodes(const std::vector<std::string>& codes) {
  std::vector<std::string> table{""};
  table.insert(table.end(), codes.begin(), codes.end());
  ArrayHeapSort(1, kCodeWidth, static_cast<int>(codes.size()), table);
  return table;
}

bool IsOneOf(const std::vector<std::string>& table, const std::string& code) {
  return std::find(table.begin() + 1, table.end(), code) != table.end();
}

// The pick field over the codes, run again until it ends with Enter, with
// Escape, or on a code of the table. Gives the key that ended it.
std::string PickCode(const std::vector<std::string>& table, int column, float position, std::string& code) {
  const std::string& esc = Common().KeyEsc;
  const int count = static_cast<int>(table.size()) - 1;
  for (;;) {
    bool found = false;
    std::string key;  // the context: none
    ArrayLookupField(table, count, 0, 0, kHelpRow, column, kCodeWidth, kCodeWidth, true, false, false, found,
                     position, key, code);
    if (key == "\x1B") key = esc;
    if (key.empty() || key == esc || found || IsOneOf(table, code)) return key;
  }
}

// The position of the last code not above `code`, plus 0.5 (0.5 before the
// first).
float PositionBelowOrAt(const std::vector<std::string>& table, const std::string& code) {
  int last = 0;
  for (size_t i = 1; i < table.size(); ++i) {
    if (table[i] <= code) last = static_cast<int>(i);
  }
  return static_cast<float>(last) + 0.5f;
}

// The first row of the division table that belongs to the division, as
// stored (the rates not rounded yet).
sysparam::DivisionRecord FirstRowOf(const SharedCommon& c, const std::string& code) {
  const int count = std::clamp(c.DivisionCount, 0, sysparam::kMaxDivisions);
  for (int row = 1; row <= count; ++row) {
    sysparam::DivisionRecord record = sysparam::DecodeDivision(c.DivisionTable[static_cast<size_t>(row)]);
    if (record.DivisionCode == code) return record;
  }
  return {};
}

}  // namespace

float RoundRateAtExactHalf(float rate) {
  double x = static_cast<double>(rate);
  if (std::fabs(x) < static_cast<double>(kZeroThreshold)) return 0.0f;
  const double sign = x < 0 ? -1.0 : 1.0;
  return static_cast<float>(sign * std::floor(std::fabs(x) * 10000.0 + 0.5) / 10000.0);
}

bool DivisionNameShown() {
  const std::string& name = Common().CurrentDivisionName;
  if (name.empty()) return false;  // nothing to find, nothing to rewrite
  const int from = std::max(kDivisionNameEnd - static_cast<int>(name.size()), 1);
  return screen::TextAt(kDivisionNameRow, from, kDivisionNameEnd - from + 1).find(name) != std::string::npos;
}

void ChangeDivision(bool divisionNameShown) {
  SharedCommon& c = Common();
  const std::string oldName = c.CurrentDivisionName;
  const std::vector<std::string> divisions = SortedCodes(sysparam::DivisionCodes(c));

  BlankRow(kHelpRow);
  screen::PrintAt(kHelpRow, 20, kWhichDivision);
  std::string code = c.CurrentDivision;
  const std::string ended = PickCode(divisions, 59, PositionBelowOrAt(divisions, c.CurrentDivision), code);
  if (ended == c.KeyEsc) {
    BlankRow(kHelpRow);
  } else {
    c.CurrentDivision = code;
    screen::Color(c.NormalColour, c.BackColour);
    screen::PrintAt(kHelpRow, 2, std::string(76, ' '));
    const std::vector<sysparam::DivisionView> rows = sysparam::ProfitCentresOf(c, code);
    if (!rows.empty()) {
      const sysparam::DivisionRecord first = FirstRowOf(c, code);
      c.CurrentDivisionName = rows.front().DivisionName;
      c.DefaultStateTaxRate = RoundRateAtExactHalf(first.StateTaxRate);
      c.DefaultCityTaxRate = RoundRateAtExactHalf(first.CityTaxRate);

      std::vector<std::string> centres;
      for (const sysparam::DivisionView& row : rows) {
        if (std::find(centres.begin(), centres.end(), row.ProfitCentreCode) == centres.end()) {
          centres.push_back(row.ProfitCentreCode);
        }
      }
      if (centres.size() == 1) {
        c.CurrentProfitCentre = centres.front();
      } else {
        const std::vector<std::string> table = SortedCodes(centres);
        screen::PrintAt(kHelpRow, 17, kWhichProfitCentre);
        std::string centre = table[1];
        if (PickCode(table, 61, 0.5f, centre) != c.KeyEsc) c.CurrentProfitCentre = centre;
      }
    }
  }

  ShowHelpLine();
  if (divisionNameShown) {
    // Right-aligned over the old name, so that no end of a longer one stays.
    const size_t width = std::max(oldName.size(), c.CurrentDivisionName.size());
    const std::string shown = FitRight(c.CurrentDivisionName, static_cast<int>(width));
    screen::Color(c.StatusColour, c.BackColour);
    screen::PrintAt(kDivisionNameRow, kNewDivisionNameEnd - static_cast<int>(shown.size()) + 1, shown);
    screen::Color(c.NormalColour, c.BackColour);
  }
}

}  // namespace hal::menu
