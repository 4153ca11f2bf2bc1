// Menu choice 3 of RUMB: the salesrep screen. A header box with the code,
// name and commission type of the salesrep, and below it the grid of its
// product-line commissions. Each salesrep's rows are written when its grid
// is left; leaving the screen sorts and rebuilds ARSALREP.
#pragma once

#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"
#include "programs/setup/RUMB/code_table_grid_editor.h"

namespace hal::rumb {

inline constexpr GridLimits kCommissionLimits{13, 13, 169};

// What the salesrep screen keeps between its steps.
struct SalesrepScreen {
  std::vector<std::string> list{""};  // code (3) + name (25), element 0 unused
  std::string code;
  std::string name = std::string(25, ' ');
  std::string commissionType;          // "1" .. "7"
  std::vector<std::string> rows;       // the product-line rows (35 bytes each)
  bool quit = false;
  bool restart = false;
  std::string key;
  std::vector<std::string> titles;     // DTGD, element 0 unused
  std::vector<catalogue::FieldLine> fields;  // DTPM: code, name, type
  GridLayout layout;                   // DBG3 / DBP3
  std::vector<int> titlePositions;     // of the grid's title bar
  int titleRow = 5;

  int ListCount() const { return static_cast<int>(list.size()) - 1; }
  bool Listed(const std::string& c) const;
};

SalesrepScreen& CurrentSalesrepScreen();

// The screen; ends with SortAndSaveSalesreps.
void EditSalesrep();

// The three steps of the header box.
void AskSalesrepCode(SalesrepScreen& s);
void EditSalesrepName(SalesrepScreen& s);
void AskCommissionType(SalesrepScreen& s);

// The grid use of the product-line commissions for commission type `type`.
GridUse CommissionGridUse(const SalesrepScreen& s);

// The product-line grid of the current salesrep; ends with WriteSalesrepRows.
void EditCommissionGrid(SalesrepScreen& s);

}  // namespace hal::rumb
