/*
 * Runs the screen grid in which an amount is distributed over general-ledger accounts, and posts
 * the result. The pager drives everything through hooks: it shows pages, has a row edited field by
 * field, and at the end calls the finish step. Rows live in the pager as encoded strings, decoded
 * for display or editing and encoded again when stored. Stored changes and deletions rewrite the
 * distribution work file from all rows. The finish step totals the rows, questions a wrong sign or
 * a remaining difference, and otherwise hands the work lines to the posting.
 */
#include "programs/posting/HIXE/grid/distribution_grid.h"

#include <optional>
#include <vector>

#include "lib/common/number_texts.h"
#include "lib/common/rounding.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/grids/draw_grid.h"
#include "lib/grids/grid_pager.h"
#include "lib/input/array_lookup_field.h"
#include "lib/lookup/lookup_field.h"
#include "lib/records/general_ledger/gl_account_lookup.h"
#include "lib/records/general_ledger/gl_records.h"
#include "lib/screen_io/messages.h"
#include "lib/switch_field/edit_switch_field.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/posting/HIXE/deposit_choices.h"
#include "programs/posting/HIXE/grid/distribution_layout.h"
#include "programs/posting/HIXE/grid/distribution_line.h"
#include "programs/posting/HIXE/grid/grid_cells.h"
#include "programs/posting/HIXE/grid/write_distribution.h"

namespace hal::hixe::grid {
namespace {

constexpr int kPageIndicatorRow = 6;
constexpr int kPageIndicatorColumn = 70;
// Characters blanked in a debit or credit column before an amount is shown there or when it moves
// to the other side.
constexpr int kAmountWidth = 13;

void NormalColours() { screen::Color(Common().NormalColour, Common().BackColour); }

void ClearRow(int row) {
  NormalColours();
  screen::PrintAt(row, 1, std::string(screen::kCols, ' '));
}

// One run of the grid. It keeps references to the run and the hand-off, and context_ points at the
// special accounts inside the run, so both must outlive the object.
class Grid {
 public:
  Grid(const DistributionRun& run, PostingHandOff& handOff)
      : run_(run), handOff_(handOff), layout_(LoadDistributionLayout(run.catalogue)),
        pager_(kDistributionPaging, {}) {
    // An empty entry mode counts as 'P', which also makes new lines credits and decides which sign
    // of the net Finish questions.
    context_.mode = handOff.EntryMode.empty() ? 'P' : handOff.EntryMode[0];
    context_.amount = handOff.PostAmount;
    context_.customerCode = handOff.PostCustomerCode;
    context_.invoice = run.invoice;
    context_.comment = run.comment;
    context_.specials = &run.files.specials;
  }

  bool Run() {
    // Must come before the pager runs, because it draws the frame and may store a first row for
    // the pager to show.
    Start();
    grids::PagerHooks hooks;
    hooks.showPage = [this] { ShowPage(); };
    hooks.editRow = [this] { EditRow(); };
    hooks.finish = [this] { return Finish(); };
    hooks.showRow = [this](int bodyRow, int absolute) { ShowRow(bodyRow, Line(absolute)); };
    pager_.Run(std::move(hooks));
    return posted_;
  }

 private:
  const std::string& Text(size_t number) const { return Message(run_.messages, number); }
  DistributionLine Line(int absolute) const { return DistributionLine::Decode(pager_.Row(absolute)); }
  char NewSide() const { return context_.mode == 'P' ? 'C' : 'D'; }
  std::optional<records::GlAccountRecord> Find(const std::string& account) const {
    // GLINDEX's entry count is read afresh for every look-up.
    return records::FindGlAccount(run_.files.glIndex, run_.files.glAccounts, account, run_.files.glIndex.Count());
  }

  // Draws the empty grid and, if the city-tax account is set and found, stores it as row 1. That
  // line has a side but no amount or profit centre yet, and the work file is not written for it
  // here.
  void Start() {
    for (int row = 8; row <= 24; ++row) ClearRow(row);
    screen::Locate(layout_.topRow - 3, 1);
    std::vector<std::string> titles = layout_.titles;
    std::vector<int> positions(1, 0);
    grids::DrawGrid(layout_.topRow - 2, kPageRows, 0, {}, layout_.ColumnCount(), titles, layout_.widths, positions);
    ClearRow(23);
    ClearRow(24);
    const std::string& preset = run_.files.specials.cityTax;
    if (runtime::Trim(preset).empty()) return;
    if (const std::optional<records::GlAccountRecord> account = Find(preset)) {
      DistributionLine line;
      line.account = runtime::Fit(preset, 6);
      line.description = account->AccountDescription;
      line.division = Common().CurrentDivision;
      line.side = std::string(1, NewSide());
      pager_.StoreRow(1, line.Encode());
    }
  }

