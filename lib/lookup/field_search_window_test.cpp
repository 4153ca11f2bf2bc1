#include "lib/lookup/field_search_window.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "lib/common/texts.h"
#include "lib/lookup/field_search_layouts.h"
#include "lib/lookup/lookup_test_fixture.h"
#include "lib/lookup/lookup_support.h"
#include "lib/lookup/search_work_file.h"
#include "platform/files/user_identity.h"

namespace hal {
namespace {

using lookup::testing::FixtureEntry;
using lookup::testing::Screen;
using lookup::testing::Typed;
using lookup::testing::WatchedKeys;
namespace k = hal::keys;

TEST(SearchPatternTest, KindsAndMatches) {
  using K = lookup::PatternKind;
  struct Case {
    std::string pattern, value;
    lookup::PatternKind kind;
    bool matches;
  } cases[] = {
      {"", "ANYTHING", K::kBlank, true},
      {"SMITH", "JOHN SMITH & SONS", K::kContains, true},
      {"SMITH", "SMYTHE", K::kContains, false},
      {"???", "ABC", K::kOnlyWildcards, true},
      {"??TH", "SMITH", K::kLeadingWildcards, true},    // "TH" first occurs at position 4, after 2
      {"??SM", "SMITH", K::kLeadingWildcards, false},   // first occurrence at position 1
      {"??TH", "THE SMITH", K::kLeadingWildcards, false},  // only the first occurrence counts
      {"SM??", "SMITH", K::kTrailingWildcards, true},    // three characters follow
      {"TH??", "SMITH", K::kTrailingWildcards, false},   // nothing follows "TH"
      {"TH??", "SMITH  ", K::kTrailingWildcards, true},  // padding blanks count
      {"S?I?H", "MR SMITH", K::kWildcards, true},
      {"S?I?H", "SMYTH", K::kWildcards, false},
      {"?M?", "SMITH", K::kWildcards, true},
      {"?M?", "M", K::kWildcards, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern + " / " + c.value);
    EXPECT_EQ(lookup::PatternKindOf(c.pattern), c.kind);
    EXPECT_EQ(lookup::PatternMatches(c.pattern, c.value), c.matches);
  }
}

TEST(SearchPatternTest, ComparedValuesOfTheCustomerLayout) {
  const lookup::SearchLayout* ar = lookup::SearchLayoutFor("AR0702");
  ASSERT_NE(ar, nullptr);
  const lookup::SearchField& name = ar->fields[0];
  const lookup::SearchField& type = ar->fields[10];
  ASSERT_EQ(type.label, "Type");
  std::string record(350, ' ');
  bytes::PutText(record, 12, 30, "  smith & co");
  EXPECT_EQ(lookup::ComparedValue(name, record), Fit("SMITH & CO", 30));
  // The type as two digits: "2" is contained in 2, 12 and 20; "02" only in 2.
  struct Case {
    int type;
    std::string value;
    bool two, zeroTwo;
  } cases[] = {{2, "02", true, true}, {12, "12", true, false}, {20, "20", true, false}, {3, "03", false, false}};
  for (const Case& c : cases) {
    bytes::PutI16(record, 196, c.type);
    const std::string value = lookup::ComparedValue(type, record);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(lookup::PatternMatches("2", value), c.two) << c.type;
    EXPECT_EQ(lookup::PatternMatches("02", value), c.zeroTwo) << c.type;
  }
  EXPECT_EQ(lookup::SearchLayoutFor("XX"), nullptr);
  EXPECT_EQ(lookup::SearchLayoutFor("IN")->keyHeading, "  C o d e   ");
}

TEST(SearchWorkFileNameTest, EachUserHasAFileOfHisOwn) {
  Common() = SharedCommon{};
  Common().UserCode = "SECRET12";
  const std::string mine = lookup::SearchWorkFileName("AR", 1000);
  EXPECT_EQ(mine.substr(0, 6), "TEXTAR");
  EXPECT_EQ(mine.find("SECRET"), std::string::npos);
  std::set<std::string> names;
  for (uint32_t id : {0u, 1u, 35u, 36u, 1000u, 1001u, 1296u, 2296u, 65534u, 1000000u})
    names.insert(lookup::SearchWorkFileName("AR", id));
  EXPECT_EQ(names.size(), 10u);
  EXPECT_EQ(lookup::SearchWorkFileName("AR", 1000), mine);  // stable
  EXPECT_NE(lookup::SearchWorkFileName("IN", 1000), mine);
  Common().DataDrive = "D";
  Common().DataPath = "\\DATA";
  EXPECT_EQ(lookup::SearchWorkFileName("AR", 0), "D:\\DATA\\TEXTAR00.000");
}

class FieldSearchTest : public lookup::testing::LookupFixture {
 public:
  struct Customer {
    std::string code, name, postal;
    int type = 1;
  };
 protected:
  void SetUp() override {
    LookupFixture::SetUp();
    ForgetSearchPatterns();
  }

