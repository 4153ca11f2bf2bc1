/*
 * Prepares the arguments of a customer code prompt and, for prompts that ask for a first and a
 * last code, turns the field's outcome into a customer and narrows the second prompt. The
 * arguments come from CustomerCodeLookup; LiveBillToOf reads them once the field has run,
 * WalkStartAfter takes the customer it gives, and StartWalksAt writes the result into the
 * arguments of the last code. The list bounds in LookupFieldArgs are the state they share.
 */
#include "lib/lookup/customer_code_lookup.h"

#include <algorithm>

#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "platform/runtime/string_functions.h"

namespace hal::lookup {

LookupFieldArgs CustomerCodeLookup(int fieldRow, int fieldColumn, int nameColumn,
                                   const CustomerBrowseHeadings& headings, std::vector<std::string>& spare) {
  const index::TwoListCounts counts = customers::ReadIndexCounts();
  spare.assign(2, "");
  LookupFieldArgs a;
  a.keyWidth = customers::kCustomerCodeWidth;
  a.key2Width = 0;
  a.fileNumber = customers::kCustomerIndex.Walked();
  a.spareArray = &spare;
  a.mainFirst = 1;
  a.overflowFirst = 1;
  a.mainLast = counts.sortedCount;
  a.overflowLast = counts.overflowCount;
  a.fieldRow = fieldRow;
  a.fieldColumn = fieldColumn;
  a.descriptionRow = fieldRow;
  a.descriptionColumn = nameColumn;
  a.dataFile = customers::kCustomerFile;
  const auto& name = customers::CustomerLayout().FieldNamed("CustomerName");
  const auto& billTo = customers::CustomerLayout().FieldNamed("BillToCode");
  a.descriptionWidth = static_cast<int>(name.width);
  a.descriptionOffset = static_cast<int>(name.offset);
  a.fieldDisplayWidth = customers::kCustomerCodeWidth;
  a.mainEntries = counts.sortedCount;
  a.overflowEntries = counts.overflowCount;
  a.layout.column2 = {customers::kCustomerFile, static_cast<int>(billTo.offset), static_cast<int>(billTo.width),
                      "", 6, ""};
  a.layout.keyHeading = headings.code;
  a.layout.column1Heading = headings.name;
  a.layout.column2Heading = headings.billTo;
  a.layout.column3Heading = "";
  a.layout.promptText = headings.prompt;
  return a;
}

std::optional<customers::WalkedCustomer> LiveBillToOf(const LookupFieldArgs& a,
                                                      customers::WalkDirection blankWalk) {
  const std::string code = runtime::Fit(a.codeText, customers::kCustomerCodeWidth);
  if (runtime::IsBlank(code)) {
    // The inner pair holds the overflow end before the main end, the reverse of the two first
    // positions ahead of it.
    const customers::CustomerWalkRange range{a.mainFirst, a.overflowFirst, {a.overflowLast, a.mainLast}};
    return blankWalk == customers::WalkDirection::kForward
               ? customers::FirstCustomerWhere(range, customers::IsLiveBillTo)
               : customers::LastCustomerWhere(range, customers::IsLiveBillTo);
  }
  // A typed code counts only when a list flag says the lookup found it; a record number below 2 is
  // refused before the read.
  if (!(a.fromMain || a.fromOverflow) || a.recordNumber < 2) return std::nullopt;
  customers::CustomerRecord c = customers::ReadCustomer(a.recordNumber);
  if (!customers::IsLiveBillTo(c)) return std::nullopt;
  return customers::WalkedCustomer{code, a.recordNumber, static_cast<int>(a.mainPosition),
                                   static_cast<int>(a.overflowPosition), std::move(c)};
}

WalkStart WalkStartAfter(const customers::WalkedCustomer& first) {
  // Main position 5 gives 4; positions 1 and 0 both give 0.
  return {std::max(first.mainPosition - 1, 0), std::max(first.overflowPosition - 1, 0)};
}

void StartWalksAt(LookupFieldArgs& a, const WalkStart& start) {
  a.mainFirst = start.mainFirst;
  a.overflowFirst = start.overflowFirst;
  // The cursors are taken from the ends of the lists, so mainLast and overflowLast must be set
  // before this call.
  a.mainPosition = static_cast<float>(a.mainLast);
  a.overflowPosition = static_cast<float>(a.overflowLast);
}

}  // namespace hal::lookup
