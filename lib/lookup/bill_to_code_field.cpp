/*
 * Asks for one end of a bill-to code range and repeats until a live bill-to customer is taken or
 * Esc is pressed. Each round draws the help line and name box, runs LookupField and looks the
 * answer up with LiveBillToOf; a refusal empties the code and starts the next round.
 */
#include "lib/lookup/bill_to_code_field.h"

#include <optional>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_walk.h"
#include "lib/screen_io/messages.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"

namespace hal::lookup {

namespace {

constexpr int kHelpRow = 24;
constexpr int kBoxRow = 23;
constexpr int kBoxColumn = 25;
constexpr int kNameColumn = 26;
// With its brackets the box covers columns 25 to 56.
constexpr int kBoxInside = 30;

void ShowHelp(const std::string& help) {
  // The whole row is blanked first, as a centred text may be shorter than the one before.
  screen::PrintAt(kHelpRow, 1, std::string(80, ' '));
  if (!help.empty()) screen::PrintAt(kHelpRow, 1, CenterText(help));
}

}  // namespace

std::string AskBillToCode(const BillToCodeField& field, const std::string& start, TakenBillTo& taken) {
  const bool first = field.end == RangeEnd::kFirst;
  std::string code = start;
  for (;;) {
    ShowHelp(field.help);
    screen::PrintAt(kBoxRow, kBoxColumn, "[" + std::string(kBoxInside, ' ') + "]");
    std::vector<std::string> spare;
    // Built anew each round, since the lookup writes its answer into these arguments.
    LookupFieldArgs a = CustomerCodeLookup(field.row, field.column, kNameColumn, field.headings, spare);
    a.descriptionRow = kBoxRow;
    a.upperCaseInput = true;
    a.blankAllowed = true;
    a.contextCode = "AR";
    a.codeText = Fit(code, customers::kCustomerCodeWidth);
    if (first) {
      a.mainFirst = field.walkStart.mainFirst;
      a.overflowFirst = field.walkStart.overflowFirst;
    } else {
      StartWalksAt(a, field.walkStart);
    }
    LookupField(a);
    screen::PrintAt(kBoxRow, kBoxColumn, std::string(kBoxInside + 2, ' '));
    code = Fit(a.codeText, customers::kCustomerCodeWidth);
    // Tested before the code is judged, so Esc leaves even with an unusable code.
    if (a.exitKey == Common().KeyEsc) return a.exitKey;
    const bool blank = runtime::IsBlank(code);
    const std::optional<customers::WalkedCustomer> found =
        LiveBillToOf(a, first ? customers::WalkDirection::kForward : customers::WalkDirection::kBackward);
    // A typed last code below the first is refused too.
    if (!found || (!first && !blank && found->customer.BillToCode < field.notBelow)) {
      screen::Beep();
      ShowHelp("");
      PressSpace(field.refusal, kHelpRow, Common().ShadowColour);
      // The next round starts blank, not with the refused code.
      code.clear();
      continue;
    }
    // The code comes from the customer found, as a blank answer has none.
    taken.code = found->customer.BillToCode;
    taken.typed = !blank;
    taken.mainPosition = found->mainPosition;
    taken.overflowPosition = found->overflowPosition;
    taken.walkStartAfter = WalkStartAfter(*found);
    return a.exitKey;
  }
}

}  // namespace hal::lookup
