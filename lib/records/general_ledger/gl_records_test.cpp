// The general-ledger files as the posting writes them: the records' bytes,
// GLSPACCT as read, and PostToGeneralLedger's lines, chains, balances and
// entry numbers on the generator's general ledger.
#include <gtest/gtest.h>

#include "lib/records/general_ledger/gl_account_lookup.h"
#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/general_ledger/post_to_gl.h"
#include "lib/common/rounding.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/ledger/posting_customer.h"
#include "lib/records/posting_io.h"
#include "lib/records/record_limits.h"
#include "platform/core/bytes.h"
#include "platform/screen/screen.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "tools/datagen/datagen.h"

namespace hal::records {
namespace {

using customers::testing::CustomerDataDirectory;

// Handed to the bucket, customer, ledger and special-account opens made in this file.
constexpr int kLoc = 600;
// Period 14 lies in the second block of twelve, 13 to 24. A balance carried to the end of its year
// therefore stops at 24, and one carried to the end of the calendar goes on to 36. The bucket
// suffix "14" used below matches it.
constexpr int kPeriod = 14;

// The same length and seed must give the same bytes again, because the comparisons below call this
// twice: once for the input of Decode and once for the expected result.
std::string Seeded(size_t length, uint32_t seed) {
  std::string b(length, '\0');
  for (size_t i = 0; i < length; ++i) b[i] = static_cast<char>(datagen::SeededByte(seed, i));
  return b;
}

TEST(GlRecordLayouts, EveryByteOfStoredRecordsIsKept) {
  // Any stored bytes decode and encode back unchanged: no byte of the
  // general ledger's records is lost, whatever the posting reads of it.
  EXPECT_EQ(SpecialAccountRecord::Decode(Seeded(17, 1)).Encode(), Seeded(17, 1));
  EXPECT_EQ(SalesCostPairRecord::Decode(Seeded(17, 2)).Encode(), Seeded(17, 2));
  EXPECT_EQ(GlIndexEntry::Decode(Seeded(8, 3)).Encode(), Seeded(8, 3));
  EXPECT_EQ(GlBucketHeader::Decode(Seeded(160, 6)).Encode(), Seeded(160, 6));
  // Texts are read as stored; numbers of the seeded bytes keep their bits
  // except where a float NaN could be changed: compare a blank-text fill.
  std::string account(253, ' ');
  // The first 43 bytes stay blank as text. From byte 43 on come the sub-account slots of six
  // bytes, a four-character key and a two-byte budget record number, which run to the end of the
  // 253-byte record.
  for (size_t i = 43; i < 253; ++i) account[i] = static_cast<char>(datagen::SeededByte(4, i));
  EXPECT_EQ(GlAccountRecord::Decode(account).Encode(), account);
  std::string budget = Seeded(800, 5);
  EXPECT_EQ(GlBudgetRecord::Decode(budget).Encode(), budget);
  std::string line = Seeded(160, 7);
  EXPECT_EQ(GlBucketRecord::Decode(line).Encode(), line);
}

// Pins the two slot sizes of a budget record. Periods 1 to 12 take 16 bytes each from byte 18: the
// balance, the first line, the last line. Twelve of them end at 210, where periods 13 to 36 begin
// with 24 bytes each and the balance at offset 8 of the slot. Period 36 ends at byte 786.
TEST(GlRecordLayouts, BudgetSlotsAndSubAccountsAtTheirOffsets) {
  GlBudgetRecord b;
  b.Balance(1) = 1.5;
  b.FirstLine(1) = 7;
  b.LastLine(12) = 9;
  b.Balance(13) = 2.5;
  b.LastLine(36) = 11;
  const std::string s = b.Encode();
  ASSERT_EQ(s.size(), 800u);
  EXPECT_EQ(s.substr(18, 12), bytes::MkD(1.5) + bytes::MkL(7));
  EXPECT_EQ(s.substr(18 + 16 * 11 + 12, 4), bytes::MkL(9));
  EXPECT_EQ(s.substr(210 + 8, 8), bytes::MkD(2.5));
  EXPECT_EQ(s.substr(210 + 24 * 23 + 20, 4), bytes::MkL(11));
  GlAccountRecord a;
  a.SubKeys[1] = "0102";
  a.SubBudgetRecords[1] = 33;
  a.SubKeys[34] = "0201";
  a.SubBudgetRecords[34] = 44;
  const std::string r = a.Encode();
  // Slot k starts at 43 + 6 * k, so slot 1 is at 49 and slot 34 at 247, the last six bytes of the
  // record.
  EXPECT_EQ(r.substr(49, 6), "0102" + bytes::MkI(33));
  EXPECT_EQ(r.substr(43 + 6 * 34, 6), "0201" + bytes::MkI(44));
}

// The number is taken by position: "inv " must stand at characters 8 to 11 of the description, and
// the six characters after it are right-aligned. "inv  77" thus gives four blanks and 77, while
// "invoice 55" fails because an "o" stands where the blank is needed.
TEST(GlRecordLayouts, TheInvoiceNumberOfAWorkLine) {
  struct Case {
    const char* description;
    const char* invoice;
  } cases[] = {
      {"ACME   inv   1001", "  1001"},
      {"CASH   inv  77", "    77"},
      {"BAKER  inv 123456", "123456"},
      {"ACME   inv ", "      "},
      {"Freight charges", "      "},
      {"ACME   invoice 55", "      "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GlLineInvoiceNumber(GlWorkLine::Make("400100", c.description, "0101", 1, 'C')), c.invoice)
        << c.description;
}

// A wrong suffix must be refused before a file is made, so the test also looks for the names that
// such suffixes would have produced. With "07" the open creates the missing file.
TEST(GlRecordLayouts, ABucketFileNeedsATwoDigitPeriodSuffix) {
  CustomerDataDirectory dir;
  for (const char* suffix : {"1", "", "141", "1a", ".."}) {
    EXPECT_THROW(OpenGlBucketFile(suffix, kLoc), PostingRefusal) << suffix;
  }
  EXPECT_FALSE(dir.Has("GLBKET.RND"));
  EXPECT_FALSE(dir.Has("GLBKET1.RND"));
  DataFile f = OpenGlBucketFile("07", kLoc);
  f.Close();
  EXPECT_TRUE(dir.Has("GLBKET07.RND"));
}

// Sets up a small general ledger, two customers and one ledger entry on disk, and opens them for a
// posting. SetUp may be called again inside a test to start from new files. A test that rewrites a
// file calls Close, puts the new contents and calls Open, which also renews the budget and bucket
// pointers.
class GlPostingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Handles left from an earlier SetUp are released first, since the files under them are about
    // to be written anew.
    work.reset();
    gl.reset();
    customerFile.reset();
    ledger.reset();
    set = datagen::SmallGeneralLedger(7);
    // An account whose only sub-accounts are 01/01 and 03/01, and one whose
    // sub-account names a budget record past the end of GLBUDGET.
    set.accounts.push_back({"700000", "Two divisions", " ", " ", {"0101", "0301"}});
    set.accounts.push_back({"710000", "Budget past the end", " ", " ", {"0101"}});
    written = datagen::WriteGeneralLedger(set);
    std::string stored = dir.Contents("GLACCTS.RND");
    // Account records are 253 bytes and one record precedes the accounts, so the last of N
    // accounts starts at N * 253. Its slot 1 is at byte 49 and the budget record number follows
    // the four-character key, at 53 = 47 + 6.
    const size_t at = set.accounts.size() * 253 + 47 + 6;  // the last account's sub-account 1
    bytes::PutI16(stored, at, 900);
    dir.Put("GLACCTS.RND", stored);
    // The bucket starts without lines, so the first line a test posts lands in record 2, right
    // behind the header. Many expectations below count on that.
    datagen::WriteGlBucket(set, written, "14", kPeriod, 0);
    datagen::LedgerFixture f;
    f.customers = {datagen::PostingCustomer("ACME"), datagen::PostingCustomer("CASH")};
    // ACME has one open entry and CASH has none. The ACME entry is ledger record 2, the one that
    // Posting() names as the last ledger entry.
    f.chains = {{datagen::Entry("ACME", "1001", 1, 100)}, {}};
    datagen::WriteCustomersAndLedger(f);
    Open();
    work = PostingWorkFiles::Create("1234");
  }
  void Open() {
    // The two raw pointers below point into this object. Replacing or resetting gl leaves them
    // dangling until Open sets them again.
    gl = std::make_unique<GlFiles>(GlFiles::Open("14", kLoc));
    budget = &gl->budget;
    bucket = &gl->bucket;
    customerFile = std::make_unique<DataFile>(OpenPostingCustomerFile(kLoc));
    ledger = std::make_unique<DataFile>(OpenLedgerFile(kLoc));
  }
  // The work files are not closed here. A test that goes on to SetUp or to another process resets
  // work itself.
  void Close() {
    gl->Close();
    customerFile->Close();
    ledger->Close();
  }
  // The plain case that tests then vary: a payment by ACME at an exchange rate of 1, which leaves
  // amounts unconverted. The bank, receivables and exchange-difference accounts are the three that
  // a rate would not touch.
  GlPosting Posting() {
    GlPosting p;
    p.period = kPeriod;
    p.postingDate = "970210";
    p.paymentReference = "555";
    p.entryMode = 'P';
    p.customerCode = "ACME  ";
    p.customerName = "Acme Hardware";
    p.customerRecord = 2;
    p.currencyCode = "U";
    p.walkCurrency = "U";
    p.exchangeRate = 1;
    p.arControlAccount = "110000";
    p.exchangeDifferenceAccount = "480000";
    p.bankAccount = "100100";
    p.lastLedgerEntry = 2;
    return p;
  }
  GlPostingResult Post(const std::vector<GlWorkLine>& lines, const GlPosting& p) {
    for (size_t i = 0; i < lines.size(); ++i) work->WriteGlLine(static_cast<int>(i) + 1, lines[i]);
    work->SetGlLineCount(static_cast<int>(lines.size()));
    return PostToGeneralLedger({gl->budget, gl->bucket, gl->index, gl->accounts, *customerFile, *ledger, *work}, p);
  }
  GlBucketRecord Line(int record) { return GlBucketRecord::Decode(bucket->Read(record)); }
  GlBucketHeader Header() { return GlBucketHeader::Decode(bucket->Read(1)); }
  // The budget record of account `account`'s sub-account `k` (from 0).
  int BudgetRecord(const std::string& account, size_t k) {
    for (size_t a = 0; a < set.accounts.size(); ++a)
      if (set.accounts[a].account == account) return written.budgetRecords[a][k];
    // An unknown account gives 0, which is not a usable budget record number.
    return 0;
  }
  GlBudgetRecord Budget(int record) { return GlBudgetRecord::Decode(budget->Read(record)); }

