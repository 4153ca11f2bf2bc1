/*
 * Writes general ledger, customer and receivables files whose contents depend only on the
 * arguments and a seed, so a rerun gives the same data. Sets and fixtures are built in memory
 * first and then written through Fresh, which replaces an existing file. WriteGlBucket needs the
 * result of WriteGeneralLedger for the same set, because it links its lines into the budget
 * records written there. UseDataDirectory decides where the files go and so comes before any
 * writer. In the files written here record 1 is set apart, and the data starts at record 2 or
 * later.
 */
#include "tools/datagen/datagen.h"

#include <algorithm>
#include <map>
#include <memory>

#include "lib/common/data_file_names.h"
#include "lib/common/shared_common.h"
#include "platform/files/dos_names.h"
#include "lib/records/counted_table.h"
#include "platform/core/bytes.h"
#include "platform/files/dos_files.h"
#include "platform/files/record_file.h"

namespace hal::datagen {
namespace {

using records::GlAccountRecord;
using records::GlBucketHeader;
using records::GlBucketRecord;
using records::GlBudgetRecord;
using records::GlIndexEntry;
using records::SpecialAccountRecord;

// A seeded amount in cents, -5000.00 to 5000.00.
double SeededAmount(uint32_t seed, uint64_t index) {
  // Three bytes give a 24-bit number, and the remainder lies between 0 and 1000000: 0 becomes
  // -5000.00 and 1000000 becomes 5000.00. Multiplying the index by 4 keeps neighbouring amounts
  // from sharing bytes.
  const uint32_t v = static_cast<uint32_t>(SeededByte(seed, index * 4)) |
                     static_cast<uint32_t>(SeededByte(seed, index * 4 + 1)) << 8 |
                     static_cast<uint32_t>(SeededByte(seed, index * 4 + 2)) << 16;
  return static_cast<double>(static_cast<int>(v % 1000001u) - 500000) / 100.0;
}

// Gives the account the demo sub-accounts. Heading and total accounts are written out with an
// empty list instead, and so get no budget records.
GlAccountSpec Postable(const std::string& account, const std::string& description, const std::string& cls = " ") {
  return {account, description, " ", cls, DemoDvpcs()};
}

}  // namespace

std::unique_ptr<files::RecordFile> Fresh(const std::string& name, int recordLength) {
  const std::string dosName = DataFileName(name);
  // Without the deletion, a shorter new file would keep the old file's records behind its own.
  if (files::FileExists(dosName)) files::DeleteFile(dosName);
  return files::RecordFile::Open(dosName, recordLength);
}

// Byte i depends on from + i alone, so overlapping ranges repeat the same bytes; callers space
// their ranges apart.
std::string SeededBytes(uint32_t seed, uint64_t from, size_t length) {
  std::string b(length, '\0');
  for (size_t i = 0; i < length; ++i) b[i] = static_cast<char>(SeededByte(seed, from + i));
  return b;
}

// The seed fills the upper 32 bits and the index is XORed in, so two different pairs with indexes
// below 2^32 never start from the same value. The unsigned products wrap by definition, and only
// the lowest byte is kept.
uint8_t SeededByte(uint32_t seed, uint64_t index) {
  // SplitMix64 of seed and index: the same bytes on every machine.
  uint64_t z = (static_cast<uint64_t>(seed) << 32 ^ index) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint8_t>((z ^ (z >> 31)) & 0xFF);
}

void UseDataDirectory(const std::string& hostDirectory) {
  // Earlier mappings are dropped, so that drive C is the only one left to resolve names.
  files::ClearDriveMap();
  files::SetDriveMap('C', hostDirectory);
  files::SetCurrentDrive('C');
  Common().DataDrive = "C";
  Common().DataPath = "";
}

const std::vector<std::string>& DemoDvpcs() {
  static const std::vector<std::string> dvpcs = {"0101", "0102", "0201"};
  return dvpcs;
}

// Holds 14 accounts in ascending order, 12 of them with three sub-accounts, which makes 36 budget
// records. The bank, tax, control and pair numbers repeat numbers from the list; nothing checks
// this, so change both together.
GeneralLedgerSet SmallGeneralLedger(uint32_t seed) {
  GeneralLedgerSet s;
  s.seed = seed;
  s.accounts = {
      {"100000", "CURRENT ASSETS", "H", " ", {}},
      Postable("100100", "Bank - chequing account"),
      Postable("100200", "Bank - US dollar account"),
      Postable("100300", "Bank - savings account"),
      Postable("110000", "Accounts receivable"),
      {"199999", "TOTAL CURRENT ASSETS", "T", " ", {}},
      Postable("230100", "State sales tax payable"),
      Postable("230200", "City sales tax payable"),
      Postable("230300", "Freight charged"),
      Postable("400100", "Sales - hardware", "I"),
      Postable("400200", "Sales - service", "I"),
      Postable("480000", "Exchange difference", "I"),
      Postable("500100", "Cost of sales - hardware", "I"),
      Postable("500200", "Cost of sales - service", "I"),
  };
  s.banks = {"100100", "100200", "100300"};
  s.arControl = "110000";
  s.stateTax = "230100";
  s.cityTax = "230200";
  s.third = "230300";
  s.exchangeDifference = "480000";
  s.pairs = {{"400100", "500100"}, {"400200", "500200"}};
  return s;
}

GeneralLedgerSet GeneralLedgerWithAccounts(int extra, uint32_t seed) {
  GeneralLedgerSet s = SmallGeneralLedger(seed);
  for (int i = 0; i < extra; ++i) {
    char number[16];
    // Gives 600001 for the first extra account. The number stays at six digits up to 99999 extras.
    std::snprintf(number, sizeof number, "6%05d", i + 1);
    s.accounts.push_back(Postable(number, "Expense account " + std::to_string(i + 1)));
  }
  // This compares text, which matches numeric order as long as the numbers are equally long.
  std::sort(s.accounts.begin(), s.accounts.end(),
            [](const GlAccountSpec& a, const GlAccountSpec& b) { return a.account < b.account; });
  return s;
}

// The lists in the result run parallel to set.accounts: entry a holds the budget record numbers of
// account a, in the order of its sub-accounts. WriteGlBucket indexes both with the same a and k.
WrittenGeneralLedger WriteGeneralLedger(const GeneralLedgerSet& set) {
  WrittenGeneralLedger written;

  auto special = Fresh("GLSPACCT", records::kSpecialAccountLength);
  const int lastRecord = records::kFirstPairRecord + static_cast<int>(set.pairs.size()) - 1;
  // A record without an account number gets a blank marker instead of "@".
  const auto account = [](const std::string& a) {
    SpecialAccountRecord r;
    r.Marker = a.empty() ? " " : "@";
    r.Account = a;
    r.OtherBytes = std::string(10, ' ');
    return r.Encode();
  };
  // Every record is first written blank, so that a set with fewer than three banks leaves no gap.
  // The maximum makes sure the fixed records exist even when there are no pairs.
  for (int r = 1; r <= std::max(lastRecord, records::kThirdSpecialRecord); ++r) special->Write(r, account(""));
  // Replaces the blank record 1 with the number of pairs.
  special->Write(1, records::WithStoredCount(std::string(records::kSpecialAccountLength, ' '),
                                             static_cast<int>(set.pairs.size()), records::kSpecialAccountLength));
  // Banks beyond the third are ignored.
  for (size_t i = 0; i < set.banks.size() && i < 3; ++i)
    special->Write(records::kFirstBankRecord + static_cast<int>(i), account(set.banks[i]));
  special->Write(records::kArControlRecord, account(set.arControl));
  special->Write(records::kStateTaxRecord, account(set.stateTax));
  special->Write(records::kCityTaxRecord, account(set.cityTax));
  special->Write(records::kThirdSpecialRecord, account(set.third));
  for (size_t i = 0; i < set.pairs.size(); ++i) {
    records::SalesCostPairRecord p;
    p.LeadBytes = "   ";
    p.SalesAccount = set.pairs[i].sales;
    p.CostAccount = set.pairs[i].cost;
    p.TailBytes = "  ";
    special->Write(records::kFirstPairRecord + static_cast<int>(i), p.Encode());
  }
  special->Close();

  auto index = Fresh("GLINDEX", records::kGlIndexLength);
  auto accounts = Fresh("GLACCTS", records::kGlAccountLength);
  auto budget = Fresh("GLBUDGET", records::kGlBudgetLength);
  index->Write(1, records::WithStoredCount(std::string(records::kGlIndexLength, ' '),
                                           static_cast<int>(set.accounts.size()), records::kGlIndexLength));
  accounts->Write(1, std::string(records::kGlAccountLength, ' '));
  // The number of budget records is not known yet; a zero holds the place until the loop is done.
  budget->Write(1, records::WithStoredCount(std::string(records::kGlBudgetLength, ' '), 0, records::kGlBudgetLength));
  int budgetRecord = 1;
  for (size_t a = 0; a < set.accounts.size(); ++a) {
    const GlAccountSpec& spec = set.accounts[a];
    // Account a takes record a + 2 in both the index and the account file, as record 1 is taken:
    // the first account is record 2.
    const int accountRecord = static_cast<int>(a) + 2;
    index->Write(accountRecord, GlIndexEntry{spec.account, accountRecord}.Encode());
    GlAccountRecord r;
    r.AccountNumber = spec.account;
    r.AccountDescription = spec.description;
    r.AccountType = spec.type;
    r.Bytes38 = "   ";
    r.AccountClass = spec.accountClass;
    r.Bytes42 = "  ";
    // Slots that get no sub-account keep four blanks.
    for (auto& k : r.SubKeys) k = "    ";
    // Added for headings and totals too, since skipping them would shift the lists against
    // set.accounts.
    written.budgetRecords.emplace_back();
    // Sub-account k goes into slot k + 1 and slot 0 stays blank. Sub-accounts for which no slot is
    // left are dropped.
    for (size_t k = 0; k < spec.subAccounts.size() && k + 1 < records::kSubAccounts; ++k) {
      ++budgetRecord;
      r.SubKeys[k + 1] = spec.subAccounts[k];
      r.SubBudgetRecords[k + 1] = budgetRecord;
      written.budgetRecords.back().push_back(budgetRecord);
      GlBudgetRecord b;
      b.AccountKey = spec.account + spec.subAccounts[k];
      // The base moves with the record number, so budget records draw from different places in the
      // seeded sequence.
      const uint64_t at = static_cast<uint64_t>(budgetRecord) * records::kGlBudgetLength;
      b.Bytes11 = SeededBytes(set.seed, at, 8);
      for (int p = 1; p <= records::kPeriods; ++p) b.Balance(p) = SeededAmount(set.seed, at + static_cast<uint64_t>(p));
      // The 24 pieces use offsets 100 to 291 from the base, clear of the 8 bytes taken at the base
      // for Bytes11.
      for (int p = 0; p < 24; ++p) b.Lead2[static_cast<size_t>(p)] = SeededBytes(set.seed, at + 100 + 8u * p, 8);
      b.Bytes787 = std::string(14, ' ');
      budget->Write(budgetRecord, b.Encode());
    }
    accounts->Write(accountRecord, r.Encode());
  }
  // Record 1 does not count itself: 36 sub-accounts end at record 37 and the stored count is 36.
  budget->Write(1, records::WithStoredCount(std::string(records::kGlBudgetLength, ' '), budgetRecord - 1,
                                            records::kGlBudgetLength));
  index->Close();
  accounts->Close();
  budget->Close();
  return written;
}

// Writes the lines of one period and chains those of the same budget record through NextLine. The
// budget record then receives the first and last line record under `period`. GLBUDGET must already
// exist from WriteGeneralLedger with this same set, or the record numbers in `written` mean
// nothing.
void WriteGlBucket(const GeneralLedgerSet& set, const WrittenGeneralLedger& written, const std::string& periodSuffix,
                   int period, int lines) {
  struct Key {
    std::string key;
    int budgetRecord;
  };
  std::vector<Key> keys;
  for (size_t a = 0; a < set.accounts.size(); ++a)
    for (size_t k = 0; k < written.budgetRecords[a].size(); ++k)
      keys.push_back({set.accounts[a].account + set.accounts[a].subAccounts[k], written.budgetRecords[a][k]});
  auto bucket = Fresh("GLBKET" + periodSuffix, records::kGlBucketLength);
  GlBucketHeader h;
  h.LineCount = lines;
  for (size_t c = 0; c < h.Counters.size(); ++c) h.Counters[c] = static_cast<float>(SeededByte(set.seed, c) + 100);
  h.Kept = SeededBytes(set.seed, 1000, 128);
  bucket->Write(1, h.Encode());
  std::map<int, std::pair<int, int>> chains;  // budget record: first, last line record
  std::map<int, std::string> lastLine;
  for (int i = 0; i < lines && !keys.empty(); ++i) {
    const Key& key = keys[SeededByte(set.seed, 5000u + static_cast<uint64_t>(i)) % keys.size()];
    const int record = i + 2;
    GlBucketRecord l;
    l.AccountKey = key.key;
    l.CurrencyLetter = "U";
    l.SourceLedger = "AR";
    l.PostingDate = "970115";
    l.EntryNumber = static_cast<float>(i / 3 + 1);
    l.Amount = SeededAmount(set.seed, 9000u + static_cast<uint64_t>(i));
    l.Description = "Generated line " + std::to_string(i + 1);
    l.JournalCode = "CJ";
    l.TextField = "000000";
    // If records 2 and 5 hit the same budget record, the first stores {2, 2}; at 5, record 2 is
    // rewritten with NextLine 5 and the pair becomes {2, 5}.
    auto it = chains.find(key.budgetRecord);
    if (it == chains.end()) {
      chains[key.budgetRecord] = {record, record};
    } else {
      // This is the encoded text of the chain's last line so far. It has to be patched and
      // rewritten before the new line takes its place in the map below.
      std::string& previous = lastLine[key.budgetRecord];
      records::GlBucketLayout().SetNumber(previous, "NextLine", record);
      bucket->Write(it->second.second, previous);
      it->second.second = record;
    }
    lastLine[key.budgetRecord] = l.Encode();
    bucket->Write(record, lastLine[key.budgetRecord]);
  }
  bucket->Close();
  // Opened rather than made with Fresh, which would delete the records to be updated.
  auto budget = files::RecordFile::Open(DataFileName("GLBUDGET"), records::kGlBudgetLength);
  for (const auto& [record, chain] : chains) {
    // Decoding the stored record first keeps its balances and other fields. Budget records that
    // drew no line are not touched.
    GlBudgetRecord b = GlBudgetRecord::Decode(budget->Read(record));
    b.FirstLine(period) = chain.first;
    b.LastLine(period) = chain.second;
    budget->Write(record, b.Encode());
  }
  budget->Close();
}

// Ship-to and bill-to are the same code, so the customer is billed for its own entries.
customers::CustomerRecord PostingCustomer(const std::string& code, const std::string& salesrep) {
  customers::CustomerRecord c;
  c.ShipToCode = customers::CustomerCode(code);
  c.BillToCode = c.ShipToCode;
  c.CustomerName = "Customer " + code;
  c.SalesrepCode = salesrep;
  c.TermCode = 1;
  c.CurrencyCode = "U";
  c.ChangeMark = "^";
  return c;
}

// Uses the same code for ship-to and bill-to, the same term and the same currency as
// PostingCustomer, so both agree for one customer code. NextPosting is filled in by
// WriteCustomersAndLedger.
records::LedgerEntry Entry(const std::string& customer, const std::string& reference, int type, double amount) {
  records::LedgerEntry e;
  e.ShipToCode = customers::CustomerCode(customer);
  e.BillToCode = e.ShipToCode;
  e.DivisionCode = "01";
  e.TermCode = 1;
  e.CurrencyCode = "U";
  e.PostingDate = "970115";
  e.PostingTypeCode = type;
  e.Reference = records::RightAlignedText(reference, 6);
  e.Amount = amount;
  e.SourceTag = std::string(records::kTagGlPosted);
  e.Description = "Generated entry";
  e.SalesrepCode = "ALB";
  return e;
}

// Chain c belongs to customer c, and its entries take consecutive ledger records. With chains of 2
// and 1 entries, the heads are 2 and 4, record 2 points to 3, records 3 and 4 hold 0 as the end,
// and the stored count is 3.
void WriteCustomersAndLedger(const LedgerFixture& fixture) {
  std::vector<customers::CustomerRecord> all = fixture.customers;
  auto ledger = Fresh("ARBKET", records::kLedgerRecordLength);
  int next = 2;
  // Chains without a customer are not written, and customers without a chain keep the head they
  // came with.
  for (size_t c = 0; c < fixture.chains.size() && c < all.size(); ++c) {
    const auto& chain = fixture.chains[c];
    all[c].LedgerChainHead = chain.empty() ? 0 : next;
    for (size_t i = 0; i < chain.size(); ++i) {
      records::LedgerEntry e = chain[i];
      e.NextPosting = i + 1 < chain.size() ? next + 1 : 0;
      ledger->Write(next++, e.Encode());
    }
  }
  // Written last, because next - 2 equals the number of entries only after the loop.
  ledger->Write(1, records::WithStoredCount(std::string(records::kLedgerRecordLength, ' '), next - 2,
                                            records::kLedgerRecordLength));
  ledger->Close();
  // The customers follow the ledger because their chain heads are settled while it is being
  // written.
  auto customerFile = Fresh("ARCUSTS", customers::kCustomerRecordLength);
  const int count = static_cast<int>(all.size());
  customerFile->Write(1, customers::CustomerFileHeader::Fresh(count, count, "").Encode());
  for (size_t i = 0; i < all.size(); ++i) customerFile->Write(static_cast<int64_t>(i) + 2, all[i].Encode());
  customerFile->Close();
}

}  // namespace hal::datagen
