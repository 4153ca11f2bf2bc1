/*
 * Turns a pop-up context into the block's fixed-column text and back, and keeps the program's
 * current context in a function-local static. SetPopupContext and ClearPopupContext change the
 * static and the block's text together. TakePopupContextFromBlock only reads the block, so a text
 * that names no account empties the static but stays in the block.
 */
#include "lib/windows/popups_context.h"

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"

namespace hal::windows {

namespace {

constexpr size_t kWholeLength = 22;

std::optional<PopupContext>& Current() {
  static std::optional<PopupContext> context;
  return context;
}

// The number in `text` when it is digits with blanks before them, else -1.
int RightAlignedNumber(const std::string& text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return -1;
  int n = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    n = n * 10 + (text[i] - '0');
    // 99999 is the most that five columns hold; stopping here also keeps n from overflowing.
    if (n > 99999) return -1;
  }
  return n;
}

std::string TwoDigits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string PopupContextText(const PopupContext& context) {
  std::string text = "@" + Fit(context.ledger, 2) + Fit(context.accountCode, 6);
  if (context.fileNumber == 0) return text;
  return text + "@" + Fit(context.salesrep, 3) + "@" + FitRight(TwoDigits(context.fileNumber), 2) +
         "@" + FitRight(std::to_string(context.recordNumber), 5);
}

std::optional<PopupContext> PopupContextFromText(const std::string& text) {
  if (text.size() < 4 || text[0] != '@') return std::nullopt;
  if (text.compare(1, 2, "AR") != 0 && text.compare(1, 2, "AP") != 0) return std::nullopt;
  PopupContext c;
  c.ledger = text.substr(1, 2);
  c.accountCode = Fit(text.substr(3, 6), 6);
  // The length is tested first, so the indexes stay in range. "@ARACME01@HOU@04@   12" passes and
  // gives file 4, record 12.
  if (text.size() < kWholeLength || text[9] != '@' || text[13] != '@' || text[16] != '@') return c;
  const int fileNumber = RightAlignedNumber(text.substr(14, 2));
  const int recordNumber = RightAlignedNumber(text.substr(17, 5));
  // Both numbers are checked before anything more is stored, so the result is never half filled.
  if (fileNumber < 1 || recordNumber < 0) return c;
  c.salesrep = text.substr(10, 3);
  c.fileNumber = fileNumber;
  c.recordNumber = recordNumber;
  return c;
}

void SetPopupContext(const PopupContext& context) {
  Current() = context;
  Common().PopupContext = PopupContextText(context);
}

void ClearPopupContext() {
  Current().reset();
  Common().PopupContext = "";
}

const std::optional<PopupContext>& CurrentPopupContext() { return Current(); }

void TakePopupContextFromBlock() { Current() = PopupContextFromText(Common().PopupContext); }

}  // namespace hal::windows
