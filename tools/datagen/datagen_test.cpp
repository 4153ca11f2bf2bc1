// The generator's general ledger: deterministic from its seed, found by the
// posting's own search, its chains in GLBKET consistent with GLBUDGET.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "lib/index/index_search.h"
#include "lib/records/general_ledger/gl_records.h"
#include "platform/core/bytes.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "tools/datagen/datagen.h"

namespace hal::datagen {
namespace {

using customers::testing::CustomerDataDirectory;
using namespace records;

// OneSeedOneSetOfBytes picks files by position in this list: 1 is GLINDEX and 3 is GLBUDGET, so a
// new name belongs at the end.
const char* kFiles[] = {"GLSPACCT.RND", "GLINDEX.RND", "GLACCTS.RND", "GLBUDGET.RND"};

TEST(Datagen, OneSeedOneSetOfBytes) {
  CustomerDataDirectory a, b;
  std::vector<std::string> first, again, other;
  // Maps C: to the given directory, dropping the earlier mapping first, and appends the four
  // files' contents to `out` in the order of kFiles.
  const auto write = [](CustomerDataDirectory& d, uint32_t seed, std::vector<std::string>& out) {
    files::ClearDriveMap();
    files::SetDriveMap('C', d.path());
    WriteGeneralLedger(SmallGeneralLedger(seed));
    for (const char* f : kFiles) out.push_back(d.Contents(f));
  };
  write(a, 3, first);
  write(b, 3, again);
  EXPECT_EQ(first, again);
  // Overwrites the files of seed 3 in directory a. `first` already holds their contents as
  // strings, so the comparison below still sees the old bytes.
  write(a, 4, other);
  EXPECT_NE(first[3], other[3]);  // the budget's kept bytes and balances follow the seed
  EXPECT_EQ(first[1], other[1]);  // the chart of accounts does not
}

TEST(Datagen, TheChartAsThePostingFindsIt) {
  CustomerDataDirectory dir;
  const GeneralLedgerSet set = SmallGeneralLedger();
  const WrittenGeneralLedger written = WriteGeneralLedger(set);
  DataFile index = OpenGlIndexFile(1);
  DataFile accounts = OpenGlAccountFile(1);
  DataFile special = OpenSpecialAccountFile(1);
  const SpecialAccounts s = ReadSpecialAccounts(special);
  EXPECT_EQ(s.banks, set.banks);
  EXPECT_EQ(s.arControl, set.arControl);
  ASSERT_EQ(s.pairs.size(), 2u);
  EXPECT_EQ(s.pairs[0].cost, "500100");
  bool heading = false, total = false, income = false;
  std::set<int> budgetRecords;
  for (size_t a = 0; a < set.accounts.size(); ++a) {
    bool found = false;
    int position = 0, record = 0;
    // Looks each account up by its number in GLINDEX and reads the record the search returns from
    // GLACCTS, so a wrong order or a wrong record number in the index shows up here.
    IndexBinarySearch(6, 0, index.Count(), index.Number(), set.accounts[a].account, found, position, record);
    ASSERT_TRUE(found) << set.accounts[a].account;
    const GlAccountRecord r = GlAccountRecord::Decode(accounts.Read(record));
    EXPECT_EQ(r.AccountNumber, set.accounts[a].account);
    heading |= r.AccountType == "H";
    total |= r.AccountType == "T";
    income |= r.AccountClass == "I";
    if (r.TakesPostings()) {
      for (size_t k = 0; k < DemoDvpcs().size(); ++k) {
        // Sub-accounts count from 1 in the account record but from 0 in DemoDvpcs and
        // budgetRecords, hence k + 1 on one side only.
        EXPECT_EQ(r.SubKeys[k + 1], DemoDvpcs()[k]);
        EXPECT_EQ(r.SubBudgetRecords[k + 1], written.budgetRecords[a][k]);
        budgetRecords.insert(r.SubBudgetRecords[k + 1]);
      }
    } else {
      EXPECT_TRUE(written.budgetRecords[a].empty());
    }
  }
  EXPECT_TRUE(heading && total && income);
  DataFile budget = OpenGlBudgetFile(1);
  // The set drops duplicates, so the count fits only if GLBUDGET holds one record for each
  // distinct sub-account record found, plus record 1, which is no sub-account's.
  EXPECT_EQ(budget.Records().RecordCount(), static_cast<int64_t>(budgetRecords.size()) + 1);
  for (int r : budgetRecords) EXPECT_EQ(GlBudgetRecord::Decode(budget.Read(r)).AccountKey.size(), 10u);
  for (DataFile* f : {&index, &accounts, &special, &budget}) f->Close();
}

// Walks the chain of period 3 from each budget record and counts the lines it meets. A line under
// the wrong account fails the key check, and a line that no chain reaches leaves the total below
// 500.
TEST(Datagen, BucketChainsMatchTheBudget) {
  CustomerDataDirectory dir;
  const GeneralLedgerSet set = SmallGeneralLedger(9);
  const WrittenGeneralLedger written = WriteGeneralLedger(set);
  WriteGlBucket(set, written, "03", 3, 500);
  DataFile bucket = OpenGlBucketFile("03", 1);
  DataFile budget = OpenGlBudgetFile(1);
  EXPECT_EQ(bucket.Count(), 500);
  int reached = 0;
  for (int64_t r = 2; r <= budget.Records().RecordCount(); ++r) {
    const GlBudgetRecord b = GlBudgetRecord::Decode(budget.Read(r));
    int at = b.FirstLine(3), last = 0;
    while (at != 0) {
      const GlBucketRecord line = GlBucketRecord::Decode(bucket.Read(at));
      EXPECT_EQ(line.AccountKey, b.AccountKey);
      ++reached;
      last = at;
      at = line.NextLine;
    }
    EXPECT_EQ(last, b.LastLine(3));
  }
  EXPECT_EQ(reached, 500);
  bucket.Close();
  budget.Close();
}

TEST(Datagen, TheCommandWritesTheSameBytes) {
  CustomerDataDirectory lib, cmd;
  files::ClearDriveMap();
  files::SetDriveMap('C', lib.path());
  WriteGeneralLedger(SmallGeneralLedger(5));
  files::CloseEveryFile();
  const std::string tool = GENERATE_DATA_PATH;
  // The single quotes keep a path with spaces one argument for the shell. Seed 5 is the one the
  // library call above used, so both sets must match byte for byte.
  ASSERT_EQ(std::system(("'" + tool + "' '" + cmd.path() + "' 5 > /dev/null").c_str()), 0);
  for (const char* f : kFiles) EXPECT_EQ(cmd.Contents(f), lib.Contents(f)) << f;
  const std::string dir = "'" + cmd.path() + "'";
  // No directory, a seed that is no number, too many arguments, an option.
  for (const std::string& bad : {std::string(), dir + " x", dir + " 5 6", std::string("-h")})
    EXPECT_NE(std::system(("'" + tool + "' " + bad + " > /dev/null 2>&1").c_str()), 0) << bad;
}

}  // namespace
}  // namespace hal::datagen
