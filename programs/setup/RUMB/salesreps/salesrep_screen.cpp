/*
 * Runs the salesrep screen as a loop of three header steps (code, name, commission type), followed
 * by the commission grid or, for type 1, a single fixed row. The steps share one SalesrepScreen,
 * whose key, restart and quit decide where the loop goes next. Records are read and freed in the
 * code step while ARSALREP is locked; a changed name, type or row reaches the file only after the
 * type has been chosen. Esc at the code ends the loop, and the file is then sorted and rebuilt.
 */
#include "programs/setup/RUMB/salesreps/salesrep_screen.h"

#include <algorithm>
#include <memory>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/catalogue_items.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/input/array_heap_sort.h"
#include "lib/input/array_lookup_field.h"
#include "lib/input/edit_field.h"
#include "lib/screen_io/messages.h"
#include "lib/windows/option_window.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/setup/RUMB/code_table_files.h"
#include "programs/setup/RUMB/rumb_state.h"
#include "programs/setup/RUMB/salesreps/salesrep_files.h"
#include "programs/setup/RUMB/salesreps/salesrep_locations.h"
#include "lib/grids/draw_grid.h"

namespace hal::rumb {

namespace {

// The values are the grid's field numbers, and their order matters: CommissionPreEdit clears a
// whole range up to kCommission3, and nextField goes on with field + 1.
enum CommissionField {
  kProductLine = 1,
  kBaseCommission,
  kDiscount1,
  kCommission1,
  kDiscount2,
  kCommission2,
  kDiscount3,
  kCommission3,
  kMaximumDiscount
};

// Indexes into SalesrepScreen::fields, which EditSalesrep sizes to exactly three.
enum HeaderField { kCodeField = 0, kNameField = 1, kTypeField = 2 };

constexpr int kMessageUpdate = 19;
constexpr int kMessageDelete = 20;
constexpr int kMessageAdd = 21;
constexpr int kMessageMaximum = 22;
constexpr int kMessageNewCode = 23;
constexpr int kMessageCommissionTitle = 24;
// The last option of the type window; choosing it counts as Esc.
constexpr int kSelectAnother = 8;
constexpr int kCodeRow = 3;
// Each column follows from the widths plus one ruling: 2 + 3 + 1 = 6 for the name, 6 + 25 + 1 = 32
// for the type. The right frame then stands in column 79.
constexpr int kCodeColumn = 2;
constexpr int kNameColumn = 6;
constexpr int kTypeColumn = 32;
constexpr int kCodeWidth = 3;
constexpr int kNameWidth = 25;
constexpr int kTypeWidth = 47;

void NormalColours() { screen::Color(Common().NormalColour, Common().BackColour); }

// Anything but a single digit 1 to 8, or a digit without a text, gives the empty text. That one is
// static because the function returns a reference.
const std::string& CommissionTypeText(const std::string& type) {
  static const std::string kNone;
  const int n = type.size() == 1 && type[0] >= '1' && type[0] <= '8' ? type[0] - '0' : 0;
  const std::vector<std::string>& texts = Rumb().texts.commissionTypes;
  return n > 0 && static_cast<size_t>(n) < texts.size() ? texts[static_cast<size_t>(n)] : kNone;
}

// Fitting to the full width makes a short name overwrite the rest of a longer one shown before.
void ShowNameCell(const std::string& name) {
  NormalColours();
  screen::PrintAt(kCodeRow, kNameColumn, Fit(name, kNameWidth));
}

void ShowTypeCell(const std::string& type) {
  NormalColours();
  screen::PrintAt(kCodeRow, kTypeColumn, Fit(CommissionTypeText(type), kTypeWidth));
}

void BlankHeaderCells() {
  NormalColours();
  screen::PrintAt(kCodeRow, kCodeColumn, std::string(kCodeWidth, ' '));
  screen::PrintAt(kCodeRow, kNameColumn, std::string(kNameWidth, ' '));
  screen::PrintAt(kCodeRow, kTypeColumn, std::string(kTypeWidth, ' '));
}

// The header box on rows 1 to 4: code, name and commission type.
void DrawHeaderBox(const std::vector<std::string>& titles) {
  const SharedCommon& c = Common();
  const int widths[] = {kCodeWidth, kNameWidth, kTypeWidth};
  auto frame = [&] { screen::Color(c.FrameColour, c.BackColour); };
  auto ruled = [&](const std::string& left, const std::string& tee, const std::string& right) {
    std::string line = left;
    for (int i = 0; i < 3; ++i) line += (i ? tee : "") + runtime::Repeat(c.DoubleHorizontal, widths[i]);
    return line + right;
  };
  frame();
  screen::PrintAt(1, 1, ruled(c.DoubleTopLeft, c.JoinTopTee, c.DoubleTopRight));
  for (int row = 2; row <= 3; ++row) {
    frame();
    screen::PrintAt(row, 1, c.DoubleVertical);
    for (int i = 0; i < 3; ++i) {
      if (i > 0) {
        frame();
        screen::Print(c.SingleVertical);
      }
      // Element 0 of the titles is unused, so cell i shows title i + 1; a missing title leaves its
      // cell blank.
      const size_t t = static_cast<size_t>(i + 1);
      if (row == 2) {
        screen::Color(c.HighlightFore, c.HighlightBack);
        screen::Print(Fit(t < titles.size() ? titles[t] : "", widths[i]));
      } else {
        NormalColours();
        screen::Print(std::string(static_cast<size_t>(widths[i]), ' '));
      }
    }
    frame();
    screen::Print(c.DoubleVertical);
  }
  frame();
  screen::PrintAt(4, 1, ruled(c.DoubleBottomLeft, c.JoinBottomTee, c.DoubleBottomRight));
  NormalColours();
}

// The validation of the commission grid for commission type `t`.
bool ValidCommission(CodeTableGridEditor& grid, const std::string& t, int field,
                     const std::string& input) {
  const double v = runtime::Val(input);
  // The types are compared as text, which orders them correctly as long as a type is one digit.
  const bool percentOfSales = t >= "1" && t <= "3";
  // The cap itself is allowed: with a base of 5, a first commission of 5 passes and 6 is refused.
  auto below = [&](int capField) { return v >= 0 && v <= 99 && v <= grid.CellValue(capField); };
  // Types 1 to 3 cap each commission by the one before it, so commissions cannot rise from step to
  // step. Type 6 takes 0 to 99 whatever the base is; the other types take any amount that is not
  // negative.
  auto commission = [&](int capField) {
    if (percentOfSales) return below(capField);
    if (t == "6") return v >= 0 && v <= 99;
    return v >= 0;
  };
  switch (field) {
    case kProductLine: return runtime::LTrim(input) != "";
    case kBaseCommission: return t >= "1" && t <= "4" ? v >= 0 && v <= 99 : v >= 0;
    case kDiscount1: return v >= 0 && v <= 100;
    case kCommission1: return commission(kBaseCommission);
    // Discount steps may not fall, but 0 is accepted as no further step. After a first discount of
    // 10, the values 0, 10 and 15 pass and 5 is refused.
    case kDiscount2: return v >= 0 && v <= 100 && (v == 0 || v >= grid.CellValue(kDiscount1));
    case kCommission2: return commission(kCommission1);
    case kDiscount3: return v >= 0 && v <= 100 && (v == 0 || v >= grid.CellValue(kDiscount2));
    case kCommission3: return commission(kCommission2);
    case kMaximumDiscount: return v >= 0 && v <= 100;
    default: return true;
  }
}

// Without a discount step the commissions behind it are not asked: the
// field and the rest of its steps become 0 and the cursor goes to the
// maximum discount.
bool CommissionPreEdit(CodeTableGridEditor& grid, const std::string& t, int field,
                       std::string& input) {
  int zeroFrom = 0;
  // Type 6 is the exception: its first commission is asked even when there is no first discount.
  if (field == kCommission1 && grid.CellValue(kDiscount1) == 0 && t != "6") zeroFrom = kCommission1;
  if (field == kCommission2 && grid.CellValue(kDiscount2) == 0) zeroFrom = kCommission2;
  if (field == kCommission3 && grid.CellValue(kDiscount3) == 0) zeroFrom = kCommission3;
  if (zeroFrom == 0) return false;
  // A second discount of 0, for example, clears fields 6, 7 and 8, so that no amounts from an
  // earlier edit remain behind the missing step.
  for (int f = zeroFrom; f <= kCommission3; ++f) grid.StoreValue(f, 0);
  input = "0";
  return true;
}

}  // namespace

// The search skips the unused element 0, which must therefore exist. The code is padded first, so
// "AB" finds the entry that starts with "AB ".
bool SalesrepScreen::Listed(const std::string& c) const {
  return std::any_of(list.begin() + 1, list.end(),
                     [&](const std::string& e) { return e.substr(0, 3) == Fit(c, 3); });
}

// The one instance lives as long as the program; EditSalesrep resets it on entry, so nothing
// carries over from an earlier visit.
SalesrepScreen& CurrentSalesrepScreen() {
  static SalesrepScreen screen;
  return screen;
}

// The rules keep their own copy of the commission type, so a grid must be set up again after the
// type changes.
GridUse CommissionGridUse(const SalesrepScreen& s) {
  GridUse use;
  use.limits = kCommissionLimits;
  use.layout = s.layout;
  use.showRowNumber = false;
  use.pageItem = 1;
  use.clearAndDraw = false;
  const std::string t = s.commissionType;
  // Shared by preEdit, which sets it, and nextField, which reads and clears it. A shared pointer
  // keeps both on the same flag when the rules are copied.
  auto skipped = std::make_shared<bool>(false);
  use.rules.preEdit = [t, skipped](CodeTableGridEditor& grid, int field, std::string& input) {
    *skipped = CommissionPreEdit(grid, t, field, input);
    return *skipped;
  };
  use.rules.validate = [t](CodeTableGridEditor& grid, int field, const std::string& input) {
    return ValidCommission(grid, t, field, input);
  };
  use.rules.nextField = [skipped](CodeTableGridEditor&, int field) {
    const bool wasSkipped = *skipped;
    *skipped = false;
    // A skipped commission goes straight to the maximum discount, past the steps that were just
    // set to 0.
    return wasSkipped ? static_cast<int>(kMaximumDiscount) : field + 1;
  };
  use.rules.helpLine = [](CodeTableGridEditor& grid, int field) {
    const std::string& help = grid.use.layout.fields[static_cast<size_t>(field)].helpText;
    // A commission's help text shows the discount it belongs to: a first discount of 10 appears as
    // 10.00. The other fields show their text unchanged.
    const int discount = field == kCommission1   ? kDiscount1
                         : field == kCommission2 ? kDiscount2
                         : field == kCommission3 ? kDiscount3
                                                 : 0;
    if (discount == 0 || help.empty()) return help;
    return runtime::Using(help, {static_cast<float>(grid.CellValue(discount))});
  };
  return use;
}

namespace {

// The code step's questions, ARSALREP (`salesreps`) locked throughout.
void PickSalesrepCode(SalesrepScreen& s, const records::DataFile& salesreps) {
  // The list is read again at every code step, so a deleted salesrep, or one entered but never
  // written, drops out. With no records on file the list stays as it is.
  errors::Guard(loc::kSalesrepCodeStep, [&] {
    if (salesreps.Records().RecordCount() > 0) s.list = SalesrepListFromFile(salesreps);
  });
  BlankHeaderCells();
  const catalogue::FieldLine& codeField = s.fields[kCodeField];
  bool settled = false;
  while (!settled) {
    s.key = "RUMB";
    // Code and rows are cleared for each round, but name and type are kept: a new salesrep starts
    // with those last shown.
    s.code.clear();
    s.rows.clear();
    bool found = false;
    float position = 1.5f;
    ShowNameCell("");
    ArrayLookupField(s.list, s.ListCount(), kCodeRow, kNameColumn, kCodeRow, kCodeColumn, kCodeWidth,
                     kCodeWidth, codeField.upperCase, codeField.numeric,
                     codeField.exitKeys != ExitKeys::kIgnored, found,
                     position, s.key, s.code);
    BlankRow24();
    // Left-aligned and padded to three characters, so that " A" becomes "A  " and compares equal
    // to the codes in the list.
    s.code = Fit(runtime::LTrim(s.code), kCodeWidth);
    if (s.key == Common().KeyEsc) {
      s.quit = true;
      break;
    }
    std::string answer;
    int column = 0;
    if (s.Listed(s.code)) {
      // Also fills in the name and commission type from the salesrep's records.
      s.rows = errors::Guard(loc::kSalesrepCodeStep,
                             [&] { return ReadSalesrepRows(salesreps, s.code, s.name, s.commissionType); });
      if (!s.rows.empty()) {
        ShowNameCell(s.name);
        ShowTypeCell(s.commissionType);
        YesNoPrompt(Message(kMessageUpdate), 24, column, true, answer, Common().ShadowColour);
        if (answer == "Y") {
          settled = true;
        } else {
          column = 0;
          YesNoPrompt(Message(kMessageDelete), 24, column, true, answer, 0);
          if (answer == "Y") {
            // The records are freed at once, still under the lock. The restart flag then sends
            // EditSalesrep back to the code step.
            errors::Guard(loc::kDeleteSalesrep, [&] { FreeSalesrepRecords(salesreps, s.code); });
            s.rows.clear();
            s.restart = true;
            break;
          }
        }
      } else {
        YesNoPrompt(Message(kMessageAdd), 24, column, true, answer, 0);
        if (answer != "Y") continue;
        if (s.ListCount() >= kMaxSalesreps) {
          PressSpace(Message(kMessageMaximum), 24, Common().ShadowColour);
          continue;
        }
        settled = true;
      }
      // Ends the loop if the update or addition was accepted; otherwise the code is asked again.
      continue;
    }
    // A blank code leads to a separate entry field. A code typed there is taken as the wish to add
    // it, without the question; a second blank goes back to the list.
    if (s.code == "   ") {
      screen::PrintAt(24, 1, CenterText(Message(kMessageNewCode)));
      catalogue::FieldLine entry = codeField;
      std::string typed;
      s.key.clear();
      EditField(entry, s.key, typed);
      BlankRow24();
      s.code = Fit(runtime::LTrim(typed), kCodeWidth);
      if (s.code == "   ") continue;
      answer = "Y";
    } else {
      YesNoPrompt(Message(kMessageAdd), 24, column, true, answer, 0);
    }
    // The list is full: no new salesrep, however the code was entered.
    if (answer == "Y" && s.ListCount() >= kMaxSalesreps) {
      PressSpace(Message(kMessageMaximum), 24, Common().ShadowColour);
      answer = "N";
    }
    if (answer != "Y") continue;
    // Only a code from the separate entry field can be on the list here. It is refused with a beep
    // rather than opened for update.
    if (s.Listed(s.code)) {
      screen::Beep();
      continue;
    }
    // The name part stays blank until EditSalesrepName fills it in; sorting right away keeps the
    // list in code order.
    s.list.push_back(s.code + std::string(kNameWidth, ' '));
    ArrayHeapSort(1, 3, s.ListCount(), s.list);
    settled = true;
  }
}

}  // namespace

void AskSalesrepCode(SalesrepScreen& s) {
  // Must be cleared before the step: EditSalesrep tests it after every step, and a flag left from
  // a deletion would keep the loop at the code.
  s.restart = false;
  // ARSALREP stays locked while the user picks the code, so that the list
  // and rows shown stay the ones on file until the step is over.
  records::DataFile salesreps = OpenSalesrepFile(loc::kSalesrepCodeStep);
  records::WithLocks({TargetAt(salesreps, loc::kSalesrepCodeStep, loc::kSalesrepCodeStepClose)},
                     [&] { PickSalesrepCode(s, salesreps); });
  // The lock has been released by now, so the file is not held during the name, type and grid
  // steps; WriteSalesrepRows locks it again for itself.
  salesreps.Close(loc::kSalesrepCodeStepClose);
}

// Changes only the screen's state and its list entry. The records receive the name when the rows
// are written.
void EditSalesrepName(SalesrepScreen& s) {
  catalogue::FieldLine field = s.fields[kNameField];
  std::string name = s.name;
  EditField(field, s.key, name);
  s.name = Fit(name, kNameWidth);
  for (size_t i = 1; i < s.list.size(); ++i)
    if (s.list[i].substr(0, 3) == s.code) s.list[i] = s.code + s.name;
}

void AskCommissionType(SalesrepScreen& s) {
  std::vector<std::string> options = Rumb().texts.commissionTypes;
  // Makes sure that options 1 to 8 exist even if fewer texts were loaded; element 0 is unused.
  options.resize(kSelectAnother + 1);
  while (true) {
    int top = 14, left = 0, count = kSelectAnother;
    // The window opens on the present type, "4" giving choice 4, or on the first option if there
    // is none yet.
    int choice = s.commissionType.size() == 1 ? s.commissionType[0] - '0' : 1;
    s.key.clear();
    OptionWindow(top, left, Message(kMessageCommissionTitle), count, options, OptionStyle::kNumbered, 0,
                 s.key, choice);
    // Both ways out report Esc, which makes EditSalesrep return to the code without writing
    // anything.
    if (s.key == Common().KeyEsc || (s.key.empty() && choice == kSelectAnother)) {
      s.key = Common().KeyEsc;
      break;
    }
    // Any other key, or a choice outside 1 to 7, beeps and shows the window again.
    if (s.key.empty() && choice >= 1 && choice <= 7) {
      s.commissionType = std::string(1, static_cast<char>('0' + choice));
      ShowTypeCell(s.commissionType);
      break;
    }
    screen::Beep();
  }
  BlankRow24();
}

void EditCommissionGrid(SalesrepScreen& s) {
  CodeTableGridEditor grid(CommissionGridUse(s), s.rows);
  grid.titlePositions = s.titlePositions;
  grid.titleRow = s.titleRow;
  grid.Run();
  s.rows = grid.Rows();
  // The rows are written however the grid was left; there is no way out of it here that discards
  // them.
  WriteSalesrepRows(s.code, s.name, s.commissionType, s.rows);
  screen::Color(Common().FrameColour, Common().BackColour);
  // Blanks the grid's body so that the next salesrep does not start below the rows of this one.
  for (int i = 1; i <= kCommissionLimits.pageRows; ++i)
    screen::PrintAt(s.layout.separatorRow + i, 2, s.layout.blankBodyRow);
  NormalColours();
}

void EditSalesrep() {
  SalesrepScreen& s = CurrentSalesrepScreen();
  s = SalesrepScreen{};
  const catalogue::Catalogue& cat = catalogue::ProgramCatalogue();
  s.titles.assign(1, "");
  for (const std::string& line : cat.Lines("DTGD", 3)) s.titles.push_back(GetField(line, 1));
  s.fields = cat.FieldLines("DTPM");
  // The header steps index this list directly, so it must hold three elements even if the
  // catalogue has fewer lines.
  s.fields.resize(3);
  s.layout = LoadGridLayout(cat, 3);

  NormalColours();
  screen::Cls();
  screen::SetCursorVisible(false);
  DrawHeaderBox(s.titles);
  screen::Locate(s.titleRow, 1);
  std::vector<std::string> columnTitles = s.layout.columnTitles;
  s.titlePositions.assign(static_cast<size_t>(s.layout.TitleItemCount() + 1), 0);
  grids::DrawGrid(s.layout.separatorRow - 2, kCommissionLimits.pageRows, s.layout.TitleItemCount(),
                  s.layout.titleItems, s.layout.ColumnCount(), columnTitles, s.layout.columnWidths,
                  s.titlePositions);
  NormalColours();

  int step = 1;
  while (step >= 1 && step <= 3 && !s.quit) {
    s.key.clear();
    if (step == 1) AskSalesrepCode(s);
    else if (step == 2) EditSalesrepName(s);
    else AskCommissionType(s);
    const SharedCommon& c = Common();
    // Esc in the name or type step drops the entry and returns to the code; Esc at the code has
    // also set quit, which ends the loop. Key down stops at step 3, so only the plain ++step gets
    // beyond it and leads to the writing below.
    if (s.key == c.KeyEsc || s.restart) step = 1;
    else if (s.key == c.KeyUp) step = std::max(step - 1, 1);
    else if (s.key == c.KeyDown) step = std::min(step + 1, 3);
    else ++step;
    if (step > 3 && !s.quit) {
      if (s.commissionType == "1") {
        // Type 1 has no grid. Its one row replaces all earlier rows of the salesrep, whose
        // remaining records are freed by the write.
        s.rows = {NoCommissionRow()};
        WriteSalesrepRows(s.code, s.name, s.commissionType, s.rows);
      } else {
        EditCommissionGrid(s);
      }
      step = 1;
    }
  }
  // Runs when the loop ends, whether or not anything was changed.
  SortAndSaveSalesreps();
}

}  // namespace hal::rumb
