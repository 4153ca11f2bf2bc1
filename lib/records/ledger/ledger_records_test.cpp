// The receivables ledger: the entry's bytes, the search for an invoice in a
// customer's chain, appending and linking, a stop between the writes of an
// append, a full file, damaged chains and two stations appending at once.
#include <gtest/gtest.h>

#include <set>

#include "lib/records/ledger/ledger_chain.h"
#include "lib/records/lock_order.h"
#include "lib/records/record_limits.h"
#include "platform/core/bytes.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "tools/datagen/datagen.h"

namespace hal::records {
namespace {

using customers::testing::CustomerDataDirectory;
using datagen::Entry;
using files::testing::Child;

constexpr int kLoc = 500;
constexpr int kAcme = 2, kBaker = 3, kCash = 4;

std::string Ref(const std::string& r) { return RightAlignedText(r, 6); }

class LedgerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ledger.reset();
    customerFile.reset();
    datagen::LedgerFixture f;
    f.customers = {datagen::PostingCustomer("ACME"), datagen::PostingCustomer("BAKER", "BRU"),
                   datagen::PostingCustomer("CASH")};
    f.chains = {{Entry("ACME", "999", 1, 10), Entry("ACME", "1001", 1, 20), Entry("ACME", "1001", 2, -20),
                 Entry("ACME", "1003", kRemovedPosting, 30)},
                {},
                {}};
    f.chains[0][2].SalesrepCode = "CAR";
    f.chains[0][2].CurrencyCode = "P";
    datagen::WriteCustomersAndLedger(f);
    // The header's bytes 3-103 belong to no one here: a pattern to keep.
    std::string stored = dir.Contents("ARBKET.RND");
    for (size_t i = 2; i < 103; ++i) stored[i] = static_cast<char>('a' + i % 26);
    dir.Put("ARBKET.RND", stored);
    Open();
  }
  void Open() {
    ledger.reset();
    customerFile.reset();
    ledger = std::make_unique<DataFile>(OpenLedgerFile(kLoc));
    customerFile = std::make_unique<DataFile>(OpenPostingCustomerFile(kLoc));
  }
  void Close() {
    ledger->Close();
    customerFile->Close();
  }
  CustomerRecord Customer(int record) { return ReadPostingCustomer(*customerFile, record); }
  InvoiceSearch Find(int customer, const std::string& reference) {
    return FindInvoiceInChain(*ledger, Customer(customer), Ref(reference), "U");
  }
  int Append(int customer, const std::string& reference, int type) {
    const InvoiceSearch s = Find(customer, reference);
    LedgerEntry e = Entry(Customer(customer).ShipToCode, reference, type, 1);
    return AppendAndLink(*ledger, *customerFile, customer, e, s);
  }
  // The chain's references, in chain order, with their records.
  std::vector<std::pair<int, std::string>> Chain(int customer, ChainWalk* walk = nullptr) {
    std::vector<std::pair<int, std::string>> out;
    ChainWalk w = WalkLedgerChain(*ledger, Customer(customer).LedgerChainHead, LedgerEntryCount(*ledger),
                                  [&](int at, const LedgerEntry& e) {
                                    out.push_back({at, e.Reference});
                                    return true;
                                  });
    if (walk) *walk = w;
    return out;
  }
  std::vector<std::string> References(int customer) {
    std::vector<std::string> refs;
    for (auto& [at, r] : Chain(customer)) refs.push_back(r);
    return refs;
  }

  CustomerDataDirectory dir;
  std::unique_ptr<DataFile> ledger, customerFile;
};

