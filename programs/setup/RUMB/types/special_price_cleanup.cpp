/*
 * Settles the special prices of customer types that are no longer on pricing base "7". Each type
 * in base7 is looked up in the saved rows; when its row is gone or has another base, its prices
 * are marked deleted or moved to a type still on base "7". Both go through RekeyTypeRows, which
 * overwrites the bill-to code in place, so the record count stays the same and one
 * specialPriceCount serves every pass.
 */
#include "programs/setup/RUMB/types/special_price_cleanup.h"

#include <algorithm>
#include <cmath>

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/input/edit_field.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/screen_io/messages.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/setup/RUMB/code_table_files.h"
#include "programs/setup/RUMB/rumb_state.h"
#include "programs/setup/RUMB/types/types_locations.h"

namespace hal::rumb {

namespace {

constexpr int kMessageUsedToBe = 12;
constexpr int kMessageWillDelete = 13;
constexpr int kMessageAskDelete = 14;
constexpr int kMessageDeleting = 15;
constexpr int kMessageNewType = 16;

void BlankRow(int row) {
  screen::Color(Common().NormalColour, Common().BackColour);
  screen::PrintAt(row, 1, std::string(79, ' '));
}

// Asks on row 20 for the base-"7" type to move the prices to; only such a
// type ends the question.
int AskNewType(const std::vector<std::string>& saved) {
  // Needs at least one base-"7" row in saved, or no answer could end the loop; the caller checks
  // this first.
  ShowAtRowCol(20, 5, Message(kMessageNewType));
  while (true) {
    ExitKeys exitKeys = ExitKeys::kIgnored;
    std::string key, text;
    EditField(20, 25, 2, false, true, false, Masking::kShown, exitKeys, 2, key, text);
    const double value = runtime::Val(text);
    // Range and wholeness are settled before the row is indexed: with 5 types saved, 0, 2.5 and 6
    // beep, while 3 looks at saved[2].
    if (value >= 1 && value <= static_cast<double>(saved.size()) && value == std::floor(value)) {
      const int n = static_cast<int>(value);
      if (IsBase7Row(saved[static_cast<size_t>(n - 1)])) return n;
    }
    screen::Beep();
  }
}

}  // namespace

bool IsBase7Row(const std::string& row) {
  return records::CustomerTypeLayout().Text(row, "PricingBase") == "7";
}

int RekeyTypeRows(const records::DataFile& prices, const std::string& fromKey, const std::string& toKey,
                  int specialPriceCount) {
  return errors::Guard(loc::kChangeSpecialPrices, [&] {
    files::RecordFile& file = prices.Records();
    // Held while swept, so that a price another station changes meanwhile
    // is not written back over with the old one.
    return records::WithLocks({TargetAt(prices, loc::kChangeSpecialPrices)}, [&] {
      int changed = 0;
      std::string record;
      // Prices start at record 2, so a count of 3 sweeps records 2 to 4 and a count of 0 none.
      for (int n = 2; n <= specialPriceCount + 1; ++n) {
        file.ReadInto(n, record);
        const records::Layout<records::SpecialPriceRecord>& layout = records::SpecialPriceLayout();
        // Both codes must match: a price with the same bill-to code but another ship-to code is
        // left alone.
        if (layout.Text(record, "ShipToCode") != records::kTypeRowShipTo) continue;
        if (layout.Text(record, "BillToCode") != fromKey) continue;
        layout.SetText(record, "BillToCode", toKey);
        file.Write(n, record);
        ++changed;
      }
      return changed;
    });
  });
}

void FixBase7SpecialPrices(const records::DataFile& prices, const std::vector<Base7Type>& base7,
                           const std::vector<std::string>& saved, int specialPriceCount) {
  const bool anyBase7 = std::any_of(saved.begin(), saved.end(), IsBase7Row);
  for (const Base7Type& type : base7) {
    const int t = type.number;
    const std::string key = records::TypeRowBillTo(t);
    // A number outside the saved rows counts as no longer on base "7"; the range test must come
    // before the index.
    if (t >= 1 && static_cast<size_t>(t) <= saved.size() && IsBase7Row(saved[static_cast<size_t>(t - 1)]))
      continue;
    screen::Beep();
    ShowAtRowCol(17, 5, runtime::Using(Message(kMessageUsedToBe), {t, runtime::RTrim(type.description)}));
    std::string answer;
    // With no base-"7" type left there is nowhere to move the prices, so the user gets a notice
    // instead of a choice.
    if (!anyBase7) {
      PressSpace(Message(kMessageWillDelete), 18, 0);
      answer = "Y";
    } else {
      int column = 5;
      YesNoPrompt(Message(kMessageAskDelete), 18, column, true, answer, 0);
    }
    if (answer == "Y") {
      ShowAtRowCol(20, 5, runtime::Using(Message(kMessageDeleting), {t}));
      RekeyTypeRows(prices, key, std::string(records::kDeletedCode6), specialPriceCount);
    } else {
      // The target is on base "7" in saved, so the loop skips that type and the moved prices are
      // not asked about again.
      const int target = AskNewType(saved);
      RekeyTypeRows(prices, key, records::TypeRowBillTo(target), specialPriceCount);
    }
    BlankRow(20);
  }
  BlankRow(17);
}

}  // namespace hal::rumb
