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
constexpr int kBoxInside = 30;

void ShowHelp(const std::string& help) {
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
    LookupFieldArgs a = CustomerCodeLookup(field.row, field.column, kNameColumn, field.headings, spare);
    a.descriptionRow = kBoxRow;
    a.upperCaseInput = true;
    a.blankAllowed = true;
    a.contextCode = "AR";
    a.codeText = Fit(code, customers::kCustomerCodeWidth);
    a.mainFirst = field.mainFirst;
    a.overflowFirst = field.overflowFirst;
    if (!first) {
      a.mainPosition = static_cast<float>(a.mainLast);
      a.overflowPosition = static_cast<float>(a.overflowLast);
    }
    const customers::CustomerWalkRange range{field.mainFirst, field.overflowFirst, {a.overflowLast, a.mainLast}};
    LookupField(a);
    screen::PrintAt(kBoxRow, kBoxColumn, std::string(kBoxInside + 2, ' '));
    code = Fit(a.codeText, customers::kCustomerCodeWidth);
    if (a.exitKey == Common().KeyEsc) return a.exitKey;
    const bool blank = runtime::IsBlank(code);
    std::optional<customers::WalkedCustomer> found;
    if (blank) {
      found = first ? customers::FirstCustomerWhere(range, customers::IsLiveBillTo)
                    : customers::LastCustomerWhere(range, customers::IsLiveBillTo);
    } else if ((a.fromMain || a.fromOverflow) && a.recordNumber >= 2) {
      customers::CustomerRecord c = customers::ReadCustomer(a.recordNumber);
      if (customers::IsLiveBillTo(c) && (first || c.BillToCode >= field.notBelow))
        found = customers::WalkedCustomer{code, a.recordNumber, static_cast<int>(a.mainPosition),
                                          static_cast<int>(a.overflowPosition), std::move(c)};
    }
    if (!found) {
      screen::Beep();
      ShowHelp("");
      PressSpace(field.refusal, kHelpRow, Common().ShadowColour);
      code.clear();
      continue;
    }
    taken.code = found->customer.BillToCode;
    taken.typed = !blank;
    taken.mainPosition = found->mainPosition;
    taken.overflowPosition = found->overflowPosition;
    return a.exitKey;
  }
}

}  // namespace hal::lookup
