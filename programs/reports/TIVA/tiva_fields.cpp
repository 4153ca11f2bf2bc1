/*
 * Asks the report's fifteen parameters one field at a time and stores the answers in the
 * AgingSelection held by TivaFields. AskTivaField shows the prompt, AskField passes the field to
 * its asker, and the asker puts an explanatory text in the prompt's place. Esc is tested before an
 * answer is stored, so it leaves the selection as it was. The order of the fields matters: the
 * last bill-to builds on the range the first one left, a limit is compared with the limit before
 * it, and field 12 decides whether field 15 asks anything.
 */
#include "programs/reports/TIVA/tiva_fields.h"

#include <algorithm>

#include "lib/common/catalogue_items.h"
#include "lib/common/dates_times.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/dates/edit_date_field.h"
#include "lib/input/edit_field.h"
#include "lib/screen_io/messages.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/reports/frame/bill_to_field.h"
#include "programs/reports/frame/table_code_field.h"

namespace hal::tiva {

namespace {

using reports::ParameterScreen;

// Numbers of messages in the catalogue. Names without a value count on from the one before, so
// kPoundsSterling is 39 and kThirdLimitIs is 70. A name inserted in the middle would shift the
// ones after it to the wrong texts.
enum Message {
  kByDays = 9, kByMonths, kReceivablesOnly, kDepositsOnly, kBoth, kClearForAll, kAllDivisions, kOneDivision,
  kReportDateIs, kFirstBillToHelp, kLastBillToHelp, kShipHeading, kNameHeading, kBillHeading, kBillToPrompt,
  kNotBillTo, kStartWith, kStopWith, kWildCard, kAllTerritories, kOneTerritory, kAllTypes, kOneType, kAllTerms,
  kOneTerm, kAllSalesreps, kOneSalesrep, kAllCurrencies, kUsFunds, kCanadianFunds, kPoundsSterling,
  kFirstLimitHelp = 43, kSecondLimitHelp, kThirdLimitHelp, kPriorToFirst, kSimilarToFirst, kByInvoiceDate,
  kByDueDate, kPriorToSecond = 66, kSimilarToSecond, kFirstLimitIs, kSecondLimitIs, kThirdLimitIs,
};

// Field numbers in the order they are asked, from 1 to kFieldCount. The form uses the same numbers
// for prompts, rows and answer columns, and LastFieldFor's 12 is kAgeByDate.
enum Field {
  kAgingMethod = 1, kReceivablesOrDeposits, kDivision, kReportDate, kFirstBillTo, kLastBillTo, kTerritory, kType,
  kTerm, kSalesrep, kCurrency, kAgeByDate, kLimit1, kLimit2, kLimit3,
};

// The screen rows of fields 13 to 15.
constexpr int kLimitRows[] = {19, 20, 21};

const std::string& Text(const TivaFields& f, int n) { return f.tables->Message(n); }

bool IsEsc(const std::string& key) { return key == Common().KeyEsc; }

// The letter of the n-th bracketed option of the field's prompt.
std::string OptionLetter(const TivaFields& f, int field, int n) {
  // FindOption's column counts from 1. In "Age report by [D]ays or [C]alendar month?" the first
  // option's letter is in column 16, so the character at offset 15, "D", is returned. A column
  // outside the prompt gives an empty string. Taking the letter from the prompt keeps the default
  // in step with the catalogue's wording.
  const std::string& prompt = f.form->PromptText(field);
  const int column = FindOption(prompt, "@", n);
  return column >= 1 && column <= static_cast<int>(prompt.size()) ? prompt.substr(static_cast<size_t>(column - 1), 1)
                                                                    : std::string();
}

// An option field; `options[i]` the member value and message of ordinal i + 1.
struct Option {
  const char* value;
  int message;
};
// Asks for one of the prompt's options and stores the value that belongs to it. On Esc `member`
// keeps its old value.
std::string AskOptionField(TivaFields& f, int field, const std::string& start, bool blankAllowed,
                           const std::vector<Option>& options, std::string& member, const Option& blank = {"", 0}) {
  std::vector<std::string> confirmations;
  // Built in the order of `options`, so that one ordinal selects both the text shown and the value
  // stored.
  for (const Option& o : options) confirmations.push_back(Text(f, o.message));
  int ordinal = 0;
  const std::string key =
      reports::AskConfirmedOption(*f.form, field, start, blankAllowed, confirmations, Text(f, blank.message), ordinal);
  if (IsEsc(key)) return key;
  // Ordinal 0 is the blank answer and the options count from 1: ordinal 2 takes options[1].
  member = ordinal == 0 ? blank.value : options[static_cast<size_t>(ordinal - 1)].value;
  return key;
}

std::string AskAgingMethod(TivaFields& f) {
  std::string method;
  const std::string key = AskOptionField(f, kAgingMethod, OptionLetter(f, kAgingMethod, 1), false,
                                         {{"1", kByDays}, {"2", kByMonths}}, method);
  if (IsEsc(key)) return key;
  f.selection.agingMethod = method == "1" ? 1 : 2;
  // Months use no day limits and the fields end at 12, so limit texts from an earlier pass by days
  // are wiped. The limits stored in the selection stay.
  if (f.selection.agingMethod == 2)
    for (int row : kLimitRows) ParameterScreen::BlankRow(row);
  return key;
}

// With a single division no key is asked for and nullopt comes back, but `answer` is filled all
// the same, so the code below stores and shows it in both cases.
std::optional<std::string> AskDivision(TivaFields& f) {
  AgingSelection& s = f.selection;
  reports::TableCodeAnswer answer;
  const std::optional<std::string> key =
      reports::AskTableCode(*f.form, kDivision, {&f.divisions, 25, 29, 2, Text(f, kClearForAll)}, answer);
  if (key && IsEsc(*key)) return key;
  // Place 0 means all divisions, stored as the filter "><".
  if (answer.place == 0) {
    s.divisionFilter = "><";
    s.divisionName = "All";
    f.form->ShowAnswer(kDivision, Text(f, kAllDivisions));
  } else {
    // Element 0 of the list is unused, so the place is the index without an adjustment.
    const std::string& entry = f.divisions[static_cast<size_t>(answer.place)];
    s.divisionFilter = entry.substr(0, 2);
    // The code is the first two characters and the name the next 29: "02Branch" gives "02" and
    // "Branch". The min keeps substr from throwing on an entry shorter than two characters.
    s.divisionName = runtime::RTrim(entry.substr(std::min<size_t>(2, entry.size()), 29));
    f.form->ShowAnswer(kDivision, Text(f, kOneDivision) + s.divisionFilter + "'.");
  }
  return key;
}

std::string AskReportDate(TivaFields& f) {
  std::string key;
  // The field starts from today's date each time it is asked, even when another date was given
  // before.
  std::string date = Common().Today;
  EditDateField(f.form->ScreenRow(kReportDate), f.form->AnswerColumn(kReportDate), true, dates::DateMode::kAnyDate,
                key, date);
  if (IsEsc(key)) return key;
  f.selection.reportDate = date;
  // The date is stored in its six-digit form and formatted for display: 920420 is shown as
  // 92.04.20 under date format 1.
  f.form->ShowAnswer(kReportDate, Text(f, kReportDateIs) + ShowDate(date) + ".");
  return key;
}

// Both bill-to fields share these texts and differ in the help line.
reports::BillToFieldTexts BillToTexts(const TivaFields& f, int help) {
  return {Text(f, help), Text(f, kShipHeading), Text(f, kNameHeading), Text(f, kBillHeading), Text(f, kBillToPrompt),
          Text(f, kNotBillTo)};
}

std::string AskFirstBillTo(TivaFields& f) {
  const std::string key = reports::AskFirstBillTo(*f.form, kFirstBillTo, BillToTexts(f, kFirstBillToHelp),
                                                  Text(f, kStartWith), f.billTo);
  if (IsEsc(key)) return key;
  // f.billTo carries the range on to field 6, while the selection gets the code and the starting
  // place in both lists of the index, main and overflow.
  AgingSelection& s = f.selection;
  s.firstBillTo = f.billTo.first;
  s.walkStartMain = f.billTo.walkStart.mainFirst;
  s.walkStartOverflow = f.billTo.walkStart.overflowFirst;
  return key;
}

// Relies on f.billTo as field 5 left it, and on the index counts read at start-up.
std::string AskLastBillTo(TivaFields& f) {
  const std::string key = reports::AskLastBillTo(*f.form, kLastBillTo, BillToTexts(f, kLastBillToHelp),
                                                 Text(f, kStopWith), f.indexCounts, f.billTo);
  if (IsEsc(key)) return key;
  AgingSelection& s = f.selection;
  s.lastBillTo = f.billTo.last;
  s.walkEndMain = f.billTo.endMain;
  s.walkEndOverflow = f.billTo.endOverflow;
  return key;
}

std::string AskTerritory(TivaFields& f) {
  ParameterScreen::ShowHelp(Text(f, kWildCard));
  std::string key;
  std::string text;
  ExitKeys exitKeys = ExitKeys::kEndInput;
  EditField(f.form->ScreenRow(kTerritory), f.form->AnswerColumn(kTerritory), 3, true, false, false, Masking::kShown,
            exitKeys, 3, key, text);
  if (IsEsc(key)) return key;
  const std::string pattern = Fit(text, 3);
  if (pattern == "   " || pattern == "???") {
    f.selection.territoryFilter = "???";
    f.form->ShowAnswer(kTerritory, Text(f, kAllTerritories));
  } else {
    f.selection.territoryFilter = pattern;
    f.form->ShowAnswer(kTerritory, Text(f, kOneTerritory) + pattern + "'.");
  }
  return key;
}

// Fields 8, 9 and 10: a type, a term or a salesrep from its table.
struct CodeField {
  // The pointers `filter` and `name` lead into the selection, which lets one function serve three
  // fields.
  const std::vector<std::string>* table;
  int boxColumn, boxInside, codeWidth;
  int allMessage, oneMessage;
  std::string* filter;
  std::string* name;
};
// As with the division, a table with a single code answers without a key, and its filter and name
// are still stored.
std::optional<std::string> AskCode(TivaFields& f, int field, const CodeField& c) {
  reports::CodeFilter filter;
  const std::optional<std::string> key =
      reports::AskCodeFilter(*f.form, field, {c.table, c.boxColumn, c.boxInside, c.codeWidth, Text(f, kClearForAll)},
                             {Text(f, c.allMessage), Text(f, c.oneMessage), reports::NameTrim::kTrailing}, filter);
  if (key && IsEsc(*key)) return key;
  *c.filter = filter.code;
  *c.name = filter.name;
  return key;
}

// A blank answer is allowed and stored as "><". The letter to type comes from the prompt and the
// stored value from the list, matched by position: "P" is the third option and gives "B".
std::string AskCurrency(TivaFields& f) {
  ParameterScreen::ShowHelp(Text(f, kClearForAll));
  // The third option is pounds sterling, stored as "B".
  return AskOptionField(f, kCurrency, "", true, {{"U", kUsFunds}, {"C", kCanadianFunds}, {"B", kPoundsSterling}},
                        f.selection.currencyFilter, {"><", kAllCurrencies});
}

std::string AskAgeByDate(TivaFields& f) {
  return AskOptionField(f, kAgeByDate, OptionLetter(f, kAgeByDate, 1), false,
                        {{"I", kByInvoiceDate}, {"D", kByDueDate}}, f.selection.ageByDate);
}

// Fields 13-15: a number of days, not below the limit before it (when
// there is one) and not equal to it.
struct LimitField {
  int help;
  int start;
  // Null for the first limit, which has nothing to be compared with.
  const int* previous;
  int priorMessage, similarMessage;
  int picture;
  int* limit;
};
std::string AskLimit(TivaFields& f, int field, const LimitField& l) {
  ParameterScreen::ShowHelp(Text(f, l.help));
  for (;;) {
    std::string key;
    // Set anew on each turn of the loop, so after a refusal the field starts from its default
    // again and not from the refused number.
    std::string text = std::to_string(l.start);
    ExitKeys exitKeys = ExitKeys::kEndInput;
    EditField(f.form->ScreenRow(field), f.form->AnswerColumn(field), 3, true, true, false, Masking::kShown, exitKeys,
              3, key, text);
    if (IsEsc(key)) return key;
    // An emptied field counts as the default, not as 0 days.
    const int days = runtime::IsBlank(text) ? l.start : static_cast<int>(runtime::Val(text));
    // With a first limit of 45, a second of 30 is refused as prior and 45 as similar, while 100 is
    // taken. This keeps each limit above the one before it.
    if (l.previous && days <= *l.previous) {
      screen::Beep();
      PressSpace(Text(f, days < *l.previous ? l.priorMessage : l.similarMessage), 24, Common().ShadowColour);
      // The help text is shown again after the message, before the field is asked once more.
      ParameterScreen::ShowHelp(Text(f, l.help));
      continue;
    }
    *l.limit = days;
    // The picture pads the number to three places, as in "First aging is  30 days."
    f.form->ShowAnswer(field, runtime::Using(Text(f, l.picture), {days}));
    return key;
  }
}

std::optional<std::string> AskField(TivaFields& f, int field) {
  AgingSelection& s = f.selection;
  switch (field) {
    case kAgingMethod: return AskAgingMethod(f);
    case kReceivablesOrDeposits:
      // The third option is the starting one, so Enter alone means both receivables and deposits.
      return AskOptionField(f, field, OptionLetter(f, field, 3), false,
                            {{"R", kReceivablesOnly}, {"D", kDepositsOnly}, {"B", kBoth}}, s.receivablesOrDeposits);
    case kDivision: return AskDivision(f);
    case kReportDate: return AskReportDate(f);
    case kFirstBillTo: return AskFirstBillTo(f);
    case kLastBillTo: return AskLastBillTo(f);
    case kTerritory: return AskTerritory(f);
    case kType:
      return AskCode(f, field, {&f.lists.types, 34, 12, 2, kAllTypes, kOneType, &s.typeFilter, &s.typeName});
    case kTerm:
      return AskCode(f, field, {&f.lists.terms, 34, 12, 2, kAllTerms, kOneTerm, &s.termsFilter, &s.termsName});
    case kSalesrep:
      // Salesrep codes are three characters wide, type and term codes two.
      return AskCode(f, field,
                     {&f.lists.salesreps, 27, 25, 3, kAllSalesreps, kOneSalesrep, &s.salesrepFilter, &s.salesrepName});
    case kCurrency: return AskCurrency(f);
    case kAgeByDate: return AskAgeByDate(f);
    case kLimit1:
      return AskLimit(f, field, {kFirstLimitHelp, 30, nullptr, 0, 0, kFirstLimitIs, &s.agingLimit1});
    case kLimit2:
      return AskLimit(f, field,
                      {kSecondLimitHelp, 60, &s.agingLimit1, kPriorToFirst, kSimilarToFirst, kSecondLimitIs,
                       &s.agingLimit2});
    case kLimit3:
      // The row is blanked because a third limit from an earlier pass by invoice date may still
      // stand there. nullopt lets the field loop pass on, and agingLimit3 keeps its value.
      if (s.ageByDate == "D") {
        // Aging by due date uses two limits.
        ParameterScreen::BlankRow(f.form->ScreenRow(field));
        return std::nullopt;
      }
      return AskLimit(f, field,
                      {kThirdLimitHelp, 90, &s.agingLimit2, kPriorToSecond, kSimilarToSecond, kThirdLimitIs,
                       &s.agingLimit3});
  }
  // A field number outside 1 to 15 ends like Esc.
  return Common().KeyEsc;
}

}  // namespace

std::optional<std::string> AskTivaField(TivaFields& f, int field) {
  // Drawn before the asking, so a field visited again shows its prompt in place of its old answer.
  f.form->ShowPrompt(field);
  const std::optional<std::string> key = AskField(f, field);
  // The age-by field leaves the help line as it is.
  if (field != kAgeByDate) ParameterScreen::ShowHelp("");
  return key;
}

// A method other than 1 ends at field 12 and leaves out the three limits.
int LastFieldFor(const AgingSelection& selection) { return selection.agingMethod == 1 ? 15 : 12; }

}  // namespace hal::tiva
