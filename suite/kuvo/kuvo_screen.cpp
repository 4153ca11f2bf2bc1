/*
 * Asks for one cash receipt, field by field, and returns it with the customer found for it.
 * RunEntryScreen draws the screen, opens the customer index and file, and then puts its questions
 * through Ask in a fixed order; the currency questions come last because they depend on the
 * customer. Answers that fail a check are asked again with a message from Say, and Escape at any
 * question ends the run through Leaving. Colours, keys and defaults come from the shared block.
 */
#include "suite/kuvo/kuvo_screen.h"

#include <cstdio>

#include "lib/common/shared_common.h"
#include "lib/input/edit_field.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "platform/runtime/conversions.h"
#include "platform/screen/screen.h"

namespace hal::kuvo {
namespace {

constexpr int kAnswerColumn = 36;
const std::string kCash = "CASH  ";

void Say(const std::string& text) {
  screen::Color(Common().StatusColour, Common().BackColour);
  std::string row = text;
  // Blanks up to 78 characters wipe a longer earlier message, so Say("") clears the line.
  row.resize(78, ' ');
  screen::PrintAt(24, 2, row);
  screen::Color(Common().NormalColour, Common().BackColour);
}

// One answer; false when left with Escape.
bool Ask(int row, const std::string& prompt, int length, bool upper, bool numeric, std::string& value) {
  screen::Color(Common().NormalColour, Common().BackColour);
  screen::PrintAt(row, 3, prompt);
  ExitKeys exitKeys = ExitKeys::kEndInput;
  std::string key;
  EditField(row, kAnswerColumn, length, upper, numeric, false, Masking::kShown, exitKeys, length, key, value);
  return key != Common().KeyEsc;
}

// A fresh result is returned, so nothing typed before Escape reaches the caller.
ScreenResult Leaving() {
  ScreenResult r;
  r.leave = true;
  return r;
}

std::string Number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

void ShowHandedBack(const PostingHandOff& h) {
  const SharedCommon& c = Common();
  screen::Color(c.HighlightFore, c.BackColour);
  screen::PrintAt(15, 3, "Handed back by " + c.CallerCode + ":");
  screen::Color(c.NormalColour, c.BackColour);
  screen::PrintAt(16, 5, "Customer code  [" + h.PostCustomerCode + "]");
  screen::PrintAt(17, 5, "Exchange rate  " + std::to_string(h.PostExchangeRate));
  screen::PrintAt(18, 5, "Sales year     " + h.SalesYearSuffix);
  screen::PrintAt(19, 5, "Wait seconds   " + std::to_string(c.WaitSeconds));
  // The customer code tells the outcome: empty or all blanks means posted, since find_first_not_of
  // gives npos for both; any other character means not posted.
  screen::PrintAt(20, 5, std::string(h.PostCustomerCode.find_first_not_of(' ') == std::string::npos
                                         ? "The entry was posted."
                                         : "The entry was not posted."));
}

void Draw(const std::optional<PostingHandOff>& handedBack) {
  const SharedCommon& c = Common();
  screen::Color(c.NormalColour, c.BackColour);
  screen::Cls();
  screen::Color(c.HighlightFore, c.HighlightBack);
  screen::PrintAt(2, 3, " Cash receipts ");
  screen::Color(c.NormalColour, c.BackColour);
  screen::PrintAt(25, 3, "Escape returns to the menu.");
  if (handedBack) ShowHandedBack(*handedBack);
}

}  // namespace

ScreenResult RunEntryScreen(const std::optional<PostingHandOff>& handedBack) {
  ScreenResult r;
  Draw(handedBack);
  customers::OpenCustomerIndex();
  customers::OpenCustomerFile();
  // Declared outside the loop, so a refused code is passed to the field again; the entry mode
  // below starts empty each time.
  std::string code;
  for (;;) {
    if (!Ask(4, "Customer (or CASH):", 6, true, false, code)) return Leaving();
    const std::string padded = customers::CustomerCode(code);
    const customers::BillToFind found = customers::FindBillTo(padded);
    // The cash customer passes even when his record is no bill-to customer, but a deleted record
    // is refused for him too.
    if (found.customer && !found.customer->IsDeleted() && (found.customer->IsBillTo() || padded == kCash)) {
      r.entry.customerCode = padded;
      r.customer = *found.customer;
      r.record = found.place.recordNumber;
      break;
    }
    Say("Not a bill-to customer.");
  }
  Say("");
  screen::PrintAt(4, kAnswerColumn + 8, r.customer.CustomerName);
  std::string amount;
  if (!Ask(5, "Amount:", 12, false, true, amount)) return Leaving();
  r.entry.amount = runtime::Val(amount);
  for (;;) {
    std::string mode;
    if (!Ask(6, "Entry mode (S, P, C, N):", 1, true, false, mode)) return Leaving();
    // The length is tested first because find returns 0 for an empty string, which would pass as a
    // valid mode.
    if (mode.size() == 1 && std::string("SPCN").find(mode) != std::string::npos) {
      r.entry.mode = mode;
      break;
    }
    Say("The entry mode is S, P, C or N.");
  }
  Say("");
  if (!Ask(7, "Payment reference:", 6, true, false, r.entry.reference)) return Leaving();
  std::string date = Common().Today;
  for (;;) {
    if (!Ask(8, "Posting date (YYMMDD):", 6, false, false, date)) return Leaving();
    // FillPostingHandOff requires a date within the fiscal years; this check is what guarantees
    // it.
    if (date.size() == 6 && PostingPeriodOf(Common(), date)) {
      r.entry.date = date;
      break;
    }
    Say("The date is not in the fiscal years.");
  }
  Say("");
  // For a home-currency customer the entry keeps its rate of 1 and an empty account.
  if (IsForeignCurrency(r.customer.CurrencyCode, Common().MarketCode)) {
    std::string rate = Number(Common().DefaultExchangeRate);
    if (!Ask(9, "Exchange rate:", 10, false, true, rate)) return Leaving();
    // An emptied field means the default rate and is not converted.
    r.entry.exchangeRate = rate.empty() ? Common().DefaultExchangeRate : runtime::Val(rate);
    if (!Ask(10, "Exchange-difference account:", 6, true, false, r.entry.exchangeDifferenceAccount)) return Leaving();
  }
  return r;
}

}  // namespace hal::kuvo
