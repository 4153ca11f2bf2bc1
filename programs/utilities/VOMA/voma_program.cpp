/*
 * Runs the tax-rate screen from the file opens to the leaving message. RunVoma resets the one
 * static state object, then loops over a field number: 0 to 5 ask the six prompts, and 6 asks for
 * confirmation. The prompt functions store their answers in that shared state and return the key
 * that ended them, which decides the next field. A Y hands the collected change to ChangeTaxRates
 * and ends the loop, while Escape at a prompt ends it with nothing written. LeaveVoma comes last,
 * since it chains to PENO and does not return.
 */
#include "programs/utilities/VOMA/voma_program.h"

#include <algorithm>

#include "lib/common/number_texts.h"
#include "lib/common/rounding.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/close_all_files.h"
#include "lib/errors/error_handler.h"
#include "lib/frame/frame.h"
#include "lib/input/edit_field.h"
#include "lib/lookup/bill_to_code_field.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/screen_io/messages.h"
#include "lib/screen_io/parameter_screen.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/utilities/VOMA/voma_steps.h"

namespace hal::voma {

namespace {

// The values are positions in the catalogue's MESS section, counted from 1. A name added in the
// middle shifts all later ones, so the section and this list must change together.
enum Message {
  kEmptyFile = 1, kTitle, kAreTheAboveCorrect, kLeaving, kFirstHelp, kLastHelp, kShipHeading,
  kNameHeading, kBillHeading, kCodePrompt, kNotBillTo, kStartWith, kStopWith, kOldRateHelp,
  kCityFrom, kAllRates, kCityTo, kChanging, kStateFrom, kStateTo,
};

constexpr int kFields = 6;
constexpr int kFieldRows[kFields] = {3, 4, 6, 7, 9, 10};
constexpr int kNameColumn = 26;
// This has to land just inside the bracket that Rewrite prints. The line starts at column 26, so a
// text of 17 characters ends at 42, three blanks follow, the bracket is at 46 and the code at 47.
constexpr int kChangingCodeColumn = 47;
constexpr int kRateWidth = 6;

struct Voma {
  std::vector<std::string> messages;
  std::vector<std::string> prompts;  // the six, without the empty rows
  std::vector<int> answerColumns;    // per field
  TaxRateChange change;
  // Where the last code's walks may start.
  lookup::WalkStart walkStart;
  // True when the first code was found by a walk instead of being typed. The last code's prompt
  // then starts blank; after a typed first code it starts with that code.
  bool firstByWalk = false;
};

Voma& State() {
  static Voma v;
  return v;
}

// Turns a message number into an index; at() throws when the catalogue holds fewer messages.
const std::string& Text(int n) { return State().messages.at(static_cast<size_t>(n - 1)); }

// Fit pads the text to the full width, so a shorter line wipes out what a longer one left behind.
void PromptLine(int field, const std::string& text, int width) {
  screen::PrintAt(kFieldRows[field], 5, Fit(text, width));
}

void BlankRow24() { screen::PrintAt(24, 1, std::string(80, ' ')); }

// The first or last bill-to code prompt; returns the key that ended it.
std::string AskBillTo(int field) {
  Voma& v = State();
  const bool first = field == 0;
  lookup::BillToCodeField f;
  f.row = kFieldRows[field];
  f.column = v.answerColumns[static_cast<size_t>(field)];
  f.end = first ? lookup::RangeEnd::kFirst : lookup::RangeEnd::kLast;
  f.help = Text(first ? kFirstHelp : kLastHelp);
  f.headings = {Text(kShipHeading), Text(kNameHeading), Text(kBillHeading), Text(kCodePrompt)};
  f.refusal = Text(kNotBillTo);
  // The last code's walk goes on from where the first one ended, and codes below the first are
  // refused, so the range cannot run backwards.
  if (!first) {
    f.walkStart = v.walkStart;
    f.notBelow = v.change.firstBillTo;
  }
  lookup::TakenBillTo taken;
  const std::string key = lookup::AskBillToCode(f, first || v.firstByWalk ? "" : v.change.firstBillTo, taken);
  // Escape returns before anything is stored, so the change keeps the codes it had.
  if (key == Common().KeyEsc) return key;
  if (first) {
    v.change.firstBillTo = taken.code;
    v.firstByWalk = !taken.typed;
    v.walkStart = taken.walkStartAfter;
  } else {
    v.change.lastBillTo = taken.code;
  }
  PromptLine(field, std::string(70, ' '), 70);
  PromptLine(field, Text(first ? kStartWith : kStopWith) + runtime::RTrim(taken.code) + "'.", 70);
  return key;
}

// The four rate prompts; returns the key that ended it.
std::string AskRate(int field) {
  Voma& v = State();
  // Fields 2 and 3 are the old and new city rate, 4 and 5 the old and new state rate.
  const bool city = field < 4;
  const bool old = field == 2 || field == 4;
  if (old) screen::PrintAt(24, 1, CenterText(Text(kOldRateHelp)));
  std::string text = SingleText(city ? Common().DefaultCityTaxRate : Common().DefaultStateTaxRate,
                                kRateWidth);
  std::string key;
  ExitKeys exitKeys = ExitKeys::kEndInput;
  EditField(kFieldRows[field], v.answerColumns[static_cast<size_t>(field)], kRateWidth, true, false,
            false, Masking::kShown, exitKeys, kRateWidth, key, text);
  // A key other than plain Enter leaves the rate as it was. A new rate passed this way on the
  // first round stays empty, and the rewrite then leaves that tax alone.
  if (!key.empty()) return key;
  const std::string answer = FitRight(runtime::RTrim(text), kRateWidth);
  // Rounded to three decimals, the precision at which stored rates are compared with the old rate.
  const float rate = static_cast<float>(RoundDouble(runtime::Val(answer), 3));
  std::string line;
  if (old) {
    (city ? v.change.oldCityRate : v.change.oldStateRate) = rate;
    // An old rate of 0 matches every stored rate, so the line speaks of all rates instead of
    // showing 0 %.
    line = rate == 0 ? Text(kAllRates) : Text(city ? kCityFrom : kStateFrom) + answer + " %";
  } else {
    (city ? v.change.newCityRate : v.change.newStateRate) = rate;
    line = Text(city ? kCityTo : kStateTo) + answer + " %";
  }
  PromptLine(field, line, 73);
  return key;
}

void Rewrite() {
  screen::PrintAt(23, 1, std::string(80, ' '));
  screen::PrintAt(23, kNameColumn, Text(kChanging) + "   [      ]");
  ChangeTaxRates(State().change,
                 [](const std::string& code) { screen::PrintAt(23, kChangingCodeColumn, code); });
  CloseAllFiles();
}

}  // namespace

std::vector<std::string> CatalogueSections() { return {"MESS", "DSPC"}; }

void LeaveVoma(const std::string& leavingMessage) {
  errors::EnterStep(steps::kExit);
  frame::Leave("PENO", leavingMessage, "VOMA" + Common().ProgramSuffix);
}

const TaxRateChange& LastChange() { return State().change; }

std::string RunVoma(const catalogue::Catalogue& catalogue) {
  errors::EnterStep(steps::kStartUp);
  Voma& v = State();
  v = Voma{};
  v.messages = catalogue.Texts("MESS");
  const std::vector<std::string> screenRows = catalogue.Prompts("DSPC");
  screen::Cls();
  int activeCount = 0;
  // The header is read inside the guard too, so a failure there is reported under the same step as
  // the opens.
  errors::Guard(steps::kOpenFiles, [&] {
    customers::OpenCustomerIndex();
    customers::OpenCustomerFile();
    activeCount = customers::ReadCustomerFileHeader().ActiveCount;
  });
  if (activeCount == 0) {
    PressSpace(Text(kEmptyFile), 24, Common().ShadowColour);
    return Text(kLeaving);
  }
  std::vector<int> columns;
  DrawSpecScreen(Text(kTitle), static_cast<int>(screenRows.size()), screenRows, columns);
  // Empty screen rows are dropped and the rest packed, so that field number, prompt and answer
  // column share one index. The section therefore needs six filled rows.
  for (size_t row = 0; row < screenRows.size(); ++row) {
    if (screenRows[row].empty()) continue;
    v.prompts.push_back(screenRows[row]);
    v.answerColumns.push_back(columns[row]);
  }
  const SharedCommon& c = Common();
  int field = 0;
  for (;;) {
    if (field == kFields) {
      std::string answer;
      int column = 0;
      YesNoPrompt(Text(kAreTheAboveCorrect), 23, column, true, answer, c.ShadowColour);
      if (answer == "Y") {
        Rewrite();
        break;
      }
      // Any answer but Y starts again at the first prompt without clearing the change, so a rate
      // prompt passed with a key keeps its earlier answer.
      field = 0;
      continue;
    }
    PromptLine(field, v.prompts[static_cast<size_t>(field)] + "?", 70);
    const std::string key = field < 2 ? AskBillTo(field) : AskRate(field);
    BlankRow24();
    if (key == c.KeyEsc) break;
    field = NextSpecField(field, key, kFields);
  }
  return Text(kLeaving);
}

}  // namespace hal::voma
