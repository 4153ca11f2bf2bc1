/*
 * Plays scripted keys into the types editor over files on a test drive and compares the saved
 * records byte for byte. Small builders encode the tables before a run and the expected records
 * after it, so a stray change to any encoded field shows up. A run whose saved types include base
 * 7 ends in a transfer exception in place of a normal return, and needs no answer to the report
 * question. The clean-up tests share a fixture in which one base-7 type changes while another
 * remains.
 */
#include "programs/setup/RUMB/types/types_setup.h"

#include <gtest/gtest.h>

#include "lib/common/data_file_names.h"
#include "lib/common/shared_common.h"
#include "lib/common/shared_common_codec.h"
#include "lib/records/code_tables/code_table_records.h"
#include "platform/core/bytes.h"
#include "platform/files/rebuild.h"
#include "platform/screen/screen.h"
#include "programs/setup/RUMB/rumb_test_fixture.h"
#include "programs/setup/RUMB/types/rumb_editor_fixture.h"
#include "programs/setup/RUMB/types/special_price_cleanup.h"

namespace hal::rumb {
namespace {

namespace b = hal::bytes;
using records::CustomerTypeRecord;
using records::SpecialPriceRecord;
using testing::kEsc;
using testing::Script;

// The defaults are what the field rules leave in fields they skip, zeros and price level "0", so
// an expected record names only what was typed.
CustomerTypeRecord Type(const std::string& description, const std::string& base, float d1 = 0,
                        double so1 = 0, float d2 = 0, double so2 = 0, float d3 = 0,
                        const std::string& level = "0") {
  CustomerTypeRecord t;
  t.Description = description;
  t.PricingBase = base;
  t.SetDiscount1(d1);
  t.SalesOver1 = so1;
  t.Discount2 = d2;
  t.SalesOver2 = so2;
  t.Discount3 = d3;
  t.PriceLevel = level;
  return t;
}

// A base-7 type with the integer of the pricing programs in its discount.
CustomerTypeRecord Base7Type(const std::string& description, int word) {
  CustomerTypeRecord t = Type(description, "7");
  // Overwrites the four bytes of the zero discount with a two-byte integer and two spaces, the
  // form the store rule gives a base-7 row.
  t.Discount1Bytes = b::MkI(word) + "  ";
  return t;
}

// Record 1 is the header with the stored count, so row 1 of the table is record 2. With no records
// the result is a header with the count 0.
std::string TableBytes(const std::vector<std::string>& records, int length) {
  std::string file = records::WithStoredCount(std::string(static_cast<size_t>(length), ' '),
                                            static_cast<int>(records.size()), length);
  for (const std::string& r : records) file += r;
  return file;
}

std::string TypesFile(const std::vector<CustomerTypeRecord>& types) {
  std::vector<std::string> records;
  for (const CustomerTypeRecord& t : types) records.push_back(t.Encode());
  return TableBytes(records, records::kTypeRecordLength);
}

// The fields besides the keys and the price are filled as well, so that a rewrite of the bill-to
// which damages the rest of the record is caught.
SpecialPriceRecord Price(const std::string& shipTo, const std::string& billTo, double price) {
  SpecialPriceRecord p;
  p.ShipToCode = shipTo;
  p.BillToCode = billTo;
  p.DivisionCode = "01";
  p.ProductLine = "HW";
  p.ProductFrom = "A100";
  p.ProductTo = "A199";
  p.MinimumQuantity = 1;
  p.SpecialPrice = price;
  p.OtherBytes = "other bytes";
  return p;
}

std::string PricesFile(const std::vector<SpecialPriceRecord>& prices) {
  std::vector<std::string> records;
  for (const SpecialPriceRecord& p : prices) records.push_back(p.Encode());
  return TableBytes(records, records::kSpecialPriceRecordLength);
}

// Record n (1 = header) of a file's bytes.
std::string Record(const std::string& file, int n, int length) {
  // With 42-byte records, record 3 starts at offset 84.
  return file.substr(static_cast<size_t>((n - 1) * length), static_cast<size_t>(length));
}

class TypesSetupTest : public testing::RumbEditorTest {
 protected:
  std::vector<CustomerTypeRecord> SavedTypes() {
    const std::string file = drive_.Contents("ARTYPE.RND");
    std::vector<CustomerTypeRecord> out;
    // Reads as many records as the header states, so a wrong stored count makes the size checks of
    // the tests fail.
    const int count = records::StoredCount(file);
    for (int n = 2; n <= count + 1; ++n)
      out.push_back(CustomerTypeRecord::Decode(Record(file, n, records::kTypeRecordLength)));
    return out;
  }
  std::string SavedPriceRecord(int n) {
    return Record(drive_.Contents("ARSPCUST.RND"), n, records::kSpecialPriceRecordLength);
  }
};

// The closing keys: Escape on the empty row after the last, the entries
// are correct.
Script& Close(Script& s) { return s.Key(kEsc).Type("y"); }

// Each case types only the fields its base should ask. One question too many or too few would
// shift the remaining keys into the wrong fields and change the saved record.
TEST_F(TypesSetupTest, EachPricingBaseAsksOnlyItsFields) {
  struct Case {
    const char* name;
    Script keys;  // from the description on
    CustomerTypeRecord expected;
  };
  // Base and price level are taken at one digit, so they are typed without Enter, while discounts
  // and thresholds need it. An empty threshold counts as 0: "Line" goes from its first threshold
  // directly to the price level.
  const Case cases[] = {
      {"base 1: nothing after the base", Script().Enter("Cash").Type("1"), Type("Cash", "1")},
      {"base 2: discount and price level",
       Script().Enter("Trade").Type("2").Enter("7.5").Type("3"), Type("Trade", "2", 7.5f, 0, 0, 0, 0, "3")},
      {"base 3: discount only", Script().Enter("Quantity").Type("3").Enter("4"),
       Type("Quantity", "3", 4)},
      // The second discount is skipped as 0 although it is below the first.
      {"base 4 without a first threshold", Script().Enter("Line").Type("4").Enter("5").Enter("").Type("1"),
       Type("Line", "4", 5, 0, 0, 0, 0, "1")},
      {"base 5: every field",
       Script().Enter("Order").Type("5").Enter("2").Enter("1000").Enter("4").Enter("5000").Enter("6").Type("2"),
       Type("Order", "5", 2, 1000, 4, 5000, 6, "2")},
      {"base 6 without a second threshold",
       Script().Enter("Annual").Type("6").Enter("2").Enter("1000").Enter("4").Enter("").Type("4"),
       Type("Annual", "6", 2, 1000, 4, 0, 0, "4")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from an empty table, otherwise the type saved by the case before would
    // still be on row 1.
    drive_.Put("ARTYPE.RND", "");
    // The cases are const and the closing keys are appended, so a copy is extended.
    Script keys = c.keys;
    Close(keys).Type("n");  // no printed list
    RunWith(keys, [] { EditTypesGrid(); });
    const std::vector<CustomerTypeRecord> saved = SavedTypes();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Encode(), c.expected.Encode());
    // The answer was typed in lower case and is kept in upper case, which is what the editor
    // compares with.
    EXPECT_EQ(Rumb().printAnswer, "N");
  }
}

TEST_F(TypesSetupTest, RefusedInputRingsAndIsAskedAgainOnAnExistingRow) {
  // The limits the input runs into come from this row: first discount 5 and first threshold 1000.
  drive_.Put("ARTYPE.RND", TypesFile({Type("Volume", "4", 5, 1000, 8, 2000, 9, "1")}));
  Script keys;
  keys.Enter().Enter()             // description and base kept
      .Replace("101").Replace("5")  // a discount above 100
      .Enter()                      // first threshold kept
      .Replace("3").Replace("6")    // second discount below the first
      .Replace("500").Replace("0")  // second threshold below the first; 0 is taken
      .Type("2");                   // third discount skipped, price level
  Close(keys).Type("n");
  RunWith(keys, [] { EditTypesGrid(); });
  // One beep for each refusal: 101 is over 100, 3 is below 5, and 500 is neither 0 nor at least
  // 1000.
  EXPECT_EQ(screen::BeepCount(), 3);
  const std::vector<CustomerTypeRecord> saved = SavedTypes();
  ASSERT_EQ(saved.size(), 1u);
  // The second threshold of 0 also clears the old third discount of 9, although that field was
  // never visited.
  EXPECT_EQ(saved[0].Encode(), Type("Volume", "4", 5, 1000, 6, 0, 0, "2").Encode());
}

TEST_F(TypesSetupTest, BlankDescriptionsAreDroppedAndTheRestRenumbered) {
  drive_.Put("ARTYPE.RND", TypesFile({Type("One", "1"), Type("Two", "1"), Type("Three", "1")}));
  Script keys;
  // The base is still asked on the blanked row; the row disappears only when the table is saved.
  keys.Key(Common().KeyDown).Replace("").Type("1");  // row 2 blanked
  Close(keys).Type("n");
  RunWith(keys, [] { EditTypesGrid(); });
  const std::vector<CustomerTypeRecord> saved = SavedTypes();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].Description, "One         ");
  // "Three" was type 3 and is now type 2; descriptions are padded to 12 characters.
  EXPECT_EQ(saved[1].Description, "Three       ");
}

