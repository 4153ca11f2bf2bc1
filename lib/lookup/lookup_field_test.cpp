#include "lib/lookup/lookup_field.h"

#include <gtest/gtest.h>

#include "lib/common/texts.h"
#include "lib/lookup/field_search_window.h"
#include "lib/lookup/lookup_test_fixture.h"

namespace hal {
namespace {

using lookup::testing::CustomerCodes;
using lookup::testing::FixtureEntry;
using lookup::testing::NamedRecord;
using lookup::testing::Typed;
using lookup::testing::WatchedKeys;
namespace k = hal::keys;

const std::string kF2 = k::kF2, kF3 = k::kF3, kF4 = k::kF4;

class LookupFieldTest : public lookup::testing::LookupFixture {
 protected:
  void BuildCustomers(const std::vector<FixtureEntry>& entries) {
    Build(entries, 6, 0, 350,
          [](const FixtureEntry& e, int) {
            std::string customer = NamedRecord("NAME " + e.key, "1A");
            bytes::PutText(customer, 0, 6, e.key);  // the ship-to code, as the record holds it
            return customer;
          });
  }

  LookupFieldArgs Customers() const {
    LookupFieldArgs a;
    a.keyWidth = 6;
    a.fileNumber = -kIndexFile;
    a.mainFirst = a.overflowFirst = 1;
    a.mainLast = mainCount_;
    a.overflowLast = overflowCount_;
    a.fieldRow = 5;
    a.fieldColumn = 20;
    a.descriptionRow = 5;
    a.descriptionColumn = 30;
    a.dataFile = kDataFile;
    a.descriptionWidth = 30;
    a.descriptionOffset = 12;
    a.fieldDisplayWidth = 6;
    a.upperCaseInput = true;
    a.contextCode = "AR";
    a.filterPattern = "><";
    a.mainEntries = mainCount_;
    a.overflowEntries = overflowCount_;
    a.layout.keyHeading = "Code";
    a.layout.column1Heading = "Name";
    a.layout.promptText = "Code";
    return a;
  }

  struct Outcome {
    LookupFieldArgs args;
    int beeps = 0;
    std::string description;
  };

