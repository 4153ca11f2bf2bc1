// What the memo and phone-log pop-ups work on: the customer (or vendor)
// account that the program has on the screen. In the program it is a
// typed value; the block carries it on as text in its PopupContext member:
// "@", the ledger ("AR" customers, "AP" vendors), the account code in 6,
// "@", the representative in 3, "@", the file number of the open customer
// file in 2 digits, "@", and the customer's record number right-aligned in
// 5; 22 characters. The customer maintenance program sets it while a
// customer on file is on the screen; other programs leave it empty.
#pragma once

#include <optional>
#include <string>

namespace hal::windows {

struct PopupContext {
  std::string ledger;       // "AR" or "AP"
  std::string accountCode;  // 6 characters
  std::string salesrep;     // 3 characters; "" when the context names only an account
  int fileNumber = 0;       // 1 to 99; 0 when the context names only an account
  int recordNumber = 0;     // the customer on the screen; 0 with no file number

  bool operator==(const PopupContext&) const = default;
};

// The block's text of a context; one without a file number is "@", the
// ledger and the code alone.
std::string PopupContextText(const PopupContext& context);

// The context that a block's text holds, or nothing when it names no
// account: the text must begin with "@AR" or "@AP" and go on after it (so
// "@SEARCH" and "@F12BACK", which the field editor and the field search
// hand each other, name none). The code is characters 4 to 9, padded.
// The representative, file number and record number are taken only from
// the whole form ("@" at 10, 14 and 17, and each number digits with blanks
// before them, the file number not 0); otherwise they stay "" and 0.
std::optional<PopupContext> PopupContextFromText(const std::string& text);

// The context in this program. Setting and clearing it also write the
// block's PopupContext, so that the block is handed on with it as it
// stands.
void SetPopupContext(const PopupContext& context);
void ClearPopupContext();
const std::optional<PopupContext>& CurrentPopupContext();

// Takes the context of the block the program was started with (at
// start-up, after the block has been read).
void TakePopupContextFromBlock();

}  // namespace hal::windows
