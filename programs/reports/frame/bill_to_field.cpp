#include "programs/reports/frame/bill_to_field.h"

#include <optional>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/lookup/customer_code_lookup.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_walk.h"
#include "lib/screen_io/messages.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"

namespace hal::reports {

namespace {

constexpr int kBoxRow = 23;
constexpr int kBoxColumn = 25;
constexpr int kNameColumn = 26;
constexpr int kBoxInside = 30;

void ShowBox(const std::string& help) {
  ParameterScreen::ShowHelp(help);
  screen::PrintAt(kBoxRow, kBoxColumn, "[" + std::string(kBoxInside, ' ') + "]");
}

}  // namespace

std::string AskBillTo(const ParameterScreen& form, int field, RangeEnd end, const BillToFieldTexts& texts,
                      const std::string& start, int mainFirst, int overflowFirst, const std::string& notBelow,
                      BillToAnswer& answer) {
  const bool first = end == RangeEnd::kFirst;
  std::string code = start;
  for (;;) {
    ShowBox(texts.help);
    std::vector<std::string> spare;
    LookupFieldArgs a = lookup::CustomerCodeLookup(form.ScreenRow(field), form.AnswerColumn(field), kNameColumn,
                                                   {texts.shipHeading, texts.nameHeading, texts.billHeading,
                                                    texts.prompt},
                                                   spare);
    a.descriptionRow = kBoxRow;
    a.upperCaseInput = true;
    a.blankAllowed = true;
    a.contextCode = "AR";
    a.codeText = Fit(code, customers::kCustomerCodeWidth);
    a.mainFirst = mainFirst;
    a.overflowFirst = overflowFirst;
    if (!first) {
      a.mainPosition = static_cast<float>(a.mainLast);
      a.overflowPosition = static_cast<float>(a.overflowLast);
    }
    const customers::CustomerWalkRange range{mainFirst, overflowFirst, {a.overflowLast, a.mainLast}};
    LookupField(a);
    screen::PrintAt(kBoxRow, kBoxColumn, std::string(kBoxInside + 2, ' '));
    code = Fit(a.codeText, customers::kCustomerCodeWidth);
    if (a.exitKey == Common().KeyEsc) return a.exitKey;
    const bool blank = runtime::IsBlank(code);
    std::optional<customers::WalkedCustomer> taken;
    if (blank) {
      taken = first ? customers::FirstCustomerWhere(range, customers::IsLiveBillTo)
                    : customers::LastCustomerWhere(range, customers::IsLiveBillTo);
    } else if ((a.fromMain || a.fromOverflow) && a.recordNumber >= 2) {
      customers::CustomerRecord c = customers::ReadCustomer(a.recordNumber);
      if (customers::IsLiveBillTo(c) && (first || c.BillToCode >= notBelow))
        taken = customers::WalkedCustomer{code, a.recordNumber, static_cast<int>(a.mainPosition),
                                          static_cast<int>(a.overflowPosition), std::move(c)};
    }
    if (!taken) {
      screen::Beep();
      ParameterScreen::ShowHelp("");
      PressSpace(texts.refusal, 24, Common().ShadowColour);
      code.clear();
      continue;
    }
    answer.code = taken->customer.BillToCode;
    answer.typed = !blank;
    answer.mainPosition = taken->mainPosition;
    answer.overflowPosition = taken->overflowPosition;
    return a.exitKey;
  }
}

}  // namespace hal::reports