  // Members are destroyed in reverse order, so the directory declared first outlives the file
  // handles declared after it.
  CustomerDataDirectory dir;
  datagen::GeneralLedgerSet set;
  datagen::WrittenGeneralLedger written;
  std::unique_ptr<GlFiles> gl;
  DataFile* budget = nullptr;
  DataFile* bucket = nullptr;
  std::unique_ptr<DataFile> customerFile, ledger;
  std::unique_ptr<PostingWorkFiles> work;
};

// Posts one credit line and checks the stored record field by field, then checks that the header
// and the budget record changed in the expected bytes and nowhere else. The amount 12.345 is
// rounded to 12.35 and negated, and the second amount 1.111 becomes -1.11.
TEST_F(GlPostingTest, ALineAsWrittenAndTheKeptBytes) {
  const std::string headerBefore = bucket->Read(1);
  const int budgetRecord = BudgetRecord("400100", 0);
  const std::string budgetBefore = budget->Read(budgetRecord);
  GlWorkLine line = GlWorkLine::Make("400100", "ACME   inv   1001", "0101", 12.345, 'C');
  line.Amount2 = 1.111;
  line.Amount3 = 2.226;
  line.TextField = "123456";
  line.Amount4Bytes = "ABCDEFGH";
  const GlPostingResult r = Post({line}, Posting());
  EXPECT_TRUE(r.posted);
  EXPECT_EQ(r.linesWritten, 1);
  EXPECT_DOUBLE_EQ(r.outOfBalance, -12.35);

  const std::string headerAfter = bucket->Read(1);
  EXPECT_EQ(bytes::GetI32(headerAfter, 0), 1);
  // Two header counters go up by one for a posting: the first, at byte 4, gives the entry number,
  // and the fourth, at byte 4 + 3 * 4 = 16, gives the line's second number.
  EXPECT_EQ(bytes::GetF32(headerAfter, 4), bytes::GetF32(headerBefore, 4) + 1);
  EXPECT_EQ(bytes::GetF32(headerAfter, 16), bytes::GetF32(headerBefore, 16) + 1);
  EXPECT_EQ(headerAfter.substr(8, 8), headerBefore.substr(8, 8));      // counters 2 and 3
  EXPECT_EQ(headerAfter.substr(20, 140), headerBefore.substr(20, 140)); // counters 5-7, bytes 33-160
  EXPECT_EQ(r.entryNumber, bytes::GetF32(headerAfter, 4));

  const std::string b = bucket->Read(2);
  // The ten-character key, two characters of currency, the source "AR" and the posting date.
  EXPECT_EQ(b.substr(0, 20), "4001000101U AR970210");
  EXPECT_EQ(b.substr(20, 4), bytes::MkS(r.entryNumber));
  EXPECT_EQ(b.substr(24, 8), bytes::MkD(-12.35));
  EXPECT_EQ(b.substr(32, 30), "ACME   inv   1001             ");
  // The ship-to and the bill-to code from the customer's record, six characters each, followed by
  // the journal code.
  EXPECT_EQ(b.substr(62, 14), "ACME  ACME  CJ");
  EXPECT_EQ(b.substr(76, 4), bytes::MkS(bytes::GetF32(headerAfter, 16)));
  // The invoice number comes out of the description and the payment reference "555" out of the
  // posting, both right-aligned to six characters.
  EXPECT_EQ(b.substr(80, 12), "  1001   555");
  EXPECT_EQ(b.substr(92, 2), bytes::MkI(2));
  EXPECT_EQ(b.substr(94, 8), bytes::MkD(-1.11));
  EXPECT_EQ(b.substr(102, 6), "123456");
  EXPECT_EQ(b.substr(108, 8), "ABCDEFGH");
  EXPECT_EQ(b.substr(116, 8), bytes::MkD(2.23));  // a credit line's third amount is not negated
  EXPECT_EQ(b.substr(124, 16), bytes::MkD(0) + bytes::MkD(0));
  EXPECT_EQ(b.substr(140, 10), std::string(10, ' '));
  // A next line of 0 marks the end of a chain.
  EXPECT_EQ(b.substr(150, 4), bytes::MkL(0));

  // The budget slot of period 14 and the periods after it; every byte the
  // posting does not touch is kept.
  const std::string budgetAfter = budget->Read(budgetRecord);
  // Byte 218 is where the balance of period 13 starts. Everything before it, including periods 1
  // to 12, must be as it was.
  EXPECT_EQ(budgetAfter.substr(0, 218), budgetBefore.substr(0, 218));
  // The first eight bytes of a slot from period 13 on lie before the balance. The posting rewrites
  // the whole record, so they have to survive decoding and encoding.
  for (int p = 13; p <= 36; ++p) {
    const size_t at = 210 + 24u * static_cast<size_t>(p - 13);
    EXPECT_EQ(budgetAfter.substr(at, 8), budgetBefore.substr(at, 8)) << p;
  }
  EXPECT_EQ(budgetAfter.substr(786), budgetBefore.substr(786));
  GlBudgetRecord was = GlBudgetRecord::Decode(budgetBefore), is = GlBudgetRecord::Decode(budgetAfter);
  EXPECT_DOUBLE_EQ(is.Balance(14), was.Balance(14) - 12.35);
  // The first line of a period's chain is its last line as well.
  EXPECT_EQ(is.FirstLine(14), 2);
  EXPECT_EQ(is.LastLine(14), 2);
  // The ledger entry carries the entry number.
  EXPECT_EQ(LedgerEntry::Decode(ledger->Read(2)).GlEntryNumber, r.entryNumber);
  // Row 24 is cleared.
  EXPECT_EQ(screen::RowText(24), std::string(80, ' '));
}

// Row 24 while the lines are written: the progress text, and each line's
// account inside the brackets.
std::vector<std::string> rowsSeen;
// Runs in step with the posting's writes, so a row is recorded when a write happens, not when the
// screen changes.
void SeeRow24(uint64_t) { rowsSeen.push_back(screen::RowText(24)); }

TEST_F(GlPostingTest, Row24ShowsTheProgress) {
  rowsSeen.clear();
  SetPostingWriteHookForTesting(&SeeRow24);
  Post({GlWorkLine::Make("100100", "Bank", "0101", 1, 'D'), GlWorkLine::Make("400100", "Sales", "0101", 1, 'C')},
       Posting());
  // The hook is global to the process and would otherwise stay on for later tests.
  SetPostingWriteHookForTesting(nullptr);
  ASSERT_FALSE(rowsSeen.empty());
  const std::string first = std::string(25, ' ') + "Saving G/L [100100]";
  const std::string second = std::string(25, ' ') + "Saving G/L [400100]";
  // The first write is the header's, made before the loop has shown an account, so the brackets
  // are still empty. The 25 blanks put the text at column 26.
  EXPECT_EQ(rowsSeen.front().substr(0, first.size()), std::string(25, ' ') + "Saving G/L [      ]");
  EXPECT_NE(std::find_if(rowsSeen.begin(), rowsSeen.end(), [&](const std::string& r) { return r.rfind(first, 0) == 0; }),
            rowsSeen.end());
  // The last write belongs to the second line, whose account is still on the row. The row is
  // cleared only after that write.
  EXPECT_EQ(rowsSeen.back().substr(0, second.size()), second);
  EXPECT_EQ(screen::RowText(24), std::string(80, ' '));
}

// The writes of a line, stopped after each in turn: the key's chain from
// the budget slot still reaches every line linked before, in order.
int stopAfter = 0;
// Ends the process at once, without running destructors, to imitate a posting that dies between
// two writes. The status is 0, the same as for a run that gets to its end, so the parent's check
// on Wait accepts both.
void StopAtWrite(uint64_t writeNumber) {
  if (static_cast<int>(writeNumber) == stopAfter) _exit(0);
}

TEST_F(GlPostingTest, AStopBetweenTheWritesOfALineCutsNoChainOff) {
  const GlWorkLine bank = GlWorkLine::Make("100100", "Bank", "0101", 1, 'D');
  Post({bank, bank}, Posting());  // lines 2 and 3 of the key
  const int budgetRecord = BudgetRecord("100100", 0);
  // Follows the links from the first line of the budget slot. The limit of ten makes a chain that
  // loops fail the comparison instead of hanging the test.
  const auto chain = [&] {
    std::vector<int> lines;
    for (int at = Budget(budgetRecord).FirstLine(kPeriod); at != 0 && lines.size() < 10; at = Line(at).NextLine)
      lines.push_back(at);
    return lines;
  };
  ASSERT_EQ(chain(), (std::vector<int>{2, 3}));
  // The parent gives up its work files and data files so that the child can open its own set on
  // the same directory.
  work.reset();
  Close();
  const std::string bucketBefore = dir.Contents("GLBKET14.RND");
  const std::string budgetBefore = dir.Contents("GLBUDGET.RND");
  // Header, then per line: the line, the ledger entry, the count, the old
  // last line, the budget record.
  for (int k = 1; k <= 6; ++k) {
    // Both files go back to the state with two linked lines, so a round does not build on what the
    // round before it left behind.
    dir.Put("GLBKET14.RND", bucketBefore);
    dir.Put("GLBUDGET.RND", budgetBefore);
    files::CloseEveryFile();
    files::testing::Child child([&](files::testing::Child&) {
      Open();
      work = PostingWorkFiles::Create("4321");
      stopAfter = k;
      SetPostingWriteHookForTesting(&StopAtWrite);
      Post({bank}, Posting());
      SetPostingWriteHookForTesting(nullptr);
    });
    ASSERT_EQ(child.Wait(), 0);
    Open();
    const std::vector<int> now = chain();
    SCOPED_TRACE("stopped after write " + std::to_string(k));
    ASSERT_GE(now.size(), 2u);
    // The two old lines must come first and in order wherever the stop fell.
    EXPECT_EQ(std::vector<int>(now.begin(), now.begin() + 2), (std::vector<int>{2, 3}));
    // Two lines if the stop came before the old last line was linked to the new one, three once it
    // was linked.
    EXPECT_LE(now.size(), 3u);
    // A link must not lead to a record that was not yet written: the new line has to be in the
    // file before something points to it.
    for (int at : now) EXPECT_EQ(Line(at).AccountKey, "1001000101") << "line " << at;
    Close();
  }
}

// With no entries to search, the account is not found and the line is skipped. The header is still
// written for the posting, but its line count stays 0.
TEST_F(GlPostingTest, AnEmptyIndexSkipsEveryLine) {
  Close();
  dir.Put("GLINDEX.RND", "");
  Open();
  const GlPostingResult r = Post({GlWorkLine::Make("100100", "Bank", "0101", 1, 'D')}, Posting());
  EXPECT_FALSE(r.posted);
  EXPECT_EQ(Header().LineCount, 0);
}

// The line of another account between the two gets record 3 and belongs to its own chain. Record 2
// must therefore link to 4, skipping 3, and the budget slot must name 2 and 4 as the ends.
TEST_F(GlPostingTest, TheSecondLineOfAKeyIsLinkedBehindTheFirst) {
  const GlWorkLine l = GlWorkLine::Make("100100", "Deposit", "0101", 10, 'D');
  const GlWorkLine other = GlWorkLine::Make("400100", "Sales", "0101", 10, 'C');
  Post({l, other, l}, Posting());
  EXPECT_EQ(Line(2).NextLine, 4);
  EXPECT_EQ(Line(3).NextLine, 0);
  EXPECT_EQ(Line(4).NextLine, 0);
  const GlBudgetRecord b = Budget(BudgetRecord("100100", 0));
  EXPECT_EQ(b.FirstLine(14), 2);
  EXPECT_EQ(b.LastLine(14), 4);
}

// An account is found through a live GLINDEX entry within the count given
// whose record lies in GLACCTS; a deleted entry, an entry naming a record
// past GLACCTS or one beyond the count finds nothing.
TEST_F(GlPostingTest, AnAccountIsFoundThroughItsIndexEntry) {
  // Taken before the index is changed below. The changes overwrite bytes in place, so the count
  // still fits afterwards.
  const int count = gl->index.Count();
  const std::optional<GlAccountRecord> bank = FindGlAccount(gl->index, gl->accounts, "100100", count);
  ASSERT_TRUE(bank.has_value());
  EXPECT_EQ(bank->AccountNumber, "100100");
  EXPECT_FALSE(FindGlAccount(gl->index, gl->accounts, "999999", count));
  // The account exists, but a count of 0 leaves no entry to look at.
  EXPECT_FALSE(FindGlAccount(gl->index, gl->accounts, "100100", 0));

  Close();
  std::string index = dir.Contents("GLINDEX.RND");
  // Searches from the second eight-byte record, as the first holds no account. A missing account
  // is reported as a failure and gives 0, so the code after it still has an offset to work with.
  const auto entryOf = [&](const std::string& account) {
    for (size_t at = kGlIndexLength; at + kGlIndexLength <= index.size(); at += kGlIndexLength)
      if (index.compare(at, 6, account) == 0) return at;
    ADD_FAILURE() << account << " is not in GLINDEX";
    return size_t{0};
  };
  // The record number is the two bytes after the six-character account. 900 is past the end of
  // GLACCTS, and the negative number below marks the entry as deleted.
  bytes::PutI16(index, entryOf("700000") + 6, 900);
  bytes::PutI16(index, entryOf("710000") + 6, -3);
  dir.Put("GLINDEX.RND", index);
  Open();
  EXPECT_FALSE(FindGlAccount(gl->index, gl->accounts, "700000", count));
  EXPECT_FALSE(FindGlAccount(gl->index, gl->accounts, "710000", count));
  // The changed entries must not disturb the search for an account whose entry was left alone.
  EXPECT_TRUE(FindGlAccount(gl->index, gl->accounts, "100100", count));
}

// The four digits are the division and the profit centre. For account 700000, "0201" matches the
// centre of both 0101 and 0301, and the first wins; "0302" matches neither; "0301" is exact and
// must beat the earlier centre match on 0101. A fallback puts the requested code between asterisks
// at the end of the description.
TEST_F(GlPostingTest, SubAccountChoice) {
  struct Case {
    const char* account;
    const char* dvpc;
    const char* key;          // the AccountKey written, "" for a skipped line
    const char* descriptionEnd;
  } cases[] = {
      {"400100", "0102", "4001000102", "      "},  // an exact match
      {"700000", "0201", "7000000101", "*0201*"},  // the first profit-centre match
      {"700000", "0302", "7000000101", "*0302*"},  // no match at all: the first sub-account
      {"700000", "0301", "7000000301", "      "},
      {"710000", "0101", "", ""},                  // budget record past the end: skipped
      {"999999", "0101", "", ""},                  // not in GLINDEX: skipped
      {"100000", "0101", "", ""},                  // a heading without sub-accounts: skipped
  };
  for (const Case& c : cases) {
    // New files for each case keep the expected line in record 2 and the line count at 0 or 1.
    SetUp();
    SCOPED_TRACE(std::string(c.account) + " " + c.dvpc);
    // Kept to show that a budget record number past the end does not make the file grow.
    const int64_t budgetLength = budget->Records().LengthBytes();
    const GlPostingResult r = Post({GlWorkLine::Make(c.account, "Line", c.dvpc, 5, 'D')}, Posting());
    if (std::string(c.key).empty()) {
      EXPECT_FALSE(r.posted);
      EXPECT_EQ(Header().LineCount, 0);
      EXPECT_EQ(budget->Records().LengthBytes(), budgetLength);
    } else {
      EXPECT_TRUE(r.posted);
      EXPECT_EQ(Line(2).AccountKey, c.key);
      // The marker takes the last six of the 30 characters, from offset 24. After an exact match
      // they are blank here because the description is short.
      EXPECT_EQ(Line(2).Description.substr(24), c.descriptionEnd);
    }
    work.reset();
    Close();
  }
}

// Account 400100 is carried to the end of its year, period 24, and 100100 to period 36. Periods
// before 14 must not move for either.
TEST_F(GlPostingTest, BalancesAreCarriedToTheEndOfTheYearOrOfTheCalendar) {
  struct Case {
    const char* account;
    int lastChanged;
  } cases[] = {{"400100", 24}, {"100100", 36}};
  for (const Case& c : cases) {
    SetUp();
    const GlBudgetRecord before = Budget(BudgetRecord(c.account, 0));
    Post({GlWorkLine::Make(c.account, "Line", "0101", 7.5, 'D')}, Posting());
    const GlBudgetRecord after = Budget(BudgetRecord(c.account, 0));
    GlBudgetRecord b = before, a = after;
    for (int p = 1; p <= 36; ++p) {
      // The posted period adds 7.5 to the balance as stored, while later periods round the stored
      // balance to cents first. The two cases differ when a stored balance has more than two
      // decimals.
      const double expected = p < 14 || p > c.lastChanged ? b.Balance(p)
                              : p == 14                   ? b.Balance(p) + 7.5
                                                          : RoundDouble(b.Balance(p), 2) + 7.5;
      EXPECT_DOUBLE_EQ(a.Balance(p), expected) << c.account << " period " << p;
    }
    work.reset();
    Close();
  }
}

// The bank, receivables and exchange-difference lines stay at 10 with a rate of 1.5. The sales
// credit becomes -15, and the tax credit of 1.01 becomes -1.515, stored as -1.52.
TEST_F(GlPostingTest, OnlyTheOtherAccountsAreConverted) {
  GlPosting p = Posting();
  p.exchangeRate = 1.5;
  const GlPostingResult r = Post({GlWorkLine::Make("100100", "Bank", "0101", 10, 'D'),
                                  GlWorkLine::Make("110000", "Receivables", "0101", 10, 'D'),
                                  GlWorkLine::Make("480000", "Difference", "0101", 10, 'D'),
                                  GlWorkLine::Make("400100", "Sales", "0101", 10, 'C'),
                                  GlWorkLine::Make("230100", "Tax", "0101", 1.01, 'C')},
                                 p);
  EXPECT_DOUBLE_EQ(Line(2).Amount, 10);
  EXPECT_DOUBLE_EQ(Line(3).Amount, 10);
  EXPECT_DOUBLE_EQ(Line(4).Amount, 10);
  EXPECT_DOUBLE_EQ(Line(5).Amount, -15);
  EXPECT_DOUBLE_EQ(Line(6).Amount, -1.52);
  // The total is the sum of the converted and rounded amounts, 13.48 here. It is compared with a
  // tolerance because it is added up in binary fractions.
  EXPECT_NEAR(r.outOfBalance, 30 - 15 - 1.52, 1e-9);
}

// The second posting must take up the counter and the line count that the first left in the
// header, so its line is record 3.
TEST_F(GlPostingTest, TwoPostingsGetConsecutiveEntryNumbers) {
  const GlPostingResult first = Post({GlWorkLine::Make("100100", "Bank", "0101", 1, 'D')}, Posting());
  const GlPostingResult second = Post({GlWorkLine::Make("100100", "Bank", "0101", 1, 'D')}, Posting());
  EXPECT_EQ(second.entryNumber, first.entryNumber + 1);
  EXPECT_EQ(Line(3).EntryNumber, second.entryNumber);
  EXPECT_EQ(Header().LineCount, 2);
}

// Compares bytes, since 0.0 and -0.0 are equal as numbers and a plain comparison would miss the
// sign bit. The credit line covers the negated first and second amounts, the debit line the
// negated third.
TEST_F(GlPostingTest, ANegatedZeroIsStoredAsPlusZero) {
  GlWorkLine l = GlWorkLine::Make("400100", "Nothing", "0101", 0, 'C');
  GlWorkLine d = GlWorkLine::Make("100100", "Nothing", "0101", 0, 'D');
  Post({l, d}, Posting());
  EXPECT_EQ(bucket->Read(2).substr(24, 8), bytes::MkD(0.0));
  EXPECT_EQ(bucket->Read(2).substr(94, 8), bytes::MkD(0.0));
  EXPECT_EQ(bucket->Read(3).substr(116, 8), bytes::MkD(0.0));
}

TEST_F(GlPostingTest, TheCashCustomersBankLineCarriesItsName) {
  GlPosting p = Posting();
  p.customerCode = "CASH  ";
  p.customerName = "Walk-in customer";
  p.customerRecord = 3;
  // With 0 there is no ledger entry to mark, so the entry of ACME must keep its entry number of 0.
  p.lastLedgerEntry = 0;
  // An empty walk currency makes the posting use the currency code instead.
  p.walkCurrency = "";
  p.currencyCode = "P";
  Post({GlWorkLine::Make("100100", "CASH   inv    42", "0101", 5, 'D'),
        GlWorkLine::Make("400100", "CASH   inv    42", "0101", 5, 'C')},
       p);
  EXPECT_EQ(Line(2).Description, "Walk-in customer              ");
  // The number is still found although the stored description no longer contains it, because it is
  // read before the name replaces the text.
  EXPECT_EQ(Line(2).InvoiceNumber, "    42");
  EXPECT_EQ(Line(3).Description, "CASH   inv    42              ");
  EXPECT_EQ(Line(2).CustomerCodes, "CASH  CASH  ");
  EXPECT_EQ(Line(2).CurrencyLetter, "B ");  // "P" counts, and is stored, as "B"
  EXPECT_EQ(LedgerEntry::Decode(ledger->Read(2)).GlEntryNumber, 0);
}

// Without a header record the counters start from zero, so the first posting gets entry number 1
// and its line still goes to record 2, behind the new header.
TEST_F(GlPostingTest, AnEmptyBucketFileStartsAtLineOne) {
  Close();
  dir.Put("GLBKET14.RND", "");
  Open();
  const GlPostingResult r = Post({GlWorkLine::Make("100100", "Bank", "0101", 1, 'D')}, Posting());
  EXPECT_EQ(r.entryNumber, 1);
  EXPECT_EQ(Header().LineCount, 1);
  EXPECT_EQ(Header().Counters[3], 1);
  EXPECT_EQ(Line(2).AccountKey, "1001000101");
}

// A posting without lines must not use up an entry number: the header is unchanged along with the
// rest of the file.
TEST_F(GlPostingTest, NoLinesWriteNothing) {
  const std::string before = dir.Contents("GLBKET14.RND");
  const GlPostingResult r = Post({}, Posting());
  EXPECT_FALSE(r.posted);
  EXPECT_EQ(dir.Contents("GLBKET14.RND"), before);
}

TEST(SpecialAccounts, ReadAsThePostingReadsThem) {
  CustomerDataDirectory dir;
  datagen::GeneralLedgerSet set = datagen::SmallGeneralLedger();
  datagen::WriteGeneralLedger(set);
  {
    DataFile f = OpenSpecialAccountFile(kLoc);
    const SpecialAccounts s = ReadSpecialAccounts(f);
    EXPECT_EQ(s.stateTax, "230100");
    EXPECT_EQ(s.cityTax, "230200");
    EXPECT_EQ(s.third, "230300");
    EXPECT_EQ(s.arControl, "110000");
    EXPECT_EQ(s.banks, (std::vector<std::string>{"100100", "100200", "100300"}));
    ASSERT_EQ(s.pairs.size(), 2u);
    EXPECT_EQ(s.pairs[1].sales, "400200");
    EXPECT_EQ(s.pairs[1].cost, "500200");
    f.Close();
  }
  // A record not marked "@" leaves its account blank; pairs past the 34th
  // are not read; an empty file gives nothing.
  std::string bytesNow = dir.Contents("GLSPACCT.RND");
  // The records are 17 bytes long and counted from 1, so this is the first byte of the state tax
  // record, where its mark stands.
  bytesNow[(kStateTaxRecord - 1) * 17] = ' ';
  bytes::PutI16(bytesNow, 0, 40);
  // The file is made long enough for forty pairs, matching the count set above, so that the 34
  // read come from the reader's limit and not from the end of the file.
  bytesNow.resize(17u * (49 + 40), ' ');
  dir.Put("GLSPACCT.RND", bytesNow);
  {
    DataFile f = OpenSpecialAccountFile(kLoc);
    const SpecialAccounts s = ReadSpecialAccounts(f);
    EXPECT_EQ(s.stateTax, "      ");
    EXPECT_EQ(s.pairs.size(), 34u);
    f.Close();
  }
  dir.Put("GLSPACCT.RND", "");
  DataFile f = OpenSpecialAccountFile(kLoc);
  const SpecialAccounts s = ReadSpecialAccounts(f);
  EXPECT_TRUE(s.pairs.empty());
  EXPECT_TRUE(s.banks.empty());
  f.Close();
}

}  // namespace
}  // namespace hal::records