TEST(LedgerEntryLayout, FieldsAtTheirOffsets) {
  LedgerEntry e;
  e.ShipToCode = "ACME  ";
  e.BillToCode = "ACME  ";
  e.DivisionCode = "01";
  e.TermCode = 3;
  e.CurrencyCode = "U";
  e.PostingDate = "970115";
  e.PostingTypeCode = 2;
  e.Reference = "  1001";
  e.PurchaseOrder = "PO-7";
  e.AppliedTo = "   555";
  e.Amount = -12.5;
  e.GlEntryNumber = 42;
  e.SourceTag = "ZEQF";
  e.Description = "Cheque";
  e.SalesrepCode = "ALB";
  e.SalesAmount = 100.25;
  e.NextPosting = 17;
  const std::string b = e.Encode();
  ASSERT_EQ(b.size(), 103u);
  EXPECT_EQ(b.substr(0, 14), "ACME  ACME  01");
  EXPECT_EQ(b.substr(14, 2), bytes::MkI(3));
  EXPECT_EQ(b.substr(16, 7), "U970115");
  EXPECT_EQ(b.substr(23, 2), bytes::MkI(2));
  EXPECT_EQ(b.substr(25, 19), "  1001PO-7      555");
  EXPECT_EQ(b.substr(44, 8), bytes::MkD(-12.5));
  EXPECT_EQ(b.substr(52, 4), bytes::MkS(42));
  EXPECT_EQ(b.substr(56, 4), "ZEQF");
  EXPECT_EQ(b.substr(90, 3), "ALB");
  EXPECT_EQ(b.substr(93, 8), bytes::MkD(100.25));
  EXPECT_EQ(b.substr(101, 2), bytes::MkI(17));
  EXPECT_EQ(LedgerEntry::Decode(b).Encode(), b);
}

TEST(CurrencyLetters, PCountsAsB) {
  struct Case {
    const char *a, *b;
    bool same;
  } cases[] = {{"P", "B", true}, {"B", "P", true}, {"P", "P", true}, {"U", "U", true},
               {"U", "C", false}, {"P", "U", false}, {"", "", true}, {"B", "", false}};
  for (const Case& c : cases) EXPECT_EQ(SameCurrency(c.a, c.b), c.same) << c.a << " " << c.b;
  EXPECT_EQ(CanonicalCurrencyLetter("P"), "B");
  EXPECT_EQ(CanonicalCurrencyLetter("C"), "C");
}

TEST_F(LedgerTest, FindInvoiceInChain) {
  struct Case {
    int customer;
    const char* reference;
    bool found;
    int lastMatch, predecessor;
    const char* salesrep;
    const char* currency;
  } cases[] = {
      {kAcme, "1001", true, 4, 4, "CAR", "P"},   // the last of two entries with the reference
      {kAcme, "999", true, 2, 2, "ALB", "U"},
      {kAcme, "1002", false, 0, 4, "", ""},      // goes between 1001 and 1003
      {kAcme, "998", false, 0, 0, "", ""},       // goes first
      {kAcme, "1003", false, 0, 5, "", ""},      // a removed entry is walked past, not found
      {kAcme, "CREDIT", false, 0, 5, "", ""},    // after the right-aligned numbers
      {kBaker, "1001", false, 0, 0, "", ""},     // no chain yet
  };
  for (const Case& c : cases) {
    const InvoiceSearch s = Find(c.customer, c.reference);
    SCOPED_TRACE(c.reference);
    EXPECT_EQ(s.found, c.found);
    EXPECT_EQ(s.lastMatch, c.lastMatch);
    EXPECT_EQ(s.predecessor, c.predecessor);
    EXPECT_EQ(s.salesrep, c.salesrep);
    EXPECT_EQ(s.currency, c.currency);
    EXPECT_FALSE(s.damaged);
  }
}

TEST_F(LedgerTest, ANewEntrysCurrencyAndSalesrep) {
  struct Case {
    int customer;
    const char* reference;
    const char* handedCurrency;
    const char* currency;
    const char* salesrep;
  } cases[] = {
      {kAcme, "1001", "U", "B", "CAR"},   // the last entry's "P", stored as "B"
      {kAcme, "999", "C", "U", "ALB"},    // the last entry's letter wins over the hand-over
      {kAcme, "1002", "C", "C", "ALB"},   // none with the reference: hand-over, customer's salesrep
      {kBaker, "1", "P", "B", "BRU"},
      {kAcme, "1003", "U", "U", "ALB"},   // a removed entry gives nothing
  };
  for (const Case& c : cases) {
    const InvoiceSearch s = Find(c.customer, c.reference);
    EXPECT_EQ(NewEntryCurrency(s, c.handedCurrency), c.currency) << c.reference;
    EXPECT_EQ(NewEntrySalesrep(s, Customer(c.customer)), c.salesrep) << c.reference;
  }
  // A blank salesrep on the matching entry gives the customer's.
  std::string e = ledger->Read(4);
  e.replace(90, 3, "   ");
  ledger->Write(4, e);
  EXPECT_EQ(NewEntrySalesrep(Find(kAcme, "1001"), Customer(kAcme)), "ALB");
}

