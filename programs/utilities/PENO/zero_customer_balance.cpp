// Zeroing one bill-to customer's balance (menu item 4): its Balance, ledger
// chain and relink tail become 0 and every ledger posting of the bill-to
// code is marked removed (type 9).
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/lookup/customer_code_lookup.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/customer_locks.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/screen_io/messages.h"
#include "platform/screen/screen.h"
#include "programs/utilities/PENO/customer_patch.h"
#include "programs/utilities/PENO/explanation_screen.h"
#include "programs/utilities/PENO/peno_messages.h"
#include "programs/utilities/PENO/peno_state.h"
#include "programs/utilities/PENO/peno_steps.h"
#include "programs/utilities/PENO/utilities.h"

namespace hal::peno {

namespace {

constexpr int kCodeRow = 12;
constexpr int kRemovedPosting = 9;

// The bill-to code prompt over the customer index; gives back the code
// (trimmed on the left), the record found (0 when none) and the key.
struct CodeAnswer {
  std::string code;
  int recordNumber = 0;
  std::string key;
};

CodeAnswer AskBillToCode(std::string& code) {
  std::vector<std::string> spare;
  LookupFieldArgs a = lookup::CustomerCodeLookup(
      kCodeRow, 32, 41, {Text(kHeadingShip), Text(kHeadingName), Text(kHeadingBill), Text(kEnterCustomerCode)}, spare);
  a.upperCaseInput = true;
  // Enter on an empty field hands the empty code back, which asks again.
  a.blankAllowed = true;
  a.codeText = Fit(code, customers::kCustomerCodeWidth);
  a.contextCode = "AR";
  LookupField(a);
  code = a.codeText;
  const size_t first = a.codeText.find_first_not_of(' ');
  return {first == std::string::npos ? "" : a.codeText.substr(first), a.recordNumber, a.exitKey};
}

void MarkPostingsRemoved(const std::string& billToCode) {
  records::DataFile ledger = records::OpenLedgerFile(steps::kZeroBalance);
  const auto& layout = records::LedgerEntryLayout();
  const int count = records::LedgerEntryCount(ledger);
  for (int n = 2; n <= count + 1; ++n) {
    std::string bytes = ledger.Read(n);
    if (layout.Text(bytes, "BillToCode") != billToCode) continue;
    layout.SetNumber(bytes, "PostingTypeCode", kRemovedPosting);
    ledger.Write(n, bytes);
  }
}

void ZeroBalanceOf(int recordNumber, const std::string& billToCode) {
  const SharedCommon& c = Common();
  screen::Color(c.NormalColour, c.BackColour);
  screen::PrintAt(18, 23, Text(kWorkingOnCustomer) + " [" + billToCode + "]");
  screen::PrintAt(19, 23, Text(kBeepWhenFinished));
  records::WithLocks({customers::CustomerFileTarget()}, [&] {
    PatchCustomer(recordNumber, {{"Balance", "LedgerChainHead", "RelinkTail"}});
  });
  // The ledger is patched without a lock of its own, after the customer.
  MarkPostingsRemoved(billToCode);
  customers::OpenCustomerFile();
}

}  // namespace

void ZeroCustomerBalance() {
  errors::EnterStep(steps::kZeroBalance);
  ShowExplanation(Utility::kZeroCustomerBalance);
  screen::PrintAt(kCodeRow, 12, Text(kEnterBillToCode));
  std::string code;
  for (;;) {
    const CodeAnswer answer = AskBillToCode(code);
    if (answer.key == Common().KeyEsc || Fit(answer.code, 6) == "END   ") break;
    if (!answer.key.empty() || answer.recordNumber <= 0 || answer.code.empty()) continue;
    const customers::CustomerRecord customer = customers::ReadCustomer(answer.recordNumber);
    if (customer.ShipToCode != customer.BillToCode) {
      screen::Beep();
      PressSpace("'" + answer.code + Text(kNotABillTo), 24, Common().ShadowColour);
      continue;
    }
    if (ConfirmUtility(Utility::kZeroCustomerBalance) == "Y") ZeroBalanceOf(answer.recordNumber, customer.BillToCode);
    break;
  }
  BeepFinished(Utility::kZeroCustomerBalance);
}

}  // namespace hal::peno