  Outcome Run(LookupFieldArgs a, const std::vector<std::string>& keys) {
    const int beepsBefore = screen::BeepCount();
    WatchedKeys watch(keys);
    LookupField(a);
    EXPECT_EQ(watch.KeysLeft(), 0u) << "the field ended before every key was read";
    Outcome out{a, screen::BeepCount() - beepsBefore, screen::TextAt(5, 30, 9)};
    return out;
  }
};

TEST_F(LookupFieldTest, CodesTypedAreCheckedAgainstTheIndex) {
  BuildCustomers(CustomerCodes(40));
  struct Case {
    const char* name;
    std::string context;
    std::vector<std::string> keys;
    std::string code;
    int onFile;  // -1 main, 1 overflow, 0 not on file
    int beeps;
    std::string exitKey;
  } cases[] = {
      {"on file in the main list", "AR", Typed("C010", {k::kEnter}), "C010  ", -1, 0, ""},
      {"on file in the overflow list", "AR", Typed("C012", {k::kEnter}), "C012  ", 1, 0, ""},
      {"lower case taken in upper case", "AR", Typed("c010", {k::kEnter}), "C010  ", -1, 0, ""},
      {"between two codes: the higher one, then accepted", "AR", Typed("C0095", {k::kEnter, k::kEnter}),
       "C010  ", -1, 2, ""},
      {"a deleted code: the next live one", "AR", Typed("C007", {k::kEnter, k::kEnter}), "C008  ", -1, 2,
       ""},
      {"above every code: the last code", "AR", Typed("ZZ", {k::kEnter, k::kEnter}), "C040  ", -1, 2, ""},
      {"a new code accepted in customer maintenance", "DASK", Typed("C0095", {k::kEnter}), "C0095 ", 0,
       2, ""},
      {"a new code accepted in another new-code context", "WOLDEX", Typed("C0095", {k::kEnter}),
       "C0095 ", 0, 2, ""},
      {"a pattern ends the field as typed", "AR", Typed("C0?", {k::kEnter}), "C0?   ", 0, 0, ""},
      {"another key ends it after the check", "AR", Typed("C0095", {k::kUp}), "C010  ", 0, 2,
       Common().KeyUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LookupFieldArgs a = Customers();
    a.contextCode = c.context;
    const Outcome out = Run(a, c.keys);
    EXPECT_EQ(out.args.codeText, c.code);
    EXPECT_EQ(out.args.fromMain, c.onFile == -1);
    EXPECT_EQ(out.args.fromOverflow, c.onFile == 1);
    if (c.onFile != 0) {
      EXPECT_EQ(out.args.recordNumber, RecordOf(c.code));
      EXPECT_EQ(out.description, "NAME " + c.code.substr(0, 4));
    }
    EXPECT_EQ(out.beeps, c.beeps);
    EXPECT_EQ(out.args.exitKey, c.exitKey);
    EXPECT_EQ(out.args.fileNumber, -kIndexFile);
  }
}

// The nearest code following one typed below every code is the lowest of
// both lists, wherever it lies.
TEST_F(LookupFieldTest, BelowEveryCodeTheLowestCodeOfEitherListIsOffered) {
  BuildCustomers({{"A", true}, {"B"}, {"C", true}, {"D"}, {"E", true}, {"F"}, {"G", true}, {"H"}});
  const Outcome out = Run(Customers(), Typed("0", {k::kEnter, k::kEnter}));
  EXPECT_EQ(out.args.codeText, "A     ");
  EXPECT_TRUE(out.args.fromOverflow);
  EXPECT_EQ(out.beeps, 2);
}

TEST_F(LookupFieldTest, PreviousAndNextStepThroughTheMergedCodes) {
  BuildCustomers(CustomerCodes(40));
  struct Case {
    const char* name;
    std::string start;
    std::vector<std::string> keys;
    std::string code;
  } cases[] = {
      {"F3 on a blank field: the last code", "", {kF3, k::kEnter}, "C040  "},
      {"F4 on a blank field: the first code", "", {kF4, k::kEnter}, "C002  "},
      {"F4 from a code not on file: the first code above it", "", Typed("C0095", {kF4, k::kEnter}),
       "C010  "},
      {"F3 from a code not on file: the last code below it", "", Typed("C0095", {kF3, k::kEnter}),
       "C009  "},
      {"F4 over deleted codes and across the lists", "C006", {kF4, kF4, k::kEnter}, "C009  "},
      {"F3 over deleted codes and across the lists", "C009", {kF3, kF3, k::kEnter}, "C006  "},
      {"F3 past the first code, again, then F4", "C002", {kF3, kF3, kF4, k::kEnter}, "C002  "},
      {"F4 past the last code, again, then F3", "C040", {kF4, kF4, kF3, k::kEnter}, "C040  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LookupFieldArgs a = Customers();
    a.codeText = c.start;
    const Outcome out = Run(a, c.keys);
    EXPECT_EQ(out.args.codeText, c.code);
    EXPECT_EQ(out.args.recordNumber, RecordOf(c.code));
    EXPECT_TRUE(out.args.fromMain || out.args.fromOverflow);
    EXPECT_EQ(out.beeps, 0);
  }
}

TEST_F(LookupFieldTest, SteppingPastTheFirstCodeLeavesTheFieldBlank) {
  BuildCustomers(CustomerCodes(40));
  // F3 from the first code, F4 from the last: the field and the former
  // code's description beside it are blanked.
  const struct {
    std::string start, key;
  } cases[] = {{"C002", kF3}, {"C040", kF4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    screen::Reset();
    LookupFieldArgs a = Customers();
    a.codeText = c.start;
    a.blankAllowed = true;
    WatchedKeys watch({k::kEnter});  // the start code checked and shown
    LookupField(a);
    EXPECT_EQ(screen::TextAt(5, 30, 9), "NAME " + c.start);
    const Outcome out = Run(a, {c.key, k::kEnter});
    EXPECT_EQ(out.args.codeText, "      ");
    EXPECT_EQ(out.args.recordNumber, 0);
    EXPECT_FALSE(out.args.fromMain || out.args.fromOverflow);
    EXPECT_EQ(screen::TextAt(5, 20, 6), "      ");
    EXPECT_EQ(screen::TextAt(5, 30, 30), std::string(30, ' '));
  }
}

TEST_F(LookupFieldTest, EnterOnABlankFieldThatNeedsACodeOffersANeighbour) {
  BuildCustomers(CustomerCodes(40));
  const Outcome offered = Run(Customers(), {k::kEnter, k::kEnter});
  EXPECT_EQ(offered.args.codeText, "C002  ");
  EXPECT_TRUE(offered.args.fromMain);
  EXPECT_EQ(offered.beeps, 2);

  LookupFieldArgs blankOk = Customers();
  blankOk.blankAllowed = true;
  const Outcome blank = Run(blankOk, {k::kEnter});
  EXPECT_EQ(blank.args.codeText, "      ");
  EXPECT_FALSE(blank.args.fromMain || blank.args.fromOverflow);
  EXPECT_EQ(blank.beeps, 0);
}

TEST_F(LookupFieldTest, TheBrowseWindowChoosesTheCode) {
  BuildCustomers(CustomerCodes(40));
  LookupFieldArgs a = Customers();
  a.codeText = "C020";
  // Escape in the window: back with KeyEsc and the code under the bar.
  Outcome out = Run(a, {kF2, k::kDown, k::kEsc});
  EXPECT_EQ(out.args.codeText, "C022  ");
  EXPECT_EQ(out.args.exitKey, Common().KeyEsc);
  EXPECT_TRUE(out.args.fromMain);
  EXPECT_EQ(out.args.recordNumber, RecordOf("C022  "));
  EXPECT_EQ(out.description, "NAME C022");
  // Enter in the window: the code is chosen and the field ends with "".
  out = Run(a, {kF2, k::kDown, k::kDown, k::kEnter});
  EXPECT_EQ(out.args.codeText, "C023  ");
  EXPECT_EQ(out.args.exitKey, "");
  EXPECT_TRUE(out.args.fromMain);
}

TEST_F(LookupFieldTest, WithTooFewEntriesTheWindowOnlyShowsItsMessage) {
  BuildCustomers(CustomerCodes(6));
  LookupFieldArgs a = Customers();
  a.codeText = "C002";
  // The window's message, then the pass goes on as F4 from the code.
  const Outcome out = Run(a, {kF2, " ", k::kEnter});
  EXPECT_EQ(out.args.codeText, "C003  ");
  EXPECT_TRUE(out.args.fromOverflow);
}

TEST_F(LookupFieldTest, ARefusedWindowOnABlankFieldIsNoSelection) {
  // The flags of a customer looked up before stand in the arguments; the
  // field is blank. The refused window leaves the field at its prompt,
  // which steps on to the first code, and the input goes on.
  BuildCustomers(CustomerCodes(6));
  LookupFieldArgs a = Customers();
  a.blankAllowed = true;
  a.fromMain = true;
  a.mainPosition = 2;
  a.recordNumber = RecordOf("C003  ");
  a.codeText = "      ";
  const Outcome out = Run(a, {kF2, " ", k::kEnter});
  EXPECT_EQ(out.args.codeText, "C002  ");
  EXPECT_EQ(out.args.recordNumber, RecordOf("C002  "));
  EXPECT_TRUE(out.args.fromMain || out.args.fromOverflow);
  EXPECT_EQ(out.args.exitKey, "");
}

TEST_F(LookupFieldTest, ARoutineContextBrowsesWithTheLedgerItNames) {
  // A maintenance program passes its routine code for the rule on new
  // codes and the ledger code for the browse window: F5 there opens the
  // field search over the customer layout.
  BuildCustomers(CustomerCodes(40));
  ForgetSearchPatterns();
  LookupFieldArgs a = Customers();
  a.contextCode = "DASK";
  a.browseContext = "AR";
  std::vector<std::string> keys = {kF2, k::kF5};
  for (const auto& key : Typed("C031", {k::kEnter})) keys.push_back(key);
  for (int i = 2; i <= 14; ++i) keys.push_back(k::kEnter);
  keys.push_back("Y");
  keys.push_back(k::kEnter);  // the result list: the key under the pointer
  keys.push_back(k::kEnter);  // the browse window: the key moved to
  const int beepsBefore = screen::BeepCount();
  WatchedKeys watch(keys);
  LookupField(a);
  EXPECT_EQ(watch.KeysLeft(), 0u);
  ASSERT_GE(watch.screens.size(), 3u);
  // The selection window of the 14 customer fields, its message on row 19.
  EXPECT_EQ(watch.screens[2][18].substr(6, 56), "Select maximum of 3 search fields. Use '?' as wild card.");
  EXPECT_EQ(watch.screens[2][3].substr(6, 4), "Name");
  EXPECT_EQ(a.codeText, "C031  ");
  EXPECT_EQ(a.recordNumber, RecordOf("C031  "));
  EXPECT_EQ(a.contextCode, "DASK");
  EXPECT_EQ(screen::BeepCount(), beepsBefore);
}

}  // namespace
}  // namespace hal
