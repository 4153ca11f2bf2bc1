/*
 * Edits the customer types in one pass: the rows are read under a lock, the base-7 types among
 * them noted, the grid run, and the result written back. The grid's field rules are closures that
 * share one pair of flags, so what is decided before a field is edited also steers its validation
 * and the choice of the next field. Saving rewrites the table first, then settles the special
 * prices of types that left base 7. If a saved type has base 7, control leaves for BLEV from
 * inside the save; otherwise the list can be printed.
 */
#include "programs/setup/RUMB/types/types_setup.h"

#include <algorithm>
#include <memory>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/number_texts.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/close_all_files.h"
#include "lib/errors/error_handler.h"
#include "lib/frame/frame.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/counted_table.h"
#include "lib/screen_io/messages.h"
#include "platform/core/bytes.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/setup/RUMB/code_table_files.h"
#include "programs/setup/RUMB/code_table_lists.h"
#include "programs/setup/RUMB/rumb_state.h"
#include "programs/setup/RUMB/work_file.h"
#include "lib/grids/draw_border.h"
#include "programs/setup/RUMB/types/special_price_cleanup.h"
#include "programs/setup/RUMB/types/types_locations.h"

namespace hal::rumb {

namespace b = hal::bytes;

namespace {

// Indexes into the grid's cells, starting at 1. The order matters: ZeroFields clears a run up to
// kDiscount3, and the next-field rule compares against kPriceLevel as the last field.
enum TypeField {
  kDescription = 1,
  kPricingBase,
  kDiscount1,
  kSalesOver1,
  kDiscount2,
  kSalesOver2,
  kDiscount3,
  kPriceLevel
};

constexpr int kMessagePrint = 1;
constexpr int kMessageSaving = 9;
constexpr int kMessageBase = 10;
constexpr int kMessageRemember = 11;
constexpr int kMessageLoadingBlev = 17;
constexpr size_t kDescriptionWidth = 12;
constexpr double kMostSales = 99999999;

// The two flags of the field rules: this field is not edited; the rest of
// the row is not edited.
struct TypeRuleFlags {
  // Decided anew before each field and cleared when the next field is chosen.
  bool skipField = false;
  // Lasts across fields until the description or the pricing base is come to again, because a new
  // base may open the fields it closed.
  bool zeroRest = false;
};

// Spaces around the digit are ignored; empty input and two digits such as "07" are refused.
bool IsDigitIn(const std::string& input, char low, char high) {
  const std::string t = runtime::RTrim(runtime::LTrim(input));
  return t.size() == 1 && t[0] >= low && t[0] <= high;
}

// The size check lets a row with too few cells count as not base 7.
bool Base7Cells(const std::vector<std::string>& cells) {
  return cells.size() > kPricingBase && cells[kPricingBase] == "7";
}

const std::string& Base(const CodeTableGridEditor& grid) { return grid.cells[kPricingBase]; }

// Fields `from` to 7 become 0; with `priceLevelToo` the price level "0".
void ZeroFields(CodeTableGridEditor& grid, int from, bool priceLevelToo) {
  for (int f = from; f <= kDiscount3; ++f) grid.StoreValue(f, 0);
  if (priceLevelToo) grid.cells[kPriceLevel] = "0";
}

// Returns true when the field is passed over. The zeros go into the cells at once, but the input
// is stored afterwards, so it is set to "0" as well or the old value would come back. Base 2, for
// example, asks the first discount, skips the first threshold and zeroes everything up to the
// third discount, leaving the price level to be asked; base 3 zeroes that too and sets zeroRest.
bool TypesPreEdit(CodeTableGridEditor& grid, TypeRuleFlags& flags, int field, std::string& input) {
  flags.skipField = false;
  if (field == kDescription || field == kPricingBase) flags.zeroRest = false;
  const std::string& base = Base(grid);
  switch (field) {
    case kDiscount1:
      if (base == "1" || base == "7") {
        flags.skipField = flags.zeroRest = true;
        ZeroFields(grid, kDiscount1, true);
        if (base == "1") input = "0";  // base 7 keeps its integer as the input
      }
      break;
    case kSalesOver1:
      if (base == "2" || base == "3") {
        flags.skipField = true;
        flags.zeroRest = base == "3";
        ZeroFields(grid, kSalesOver1, base == "3");
        input = "0";
      }
      break;
    case kDiscount2:
      // A threshold of 0 ends the scale: no later discount can apply, so the remaining ones are
      // cleared and only the price level is left to ask. The two cases below follow the same rule
      // one step further on.
      if (grid.CellValue(kSalesOver1) == 0) {
        flags.skipField = true;
        ZeroFields(grid, kDiscount2, false);
        input = "0";
      }
      break;
    case kSalesOver2:
      if (grid.CellValue(kDiscount2) == 0) {
        flags.skipField = true;
        ZeroFields(grid, kSalesOver2, false);
        input = "0";
      }
      break;
    case kDiscount3:
      if (grid.CellValue(kSalesOver2) == 0) {
        flags.skipField = true;
        ZeroFields(grid, kDiscount3, false);
        input = "0";
      }
      break;
    default: break;
  }
  return flags.skipField || flags.zeroRest;
}

// Discounts and thresholds may not fall from one step to the next, though they may be equal. After
// a first discount of 5, a second of 3 is refused and 5 or 6 is taken.
bool ValidTypeInput(CodeTableGridEditor& grid, int field, const std::string& input) {
  const double v = runtime::Val(input);
  switch (field) {
    case kPricingBase:
      if (!IsDigitIn(input, '1', '7')) return false;
      // Shown whenever a 7 is confirmed, also when an existing 7 is merely kept, and it waits for
      // a key.
      if (runtime::RTrim(runtime::LTrim(input)) == "7") PressSpace(Message(kMessageRemember), 24, 0);
      return true;
    // With base 7 the field holds an integer and no percentage, so the range 0 to 100 does not
    // apply.
    case kDiscount1: return Base(grid) == "7" || (v >= 0 && v <= 100);
    case kSalesOver1: return v >= 0 && v <= kMostSales;
    case kDiscount2: return v >= grid.CellValue(kDiscount1);
    // 0 is accepted below the first threshold because it means there is no further step.
    case kSalesOver2: return (v == 0 || v >= grid.CellValue(kSalesOver1)) && v <= kMostSales;
    case kDiscount3: return v >= grid.CellValue(kDiscount2);
    case kPriceLevel: return IsDigitIn(input, '0', '4');
    default: return true;
  }
}

// The pricing bases under the grid: a box on rows 14 to 23.
void DrawPricingBases() {
  grids::DrawBorder(14, 8);
  screen::Color(Common().HighlightFore, Common().HighlightBack);
  screen::PrintAt(15, 4, Message(kMessageBase));
  screen::Color(Common().NormalColour, Common().BackColour);
  const std::vector<std::string>& bases = Rumb().texts.pricingBases;
  // Entry 0 is passed over so that the index equals the base: base 1 stands on row 16 and base 7
  // on row 22.
  for (size_t i = 1; i < bases.size() && i <= 7; ++i)
    screen::PrintAt(15 + static_cast<int>(i), 8, bases[i]);
}

bool DescriptionBlank(const std::string& row) {
  return runtime::LTrim(row.substr(0, std::min(row.size(), kDescriptionWidth))).empty();
}

void BlankRows(int from, int to) {
  screen::Color(Common().NormalColour, Common().BackColour);
  for (int row = from; row <= to; ++row) screen::PrintAt(row, 1, std::string(79, ' '));
}

}  // namespace

GridUse TypesGridUse(const catalogue::Catalogue& cat) {
  GridUse use;
  use.limits = kTypesLimits;
  use.layout = LoadGridLayout(cat, 2);
  use.showRowNumber = true;
  use.pageItem = 2;
  // Held by shared pointer because the closures outlive this function and must all see the same
  // flags, even after the grid use is moved.
  auto flags = std::make_shared<TypeRuleFlags>();
  use.rules.preEdit = [flags](CodeTableGridEditor& grid, int field, std::string& input) {
    // ZeroFields has already put "0" in the price level, so it is passed over as it stands.
    if (field == kPriceLevel && flags->zeroRest) {
      flags->skipField = false;
      return true;
    }
    return TypesPreEdit(grid, *flags, field, input);
  };
  // A field the rules skipped holds the zero they gave it: that counts as
  // valid even where the rule of the field would refuse it (a second
  // discount below the first), else the row could never be left.
  use.rules.validate = [flags](CodeTableGridEditor& grid, int field, const std::string& input) {
    return flags->skipField || flags->zeroRest || ValidTypeInput(grid, field, input);
  };
  // A skipped field jumps straight to the price level, since everything between was zeroed. From
  // the price level it is always one further, which ends the row.
  use.rules.nextField = [flags](CodeTableGridEditor&, int field) {
    const bool skipped = flags->skipField || flags->zeroRest;
    flags->skipField = false;
    return skipped && field < kPriceLevel ? static_cast<int>(kPriceLevel) : field + 1;
  };
  use.rules.store = [](CodeTableGridEditor& grid, int field, const std::string& input) {
    if (field == kDiscount1 && Base7Cells(grid.cells)) {
      // A base-7 type keeps an integer of the pricing programs here.
      grid.cells[kDiscount1] = b::MkI(runtime::CInt(runtime::Val(input))) + "  ";
      return;
    }
    grid.StoreCell(field, input);
  };
  // The counterpart of the store rule: the two bytes are read back as an integer, so 1234 passes
  // through an edit of the row unchanged. Read as a discount they would be lost.
  use.rules.inputText = [](CodeTableGridEditor& grid, int field) {
    if (field == kDiscount1 && Base7Cells(grid.cells))
      return IntText(b::GetI16(grid.cells[kDiscount1], 0), grid.use.layout.fields[kDiscount1].maxLength);
    return grid.CellInputText(field);
  };
  use.rules.hideCell = [](const std::vector<std::string>& cells, int field) {
    return Base7Cells(cells) && (field == kDiscount1 || field == kDiscount2 || field == kDiscount3);
  };
  use.rules.afterDraw = [](CodeTableGridEditor&) { DrawPricingBases(); };
  return use;
}

std::vector<Base7Type> Base7Types(const std::vector<std::string>& rows) {
  std::vector<Base7Type> out;
  for (size_t i = 0; i < rows.size(); ++i)
    if (IsBase7Row(rows[i]))
      out.push_back({static_cast<int>(i + 1), b::GetText(rows[i], 0, kDescriptionWidth)});
  return out;
}

// The order counts: the table is rewritten and reopened before any special price changes, and the
// transfer comes last because nothing after it runs.
std::vector<std::string> SaveTypes(const std::vector<std::string>& rows, const std::vector<Base7Type>& base7,
                                   records::DataFile& table) {
  screen::PrintAt(24, 1, CenterText(Message(kMessageSaving)));
  std::vector<std::string> kept;
  // Type codes are row numbers, so dropping a blank row moves each later type down by one.
  for (const std::string& row : rows)
    if (!DescriptionBlank(row)) kept.push_back(Fit(row, records::kTypeRecordLength));
  if (kept.size() > static_cast<size_t>(kTypesLimits.maxRows)) kept.resize(kTypesLimits.maxRows);
  errors::Guard(loc::kSaveTypes, [&] { RewriteTable(records::kTypesFile, loc::kSaveTypes, kept); });
  table = OpenTypesFile(loc::kReopenTypes);
  const records::DataFile prices = OpenSpecialPriceFile(loc::kOpenSpecialPrices);
  const int specialPrices = prices.Count();
  const bool anyBase7 = std::any_of(kept.begin(), kept.end(), IsBase7Row);
  // Clears the pricing bases box and the saving message before the clean-up writes its questions
  // there.
  BlankRows(14, 24);
  FixBase7SpecialPrices(prices, base7, kept, specialPrices);
  if (anyBase7) {
    // Files are closed and the work file deleted before the transfer, as RUMB does not resume
    // here.
    errors::Guard(loc::kLeaveForBlev, [] {
      CloseAllFiles();
      DeleteWorkFile();
    });
    frame::Leave("BLEV", Message(kMessageLoadingBlev), "RUMB" + Common().ProgramSuffix);
  }
  return kept;
}

void EditTypesGrid() {
  GridUse use = TypesGridUse(catalogue::ProgramCatalogue());
  records::DataFile table = OpenTypesFile(loc::kLoadTypes);
  // The lock covers only the read, so the rows come from one state of the table.
  std::vector<std::string> rows = errors::Guard(loc::kLoadTypes, [&] {
    return records::WithLocks({table.Target()}, [&] { return table.Rows(); });
  });
  // Closed while the user edits, so that another station's save of the
  // table does not wait on this one; the save opens it again.
  table.Close();
  // Must be taken before the rows are moved into the grid, and from the state before editing, as
  // the clean-up compares it with the saved rows.
  const std::vector<Base7Type> base7 = Base7Types(rows);
  CodeTableGridEditor grid(std::move(use), std::move(rows));
  grid.Run();
  // Does not return when a saved type has base 7; the report question and the final close below
  // are then not reached.
  const std::vector<std::string> saved = SaveTypes(grid.Rows(), base7, table);
  int column = 0;
  YesNoPrompt(Message(kMessagePrint), 24, column, true, Rumb().printAnswer, 0);
  if (Rumb().printAnswer == "Y") {
    // Decoded from the rows as saved, so the list shows the new numbering without the blank rows.
    std::vector<records::CustomerTypeRecord> types;
    for (const std::string& row : saved) types.push_back(records::CustomerTypeRecord::Decode(row));
    PrintTypesList(types);
  }
  table.Close(loc::kCloseTypes);
}

}  // namespace hal::rumb
