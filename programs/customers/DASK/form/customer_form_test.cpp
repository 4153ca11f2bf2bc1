// The customer form driven by its catalogue sections: layout, the field
// rules, the display of values and meanings, and scripted edits.
#include "programs/customers/DASK/form/customer_form.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "platform/core/bytes.h"
#include "programs/customers/DASK/form/customer_fields.h"
#include "programs/customers/DASK/form/form_test_fixture.h"
#include "programs/customers/DASK/form/form_values.h"

namespace hal::customers {
namespace {

using testing::FormTest;
using testing::Join;
using testing::Typed;
namespace k = hal::keys;

// Each form field edits the record field of its place in the catalogue's
// field lines, in that field's stored bytes; names and numbers outside the
// customer layout and the form are programming errors.
TEST(WorkingValues, FormFieldsEditTheirRecordFields) {
  // One value for each stored kind: text padded on the right, telephone and fax padded on the left
  // to 14, a 2-byte integer, an 8-byte real and 4-byte reals.
  CustomerRecord c;
  c.ShipToCode = "ACME01";
  c.TelephoneNumber = "555-1234";
  c.TypeCode = 2;
  c.CreditLimit = 5000;
  c.StateTaxRate = 7.25f;
  c.CityTaxRate = 1.5f;
  c.Comment = "Pays late";
  c.FaxNumber = "555-9999";
  WorkingValues w;
  LoadCustomerFields(c, w);
  const struct {
    int field;
    std::string stored;
  } cases[] = {
      {1, "ACME01"},
      {8, "      555-1234"},
      {12, bytes::MkI(2)},
      {14, bytes::MkD(5000)},
      {16, bytes::MkS(7.25f)},
      {18, bytes::MkS(1.5f)},
      {23, Fit("Pays late", 30)},
  };
  // In this loop `k` is the table row and hides the namespace alias for the key names.
  for (const auto& k : cases) EXPECT_EQ(w.Form(k.field), k.stored) << k.field;
  EXPECT_EQ(w[kFaxValue], "      555-9999");
  // Form() returns a reference into the working values, so writing 250 through field 14 must come
  // back as CreditLimit when the record is rebuilt.
  w.Form(14) = bytes::MkD(250);
  EXPECT_EQ(StoreCustomerFields(w).CreditLimit, 250);
  // 0 and 24 lie just outside the valid range of 1 to 23, so both ends of the range check are
  // tried.
  EXPECT_THROW(w.Form(0), std::logic_error);
  EXPECT_THROW(w.Form(kFormFieldCount + 1), std::logic_error);
  EXPECT_THROW(w["NoSuchField"], std::logic_error);
}

const std::string kEnter = k::kEnter;
const std::string kTab = k::kTab;

// Answers to "Are the entries correct" and "Are you sure you want to save
// the changes".
const std::vector<std::string> kSave = {"Y", "Y"};

// Starts each test from a complete bill-to whose coded fields differ from the defaults the tests
// know (type 1, statement 2, currency U), so that a default replacing a loaded value would show
// up.
class CustomerFormTest : public FormTest {
 protected:
  // The base set-up runs first, then the record is unpacked into the form's working values. Tests
  // that need another starting state change `form.w` afterwards.
  void SetUp() override {
    FormTest::SetUp();
    CustomerRecord c = testing::Customer("ACME", "ACME", "Acme Tools");
    c.SalesrepCode = "HOU";
    c.TypeCode = 2;
    c.TermCode = 3;
    c.CreditLimit = 5000;
    c.StateTaxStatus = "E";
    c.StateTaxRate = 7.5f;
    c.CityTaxStatus = "I";
    c.CityTaxRate = 1.25f;
    c.StatementOption = "3";
    c.CurrencyCode = "C";
    c.DeliveryCode = "COL";
    c.TelephoneNumber = "555-1234";
    c.FaxNumber = "555-9999";
    LoadCustomerFields(c, form.w);
    // Equal codes mark the customer as a bill-to; both are padded to the 6 characters in which
    // codes are held.
    form.billToCode = form.shipToCode = "ACME  ";
  }

