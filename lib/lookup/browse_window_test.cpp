/*
 * Drives the browse window from scripted key presses over an index and data file built by the
 * fixture, and checks what a user would see and what the caller gets back. A test builds the
 * entries first, then takes its arguments from Customers(), because these copy the entry counts.
 * Run() feeds the keys, keeps the screen seen at each key press and reads the list rows back out
 * of it as Pages. Expected rows come from the fixture's live keys and expected records from
 * RecordOf(), so the tests hold the merged list against the built data. The row count rule is
 * tested on its own, without a screen.
 */
#include "lib/lookup/browse_window.h"

#include <gtest/gtest.h>

#include "lib/common/texts.h"
#include "lib/lookup/field_search_window.h"
#include "lib/lookup/lookup_test_fixture.h"
#include "platform/runtime/string_functions.h"

namespace hal {
namespace {

using lookup::testing::CustomerCodes;
using lookup::testing::FixtureEntry;
using lookup::testing::NamedRecord;
using lookup::testing::Screen;
using lookup::testing::Typed;
using lookup::testing::WatchedKeys;
namespace k = hal::keys;

// Both limits apply after the division and again after the filter. Total 8 gives INT(8 / 2) - 1 =
// 3, raised to 4; total 60 gives 29, cut to 14, and 2 passing entries would shrink that to 2, so
// the floor of 4 takes over. A requested count skips the division but not the limits: 20 becomes
// 14, and 14 with 7 passing becomes 7.
TEST(BrowseRowCountTest, RowsFollowTheIndexSizeWithinFourToFourteen) {
  struct Case {
    int requested, total, passing, rows;
  } cases[] = {
      {0, 40, 40, 14},  // INT(40 / 2) - 1 = 19, limited to 14
      {0, 12, 12, 5},
      {0, 8, 8, 4},
      {0, 60, 15, 14},  // 15 to 17 entries passing never ask for more than 14 rows
      {0, 60, 17, 14},
      {0, 20, 6, 6},    // 8 rows over 6 passing entries: shrunk to 6
      {0, 60, 2, 4},    // fewer than 4 passing keep the smallest window
      {0, 60, 0, 4},
      {7, 60, 60, 7},   // a caller's row count is kept
      {14, 60, 7, 7},   // ... unless fewer entries pass
      {20, 60, 60, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.requested << "/" << c.total << "/" << c.passing);
    EXPECT_EQ(BrowseRowCount(c.requested, c.total, c.passing), c.rows);
  }
}

class BrowseWindowTest : public lookup::testing::LookupFixture {
 protected:
  // The parity of the record number decides the two-character field: even records get "1A", odd
  // ones "2B". The filter tests work out their expected keys from this, so a change here must be
  // made there too.
  void BuildCustomers(int count) {
    Build(CustomerCodes(count), 6, 0, 350, [](const FixtureEntry& e, int record) {
      std::string customer = NamedRecord("NAME " + e.key, record % 2 == 0 ? "1A" : "2B");
      // The key goes over the first 6 bytes after the record is made, so each record starts with
      // the key of the entry that names it.
      bytes::PutText(customer, 0, 6, e.key);
      return customer;
    });
  }

  // Call this only after a Build, as the counts and last positions are taken from the lists as
  // they stand. Tests change single members afterwards; a fresh copy is needed for each run
  // because the window writes its place, rows, flags and key back into the arguments.
  BrowseWindowArgs Customers() const {
    BrowseWindowArgs a;
    a.contextCode = "AR";
    a.filterPattern = "><";
    a.mainEntries = mainCount_;
    a.overflowEntries = overflowCount_;
    // Negative selects the two-list form, which the merge tests depend on.
    a.fileNumber = -kIndexFile;
    a.keyWidth = 6;
    a.mainFirst = a.overflowFirst = 1;
    a.mainLast = mainCount_;
    a.overflowLast = overflowCount_;
    a.dataFile = kDataFile;
    a.column1Offset = 12;
    a.column1Width = 30;
    a.layout.keyHeading = "Code";
    a.layout.column1Heading = "Name";
    a.layout.promptText = "Code";
    a.upperCaseInput = true;
    return a;
  }

  struct Page {
    std::vector<std::string> keys;
    // Stays -1 when no row carries the bar marker, so tests check it before using it as an index
    // into keys.
    int bar = -1;
  };