  void BuildCustomers(const std::vector<Customer>& customers) {
    std::vector<FixtureEntry> entries;
    for (size_t i = 0; i < customers.size(); ++i)
      entries.push_back({Fit(customers[i].code, 6), i % 2 == 1});
    Build(entries, 6, 0, 350, [&](const FixtureEntry& e, int record) {
      const Customer& c = customers[static_cast<size_t>(record) - 2];
      (void)e;
      std::string r(350, ' ');
      bytes::PutText(r, 0, 6, c.code);
      bytes::PutText(r, 12, 30, c.name);
      bytes::PutText(r, 132, 14, c.postal);
      bytes::PutI16(r, 196, c.type);
      return r;
    });
  }

  // Keys that enter `patterns` (field number from 1, pattern), clearing
  // every field on the way, and confirm them.
  static std::vector<std::string> Enter(int fields, const std::map<int, std::string>& patterns) {
    std::vector<std::string> keys;
    for (int i = 1; i <= fields; ++i) {
      keys.push_back(k::kTab);
      const auto it = patterns.find(i);
      for (char ch : it == patterns.end() ? std::string() : it->second) keys.emplace_back(1, ch);
      keys.push_back(k::kEnter);
    }
    keys.push_back("Y");
    return keys;
  }
  static std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  struct Outcome {
    std::string resultKey;
    std::vector<Screen> screens;
    int beeps;
  };
  Outcome Search(const std::string& context, const std::vector<std::string>& keys,
                 const std::string& filter = "", int escapeAfterPolls = -1, int keyWidth = 6,
                 int key2Width = 0) {
    const int before = screen::BeepCount();
    WatchedKeys watch(keys, escapeAfterPolls);
    int fileNumber = -kIndexFile;
    std::string result = "unchanged";
    FieldSearchWindow(context, filter, "", mainCount_, fileNumber, keyWidth, key2Width,
                      overflowCount_, kDataFile, result);
    EXPECT_EQ(watch.KeysLeft(), 0u) << "the window ended before every key was read";
    EXPECT_EQ(fileNumber, -kIndexFile);
    EXPECT_FALSE(files::IsNumberOpen(1));
    return {result, watch.screens, screen::BeepCount() - before};
  }

  // The keys of the result list as the last screen showed it (rows 6 on).
  static std::vector<std::string> ListedKeys(const Screen& s, int keyWidth = 6) {
    std::vector<std::string> keys;
    for (int row = 6; row <= 20; ++row) {
      const std::string key = lookup::TrimRight(s[static_cast<size_t>(row) - 1].substr(7, static_cast<size_t>(keyWidth)));
      if (!key.empty() && static_cast<unsigned char>(key[0]) > 127) break;
      if (!key.empty()) keys.push_back(key);
    }
    return keys;
  }