  // Edits with `keys` and returns whether the user gave up.
  bool Edit(const std::vector<std::string>& keys) {
    // True means the user gave up, so EXPECT_FALSE(Edit(...)) reads as "the editing ended with a
    // save".
    return WithKeys(keys, [&] { return CustomerFormEditor(form); });
  }
  std::string W(int i) const { return form.w.Form(i); }
  std::string W(std::string_view field) const { return form.w[field]; }
  // Decodes the stored bytes, so it suits only the 2-byte fields such as 12 and 13; WSingle is for
  // the 4-byte rates and WDouble for the 8-byte credit limit.
  int WInt(int i) const { return bytes::GetI16(W(i), 0); }
  float WSingle(int i) const { return bytes::GetF32(W(i), 0); }
  double WDouble(int i) const { return bytes::GetF64(W(i), 0); }
  // Keys moving down from field 3 to field `to` with the values unchanged.
  std::vector<std::string> DownTo(int to) {
    std::vector<std::string> keys;
    // One KeyDown per field, plus one for the fax: DownTo(9) gives 6 + 1 = 7 keys. Beyond field 16
    // or 18 the count holds only while that tax rate is visited, as with the statuses "E" and "I"
    // of the set-up; a skipped rate would leave the cursor one field too far.
    for (int i = 3; i < to; ++i) {
      keys.push_back(k::kDown);
      if (i == 8) keys.push_back(k::kDown);  // the fax, between 8 and 9
    }
    return keys;
  }
};

// Each tax rate shares the row of its status, in column 61, so later fields move up: field 17 is
// on row 16 and field 19 on row 17. Width is what can be typed and display what is shown, so the
// limit takes 7 digits but needs 10 columns for its commas, and the statement takes 1 character
// but shows 33.
TEST_F(CustomerFormTest, LayoutPlacesEveryFieldFromTheGrid) {
  const struct {
    int field, row, column, width, display;
  } cases[] = {{3, 3, 42, 30, 30},  {8, 8, 42, 14, 14},  {11, 11, 42, 3, 3},
               {14, 14, 42, 7, 10}, {15, 15, 42, 8, 8},  {16, 15, 61, 6, 6},
               {17, 16, 42, 8, 8},  {18, 16, 61, 6, 6},  {19, 17, 42, 1, 33},
               {23, 21, 42, 30, 30}};
  // 23 fields and the unused element 0. A fatal check, because the loop below indexes the vector.
  ASSERT_EQ(form.layout.fields.size(), 24u);
  for (const auto& c : cases) {
    const catalogue::FieldLine& f = form.layout.fields[static_cast<size_t>(c.field)];
    EXPECT_EQ(f.row, c.row) << c.field;
    EXPECT_EQ(f.column, c.column) << c.field;
    EXPECT_EQ(f.maxLength, c.width) << c.field;
    EXPECT_EQ(f.displayWidth, c.display) << c.field;
  }
  EXPECT_EQ(form.layout.faxRow, 8);
  EXPECT_EQ(form.layout.titles[3], "Update Customer");
  EXPECT_EQ(form.layout.labels[1], "Customer Name");
  EXPECT_EQ(form.layout.labels[19], "Comment");
  EXPECT_EQ(form.layout.fields[14].helpText, "Enter '0' if no limit set for this customer.");
  EXPECT_EQ(form.layout.fields[12].defaultValue, "1 ");
  EXPECT_EQ(form.FormMessage(1).substr(0, 20), "' is already on file");
}

// The fixture has two types and three terms, so 3 is refused for field 12 but accepted for 13. A
// limit is a whole number from 0 to 9999999, and a rate runs from 0 to 99 and is rounded to three
// decimals. Tax status words shrink to their letter padded to 8, while other text such as "EX1234"
// stays as an exemption number. "P" is refused as a currency here although the editor accepts it,
// so the editor has to turn it into "B" before this check.
TEST_F(CustomerFormTest, ValidationOfEveryRuledField) {
  const struct {
    int field;
    std::string typed;
    bool valid;
    std::string rewritten;  // "" when unchanged
  } cases[] = {
      {11, "HOU", true, ""},        {11, "XYZ", false, ""},      {11, "", false, ""},
      {12, "1", true, ""},          {12, "2", true, ""},         {12, "0", false, ""},
      {12, "3", false, ""},         {13, "3", true, ""},         {13, "4", false, ""},
      {14, "0", true, ""},          {14, "9999999", true, ""},   {14, "1000.5", false, ""},
      {14, "10000000", false, ""},  {14, "-1", false, ""},
      {15, "extra", true, "E       "}, {15, " Cost ", true, "C       "},
      {15, "EX1234", true, ""},     {15, "", false, ""},         {15, "included", true, "I       "},
      {17, "COST", true, "C       "}, {17, "Included", true, "I       "},
      {16, "7.1234", true, "7.123"}, {16, "99", true, "99"},     {16, "99.5", false, ""},
      {18, "-1", false, ""},        {18, "0", true, "0"},
      {19, "1", true, ""},          {19, "3", true, ""},         {19, "", true, ""},
      {19, "4", false, ""},         {20, "U", true, ""},         {20, "B", true, ""},
      {20, "", true, ""},           {20, "X", false, ""},        {20, "P", false, ""},
      {21, "PPD", true, ""},        {21, "N/A", true, ""},       {21, "PP", false, ""},
      {3, "", true, ""},            {22, "anything", true, ""},
  };
  for (const auto& c : cases) {
    // The check may rewrite its argument, so each case works on a copy.
    std::string value = c.typed;
    EXPECT_EQ(ValidateCustomerField(form, c.field, value), c.valid)
        << "field " << c.field << " '" << c.typed << "'";
    // What a refused value looks like afterwards is left open; only accepted ones are compared.
    if (c.valid) {
      EXPECT_EQ(value, c.rewritten.empty() ? c.typed : c.rewritten) << c.field;
    }
  }
}

TEST_F(CustomerFormTest, ShowsValuesAndMeanings) {
  ShowCustomerForm(form);
  EXPECT_EQ(screen::TextAt(1, 10, 6), "ACME  ");
  EXPECT_EQ(screen::TextAt(3, 42, 10), "Acme Tools");
  EXPECT_EQ(screen::TextAt(8, 42, 14), "      555-1234");
  EXPECT_EQ(screen::TextAt(8, 61, 14), "      555-9999");
  // The code starts in column 42 and its meaning in column 47, which is why the 3-character code
  // is followed by two blanks.
  EXPECT_EQ(screen::TextAt(11, 42, 30), "HOU  " + Fit("House account", 25));
  EXPECT_EQ(screen::TextAt(12, 42, 17), " 2   " + Fit("Wholesale", 12));
  EXPECT_EQ(screen::TextAt(13, 42, 17), " 3   " + Fit("C.O.D.", 12));
  EXPECT_EQ(screen::TextAt(14, 42, 10), "     5,000");
  EXPECT_EQ(screen::TextAt(15, 42, 8), "Extra   ");
  // Rates are right-aligned in 6 columns without trailing zeros: 7.5 and 1.25, not 7.500 and
  // 1.250.
  EXPECT_EQ(screen::TextAt(15, 61, 6), "   7.5");
  EXPECT_EQ(screen::TextAt(16, 42, 8), "Included");
  EXPECT_EQ(screen::TextAt(16, 61, 6), "  1.25");
  EXPECT_EQ(screen::TextAt(17, 42, 33), "Statement with no finance charge ");
  EXPECT_EQ(screen::TextAt(18, 42, 15), "Canadian funds ");
  EXPECT_EQ(screen::TextAt(19, 42, 17), "Collect          ");

  // No limit shows "None"; an exemption number shows as typed; both
  // pounds letters are sterling; no meaning for a city status "C".
  form.w["CreditLimit"] = bytes::MkD(0);
  form.w["StateTaxStatus"] = "EX-991  ";
  form.w["CityTaxStatus"] = "C       ";
  form.w["CurrencyCode"] = "P";
  // Redrawing a field also redraws its meaning, so the old text must be fully overwritten: "None"
  // is padded to the 10 columns that held "5,000".
  for (int i : {14, 15, 17, 20}) ShowFieldValue(form, i);
  EXPECT_EQ(screen::TextAt(14, 42, 10), "None      ");
  EXPECT_EQ(screen::TextAt(15, 42, 8), "EX-991  ");
  EXPECT_EQ(screen::TextAt(16, 42, 8), "C       ");
  EXPECT_EQ(screen::TextAt(18, 42, 15), "Pounds Sterling");
  form.w["CurrencyCode"] = "B";
  ShowFieldValue(form, 20);
  EXPECT_EQ(screen::TextAt(18, 42, 15), "Pounds Sterling");
}

TEST_F(CustomerFormTest, ClearBlanksTheFormAndEmptiesTheFormValues) {
  ShowCustomerForm(form);
  ClearCustomerForm(form);
  EXPECT_EQ(screen::TextAt(1, 10, 6), "      ");
  EXPECT_EQ(screen::TextAt(1, 30, 6), "      ");
  // 37 columns from 42 reach column 78, which takes in the meanings, the tax rates and the fax at
  // column 61.
  for (int row = 3; row <= 21; ++row) EXPECT_EQ(screen::TextAt(row, 42, 37), std::string(37, ' ')) << row;
  // The values become empty strings, not blanks of the field's width.
  for (int i = 3; i <= 23; ++i) EXPECT_TRUE(W(i).empty()) << i;
  EXPECT_EQ(W(1), "ACME  ");
  // The fax is blanked on the screen only; its working value survives, as does the ship-to code in
  // form field 1.
  EXPECT_EQ(W(kFaxValue), "      555-9999");
}

TEST_F(CustomerFormTest, EscapeThenYesTwiceSavesUnchangedValues) {
  // Comparing the whole encoded record catches a change in any field, including those the form
  // does not edit.
  const std::string before = StoreCustomerFields(form.w).Encode();
  EXPECT_FALSE(Edit(Join({{k::kEsc}, kSave})));
  EXPECT_EQ(StoreCustomerFields(form.w).Encode(), before);
}

TEST_F(CustomerFormTest, EnterOnTheLastFieldAsksWhetherTheEntriesAreCorrect) {
  std::string question;
  testing::ObservedKeys keys;
  // The observer attached to "Y" reads row 24 when the editor asks for that key, while the
  // question is still showing.
  keys.Key(k::kEnd).Key(kEnter).Key("Y", [&] { question = screen::RowText(24); }).Key("Y");
  keyboard::SetKeySource(&keys);
  EXPECT_FALSE(CustomerFormEditor(form));
  // The key source points to a local object, so it is detached before the test returns.
  keyboard::SetKeySource(nullptr);
  EXPECT_NE(question.find("Are the entries correct"), std::string::npos) << question;
  // No keys left over proves that the editor asked exactly the questions that were scripted.
  EXPECT_EQ(keys.Left(), 0u);
}

TEST_F(CustomerFormTest, AnsweringNoThenNotTheSameShipToCancels) {
  // "N" to the entries leads to the offer to work on the same ship-to, and a second "N" gives up.
  // In the next line the entries are correct but the save is declined, which gives up too.
  EXPECT_TRUE(Edit({k::kEsc, "N", "N"}));
  EXPECT_TRUE(Edit({k::kEsc, "Y", "N"}));
  // "Work on the same ship to code": back to the first field.
  EXPECT_FALSE(Edit({k::kEsc, "N", "Y", kTab, "B", "o", "b", k::kEsc, "Y", "Y"}));
  // Tab empties the field before typing, so nothing of "Acme Tools" remains behind "Bob".
  EXPECT_EQ(W(3), Fit("Bob", 30));
}

TEST_F(CustomerFormTest, InvalidValueKeepsTheCursorEvenAgainstEscape) {
  // Credit limit 1000.5: refused with a beep, then Escape is refused too
  // until a whole number is typed.
  const int beeps = screen::BeepCount();
  EXPECT_FALSE(Edit(Join({DownTo(14), {kTab}, Typed("1000.5", k::kEsc), {kTab}, Typed("1000.5"),
                          {kTab}, Typed("1200", k::kEsc), kSave})));
  // One beep for 1000.5 left with Escape and one for 1000.5 left with Enter; 1200 is accepted and
  // its Escape goes through to the questions.
  EXPECT_EQ(screen::BeepCount() - beeps, 2);
  EXPECT_DOUBLE_EQ(WDouble(14), 1200);
}

TEST_F(CustomerFormTest, TypeAndTermMustBeInTheirTables) {
  // The lookup checks a code only on Enter; a code left with KeyDown is
  // checked by the form: type 0 and type 3 (two types) are refused.
  const int beeps = screen::BeepCount();
  EXPECT_FALSE(Edit(Join({DownTo(12), {kTab}, Typed("0", k::kDown), {kTab}, Typed("3", k::kDown),
                          {kTab}, Typed("1", k::kDown), {kTab}, Typed("4", k::kDown), {kTab},
                          Typed("3", k::kEsc), kSave})));
  // Refused are types 0 and 3 and term 4. After each refusal the cursor stays, so the next Tab and
  // digit retype the same field.
  EXPECT_EQ(screen::BeepCount() - beeps, 3);
  EXPECT_EQ(WInt(12), 1);
  EXPECT_EQ(WInt(13), 3);
}

TEST_F(CustomerFormTest, RepresentativeLookupStepsOffersTheNearestAndShowsItsHelp) {
  std::string help, meaning;
  testing::ObservedKeys keys;
  keys.Keys(DownTo(11));
  // At the field: the help line and the code's name beside it.
  keys.Key(Common().KeyNextRecord, [&] {
    help = screen::RowText(24);
    meaning = screen::TextAt(11, 47, 25);
  });
  keys.Key(kEnter);  // ZED, the next code after HOU
  keys.Key(k::kUp);  // back to the representative
  keys.Keys({kTab, "a", "b", kEnter});  // AB: the nearest code ABC is offered
  keys.Key(kEnter);
  // Enter accepted ABC and moved on to the type, so Escape is given there.
  keys.Key(k::kEsc).Keys(kSave);
  keyboard::SetKeySource(&keys);
  const int beeps = screen::BeepCount();
  EXPECT_FALSE(CustomerFormEditor(form));
  keyboard::SetKeySource(nullptr);
  EXPECT_EQ(keys.Left(), 0u);
  EXPECT_EQ(Trimmed(help), "Use <f3> and <f4> to scroll.");
  EXPECT_EQ(meaning, Fit("House account", 25));
  EXPECT_EQ(W(11), "ABC");
  EXPECT_EQ(screen::TextAt(11, 47, 25), Fit("Anne Baker", 25));
  // The one beep belongs to "AB", which is not on file; stepping to ZED and accepting the offered
  // ABC are silent.
  EXPECT_EQ(screen::BeepCount() - beeps, 1);
}

TEST_F(CustomerFormTest, StateStatusWordsAndTheRatesThatAreSkipped) {
  // "extra" keeps the state rate, which is then typed.
  EXPECT_FALSE(Edit(Join({DownTo(15), {kTab}, Typed("extra"), {kTab}, Typed("6.25"), {k::kEsc},
                          kSave})));
  EXPECT_EQ(W(15), "E       ");
  EXPECT_FLOAT_EQ(WSingle(16), 6.25f);

  // "N/A" zeroes the rate and skips it, with Enter and with KeyDown.
  for (const std::string& end : {kEnter, k::kDown}) {
    // Set again on each pass, because the first pass leaves the rate at zero and the second would
    // then prove nothing.
    form.w["StateTaxRate"] = bytes::MkS(6.25f);
    EXPECT_FALSE(Edit(Join({DownTo(15), {kTab}, Typed("N/A", end), {k::kEsc}, kSave})));
    EXPECT_EQ(W(15), "N/A     ");
    EXPECT_FLOAT_EQ(WSingle(16), 0.0f);
    // A skipped rate is shown as blanks, not as 0.
    EXPECT_EQ(screen::TextAt(15, 61, 7), "       ");
  }
}

TEST_F(CustomerFormTest, KeyUpFromTheCityStatusSkipsAZeroedStateRate) {
  // "N/A" beside a rate of 3.0 is a state that editing would not leave behind; passing field 15
  // has to clear the rate. The "4" is typed without a Tab and must give 4.0, with nothing of the
  // old 3.0 in it.
  form.w["StateTaxStatus"] = "N/A     ";
  form.w["StateTaxRate"] = bytes::MkS(3.0f);
  // At field 17 (reached from 15 with Enter); KeyUp lands on 15, where
  // "E" is typed, so the next Enter opens the rate.
  EXPECT_FALSE(Edit(Join({DownTo(15), {kEnter}, {k::kUp}, {kTab}, Typed("E"), Typed("4"),
                          {k::kEsc}, kSave})));
  EXPECT_EQ(W(15), "E       ");
  EXPECT_FLOAT_EQ(WSingle(16), 4.0f);
}

TEST_F(CustomerFormTest, CityStatusExemptZeroesTheCityRate) {
  // Enter goes from 17 past the city rate to 19. The first KeyUp skips the rate again and returns
  // to 17, the second reaches the state rate, which is open because the state status is "E".
  EXPECT_FALSE(Edit(Join({DownTo(17), {kTab}, Typed("EXEMPT-7"), {k::kUp}, {k::kUp},
                          {k::kEsc}, kSave})));
  EXPECT_EQ(W(17), "EXEMPT-7");
  EXPECT_FLOAT_EQ(WSingle(18), 0.0f);
}

TEST_F(CustomerFormTest, CurrencyOfferedAsPAndStoredAsB) {
  form.w["CurrencyCode"] = "B";
  // Typing over the offered "P" with "P" keeps sterling as "B".
  EXPECT_FALSE(Edit(Join({DownTo(20), {"P"}, {k::kEsc}, kSave})));
  EXPECT_EQ(W(20), "B");
  // This edit starts from the "B" just stored, so it also shows that sterling can be changed to
  // another currency.
  EXPECT_FALSE(Edit(Join({DownTo(20), {"U"}, {k::kEsc}, kSave})));
  EXPECT_EQ(W(20), "U");
}

TEST_F(CustomerFormTest, EmptyStatementAndCurrencyAreStoredBlankAndShownAsDefaults) {
  EXPECT_FALSE(Edit(Join({DownTo(19), {kTab, kEnter}, {kTab, kEnter}, {k::kEsc}, kSave})));
  // The editor stores an emptied field as one blank and does not apply the default itself.
  EXPECT_EQ(W(19), " ");
  EXPECT_EQ(W(20), " ");
  // More than a display: drawing the form writes the defaults "2" and "U" into blank working
  // values, so the values differ before and after this call.
  ShowCustomerForm(form);
  EXPECT_EQ(W(19), "2");
  EXPECT_EQ(W(20), "U");
  EXPECT_EQ(screen::TextAt(17, 42, 29), "Statement with finance charge");
  EXPECT_EQ(screen::TextAt(18, 42, 8), "US funds");
}

TEST_F(CustomerFormTest, FaxIsEditedBetweenTelephoneAndTerritory) {
  EXPECT_FALSE(Edit(Join({DownTo(8), {kTab}, Typed("555 0000"), {kTab}, Typed("555 0001"),
                          {k::kEsc}, kSave})));
  // Numbers are stored right-aligned in 14 characters: 6 blanks and the 8 typed ones.
  EXPECT_EQ(W(8), "      555 0000");
  EXPECT_EQ(W(kFaxValue), "      555 0001");
  EXPECT_EQ(screen::TextAt(8, 61, 14), "      555 0001");
  // KeyUp from the territory passes the fax again.
  EXPECT_FALSE(Edit(Join({DownTo(9), {kTab}, Typed("NW", k::kUp), {kTab}, Typed("1", k::kEsc),
                          kSave})));
  EXPECT_EQ(W(9), "NW ");
  EXPECT_EQ(W(kFaxValue), "             1");
}

TEST_F(CustomerFormTest, EscapeInTheFaxEndsTheEditing) {
  // Enter on the telephone moves to the fax; Escape there must go straight to the save questions,
  // as it does in a numbered field.
  EXPECT_FALSE(Edit(Join({DownTo(8), {kEnter}, {k::kEsc}, kSave})));
}

TEST_F(CustomerFormTest, NewShipToStartsFromTheBillToValues) {
  // The order matters: the bill-to's values must be kept before ClearCustomerForm empties fields 3
  // to 23, or the ship-to would inherit nothing.
  KeepBillToValues(form, StoreCustomerFields(form.w), 2);
  ClearCustomerForm(form);
  NewCustomerValues(form, "ACME01", "ACME", form.w);
  form.addAnswer = "Y";
  // A ship-to code that differs from the bill-to code makes this customer a ship-to.
  form.shipToCode = "ACME01";
  EXPECT_FALSE(Edit(Join({{k::kEsc}, kSave})));
  EXPECT_EQ(W(11), "HOU");
  EXPECT_EQ(WInt(12), 2);
  EXPECT_EQ(WInt(13), 3);
  EXPECT_DOUBLE_EQ(WDouble(14), 5000);
  EXPECT_EQ(W(15), "E       ");
  EXPECT_FLOAT_EQ(WSingle(16), 7.5f);
  EXPECT_EQ(W(17), "I       ");
  EXPECT_EQ(W(19), "3");
  EXPECT_EQ(W(20), "C");
  EXPECT_EQ(W(21), "COL");
  // Only fields 9 to 23 are inherited; name, address lines and telephone start blank. The search
  // accepts an empty value as well as one filled with blanks.
  for (int i : {3, 4, 5, 6, 7, 8}) EXPECT_EQ(W(i).find_first_not_of(' '), std::string::npos) << i;
}

}  // namespace
}  // namespace hal::customers
