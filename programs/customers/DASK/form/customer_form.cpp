/*
 * Lays out, shows, edits and checks the customer form. The catalogue supplies texts and field
 * lines, the layout gives each field its place, and the working values in form.w hold the stored
 * bytes that all steps share. The editor takes one field at a time: stored bytes become text, the
 * typed text is validated, stored back and shown again, and the key pressed decides which field is
 * next. Tables, field lines and messages count from 1.
 */
#include "programs/customers/DASK/form/customer_form.h"

#include "lib/common/catalogue_items.h"
#include "lib/common/rounding.h"
#include "lib/common/number_texts.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/input/array_lookup_field.h"
#include "lib/input/edit_field.h"
#include "lib/screen_io/messages.h"
#include "platform/core/bytes.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/print_using.h"
#include "platform/screen/screen.h"
#include "programs/customers/DASK/form/customer_fields.h"
#include "programs/customers/DASK/form/form_values.h"

namespace hal::customers {

namespace {

// Fields with rules of their own.
constexpr int kTelephone = 8;
// Fields from here to kLastBillToValue are the ones a new ship-to takes over from its bill-to.
constexpr int kTerritory = 9;
constexpr int kSalesrep = 11;
constexpr int kType = 12;
constexpr int kTerm = 13;
constexpr int kCreditLimit = 14;
constexpr int kStateStatus = 15;
constexpr int kStateRate = 16;
constexpr int kCityStatus = 17;
constexpr int kCityRate = 18;
constexpr int kStatement = 19;
constexpr int kCurrency = 20;
constexpr int kDelivery = 21;
constexpr int kLastBillToValue = 23;

// Columns from the start of a code to the text beside it.
constexpr int kMeaningOffset = 5;
constexpr int kHelpRow1 = 23;
constexpr int kHelpRow2 = 24;
constexpr int kTitleRow = 1;
constexpr int kCodeWidth = 6;
// Screen places blanked over a skipped tax rate.
constexpr int kRateBlank = 7;

// Messages of MESS.
constexpr int kMsgYes = 33, kMsgNo = 34, kMsgNone = 35, kMsgExtra = 36, kMsgCost = 37,
              kMsgIncluded = 38, kMsgNoStatement = 39, kMsgUsFunds = 42, kMsgCanadian = 43,
              kMsgSterling = 44, kMsgPrepaid = 45, kMsgEntriesCorrect = 31,
              kMsgSameShipTo = 32, kMsgSaveChanges = 49;

const catalogue::FieldLine& Field(const CustomerForm& form, int i) {
  return form.layout.fields[static_cast<size_t>(i)];
}

// Returns a reference into form.w, so assigning to it changes the form.
std::string& Value(CustomerForm& form, int i) { return form.w.Form(i); }
const std::string& Value(const CustomerForm& form, int i) { return form.w.Form(i); }

void Normal() { screen::SetForeground(Common().NormalColour); }

void Blanks(int row, int column, int count) {
  if (count <= 0) return;
  Normal();
  screen::PrintAt(row, column, std::string(static_cast<size_t>(count), ' '));
}

void ClearRow(int row) { Blanks(row, 1, 79); }

// The status letters that keep a tax rate field open.
bool KeepsStateRate(const std::string& status) {
  // "E" keeps either rate open, "C" only the state rate and "I" only the city rate.
  const std::string s = Trimmed(status);
  return s == "E" || s == "C";
}
bool KeepsCityRate(const std::string& status) {
  const std::string s = Trimmed(status);
  return s == "E" || s == "I";
}

// A tax rate whose status does not use it: 0, and blank on the screen.
void ZeroRate(CustomerForm& form, int field) {
  Value(form, field) = bytes::MkS(0.0f);
  const catalogue::FieldLine& f = Field(form, field);
  Blanks(f.row, f.column, kRateBlank);
}

// Entry of `table` (1-based) whose first `width` characters are `code`.
const std::string* TableEntry(const std::vector<std::string>& table, const std::string& code,
                              int width) {
  // Both sides are brought to the same width, so "AB" finds "AB ". The search starts at 1 to pass
  // over the placeholder, and the pointer returned is into `table` itself.
  const std::string key = Fit(code, width);
  for (size_t i = 1; i < table.size(); ++i)
    if (Fit(table[i], width) == key) return &table[i];
  return nullptr;
}

std::string EntryPart(const std::string& entry, size_t from, size_t length) {
  // The size test comes first because substr throws when `from` lies past the end; a short entry
  // gives blanks instead.
  return Fit(entry.size() > from ? entry.substr(from, length) : "", static_cast<int>(length));
}

// The five defaults that depend on the tables and the shared block.
void ReplaceDefaults(CustomerForm& form) {
  // Indexes the fields up to kCityRate, so the layout must have at least 18 of them. It runs
  // before defaults are applied in the editor.
  const SharedCommon& c = Common();
  auto& fields = form.layout.fields;
  fields[kSalesrep].defaultValue = form.tables.FirstSalesrep();
  fields[kStateStatus].defaultValue = c.DefaultStateTaxRate > 0 ? "E" : "N/A";
  fields[kStateRate].defaultValue = RateText(c.DefaultStateTaxRate).substr(0, 6);
  fields[kCityStatus].defaultValue = c.DefaultCityTaxRate > 0 ? "E" : "N/A";
  fields[kCityRate].defaultValue = RateText(c.DefaultCityTaxRate).substr(0, 6);
}

// The text the input field starts with.
std::string InputText(const CustomerForm& form, int i) {
  const catalogue::FieldLine& f = Field(form, i);
  const std::string& v = Value(form, i);
  // An unset value is offered as its default. Stored numbers are rounded before they become text,
  // so that the small error of a binary fraction does not appear in the input field.
  if (IsBlank(v)) return f.defaultValue;
  if (f.valueType == "I") return IntText(bytes::GetI16(v, 0), f.maxLength);
  if (f.valueType == "S") return SingleText(RoundStoredSingle(v, 3), f.maxLength);
  if (f.valueType == "D") return DoubleText(RoundStoredDouble(v, 4), f.maxLength);
  // The telephone number is stored right-aligned; it is typed from the left.
  if (i == kTelephone) return Trimmed(v);
  return v;
}

// Help text: line 1 before the first "|" (row 23), line 2 after it (row 24).
struct HelpLines {
  // Tells the editor which rows were written, so that it clears only those.
  bool row1 = false;
  bool row2 = false;
};

HelpLines ShowHelp(const std::string& help) {
  HelpLines shown;
  if (help.empty()) return shown;
  std::string line1, line2 = help;
  if (const size_t bar = help.find('|'); bar != std::string::npos) {
    line1 = help.substr(0, bar);
    line2 = help.substr(bar + 1);
  }
  // Both lines start in the same column, the one that centres the longer: lines of 10 and 30
  // characters are both placed as if they had 30.
  const int longer = static_cast<int>(std::max(line1.size(), line2.size()));
  const int column = CentredColumn(79, longer);
  screen::SetForeground(Common().StatusColour);
  if (!line1.empty()) {
    screen::PrintAt(kHelpRow1, column, line1);
    shown.row1 = true;
  }
  if (!line2.empty()) {
    screen::PrintAt(kHelpRow2, column, line2);
    shown.row2 = true;
  }
  Normal();
  return shown;
}

// Stores a valid typed value into its working value.
void StoreTyped(CustomerForm& form, int i, const std::string& text) {
  const catalogue::FieldLine& f = Field(form, i);
  // The telephone is tested first, so it is right-aligned whatever its value type. Fields without
  // a value type are kept as padded text, the others as the bytes of their type.
  if (i == kTelephone)
    Value(form, i) = FitRight(Trimmed(text), f.maxLength);  // stored right-aligned
  else if (f.valueType.empty())
    Value(form, i) = Fit(text, f.maxLength);
  else
    Value(form, i) = StoredFromText(f.valueType, text);
}

// The fax number is not one of the layout's fields, so it has its own place and the editor calls
// this between telephone and territory. Esc sets `current` to 0, which leads to the closing
// questions; after any other key `current` keeps the field already chosen.
void EditFax(CustomerForm& form, int& current) {
  const SharedCommon& c = Common();
  ExitKeys exitKeys = ExitKeys::kEndInput;
  std::string key, text = Trimmed(form.w[kFaxValue]);
  EditField(form.layout.faxRow, form.layout.faxColumn, kFaxWidth, true, false, false, Masking::kShown, exitKeys,
            kFaxWidth, key, text);
  form.w[kFaxValue] = FitRight(Trimmed(text), kFaxWidth);
  Normal();
  screen::PrintAt(form.layout.faxRow, form.layout.faxColumn, form.w[kFaxValue]);
  if (key == c.KeyEsc) current = 0;
}

std::string Ask(const std::string& question) {
  int column = 0;
  std::string answer;
  YesNoPrompt(question, 24, column, true, answer, 0);
  return answer;
}

}  // namespace

std::string CustomerCodeTables::FirstSalesrep() const {
  // Entry 0 is a placeholder, so a table of size 1 has no representatives and gives an empty code.
  return salesreps.size() > 1 ? Fit(salesreps[1], 3) : "";
}

std::string CustomerForm::Message(int i) const {
  // Message 1 is element 0; a number outside the list gives an empty text instead of failing.
  return i >= 1 && i <= static_cast<int>(messages.size()) ? messages[static_cast<size_t>(i - 1)]
                                                          : "";
}

std::string CustomerForm::FormMessage(int i) const {
  return i >= 1 && i <= static_cast<int>(formMessages.size())
             ? formMessages[static_cast<size_t>(i - 1)]
             : "";
}

CustomerFormLayout LoadCustomerFormLayout(const catalogue::Catalogue& catalogue) {
  CustomerFormLayout layout;
  // The counts are, in order, titles, labels, grid row and split column. Missing title or label
  // counts are 0, and a missing row or column keeps the layout's own default.
  const std::vector<int> counts = catalogue.Counts("DFBG");
  const int titleCount = counts.size() > 0 ? counts[0] : 0;
  const int labelCount = counts.size() > 1 ? counts[1] : 0;
  if (counts.size() > 2) layout.gridRow = counts[2];
  if (counts.size() > 3) layout.splitColumn = counts[3];
  std::vector<std::string> texts;
  for (const std::string& line : catalogue.Lines("DFBG", titleCount + labelCount))
    texts.push_back(GetField(line, 1));
  layout.titles.assign(1, "");
  layout.labels.assign(1, "");
  for (int i = 0; i < static_cast<int>(texts.size()); ++i)
    (i < titleCount ? layout.titles : layout.labels).push_back(texts[static_cast<size_t>(i)]);
  // A catalogue with fewer lines than it counts still gives a label, if an empty one, for each
  // number up to labelCount.
  layout.labels.resize(static_cast<size_t>(labelCount) + 1);

  layout.fields.assign(1, catalogue::FieldLine{});
  for (const catalogue::FieldLine& f : catalogue.FieldLinesWithHelp("DFPM"))
    layout.fields.push_back(f);
  const int column = layout.splitColumn + 4;
  const int fieldCount = static_cast<int>(layout.fields.size()) - 1;
  for (int i = 1; i <= fieldCount; ++i) {
    catalogue::FieldLine& f = layout.fields[static_cast<size_t>(i)];
    f.column = column;
    // With gridRow 3, fields 2 to 15 take rows 3 to 16. The state rate (16) shares row 16 with its
    // status, the city status and rate (17, 18) share row 17, and field 19 goes on at row 18. Two
    // fields have joined another's row by then, hence 4 where it was 2.
    if (i <= kStateStatus)
      f.row = i + layout.gridRow - 2;
    else if (i == kStateRate || i == kCityStatus || i == kCityRate)
      f.row = i == kStateRate ? kStateStatus + layout.gridRow - 2 : layout.gridRow + 14;
    else
      f.row = i + layout.gridRow - 4;
  }
  // The rates stand 19 columns to the right of their statuses; the test keeps a short field list
  // from being indexed past its end.
  if (fieldCount >= kCityRate) {
    layout.fields[kStateRate].column = column + 19;
    layout.fields[kCityRate].column = column + 19;
  }
  // The fax number stands on the telephone's row.
  layout.faxRow = kTelephone + layout.gridRow - 2;
  layout.faxColumn = kFaxColumn;
  return layout;
}

void KeepBillToValues(CustomerForm& form, const CustomerRecord& billTo, int recordNumber) {
  WorkingValues w{};
  LoadCustomerFields(billTo, w);
  // Fields 9 to 23 go to places 0 to 14, the same shift the editor uses to copy them back.
  for (int i = kTerritory; i <= kLastBillToValue; ++i)
    form.billTo.values[static_cast<size_t>(i - kTerritory)] = w.Form(i);
  form.billTo.recordNumber = recordNumber;
}

void ApplyFieldDefault(CustomerForm& form, int field) {
  std::string& v = Value(form, field);
  // Only a blank value is replaced, so calling this again does not undo what was loaded or typed.
  if (!IsBlank(v)) return;
  const catalogue::FieldLine& f = Field(form, field);
  v = StoredFromText(f.valueType, f.defaultValue);
}

// Returns whether the text is acceptable and may rewrite `value` into the form that is to be
// stored, so the caller must store the changed text and not what was typed.
bool ValidateCustomerField(const CustomerForm& form, int field, std::string& value) {
  const double n = runtime::Val(value);
  switch (field) {
    case kSalesrep:
      // Only the first three characters are compared.
      return TableEntry(form.tables.salesreps, value, 3) != nullptr;
    case kType:
      return n >= 1 && n <= form.tables.TypeCount();
    case kTerm:
      return n >= 1 && n <= form.tables.TermCount();
    case kCreditLimit:
      // Int(n) == n admits whole amounts only: 1500 passes, 1500.5 does not.
      return n >= 0 && n <= 9999999 && runtime::Int(n) == n;
    case kStateStatus:
    case kCityStatus: {
      // The full words are accepted in either case and reduced to their letter: "extra" becomes
      // "E". Other text is kept as typed, and only a blank is refused.
      const std::string word = UpperCase(Trimmed(value));
      if (word == "EXTRA") value = Fit("E", 8);
      else if (word == "COST") value = Fit("C", 8);
      else if (word == "INCLUDED") value = Fit("I", 8);
      return !IsBlank(value);
    }
    case kStateRate:
    case kCityRate:
      // A rate of 7.12345 is rounded to 7.123 before it is turned into text.
      if (n < 0 || n > 99) return false;
      value = RateText(static_cast<float>(RoundDouble(n, 3)));
      return true;
    case kStatement:
      // The length test is needed because find would also accept "12" or "23" as parts of "123".
      return IsBlank(value) || (Trimmed(value).size() == 1 &&
                                std::string("123").find(Trimmed(value)) != std::string::npos);
    case kCurrency:
      // "P" is not in the list; the editor turns it into "B" before it calls here.
      return IsBlank(value) || (Trimmed(value).size() == 1 &&
                                std::string("UBC").find(Trimmed(value)) != std::string::npos);
    case kDelivery: {
      const std::string d = Trimmed(value);
      return d == "PPD" || d == "COL" || d == "PPC" || d == "N/A";
    }
    default:
      return true;
  }
}

// Representative, type and term get their text beside the code; the other fields have it written
// over the code itself, so the field's value must be printed first.
void ShowCodeMeaning(const CustomerForm& form, int field) {
  const catalogue::FieldLine& f = Field(form, field);
  const std::string& v = Value(form, field);
  const std::string code = Trimmed(v);
  auto at = [&](int column, const std::string& text) {
    Normal();
    screen::PrintAt(f.row, column, text);
  };
  auto meaning = [&](int message, int width) { at(f.column, Fit(form.Message(message), width)); };
  switch (field) {
    case kSalesrep: {
      // Behind the three-character code, 25 characters of the entry are the name.
      const std::string* e = TableEntry(form.tables.salesreps, v, 3);
      // No stale name is left beside a code that has none.
      at(f.column + kMeaningOffset, e ? EntryPart(*e, 3, 25) : std::string(25, ' '));
      break;
    }
    case kType:
    case kTerm: {
      const auto& table = field == kType ? form.tables.types : form.tables.terms;
      // A cleared value has fewer than two bytes and counts as 0, which is not known and blanks
      // the text. Entries begin like "1 ", so the name is taken from the third character on.
      const int n = v.size() >= 2 ? bytes::GetI16(v, 0) : 0;
      const bool known = n >= 1 && n < static_cast<int>(table.size());
      at(f.column + kMeaningOffset,
         known ? EntryPart(table[static_cast<size_t>(n)], 2, 12) : std::string(12, ' '));
      break;
    }
    case kCreditLimit:
      if (v.size() >= 8 && RoundStoredDouble(v, 2) == 0) meaning(kMsgNone, f.displayWidth);
      break;
    case kStateStatus:
      if (code == "E") meaning(kMsgExtra, 8);
      if (code == "C") meaning(kMsgCost, 8);
      break;
    case kCityStatus:
      if (code == "E") meaning(kMsgExtra, 8);
      if (code == "I") meaning(kMsgIncluded, 8);
      break;
    case kStatement:
      // The three statement texts are consecutive messages: "1" shows message 39, "2" shows 40 and
      // "3" shows 41.
      if (code == "1" || code == "2" || code == "3")
        meaning(kMsgNoStatement + (code[0] - '1'), 33);
      break;
    case kCurrency:
      if (code == "U") meaning(kMsgUsFunds, 15);
      if (code == "C") meaning(kMsgCanadian, 15);
      // Sterling may be held under either letter: new customers in market "B" are given "P", while
      // the editor stores "B".
      if (code == "B" || code == "P") meaning(kMsgSterling, 15);
      break;
    case kDelivery: {
      static const char* const kCodes[] = {"PPD", "COL", "PPC", "N/A"};
      // The order of the codes is the order of the messages: PPD is 45, COL 46, PPC 47 and N/A 48.
      for (int k = 0; k < 4; ++k)
        if (code == kCodes[k]) meaning(kMsgPrepaid + k, 17);
      break;
    }
    default:
      break;
  }
}

void ShowFieldValue(const CustomerForm& form, int field) {
  const catalogue::FieldLine& f = Field(form, field);
  const std::string& v = Value(form, field);
  const int width = f.displayWidth;
  std::string shown;
  if (v.empty()) {
    shown = std::string(static_cast<size_t>(std::max(width, 0)), ' ');
  } else if (f.yesNo && width > 1) {
    // Stored "Y" and "N" are shown as words only when the field is wider than one character.
    shown = v == "Y" ? form.Message(kMsgYes) : v == "N" ? form.Message(kMsgNo) : Fit(v, width);
  } else if (f.numeric) {
    double n = 0;
    if (f.valueType == "I") n = StoredNumber("I", v);
    else if (f.valueType == "S") n = static_cast<double>(RoundStoredSingle(v, 3));
    else if (f.valueType == "D") n = RoundStoredDouble(v, 4);
    else n = runtime::Val(v);
    // Zero is shown as blanks. For the credit limit, ShowCodeMeaning then writes the text for no
    // limit into that blank space.
    if (n == 0)
      shown = std::string(static_cast<size_t>(width), ' ');
    else if (field == kStateRate || field == kCityRate)
      shown = FitRight(RateText(static_cast<float>(n)), width);
    else if (f.format.empty())
      shown = Fit(v, width);
    else
      shown = runtime::Using(f.format, {n});
  } else {
    shown = Fit(v, width);
  }
  Normal();
  screen::PrintAt(f.row, f.column, shown);
  // Comes after the print because the meaning may cover the same columns.
  ShowCodeMeaning(form, field);
}

void ShowCustomerForm(CustomerForm& form) {
  const SharedCommon& c = Common();
  screen::Color(c.HighlightFore, c.HighlightBack);
  screen::PrintAt(kTitleRow, form.billToTitleColumn, Fit(form.billToCode, kCodeWidth));
  screen::PrintAt(kTitleRow, form.shipToTitleColumn, Fit(form.shipToCode, kCodeWidth));
  screen::Color(c.NormalColour, c.BackColour);
  const int last = static_cast<int>(form.layout.fields.size()) - 1;
  for (int i = kFirstEditedField; i <= last; ++i) {
    // Writes into form.w, so showing a customer also fills its blank fields.
    ApplyFieldDefault(form, i);
    ShowFieldValue(form, i);
    // The fax has no field line of its own and is drawn along with the telephone.
    if (i == kTelephone) {
      Normal();
      screen::PrintAt(form.layout.faxRow, form.layout.faxColumn,
                      FitRight(Trimmed(form.w[kFaxValue]), kFaxWidth));
    }
  }
}

void ClearCustomerForm(CustomerForm& form) {
  const SharedCommon& c = Common();
  screen::Color(c.HighlightFore, c.HighlightBack);
  screen::PrintAt(kTitleRow, form.billToTitleColumn, std::string(kCodeWidth, ' '));
  screen::PrintAt(kTitleRow, form.shipToTitleColumn, std::string(kCodeWidth, ' '));
  screen::Color(c.NormalColour, c.BackColour);
  const int last = static_cast<int>(form.layout.fields.size()) - 1;
  for (int i = kFirstEditedField; i <= last; ++i) {
    const catalogue::FieldLine& f = Field(form, i);
    int width = f.displayWidth;
    // Wider than the field, because the telephone's row goes on with the fax number.
    if (i == kTelephone) width += 20;
    // Takes in the text beside the code: it starts 5 columns on and is up to 25 long, so it ends
    // within the 32 added.
    if (i == kSalesrep || i == kType || i == kTerm) width += 32;
    Blanks(f.row, f.column, width);
    // Emptied as well as blanked, so the next customer does not start with these values.
    Value(form, i).clear();
  }
}

// Returns true when the user gives the entries up. Typed values are already in form.w by then, so
// the caller has to look at the result before it writes anything.
bool CustomerFormEditor(CustomerForm& form) {
  const SharedCommon& c = Common();
  bool cancel = false;
  const int first = kFirstEditedField;
  const int last = static_cast<int>(form.layout.fields.size()) - 1;
  int current = first;
  // Must precede the loop below, which takes its defaults from the field lines changed here.
  ReplaceDefaults(form);
  // Only a new ship-to inherits. The copy comes before the defaults, so these fill just what the
  // bill-to left blank, or all of it when no bill-to was found.
  if (form.addAnswer == "Y" && form.shipToCode != form.billToCode) {
    for (int i = kTerritory; i <= kLastBillToValue && i <= last; ++i)
      Value(form, i) = form.billTo.values[static_cast<size_t>(i - kTerritory)];
  }
  for (int i = first; i <= last; ++i) {
    ApplyFieldDefault(form, i);
    ShowFieldValue(form, i);
  }
  while (current >= first && current <= last) {
    // `previous` stays the field being edited while `current` becomes the next one; validation,
    // storing and redisplay all need the former.
    const int previous = current;
    catalogue::FieldLine& f = form.layout.fields[static_cast<size_t>(previous)];
    std::string text = InputText(form, previous);
    const HelpLines help = ShowHelp(f.helpText);

    std::string key;
    // The lookup takes the number of entries without the placeholder, and shows its text beside
    // the code.
    if (previous == kSalesrep || previous == kType || previous == kTerm) {
      const auto& table = previous == kSalesrep ? form.tables.salesreps
                          : previous == kType   ? form.tables.types
                                                : form.tables.terms;
      bool found = false;
      float position = 1.5f;
      ArrayLookupField(table, static_cast<int>(table.size()) - 1, f.row, f.column + kMeaningOffset,
                       f.row, f.column, f.maxLength, f.displayWidth, f.upperCase, f.numeric,
                       f.exitKeys != ExitKeys::kIgnored, found, position, key, text);
    } else {
      // Sterling is edited as "P" but checked and stored as "B", so the letter is changed before
      // the input and changed back after it.
      if (previous == kCurrency && Trimmed(text) == "B") text = "P";
      EditField(f, key, text);
      if (previous == kCurrency && Trimmed(text) == "P") text = "B";
    }
    if (help.row1) ClearRow(kHelpRow1);
    if (help.row2) ClearRow(kHelpRow2);

    // An empty key means the field was simply completed; that move waits until the value has
    // passed validation.
    if (!key.empty() && f.exitKeys != ExitKeys::kIgnored) {
      if (key == c.KeyUp) {
        current = std::max(first, current - 1);
        // Going up from the city status would land on the state rate. If the status does not use
        // that rate, it is set to 0 and the cursor goes on to the state status; the city rate is
        // passed over the same way from the statement field.
        if (previous == kCityStatus && current == kStateRate &&
            !KeepsStateRate(Value(form, kStateStatus))) {
          ZeroRate(form, kStateRate);
          current = kStateStatus;
        } else if (previous == kStatement && current == kCityRate &&
                   !KeepsCityRate(Value(form, kCityStatus))) {
          ZeroRate(form, kCityRate);
          current = kCityStatus;
        }
      } else if (key == c.KeyDown) {
        current = current + 1;
      } else if (key == c.KeyHome) {
        current = first;
      } else if (key == c.KeyEnd) {
        current = last;
      } else if (key == c.KeyEsc) {
        current = 0;
      }
    }

    // Runs after the key has chosen the next field, and a refused value cancels that choice. Even
    // Esc cannot leave a field while its text is invalid.
    if (ValidateCustomerField(form, previous, text)) {
      StoreTyped(form, previous, text);
      if (key.empty()) current = previous + 1;
      // A status that does not use its rate: the rate is 0 and skipped on
      // the way forward.
      if (previous == kStateStatus && !KeepsStateRate(Value(form, kStateStatus))) {
        ZeroRate(form, kStateRate);
        // With "N/A" completed in field 15, `current` is 16 and becomes 17. After the up key it is
        // 14 and stays so.
        if (current == kStateRate) current = kCityStatus;
      }
      if (previous == kCityStatus && !KeepsCityRate(Value(form, kCityStatus))) {
        ZeroRate(form, kCityRate);
        if (current == kCityRate) current = kStatement;
      }
      // The fax lies between telephone (8) and territory (9): it is asked on arriving at 9 by any
      // key but up, and on arriving at 8 by the up key.
      if ((key != c.KeyUp && current == kTerritory) ||
          (key == c.KeyUp && current == kTelephone))
        EditFax(form, current);
    } else {
      screen::Beep();
      current = previous;
    }
    // Shows the value as stored, which also puts the old one back on the screen after a refused
    // entry.
    ShowFieldValue(form, previous);

    // Esc and completing the last field end in the same questions. "N" to the first and "Y" to the
    // second start again at the first field; any other answer to the second cancels. "N" to saving
    // cancels too. Unless editing starts again, `current` is outside the fields and the loop ends.
    if (current == 0 || current > last) {
      if (Ask(form.Message(kMsgEntriesCorrect)) == "N") {
        if (Ask(form.Message(kMsgSameShipTo)) == "Y")
          current = first;
        else
          cancel = true;
      } else if (Ask(form.Message(kMsgSaveChanges)) == "N") {
        cancel = true;
      }
    }
  }
  return cancel;
}

}  // namespace hal::customers