  void ShowPage() const {
    screen::Color(Common().HighlightFore, Common().HighlightBack);
    screen::PrintAt(kPageIndicatorRow, kPageIndicatorColumn, runtime::Using(Text(4), {pager_.Page()}));
    // Draws all rows of the page, filled or not, so that a short page leaves no text from the page
    // shown before.
    for (int i = 1; i <= kPageRows; ++i) ShowRow(i, Line(pager_.FirstRowOfPage(pager_.Page()) + i));
  }

  void ShowCell(int bodyRow, int field, const std::string& text) const {
    const catalogue::FieldLine& f = layout_.fields[static_cast<size_t>(field)];
    screen::PrintAt(layout_.BodyScreenRow(bodyRow), f.column, runtime::Fit(text, f.displayWidth));
  }

  void ShowAmount(int bodyRow, const DistributionLine& line) const {
    const int row = layout_.BodyScreenRow(bodyRow);
    const std::string blank(kAmountWidth, ' ');
    // Both columns are blanked first, since the line may have changed sides since it was last
    // drawn. A zero amount, or a line with neither side, leaves them blank.
    screen::PrintAt(row, kDebitColumn, blank);
    screen::PrintAt(row, kCreditColumn, blank);
    if (line.amount == 0) return;
    const int column = line.Debit() ? kDebitColumn : line.Credit() ? kCreditColumn : 0;
    if (column != 0) screen::PrintAt(row, column, runtime::Using(kAmountPicture, {line.amount}));
  }

  void ShowRow(int bodyRow, const DistributionLine& line) const {
    // Needed because ShowPage has just set the highlight colours for the page indicator.
    NormalColours();
    ShowCell(bodyRow, kAccountField, line.account);
    ShowCell(bodyRow, kDescriptionField, line.description);
    ShowCell(bodyRow, kDivisionField, line.division);
    ShowCell(bodyRow, kProfitCentreField, line.profitCentre);
    ShowAmount(bodyRow, line);
  }

  void Write() {
    WriteDistribution(pager_.Rows(), context_, run_.files.work, Text(17));
  }

  // The account field through the GLINDEX look-up; the key that ended it.
  std::string EditAccount(int bodyRow, std::string& value) const {
    const int length = Common().GlAccountLength;
    LookupFieldArgs a;
    a.keyWidth = length;
    // The two key widths add up to the 6 characters of an account: a length of 4 leaves 2 for the
    // second key.
    a.key2Width = 6 - length;
    a.fileNumber = run_.files.glIndex.Number();
    a.mainFirst = 1;
    a.overflowFirst = 1;
    // Read once, so that the search range and the entry count given to the look-up agree.
    const int entries = run_.files.glIndex.Count();
    a.mainLast = entries;
    a.fieldRow = layout_.BodyScreenRow(bodyRow);
    a.fieldColumn = layout_.fields[kAccountField].column;
    a.descriptionRow = a.fieldRow;
    a.descriptionColumn = layout_.fields[kDescriptionField].column;
    a.dataFile = run_.files.glAccounts.Number();
    a.descriptionWidth = 30;
    a.descriptionOffset = 6;
    a.fieldDisplayWidth = length;
    a.upperCaseInput = true;
    a.numericInput = true;
    a.blankAllowed = false;
    a.contextCode = "GL";
    a.spareValue = 6;
    a.mainEntries = entries;
    a.layout.keyHeading = Text(14);
    a.layout.column1Heading = Text(15);
    a.layout.promptText = Text(16);
    a.codeText = runtime::Fit(value, length);
    LookupField(a);
    // Back to the 6 characters a line stores: with a length of 4, "4001" becomes "4001" and two
    // blanks.
    value = runtime::Fit(a.codeText, 6);
    return a.exitKey;
  }