TEST_F(TypesSetupTest, InsertedTypeLeftAfterItsDescriptionTakesTheDefaults) {
  drive_.Put("ARTYPE.RND", TypesFile({Type("One", "2", 5, 0, 0, 0, 0, "3")}));
  Script keys;
  // The row is left before its base is asked, so nothing but the description comes from the keys.
  keys.Key(Common().KeyInsertLine).Type("New").Key(Common().KeyDown);
  Close(keys).Type("n");
  RunWith(keys, [] { EditTypesGrid(); });
  const std::vector<CustomerTypeRecord> saved = SavedTypes();
  ASSERT_EQ(saved.size(), 2u);
  // The untouched fields are saved as base "1" with zeros and price level "0", and the old first
  // type moves to number 2.
  EXPECT_EQ(saved[0].Encode(), Type("New", "1").Encode());
  EXPECT_EQ(saved[1].Encode(), Type("One", "2", 5, 0, 0, 0, 0, "3").Encode());
}

// Type 3 was base 7 and becomes base 2 while type 5 stays base 7.
class Base7CleanUpTest : public TypesSetupTest {
 protected:
  // Only the first and last price rows are type rows of type 3. The fourth also has the bill-to
  // TYPE03 but a customer's ship-to, so a clean-up that looked at the bill-to alone would wrongly
  // change it.
  void SetUp() override {
    TypesSetupTest::SetUp();
    drive_.Put("ARTYPE.RND", TypesFile({Type("Retail", "1"), Type("Trade", "2", 3), Base7Type("Wholesale", 1234),
                                        Type("Export", "4", 1, 10, 2), Base7Type("Dealers", 77)}));
    prices_ = {Price("><><><", "TYPE03", 9.5),  Price("CUST01", "CUST01", 8),
               Price("><><><", "TYPE05", 7.25), Price("CUST02", "TYPE03", 6),
               Price("><><><", "TYPE03", 5.5)};  // the last record belongs to type 3
    drive_.Put("ARSPCUST.RND", PricesFile(prices_));
  }
  // Row 3 to base 2 with a discount of 5, then the closing keys.
  static Script ChangeType3() {
    Script keys;
    // Two rows down, Enter keeps the description, then base 2 asks only the discount and the price
    // level. The discount is replaced because the cell still holds the base-7 bytes.
    keys.Key(Common().KeyDown).Key(Common().KeyDown).Enter().Type("2").Replace("5").Type("0");
    return Close(keys);
  }
  std::vector<SpecialPriceRecord> prices_;
};

