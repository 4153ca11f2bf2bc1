/*
 * Checks the demo data by reading it back through the record and index code and by comparing raw
 * file bytes. Each test gets an empty temporary directory and fresh shared settings, and most let
 * MakeDemoData fill it before looking at one relation: customers with codes and chains, prices
 * with items, ledger entries with customers. Others run it twice or plant a file beforehand to
 * show what is left alone. MakeDemoData leaves the drive mapping in place, and the later opens in
 * a test rely on it.
 */
#include "tools/demo/demo_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "lib/common/shared_common.h"
#include "platform/files/files_test_support.h"
#include "programs/customers/DASK/code_tables.h"
#include "programs/customers/DASK/first_use.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/inventory/inventory_files.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/common/data_file_names.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/counted_table.h"
#include "lib/records/inventory/inventory_records.h"
#include "tools/datagen/datagen.h"

namespace hal::demo {
namespace {

namespace fs = std::filesystem;

class DemoDataTest : public ::testing::Test {
 protected:
  // mkdtemp writes the chosen name over the X characters, so the template has to be a writable
  // array. Resetting Common keeps settings of one test out of the next.
  void SetUp() override {
    char tmpl[] = "/tmp/hal-demo-XXXXXX";
    dir_ = mkdtemp(tmpl);
    Common() = SharedCommon{};
  }
  // Files are closed and the mapping dropped before the directory they lie in is removed.
  void TearDown() override {
    files::CloseEveryFile();
    files::ClearDriveMap();
    fs::remove_all(dir_);
  }
  // Takes a snapshot of name and full content, read as binary. Comparing two snapshots therefore
  // shows added, removed and changed files alike.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> contents;
    for (const auto& e : fs::directory_iterator(dir_)) {
      std::ifstream in(e.path(), std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      contents[e.path().filename().string()] = s.str();
    }
    return contents;
  }
  // A name absent from the report fails the test here. The false returned afterwards would
  // otherwise satisfy an EXPECT_FALSE around the call.
  static bool Written(const std::vector<DemoFile>& report, const std::string& name) {
    for (const DemoFile& f : report)
      if (f.name == name) return f.written;
    ADD_FAILURE() << name << " not reported";
    return false;
  }
  std::string dir_;
};

TEST_F(DemoDataTest, DaskFindsEveryCustomerAndTheCodeTables) {
  MakeDemoData(dir_);
  customers::OpenCustomerIndex();
  customers::OpenCustomerFile();
  EXPECT_EQ(dask::ExamineCustomerFiles(), dask::CustomerFilesState::kInUse);
  std::map<std::string, int> shipTosOf;
  for (const DemoCustomer& c : DemoCustomers()) {
    // The lookup is made with ship-to codes too, so each of the customers must be reachable
    // through the index under its own code.
    const customers::BillToFind found = customers::FindBillTo(c.code);
    ASSERT_TRUE(found.customer) << c.code;
    EXPECT_EQ(found.customer->ShipToCode, customers::CustomerCode(c.code));
    EXPECT_EQ(found.customer->BillToCode, customers::CustomerCode(c.billTo));
    EXPECT_EQ(found.customer->CustomerName.substr(0, c.name.size()), c.name);
    EXPECT_EQ(found.customer->ChangeMark, "^");
    if (c.code != c.billTo) ++shipTosOf[c.billTo];
  }
  const customers::CustomerFileHeader header = customers::ReadCustomerFileHeader();
  EXPECT_EQ(header.RecordCount, static_cast<int>(DemoCustomers().size()));
  EXPECT_EQ(header.ActiveCount, static_cast<int>(DemoCustomers().size()));
  // Entries added one at a time stay in the overflow list, so its count equals the number of
  // customers.
  EXPECT_EQ(customers::ReadIndexCounts().overflowCount, static_cast<int>(DemoCustomers().size()));

  // Each bill-to's ship-tos chained in code order.
  const customers::BillToFind acme = customers::FindBillTo("ACME");
  std::vector<std::string> chain;
  // Follows the links from the bill-to until one is 0. ACME02 was added before ACME01, so the
  // expected order shows that the insert sorts by code.
  for (int r = acme.customer->ShipToLink; r > 0; r = customers::ReadCustomer(r).ShipToLink)
    chain.push_back(customers::ReadCustomer(r).ShipToCode);
  EXPECT_EQ(chain, (std::vector<std::string>{"ACME01", "ACME02"}));
  EXPECT_EQ(shipTosOf["ACME"], 2);

  // The code tables every customer names are there for DASK.
  // DASK reads them before it opens the index, which shares their file
  // number.
  files::CloseEveryFile();
  dask::CodeTables tables;
  ASSERT_EQ(dask::LoadCodeTables("Demo User", tables), dask::MissingTable::kNone);
  EXPECT_EQ(tables.TermCount(), 5);
  EXPECT_EQ(tables.TypeCount(), 4);
  EXPECT_EQ(tables.SalesrepCount(), 3);
  customers::OpenCustomerIndex();
  customers::OpenCustomerFile();
  for (const DemoCustomer& c : DemoCustomers()) {
    // The optional can be dereferenced without a check because the first loop already asserted
    // that each code is found.
    const customers::CustomerRecord r = *customers::FindBillTo(c.code).customer;
    EXPECT_GE(r.TermCode, 1);
    EXPECT_LE(r.TermCode, tables.TermCount()) << c.code;
    EXPECT_GE(r.TypeCode, 1);
    EXPECT_LE(r.TypeCode, tables.TypeCount()) << c.code;
    bool known = false;
    // Salesreps count from 1 in the loaded table, and a row begins with the three-letter code that
    // the customer record holds.
    for (int i = 1; i <= tables.SalesrepCount(); ++i) known |= tables.salesreps[static_cast<size_t>(i)].substr(0, 3) == r.SalesrepCode;
    EXPECT_TRUE(known) << c.code << " " << r.SalesrepCode;
  }
}

// What the special-price adjustment works on: the prices of demo bill-tos
// (or of a customer type) over items that division 01's item index holds.
TEST_F(DemoDataTest, SpecialPricesOfDemoCustomersOverItemsOnFile) {
  MakeDemoData(dir_);
  auto prices = files::RecordFile::Open(DataFileName("ARSPCUST"), records::kSpecialPriceRecordLength);
  const std::vector<std::string> rows = records::CountedRows(*prices);
  ASSERT_FALSE(rows.empty());
  auto index = files::RecordFile::Open(DataFileName("INDEX01"), records::kInventoryIndexLength);
  const records::InventoryIndexHeader header = records::InventoryIndexHeader::Decode(index->Read(1));
  std::set<std::string> items;
  // The index has two lists behind its header: overflow entries from record 2 and sorted entries
  // from record 202. An item may be in either, so both are collected; for p = 1 the sorted read is
  // record 202.
  for (int p = 1; p <= header.SortedCount; ++p)
    items.insert(records::InventoryIndexEntry::Decode(index->Read(201 + p)).ItemCode);
  for (int p = 1; p <= header.OverflowCount; ++p)
    items.insert(records::InventoryIndexEntry::Decode(index->Read(1 + p)).ItemCode);
  for (const std::string& row : rows) {
    const records::SpecialPriceRecord r = records::SpecialPriceRecord::Decode(row);
    // A type row names no customer, so it counts as known from the start.
    bool known = r.IsTypeRow();
    for (const DemoCustomer& c : DemoCustomers()) known |= customers::CustomerCode(c.code) == r.BillToCode;
    EXPECT_TRUE(known) << r.BillToCode;
    EXPECT_EQ(r.DivisionCode, "01");
    // Both ends must match an item code exactly, including the blanks that fill it up to its
    // width.
    EXPECT_TRUE(items.count(r.ProductFrom)) << r.ProductFrom;
    EXPECT_TRUE(items.count(r.ProductTo)) << r.ProductTo;
  }
  prices->Close();
  index->Close();
}

// The first run starts in an empty directory, so each reported file must be written. The second
// must report none, and the snapshots must agree byte for byte.
TEST_F(DemoDataTest, ASecondRunChangesNothing) {
  const std::vector<DemoFile> first = MakeDemoData(dir_);
  for (const DemoFile& f : first) EXPECT_TRUE(f.written) << f.name;
  const auto before = Files();
  const std::vector<DemoFile> second = MakeDemoData(dir_);
  for (const DemoFile& f : second) EXPECT_FALSE(f.written) << f.name;
  EXPECT_EQ(Files(), before);
}

TEST_F(DemoDataTest, FilesThatAreThereAreNeverOverwritten) {
  // present is the one file planted before the run, and kept lists files that must then be
  // reported as not written. Apart from the planted one they don't exist, so the cases show that
  // one member holds back its group.
  const struct {
    const char* present;
    std::vector<const char*> kept;
  } cases[] = {
      {"ARTERM.RND", {"ARTERM.RND"}},
      {"ARSALREP.RND", {"ARSALREP.RND"}},
      // The customer file and its index go together.
      {"ARINDEX.RND", {"ARINDEX.RND", "ARCUSTS.RND", "ARBKET.RND", "ARSALE97.RND"}},
      {"ARCUSTS.RND", {"ARINDEX.RND", "ARCUSTS.RND", "ARBKET.RND", "ARSALE97.RND"}},
      // The inventory files go together.
      {"INDEX01.RND", {"INBKET.RND", "INVENT01.RND", "INDEX01.RND", "INVENT02.RND", "INDEX02.RND"}},
      {"INBKET.RND", {"INBKET.RND", "INVENT01.RND", "INDEX01.RND", "INVENT02.RND", "INDEX02.RND"}},
      // The ledger and the history go with the customers, and together.
      {"ARBKET.RND", {"ARBKET.RND", "ARSALE96.RND", "ARSALE97.RND", "ARSALE98.RND"}},
      {"ARSALE98.RND", {"ARBKET.RND", "ARSALE96.RND", "ARSALE97.RND", "ARSALE98.RND"}},
      // So do the four general-ledger files.
      {"GLBUDGET.RND", {"GLSPACCT.RND", "GLINDEX.RND", "GLACCTS.RND", "GLBUDGET.RND"}},
      {"GLSPACCT.RND", {"GLSPACCT.RND", "GLINDEX.RND", "GLACCTS.RND", "GLBUDGET.RND"}},
      // And the other modules' files.
      {"IVTOP.RND", {"INSERIAL.RND", "IVTOP.RND", "IVBODY.RND", "IVDUTY.RND", "RBTOP.RND", "RBBODY.RND",
                     "JCMASTER.RND", "JCINVOIC.RND"}},
  };
  for (const auto& c : cases) {
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before MakeDemoData asks for the file's length. The text is no valid record file, which
    // shows that content of any kind protects it.
    std::ofstream(dir_ + "/" + c.present, std::ios::binary) << "the user's own";
    const std::vector<DemoFile> report = MakeDemoData(dir_);
    const auto after = Files();
    EXPECT_EQ(after.at(c.present), "the user's own") << c.present;
    for (const char* kept : c.kept) EXPECT_FALSE(Written(report, kept)) << c.present << ": " << kept;
    // No case plants these two files, so they must be written each time: a kept group doesn't stop
    // the others.
    EXPECT_TRUE(Written(report, "SYSPARAM.RND")) << c.present;
    EXPECT_TRUE(Written(report, "ARTYPE.RND")) << c.present;
    // The next round deletes the files, so none may stay open.
    files::CloseEveryFile();
  }
}

// The demo's files are held in memory while the directory is emptied and the generator runs alone
// into it, through the mapping MakeDemoData left. The four files must come out identical, so the
// generator has to give the same bytes on each run.
TEST_F(DemoDataTest, TheGeneralLedgerIsTheGenerators) {
  MakeDemoData(dir_);
  const auto demo = Files();
  files::CloseEveryFile();
  for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
  datagen::WriteGeneralLedger(datagen::SmallGeneralLedger());
  const auto generated = Files();
  ASSERT_EQ(generated.size(), 4u);
  for (const auto& [name, bytes] : generated) {
    ASSERT_TRUE(demo.count(name)) << name;
    EXPECT_EQ(demo.at(name), bytes) << name;
  }
}

TEST_F(DemoDataTest, EachCustomersLedgerChainHoldsItsOwnEntries) {
  MakeDemoData(dir_);
  const auto demo = Files();
  const std::string& ledger = demo.at("ARBKET.RND");
  // Record 1 is the header, so it is taken off the number of records; entries then lie at records
  // 2 to entries + 1.
  const int entries = static_cast<int>(ledger.size() / records::kLedgerRecordLength) - 1;
  EXPECT_GT(entries, 0);
  customers::OpenCustomerFile();
  int chained = 0;
  for (int r = 2; r <= customers::ReadCustomerFileHeader().RecordCount + 1; ++r) {
    const customers::CustomerRecord c = customers::ReadCustomer(r);
    // The bound on chained ends the walk if links form a loop: the count then reaches entries + 1
    // and the last check fails.
    for (int at = c.LedgerChainHead; at != 0 && chained <= entries; ++chained) {
      ASSERT_GE(at, 2);
      ASSERT_LE(at, entries + 1);
      // Records count from 1, so record 2 starts one record length into the file.
      const records::LedgerEntry e = records::LedgerEntry::Decode(
          std::string_view(ledger).substr(static_cast<size_t>(at - 1) * records::kLedgerRecordLength,
                                          records::kLedgerRecordLength));
      EXPECT_EQ(e.BillToCode, c.ShipToCode);
      at = e.NextPosting;
    }
  }
  // An entry belongs to one customer and a chain ending in 0 can't visit it twice, so equal counts
  // mean that no entry is left outside the chains.
  EXPECT_EQ(chained, entries);
}

TEST_F(DemoDataTest, EachDivisionHasItsItemsAndTheCustomersTheirItemLines) {
  MakeDemoData(dir_);
  customers::OpenCustomerFile();
  records::DataFile lines = records::OpenInventoryBucketFile(7, 9001);
  ASSERT_GT(lines.Count(), 0);
  int chained = 0;
  for (int r = 2; r <= customers::ReadCustomerFileHeader().RecordCount + 1; ++r) {
    const customers::CustomerRecord c = customers::ReadCustomer(r);
    // Goes from the customer's chain head through the lines linked by customer; each line found
    // must carry that customer's code.
    records::WalkLineChain(lines, c.ItemLineChainHead, records::LineChain::kCustomer,
                           [&](int, const records::InventoryBucketRecord& line) {
                             EXPECT_EQ(line.CustomerCode, c.ShipToCode);
                             ++chained;
                             return true;
                           });
  }
  // Customers may have no lines, so only the total over all of them is checked.
  EXPECT_GT(chained, 0);
  for (const char* division : {"01", "02"}) {
    const auto suffix = records::DivisionSuffix::Of(division);
    ASSERT_TRUE(suffix) << division;
    records::DataFile index = records::OpenInventoryIndex(*suffix, 5, 9002);
    records::DataFile items = records::OpenInventoryFile(*suffix, 6, 9003);
    EXPECT_GT(records::ReadInventoryIndexHeader(index).SortedCount, 0) << division;
    EXPECT_TRUE(records::ReadInventoryItem(items, 2)) << division;
    // Closed inside the loop because the next division opens its own two files with the same
    // numbers.
    index.Close(9004);
    items.Close(9004);
  }
  lines.Close(9004);
}

TEST_F(DemoDataTest, ToolWritesIntoTheGivenDirectory) {
  // The path of the built tool is a macro that the build has to define as a string.
  const std::string tool = MAKE_DEMO_DATA_PATH;
  const std::string target = dir_ + "/DATA";
  fs::create_directory(target);
  // The command goes through the shell, hence the quotes around both paths. A result of 0 means
  // that the tool ended with exit code 0.
  ASSERT_EQ(std::system(("'" + tool + "' '" + target + "' > /dev/null").c_str()), 0);
  EXPECT_TRUE(fs::exists(target + "/SYSPARAM.RND"));
  EXPECT_TRUE(fs::exists(target + "/ARCUSTS.RND"));
  // Without a directory the tool prints its usage and returns 2. system gives back an encoded
  // status, so the check is only for something other than 0.
  EXPECT_NE(std::system(("'" + tool + "' > /dev/null 2>&1").c_str()), 0);
}

}  // namespace
}  // namespace hal::demo
