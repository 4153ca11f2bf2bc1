/*
 * Runs the item lookup field with scripted keys against a small index and record file, then checks
 * the returned arguments, the text on the screen and the beeps. SetUp builds the standard items,
 * and two tests replace them with their own set before asking for arguments. Items() supplies
 * arguments that fit the index built last, a test changes what its case needs, and Run() or a
 * local WatchedKeys feeds the keys while the field runs. The screen positions checked, such as row
 * 6 and columns 10 and 30, are those set in Items(), so the two must change together.
 */
#include "lib/lookup/item_lookup_field.h"

#include <gtest/gtest.h>

#include "lib/lookup/lookup_test_fixture.h"

namespace hal {
namespace {

using lookup::testing::FixtureEntry;
using lookup::testing::Typed;
using lookup::testing::WatchedKeys;
namespace k = hal::keys;

const std::string kF3 = k::kF3, kF4 = k::kF4;

// Builds the 14-character index key. The resize pads a short code with spaces and would cut a
// longer one at 12, so BOLT and 01 give BOLT, eight spaces, then 01. With an empty division the
// result is the padded code alone, the form in which the field returns codeText.
std::string Item(const std::string& code, const std::string& division) {
  std::string key = code;
  key.resize(12, ' ');
  return key + division;
}

class ItemLookupFieldTest : public lookup::testing::LookupFixture {
 protected:
  // The first flag of an entry puts it in the overflow list and the second marks it deleted. NUT
  // of division 01 is thus an overflow entry, and GEAR of division 02 is one that walks must pass
  // over. Neighbouring items are spread over both lists, so stepping in code order has to merge
  // them.
  void SetUp() override {
    LookupFixture::SetUp();
    // INDEX entries in code and division order; the record of OLDPIN holds
    // the item's new code PIN.
    const std::vector<FixtureEntry> items = {
        {Item("2345678901", "01"), true},  {Item("BOLT", "01")},
        {Item("BOLT", "02"), true},        {Item("GEAR", "01")},
        {Item("GEAR", "02"), false, true}, {Item("NUT", "01"), true},
        {Item("NUT", "02")},               {Item("OLDPIN", "01"), true},
        {Item("PIN", "01")},               {Item("SCREW", "01"), true},
        {Item("SCREW", "02")},             {Item("WASHER", "01")},
    };
    Build(items, 12, 2, 254, [](const FixtureEntry& e, int) {
      std::string record(254, ' ');
      const std::string own = e.key == Item("OLDPIN", "01") ? Item("PIN", "01") : e.key;
      // The record starts with the 14-character key, so the description follows at offset 14, the
      // value Items() passes as descriptionOffset.
      bytes::PutText(record, 0, 14, own);
      // Six characters of the code are kept, which makes the text at most 11 long: 2345678901
      // gives DESC 234567. The tests therefore compare 11 characters.
      bytes::PutText(record, 14, 35, "DESC " + own.substr(0, 6));
      return record;
    });
  }

  // Reads the list counts at the time of the call, so a test that builds its own index must do so
  // first.
  ItemLookupFieldArgs Items() const {
    ItemLookupFieldArgs a;
    a.fileNumber = -kIndexFile;
    a.mainFirst = a.overflowFirst = 1;
    a.mainLast = mainCount_;
    a.overflowLast = overflowCount_;
    a.fieldRow = 6;
    a.fieldColumn = 10;
    a.descriptionRow = 6;
    a.descriptionColumn = 30;
    a.dataFile = kDataFile;
    a.descriptionOffset = 14;
    a.fieldDisplayWidth = 12;
    a.upperCaseInput = true;
    a.division = "01";
    a.filterPattern = "01";
    a.mainEntries = mainCount_;
    a.overflowEntries = overflowCount_;
    // The division begins after the 12 characters of the code, and the browse window's filter is
    // matched there.
    a.layout.filterOffset = 12;
    a.layout.promptText = "Item";
    return a;
  }

