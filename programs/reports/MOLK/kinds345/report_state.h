// What MOLK's report bodies share with the print routine: the selection
// and the open files, the page state with its page rule, the open groups
// and the totals, and the rules every body applies to a transaction line
// (the line test, the item look-up and the valuation of a line).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lib/records/data_file.h"
#include "lib/records/inventory/inventory_records.h"
#include "programs/reports/MOLK/kinds345/comparison_figures.h"
#include "programs/reports/MOLK/molk_selection.h"
#include "programs/reports/frame/catalogue_tables.h"

namespace hal::molk {

// The grand totals of a run (the comparison's pairs, the inventory kinds'
// counts by line kind and their sales and cost).
struct GrandTotals {
  double Quantity = 0, Amount = 0;
  double Shipped = 0, Received = 0;
  double Sales = 0, Cost = 0;
  ComparisonTotals comparison;  // rounded to 2 decimals after each addition
};

struct ReportState {
  const reports::CatalogueTables* tables = nullptr;
  const ReportSelection* selection = nullptr;
  char reportKind = '1';
  std::string matrixMode = "N";
  const records::DataFile* lines = nullptr;      // INBKET
  const records::DataFile* items = nullptr;      // INVENT of the division
  const records::DataFile* itemIndex = nullptr;  // INDEX of the division
  records::InventoryIndexHeader itemCounts;

  // The page: lines used on it, and the heading that starts a new one.
  int pageNumber = 0;
  int lineCount = 0;
  std::function<void(ReportState&)> pageHeading;
  bool printCancelled = false;

  std::string currentTerritory, currentCustomer, currentItem;
  bool customerTotalPrinted = false, territoryTotalPrinted = false;
  bool firstBalancePending = true;
  GrandTotals grand;

  const std::string& Message(int i) const { return tables->Message(i); }
  // `n` lines written; past the page's lines a new page.
  void Lines(int n);
  // Before a group header: a new page when one more line would not fit.
  void RoomForOneLine();
  // Escape pressed: the cancel line, and the body stops.
  bool CancelRequested();
};

// Text from a 1-based column of the report line, and the end of a line.
void PrintAt(int column, std::string_view text);
void EndLine();
// Expanded print on, as the printer is set up for condensed reports or not.
void ExpandedOn();
void ExpandedOff();

// The line test: a counted line with a quantity, of the selected division,
// within the item range and the date window; `customerBased` leaves out
// the bill-of-materials lines.
bool LineBelongs(const records::InventoryBucketRecord& line, const ReportSelection& s, std::string_view from,
                 std::string_view to, bool customerBased);

// The line's item in the division's index: its record number, or none.
std::optional<int> FindItemInIndex(const ReportState& r, const std::string& itemCode, const std::string& division);
// The item test: the line's item passes the product-line pattern (a
// non-stock line passes only with every product line). The item's record
// number (0 for a line without an item record) and its amount divisor.
struct ItemHit {
  int recordNumber = 0;
  double factor = 1;
  std::optional<records::InventoryItemRecord> item;
};
std::optional<ItemHit> ItemTest(const ReportState& r, const records::InventoryBucketRecord& line);

// Each "?" of the pattern takes the field's character at its place.
bool PatternMatches(std::string_view pattern, std::string_view field);

// A line's quantity, price, discount, total and cost.
struct LineValues {
  float shipped = 0;
  double price = 0;
  float discount = 0;
  double total = 0;
  double cost = 0;
};
// Price and discount of the line (the discount rounded, or as stored).
LineValues ValueLine(const records::InventoryBucketRecord& line, float shipped, bool roundDiscount);
// The total and the cost of `v.shipped` units, divided by the item's factor.
void TotalLine(LineValues& v, const records::InventoryBucketRecord& line, double factor);
// (total - cost) / total x 100 when both are not 0.
std::optional<double> Margin(double total, double cost);

}  // namespace hal::molk