TEST_F(LedgerTest, TheCashCustomerMakesNoWalk) {
  // Even a chain head on the cash customer's record is not followed.
  CustomerRecord cash = Customer(kCash);
  cash.LedgerChainHead = 2;
  ResetPostingIo();
  const InvoiceSearch s = FindInvoiceInChain(*ledger, cash, Ref("999"), "C");
  EXPECT_EQ(PostingIo().reads, 0u);
  EXPECT_FALSE(s.found);
  EXPECT_EQ(s.predecessor, 0);
  EXPECT_EQ(s.currency, "C");
}

TEST_F(LedgerTest, AppendAndLinkKeepsReferenceOrder) {
  struct Case {
    int customer;
    std::vector<std::pair<const char*, int>> appended;  // reference, type
    std::vector<std::string> chain;
  } cases[] = {
      // The first entry of a customer sets the head and ends the chain.
      {kBaker, {{"1001", 1}}, {Ref("1001")}},
      // An invoice and its payment posted together stand next to each other.
      {kBaker, {{"2000", 1}, {"2000", 2}, {"1500", 1}}, {Ref("1500"), Ref("2000"), Ref("2000")}},
      // 999 sorts before 1001 and 1002.
      {kBaker, {{"1002", 1}, {"1001", 1}, {"999", 1}}, {Ref("999"), Ref("1001"), Ref("1002")}},
      // "CREDIT" sorts after every number, also when appended first.
      {kBaker, {{"CREDIT", 3}, {"777777", 1}, {"1", 1}}, {Ref("1"), Ref("777777"), "CREDIT"}},
      // Into an existing chain: in front, in the middle, behind equals, at the end.
      {kAcme, {{"5", 1}, {"1002", 1}, {"1001", 2}, {"CREDIT", 3}},
       {Ref("5"), Ref("999"), Ref("1001"), Ref("1001"), Ref("1001"), Ref("1002"), Ref("1003"), "CREDIT"}},
  };
  for (const Case& c : cases) {
    SetUp();
    for (auto& [reference, type] : c.appended) Append(c.customer, reference, type);
    EXPECT_EQ(References(c.customer), c.chain);
    EXPECT_EQ(LedgerEntryCount(*ledger), 4 + static_cast<int>(c.appended.size()));
    Close();
  }
}

TEST_F(LedgerTest, EqualReferencesKeepTheirAppendOrderAndOtherBytesStay) {
  const std::string before = dir.Contents("ARBKET.RND");
  const int n = Append(kAcme, "1001", 5);
  EXPECT_EQ(n, 6);
  Close();
  const std::string after = dir.Contents("ARBKET.RND");
  ASSERT_EQ(after.size(), before.size() + 103);
  // Header: the count changed, bytes 3-103 kept.
  EXPECT_EQ(bytes::GetI16(after, 0), 5);
  EXPECT_EQ(after.substr(2, 101), before.substr(2, 101));
  // Only the predecessor's NextPosting changed among the old entries.
  for (int r = 2; r <= 5; ++r) {
    const std::string was = before.substr(static_cast<size_t>(r - 1) * 103, 103);
    const std::string is = after.substr(static_cast<size_t>(r - 1) * 103, 103);
    if (r == 4) {
      EXPECT_EQ(is.substr(0, 101), was.substr(0, 101));
      EXPECT_EQ(bytes::GetI16(is, 101), 6);
      EXPECT_EQ(bytes::GetI16(after, 5 * 103 + 101), 5);  // the new entry leads on to 1003
    } else {
      EXPECT_EQ(is, was) << "record " << r;
    }
  }
}

// The writes of one append, stopped after each in turn: every entry linked
// before is still reached in order, and at most the new entry is unlinked.
int stopAfter = 0;
void StopAtWrite(uint64_t writeNumber) {
  if (static_cast<int>(writeNumber) == stopAfter) _exit(0);
}

