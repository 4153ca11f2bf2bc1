/*
 * Converts a grid line between its named fields and the 49-character text; Decode and Encode must
 * keep the same offsets (0, 6, 36, 38, 40, 48).
 */
#include "programs/posting/HIXE/grid/distribution_line.h"

#include "platform/core/bytes.h"

namespace hal::hixe::grid {

namespace b = hal::bytes;

bool DistributionLine::Empty() const { return b::GetText(account, 0, 6) == "      "; }

std::string DistributionLine::Dvpc() const { return b::GetText(division, 0, 2) + b::GetText(profitCentre, 0, 2); }

DistributionLine DistributionLine::Decode(std::string_view text) {
  std::string full(text);
  full.resize(kDistributionLineLength, ' ');
  DistributionLine l;
  l.account = b::GetText(full, 0, 6);
  l.description = b::GetText(full, 6, 30);
  l.division = b::GetText(full, 36, 2);
  l.profitCentre = b::GetText(full, 38, 2);
  // The length of the original text decides, not that of the padded copy: eight padding blanks
  // read as a double would not give 0.
  l.amount = text.size() >= 48 ? b::GetF64(full, 40) : 0.0;
  l.side = b::GetText(full, 48, 1);
  return l;
}

std::string DistributionLine::Encode() const {
  std::string out;
  b::PutText(out, 0, 6, account);
  b::PutText(out, 6, 30, description);
  b::PutText(out, 36, 2, division);
  b::PutText(out, 38, 2, profitCentre);
  b::PutF64(out, 40, amount);
  b::PutText(out, 48, 1, side);
  return out;
}

}  // namespace hal::hixe::grid