TEST_F(Base7CleanUpTest, MovingThePricesRekeysEveryRowOfTheOldTypeThenChainsToBlev) {
  Script keys = ChangeType3();
  keys.Type("n")      // do not delete: move
      .Enter("4")     // type 4 is not base 7
      .Enter("9")     // there is no type 9
      .Enter("5");
  // Also keeps what row 17 showed, where the clean-up names the changed type.
  testing::WatchingKeys watch(keys.keys(), 17);
  keyboard::SetKeySource(&watch);
  std::optional<transfer::TransferRequested> t;
  // Caught by hand because the test needs its own key source, and the request itself is examined
  // afterwards.
  try {
    EditTypesGrid();
  } catch (const transfer::TransferRequested& r) {
    t = r;
  }
  ASSERT_TRUE(t) << "no chain to BLEV";
  // Nothing may be left over: the two refused type numbers must each have led to another question.
  EXPECT_EQ(watch.Left(), 0u);
  EXPECT_EQ(t->program, "BLEV0702");
  EXPECT_EQ(DecodeSharedCommon(t->block).CallerCode, "RUMB0702");
  EXPECT_FALSE(drive_.Has("RUMB0001.NEW")) << "work file left behind";
  EXPECT_GE(screen::BeepCount(), 3);  // the notice and the two refused types

  bool noticed = false;
  // The notice has to start at column 5, with the type number padded to two places.
  for (const std::string& row : watch.seen)
    noticed |= row.find("Before these changes, customer type  3 - 'Wholesale' used to be base 7.") == 4;
  EXPECT_TRUE(noticed);

  std::vector<SpecialPriceRecord> expected = prices_;
  // Prices 1 and 5 move to type 5; the customer's price with bill-to TYPE03 and the rows of others
  // must come back unchanged.
  expected[0].BillToCode = "TYPE05";
  expected[4].BillToCode = "TYPE05";
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(SavedPriceRecord(static_cast<int>(i) + 2), expected[i].Encode()) << "price row " << i + 1;

  const std::vector<CustomerTypeRecord> saved = SavedTypes();
  ASSERT_EQ(saved.size(), 5u);
  EXPECT_EQ(saved[2].Encode(), Type("Wholesale", "2", 5).Encode());
  // The type that stayed base 7 keeps its integer through the save.
  EXPECT_EQ(saved[4].Encode(), Base7Type("Dealers", 77).Encode());
}