TEST_F(LedgerTest, AStopBetweenTheWritesOfAnAppendCutsNothingOff) {
  struct Case {
    int customer;
    const char* reference;
  } cases[] = {{kAcme, "1002"}, {kAcme, "5"}, {kAcme, "CREDIT"}, {kBaker, "1"}};
  for (const Case& c : cases) {
    for (int k = 1; k <= 3; ++k) {
      SetUp();
      const std::vector<std::string> before = References(c.customer);
      Close();
      files::CloseEveryFile();
      Child child([&](Child&) {
        Open();
        stopAfter = k;
        SetPostingWriteHookForTesting(&StopAtWrite);
        Append(c.customer, c.reference, 1);
        SetPostingWriteHookForTesting(nullptr);
        Close();
      });
      ASSERT_EQ(child.Wait(), 0);
      Open();
      ChainWalk walk;
      std::vector<std::string> now;
      for (auto& [at, r] : Chain(c.customer, &walk)) now.push_back(r);
      SCOPED_TRACE(std::string(c.reference) + " stopped after write " + std::to_string(k));
      EXPECT_FALSE(walk.Damaged());
      // Every entry linked before, in order; the new one at most added.
      std::vector<std::string> without = now;
      auto it = std::find(without.begin(), without.end(), Ref(c.reference));
      if (now.size() == before.size() + 1) {
        ASSERT_NE(it, without.end());
        without.erase(it);
      }
      EXPECT_EQ(without, before);
      // A later append still works and links.
      Append(c.customer, "4444", 1);
      EXPECT_FALSE(Find(c.customer, "4444").damaged);
      EXPECT_TRUE(Find(c.customer, "4444").found);
      Close();
    }
  }
}

