/*
 * Gathers one customer's sales figures by item and works out totals and increases from them. Each
 * line is added to the table entry of its item code and division, in each window it falls in. An
 * entry's figures are then turned into totals, which can be summed into larger ones and compared
 * with last year's.
 */
#include "programs/reports/MOLK/kinds345/comparison_figures.h"

#include "lib/common/rounding.h"
#include "platform/runtime/string_functions.h"

namespace hal::molk {

void ComparisonTotals::Add(const ComparisonTotals& more, bool rounded) {
  // Rounding the running sum at every step keeps binary fractions from piling up over many
  // additions.
  const auto add = [rounded](double& sum, double value) { sum = rounded ? RoundDouble(sum + value, 2) : sum + value; };
  add(CurrentQuantity, more.CurrentQuantity);
  add(CurrentAmount, more.CurrentAmount);
  add(LastYearQuantity, more.LastYearQuantity);
  add(LastYearAmount, more.LastYearAmount);
  add(YearToDateQuantity, more.YearToDateQuantity);
  add(YearToDateAmount, more.YearToDateAmount);
}

std::optional<double> Increase(const ComparisonTotals& t, std::string_view percentBasis) {
  const bool byAmount = percentBasis == "A";
  const double current = byAmount ? t.CurrentAmount : t.CurrentQuantity;
  const double lastYear = byAmount ? t.LastYearAmount : t.LastYearQuantity;
  // Besides avoiding a division by zero, this gives no percentage for a current figure of 0, where
  // the formula would say -100.
  if (current == 0 || lastYear == 0) return std::nullopt;
  return (current - lastYear) / lastYear * 100;
}

ComparisonTotals ComparisonItem::Totals() const {
  ComparisonTotals t;
  t.CurrentQuantity = static_cast<double>(currentQuantity);
  t.CurrentAmount = currentAmount;
  t.LastYearQuantity = static_cast<double>(lastYearQuantity);
  t.LastYearAmount = lastYearAmount;
  t.YearToDateQuantity = static_cast<double>(yearToDateQuantity);
  t.YearToDateAmount = yearToDateAmount;
  return t;
}

void ComparisonItemTable::Add(const std::string& itemCode, const std::string& division, int recordNumber,
                              WindowHits hits, float shipped, double total) {
  const std::string code = runtime::Fit(itemCode, 12), div = runtime::Fit(division, 2);
  // Both parts have a fixed length, so keys sort by code and then division, and cannot run into
  // each other.
  auto [at, added] = entries_.try_emplace(code + div);
  ComparisonItem& e = at->second;
  if (added) {
    e.itemCode = code;
    e.division = div;
    e.recordNumber = recordNumber;
  }
  if (hits.current) {
    e.currentQuantity += shipped;
    e.currentAmount += total;
  }
  if (hits.yearToDate) {
    e.yearToDateQuantity += shipped;
    e.yearToDateAmount += total;
  }
  if (hits.lastYear) {
    e.lastYearQuantity += shipped;
    e.lastYearAmount += total;
  }
}

}  // namespace hal::molk
