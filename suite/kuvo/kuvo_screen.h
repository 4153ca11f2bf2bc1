// The cash-receipts stand-in's screen: the customer (a bill-to customer or
// the cash customer), the amount, the entry mode, the payment reference,
// the posting date and, in a foreign currency, the exchange rate and the
// exchange-difference account. What the posting program handed back is
// shown below the entry.
#pragma once

#include <optional>
#include <string>

#include "lib/hand_over/posting_hand_off.h"
#include "lib/records/customers/customer_record.h"
#include "suite/kuvo/kuvo_hand_off.h"

namespace hal::kuvo {

struct ScreenResult {
  bool leave = false;  // Escape: back to MENU
  Entry entry;
  customers::CustomerRecord customer;
  int record = 0;
};

// `handedBack`: the hand-off the posting program returned, shown on the
// screen (with the returned caller code and WaitSeconds).
ScreenResult RunEntryScreen(const std::optional<PostingHandOff>& handedBack);

}  // namespace hal::kuvo
