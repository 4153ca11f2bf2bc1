/*
 * Maps the general-ledger records to and from their stored bytes, opens their files and gathers
 * the special accounts. Each record type has one static field table, built on first use, that
 * serves both Decode and Encode, so an offset is stated once for both directions. Offsets count
 * from 0, and the field widths must add up to the record length if every byte is to survive a
 * rewrite. The open routines pair a file's specification with a number and location, and GlFiles
 * combines four of them.
 */
#include "lib/records/general_ledger/gl_records.h"

#include <algorithm>

#include "lib/common/data_file_names.h"
#include "lib/records/posting_io.h"
#include "lib/records/record_limits.h"

namespace hal::records {

using K = FieldKind;

const Layout<SpecialAccountRecord>& SpecialAccountLayout() {
  using R = SpecialAccountRecord;
  static const Layout<R> layout(kSpecialAccountLength, {
      {"Marker", 0, 1, K::kText, &R::Marker},
      {"Account", 1, 6, K::kText, &R::Account},
      {"OtherBytes", 7, 10, K::kBytes, &R::OtherBytes},
  });
  return layout;
}
SpecialAccountRecord SpecialAccountRecord::Decode(std::string_view b) { return SpecialAccountLayout().Decode(b); }
std::string SpecialAccountRecord::Encode() const { return SpecialAccountLayout().Encode(*this); }

// A second view of the same 17-byte records (3 + 6 + 6 + 2). Nothing in the bytes tells the two
// views apart; the record number decides which one applies.
const Layout<SalesCostPairRecord>& SalesCostPairLayout() {
  using R = SalesCostPairRecord;
  static const Layout<R> layout(kSpecialAccountLength, {
      {"LeadBytes", 0, 3, K::kBytes, &R::LeadBytes},
      {"SalesAccount", 3, 6, K::kText, &R::SalesAccount},
      {"CostAccount", 9, 6, K::kText, &R::CostAccount},
      {"TailBytes", 15, 2, K::kBytes, &R::TailBytes},
  });
  return layout;
}
SalesCostPairRecord SalesCostPairRecord::Decode(std::string_view b) { return SalesCostPairLayout().Decode(b); }
std::string SalesCostPairRecord::Encode() const { return SalesCostPairLayout().Encode(*this); }

SpecialAccounts ReadSpecialAccounts(const DataFile& file) {
  SpecialAccounts s;
  const int64_t records = file.Records().RecordCount();
  // Gives six blanks both for a record past the end of the file and for one that is not set, so
  // the caller can't tell these cases apart.
  const auto account = [&](int record) {
    if (record > records) return std::string(6, ' ');
    const SpecialAccountRecord r = SpecialAccountRecord::Decode(ReadPostingRecord(file, record));
    return r.IsSet() ? r.Account : std::string(6, ' ');
  };
  // This must come before the reads below, since record 1 is read without a check of its own. The
  // accounts then stay empty strings, not six blanks, and the bank list has no entries.
  if (records == 0) return s;
  s.stateTax = account(kStateTaxRecord);
  s.cityTax = account(kCityTaxRecord);
  s.third = account(kThirdSpecialRecord);
  s.arControl = account(kArControlRecord);
  // Unset banks are added as blanks, so entry i is always record 2 + i.
  for (int r = kFirstBankRecord; r <= kLastBankRecord; ++r) s.banks.push_back(account(r));
  // The cap makes record 83 the last that can be read (50 + 33). A count of zero or less gives no
  // pairs.
  const int pairs = std::min(StoredCount(ReadPostingRecord(file, kSpecialPairCountRecord)), kMaxSalesCostPairs);
  for (int i = 0; i < pairs; ++i) {
    const int record = kFirstPairRecord + i;
    // The stored count may promise more than the file holds: with a count of 20 and 60 records,
    // only the 11 pairs in records 50 to 60 are read.
    if (record > records) break;
    const SalesCostPairRecord p = SalesCostPairRecord::Decode(ReadPostingRecord(file, record));
    s.pairs.push_back({p.SalesAccount, p.CostAccount});
  }
  return s;
}

// The record number is a signed 16-bit field, so an entry can't point past record 32767 of the
// account file.
const Layout<GlIndexEntry>& GlIndexLayout() {
  using R = GlIndexEntry;
  static const Layout<R> layout(kGlIndexLength, {
      {"Account", 0, 6, K::kText, &R::Account},
      {"AccountRecord", 6, 2, K::kInt16, &R::AccountRecord},
  });
  return layout;
}
GlIndexEntry GlIndexEntry::Decode(std::string_view b) { return GlIndexLayout().Decode(b); }
std::string GlIndexEntry::Encode() const { return GlIndexLayout().Encode(*this); }

// Key and budget record number alternate in 6-byte groups: sub-account i has its key at 43 + 6i
// and its number at 47 + 6i. The 35 groups end at 43 + 210 = 253, the record length.
const Layout<GlAccountRecord>& GlAccountLayout() {
  using R = GlAccountRecord;
  static const Layout<R> layout(kGlAccountLength, {
      {"AccountNumber", 0, 6, K::kText, &R::AccountNumber},
      {"AccountDescription", 6, 30, K::kText, &R::AccountDescription},
      {"AccountType", 36, 1, K::kText, &R::AccountType},
      {"Bytes38", 37, 3, K::kBytes, &R::Bytes38},
      {"AccountClass", 40, 1, K::kText, &R::AccountClass},
      {"Bytes42", 41, 2, K::kBytes, &R::Bytes42},
      {"SubKeys", 43, 4, K::kText, &R::SubKeys, kSubAccounts, 6},
      {"SubBudgetRecords", 47, 2, K::kInt16, &R::SubBudgetRecords, kSubAccounts, 6},
  });
  return layout;
}
GlAccountRecord GlAccountRecord::Decode(std::string_view b) { return GlAccountLayout().Decode(b); }
std::string GlAccountRecord::Encode() const { return GlAccountLayout().Encode(*this); }

// The periods lie in two blocks of different shape. The first 12 slots take 16 bytes each from
// byte 18 to 209; the other 24 take 24 bytes each from 210 to 785, because each starts with 8
// carried bytes. The 14 bytes at the end complete the 800.
const Layout<GlBudgetRecord>& GlBudgetLayout() {
  using R = GlBudgetRecord;
  static const Layout<R> layout(kGlBudgetLength, {
      {"AccountKey", 0, 10, K::kText, &R::AccountKey},
      {"Bytes11", 10, 8, K::kBytes, &R::Bytes11},
      {"Balance1", 18, 8, K::kDouble, &R::Balance1, 12, 16},
      {"FirstLine1", 26, 4, K::kInt32, &R::FirstLine1, 12, 16},
      {"LastLine1", 30, 4, K::kInt32, &R::LastLine1, 12, 16},
      {"Lead2", 210, 8, K::kBytes, &R::Lead2, 24, 24},
      {"Balance2", 218, 8, K::kDouble, &R::Balance2, 24, 24},
      {"FirstLine2", 226, 4, K::kInt32, &R::FirstLine2, 24, 24},
      {"LastLine2", 230, 4, K::kInt32, &R::LastLine2, 24, 24},
      {"Bytes787", 786, 14, K::kBytes, &R::Bytes787},
  });
  return layout;
}
// Hides the split between the two blocks: period 12 is the last element of the first vector,
// period 13 element 0 of the second. A period outside 1 to 36 makes at() throw std::out_of_range.
// The reference lets callers assign straight into the record.
double& GlBudgetRecord::Balance(int p) { return p <= 12 ? Balance1.at(p - 1) : Balance2.at(p - 13); }
int& GlBudgetRecord::FirstLine(int p) { return p <= 12 ? FirstLine1.at(p - 1) : FirstLine2.at(p - 13); }
int& GlBudgetRecord::LastLine(int p) { return p <= 12 ? LastLine1.at(p - 1) : LastLine2.at(p - 13); }
GlBudgetRecord GlBudgetRecord::Decode(std::string_view b) { return GlBudgetLayout().Decode(b); }
std::string GlBudgetRecord::Encode() const { return GlBudgetLayout().Encode(*this); }

// The header is record 1 of the file that holds the lines, so it must have their length: 4 + 7 * 4
// + 128 = 160.
const Layout<GlBucketHeader>& GlBucketHeaderLayout() {
  using R = GlBucketHeader;
  static const Layout<R> layout(kGlBucketLength, {
      {"LineCount", 0, 4, K::kInt32, &R::LineCount},
      {"Counters", 4, 4, K::kSingle, &R::Counters, 7, 4},
      {"Kept", 32, 128, K::kBytes, &R::Kept},
  });
  return layout;
}
GlBucketHeader GlBucketHeader::Decode(std::string_view b) { return GlBucketHeaderLayout().Decode(b); }
std::string GlBucketHeader::Encode() const { return GlBucketHeaderLayout().Encode(*this); }

// The fields follow one another without a gap up to byte 160. Lookups by name use the table's
// names, so the bytes held in Amount4Bytes are found as "Amount4". The entry number is a single,
// which holds whole numbers exactly only up to 16,777,216.
const Layout<GlBucketRecord>& GlBucketLayout() {
  using R = GlBucketRecord;
  static const Layout<R> layout(kGlBucketLength, {
      {"AccountKey", 0, 10, K::kText, &R::AccountKey},
      {"CurrencyLetter", 10, 2, K::kText, &R::CurrencyLetter},
      {"SourceLedger", 12, 2, K::kText, &R::SourceLedger},
      {"PostingDate", 14, 6, K::kDateText, &R::PostingDate},
      {"EntryNumber", 20, 4, K::kSingle, &R::EntryNumber},
      {"Amount", 24, 8, K::kDouble, &R::Amount},
      {"Description", 32, 30, K::kText, &R::Description},
      {"CustomerCodes", 62, 12, K::kText, &R::CustomerCodes},
      {"JournalCode", 74, 2, K::kText, &R::JournalCode},
      {"SecondNumber", 76, 4, K::kSingle, &R::SecondNumber},
      {"InvoiceNumber", 80, 6, K::kText, &R::InvoiceNumber},
      {"PaymentReference", 86, 6, K::kText, &R::PaymentReference},
      {"PostingTypeCode", 92, 2, K::kInt16, &R::PostingTypeCode},
      {"DiscountAmount", 94, 8, K::kDouble, &R::DiscountAmount},
      {"TextField", 102, 6, K::kText, &R::TextField},
      {"Amount4", 108, 8, K::kBytes, &R::Amount4Bytes},
      {"CreditAmount", 116, 8, K::kDouble, &R::CreditAmount},
      {"Zero1", 124, 8, K::kDouble, &R::Zero1},
      {"Zero2", 132, 8, K::kDouble, &R::Zero2},
      {"Blank7", 140, 7, K::kText, &R::Blank7},
      {"Blank3", 147, 3, K::kText, &R::Blank3},
      {"NextLine", 150, 4, K::kInt32, &R::NextLine},
      {"TailBytes", 154, 6, K::kBytes, &R::TailBytes},
  });
  return layout;
}
GlBucketRecord GlBucketRecord::Decode(std::string_view b) { return GlBucketLayout().Decode(b); }
std::string GlBucketRecord::Encode() const { return GlBucketLayout().Encode(*this); }

DataFile OpenSpecialAccountFile(int location, int number) {
  return DataFile::Open(kSpecialAccountFile, number, location);
}
DataFile OpenGlIndexFile(int location, int number) { return DataFile::Open(kGlIndexFile, number, location); }
DataFile OpenGlAccountFile(int location, int number) { return DataFile::Open(kGlAccountFile, number, location); }
DataFile OpenGlBudgetFile(int location, int number) { return DataFile::Open(kGlBudgetFile, number, location); }
DataFile OpenGlBucketFile(std::string_view periodSuffix, int location, int number) {
  const std::string name = SuffixedName("GLBKET", periodSuffix, "period suffix");
  return DataFile::Open(kGlBucketFile, DataFileName(name), number, location);
}

GlFiles GlFiles::Open(std::string_view periodSuffix, int location) {
  // The bucket comes first because its suffix can be refused; that exception then leaves before
  // any of the other three files is opened.
  DataFile bucket = OpenGlBucketFile(periodSuffix, location);
  return {OpenGlBudgetFile(location), std::move(bucket), OpenGlIndexFile(location), OpenGlAccountFile(location)};
}

void GlFiles::Close() {
  // The list holds pointers so that Close acts on the members themselves and not on copies.
  for (DataFile* f : {&budget, &bucket, &index, &accounts}) f->Close();
}

}  // namespace hal::records
