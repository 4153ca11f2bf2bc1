// The general ledger's files as the posting reads and writes them. The
// general-ledger module owns them: every record here is decoded and encoded
// through its field table, and bytes the posting does not touch are carried
// as stored.
//
//   GLSPACCT  17-byte SpecialAccountRecord: record 1 the number of sales and
//             cost pairs; records 2-4 the bank accounts, 7 the receivables
//             control account, 9 and 10 the state- and city-tax accounts,
//             13 the third special account; pairs from record 50.
//   GLINDEX   8-byte entries (account 6 + GLACCTS record), one sorted list
//             from record 2, record 1 the entry count.
//   GLACCTS   253-byte GlAccountRecord with 35 sub-accounts.
//   GLBUDGET  800-byte GlBudgetRecord: the 36 period slots of one AccountKey.
//   GLBKET<pp> 160-byte lines of period pp, record 1 the GlBucketHeader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/records/counted_table.h"
#include "lib/records/data_file.h"
#include "lib/records/field_layout.h"

namespace hal::records {

inline constexpr int kSpecialAccountLength = 17;
inline constexpr int kGlIndexLength = 8;
inline constexpr int kGlAccountLength = 253;
inline constexpr int kGlBudgetLength = 800;
inline constexpr int kGlBucketLength = 160;

// The posting program's file numbers of these files.
inline constexpr int kSpecialAccountFileNumber = 9;
inline constexpr int kGlIndexFileNumber = 10;
inline constexpr int kGlAccountFileNumber = 11;
inline constexpr int kGlBucketFileNumber = 13;
inline constexpr int kGlBudgetFileNumber = 14;

inline constexpr FileSpec kSpecialAccountFile{"GLSPACCT", kSpecialAccountLength, LockRank::kLedgerBudget};
inline constexpr FileSpec kGlIndexFile{"GLINDEX", kGlIndexLength, LockRank::kLedgerBudget};
inline constexpr FileSpec kGlAccountFile{"GLACCTS", kGlAccountLength, LockRank::kLedgerBudget};
inline constexpr FileSpec kGlBudgetFile{"GLBUDGET", kGlBudgetLength, LockRank::kLedgerBudget};
inline constexpr FileSpec kGlBucketFile{"GLBKET", kGlBucketLength, LockRank::kLedgerTransactions,
                                        CountWidth::kInt32};

// GLSPACCT's records with a fixed role.
inline constexpr int kSpecialPairCountRecord = 1;
inline constexpr int kFirstBankRecord = 2;
inline constexpr int kLastBankRecord = 4;
inline constexpr int kArControlRecord = 7;
inline constexpr int kStateTaxRecord = 9;
inline constexpr int kCityTaxRecord = 10;
inline constexpr int kThirdSpecialRecord = 13;
inline constexpr int kFirstPairRecord = 50;
inline constexpr int kMaxSalesCostPairs = 34;

struct SpecialAccountRecord {
  std::string Marker;      // "@" when set
  std::string Account;     // 6
  std::string OtherBytes = std::string(10, '\0');
  bool IsSet() const { return Marker == "@"; }
  static SpecialAccountRecord Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<SpecialAccountRecord>& SpecialAccountLayout();

struct SalesCostPairRecord {
  std::string LeadBytes = std::string(3, '\0');
  std::string SalesAccount;
  std::string CostAccount;
  std::string TailBytes = std::string(2, '\0');
  static SalesCostPairRecord Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<SalesCostPairRecord>& SalesCostPairLayout();

struct SalesCostPair {
  std::string sales, cost;
};

// What the posting reads of GLSPACCT: a record not set leaves its account
// blank; an empty file gives no accounts and no pairs; pairs beyond the
// 34th are not read.
struct SpecialAccounts {
  std::string stateTax, cityTax, third, arControl;
  std::vector<std::string> banks;  // records 2 to 4, blank when not set
  std::vector<SalesCostPair> pairs;
};
SpecialAccounts ReadSpecialAccounts(const DataFile& file);

struct GlIndexEntry {
  std::string Account;
  int AccountRecord = 0;  // in GLACCTS; below 1 deleted
  static GlIndexEntry Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<GlIndexEntry>& GlIndexLayout();

inline constexpr int kSubAccounts = 35;  // sub-account 0 and 1 to 34

struct GlAccountRecord {
  std::string AccountNumber;
  std::string AccountDescription;
  std::string AccountType;   // "H" heading, "T" total
  std::string Bytes38 = std::string(3, '\0');
  std::string AccountClass;  // "I" income
  std::string Bytes42 = std::string(2, '\0');
  std::vector<std::string> SubKeys = std::vector<std::string>(kSubAccounts);  // division + profit centre
  std::vector<int> SubBudgetRecords = std::vector<int>(kSubAccounts, 0);       // 0 or less: not set up
  bool TakesPostings() const { return AccountType != "H" && AccountType != "T"; }
  static GlAccountRecord Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<GlAccountRecord>& GlAccountLayout();

inline constexpr int kPeriods = 36;

struct GlBudgetRecord {
  std::string AccountKey;  // account 6 + division 2 + profit centre 2
  std::string Bytes11 = std::string(8, '\0');
  std::vector<double> Balance1 = std::vector<double>(12, 0.0);     // periods 1-12
  std::vector<int> FirstLine1 = std::vector<int>(12, 0);
  std::vector<int> LastLine1 = std::vector<int>(12, 0);
  std::vector<std::string> Lead2 = std::vector<std::string>(24, std::string(8, '\0'));  // periods 13-36
  std::vector<double> Balance2 = std::vector<double>(24, 0.0);
  std::vector<int> FirstLine2 = std::vector<int>(24, 0);
  std::vector<int> LastLine2 = std::vector<int>(24, 0);
  std::string Bytes787 = std::string(14, '\0');