// Deleting overwrites the bill-to with a mark and leaves each record where it is, so all five can
// still be compared at their old positions.
TEST_F(Base7CleanUpTest, DeletingThePricesMarksOnlyTheOldTypesRows) {
  Script keys = ChangeType3();
  keys.Type("y");
  const auto t = RunUntilTransfer(keys, [] { EditTypesGrid(); });
  ASSERT_TRUE(t);
  EXPECT_EQ(t->program, "BLEV0702");
  std::vector<SpecialPriceRecord> expected = prices_;
  expected[0].BillToCode = "*@*@*@";
  expected[4].BillToCode = "*@*@*@";
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(SavedPriceRecord(static_cast<int>(i) + 2), expected[i].Encode()) << "price row " << i + 1;
}

// No saved type has base 7, so there is nowhere to move the prices: the user gets a notice to
// confirm with a key and no question. Without a base-7 type there is no transfer either, and the
// report question follows.
TEST_F(TypesSetupTest, TheLastBase7TypeChangedLosesItsPricesAndStaysInRumb) {
  drive_.Put("ARTYPE.RND", TypesFile({Type("Retail", "1"), Base7Type("Special", 12)}));
  const std::vector<SpecialPriceRecord> prices = {Price("><><><", "TYPE02", 4), Price("CUST01", "TYPE02", 3)};
  drive_.Put("ARSPCUST.RND", PricesFile(prices));
  Script keys;
  keys.Key(Common().KeyDown).Enter().Type("1");
  Close(keys).Key(" ")  // "Will delete its special customer prices."
      .Type("n");       // no printed list
  const auto t = RunUntilTransfer(keys, [] { EditTypesGrid(); });
  EXPECT_FALSE(t) << "chained to " << t->program;
  SpecialPriceRecord deleted = prices[0];
  deleted.BillToCode = "*@*@*@";
  EXPECT_EQ(SavedPriceRecord(2), deleted.Encode());
  // This row has a customer's ship-to, so it survives despite the bill-to TYPE02.
  EXPECT_EQ(SavedPriceRecord(3), prices[1].Encode());
  EXPECT_EQ(SavedTypes()[1].Encode(), Type("Special", "1").Encode());
}