TEST_F(LedgerTest, AFullLedgerRefusesTheAppendNamingThePurge) {
  // EntryCount 32766: the next entry would lie in record 32768.
  std::string ledgerBytes = dir.Contents("ARBKET.RND");
  ledgerBytes.resize(32767u * 103u, ' ');
  bytes::PutI16(ledgerBytes, 0, 32766);
  dir.Put("ARBKET.RND", ledgerBytes);
  Close();
  Open();
  EXPECT_FALSE(LedgerEntriesFit(*ledger, 1));
  const std::string customersBefore = dir.Contents("ARCUSTS.RND");
  try {
    Append(kBaker, "1001", 1);
    FAIL() << "not refused";
  } catch (const PostingRefusal& e) {
    EXPECT_NE(std::string(e.what()).find("ARBKET is full"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Remove paid invoices"), std::string::npos) << e.what();
  }
  Close();
  EXPECT_EQ(dir.Contents("ARBKET.RND"), ledgerBytes);
  EXPECT_EQ(dir.Contents("ARCUSTS.RND"), customersBefore);
}

TEST_F(LedgerTest, OneRecordBeforeTheEndStillFits) {
  std::string ledgerBytes = dir.Contents("ARBKET.RND");
  ledgerBytes.resize(32766u * 103u, ' ');
  bytes::PutI16(ledgerBytes, 0, 32765);
  dir.Put("ARBKET.RND", ledgerBytes);
  Close();
  Open();
  EXPECT_TRUE(LedgerEntriesFit(*ledger, 1));
  EXPECT_FALSE(LedgerEntriesFit(*ledger, 2));
  EXPECT_EQ(Append(kBaker, "1001", 1), 32767);
}

TEST_F(LedgerTest, DamagedChainsEndTheWalkAndTheAppendIsRefused) {
  struct Case {
    const char* what;
    int record;  // whose NextPosting is patched (0: the chain head)
    int link;
    ChainEnd end;
  } cases[] = {
      {"a link past the entries", 3, 99, ChainEnd::kLinkOutside},
      {"a link to the header", 3, 1, ChainEnd::kLinkOutside},
      {"a negative link", 3, -7, ChainEnd::kEnd},
      {"a link back", 4, 2, ChainEnd::kLoop},
      {"a link to itself", 5, 5, ChainEnd::kLoop},
      {"a head past the entries", 0, 6, ChainEnd::kLinkOutside},
  };
  for (const Case& c : cases) {
    SetUp();
    SCOPED_TRACE(c.what);
    if (c.record == 0) {
      CustomerRecord acme = Customer(kAcme);
      acme.LedgerChainHead = c.link;
      WritePostingCustomer(*customerFile, kAcme, acme);
    } else {
      std::string e = ledger->Read(c.record);
      bytes::PutI16(e, 101, c.link);
      ledger->Write(c.record, e);
    }
    ChainWalk walk;
    Chain(kAcme, &walk);
    EXPECT_EQ(walk.end, c.end);
    EXPECT_LE(walk.steps, 4);
    if (c.end == ChainEnd::kEnd) {
      Close();
      continue;
    }
    const InvoiceSearch s = Find(kAcme, "9999");
    EXPECT_TRUE(s.damaged);
    Close();
    const std::string ledgerBefore = dir.Contents("ARBKET.RND");
    const std::string customersBefore = dir.Contents("ARCUSTS.RND");
    Open();
    try {
      AppendAndLink(*ledger, *customerFile, kAcme, Entry("ACME", "9999", 1, 1), s);
      FAIL() << "not refused";
    } catch (const PostingRefusal& e) {
      EXPECT_NE(std::string(e.what()).find("customer ACME"), std::string::npos) << e.what();
    }
    Close();
    EXPECT_EQ(dir.Contents("ARBKET.RND"), ledgerBefore);
    EXPECT_EQ(dir.Contents("ARCUSTS.RND"), customersBefore);
  }
}

TEST_F(LedgerTest, ShortAndEmptyLedgersCountWhatTheyHold) {
  // A header that says 40 over four entries counts four; an empty file 0.
  std::string bytesNow = dir.Contents("ARBKET.RND");
  bytes::PutI16(bytesNow, 0, 40);
  dir.Put("ARBKET.RND", bytesNow);
  Close();
  Open();
  EXPECT_EQ(LedgerEntryCount(*ledger), 4);
  EXPECT_EQ(References(kAcme).size(), 4u);
  EXPECT_EQ(Append(kBaker, "1", 1), 6);
  Close();
  dir.Put("ARBKET.RND", "");
  Open();
  EXPECT_EQ(LedgerEntryCount(*ledger), 0);
  // ACME's head now points outside the (empty) ledger: damaged, no crash.
  EXPECT_TRUE(Find(kAcme, "1").damaged);
}

// Two stations post for one customer under the ARCUSTS and ARBKET locks.
TEST_F(LedgerTest, TwoStationsAppendingForOneCustomer) {
  constexpr int kEach = 500;
  Close();
  files::CloseEveryFile();
  const auto station = [&](int which) {
    return [&, which](Child& me) {
      Open();
      me.Send('r');
      if (me.Receive() != 'g') throw std::runtime_error("no go");
      for (int i = 0; i < kEach; ++i) {
        WithLocks({customerFile->Target(), ledger->Target()}, [&] {
          Append(kBaker, std::to_string(10000 + 2 * i + which), 1);
        });
      }
      Close();
    };
  };
  Child a(station(0)), b(station(1));
  ASSERT_EQ(a.Receive(), 'r');
  ASSERT_EQ(b.Receive(), 'r');
  a.Send('g');
  b.Send('g');
  ASSERT_EQ(a.Wait(), 0);
  ASSERT_EQ(b.Wait(), 0);
  Open();
  EXPECT_EQ(LedgerEntryCount(*ledger), 4 + 2 * kEach);
  ChainWalk walk;
  const auto chain = Chain(kBaker, &walk);
  EXPECT_FALSE(walk.Damaged());
  ASSERT_EQ(chain.size(), static_cast<size_t>(2 * kEach));
  std::set<int> records;
  for (size_t i = 0; i < chain.size(); ++i) {
    EXPECT_EQ(chain[i].second, Ref(std::to_string(10000 + i))) << i;
    records.insert(chain[i].first);
  }
  EXPECT_EQ(records.size(), chain.size());
  EXPECT_EQ(*records.begin(), 6);
  EXPECT_EQ(*records.rbegin(), 5 + 2 * kEach);
  // ACME's chain is untouched.
  EXPECT_EQ(References(kAcme), (std::vector<std::string>{Ref("999"), Ref("1001"), Ref("1001"), Ref("1003")}));
}

}  // namespace
}  // namespace hal::records
