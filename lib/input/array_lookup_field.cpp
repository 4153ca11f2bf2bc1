#include "lib/input/array_lookup_field.h"

#include <algorithm>

#include "lib/common/shared_common.h"
#include "lib/input/edit_field.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

// The set-up program that maintains these tables: new codes are welcome.
const std::string kSetupContext = "RUMB";

int CommonLeadingCharacters(const std::string& a, const std::string& b, int most) {
  int n = 0;
  while (n < most && static_cast<size_t>(n) < a.size() && static_cast<size_t>(n) < b.size() &&
         a[static_cast<size_t>(n)] == b[static_cast<size_t>(n)]) {
    ++n;
  }
  return n;
}

struct Table {
  const std::vector<std::string>& elements;
  int count;
  int keyLength;

  const std::string& Element(int i) const {
    static const std::string kNone;
    return i >= 0 && static_cast<size_t>(i) < elements.size() ? elements[static_cast<size_t>(i)] : kNone;
  }
  std::string Code(int i) const { return Element(i).substr(0, static_cast<size_t>(keyLength)); }
  std::string Meaning(int i) const {
    const std::string& e = Element(i);
    return e.size() > static_cast<size_t>(keyLength) ? e.substr(static_cast<size_t>(keyLength)) : "";
  }
};

}  // namespace

void ArrayLookupField(const std::vector<std::string>& table, int tableCount, int meaningRow,
                      int meaningColumn, int fieldRow, int fieldColumn, int textWidth, int keyLength,
                      bool upperCaseInput, bool numericInput, bool blankAllowed, bool& found,
                      float& tablePosition, std::string& exitKey, std::string& codeText) {
  const SharedCommon& c = Common();
  const Table t{table, std::clamp(tableCount, 0, std::max(static_cast<int>(table.size()) - 1, 0)),
                keyLength};
  const std::string context = exitKey;
  exitKey.clear();
  std::string meaning;

  for (;;) {
    std::string key;
    ExitKeys exitKeys = ExitKeys::kEndInput;
    EditField(fieldRow, fieldColumn, keyLength, upperCaseInput, numericInput, false, Masking::kShown, exitKeys,
              keyLength, key, codeText);
    codeText = runtime::Fit(codeText, textWidth);
    found = false;

    // Where the text lies in the table.
    int below = 0;  // the last element whose code is below the text
    tablePosition = 0.5f;
    for (int i = 1; i <= t.count; ++i) {
      const std::string code = t.Code(i);
      if (codeText > code) {
        tablePosition = static_cast<float>(i) + 0.5f;
        below = i;
      } else if (codeText == code) {
        tablePosition = static_cast<float>(i);
        found = true;
        below = i;
        break;
      }
    }
    const bool blank = runtime::IsBlank(codeText);

    if (!key.empty() && key != c.KeyPrevRecord && key != c.KeyNextRecord) {
      exitKey = key;
      return;
    }
    bool done = false;
    if (key == c.KeyPrevRecord || key == c.KeyNextRecord) {
      int shown;
      if (key == c.KeyPrevRecord) {
        shown = found ? std::max(below - 1, 1) : blank ? t.count : below;
      } else {
        shown = blank ? 1 : std::min(below + 1, t.count);
      }
      codeText = t.Code(shown);
      meaning = t.Meaning(shown);
    } else if (blank && blankAllowed) {
      done = true;
    } else if (found) {
      meaning = t.Meaning(below);
      done = true;
    } else if (codeText.find('?') != std::string::npos) {
      done = true;
    } else if (context == kSetupContext) {
      found = false;
      done = true;
    } else {
      // Not in the table: offer the nearer of the codes around the text,
      // the lower one when both agree as far.
      const int lower = std::clamp(below, 1, std::max(t.count, 1));
      const int upper = std::clamp(below + 1, 1, std::max(t.count, 1));
      const int lowerRun = CommonLeadingCharacters(t.Code(lower), codeText, textWidth);
      const int upperRun = CommonLeadingCharacters(t.Code(upper), codeText, textWidth);
      const int nearest = upperRun > lowerRun ? upper : lower;
      codeText = t.Code(nearest);
      meaning = t.Meaning(nearest);
      screen::Beep();
    }
    if (meaningRow > 0) screen::PrintAt(meaningRow, meaningColumn, meaning);
    if (done) return;
  }
}

}  // namespace hal