  // A division or profit centre from `choices`: a single choice is taken
  // without asking; otherwise asked until the code is one of them or
  // Escape is pressed. With no choice the value stands as it is.
  std::string Pick(int bodyRow, int field, const std::vector<std::string>& choices, std::string value,
                   std::string& key) const {
    const catalogue::FieldLine& f = layout_.fields[static_cast<size_t>(field)];
    const int row = layout_.BodyScreenRow(bodyRow);
    if (choices.size() <= 1) {
      // The key is left untouched here, so EditRow, which cleared it beforehand, moves on as if
      // the field had been completed.
      if (choices.size() == 1) value = choices[0];
      value = runtime::Fit(value, 2);
      NormalColours();
      screen::PrintAt(row, f.column, value);
      return value;
    }
    // Element 0 is a filler, as the look-up is given the choices from element 1: "01" and "02"
    // make a table of three with a count of 2.
    std::vector<std::string> table = {""};
    table.insert(table.end(), choices.begin(), choices.end());
    for (;;) {
      bool found = false;
      float position = 0;
      key.clear();
      ArrayLookupField(table, static_cast<int>(choices.size()), 0, 0, row, f.column, 2, 2, f.upperCase, false, false,
                       found, position, key, value);
      // Any other exit key with an unknown code asks again, starting from what was typed. The
      // caller sees Escape in the key.
      if (found || key == Common().KeyEsc) return runtime::Fit(value, 2);
    }
  }

  // The amount field in the column of the line's side; a switch character
  // moves the line to the other side and the value is typed again.
  // Returns whether the field was left with an accepted amount.
  bool EditAmount(int bodyRow, DistributionLine& line, bool newLine) const {
    const int row = layout_.BodyScreenRow(bodyRow);
    const catalogue::FieldLine& f = layout_.fields[kAmountField];
    // A line whose side is not debit, blank included, is edited in the credit column.
    const bool debit = line.Debit();
    const int column = debit ? kDebitColumn : kCreditColumn;
    NormalColours();
    screen::PrintAt(24, 1, CenterText(Text(debit ? 13 : 12)));
    // Only a positive amount is offered for change; otherwise the field starts empty.
    std::string value = line.amount > 0 ? DoubleText(line.amount, f.maxLength) : "";
    std::string key;
    EditSwitchField(row, column, f.maxLength, f.upperCase, true, false, false, false, f.displayWidth, "DdCc", key,
                    value);
    ClearRow(24);
    // Checked before the amount test, because a switch character is a command and not a number.
    // The amount is dropped and false returned, so EditRow calls again and the field opens in the
    // column of the new side.
    if (const char side = SwitchedSide(value)) {
      line.side = std::string(1, side);
      line.amount = 0;
      // Clears the column opposite the new side: switching to 'D' blanks the credit column.
      screen::PrintAt(row, side == 'D' ? kCreditColumn : kDebitColumn, std::string(kAmountWidth, ' '));
      return false;
    }
    if (!AmountAccepted(value)) {
      // Only a line that was already stored beeps; on a new line the field is simply asked again.
      if (!newLine) screen::Beep();
      return false;
    }
    line.amount = runtime::Val(runtime::Trim(value));
    ShowAmount(bodyRow, line);
    return true;
  }

