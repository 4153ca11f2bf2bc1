// The figures of the comparison by customer: the quantity and amount of
// each window, the increase of the current figures over last year's, and
// the table of a customer's items with their figures.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hal::molk {

struct ComparisonTotals {
  double CurrentQuantity = 0, CurrentAmount = 0;
  double LastYearQuantity = 0, LastYearAmount = 0;
  double YearToDateQuantity = 0, YearToDateAmount = 0;

  // Plain sums, or (grand totals) each sum rounded to 2 decimals.
  void Add(const ComparisonTotals& more, bool rounded = false);
};

// The increase in percent of the current figure over last year's, by
// amount ("A") or by quantity (otherwise); none unless both are not 0.
std::optional<double> Increase(const ComparisonTotals& t, std::string_view percentBasis);

// One item of a customer's lines: quantities are singles as the table
// keeps them, amounts doubles.
struct ComparisonItem {
  std::string itemCode, division;
  float currentQuantity = 0, yearToDateQuantity = 0, lastYearQuantity = 0;
  double currentAmount = 0, yearToDateAmount = 0, lastYearAmount = 0;
  int recordNumber = 0;  // in the item master, 0 when not in the item index

  ComparisonTotals Totals() const;
  bool HasQuantities() const { return currentQuantity != 0 || yearToDateQuantity != 0 || lastYearQuantity != 0; }
};

// The windows a line adds to.
struct WindowHits {
  bool current = false, yearToDate = false, lastYear = false;
};

// Per customer, one entry per item code and division, in key order. It
// holds as many items as a customer has.
class ComparisonItemTable {
 public:
  void Clear() { entries_.clear(); }
  void Add(const std::string& itemCode, const std::string& division, int recordNumber, WindowHits hits,
           float shipped, double total);
  // Entries in the order of item code and division.
  const std::map<std::string, ComparisonItem>& Entries() const { return entries_; }

 private:
  std::map<std::string, ComparisonItem> entries_;
};

}  // namespace hal::molk
