/*
 * Asks one parameter at a time on the report form and turns the answer into the members of
 * ListingSelection that filter, sort and label the listing. AskFurbField draws the prompt,
 * AskField picks the routine for the field number, and the help line is emptied however the field
 * ended. Later fields read what earlier ones left: the last bill to continues the range begun by
 * the first, field 9 looks at field 8 and the sort order at the listing style, so they must be
 * asked in ascending order.
 */
#include "programs/reports/FURB/furb_fields.h"

#include <algorithm>
#include <vector>

#include "lib/common/catalogue_items.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/input/edit_field.h"
#include "lib/screen_io/messages.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/reports/frame/bill_to_field.h"
#include "programs/reports/frame/table_code_field.h"

namespace hal::furb {

namespace {

using reports::ParameterScreen;

// Message numbers in the catalogue, counted on from 6, so kAllTerritories is 16 and kShipToLabel
// 41. Inserting or moving a name shifts the ones after it up to kShipToLabel.
enum Message {
  kFirstBillToHelp = 6, kLastBillToHelp, kShipHeading, kNameHeading, kBillHeading, kBillToPrompt, kNotBillTo,
  kStartWith, kStopWith, kClearForAll, kAllTerritories, kOneTerritory, kAllTypes, kOneType, kAllTerms, kOneTerm,
  kAllSalesreps, kOneSalesrep, kAllCurrencies, kUsFunds, kCanadianFunds, kPoundsSterling, kMonthsHelp,
  kNoActivityIn, kAllCustomers, kActivityIn, kSummarized, kDetailed, kNoBillToOrderHelp, kByBillTo, kByShipTo,
  kByZip, kByTerritory, kByShipVia, kBillToLabel, kShipToLabel,
  kNoBillToOrder = 74,
};

enum Field {
  kFirstBillTo = 1, kLastBillTo, kTerritory, kType, kTerm, kSalesrep, kCurrency, kNoActivity, kActivity,
  kListingStyle, kSortOrder,
};

constexpr int kDefaultMonths = 12;
constexpr int kMostMonths = 36;
constexpr int kPromptColumn = 5;

const std::string& Text(const FurbFields& f, int n) { return f.tables->Message(n); }

bool IsEsc(const std::string& key) { return key == Common().KeyEsc; }

reports::BillToFieldTexts BillToTexts(const FurbFields& f, int help) {
  return {Text(f, help), Text(f, kShipHeading), Text(f, kNameHeading), Text(f, kBillHeading), Text(f, kBillToPrompt),
          Text(f, kNotBillTo)};
}

// The frame's routine leaves the chosen code and the starting places in the main and overflow
// lists in f.billTo. They are copied only after the Esc test, so Esc keeps the earlier selection.
std::string AskFirstBillTo(FurbFields& f) {
  const std::string key = reports::AskFirstBillTo(*f.form, kFirstBillTo, BillToTexts(f, kFirstBillToHelp),
                                                  Text(f, kStartWith), f.billTo);
  if (IsEsc(key)) return key;
  ListingSelection& s = f.selection;
  s.firstBillTo = f.billTo.first;
  s.startMain = f.billTo.walkStart.mainFirst;
  s.startOverflow = f.billTo.walkStart.overflowFirst;
  return key;
}

// Gets the same f.billTo that field 1 filled, plus the index counts read at start-up, and copies
// the end of the walk in both lists.
std::string AskLastBillTo(FurbFields& f) {
  const std::string key = reports::AskLastBillTo(*f.form, kLastBillTo, BillToTexts(f, kLastBillToHelp),
                                                 Text(f, kStopWith), f.indexCounts, f.billTo);
  if (IsEsc(key)) return key;
  ListingSelection& s = f.selection;
  s.lastBillTo = f.billTo.last;
  s.endMain = f.billTo.endMain;
  s.endOverflow = f.billTo.endOverflow;
  return key;
}

std::string AskTerritory(FurbFields& f) {
  ParameterScreen::ShowHelp(Text(f, kClearForAll));
  std::string key;
  std::string text;
  ExitKeys exitKeys = ExitKeys::kEndInput;
  EditField(f.form->ScreenRow(kTerritory), f.form->AnswerColumn(kTerritory), 3, true, false, false, Masking::kShown,
            exitKeys, 3, key, text);
  if (IsEsc(key)) return key;
  const std::string pattern = Fit(text, 3);
  if (runtime::IsBlank(pattern)) {
    // "><" marks no restriction; a blank currency is stored the same way.
    f.selection.territoryFilter = "><";
    f.form->ShowAnswer(kTerritory, Text(f, kAllTerritories));
  } else {
    f.selection.territoryFilter = pattern;
    f.form->ShowAnswer(kTerritory, Text(f, kOneTerritory) + pattern + "'.");
  }
  return key;
}

// Fields 4, 5 and 6: a type, a term or a salesrep from its list.
struct CodeField {
  const std::vector<std::string>* list;
  int boxColumn, boxInside, codeWidth;
  int allMessage, oneMessage;
  // Points into f.selection, so AskCode writes the answer straight to the right filter.
  std::string* filter;
};
std::optional<std::string> AskCode(FurbFields& f, int field, const CodeField& c) {
  reports::CodeFilter filter;
  const std::optional<std::string> key =
      reports::AskCodeFilter(*f.form, field, {c.list, c.boxColumn, c.boxInside, c.codeWidth, Text(f, kClearForAll)},
                             {Text(f, c.allMessage), Text(f, c.oneMessage), reports::NameTrim::kBoth}, filter);
  // nullopt means the frame settled the code without input, and then the filter still has to be
  // stored; only Esc leaves it as it was.
  if (key && IsEsc(*key)) return key;
  *c.filter = filter.code;
  return key;
}

// An option field; `messages[i]` the confirmation of ordinal i + 1, which
// comes back in `chosen`.
std::string AskOptionField(FurbFields& f, int field, const std::string& start, bool blankAllowed,
                           const std::vector<int>& messages, int& chosen, int blankMessage = 0) {
  std::vector<std::string> confirmations;
  for (int message : messages) confirmations.push_back(Text(f, message));
  return reports::AskConfirmedOption(*f.form, field, start, blankAllowed, confirmations, Text(f, blankMessage),
                                     chosen);
}

std::string AskCurrency(FurbFields& f) {
  ParameterScreen::ShowHelp(Text(f, kClearForAll));
  // The third option is pounds sterling, stored as "B".
  static const char* const codes[] = {"><", "U", "C", "B"};
  int chosen = 0;
  // The message order must match codes: ordinal 1 is US funds and "U", 2 Canadian and "C", 3
  // sterling and "B". Ordinal 0, a blank answer, takes "><".
  const std::string key =
      AskOptionField(f, kCurrency, "", true, {kUsFunds, kCanadianFunds, kPoundsSterling}, chosen, kAllCurrencies);
  if (IsEsc(key)) return key;
  f.selection.currencyFilter = codes[chosen];
  return key;
}

// Fields 8 and 9: Y/N, and for Y the months typed over the "12" of the prompt.
struct MonthsField {
  bool* on;
  int* months;
  int picture;
};
// Asks Y or N first and the months only after Y. N leaves *m.months untouched, so the number means
// something only while *m.on is true.
std::string AskMonths(FurbFields& f, int field, const MonthsField& m) {
  const int row = f.form->ScreenRow(field);
  std::string answer = "N";
  std::string key;
  for (;;) {
    ExitKeys exitKeys = ExitKeys::kEndInput;
    EditField(row, f.form->AnswerColumn(field), 1, true, false, false, Masking::kShown, exitKeys, 1, key, answer);
    if (IsEsc(key)) return key;
    if (answer == "Y" || answer == "N") break;
    screen::Beep();
  }
  if (answer == "N") {
    *m.on = false;
    f.form->ShowAnswer(field, Text(f, kAllCustomers));
    return key;
  }
  *m.on = true;
  ParameterScreen::ShowHelp(Text(f, kMonthsHelp));
  // The offset counts from 0 and screen columns from 1: a "12" at offset 30 of the prompt gives
  // (30 + 1) + 5 - 1 = 35, so the months are typed exactly over it.
  const size_t at = f.form->PromptText(field).find("12");
  const int column = (at == std::string::npos ? 0 : static_cast<int>(at) + 1) + kPromptColumn - 1;
  std::string text = std::to_string(kDefaultMonths);
  ExitKeys exitKeys = ExitKeys::kEndInput;
  EditField(row, column, 2, false, true, false, Masking::kShown, exitKeys, 2, key, text);
  if (IsEsc(key)) return key;
  // Blank becomes 0 and, like 37 or more, falls back to 12; 1 to 36 are kept.
  const int months = runtime::IsBlank(text) ? 0 : static_cast<int>(runtime::Val(text));
  *m.months = months < 1 || months > kMostMonths ? kDefaultMonths : months;
  f.form->ShowAnswer(field, runtime::Using(Text(f, m.picture), {*m.months}));
  return key;
}

std::string AskListingStyle(FurbFields& f) {
  int chosen = 0;
  const std::string key = AskOptionField(f, kListingStyle, "D", false, {kDetailed, kSummarized}, chosen);
  if (IsEsc(key)) return key;
  // Ordinals follow the message list above: 1 detailed, 2 summarized.
  f.selection.summarizedListing = chosen == 2;
  return key;
}

std::string AskSortOrder(FurbFields& f) {
  ListingSelection& s = f.selection;
  if (s.summarizedListing) ParameterScreen::ShowHelp(Text(f, kNoBillToOrderHelp));
  struct Order {
    ListingSortOrder order;
    int keyLength;
    int message;
  };
  // The ship via key is 11 long for one company, recognized by the name in the common block, and
  // 36 otherwise.
  const int viaKey = IsPeltonGard(Common().CompanyName) ? 11 : 36;
  // A row's position is its ordinal less 1, so the rows must keep the order of the options; ship
  // via is fourth here although its message number follows territory's.
  const Order orders[] = {{ListingSortOrder::kBillTo, 0, kByBillTo},    {ListingSortOrder::kShipTo, 6, kByShipTo},
                          {ListingSortOrder::kZip, 20, kByZip},         {ListingSortOrder::kShipVia, viaKey, kByShipVia},
                          {ListingSortOrder::kTerritory, 9, kByTerritory}};
  for (;;) {
    int ordinal = 0;
    const std::string key = reports::AskOption(*f.form, kSortOrder, s.summarizedListing ? "S" : "B", false, ordinal);
    if (IsEsc(key)) return key;
    if (ordinal < 1 || ordinal > static_cast<int>(std::size(orders))) {
      screen::Beep();
      continue;
    }
    // A summarized listing can't be in bill to order. After the message the help is shown again
    // and the question repeated, with nothing stored.
    if (ordinal == 1 && s.summarizedListing) {
      screen::Beep();
      PressSpace(Text(f, kNoBillToOrder), 24, Common().ShadowColour);
      ParameterScreen::ShowHelp(Text(f, kNoBillToOrderHelp));
      continue;
    }
    const Order& o = orders[ordinal - 1];
    s.sortOrder = o.order;
    s.sortKeyLength = o.keyLength;
    const bool billTo = o.order == ListingSortOrder::kBillTo;
    // The label of the leading code comes first: bill to for bill to order, ship to for the other
    // four.
    s.firstColumnLabel = Text(f, billTo ? kBillToLabel : kShipToLabel) + "    ";
    s.secondColumnLabel = Text(f, billTo ? kShipToLabel : kBillToLabel);
    f.form->ShowAnswer(kSortOrder, Text(f, o.message));
    return key;
  }
}

std::optional<std::string> AskField(FurbFields& f, int field) {
  ListingSelection& s = f.selection;
  switch (field) {
    case kFirstBillTo: return AskFirstBillTo(f);
    case kLastBillTo: return AskLastBillTo(f);
    case kTerritory: return AskTerritory(f);
    case kType: return AskCode(f, field, {&f.lists.types, 34, 12, 2, kAllTypes, kOneType, &s.typeFilter});
    case kTerm: return AskCode(f, field, {&f.lists.terms, 34, 12, 2, kAllTerms, kOneTerm, &s.termsFilter});
    case kSalesrep:
      return AskCode(f, field, {&f.lists.salesreps, 27, 25, 3, kAllSalesreps, kOneSalesrep, &s.salesrepFilter});
    case kCurrency: return AskCurrency(f);
    case kNoActivity: return AskMonths(f, field, {&s.noActivityOnly, &s.noActivityMonths, kNoActivityIn});
    case kActivity:
      // Field 8 answered Y rules this one out. activeOnly is cleared because it may still be set
      // from an earlier answer, and the row is blanked because AskFurbField has already drawn the
      // prompt.
      if (s.noActivityOnly) {
        s.activeOnly = false;
        ParameterScreen::BlankRow(f.form->ScreenRow(field));
        return std::nullopt;
      }
      return AskMonths(f, field, {&s.activeOnly, &s.activityMonths, kActivityIn});
    case kListingStyle: return AskListingStyle(f);
    case kSortOrder: return AskSortOrder(f);
  }
  // A number outside 1 to 11 ends like Esc.
  return Common().KeyEsc;
}

}  // namespace

std::optional<std::string> AskFurbField(FurbFields& f, int field) {
  // Must come before AskField, because AskMonths types over part of the prompt.
  f.form->ShowPrompt(field);
  const std::optional<std::string> key = AskField(f, field);
  ParameterScreen::ShowHelp("");
  return key;
}

}  // namespace hal::furb
