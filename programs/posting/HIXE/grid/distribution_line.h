// One line of the distribution grid as the grid holds it: a text of 49
// characters, account (6), description (30), division (2), profit centre
// (2), the amount as an 8-byte double (never negative) and the side, "D"
// debit or "C" credit. A line whose account is blank counts as empty.
#pragma once

#include <string>
#include <string_view>

namespace hal::hixe::grid {

inline constexpr int kDistributionLineLength = 49;

struct DistributionLine {
  std::string account;       // 6
  std::string description;   // 30
  std::string division;      // 2
  std::string profitCentre;  // 2
  double amount = 0;
  std::string side;          // "D", "C" or blank

  bool Empty() const;
  bool Debit() const { return side == "D"; }
  bool Credit() const { return side == "C"; }
  // The division and profit centre as one key (4).
  std::string Dvpc() const;
  // "" (a line beyond the last) decodes as a blank line.
  static DistributionLine Decode(std::string_view text);
  std::string Encode() const;
};

}  // namespace hal::hixe::grid
