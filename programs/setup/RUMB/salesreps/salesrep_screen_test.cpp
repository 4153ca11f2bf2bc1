#include "programs/setup/RUMB/salesreps/salesrep_screen.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "platform/screen/screen.h"
#include "programs/setup/RUMB/rumb_state.h"
#include "programs/setup/RUMB/salesreps/salesrep_files.h"
#include "programs/setup/RUMB/salesreps/salesrep_test_records.h"
#include "programs/setup/RUMB/types/rumb_editor_fixture.h"

namespace hal::rumb {
namespace {

using records::SalesrepRecord;
using testing::kEsc;
using testing::Salesrep;
using testing::SalesrepFile;
using testing::SalesrepRecordAt;
using testing::Script;

class SalesrepScreenTest : public testing::RumbEditorTest {
 protected:
  std::vector<SalesrepRecord> Saved() {
    const std::string file = drive_.Contents("ARSALREP.RND");
    std::vector<SalesrepRecord> out;
    for (int n = 2; n <= records::StoredCount(file) + 1; ++n)
      out.push_back(SalesrepRecord::Decode(SalesrepRecordAt(file, n)));
    return out;
  }
};

SalesrepRecord Amounts(SalesrepRecord r, float d1, float c1, float max) {
  r.Discount1 = d1;
  r.Commission1 = c1;
  r.MaximumDiscount = max;
  return r;
}

// One run of the screen: salesreps added, changed and deleted, then the
// rebuild when the screen is left.
TEST_F(SalesrepScreenTest, AddChangeAndDeleteInOneRunRebuildsTheFileInKeyOrder) {
  std::vector<SalesrepRecord> start = {Salesrep("A01", "L1", "2", 5, "Ann"), Salesrep("A01", "L2", "2", 6, "Ann"),
                                       Salesrep("B01", "K1", "4", 7, "Bob"), Salesrep("C01", "???", "1", 0, "Cy"),
                                       Salesrep("A01", "L3", "2", 8, "Ann"), Salesrep("B01", "K2", "4", 9, "Bob")};
  // Nine more salesreps of three rows each, row by row: Z01 P1 .. Z09 P1,
  // Z01 P2 ...; their records are the live records 5 to 31 of the file.
  for (int row = 1; row <= 3; ++row)
    for (int z = 1; z <= 9; ++z)
      start.push_back(Salesrep("Z0" + std::to_string(z), "P" + std::to_string(row), "4",
                               static_cast<float>(row)));
  drive_.Put("ARSALREP.RND", SalesrepFile(start));

  Script keys;
  // D01 is new: name, commission type 2 and two product lines.
  keys.Enter("D01").Type("y").Enter("Dee").Type("2")
      .Enter("X1").Enter("5").Enter("10").Enter("4").Enter("").Enter("30")  // second step skipped
      .Enter("X2").Enter("6").Enter("")                                     // no discount: to the maximum
      .Enter("")
      .Key(kEsc).Type("y");
  // A01: its first line deleted, the base commission of the next changed.
  keys.Enter("A01").Type("y").Enter().Key(testing::kEnter)
      .Key(Common().KeyDeleteLine)
      .Enter().Replace("7").Enter().Enter()
      .Key(kEsc).Type("y");
  // B01 is deleted.
  keys.Enter("B01").Type("n").Type("y");
  // E01 gets no commission: its single row is written at once. Its name
  // starts as the one last shown (Bob's).
  keys.Enter("E01").Type("y").Replace("Eve").Type("1");
  keys.Key(kEsc);
  RunWith(keys, [] { EditSalesrep(); });

  auto z = [&](int rep, int row) { return start[static_cast<size_t>(6 + (row - 1) * 9 + rep - 1)]; };
  std::vector<SalesrepRecord> expected = {
      Salesrep("A01", "L2", "2", 7, "Ann"), start[4],
      start[3],
      Amounts(Salesrep("D01", "X1", "2", 5, "Dee"), 10, 4, 30), Salesrep("D01", "X2", "2", 6, "Dee"),
      Salesrep("E01", "???", "1", 0, "Eve")};
  // Sequence numbers compare as text: Z01-Z05 have a one-digit number on
  // their first row and two digits on the others.
  for (int rep = 1; rep <= 5; ++rep)
    for (int row : {2, 3, 1}) expected.push_back(z(rep, row));
  for (int rep = 6; rep <= 9; ++rep)
    for (int row : {1, 2, 3}) expected.push_back(z(rep, row));

  const std::vector<SalesrepRecord> saved = Saved();
  ASSERT_EQ(saved.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(saved[i].Encode(), expected[i].Encode()) << "record " << i + 2;
  EXPECT_FALSE(drive_.Has("ARSALREP.NEW"));
  EXPECT_EQ(Rumb().salesrepCount, static_cast<int>(expected.size()));
}

TEST_F(SalesrepScreenTest, TheSixtyFifthSalesrepIsRefused) {
  for (int listed : {63, 64}) {
    SCOPED_TRACE(listed);
    std::vector<SalesrepRecord> reps;
    for (int i = 1; i <= listed; ++i) reps.push_back(Salesrep(std::to_string(100 + i), "???", "1", 0));
    drive_.Put("ARSALREP.RND", SalesrepFile(reps));
    screen::Reset();
    Script keys;
    keys.Enter("ZZZ").Type("y");
    if (listed == 64) keys.Key(" ");             // "Maximum 64 salesrep."
    else keys.Enter("Zed").Type("1");            // added with no commission
    keys.Key(kEsc);
    testing::WatchingKeys watch(keys.keys(), 24);
    keyboard::SetKeySource(&watch);
    EditSalesrep();
    keyboard::SetKeySource(nullptr);
    EXPECT_EQ(watch.Left(), 0u);
    bool refused = false;
    for (const std::string& row : watch.seen) refused |= row.find("Maximum 64 salesrep.") != std::string::npos;
    EXPECT_EQ(refused, listed == 64);
    const std::vector<SalesrepRecord> saved = Saved();
    ASSERT_EQ(saved.size(), 64u);
    EXPECT_EQ(saved.back().SalesrepCode, listed == 64 ? "164" : "ZZZ");
  }
}

TEST_F(SalesrepScreenTest, CommissionLimitsDependOnTheCommissionType) {
  struct Case {
    const char* type;
    const char* commission1;  // typed after a base of 5 and a discount of 10
    bool accepted;
  };
  const Case cases[] = {
      {"2", "4", true},  {"2", "6", false},   // percentages: not above the base
      {"6", "50", true}, {"6", "100", false},  // fixed amount: above the base, below 100
      {"4", "150", true},                      // margin: any amount
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.commission1);
    drive_.Put("ARSALREP.RND", "");
    Script keys;
    keys.Enter("T01").Type("y").Enter("Tom").Type(c.type)
        .Enter("X1").Enter("5").Enter("10").Enter(c.commission1);
    if (!c.accepted) keys.Enter("1");  // asked again
    keys.Enter("").Enter("").Key(kEsc).Type("y").Key(kEsc);
    testing::WatchingKeys watch(keys.keys(), 24);
    keyboard::SetKeySource(&watch);
    EditSalesrep();
    keyboard::SetKeySource(nullptr);
    EXPECT_EQ(watch.Left(), 0u);
    const std::vector<SalesrepRecord> saved = Saved();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Commission1, c.accepted ? std::stof(c.commission1) : 1.0f);
    // The help of the commission names the discount it follows.
    bool help = false;
    for (const std::string& row : watch.seen)
      help |= row.find("Enter the commission paid when the price discount exceeds  10.00%.") !=
              std::string::npos;
    EXPECT_TRUE(help);
  }
}

TEST_F(SalesrepScreenTest, NewSalesrepStartsWithTheNameAndTypeLastShown) {
  drive_.Put("ARSALREP.RND", SalesrepFile({Salesrep("A01", "???", "1", 0, "Ann Other")}));
  Script keys;
  keys.Enter("A01").Type("n").Type("n")          // shown, neither updated nor deleted
      .Enter("N01").Type("y").Enter().Key(testing::kEnter)  // name and type as shown
      .Key(kEsc);
  RunWith(keys, [] { EditSalesrep(); });
  const std::vector<SalesrepRecord> saved = Saved();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[1].Encode(), Salesrep("N01", "???", "1", 0, "Ann Other").Encode());
}

TEST_F(SalesrepScreenTest, BlankCodeAsksForANewCodeAndRefusesOneOnFile) {
  drive_.Put("ARSALREP.RND", SalesrepFile({Salesrep("A01", "???", "1", 0)}));
  Script keys;
  keys.Enter("").Enter("A01")  // "Enter new salesrep code.": on file, a bell
      .Enter("").Enter("N02").Enter("New").Type("1").Key(kEsc);
  RunWith(keys, [] { EditSalesrep(); });
  EXPECT_EQ(screen::BeepCount(), 1);
  const std::vector<SalesrepRecord> saved = Saved();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[1].SalesrepCode, "N02");
  EXPECT_EQ(saved[1].SalesrepName, "New" + std::string(22, ' '));
}

}  // namespace
}  // namespace hal::rumb
