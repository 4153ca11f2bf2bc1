/*
 * Asks for an entry's invoice number and comment on screen row 24. A typed number is trimmed,
 * right-aligned and looked up in the customer's chain under file locks, and the question repeats
 * until the number is accepted or the operator escapes. The comment prompt then starts from the
 * customer code and that number. Texts come from the message list by number, and each prompt
 * clears the row when it is done.
 */
#include "programs/posting/HIXE/entry_prompts.h"

#include "lib/common/shared_common.h"
#include "lib/records/ledger/ledger_chain.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/ledger/posting_customer.h"
#include "lib/records/lock_order.h"
#include "lib/screen_io/messages.h"
#include "lib/switch_field/edit_switch_field.h"
#include "platform/screen/screen.h"

namespace hal::hixe {
const std::string& Message(const Messages& messages, size_t number) {
  // Static, so that the returned reference stays valid after the call. Otherwise the reference
  // points into the caller's list and lasts only as long as that element.
  static const std::string none;
  return number >= 1 && number <= messages.size() ? messages[number - 1] : none;
}

namespace {

void ClearRow24() {
  screen::Color(Common().NormalColour, Common().BackColour);
  screen::PrintAt(24, 1, std::string(screen::kCols, ' '));
}

std::string TrimmedRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

bool InvoiceOnFile(const records::DataFile& ledger, const records::DataFile& customers, int customerRecord,
                   const std::string& number) {
  return records::WithLocks({customers.Target(), ledger.Target()}, [&] {
    const customers::CustomerRecord customer = records::ReadPostingCustomer(customers, customerRecord);
    return records::FindInvoiceInChain(ledger, customer, number, Common().MarketCode).found;
  });
}

std::optional<std::string> AskInvoiceNumber(const records::DataFile& ledger, const records::DataFile& customers,
                                            int customerRecord, const std::string& customerCode,
                                            const Messages& messages) {
  for (;;) {
    screen::Color(Common().NormalColour, Common().BackColour);
    screen::PrintAt(24, 23, Message(messages, 1));
    // Declared inside the loop, so a refused number is not offered again and each attempt starts
    // blank.
    std::string key, value;
    EditSwitchField(24, 52, 6, true, false, false, false, true, 6, "", key, value);
    const std::string trimmed = TrimmedRight(value);
    ClearRow24();
    // Tested before the text, so Escape abandons the prompt even when a number has been typed.
    if (key == Common().KeyEsc) return std::nullopt;
    // Any other exit key counts as Enter.
    if (trimmed.empty()) {
      // An empty string means accepted without a number; callers must tell it apart from nullopt,
      // which means abandoned.
      if (customerCode == records::kCashCustomerCode) return std::string();
      continue;
    }
    const std::string number = records::RightAlignedText(trimmed, 6);
    if (InvoiceOnFile(ledger, customers, customerRecord, number)) {
      PressSpace(Message(messages, 2), 24, 0);
      continue;
    }
    return number;
  }
}

std::string AskComment(const std::string& customerCode, const std::string& invoiceNumber, const Messages& messages) {
  ClearRow24();
  screen::PrintAt(24, 17, Message(messages, 3));
  std::string comment = customerCode + " inv ";
  size_t first = invoiceNumber.find_first_not_of(' ');
  // "ACME" and "  2005" give "ACME inv 2005". A blank or empty number has no first character, and
  // substr at npos would throw, so the text then ends after " inv ".
  if (first != std::string::npos) comment += invoiceNumber.substr(first);
  std::string key;
  EditSwitchField(24, 32, 30, false, false, false, false, false, 30, "", key, comment);
  ClearRow24();
  return comment;
}

}  // namespace hal::hixe