  // Steps one line through its fields, each case choosing the next. The loop ends when field
  // leaves the grid's range: 0 after a key the pager has handled, kGridFields + 1 after an
  // accepted amount. Edits stay in the local line until EndRow receives it.
  void EditRow() {
    const int a = pager_.EditedRow();
    const int bodyRow = pager_.CurrentRow();
    // Fixed before editing starts, since a key handled in the account field can change the row
    // count.
    const bool newLine = a > pager_.RowCount();
    DistributionLine line = Line(a);
    ShowRow(bodyRow, line);
    // Filled by the account check and read by the description, division and profit-centre steps,
    // so every edit has to pass through the account field first, even for a stored line.
    records::GlAccountRecord account;
    std::string key;
    int field = kAccountField;
    while (field >= kAccountField && field <= kGridFields) {
      pager_.BeginField();
      // Cleared for each field, so that a key from an earlier field neither holds up the next one
      // nor reaches EndRow.
      key.clear();
      switch (field) {
        case kAccountField: {
          std::string value = line.account;
          key = EditAccount(bodyRow, value);
          if (!key.empty()) {
            // A lower count after HandleKey means that the key removed a row, and the work file
            // must then be rewritten without it.
            const int lines = pager_.RowCount();
            if (pager_.HandleKey(key)) field = 0;
            if (pager_.RowCount() < lines) Write();
          }
          // Runs after an exit key too, so an accepted account is kept in the line even then; only
          // an empty key goes on to the description.
          const AccountCheck check = CheckAccount(value, Common().GlAccountLength, handOff_.ArControlAccount,
                                                  [this](const std::string& v) { return Find(v); });
          if (check.accepted) {
            line.account = value;
            account = check.record;
            // Only a blank side gets the default, so a stored line keeps the side it was given.
            if (runtime::Trim(line.side).empty()) line.side = std::string(1, NewSide());
            if (key.empty()) field = kDescriptionField;
            break;
          }
          if (check.message != 0) {
            if (check.blanksDescription) {
              line.description = std::string(30, ' ');
              NormalColours();
              ShowCell(bodyRow, kDescriptionField, line.description);
            }
            PressSpace(Text(static_cast<size_t>(check.message)), 24, Common().ShadowColour);
          }
          if (!newLine) screen::Beep();
          break;
        }
        case kDescriptionField:
          // Always taken from the account record, without input, so changing the account replaces
          // the old description.
          line.description = account.AccountDescription;
          NormalColours();
          ShowCell(bodyRow, kDescriptionField, line.description);
          field = kDivisionField;
          break;
        case kDivisionField: {
          // The current division is only a starting value: a single set-up division replaces it,
          // and with several the operator can choose another.
          const std::string start = runtime::Trim(line.division).empty() ? Common().CurrentDivision : line.division;
          line.division = Pick(bodyRow, field, DivisionChoices(account), start, key);
          if (key.empty()) field = kProfitCentreField;
          break;
        }
        case kProfitCentreField:
          // The choices depend on the division just picked, which is why the division comes first.
          line.profitCentre = Pick(bodyRow, field, ProfitCentreChoices(account, line.division), line.profitCentre, key);
          if (key.empty()) field = kAmountField;
          break;
        case kAmountField:
          // EditAmount keeps its own key, so key is still empty here and EndRow receives a
          // completed line.
          if (EditAmount(bodyRow, line, newLine)) field = kGridFields + 1;
          break;
        default:
          break;
      }
    }
    ShowRow(bodyRow, line);
    if (pager_.EndRow(key, line.Encode())) Write();
  }

  // After the pages: true to correct the grid from page 1.
  bool Finish() {
    // Figured afresh from all stored rows, so that the checks and the posting use the same work
    // lines.
    const DistributionTotals totals = FigureDistributionGrid(pager_.Rows(), context_);
    if (totals.workLines.empty()) {
      Leave();
      return false;
    }
    // Rounded so that binary residue does not raise a question: 0.1 + 0.2 - 0.3 leaves about
    // 5.6e-17, which becomes 0.
    const double net = RoundDouble(totals.net, 2);
    int question = 0;
    // At most one question is asked, and the sign of the net goes before a remaining difference.
    if (context_.mode == 'P' && net > 0) question = 5;
    else if (context_.mode != 'P' && net < 0) question = 6;
    else if (RoundDouble(totals.difference, 2) != 0) question = 7;
    // No question leads to a posting: "Y" returns to the grid to correct it, and any other answer
    // leaves with nothing posted.
    if (question != 0) {
      std::string answer;
      int column = 0;
      YesNoPrompt(Text(static_cast<size_t>(question)), 24, column, true, answer, 0);
      ClearRow(23);
      if (answer == "Y") return true;
      Leave();
      return false;
    }
    // The work lines are held in totals, apart from the pager's rows that Leave clears. The grid
    // ends whether or not the posting succeeds, and posted_ carries the result.
    posted_ = PostEntry(run_.files, run_.messages, {run_.invoice, run_.comment, {totals.workLines}}, handOff_);
    Leave();
    return false;
  }

  void Leave() {
    pager_.Clear();
    NormalColours();
    screen::PrintAt(kPageIndicatorRow, kPageIndicatorColumn, std::string(9, ' '));
    ClearRow(23);
    ClearRow(24);
  }

  const DistributionRun& run_;
  PostingHandOff& handOff_;
  DistributionLayout layout_;
  grids::GridPager pager_;
  DistributionContext context_;
  // Stays false on every way out except a posting that PostEntry reports as done.
  bool posted_ = false;
};

}  // namespace

bool DistributionGrid(const DistributionRun& run, PostingHandOff& handOff) {
  // A new Grid for each call, so no rows or result carry over from an earlier entry.
  Grid grid(run, handOff);
  return grid.Run();
}

}  // namespace hal::hixe::grid
