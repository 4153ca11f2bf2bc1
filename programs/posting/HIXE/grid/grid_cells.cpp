/*
 * Decides whether an account or amount cell is accepted and which column a typed letter selects.
 * CheckAccount tests the account's shape first and looks up only an account that passes.
 */
#include "programs/posting/HIXE/grid/grid_cells.h"

#include <cctype>

#include "platform/runtime/conversions.h"
#include "platform/runtime/string_functions.h"

namespace hal::hixe::grid {

namespace {

constexpr double kAmountLimit = 9999999;

}  // namespace

bool AccountShapeAccepted(const std::string& account, int accountLength) {
  return runtime::Val(account) > 0 && static_cast<int>(runtime::Trim(account).size()) == accountLength;
}

AccountCheck CheckFoundAccount(const std::optional<records::GlAccountRecord>& record, const std::string& account,
                               const std::string& arControlAccount) {
  AccountCheck c;
  if (!record) {
    c.message = 8;
    return c;
  }
  // From here the account is on file, so refusals 9 to 11 blank the description, while message 8
  // above leaves it alone.
  c.blanksDescription = true;
  if (record->AccountType == "H") c.message = 9;
  else if (record->AccountType == "T") c.message = 10;
  else if (runtime::Fit(account, 6) == runtime::Fit(arControlAccount, 6)) c.message = 11;
  if (c.message != 0) return c;
  c.blanksDescription = false;
  c.accepted = true;
  c.record = *record;
  return c;
}

bool AmountAccepted(const std::string& text) {
  const std::string t = runtime::Trim(text);
  if (t.empty()) return true;
  size_t at = 0;
  if (t[at] == '-') ++at;
  int digits = 0, points = 0;
  for (; at < t.size(); ++at) {
    if (t[at] == '.') ++points;
    else if (std::isdigit(static_cast<unsigned char>(t[at]))) ++digits;
    else return false;
  }
  if (digits == 0 || points > 1) return false;
  // Only an optional leading minus, digits and at most one point get here: "-5" fails the lower
  // bound, "9999998.99" passes and "9999999" fails the upper one.
  const double value = runtime::Val(t);
  return value >= 0 && value < kAmountLimit;
}

char SwitchedSide(const std::string& text) {
  // The first switch letter decides: "1500d2" gives 'D'.
  for (char ch : text) {
    if (ch == 'D' || ch == 'd') return 'D';
    if (ch == 'C' || ch == 'c') return 'C';
  }
  return 0;
}

}  // namespace hal::hixe::grid
