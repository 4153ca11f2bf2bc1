/*
 * Asks for a selection of special prices in eleven prompts, has it confirmed and then adjusts the
 * prices while a box shows each changed row. RunSolv drives a loop: Ask sends each field to its
 * prompt function, which stores the answer in the shared State and returns the key that ended it,
 * and that key decides the next field. The division has to be answered before the products,
 * because its item files serve their lookups. Nothing is written to the price file before the
 * final question is answered with Y.
 */
#include "programs/utilities/SOLV/solv_program.h"

#include <array>
#include <cmath>

#include "lib/common/catalogue_items.h"
#include "lib/common/number_texts.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/frame/frame.h"
#include "lib/input/array_lookup_field.h"
#include "lib/input/edit_field.h"
#include "lib/lookup/customer_code_lookup.h"
#include "lib/lookup/item_lookup_field.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_walk.h"
#include "lib/rights/check_routine_rights.h"
#include "lib/screen_io/messages.h"
#include "lib/screen_io/parameter_screen.h"
#include "lib/sysparam/division_pick_list.h"
#include "lib/sysparam/system_parameters.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/utilities/SOLV/item_range.h"
#include "programs/utilities/SOLV/solv_steps.h"

namespace hal::solv {

namespace {

// Numbers of the MESS texts, counted from 1, so the order here must match the catalogue.
// kRounding2 to kRounding5 must stay next to each other, because AskRounding computes its text
// from the digit.
enum Message {
  kTitle = 1, kAreTheAboveCorrect, kLoadingViewer, kToMenu, kFirstBillToHelp, kLastBillToHelp, kCodeCaption,
  kNameCaption, kCustomerPrompt, kStartWithBillTo, kStopWithBillTo, kAllHelp, kDeletedCode, kSelectDivision,
  kAllProfitCentresText, kSelectProfitCentre, kFirstProductHelp, kLastProductHelp, kDescriptionCaption,
  kProductPrompt, kStartWithProduct, kStopWithProduct, kAllLines, kSelectLine, kByPercentage, kByAmount,
  kChangeHelp, kIncreasePercent, kDecreasePercent, kIncreaseAmount, kDecreaseAmount, kRoundingHelp,
  kRounding2, kRounding3, kRounding4, kRounding5, kToWami, kDivisionCaption,
};

// What the prompts say where the catalogue has no text: a blank bill-to
// code when the index holds no live bill-to customer, and a division code
// that cannot name the inventory files.
constexpr const char* kNoBillTo = "There is no bill to customer.";
constexpr const char* kNotAFileSuffix = "This division cannot name the inventory files.";

// The fields in the order of the prompts. The values index kFieldRows, the prompts, the answer
// columns and the accepted flags, so a new field needs its place in each of them.
enum Field {
  kFirstBillTo, kLastBillTo, kDivision, kProfitCentre, kFirstProduct, kLastProduct, kProductLine, kMode,
  kPercentage, kAmount, kRoundingDigits, kFields,
};
// Screen row of each field. The gaps, such as row 5, are the empty rows between groups of prompts.
constexpr std::array<int, kFields> kFieldRows = {3, 4, 6, 7, 9, 10, 12, 14, 15, 16, 18};
constexpr int kLookupRow = 20;  // the code fields and their descriptions
constexpr int kListRow = 23;    // the division and profit-centre fields
constexpr int kPromptWidth = 70;

// The box of the adjusted prices.
constexpr int kBoxTop = 5;
constexpr int kBoxLeft = 3;
// Inner widths without the vertical lines: 68 columns and 7 lines make a box 75 wide, from column
// 3 to column 77.
constexpr std::array<int, 6> kBoxWidths = {8, 8, 14, 14, 12, 12};
constexpr int kDataRow = 8;
// The first four cells leave one blank after the line. The prices start directly after it, at 52
// and 65, as the picture takes 11 of the 12 columns.
constexpr std::array<int, 6> kDataColumns = {5, 14, 23, 38, 52, 65};
constexpr const char* kPricePicture = "#######.###";

// Everything one run keeps between its prompts; RunSolv replaces it as a whole at the start.
struct Solv {
  std::vector<std::string> messages;
  std::vector<std::string> prompts;  // the eleven, without the empty rows
  std::vector<int> answerColumns;    // per field
  std::vector<std::string> captions; // DISP
  std::vector<std::string> divisions;
  PriceSelection selection;
  // Set by Result once a field has an answer, and taken back when another division makes the
  // answer invalid.
  std::array<bool, kFields> accepted{};
  // Empty until a division is answered; the product prompts depend on it.
  std::optional<ItemFiles> items;
  // Where the last code's walks may start.
  lookup::WalkStart walkStart;
  // True when the first bill-to code was typed rather than left blank; the prompt for the last one
  // then offers the same code.
  bool firstTyped = false;
  std::string modeLetter = "P";
  // Empty at first, so that the rounding has no default and must be chosen.
  std::string roundingText;
  bool adjusted = false;
};

Solv& State() {
  static Solv s;
  return s;
}

// Message numbers start at 1. A catalogue with too few texts makes at() throw instead of reading
// past the end.
const std::string& Text(int n) { return State().messages.at(static_cast<size_t>(n - 1)); }
int Row(int field) { return kFieldRows[static_cast<size_t>(field)]; }
int Column(int field) { return State().answerColumns[static_cast<size_t>(field)]; }

void BlankRow(int row) { screen::PrintAt(row, 1, std::string(80, ' ')); }
void Help(int message) {
  BlankRow(24);
  screen::PrintAt(24, 1, CenterText(Text(message)));
}
// Puts the sentence of the answer over the prompt, padded to 70 columns so that nothing of the
// prompt remains, and marks the field as answered.
void Result(int field, const std::string& line) {
  screen::PrintAt(Row(field), 5, Fit(line, kPromptWidth));
  BlankRow(24);
  State().accepted[static_cast<size_t>(field)] = true;
}

// Prompts 1 and 2: a live bill-to customer, or the first (last) one for a
// blank code; returns the key that ended the prompt.
std::string AskBillTo(bool first) {
  Solv& s = State();
  const int field = first ? kFirstBillTo : kLastBillTo;
  const int help = first ? kFirstBillToHelp : kLastBillToHelp;
  // When a first code was typed it is offered again here, so that a single customer needs only a
  // confirmation. After a blank first code the last answer stands.
  std::string code = first ? s.selection.firstBillTo : s.firstTyped ? s.selection.firstBillTo : s.selection.lastBillTo;
  Help(help);
  for (;;) {
    std::vector<std::string> spare;
    LookupFieldArgs a = lookup::CustomerCodeLookup(
        kLookupRow, Column(field), Column(field) + customers::kCustomerCodeWidth + 2,
        {Text(kCodeCaption), Text(kNameCaption), "", Text(kCustomerPrompt)}, spare);
    a.upperCaseInput = true;
    a.blankAllowed = true;
    a.contextCode = "AR";
    a.codeText = Fit(code, customers::kCustomerCodeWidth);
    // Lets the walks of the last code start from the customer taken as the first.
    if (!first) lookup::StartWalksAt(a, s.walkStart);
    LookupField(a);
    BlankRow(kLookupRow);
    code = Fit(a.codeText, customers::kCustomerCodeWidth);
    // Escape returns before anything is stored, so an earlier answer is kept.
    if (a.exitKey == Common().KeyEsc) return a.exitKey;
    const bool blank = runtime::IsBlank(code);
    // A blank code takes the first live bill-to customer walking forward, or the last one walking
    // backward.
    const std::optional<customers::WalkedCustomer> taken =
        lookup::LiveBillToOf(a, first ? customers::WalkDirection::kForward : customers::WalkDirection::kBackward);
    if (!taken && blank) {
      screen::Beep();
      PressSpace(kNoBillTo, 24, Common().ShadowColour);
      Help(help);
      continue;
    }
    // A typed code without a live bill-to customer is cleared and asked for again.
    if (!taken) {
      code.clear();
      continue;
    }
    // The code stored is the bill-to code of the customer found, which need not be the code typed.
    const std::string billTo = Fit(taken->customer.BillToCode, customers::kCustomerCodeWidth);
    if (first) {
      s.selection.firstBillTo = billTo;
      s.firstTyped = !blank;
      s.walkStart = lookup::WalkStartAfter(*taken);
      // The first code is shown trimmed and the last one at full width, as in 'BBB' and 'CCC   ';
      // the end-to-end test waits for exactly these texts.
      Result(field, Text(kStartWithBillTo) + runtime::RTrim(billTo) + "'.");
    } else {
      s.selection.lastBillTo = billTo;
      Result(field, Text(kStopWithBillTo) + billTo + "'.");
    }
    return a.exitKey;
  }
}

// A code of a small table (element 0 unused) on the list row; returns the
// key that ended it, `code` the code typed (blank when none).
std::string PickFromList(const std::vector<std::string>& list, int field, std::string& code) {
  // The lookup counts its entries from 1, so an empty element goes in front and the size passed is
  // that of the list without it.
  std::vector<std::string> table = {""};
  table.insert(table.end(), list.begin(), list.end());
  bool found = false;
  float position = 0;
  std::string key;
  code = Fit(code, 2);
  ArrayLookupField(table, static_cast<int>(list.size()), kListRow, Column(field) + 4, kListRow, Column(field), 2, 2,
                   true, false, true, found, position, key, code);
  BlankRow(kListRow);
  code = Fit(code, 2);
  return key;
}

// Prompt 3: the division, taken without a question when there is one; its
// item files are opened. `arrived` is the key that brought the cursor here.
std::string AskDivision(const std::string& arrived) {
  Solv& s = State();
  // With no division in the list the question is asked as well, and the current division is the
  // default.
  bool ask = s.divisions.size() != 1;
  std::string code = s.divisions.empty() ? Common().CurrentDivision : s.divisions[0].substr(0, 2);
  if (ask) code = s.accepted[kDivision] ? s.selection.division : Common().CurrentDivision;
  for (;;) {
    std::string key = arrived;
    if (ask) {
      key = PickFromList(s.divisions, kDivision, code);
      // A key that is not empty leaves the prompt without taking the entry. It returns before the
      // files are released, so an earlier answer stays usable.
      if (!key.empty()) return key;
      if (runtime::IsBlank(code)) code = Fit(Common().CurrentDivision, 2);
    }
    // The files of the division answered before are let go first; until
    // the new ones are open the division counts as not answered.
    s.items.reset();
    s.accepted[kDivision] = false;
    std::optional<ItemFiles> items = OpenItemFiles(code, steps::kOpenItemFiles);
    if (!items) {
      screen::Beep();
      PressSpace(kNotAFileSuffix, 24, Common().ShadowColour);
      // A single division is taken without a question, so without this the same unusable code
      // would be tried again forever.
      ask = true;
      continue;
    }
    s.items = std::move(items);
    if (s.selection.division != code) {
      // The profit centre and the products of another division are chosen afresh.
      s.selection.profitCentre = std::string(kAllProfitCentres);
      s.selection.firstProduct.reset();
      s.selection.lastProduct.reset();
      s.accepted[kProfitCentre] = s.accepted[kFirstProduct] = s.accepted[kLastProduct] = false;
    }
    s.selection.division = code;
    Result(kDivision, Text(kSelectDivision) + code + "'.");
    return key;
  }
}

// Prompt 4: one profit centre of the division, or all.
std::string AskProfitCentre(const std::string& arrived) {
  Solv& s = State();
  const std::vector<std::string> list = sysparam::ProfitCentrePickList(Common(), s.selection.division);
  if (list.empty()) {
    // A division the table does not hold (the block's CurrentDivision): no
    // list to choose from.
    s.selection.profitCentre = std::string(kAllProfitCentres);
    Result(kProfitCentre, Text(kAllProfitCentresText));
    return arrived;
  }
  if (list.size() == 1) {
    s.selection.profitCentre = list[0].substr(0, 2);
    Result(kProfitCentre, Text(kSelectProfitCentre) + s.selection.profitCentre + "'.");
    return arrived;
  }
  Help(kAllHelp);
  // All profit centres is shown as a blank field, matching the blank entry that selects it.
  std::string code = s.selection.profitCentre == kAllProfitCentres ? "" : s.selection.profitCentre;
  const std::string key = PickFromList(list, kProfitCentre, code);
  if (!key.empty()) return key;
  if (runtime::IsBlank(code)) {
    s.selection.profitCentre = std::string(kAllProfitCentres);
    Result(kProfitCentre, Text(kAllProfitCentresText));
  } else {
    s.selection.profitCentre = code;
    Result(kProfitCentre, Text(kSelectProfitCentre) + code + "'.");
  }
  return key;
}

// Prompts 5 and 6: an item of the division, or its first (last) item for a
// blank code; no item at all puts no bound on that side.
std::string AskProduct(bool first, const std::string& arrived) {
  Solv& s = State();
  const int field = first ? kFirstProduct : kLastProduct;
  // A reference into the selection, so the assignments below store the answer directly; nullopt
  // means no bound.
  std::optional<std::string>& bound = first ? s.selection.firstProduct : s.selection.lastProduct;
  Help(first ? kFirstProductHelp : kLastProductHelp);
  // Without an answered division there are no files to look in. The prompt passes the key on and
  // stays unaccepted, so FirstOpenField later leads back to it.
  if (!s.items) return arrived;
  ItemLookupFieldArgs a;
  a.fileNumber = -kItemIndexFileNo;
  a.mainFirst = 1;
  a.overflowFirst = 1;
  a.mainLast = s.items->counts.sortedCount;
  a.overflowLast = s.items->counts.overflowCount;
  a.fieldRow = kLookupRow;
  a.fieldColumn = Column(field);
  a.descriptionRow = kLookupRow;
  a.descriptionColumn = Column(field) + kItemCodeWidth + 2;
  a.dataFile = kItemFileNo;
  // In the item record the description follows the code and the division.
  a.descriptionOffset = kItemCodeWidth + kItemDivisionWidth;
  a.fieldDisplayWidth = kItemCodeWidth;
  a.upperCaseInput = true;
  a.blankAllowed = true;
  a.division = s.items->division;
  a.codeText = bound.value_or("");
  // Together with the filter offset, which skips the item code in the key, this limits the list to
  // items of the chosen division.
  a.filterPattern = s.items->division;
  a.mainEntries = a.mainLast;
  a.overflowEntries = a.overflowLast;
  a.layout.filterOffset = kItemCodeWidth;
  a.layout.column2 = {kItemFileNo, kItemCodeWidth, kItemDivisionWidth, "", kItemDivisionWidth, ""};
  a.layout.keyHeading = Text(kCodeCaption);
  a.layout.column1Heading = Text(kDescriptionCaption);
  a.layout.column2Heading = Text(kDivisionCaption);
  a.layout.promptText = Text(kProductPrompt);
  ItemLookupField(a);
  BlankRow(kLookupRow);
  // Only Escape drops the entry here. With other exit keys, unlike in the list and edit prompts,
  // the field is taken as it stands, so a blank one becomes the division's first or last item.
  if (a.exitKey == Common().KeyEsc) return a.exitKey;
  std::string code = Fit(a.codeText, kItemCodeWidth);
  if (runtime::IsBlank(code)) {
    bound = first ? FirstItemCode(*s.items) : LastItemCode(*s.items);
    // When the division has no items the bound stays nullopt and the line shows an empty code
    // between the quotes.
    code = bound.value_or("");
  } else {
    bound = code;
  }
  Result(field, Text(first ? kStartWithProduct : kStopWithProduct) + runtime::RTrim(code) + "'.");
  return a.exitKey;
}

// A plain field at the prompt's answer column; `text` in and out.
std::string Edit(int field, int length, bool upperCase, bool numeric, std::string& text) {
  std::string key;
  ExitKeys exitKeys = ExitKeys::kEndInput;
  EditField(Row(field), Column(field), length, upperCase, numeric, false, Masking::kShown, exitKeys, length, key,
            text);
  return key;
}

// Prompt 7: a product line, or all.
std::string AskProductLine() {
  Solv& s = State();
  Help(kAllHelp);
  std::string text = s.selection.productLine;
  const std::string key = Edit(kProductLine, 3, true, false, text);
  if (!key.empty()) return key;
  // Leading blanks are dropped and the rest padded to three characters, so " A" becomes "A  "; a
  // blank line selects all product lines.
  s.selection.productLine = Fit(runtime::LTrim(text), 3);
  Result(kProductLine, runtime::IsBlank(s.selection.productLine)
                           ? Text(kAllLines)
                           : Text(kSelectLine) + s.selection.productLine + "'.");
  return key;
}

// Prompt 8: the letter of one of the prompt's two options.
std::string AskMode() {
  Solv& s = State();
  const std::string& prompt = s.prompts[kMode];
  for (;;) {
    std::string text = s.modeLetter;
    const std::string key = Edit(kMode, 1, true, false, text);
    if (!key.empty()) return key;
    // The letter is looked up among the options in the prompt text itself, so the catalogue
    // decides the letters while the order decides the meaning: the first is the percentage, the
    // second the fixed amount.
    const int option = FindOption(prompt, Fit(text, 1), 0);
    if (option != 1 && option != 2) {
      screen::Beep();
      continue;
    }
    s.modeLetter = Fit(text, 1);
    s.selection.mode = option == 1 ? ChangeMode::kPercentage : ChangeMode::kFixedAmount;
    Result(kMode, Text(option == 1 ? kByPercentage : kByAmount));
    return key;
  }
}

// Prompts 9 and 10: the percentage or the amount, other than 0. The prompt
// of the other mode does not apply and hands the arriving key on.
std::string AskChange(bool percentage, const std::string& arrived) {
  Solv& s = State();
  // Returning the arriving key keeps the direction of movement, so the prompt that does not apply
  // is passed both downward and upward.
  if ((s.selection.mode == ChangeMode::kPercentage) != percentage) return arrived;
  const int field = percentage ? kPercentage : kAmount;
  const int length = percentage ? 8 : 10;
  double& value = percentage ? s.selection.percentage : s.selection.amount;
  Help(kChangeHelp);
  for (;;) {
    std::string text = DoubleText(value, length);
    const std::string key = Edit(field, length, false, true, text);
    if (!key.empty()) return key;
    const double typed = runtime::Val(text);
    // Zero would change nothing, so the question is repeated; text that does not begin with a
    // number also reads as 0.
    if (typed == 0) continue;
    value = typed;
    const int message = percentage ? (typed > 0 ? kIncreasePercent : kDecreasePercent)
                                   : (typed > 0 ? kIncreaseAmount : kDecreaseAmount);
    std::string line = Text(message);
    const size_t at = line.find('&');
    // The text already says increase or decrease, so the number goes in without its sign: -5 puts
    // 5 in place of the ampersand.
    if (at != std::string::npos) line.replace(at, 1, DoubleText(std::fabs(typed), 20));
    Result(field, line);
    return key;
  }
}

// Prompt 11: the rounding digits, 2 to 5.
std::string AskRounding() {
  Solv& s = State();
  Help(kRoundingHelp);
  for (;;) {
    std::string text = s.roundingText;
    const std::string key = Edit(kRoundingDigits, 1, false, true, text);
    if (!key.empty()) return key;
    const std::string digit = runtime::Trim(text);
    // Exactly one digit from 2 to 5 passes, which also keeps the computation of the message number
    // below within its four texts.
    if (digit.size() != 1 || digit[0] < '2' || digit[0] > '5') {
      screen::Beep();
      continue;
    }
    s.roundingText = digit;
    s.selection.roundingDigits = digit[0] - '0';
    // Digit 3 gives kRounding2 + 3 - 2, which is kRounding3.
    Result(kRoundingDigits, Text(kRounding2 + s.selection.roundingDigits - 2));
    return key;
  }
}

// Only prompts that may pass without a question receive the arriving key, as they have to return
// it in place of one of their own.
std::string Ask(int field, const std::string& arrived) {
  switch (field) {
    case kFirstBillTo: return AskBillTo(true);
    case kLastBillTo: return AskBillTo(false);
    case kDivision: return AskDivision(arrived);
    case kProfitCentre: return AskProfitCentre(arrived);
    case kFirstProduct: return AskProduct(true, arrived);
    case kLastProduct: return AskProduct(false, arrived);
    case kProductLine: return AskProductLine();
    case kMode: return AskMode();
    case kPercentage: return AskChange(true, arrived);
    case kAmount: return AskChange(false, arrived);
    default: return AskRounding();
  }
}

// The first field that applies and was never accepted, or kFields.
int FirstOpenField() {
  // Prompts can be left without an answer, so reaching the end does not prove the selection
  // complete. Of percentage and amount only the one of the chosen mode counts; after a change of
  // mode the other must be answered before the prices can be adjusted.
  const Solv& s = State();
  for (int f = 0; f < kFields; ++f) {
    if (f == kPercentage && s.selection.mode != ChangeMode::kPercentage) continue;
    if (f == kAmount && s.selection.mode != ChangeMode::kFixedAmount) continue;
    if (!s.accepted[static_cast<size_t>(f)]) return f;
  }
  return kFields;
}

void DrawRule(int row, const std::string& left, const std::string& join, const std::string& right) {
  // Each width becomes a run of horizontal characters, with a join between cells and the right
  // corner or tee after the last.
  std::string line = left;
  for (size_t i = 0; i < kBoxWidths.size(); ++i) {
    for (int k = 0; k < kBoxWidths[i]; ++k) line += Common().DoubleHorizontal;
    line += i + 1 < kBoxWidths.size() ? join : right;
  }
  screen::PrintAt(row, kBoxLeft, line);
}

// The rules stand on rows 5, 7 and 9, the captions on row 6 and the data on row 8.
void DrawBox() {
  const SharedCommon& c = Common();
  screen::Color(c.NormalColour, c.BackColour);
  screen::Cls();
  screen::Color(c.FrameColour, c.BackColour);
  DrawRule(kBoxTop, c.DoubleTopLeft, c.DoubleTopTee, c.DoubleTopRight);
  DrawRule(kBoxTop + 2, c.DoubleLeftTee, c.DoubleCross, c.DoubleRightTee);
  DrawRule(kBoxTop + 4, c.DoubleBottomLeft, c.DoubleBottomTee, c.DoubleBottomRight);
  for (int row : {kBoxTop + 1, kDataRow}) {
    int column = kBoxLeft;
    for (size_t i = 0; i < kBoxWidths.size(); ++i) {
      screen::Color(c.FrameColour, c.BackColour);
      screen::PrintAt(row, column, c.DoubleVertical);
      if (row == kBoxTop + 1) screen::Color(c.HighlightFore, c.HighlightBack);
      else screen::Color(c.NormalColour, c.BackColour);
      const std::string caption = row == kBoxTop + 1 ? State().captions.at(i) : "";
      screen::PrintAt(row, column + 1, Fit(caption, kBoxWidths[i]));
      // One more than the width, for the vertical line; after the last cell the column is that of
      // the right border.
      column += kBoxWidths[i] + 1;
    }
    screen::Color(c.FrameColour, c.BackColour);
    screen::PrintAt(row, column, c.DoubleVertical);
  }
  screen::Color(c.NormalColour, c.BackColour);
}

// Called by AdjustSpecialPrices with an adjusted row. Each call writes over the same data row, so
// the cells need a constant width to cover the row before; that is why All is padded to six
// characters.
void ShowAdjusted(const AdjustedRow& r) {
  const std::array<std::string, 6> cells = {
      r.record.BillToCode,
      r.record.IsTypeRow() ? std::string("All   ") : r.record.ShipToCode,
      r.record.ProductFrom,
      r.record.ProductTo,
      runtime::Using(kPricePicture, {r.oldPrice}),
      runtime::Using(kPricePicture, {r.newPrice})};
  for (size_t i = 0; i < cells.size(); ++i) screen::PrintAt(kDataRow, kDataColumns[i], cells[i]);
}

void Adjust() {
  errors::EnterStep(steps::kAdjust);
  // The box is drawn before the price file is opened, so it is already on the screen while the
  // program waits for a station that holds the file.
  DrawBox();
  records::DataFile prices = OpenSpecialPriceFile(steps::kAdjust);
  AdjustSpecialPrices(State().selection, prices, ShowAdjusted);
  prices.Close();
  // Reached only after the file is closed, so the flag stays false when the prompts were left with
  // Escape.
  State().adjusted = true;
}

void ReadDivisions() {
  const sysparam::SystemParameters p =
      errors::Guard(steps::kReadSystemParameters, [] { return sysparam::ReadSystemParameters(); });
  // The pick list is built from the division table in the common block, so the table must be
  // loaded first.
  sysparam::LoadDivisionTable(p, Common());
  State().divisions = sysparam::DivisionPickList(Common());
}

}  // namespace

// The sections must include those that RunSolv reads by name: the messages, the prompts and the
// captions of the box.
std::vector<std::string> CatalogueSections() { return {"MESS", "DSPC", "DISP"}; }

void RequireSolvRights() { rights::RequireRoutineRights("BLEV"); }

void LeaveSolv(const Leaving& leaving) {
  errors::EnterStep(steps::kExit);
  frame::Leave(leaving.nextCode, leaving.message, "QORB" + Common().ProgramSuffix);
}

// Refers to the state of the last run; the next RunSolv resets it.
const PriceSelection& LastSelection() { return State().selection; }
bool LastRunAdjusted() { return State().adjusted; }

Leaving RunSolv(const catalogue::Catalogue& catalogue) {
  errors::EnterStep(steps::kStartUp);
  Solv& s = State();
  // A second run in the same process must not inherit answers or open item files from the one
  // before.
  s = Solv{};
  s.messages = catalogue.Texts("MESS");
  s.captions = catalogue.Texts("DISP");
  const std::vector<std::string> screenRows = catalogue.Prompts("DSPC");
  screen::Cls();
  ReadDivisions();
  errors::Guard(steps::kOpenFiles, [&] {
    customers::OpenCustomerIndex();
    customers::OpenCustomerFile();
  });
  std::vector<int> columns;
  DrawSpecScreen(Text(kTitle), static_cast<int>(screenRows.size()), screenRows, columns);
  for (size_t row = 0; row < screenRows.size(); ++row) {
    // Empty rows only space out the screen. Dropping them with their columns makes the index equal
    // to the field number, so the rows that remain must match the eleven fields in number and
    // order.
    if (screenRows[row].empty()) continue;
    s.prompts.push_back(screenRows[row]);
    s.answerColumns.push_back(columns[row]);
  }
  const SharedCommon& c = Common();
  int field = 0;
  std::string arrived;
  for (;;) {
    // Past the last prompt the run goes back to the first unanswered field, and the confirmation
    // appears only when there is none.
    if (field == kFields) {
      field = FirstOpenField();
      if (field < kFields) continue;
      std::string answer;
      int column = 0;
      YesNoPrompt(Text(kAreTheAboveCorrect), 23, column, true, answer, c.ShadowColour);
      if (answer == "Y") {
        Adjust();
        break;
      }
      // An answer other than Y starts again at the first prompt; the earlier answers remain and
      // serve as defaults.
      field = 0;
      arrived.clear();
      continue;
    }
    // The prompt is written again on each visit, because Result has put the answer's sentence in
    // its place.
    screen::PrintAt(Row(field), 5, Fit(s.prompts[static_cast<size_t>(field)] + "?", kPromptWidth));
    const std::string key = Ask(field, arrived);
    BlankRow(24);
    // Escape ends the run from any prompt without adjusting a price.
    if (key == c.KeyEsc) break;
    field = NextSpecField(field, key, kFields);
    // Remembered for prompts that pass without a question: moving up through a division with a
    // single profit centre goes on upward instead of turning back down.
    arrived = key;
  }
  // The item files go with the screen; nothing holds their numbers after it.
  s.items.reset();
  // The caller code includes the program suffix, so it is compared with WAMI0702 when the suffix
  // is 0702; for other callers the run returns to MENU.
  if (c.CallerCode == "WAMI" + c.ProgramSuffix) return {"WAMI", Text(kToWami)};
  return {"MENU", Text(kToMenu)};
}

}  // namespace hal::solv