  struct Outcome {
    ItemLookupFieldArgs args;
    int beeps;
    std::string description;
  };
  // Takes the arguments by value, so the caller's copy stays as it was and the field's results are
  // found in Outcome.args.
  Outcome Run(ItemLookupFieldArgs a, const std::vector<std::string>& keys) {
    // Earlier cases of the same test may have beeped already, so the result is the difference from
    // this count.
    const int before = screen::BeepCount();
    WatchedKeys watch(keys);
    ItemLookupField(a);
    // Keys left over mean the field ended too early, which the returned values alone might not
    // reveal.
    EXPECT_EQ(watch.KeysLeft(), 0u) << "the field ended before every key was read";
    return {a, screen::BeepCount() - before, screen::TextAt(6, 30, 11)};
  }
};

TEST_F(ItemLookupFieldTest, CodesTypedOrScannedAreFoundInTheDivision) {
  // The expected entry is a full key because a code may stand in two divisions with different
  // records. For OLDPIN it is the key of PIN, since the field leaves with the new code and that
  // item's record number. With the pattern >< SCREW matches an overflow entry in 01 and a main
  // entry in 02, and the latter is expected.
  struct Case {
    const char* name;
    std::string context, division, start;
    std::vector<std::string> keys;
    std::string code;
    std::string onFileAs;  // the entry found, "" when not on file
    int beeps;
    std::string exitKey = "";
  } cases[] = {
      {"on file", "", "01", "", Typed("BOLT", {k::kEnter}), "BOLT", Item("BOLT", "01"), 0},
      {"the field's division decides", "", "02", "", Typed("BOLT", {k::kEnter}), "BOLT",
       Item("BOLT", "02"), 0},
      {"a scanned code is looked up as its digits 2 to 11", "", "01", "",
       Typed("123456789012", {k::kEnter}), "2345678901", Item("2345678901", "01"), 0},
      {"a scanned code not on file falls back to the nearest, then Enter", "", "01", "",
       Typed("999999999999", {k::kEnter, k::kEnter}), "2345678901", Item("2345678901", "01"), 2},
      {"not on file: the next item in code and division order", "", "01", "",
       Typed("CAT", {k::kEnter, k::kEnter}), "GEAR", Item("GEAR", "01"), 2},
      {"moving keys stay while the code is not on file", "", "01", "",
       Typed("CAT", {k::kDown, k::kDown}), "GEAR", Item("GEAR", "01"), 2, Common().KeyDown},
      {"a blanked field keeps its code", "", "01", "BOLT", {k::kTab, k::kEnter}, "BOLT",
       Item("BOLT", "01"), 0},
      {"NON accepted where non-stock items are allowed", "NUKO", "01", "", Typed("NON", {k::kEnter}),
       "NON", "", 0},
      {"NON elsewhere is replaced by the nearest item", "", "01", "",
       Typed("NON", {k::kEnter, k::kEnter}), "NUT", Item("NUT", "01"), 0},  // NON never beeps
      {"any code accepted in the ordering context", "DOFA", "01", "", Typed("ZZZ", {k::kEnter}), "ZZZ",
       "", 2},
      {"a division pattern searches by the code alone", "", "><", "", Typed("SCREW", {k::kEnter}),
       "SCREW", Item("SCREW", "02"), 0},
      {"an item whose record holds a new code leaves with it", "", "01", "",
       Typed("OLDPIN", {k::kEnter}), "PIN", Item("PIN", "01"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemLookupFieldArgs a = Items();
    a.contextCode = c.context;
    a.division = c.division;
    a.codeText = c.start;
    const Outcome out = Run(a, c.keys);
    EXPECT_EQ(out.args.codeText, Item(c.code, "").substr(0, 12));
    EXPECT_EQ(out.args.keyWidth, 12);
    EXPECT_EQ(out.args.descriptionWidth, 35);
    EXPECT_EQ(out.beeps, c.beeps);
    EXPECT_EQ(out.args.exitKey, c.exitKey);
    // A code accepted without being on file must leave both list flags false. There is no entry to
    // compare, so record number and description are skipped.
    if (c.onFileAs.empty()) {
      EXPECT_FALSE(out.args.fromMain || out.args.fromOverflow);
      continue;
    }
    EXPECT_TRUE(out.args.fromMain || out.args.fromOverflow);
    EXPECT_EQ(out.args.recordNumber, RecordOf(c.onFileAs));
    EXPECT_EQ(out.description, Item("DESC " + c.code, "").substr(0, 11));
  }
}

// From BOLT in 01, the first F4 passes BOLT of 02 and stops at GEAR; the second passes the deleted
// GEAR of 02 and NUT of 02 sorts later, so it stops at NUT, crossing from the main to the overflow
// list. A step off either end leaves a blank field, from which the opposite key returns to the end
// item.
TEST_F(ItemLookupFieldTest, PreviousAndNextStayInTheDivision) {
  struct Case {
    const char* name;
    std::string division, start;
    std::vector<std::string> keys;
    std::string code;
  } cases[] = {
      {"F4 passes the other division and deleted items", "01", "BOLT", {kF4, kF4, k::kEnter}, "NUT"},
      {"F3 likewise", "01", "NUT", {kF3, kF3, k::kEnter}, "BOLT"},
      {"F4 in the other division", "02", "BOLT", {kF4, k::kEnter}, "NUT"},
      {"F3 from the first item, then F4 on the blank field", "01", "2345678901", {kF3, kF4, k::kEnter},
       "2345678901"},
      {"F4 from the last item, then F3 on the blank field", "01", "WASHER", {kF4, kF3, k::kEnter},
       "WASHER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemLookupFieldArgs a = Items();
    a.division = c.division;
    a.codeText = c.start;
    const Outcome out = Run(a, c.keys);
    EXPECT_EQ(out.args.codeText, Item(c.code, "").substr(0, 12));
    EXPECT_EQ(out.args.recordNumber, RecordOf(Item(c.code, c.division)));
    EXPECT_EQ(out.beeps, 0);
  }
}

TEST_F(ItemLookupFieldTest, SteppingPastTheDivisionsEndsLeavesTheFieldBlank) {
  // F4 from the division's last item, F3 from its first: the field and the
  // former item's description beside it are blanked.
  const struct {
    std::string start, key;
  } cases[] = {{"WASHER", kF4}, {"2345678901", kF3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    // Clears what the previous case drew, so the description found below comes from this case's
    // start item.
    screen::Reset();
    ItemLookupFieldArgs a = Items();
    a.codeText = c.start;
    // Lets Enter leave the field once the step has blanked it.
    a.blankAllowed = true;
    WatchedKeys watch({k::kEnter});  // the start item checked and shown
    ItemLookupField(a);
    EXPECT_EQ(screen::TextAt(6, 30, 11), Item("DESC " + c.start, "").substr(0, 11));
    // The arguments still carry the start item's record number and list flag from the first call,
    // so the checks below also prove that the step clears them.
    const Outcome out = Run(a, {c.key, k::kEnter});
    EXPECT_EQ(out.args.codeText, std::string(12, ' '));
    EXPECT_EQ(out.args.recordNumber, 0);
    EXPECT_FALSE(out.args.fromMain || out.args.fromOverflow);
    EXPECT_EQ(screen::TextAt(6, 10, 12), std::string(12, ' '));
    // Covers the full description width of 35, as a remainder of the old text could stand beyond
    // the 11 characters Run() reads.
    EXPECT_EQ(screen::TextAt(6, 30, 35), std::string(35, ' '));
  }
}

TEST_F(ItemLookupFieldTest, TheBrowseWindowListsTheDivisionsItems) {
  ItemLookupFieldArgs a = Items();
  a.codeText = "GEAR";
  // The watch must outlive the call, since its saved screens are examined afterwards.
  WatchedKeys watch({k::kF2, k::kDown, k::kEnter});
  ItemLookupField(a);
  EXPECT_EQ(a.codeText, "NUT         ");
  EXPECT_EQ(a.recordNumber, RecordOf(Item("NUT", "01")));
  EXPECT_TRUE(a.fromOverflow);
  EXPECT_EQ(a.exitKey, "");
  // The window showed only division 01, starting at the field's item.
  const auto& s = watch.screens[1];
  const int top = a.windowTop, left = a.windowLeft;
  // Screens are indexed from 0 while windowTop counts rows from 1, hence the 1 taken off. The
  // three rows are consecutive although GEAR and NUT of 02 lie between them in the index, and
  // OLDPIN appears under its index key, not the new code in its record.
  EXPECT_EQ(s[static_cast<size_t>(top + 3) - 1].substr(static_cast<size_t>(left + 3), 12), "GEAR        ");
  EXPECT_EQ(s[static_cast<size_t>(top + 4) - 1].substr(static_cast<size_t>(left + 3), 12), "NUT         ");
  EXPECT_EQ(s[static_cast<size_t>(top + 5) - 1].substr(static_cast<size_t>(left + 3), 12), "OLDPIN      ");
}

TEST_F(ItemLookupFieldTest, AScannedCodeStaysInTheFieldsDivisionAndShowsOneItem) {
  // One item code in two divisions, and a code that sorts between a
  // scanned code and its digits 2 to 11.
  Build({{Item("2345678901", "01")}, {Item("2345678901", "02"), true}, {Item("99999999995", "01")},
         {Item("BOLT", "01"), true}, {Item("BOLT", "02")}, {Item("GEAR", "01")},
         {Item("NUT", "01"), true}, {Item("NUT", "02")}, {Item("SCREW", "01")}},
        12, 2, 254, [](const FixtureEntry& e, int) {
          std::string record(254, ' ');
          bytes::PutText(record, 0, 14, e.key);
          bytes::PutText(record, 14, 35, "D " + e.key);
          return record;
        });
  // For 999999999999 the digits 2 to 11 are ten nines, and 99999999995 sorts after those but
  // before the full scan. A search that mixed the two forms could show one item's code beside
  // another's description.
  struct Case {
    const char* name;
    std::string division, scanned;
    int enters;            // a code not on file is shown, the next Enter takes it
    std::string shown;     // the item shown after the first Enter, code and division
    int beeps;
  } cases[] = {
      {"the item of the field's division", "02", "123456789012", 1, Item("2345678901", "02"), 0},
      {"the same code in the other division", "01", "123456789012", 1, Item("2345678901", "01"), 0},
      {"not on file: the nearest item, its own record", "01", "999999999999", 2,
       Item("99999999995", "01"), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemLookupFieldArgs a = Items();
    a.mainLast = a.mainEntries = mainCount_;
    a.overflowLast = a.overflowEntries = overflowCount_;
    a.division = c.division;
    // The window's filter is kept equal to the division under test, as Items() sets both to 01.
    a.filterPattern = c.division;
    std::vector<std::string> keys = Typed(c.scanned, {k::kEnter});
    if (c.enters > 1) keys.push_back(k::kEnter);
    const int before = screen::BeepCount();
    WatchedKeys watch(keys);
    ItemLookupField(a);
    EXPECT_EQ(watch.KeysLeft(), 0u);
    // Code and description on the screen belong to one item, after the
    // first Enter and on leaving.
    const lookup::testing::Screen& afterFirst =
        c.enters > 1 ? watch.screens.back() : lookup::testing::TakeScreen();
    // Drops the padding from the code part alone, so 2345678901 is compared over 10 characters and
    // the cells after it are left unchecked.
    const std::string code = c.shown.substr(0, c.shown.substr(0, 12).find_last_not_of(' ') + 1);
    EXPECT_EQ(afterFirst[5].substr(9, code.size()), code);
    // The description holds the whole key, 2 + 14 = 16 characters, so it tells the records of the
    // same code in 01 and 02 apart.
    EXPECT_EQ(afterFirst[5].substr(29, 16), "D " + c.shown);
    EXPECT_EQ(screen::TextAt(6, 30, 16), "D " + c.shown);
    EXPECT_EQ(a.codeText, c.shown.substr(0, 12));
    EXPECT_EQ(a.recordNumber, RecordOf(c.shown));
    EXPECT_TRUE(a.fromMain || a.fromOverflow);
    EXPECT_EQ(screen::BeepCount() - before, c.beeps);
  }
}

TEST_F(ItemLookupFieldTest, ARefusedWindowOnABlankFieldIsNoSelection) {
  // Five items: too few for the window. The flags of an item looked up
  // before stand in the arguments; the field is blank. After the window's
  // message the field steps on to the division's first item and goes on.
  Build({{Item("BOLT", "01")}, {Item("BOLT", "02")}, {Item("GEAR", "01")}, {Item("NUT", "01"), true},
         {Item("NUT", "02")}},
        12, 2, 254, [](const FixtureEntry& e, int) {
          std::string record(254, ' ');
          bytes::PutText(record, 0, 14, e.key);
          bytes::PutText(record, 14, 35, "DESC " + e.key.substr(0, 6));
          return record;
        });
  ItemLookupFieldArgs a = Items();
  a.mainLast = a.mainEntries = mainCount_;
  a.overflowLast = a.overflowEntries = overflowCount_;
  // These leftovers point to NUT. If the field took the flag as the window's answer, it would
  // leave with NUT's record rather than step to BOLT.
  a.fromOverflow = true;
  a.recordNumber = RecordOf(Item("NUT", "01"));
  a.blankAllowed = true;
  a.codeText = "";
  // F2 asks for the window, the space answers its message, and Enter accepts the item the field
  // has stepped to. Run() also checks that all three keys were read.
  const Outcome out = Run(a, {k::kF2, " ", k::kEnter});
  EXPECT_EQ(out.args.codeText, Item("BOLT", "").substr(0, 12));
  EXPECT_EQ(out.args.recordNumber, RecordOf(Item("BOLT", "01")));
  EXPECT_TRUE(out.args.fromMain || out.args.fromOverflow);
}

}  // namespace
}  // namespace hal