TEST_F(TypesSetupTest, Base7TypeKeepsItsIntegerAndShowsNoDiscounts) {
  drive_.Put("ARTYPE.RND", TypesFile({Base7Type("Special", 1234)}));
  Script keys;
  // Keeping the 7 with Enter checks it again, so the reminder appears and needs its own key.
  keys.Enter().Enter()  // description, base 7 kept
      .Key(" ");        // "Remember to set up special customer prices."
  Close(keys);
  testing::WatchingKeys watch(keys.keys(), 5);
  keyboard::SetKeySource(&watch);
  // The remaining base-7 type makes the save transfer to BLEV, which reaches the test as an
  // exception.
  EXPECT_THROW(EditTypesGrid(), transfer::TransferRequested);
  ASSERT_FALSE(watch.seen.empty());
  // Body row 1 while the description is edited: no discount columns shown.
  EXPECT_EQ(watch.seen[0].substr(21, 6), "      ");
  EXPECT_EQ(SavedTypes().at(0).Encode(), Base7Type("Special", 1234).Encode());
}

// The rules zero the cell, but the integer read from its first two bytes is already the input and
// is stored again. The last two bytes become spaces, and the price level 3 falls to "0".
TEST_F(TypesSetupTest, TypeBecomingBase7KeepsTheFirstTwoBytesOfItsDiscount) {
  const CustomerTypeRecord before = Type("Trade", "2", 7.3f, 0, 0, 0, 0, "3");
  drive_.Put("ARTYPE.RND", TypesFile({before}));
  Script keys;
  keys.Enter().Type("7").Key(" ");
  Close(keys);
  EXPECT_TRUE(RunUntilTransfer(keys, [] { EditTypesGrid(); }));
  const CustomerTypeRecord saved = SavedTypes().at(0);
  EXPECT_EQ(saved.PricingBase, "7");
  EXPECT_EQ(saved.Discount1Bytes, before.Discount1Bytes.substr(0, 2) + "  ");
  EXPECT_EQ(saved.PriceLevel, "0");
  EXPECT_EQ(saved.SalesOver1, 0);
}

TEST_F(TypesSetupTest, TableIsNotHeldOpenWhileTheUserEdits) {
  drive_.Put("ARTYPE.RND", TypesFile({Type("Old", "1")}));
  files::testing::Child editing([](files::testing::Child& self) {
    // Escape ends the editing, "y" confirms the entries and "n" declines the list.
    testing::PausingKeys keys(self, {kEsc, "y", "n"});
    keyboard::SetKeySource(&keys);
    EditTypesGrid();
    // The key source is a local of this function, so it is taken out before it goes out of scope.
    keyboard::SetKeySource(nullptr);
  });
  // Waits until the child has reached its editing, so that the rebuild below really happens while
  // the grid is open.
  ASSERT_EQ(editing.Receive(), 'e');
  // Another station saves its types meanwhile without waiting.
  EXPECT_NO_THROW({
    files::Rebuild rebuild(DataFileName("ARTYPE"));
    rebuild.Commit();
  });
  // Lets the child go on to its save, which must still succeed after the table was replaced in the
  // meantime.
  editing.Send('g');
  EXPECT_EQ(editing.Wait(), 0);
}

}  // namespace
}  // namespace hal::rumb
