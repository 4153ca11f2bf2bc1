// The receivables set as the reports will read it: the files' own bytes,
// decoded by the records' layouts.
#include "tools/datagen/receivables_data.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "lib/records/code_tables/code_table_records.h"
#include "lib/sysparam/system_parameters.h"
#include "platform/core/bytes.h"
#include "lib/sysparam/demo_sysparam.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/installation_inventory.h"

namespace hal::datagen {
namespace {

namespace fs = std::filesystem;
using customers::CustomerRecord;
using records::LedgerEntry;

// Each test works in a temporary directory of its own, so files of one test never reach another.
// File gives a data file's raw bytes and Record cuts out one record, counted from 1. Record 1 is
// the header, so a customer or ledger number taken from a link is passed to Record as it stands.
class ReceivablesDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so the template has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/hal-receivables-XXXXXX";
    dir_ = mkdtemp(tmpl);
    UseDataDirectory(dir_.string());
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string File(const std::string& name) const {
    // A file that can't be opened reads as an empty string, so a file that was not written shows
    // up as a wrong size or an empty content.
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Record n (from 1) of a file of `length`-byte records.
  std::string Record(const std::string& file, int length, int n) const {
    // Record 3 of a 22-byte file starts at byte 44. Since substr throws for a start past the end
    // and shortens a partial record, the tests check a file's size before they walk its records.
    return file.substr(static_cast<size_t>(n - 1) * static_cast<size_t>(length), static_cast<size_t>(length));
  }
  int Count(const std::string& file) const { return bytes::GetI16(file, 0); }
  // The ledger's chains and the sales history against the customers.
  void ExpectLedgerAndHistory(const std::vector<CustomerRecord>& customers, int postings, const std::string& today) {
    // ARBKET: every entry in exactly one chain, each chain in reference
    // order, the customer's balance the sum of its entries.
    const std::string ledger = File("ARBKET.RND");
    // A failed ASSERT leaves only this helper; the calling test goes on after it.
    ASSERT_EQ(Count(ledger), postings);
    ASSERT_EQ(ledger.size(), static_cast<size_t>(postings + 1) * 103);
    // Indexed by record number: slots 0 and 1 stay unused, and the highest entry, postings + 1,
    // still has a slot.
    std::vector<int> visits(static_cast<size_t>(postings + 2), 0);
    std::set<int> types;
    std::set<std::string> divisions, years;
    int afterToday = 0, creditDeposits = 0, entriesOfShipTos = 0;
    bool interleaved = false;
    for (const CustomerRecord& c : customers) {
      if (c.LedgerChainHead == 0) continue;
      EXPECT_TRUE(c.IsBillTo() && !c.IsDeleted()) << c.ShipToCode;
      std::string previous;
      double balance = 0;
      int last = 0;
      for (int at = c.LedgerChainHead; at != 0;) {
        ASSERT_GE(at, 2);
        ASSERT_LE(at, postings + 1);
        // This check also ends a chain that loops: the second visit to a record makes the count 2
        // and leaves the helper, where the loop would otherwise never reach link 0.
        ASSERT_EQ(++visits[static_cast<size_t>(at)], 1) << "record " << at << " in two chains";
        // One step to a record other than the following one is enough to show that a chain does
        // not lie in one contiguous run. The first entry has no predecessor, hence the test on
        // last.
        if (last != 0 && at != last + 1) interleaved = true;
        last = at;
        const LedgerEntry e = LedgerEntry::Decode(Record(ledger, 103, at));
        EXPECT_EQ(e.BillToCode, c.ShipToCode);
        // Equal references are allowed, since several entries may stand under one reference; only
        // a step backwards fails.
        EXPECT_LE(previous, e.Reference);
        previous = e.Reference;
        // A removed entry keeps its place in the chain, so it is visited and counted, but its
        // amount must stay out of the balance.
        if (e.PostingTypeCode != records::kRemovedPosting) balance += e.Amount;
        types.insert(e.PostingTypeCode);
        divisions.insert(e.DivisionCode);
        years.insert(e.PostingDate.substr(0, 2));
        // Dates are YYMMDD text of fixed width, so comparing strings compares days: "970616" is
        // after "970615". This holds because all years lie in one century.
        afterToday += e.PostingDate > today ? 1 : 0;
        creditDeposits += e.PostingTypeCode == records::kDepositPosting && e.Reference == "CREDIT" ? 1 : 0;
        entriesOfShipTos += e.ShipToCode != e.BillToCode ? 1 : 0;
        at = e.NextPosting;
      }
      // The tolerance of half a cent absorbs the rounding of a long floating-point sum but still
      // catches a difference of one cent.
      EXPECT_NEAR(c.Balance, balance, 0.005) << c.ShipToCode;
    }
    // The walk above catches records reached twice; this loop catches those that no chain reached.
    for (int r = 2; r <= postings + 1; ++r) EXPECT_EQ(visits[static_cast<size_t>(r)], 1) << r;
    // Exact sets, not minimums: the generator must produce each of these posting types, and a new
    // type fails here until it is added.
    EXPECT_EQ(types, (std::set<int>{1, 2, 4, 6, 7, 8, 9}));
    EXPECT_EQ(divisions, (std::set<std::string>{"01", "02"}));
    EXPECT_EQ(years, (std::set<std::string>{"96", "97", "98"}));
    EXPECT_GT(afterToday, 0);
    EXPECT_GT(creditDeposits, 0);
    EXPECT_GT(entriesOfShipTos, 0);
    EXPECT_TRUE(interleaved);

    // ARSALE of each year: each customer's record names it.
    const char* files[] = {"ARSALE96.RND", "ARSALE97.RND", "ARSALE98.RND"};
    for (int year = 0; year < 3; ++year) {
      SCOPED_TRACE(files[year]);
      const std::string history = File(files[year]);
      const int count = Count(history);
      ASSERT_EQ(history.size(), static_cast<size_t>(count + 1) * 220);
      int named = 0;
      for (const CustomerRecord& c : customers) {
        const int rec = year == 0 ? c.SalesHistoryRec1 : year == 1 ? c.SalesHistoryRec2 : c.SalesHistoryRec3;
        if (rec == 0) continue;
        ++named;
        ASSERT_LE(rec, count + 1);
        EXPECT_EQ(records::SalesHistoryRecord::Decode(Record(history, 220, rec)).ShipToCode, c.ShipToCode);
      }
      // With distinct customer codes, two customers can't both match one history record, so equal
      // numbers mean that no record is left without its customer.
      EXPECT_EQ(named, count);
      EXPECT_GT(count, 0);
    }
  }
  fs::path dir_;
};

TEST_F(ReceivablesDataTest, CustomersIndexLedgerAndHistoryHoldTogether) {
  // Filled by position: seed, customers, postings, overflow entries, today. Reordering the fields
  // of ReceivablesSpec would silently change what is tested, as four of them are integers.
  const ReceivablesSpec spec{7, 400, 2500, 150, "970615"};
  const ReceivablesSet set = WriteReceivablesSet(spec);

  // ARCUSTS: the header's counts, the records as returned.
  const std::string customerFile = File("ARCUSTS.RND");
  ASSERT_EQ(customerFile.size(), 401u * 350);
  std::vector<CustomerRecord> customers;
  for (int r = 2; r <= 401; ++r) customers.push_back(CustomerRecord::Decode(Record(customerFile, 350, r)));
  int live = 0;
  for (const CustomerRecord& c : customers) live += c.IsDeleted() ? 0 : 1;
  EXPECT_EQ(bytes::GetI16(customerFile, 0), 400);
  // The header's second count leaves out deleted customers, while the first covers every record.
  EXPECT_EQ(bytes::GetI16(customerFile, 2), live);
  ASSERT_EQ(set.customers.size(), customers.size());
  // Comparing encoded records covers all bytes of the layout, so the test needs no change when the
  // record gains a field.
  for (size_t i = 0; i < customers.size(); ++i) EXPECT_EQ(customers[i].Encode(), set.customers[i].Encode()) << i;

  // The mix the reports must meet.
  std::set<std::string> currencies, codes;
  std::set<int> terms;
  int deleted = 0, shipTos = 0;
  bool inCodeOrder = true;
  for (size_t i = 0; i < customers.size(); ++i) {
    const CustomerRecord& c = customers[i];
    currencies.insert(c.CurrencyCode);
    terms.insert(c.TermCode);
    codes.insert(c.ShipToCode);
    deleted += c.IsDeleted() ? 1 : 0;
    shipTos += !c.IsDeleted() && !c.IsBillTo() ? 1 : 0;
    if (i > 0 && customers[i - 1].ShipToCode > c.ShipToCode) inCodeOrder = false;
  }
  EXPECT_EQ(currencies, (std::set<std::string>{"B", "C", "P", "U"}));
  EXPECT_TRUE(terms.contains(0));
  EXPECT_TRUE(terms.contains(7));  // beyond the three terms of ARTERM
  EXPECT_TRUE(codes.contains("CASH  "));
  EXPECT_TRUE(codes.contains("HOUSE "));
  // A set drops duplicates, so equal sizes prove that every code is unique, those of deleted
  // customers included. The index checks below, keyed by code, rely on it.
  EXPECT_EQ(codes.size(), customers.size());
  EXPECT_GT(deleted, 0);
  EXPECT_GT(shipTos, 40);
  EXPECT_FALSE(inCodeOrder);

  // ARINDEX: both lists in code order, every customer once, deleted
  // customers negated.
  const std::string index = File("ARINDEX.RND");
  const int overflow = bytes::GetI16(index, 0), sorted = bytes::GetI16(index, 2);
  EXPECT_EQ(overflow, 150);
  EXPECT_EQ(overflow + sorted, 400);
  // Record 1 is the header, records 2 to 201 are the 200 overflow slots, present even when unused,
  // and the sorted list starts at 202. Here 250 sorted entries give 451 records of 8 bytes, 3,608
  // bytes.
  ASSERT_EQ(index.size(), static_cast<size_t>(201 + sorted) * 8);
  std::map<std::string, int> indexed;
  // Checks one of the two lists. The strict comparison rejects duplicates within a list, and the
  // shared map rejects a code that stands in both.
  const auto list = [&](int first, int count) {
    std::string previous;
    for (int r = first; r < first + count; ++r) {
      const std::string e = Record(index, 8, r);
      const std::string code = e.substr(0, 6);
      EXPECT_LT(previous, code) << r;
      previous = code;
      EXPECT_TRUE(indexed.emplace(code, bytes::GetI16(e, 6)).second) << code;
    }
  };
  list(2, overflow);
  list(202, sorted);
  // The first unused overflow slot, record 152 here, holds a blank code and record number zero.
  EXPECT_EQ(Record(index, 8, 2 + overflow), std::string(6, ' ') + std::string(2, '\0'));
  ASSERT_EQ(indexed.size(), 400u);
  for (const auto& [code, record] : indexed) {
    // The sign only marks deletion. Entry -5 means record 5, which is customers[3], because the
    // vector starts with record 2.
    const CustomerRecord& c = customers[static_cast<size_t>(std::abs(record) - 2)];
    EXPECT_EQ(c.ShipToCode, code);
    EXPECT_EQ(record < 0, c.IsDeleted()) << code;
  }

  // Ship-to chains: from each bill-to through its ship-tos in code order.
  std::map<std::string, std::vector<std::string>> expectedShipTos, chained;
  // The expected groups come from the customers' bill-to codes alone, independent of the links
  // that the walk below follows.
  for (const CustomerRecord& c : customers)
    if (!c.IsDeleted() && !c.IsBillTo()) expectedShipTos[c.BillToCode].push_back(c.ShipToCode);
  for (auto& [billTo, shipToCodes] : expectedShipTos) std::sort(shipToCodes.begin(), shipToCodes.end());
  for (const CustomerRecord& c : customers) {
    if (!c.IsBillTo()) continue;
    // The step limit ends a looping chain. A chain cut short by it, or one that repeats a ship-to,
    // then differs from the expected list.
    for (int at = c.ShipToLink, steps = 0; at != 0 && steps < 10; ++steps) {
      const CustomerRecord& s = customers[static_cast<size_t>(at - 2)];
      EXPECT_EQ(s.BillToCode, c.ShipToCode);
      chained[c.ShipToCode].push_back(s.ShipToCode);
      at = s.ShipToLink;
    }
  }
  EXPECT_EQ(chained, expectedShipTos);

  ExpectLedgerAndHistory(customers, 2500, spec.today);

  // SYSPARAM and the code tables read as the programs read them.
  const sysparam::SystemParameters p = sysparam::ReadSystemParameters();
  EXPECT_EQ(p.FiscalYears[0].substr(67, 2), "96");
  EXPECT_EQ(p.FiscalYears[2].substr(67, 2), "98");
  EXPECT_EQ(Count(File("ARTERM.RND")), 3);
  // Record 3 is the second terms row, as the header takes record 1.
  EXPECT_EQ(records::TermsRecord::Decode(Record(File("ARTERM.RND"), 22, 3)).DueDay, 10);
  EXPECT_EQ(Count(File("ARSALREP.RND")), 3);
  EXPECT_EQ(Count(File("ARTYPE.RND")), 2);
}

TEST_F(ReceivablesDataTest, OneSeedOneSetOfBytes) {
  const char* names[] = {"ARCUSTS.RND", "ARINDEX.RND", "ARBKET.RND", "ARSALE97.RND"};
  WriteReceivablesSet({3, 60, 300, 20, "970615"});
  std::vector<std::string> first;
  for (const char* name : names) first.push_back(File(name));
  WriteReceivablesSet({3, 60, 300, 20, "970615"});
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(File(names[i]), first[i]) << names[i];
  WriteReceivablesSet({4, 60, 300, 20, "970615"});
  // The index 2 picks ARBKET in names; keep the two in step when the list changes.
  EXPECT_NE(File("ARBKET.RND"), first[2]);
}

TEST_F(ReceivablesDataTest, SizesFromAHandfulToTheTwoByteLimit) {
  const struct {
    int customers, postings, overflow;
  } cases[] = {{0, 0, 0}, {1, 5, 1}, {3, 2, 0}, {kMostDataRecords, kMostDataRecords, 200}, {8000, kMostDataRecords, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.customers) + " customers, " + std::to_string(c.postings) + " postings");
    const ReceivablesSet set = WriteReceivablesSet({1, c.customers, c.postings, c.overflow, "970615"});
    EXPECT_EQ(File("ARCUSTS.RND").size(), static_cast<size_t>(c.customers + 1) * 350);
    const bool anyBillTo = c.customers > 0;
    EXPECT_EQ(Count(File("ARBKET.RND")), anyBillTo ? c.postings : 0);
    EXPECT_EQ(set.overflowCount, c.overflow);
    EXPECT_EQ(set.overflowCount + set.sortedCount, c.customers);
  }
  // In order: one customer too many, one posting too many, more entries than the 200 overflow
  // slots, more overflow entries than customers, and a today in 99, after the set's years 96 to
  // 98.
  for (const ReceivablesSpec& bad : {ReceivablesSpec{1, kMostDataRecords + 1, 0, 0, "970615"},
                                     ReceivablesSpec{1, 10, kMostDataRecords + 1, 0, "970615"},
                                     ReceivablesSpec{1, 300, 10, 201, "970615"},
                                     ReceivablesSpec{1, 5, 10, 6, "970615"},
                                     ReceivablesSpec{1, 5, 10, 0, "990101"}})
    EXPECT_THROW(WriteReceivablesSet(bad), std::invalid_argument);
}

TEST_F(ReceivablesDataTest, TheCommandWritesTheSameSetWithTheInventoryOfItsDivisions) {
  WriteReceivablesSet({5, 60, 300, 20, "970615"});
  const InventorySet inventory = InventoryForInstallation(sysparam::DemoSetup(), 5);
  ASSERT_EQ(inventory.divisions, (std::vector<std::string>{"01", "02"}));
  ASSERT_EQ(inventory.fiscalYears.size(), 3u);
  EXPECT_EQ(inventory.fiscalYears[2].substr(0, 7), "@980131");
  WriteInventory(inventory);
  const std::vector<std::string> names = {"SYSPARAM.RND", "ARTERM.RND", "ARCUSTS.RND",  "ARINDEX.RND",
                                          "ARBKET.RND",   "ARSALE98.RND", "INVENT01.RND", "INDEX01.RND",
                                          "INVENT02.RND", "INDEX02.RND",  "INBKET.RND"};
  std::vector<std::string> expected;
  // The bytes are kept only after both writers have run, so they hold the final state of files
  // that both may touch.
  for (const std::string& name : names) expected.push_back(File(name));
  // Without the removal, a command that wrote nothing would pass on the files left from above.
  for (const std::string& name : names) fs::remove(dir_ / name);
  const std::string tool = std::string("'") + GENERATE_DATA_PATH + "' '" + dir_.string() + "'";
  ASSERT_EQ(std::system((tool + " 5 --receivables 60 300 > /dev/null").c_str()), 0);
  for (size_t i = 0; i < names.size(); ++i) {
    // A missing file reads as empty, so two missing files would compare equal without this check.
    EXPECT_FALSE(expected[i].empty()) << names[i];
    EXPECT_EQ(File(names[i]), expected[i]) << names[i];
  }
  // The customers' item-line chains are set: the lines name ARCUSTS's codes.
  int withLines = 0;
  const std::string customersFile = File("ARCUSTS.RND");
  for (int r = 2; r <= 61; ++r) withLines += CustomerRecord::Decode(Record(customersFile, 350, r)).ItemLineChainHead > 0;
  EXPECT_GT(withLines, 0);
  // Each command must exit with a failure: a missing count, a count that is no number, one above
  // 32,766, a negative one, and another option name.
  for (const char* bad : {" 5 --receivables 60", " 5 --receivables x 300", " 5 --receivables 60 32767",
                          " 5 --receivables -1 300", " 5 --customers 60 300"})
    EXPECT_NE(std::system((tool + bad + " > /dev/null 2>&1").c_str()), 0) << bad;
}

TEST_F(ReceivablesDataTest, ALedgerForTheCustomersOnFileChangesOnlyTheirLedgerAndHistoryFields) {
  // With no postings, every chain head starts at 0, so whatever ledger is found later comes from
  // the second call.
  WriteReceivablesSet({11, 80, 0, 10, "970615"});
  const std::string before = File("ARCUSTS.RND");
  const std::string index = File("ARINDEX.RND");
  // The customer count of 0 in this spec does not empty the set: the 80 customers come from the
  // file.
  const ReceivablesSet set = WriteLedgerForCustomersOnFile({12, 0, 600, 0, "970615"});
  const std::string after = File("ARCUSTS.RND");
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.substr(0, 350), before.substr(0, 350));
  EXPECT_EQ(File("ARINDEX.RND"), index);
  std::vector<CustomerRecord> customers;
  for (int r = 2; r <= 81; ++r) {
    CustomerRecord now = CustomerRecord::Decode(Record(after, 350, r));
    CustomerRecord was = CustomerRecord::Decode(Record(before, 350, r));
    EXPECT_EQ(was.LedgerChainHead, 0);
    // The five fields that may change are copied into the old record. If its encoding then equals
    // the new bytes, nothing else in the record has changed.
    was.LedgerChainHead = now.LedgerChainHead;
    was.Balance = now.Balance;
    was.SalesHistoryRec1 = now.SalesHistoryRec1;
    was.SalesHistoryRec2 = now.SalesHistoryRec2;
    was.SalesHistoryRec3 = now.SalesHistoryRec3;
    EXPECT_EQ(was.Encode(), Record(after, 350, r)) << r;
    customers.push_back(now);
  }
  ASSERT_EQ(set.customers.size(), customers.size());
  ExpectLedgerAndHistory(customers, 600, "970615");
}

}  // namespace
}  // namespace hal::datagen