  // The list rows of the window as a screen showed them.
  static Page PageOf(const Screen& s, const BrowseWindowArgs& a) {
    // Screen rows and columns count from 1 but the strings from 0. With the frame at row 12,
    // column 33, the first list row is 12 + 3 = 15, read as s[14]; the bar marker is at index 33
    // (column 34) and the key starts at index 36 (column 37).
    Page page;
    for (int i = 0; i < a.windowRows; ++i) {
      const std::string& row = s[static_cast<size_t>(a.windowTop + 3 + i) - 1];
      std::string key = row.substr(static_cast<size_t>(a.windowLeft + 3), static_cast<size_t>(a.keyWidth));
      while (!key.empty() && key.back() == ' ') key.pop_back();
      // Blank rows are left out, so bar and keys share an index only as long as the empty rows are
      // at the bottom of the list.
      if (!key.empty()) page.keys.push_back(key);
      if (row[static_cast<size_t>(a.windowLeft)] == '\x10') page.bar = i;
    }
    return page;
  }

  // Screens are turned into pages after the window has returned, since the frame place and row
  // count are known only once written back into the arguments. pages[0] is the window as opened
  // and pages[n] the state after the first n keys; the effect of the last key shows only in the
  // arguments.
  std::vector<Page> Run(BrowseWindowArgs& a, const std::vector<std::string>& keys) {
    WatchedKeys watch(keys);
    BrowseWindow(a);
    // Left-over keys mean the window closed earlier than the script expected.
    EXPECT_EQ(watch.KeysLeft(), 0u);
    std::vector<Page> pages;
    for (const Screen& s : watch.screens) pages.push_back(PageOf(s, a));
    return pages;
  }