  std::string WorkFile() const {
    return drive_.Host(lookup::SearchWorkFileName("AR", files::HostUserId()));
  }
};

const std::vector<FieldSearchTest::Customer> kCustomers = {
    {"ADAMS", "ADAMS HARDWARE", "90210"},  {"BAKER", "BAKER & SMITH", "90211"},
    {"CLARK", "CLARK SMITH LTD", "10001"}, {"DAVIS", "DAVIS SUPPLY", "90212"},
    {"EVANS", "SMITHSON EVANS", "90213"},  {"FOX", "FOX AND SONS", "60601"},
    {"GREEN", "GREENSMITH", "90214"},      {"HILL", "HILL BROS", "90215"},
};

TEST_F(FieldSearchTest, AllSelectedFieldsMustMatch) {
  BuildCustomers(kCustomers);
  const Outcome out = Search("AR", Then(Enter(14, {{1, "SMITH"}, {6, "902"}}), {k::kEnter}));
  const Screen& list = out.screens.back();
  EXPECT_EQ(ListedKeys(list), (std::vector<std::string>{"BAKER", "EVANS", "GREEN"}));
  EXPECT_EQ(out.resultKey, "BAKER ");
  // Key, name as stored, then the postal code as compared.
  EXPECT_EQ(list[5].substr(7, 6), "BAKER ");
  EXPECT_EQ(list[5].substr(14, 30), Fit("BAKER & SMITH", 30));
  EXPECT_EQ(list[5].substr(45, 14), Fit("90211", 14));
  EXPECT_EQ(list[3].substr(45, 14), " Postal Code  ");
  EXPECT_EQ(list[5][5], '\xAF');
}

TEST_F(FieldSearchTest, ThePointerChoosesTheKeyHandedBack) {
  BuildCustomers(kCustomers);
  const Outcome out =
      Search("AR", Then(Enter(14, {{1, "SMITH"}}), {k::kDown, k::kDown, k::kUp, k::kDown, k::kDown, k::kEsc}));
  EXPECT_EQ(ListedKeys(out.screens.back()), (std::vector<std::string>{"BAKER", "CLARK", "EVANS", "GREEN"}));
  EXPECT_EQ(out.resultKey, "GREEN ");
}

TEST_F(FieldSearchTest, NothingFoundShowsNoListAndHandsBackNothing) {
  BuildCustomers(kCustomers);
  const Outcome out = Search("AR", Enter(14, {{1, "NOBODY"}}));
  EXPECT_EQ(out.resultKey, "");
}

TEST_F(FieldSearchTest, RefusedSelectionsGoBackToTheFirstField) {
  BuildCustomers(kCustomers);
  const int n = 14;
  struct Case {
    std::map<int, std::string> patterns;
    std::string message;
  } cases[] = {
      {{{1, "A"}, {2, "A"}, {6, "9"}, {8, "?"}}, "You may select maximum 3 search fields."},
      {{{3, "A"}, {4, "A"}, {5, "A"}}, "The fields are too wide for the screen."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ForgetSearchPatterns();
    // Refused, then corrected to the name alone.
    const Outcome out = Search("AR", Then(Then(Enter(n, c.patterns), {}),
                                          Then(Enter(n, {{1, "SMITH"}}), {k::kEnter})));
    EXPECT_EQ(out.beeps, 1);
    bool shown = false;
    for (const Screen& s : out.screens)
      shown = shown || s[static_cast<size_t>(5 + n) - 1].substr(6, 57) == Fit(c.message, 57);
    EXPECT_TRUE(shown);
    EXPECT_EQ(out.resultKey, "BAKER ");
  }
}

TEST_F(FieldSearchTest, AnAnswerOtherThanYesGoesBackToTheFirstField) {
  BuildCustomers(kCustomers);
  std::vector<std::string> keys = Enter(14, {{1, "HILL"}});
  keys.back() = "N";
  keys = Then(keys, Then(Enter(14, {{1, "FOX"}}), {k::kEnter}));
  EXPECT_EQ(Search("AR", keys).resultKey, "FOX   ");
}

TEST_F(FieldSearchTest, PatternsAreKeptForTheNextSearch) {
  BuildCustomers(kCustomers);
  Search("AR", Then(Enter(14, {{1, "SMITH"}}), {k::kEnter}));
  // Esc on the first field goes past the last; the kept pattern stays.
  const Outcome again = Search("AR", {k::kEsc, "Y", k::kEnter});
  EXPECT_EQ(ListedKeys(again.screens.back()).size(), 4u);
}

TEST_F(FieldSearchTest, AnIdenticalSearchShowsTheStoredResults) {
  BuildCustomers(kCustomers);
  Search("AR", Then(Enter(14, {{1, "SMITH"}}), {k::kEnter}));
  // A master record changed since: the stored results are shown as they were.
  files::RecordFile& data = files::RecordNumber(kDataFile);
  std::string record = data.Read(RecordOf("HILL  "));
  bytes::PutText(record, 12, 30, "HILL SMITH");
  data.Write(RecordOf("HILL  "), record);
  const Outcome again = Search("AR", Then(Enter(14, {{1, "SMITH"}}), {k::kEnter}));
  EXPECT_EQ(ListedKeys(again.screens.back()), (std::vector<std::string>{"BAKER", "CLARK", "EVANS", "GREEN"}));
  // Other patterns search the master file again.
  const Outcome other = Search("AR", Then(Enter(14, {{1, "SMITH"}, {6, "9"}}), {k::kEnter}));
  EXPECT_EQ(ListedKeys(other.screens.back()), (std::vector<std::string>{"BAKER", "EVANS", "GREEN", "HILL"}));
}

TEST_F(FieldSearchTest, EscapeStopsTheWalkAndTheShortResultIsNotReused) {
  std::vector<Customer> many;
  for (int i = 1; i <= 40; ++i) many.push_back({"K" + std::to_string(100 + i), "SMITH " + std::to_string(i), "1"});
  BuildCustomers(many);
  // Escape at the second look (Escape is looked for every 32 entries): the
  // 32 matches found so far are shown.
  const Outcome cut = Search("AR", Then(Enter(14, {{1, "SMITH"}}), {k::kPgDn, k::kPgDn, k::kEnter}), "", 1);
  EXPECT_EQ(ListedKeys(cut.screens.back()).back(), "K132");
  // The same search again walks the whole file.
  const Outcome whole = Search("AR", Then(Enter(14, {{1, "SMITH"}}), {k::kPgDn, k::kPgDn, k::kEnter}));
  EXPECT_EQ(ListedKeys(whole.screens.back()).back(), "K140");
}

TEST_F(FieldSearchTest, FortyResultsTakeThreePages) {
  std::vector<Customer> many;
  for (int i = 1; i <= 40; ++i) many.push_back({"K" + std::to_string(100 + i), "SMITH " + std::to_string(i), "1"});
  BuildCustomers(many);
  const Outcome out = Search(
      "AR", Then(Enter(14, {{1, "SMITH"}}), {k::kPgDn, k::kPgDn, k::kPgDn, k::kPgUp, k::kDown, k::kEnter}));
  const size_t first = out.screens.size() - 6;
  EXPECT_EQ(ListedKeys(out.screens[first]).size(), 15u);
  EXPECT_EQ(ListedKeys(out.screens[first]).front(), "K101");
  EXPECT_EQ(ListedKeys(out.screens[first + 1]).front(), "K116");
  EXPECT_EQ(ListedKeys(out.screens[first + 2]), (std::vector<std::string>{"K131", "K132", "K133", "K134", "K135", "K136", "K137", "K138", "K139", "K140"}));
  EXPECT_EQ(ListedKeys(out.screens[first + 3]).front(), "K131");  // no page after the last
  // PgUp: the previous page with the pointer on its second-to-last row; Down: the last row.
  EXPECT_EQ(out.screens[first + 4][static_cast<size_t>(6 + 13) - 1][5], '\xAF');
  EXPECT_EQ(out.resultKey, "K130  ");
}

TEST_F(FieldSearchTest, ItemSearchKeepsToTheDivisionFilterAndReusesOnlyForTheSameFilter) {
  std::vector<FixtureEntry> items;
  for (const std::string division : {"01", "02", "10"})
    for (const std::string code : {"BOLT", "NUT"}) items.push_back({Fit(code, 12) + division});
  std::sort(items.begin(), items.end(), [](const FixtureEntry& a, const FixtureEntry& b) { return a.key < b.key; });
  for (size_t i = 0; i < items.size(); ++i) items[i].overflow = i % 2 == 0;
  Build(items, 12, 2, 254, [](const FixtureEntry& e, int) {
    std::string r(254, ' ');
    bytes::PutText(r, 0, 14, e.key);
    bytes::PutText(r, 14, 35, "STEEL " + e.key.substr(0, 4));
    return r;
  });
  auto run = [&](const std::string& filter) {
    const Outcome out = Search("IN", Then(Enter(6, {{1, "STEEL"}}), {k::kEnter}), filter, -1, 12, 2);
    std::vector<std::string> rows;
    const Screen& s = out.screens.back();
    for (int row = 6; row <= 20; ++row) {
      const std::string line = s[static_cast<size_t>(row) - 1];
      if (line.substr(7, 12) == std::string(12, ' ') || static_cast<unsigned char>(line[7]) > 127) break;
      rows.push_back(lookup::TrimRight(line.substr(7, 12)));
    }
    return rows;
  };
  EXPECT_EQ(run("0?"), (std::vector<std::string>{"BOLT", "BOLT", "NUT", "NUT"}));
  EXPECT_EQ(run("1?"), (std::vector<std::string>{"BOLT", "NUT"}));
  EXPECT_EQ(run("><"), (std::vector<std::string>{"BOLT", "BOLT", "BOLT", "NUT", "NUT", "NUT"}));
}

TEST_F(FieldSearchTest, ALedgerWithoutALayoutShowsNothingAndKeepsFileOne) {
  BuildCustomers(kCustomers);
  files::OpenRecordNumber(1, "C:\\KEPT.RND", 10);
  WatchedKeys watch({});
  int fileNumber = -kIndexFile;
  std::string result = "unchanged";
  FieldSearchWindow("XX", "", "", mainCount_, fileNumber, 6, 0, overflowCount_, kDataFile, result);
  EXPECT_EQ(result, "");
  EXPECT_TRUE(watch.screens.empty());
  EXPECT_TRUE(files::IsNumberOpen(1));
}

}  // namespace
}  // namespace hal
