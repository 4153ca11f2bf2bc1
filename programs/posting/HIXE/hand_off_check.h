// What the posting program checks before it trusts its caller: it runs
// only for the cash-receipts program with a hand-off that decodes, and it
// opens no data file before the hand-off's values are sound, since file
// names and record numbers are built from them.
#pragma once

#include <optional>
#include <string>

#include "lib/common/shared_common.h"
#include "lib/hand_over/posting_hand_off.h"
#include "lib/records/customers/customer_record.h"

namespace hal::hixe {

// The hand-off of a block started by the cash-receipts program, or why the
// program does not run on it (then it goes back to MENU).
struct Arrival {
  std::optional<PostingHandOff> handOff;
  std::string refusal;
};
Arrival CheckArrival(const SharedCommon& block);

// Why the hand-off's values are refused, or "": record number, entry
// mode, banks, period with its suffix and period in the year, the year
// suffixes, the sales-history field for the period's year and the station's
// work-file suffix.
std::string CheckHandOffValues(const PostingHandOff& h, const std::string& workFileSuffix);

// Why the customer record the hand-off names is refused, or "": it must be
// on file (nullopt: it is not), not deleted, and carry the handed-over code.
std::string CheckHandOffCustomer(const PostingHandOff& h, const std::optional<customers::CustomerRecord>& customer);

// The sales-history field (30, 31, 32) of a fiscal period's year, 0 outside
// periods 1 to 36.
int SalesHistoryFieldOf(int period);

}  // namespace hal::hixe