  // Period p's slot, p = 1 to 36.
  double& Balance(int p);
  int& FirstLine(int p);
  int& LastLine(int p);
  double Balance(int p) const { return const_cast<GlBudgetRecord*>(this)->Balance(p); }
  int FirstLine(int p) const { return const_cast<GlBudgetRecord*>(this)->FirstLine(p); }
  int LastLine(int p) const { return const_cast<GlBudgetRecord*>(this)->LastLine(p); }
  static GlBudgetRecord Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<GlBudgetRecord>& GlBudgetLayout();

struct GlBucketHeader {
  int LineCount = 0;
  std::vector<float> Counters = std::vector<float>(7, 0.0f);  // counter 1 the entry number, 4 the second number
  std::string Kept = std::string(128, '\0');
  static GlBucketHeader Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<GlBucketHeader>& GlBucketHeaderLayout();

struct GlBucketRecord {
  std::string AccountKey;
  std::string CurrencyLetter;   // 2, blank-padded
  std::string SourceLedger;     // "AR"
  std::string PostingDate;
  float EntryNumber = 0;
  double Amount = 0;            // debit positive
  std::string Description;
  std::string CustomerCodes;    // ship-to + bill-to
  std::string JournalCode;      // "CJ"
  float SecondNumber = 0;
  std::string InvoiceNumber;    // right-aligned
  std::string PaymentReference; // right-aligned
  int PostingTypeCode = 0;
  double DiscountAmount = 0;    // the work line's second amount, negated
  std::string TextField;
  std::string Amount4Bytes = std::string(8, '\0');
  double CreditAmount = 0;      // the work line's third amount
  double Zero1 = 0, Zero2 = 0;
  std::string Blank7, Blank3;
  int NextLine = 0;
  std::string TailBytes = std::string(6, '\0');
  static GlBucketRecord Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<GlBucketRecord>& GlBucketLayout();

// The open routines. GLBKET takes the posting's period suffix, which must
// be two digits (refused with a PostingRefusal before a file is named).
DataFile OpenSpecialAccountFile(int location, int number = kSpecialAccountFileNumber);
DataFile OpenGlIndexFile(int location, int number = kGlIndexFileNumber);
DataFile OpenGlAccountFile(int location, int number = kGlAccountFileNumber);
DataFile OpenGlBudgetFile(int location, int number = kGlBudgetFileNumber);
DataFile OpenGlBucketFile(std::string_view periodSuffix, int location, int number = kGlBucketFileNumber);

// The general-ledger files a posting writes and reads, opened together:
// GLBUDGET, GLBKET of the period, GLINDEX and GLACCTS.
struct GlFiles {
  DataFile budget, bucket, index, accounts;
  static GlFiles Open(std::string_view periodSuffix, int location);
  void Close();
};

}  // namespace hal::records
