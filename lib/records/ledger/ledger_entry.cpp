/*
 * Maps the 103-byte ledger record to LedgerEntry through one table of offsets and keeps the entry
 * count in record 1. A caller reads the header first and hands the same LedgerHeader back when it
 * stores a new count, so the header's remaining bytes survive. The helpers at the end bring
 * currency letters, amounts and references into the one form that is compared or stored.
 */
#include "lib/records/ledger/ledger_entry.h"

#include "lib/records/posting_io.h"

namespace hal::records {

using K = FieldKind;

const Layout<LedgerEntry>& LedgerEntryLayout() {
  using R = LedgerEntry;
  // Each field starts where the one before it ends, and the last ends at 101 + 2 = 103. Widening
  // one field shifts every later offset and the record length.
  static const Layout<R> layout(kLedgerRecordLength, {
      {"ShipToCode", 0, 6, K::kText, &R::ShipToCode},
      {"BillToCode", 6, 6, K::kText, &R::BillToCode},
      {"DivisionCode", 12, 2, K::kText, &R::DivisionCode},
      {"TermCode", 14, 2, K::kInt16, &R::TermCode},
      {"CurrencyCode", 16, 1, K::kText, &R::CurrencyCode},
      {"PostingDate", 17, 6, K::kDateText, &R::PostingDate},
      {"PostingTypeCode", 23, 2, K::kInt16, &R::PostingTypeCode},
      {"Reference", 25, 6, K::kText, &R::Reference},
      {"PurchaseOrder", 31, 7, K::kText, &R::PurchaseOrder},
      {"AppliedTo", 38, 6, K::kText, &R::AppliedTo},
      {"Amount", 44, 8, K::kDouble, &R::Amount},
      {"GlEntryNumber", 52, 4, K::kSingle, &R::GlEntryNumber},
      {"SourceTag", 56, 4, K::kText, &R::SourceTag},
      {"Description", 60, 30, K::kText, &R::Description},
      {"SalesrepCode", 90, 3, K::kText, &R::SalesrepCode},
      {"SalesAmount", 93, 8, K::kDouble, &R::SalesAmount},
      {"NextPosting", 101, 2, K::kInt16, &R::NextPosting},
  });
  return layout;
}

LedgerEntry LedgerEntry::Decode(std::string_view bytes) { return LedgerEntryLayout().Decode(bytes); }
std::string LedgerEntry::Encode() const { return LedgerEntryLayout().Encode(*this); }

DataFile OpenLedgerFile(int location, int number) { return DataFile::Open(kLedgerFile, number, location); }

int LedgerEntryCount(const DataFile& ledger) { return ReadLedgerHeader(ledger).count; }

LedgerHeader ReadLedgerHeader(const DataFile& ledger) {
  LedgerHeader h;
  const int64_t records = ledger.Records().RecordCount();
  // An empty file has no record 1 to read, so stored stays empty.
  if (records > 0) h.stored = ReadPostingRecord(ledger, 1);
  // A header that claims 40 entries in a file of five records gives 4.
  h.count = KeptCount(h.stored, records);
  return h;
}

void WriteLedgerEntryCount(const DataFile& ledger, const LedgerHeader& header, int count) {
  WritePostingRecord(ledger, 1, WithStoredCount(header.stored, count, kLedgerRecordLength));
}

std::string CanonicalCurrencyLetter(std::string_view letter) {
  // An empty letter stays empty, so it matches another empty one but not "B".
  std::string l(letter.substr(0, 1));
  return l == "P" ? "B" : l;
}

bool SameCurrency(std::string_view a, std::string_view b) {
  return CanonicalCurrencyLetter(a) == CanonicalCurrencyLetter(b);
}

// Plain negation would turn 0.0 into -0.0, which compares equal but has its sign bit set.
double StoredNegation(double amount) { return amount == 0 ? 0.0 : -amount; }

// Leading blanks make byte order follow numeric order: "   999" sorts before "  1001", and
// "CREDIT" after both. Blanks at either end are trimmed first, so "1001  " gives "  1001"; blank
// text gives `width` blanks.
std::string RightAlignedText(std::string_view text, size_t width) {
  size_t end = text.find_last_not_of(' ');
  std::string_view t = end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
  size_t begin = t.find_first_not_of(' ');
  t = begin == std::string_view::npos ? std::string_view() : t.substr(begin);
  if (t.size() >= width) return std::string(t.substr(t.size() - width));
  return std::string(width - t.size(), ' ') + std::string(t);
}

}  // namespace hal::records