  std::vector<std::string> LiveTrimmed() const {
    std::vector<std::string> keys;
    for (const auto& key : live_) keys.push_back(runtime::RTrim(key));
    return keys;
  }
  // A key that is not live gives the size of the list, one past the last valid index.
  int IndexOfLive(const std::string& key) const {
    const auto keys = LiveTrimmed();
    return static_cast<int>(std::find(keys.begin(), keys.end(), key) - keys.begin());
  }
};

TEST_F(BrowseWindowTest, FewerThanEightEntriesShowAMessageInsteadOfAWindow) {
  BuildCustomers(7);  // deleted entries count: 7 in all
  BrowseWindowArgs a = Customers();
  a.currentKey = "C002";
  WatchedKeys watch({" "});
  BrowseWindow(a);
  ASSERT_EQ(watch.screens.size(), 1u);
  // Index 24 is screen row 25. The single scripted space answers the message, and the arguments
  // checked below must come back as they went in.
  EXPECT_NE(watch.screens[0][24].find("Not enough data to use window."), std::string::npos);
  EXPECT_EQ(screen::BeepCount(), 1);
  EXPECT_EQ(a.fileNumber, -kIndexFile);
  EXPECT_EQ(a.currentKey, "C002");
  EXPECT_FALSE(a.fromMain);
  EXPECT_EQ(a.windowRows, 0);
}

// Eight is the smallest total that opens the window. INT(8 / 2) - 1 = 3 is raised to the minimum
// of 4 rows, and the page starts at C002, the first live key.
TEST_F(BrowseWindowTest, EightEntriesOpenTheWindow) {
  BuildCustomers(8);
  BrowseWindowArgs a = Customers();
  const auto pages = Run(a, {k::kEsc});
  EXPECT_EQ(a.windowRows, 4);
  EXPECT_EQ(pages[0].keys, (std::vector<std::string>{"C002", "C003", "C004", "C005"}));
  EXPECT_EQ(a.fileNumber, -kIndexFile);
}

// Paging forward from the first page to the end, and back from the last
// page to the start, shows every live key once in key order, with both
// lists merged and no deleted entry.
TEST_F(BrowseWindowTest, PagingBothWaysShowsTheMergedListWithoutGapsOrRepeats) {
  BuildCustomers(40);
  const std::vector<std::string> live = LiveTrimmed();
  BrowseWindowArgs a = Customers();
  // Forty entries fill at most three pages of 14, so four PgDn also press the key when the end has
  // been reached. Screen 5 follows End, screens 6 to 9 the four PgUp, and Esc is pressed on screen
  // 9.
  std::vector<std::string> keys(4, k::kPgDn);
  keys.push_back(k::kEnd);
  keys.insert(keys.end(), 4, k::kPgUp);
  keys.push_back(k::kEsc);
  const auto pages = Run(a, keys);
  ASSERT_EQ(a.windowRows, 14);

  // Places the first row in the live list and demands that each row below is the next live key,
  // which rules out gaps, repeats, deleted entries and a wrong merge within a page. A failed
  // ASSERT here leaves only the lambda; the test itself goes on.
  auto checkRun = [&](const Page& page) {
    ASSERT_EQ(static_cast<int>(page.keys.size()), 14);
    const int first = IndexOfLive(page.keys.front());
    for (size_t i = 0; i < page.keys.size(); ++i)
      EXPECT_EQ(page.keys[i], live[static_cast<size_t>(first) + i]) << "row " << i;
  };
  // Forward: screens 0-4 (the first page and four PgDn).
  EXPECT_EQ(pages[0].keys.front(), live.front());
  // The last index seen so far; -1 makes the first page start at index 0. A later page may
  // overlap, because the last page is kept full, but may not skip: after a page ending at index 13
  // the next must start at 14 or lower.
  int lastShown = -1;
  for (int p = 0; p <= 4; ++p) {
    checkRun(pages[static_cast<size_t>(p)]);
    const int first = IndexOfLive(pages[static_cast<size_t>(p)].keys.front());
    EXPECT_LE(first, lastShown + 1) << "a gap before page " << p;
    lastShown = std::max(lastShown, IndexOfLive(pages[static_cast<size_t>(p)].keys.back()));
  }
  EXPECT_EQ(lastShown, static_cast<int>(live.size()) - 1);
  // End, then back with PgUp to the first page.
  int firstShown = static_cast<int>(live.size());
  // The same check backwards. firstShown starts one past the last index, so the page after End
  // must reach the last live key.
  for (int p = 5; p <= 9; ++p) {
    checkRun(pages[static_cast<size_t>(p)]);
    const int last = IndexOfLive(pages[static_cast<size_t>(p)].keys.back());
    EXPECT_GE(last, firstShown - 1) << "a gap after page " << p;
    firstShown = std::min(firstShown, IndexOfLive(pages[static_cast<size_t>(p)].keys.front()));
  }
  EXPECT_EQ(pages[5].keys.back(), live.back());
  EXPECT_EQ(pages[5].bar, 13);
  EXPECT_EQ(firstShown, 0);
}

// Moves past either end must change neither page nor bar. Home then restores the opening page,
// Down puts the bar on row 1, and Esc returns that row's key, live[1].
TEST_F(BrowseWindowTest, TheBarStopsAtTheFirstAndTheLastEntry) {
  BuildCustomers(40);
  const std::vector<std::string> live = LiveTrimmed();
  BrowseWindowArgs a = Customers();
  const auto pages = Run(a, {k::kUp, k::kPgUp, k::kEnd, k::kDown, k::kPgDn, k::kHome, k::kDown, k::kEsc});
  // Up and PgUp on the first entry.
  for (int p : {1, 2}) {
    EXPECT_EQ(pages[static_cast<size_t>(p)].keys, pages[0].keys);
    EXPECT_EQ(pages[static_cast<size_t>(p)].bar, 0);
  }
  // Down and PgDn on the last entry.
  for (int p : {3, 4, 5}) {
    EXPECT_EQ(pages[static_cast<size_t>(p)].keys.back(), live.back());
    EXPECT_EQ(pages[static_cast<size_t>(p)].bar, 13);
  }
  EXPECT_EQ(pages[6].keys, pages[0].keys);
  EXPECT_EQ(pages[7].bar, 1);
  EXPECT_EQ(runtime::RTrim(a.currentKey), live[1]);
}

// The list moves by a page, not by a row: thirteen Down reach row 13, the fourteenth opens a page
// starting with live[14] and the bar on row 0. Up from there brings back the page before, so the
// key returned is live[13].
TEST_F(BrowseWindowTest, DownFromTheLastRowMovesOnToTheNextEntry) {
  BuildCustomers(40);
  const std::vector<std::string> live = LiveTrimmed();
  BrowseWindowArgs a = Customers();
  std::vector<std::string> keys(13, k::kDown);
  keys.push_back(k::kDown);
  keys.push_back(k::kUp);
  keys.push_back(k::kEsc);
  const auto pages = Run(a, keys);
  EXPECT_EQ(pages[13].bar, 13);
  EXPECT_EQ(pages[14].keys.front(), live[14]);
  EXPECT_EQ(pages[14].bar, 0);
  EXPECT_EQ(pages[15].keys.back(), live[13]);  // up again: the page before, bar on its last row
  EXPECT_EQ(pages[15].bar, 13);
  EXPECT_EQ(runtime::RTrim(a.currentKey), live[13]);
}

// The fixture's customers whose number divides by 3 are in the overflow list, so 3 and 36 must set
// fromOverflow and 10 fromMain. The key comes back padded to keyWidth: "C003" and two blanks.
TEST_F(BrowseWindowTest, EnterTakesTheEntryUnderTheBarWithItsListAndRecord) {
  BuildCustomers(40);
  for (const std::string code : {"C003", "C010", "C036"}) {  // overflow, main, overflow
    SCOPED_TRACE(code);
    BrowseWindowArgs a = Customers();
    a.currentKey = code;
    const auto pages = Run(a, {k::kEnter});
    EXPECT_EQ(a.currentKey, code + std::string("  "));
    EXPECT_EQ(a.recordNumber, RecordOf(code + std::string("  ")));
    const bool overflow = std::stoi(std::string(code).substr(1)) % 3 == 0;
    EXPECT_EQ(a.fromOverflow, overflow);
    EXPECT_EQ(a.fromMain, !overflow);
    EXPECT_EQ(a.exitKey, "");
    ASSERT_GE(pages[0].bar, 0);
    EXPECT_EQ(pages[0].keys[static_cast<size_t>(pages[0].bar)], code);
  }
}

// The start key is compared as text, so "C0145" falls after C014 and before C015. C039 would be in
// the overflow list, where no live entry follows it, so the next key has to come from the main
// list.
TEST_F(BrowseWindowTest, StartKeysOpenOnTheFirstKeyNotBelowThem) {
  BuildCustomers(40);
  const std::vector<std::string> live = LiveTrimmed();
  struct Case {
    std::string start, barKey;
    bool lastPage;
  } cases[] = {
      {"", "C002", false},
      {"C007", "C008", false},   // deleted: the next live key
      {"C0145", "C015", false},  // between two keys
      {"ZZZ", "C040", true},     // above every key: the last page, bar on its last row
      {"C039", "C040", true},    // the last overflow entry is deleted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    BrowseWindowArgs a = Customers();
    a.currentKey = c.start;
    const auto pages = Run(a, {k::kEsc});
    ASSERT_GE(pages[0].bar, 0);
    EXPECT_EQ(pages[0].keys[static_cast<size_t>(pages[0].bar)], c.barKey);
    EXPECT_EQ(pages[0].keys.size(), 14u);
    if (c.lastPage) {
      EXPECT_EQ(pages[0].keys.back(), live.back());
    }
    // Esc also returns the entry under the bar; only exitKey tells it from Enter.
    EXPECT_EQ(runtime::RTrim(a.currentKey), c.barKey);
    EXPECT_EQ(a.exitKey, Common().KeyEsc);
    EXPECT_TRUE(a.fromMain || a.fromOverflow);
  }
}

// Each character typed is one key press and so one screen. Tab, "C0045" and Enter make 7 keys,
// hence pages[7]; the two shorter codes take 6 each, giving 13 and 19. The last screen is the one
// before the final Enter, which takes C038.
TEST_F(BrowseWindowTest, TypedKeysMoveTheBarOrThePage) {
  BuildCustomers(40);
  BrowseWindowArgs a = Customers();
  // Between two rows: the bar on the higher key; a key on the page: its
  // row; a key off the page: the page starts with it. Enter on the bar's
  // own key then takes it.
  std::vector<std::string> keys = Typed("\tC0045", {k::kEnter});
  for (const auto& key : Typed("\tC011", {k::kEnter})) keys.push_back(key);
  for (const auto& key : Typed("\tC020", {k::kEnter})) keys.push_back(key);
  // Near the end the page is the last one, full, with the bar on the key.
  for (const auto& key : Typed("\tC038", {k::kEnter, k::kEnter})) keys.push_back(key);
  const auto pages = Run(a, keys);
  const Page& between = pages[7];
  EXPECT_EQ(between.keys[static_cast<size_t>(between.bar)], "C005");
  EXPECT_EQ(between.keys.front(), "C002");
  const Page& onPage = pages[13];
  EXPECT_EQ(onPage.keys[static_cast<size_t>(onPage.bar)], "C011");
  const Page& offPage = pages[19];
  EXPECT_EQ(offPage.keys.front(), "C020");
  EXPECT_EQ(offPage.bar, 0);
  const Page& nearEnd = pages.back();
  EXPECT_EQ(nearEnd.keys.size(), 14u);
  EXPECT_EQ(nearEnd.keys.back(), "C040");
  EXPECT_EQ(nearEnd.keys[static_cast<size_t>(nearEnd.bar)], "C038");
  EXPECT_EQ(a.currentKey, "C038  ");
  EXPECT_EQ(a.recordNumber, RecordOf("C038  "));
  EXPECT_TRUE(a.fromMain);
}

// Fields passed with a bare Enter must be empty, so patterns kept from an earlier search are
// forgotten first. Of the last two Enters, the first picks the result and brings back the list
// with C031 on it, the second takes that entry. C031 is too near the end to head a full page, so
// the page starts at C024.
TEST_F(BrowseWindowTest, TheFieldSearchMovesTheWindowToTheKeyFound) {
  BuildCustomers(40);
  ForgetSearchPatterns();
  // F5, the name pattern on the first of the 14 customer fields, the other
  // fields left blank, Y; Enter in the result list, Enter on the key.
  std::vector<std::string> keys = {k::kF5};
  for (const auto& key : Typed("C031", {k::kEnter})) keys.push_back(key);
  for (int i = 2; i <= 14; ++i) keys.push_back(k::kEnter);
  keys.push_back("Y");
  keys.push_back(k::kEnter);
  keys.push_back(k::kEnter);
  BrowseWindowArgs a = Customers();
  // Screens taken during the search are read at the list's place as well and mean nothing as
  // pages; only the last one is used.
  const auto pages = Run(a, keys);
  EXPECT_EQ(pages.back().keys.front(), "C024");  // the last page, full
  EXPECT_EQ(a.currentKey, "C031  ");
  EXPECT_EQ(a.recordNumber, RecordOf("C031  "));
  EXPECT_FALSE(files::IsNumberOpen(1));
}

// The two ways out differ in their result. Esc after Down from C020 returns C022, the next live
// key. Enter on the empty prompt, allowed by blankAllowed, clears both list flags and both
// positions, which is how a caller knows that nothing was chosen.
TEST_F(BrowseWindowTest, EscapeTakesTheBarRowAndABlankPromptLeavesWithNothing) {
  BuildCustomers(40);
  BrowseWindowArgs a = Customers();
  a.currentKey = "C020";
  Run(a, {k::kDown, k::kEsc});
  EXPECT_EQ(a.currentKey, "C022  ");
  EXPECT_EQ(a.exitKey, Common().KeyEsc);
  EXPECT_EQ(a.recordNumber, RecordOf("C022  "));
  EXPECT_TRUE(a.fromMain);

  a = Customers();
  a.currentKey = "C020";
  a.blankAllowed = true;
  Run(a, {k::kTab, k::kEnter});
  EXPECT_FALSE(a.fromMain);
  EXPECT_FALSE(a.fromOverflow);
  EXPECT_EQ(a.mainPosition, 0);
  EXPECT_EQ(a.overflowPosition, 0);
}

TEST_F(BrowseWindowTest, TheFilterHidesEntriesWhoseFieldDoesNotMatch) {
  BuildCustomers(40);
  struct Case {
    std::string pattern;
    bool evenRecordsOnly;
  } cases[] = {{"1?", true}, {"?A", true}, {"1A", true}, {"><", false}, {"??", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    BrowseWindowArgs a = Customers();
    a.filterPattern = c.pattern;
    a.layout.filterOffset = 160;
    const auto pages = Run(a, {k::kEsc});
    std::vector<std::string> expected;
    for (const auto& key : LiveTrimmed())
      if (!c.evenRecordsOnly || RecordOf(Fit(key, 6)) % 2 == 0) expected.push_back(key);
    // The smaller of the two sizes is used because a plain resize to 14 would add empty keys to a
    // shorter list.
    expected.resize(std::min<size_t>(expected.size(), 14));
    EXPECT_EQ(pages[0].keys, expected);
  }
}

TEST_F(BrowseWindowTest, FewEntriesPassingTheFilterFillTheTopOfASmallWindow) {
  BuildCustomers(40);
  struct Case {
    std::string pattern;
    std::vector<std::string> keys;
  } cases[] = {
      {"9?", {}},
      {"2B", {}},  // set below: the three odd records
  };
  // Mark three records "2B" and the rest "1A".
  files::RecordFile& data = files::RecordNumber(kDataFile);
  // Only the first three live keys with an odd record, in key order, get "2B". All other records
  // are rewritten as "1A", so no "2B" from BuildCustomers is left to pass the filter.
  int marked = 0;
  std::vector<std::string> odd;
  for (const auto& key : LiveTrimmed()) {
    const int record = RecordOf(Fit(key, 6));
    const bool mark = marked < 3 && record % 2 == 1;
    data.Write(record, NamedRecord("NAME " + key, mark ? "2B" : "1A"));
    if (mark) {
      ++marked;
      odd.push_back(key);
    }
  }
  cases[1].keys = odd;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    BrowseWindowArgs a = Customers();
    a.filterPattern = c.pattern;
    a.layout.filterOffset = 160;
    // With nothing to show, Enter must leave the window open: Run() expects the Esc after it to be
    // used too. With three keys, Down and Enter take the second, c.keys[1].
    const auto pages = Run(a, c.keys.empty() ? std::vector<std::string>{k::kEnter, k::kEsc}
                                             : std::vector<std::string>{k::kDown, k::kEnter});
    EXPECT_EQ(a.windowRows, 4);
    EXPECT_EQ(pages[0].keys, c.keys);
    if (c.keys.empty()) {
      EXPECT_FALSE(a.fromMain || a.fromOverflow);
      continue;
    }
    EXPECT_EQ(pages[0].bar, 0);
    EXPECT_EQ(runtime::RTrim(a.currentKey), c.keys[1]);
    EXPECT_EQ(a.recordNumber, RecordOf(Fit(c.keys[1], 6)));
    EXPECT_TRUE(a.fromMain || a.fromOverflow);
  }
}

// The code is padded to 12 characters and the division makes up the last 2. Twelve entries give
// INT(12 / 2) - 1 = 5 rows. The key column shows part 1 only, so the two divisions of a code look
// alike in the page.
TEST_F(BrowseWindowTest, ItemContextShowsEveryDivisionOfACode) {
  std::vector<FixtureEntry> items;
  for (int i = 1; i <= 6; ++i) {
    char code[16];
    snprintf(code, sizeof code, "ITEM%02d      ", i);
    items.push_back({std::string(code) + "01", i % 2 == 0});
    items.push_back({std::string(code) + "02", i % 2 == 1});
  }
  // The description starts at byte 14 and is 35 wide, which column1Offset and column1Width below
  // must match.
  Build(items, 12, 2, 254, [](const FixtureEntry& e, int) {
    std::string record(254, ' ');
    bytes::PutText(record, 0, 14, e.key);
    bytes::PutText(record, 14, 35, "DESC " + e.key);
    return record;
  });
  BrowseWindowArgs a = Customers();
  a.contextCode = "IN";
  a.keyWidth = 12;
  a.key2Width = 2;
  a.column1Offset = 14;
  a.column1Width = 35;
  a.layout.column2 = {kDataFile, 12, 2, "", 2, ""};
  // The start key holds both parts, so the page opens on division 02 and ITEM03 appears once. The
  // key returned has part 1 alone; the record number is what tells the divisions apart.
  a.currentKey = "ITEM03      02";
  const auto pages = Run(a, {k::kEnter});
  ASSERT_EQ(a.windowRows, 5);
  EXPECT_EQ(pages[0].keys, (std::vector<std::string>{"ITEM03", "ITEM04", "ITEM04", "ITEM05", "ITEM05"}));
  EXPECT_EQ(pages[0].bar, 0);
  EXPECT_EQ(a.currentKey, "ITEM03      ");
  EXPECT_EQ(a.recordNumber, RecordOf("ITEM03      02"));
}

TEST_F(BrowseWindowTest, FrameHeadingsAndPromptAreDrawnAndTheScreenPutBack) {
  BuildCustomers(12);
  screen::PrintAt(10, 30, "UNDER THE WINDOW");
  const std::string before = screen::RowText(10);
  BrowseWindowArgs a = Customers();
  a.keyWidth = 6;
  a.column1Width = 12;
  a.layout.keyHeading = "Code";
  a.layout.column1Heading = "Code";
  a.layout.promptText = std::string(40, 'P');
  WatchedKeys watch({k::kEsc});
  BrowseWindow(a);
  const Screen& s = watch.screens[0];
  const int top = a.windowTop, left = a.windowLeft;
  // Key column, column 1 and 7 more make 25, so the left frame is at 76 - 25 = 51.
  const int width = 6 + 12 + 1 + 6;
  EXPECT_EQ(a.windowRows, 5);
  EXPECT_EQ(top, 17 - 5);
  EXPECT_EQ(left + width, 76);  // the shadow in column 76
  const std::string& headings = s[static_cast<size_t>(top)];
  EXPECT_EQ(headings.substr(static_cast<size_t>(left + 3), 6), " Code ");  // not spaced out: too long
  // Spaced out, "Code" takes 7 characters: it fits the 12 of column 1 but not the 6 of the key
  // column, where it is only centred.
  EXPECT_EQ(headings.substr(static_cast<size_t>(left + 10), 12), "  C o d e   ");
  // The prompt is cut to what the key input leaves free, 25 - 6 - 7 = 12 characters, and the cut
  // text is written back into the layout.
  EXPECT_EQ(a.layout.promptText, std::string(static_cast<size_t>(width - 6 - 7), 'P'));
  const std::string& prompt = s[static_cast<size_t>(top + 5 + 4) - 1];
  EXPECT_EQ(prompt.substr(static_cast<size_t>(left + 3), a.layout.promptText.size() + 1),
            a.layout.promptText + "?");
  EXPECT_EQ(s[static_cast<size_t>(top + 5 + 6) - 1][static_cast<size_t>(left + 1)], '\xB0');
  EXPECT_EQ(screen::RowText(10), before);
  EXPECT_EQ(Common().BackColour, 1);
}

// Row and column are corrected separately: 14, 10 changes only the top (14 + 11 = 25 is past 24),
// and 5, 37 only the left (37 + 43 = 80 is past 79, so 76 - 43 = 33). A left of 1 moves to 2,
// while 0 or less counts as no place given.
TEST_F(BrowseWindowTest, PlacementKeepsTheCallersPlaceWhileTheWindowFits) {
  // Twelve customers: 5 rows, so 11 rows with frames and shadow; width
  // 6 + 30 + 1 + 6 = 43. A window moved has its top on row 17 - 5 and its
  // shadow in column 76.
  BuildCustomers(12);
  struct Case {
    int top, left, expectTop, expectLeft;
  } cases[] = {
      {0, 0, 12, 33},  {1, 2, 1, 2},     {13, 10, 13, 10},  // top + 11 = 24: kept
      {14, 10, 12, 10}, {5, 1, 5, 2},    {5, 36, 5, 36},    // left + 43 = 79: kept
      {5, 37, 5, 33},   {-2, -2, 12, 33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.top << "," << c.left);
    BrowseWindowArgs a = Customers();
    a.windowTop = c.top;
    a.windowLeft = c.left;
    WatchedKeys watch({k::kEsc});
    BrowseWindow(a);
    EXPECT_EQ(a.windowRows, 5);
    EXPECT_EQ(a.windowTop, c.expectTop);
    EXPECT_EQ(a.windowLeft, c.expectLeft);
    // The shadow below the window's bottom line, from the column after its left frame.
    const Screen& s = watch.screens[0];
    EXPECT_EQ(s[static_cast<size_t>(a.windowTop + 5 + 6) - 1][static_cast<size_t>(a.windowLeft)], '\xB0');
  }
}

}  // namespace
}  // namespace hal
