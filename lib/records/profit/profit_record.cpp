/*
 * Turns one posting into a profit record and appends it to the period's file. FigureDistribution
 * first totals the general-ledger lines by special account, MakeProfitRecord combines those totals
 * with the posting's amount, mode and exchange rate, and WriteProfitRecord stores the result. The
 * file's header count decides where the next record goes, so reading the count, writing the record
 * and rewriting the header must not be interleaved with another writer's append.
 */
#include "lib/records/profit/profit_record.h"

#include "lib/common/data_file_names.h"
#include "lib/common/rounding.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/posting_io.h"
#include "lib/records/record_limits.h"
#include "platform/core/bytes.h"

namespace hal::records {

using K = FieldKind;

const Layout<ProfitRecord>& ProfitLayout() {
  using R = ProfitRecord;
  static const Layout<R> layout(kProfitRecordLength, {
      {"ShipToCode", 0, 6, K::kText, &R::ShipToCode},
      {"BillToCode", 6, 6, K::kText, &R::BillToCode},
      {"DivisionCode", 12, 2, K::kText, &R::DivisionCode},
      {"ProfitCentreCode", 14, 2, K::kText, &R::ProfitCentreCode},
      {"InvoiceNumber", 16, 6, K::kText, &R::InvoiceNumber},
      {"CustomerName", 22, 35, K::kText, &R::CustomerName},
      {"InvoiceDate", 57, 6, K::kDateText, &R::InvoiceDate},
      {"SalesrepCode", 63, 3, K::kText, &R::SalesrepCode},
      {"InvoiceTotal", 66, 8, K::kDouble, &R::InvoiceTotal},
      {"StateTax", 74, 4, K::kSingle, &R::StateTax},
      {"CityTax", 78, 4, K::kSingle, &R::CityTax},
      {"Cost", 82, 8, K::kDouble, &R::Cost},
      {"Commission", 90, 8, K::kDouble, &R::Commission},
      {"OtherAmount", 98, 8, K::kDouble, &R::OtherAmount},
  });
  return layout;
}
ProfitRecord ProfitRecord::Decode(std::string_view b) { return ProfitLayout().Decode(b); }
std::string ProfitRecord::Encode() const { return ProfitLayout().Encode(*this); }

DataFile OpenProfitFile(std::string_view periodSuffix, int location, int number) {
  const std::string name = SuffixedName("ARPROF", periodSuffix, "period suffix");
  return DataFile::Open(kProfitFile, DataFileName(name), number, location);
}

DistributionFigures FigureDistribution(const std::vector<GlWorkLine>& lines, const SpecialAccounts& specials) {
  DistributionFigures f;
  // Accounts are compared on their first six characters, and a blank one matches nothing;
  // otherwise a special account left blank would collect the lines without an account.
  const auto same = [](const std::string& a, const std::string& b) {
    const std::string x = bytes::GetText(a, 0, 6), y = bytes::GetText(b, 0, 6);
    return x != "      " && x == y;
  };
  for (const GlWorkLine& l : lines) {
    // A credit of 100 counts as 100 and a debit of 5 as -5; a side other than "C" is taken as a
    // debit. Totals that run debits minus credits subtract this value.
    const double credit = l.Side == "C" ? l.Amount : -l.Amount;  // credits minus debits
    if (same(l.Account, specials.stateTax)) f.stateTax += credit;
    if (same(l.Account, specials.cityTax)) f.cityTax += credit;
    if (same(l.Account, specials.third)) f.third -= credit;
    // The flags belong to one line: an account named by several pairs is added once per role. The
    // roles are separate, so an account that is sales in one pair and cost in another enters both
    // totals.
    bool asSales = false, asCost = false;
    for (const SalesCostPair& p : specials.pairs) {
      if (!asSales && same(l.Account, p.sales)) {
        f.sales += credit;
        asSales = true;
      }
      if (!asCost && same(l.Account, p.cost)) {
        f.cost -= credit;
        asCost = true;
      }
    }
    if (asSales || asCost) f.onSalesOrCost = true;
  }
  return f;
}

ProfitRecord MakeProfitRecord(const ProfitPosting& p, const DistributionFigures& fig) {
  ProfitRecord r;
  r.ShipToCode = p.customerCode;
  r.BillToCode = p.customerCode;
  r.DivisionCode = p.divisionCode;
  r.ProfitCentreCode = p.profitCentreCode;
  r.InvoiceNumber = RightAlignedText(p.invoiceNumber, 6);
  r.CustomerName = p.customerName;
  r.InvoiceDate = p.postingDate;
  r.SalesrepCode = p.salesrepCode;
  // The record is still written with its codes, name, number and date; the figures keep their
  // initial 0.
  if (p.entryMode == 'S') return r;
  // Every mode other than "P" reaching this point turns the sign.
  const double t = p.entryMode == 'P' ? p.amount : StoredNegation(p.amount);
  const double rate = p.exchangeRate;
  // A small negative total can round to minus zero, whose stored bytes differ from those of zero;
  // adding 0.0 makes it plus zero.
  r.InvoiceTotal = RoundDouble(t * rate, 2) + 0.0;  // never a negative zero
  r.StateTax = static_cast<float>(RoundDouble(fig.stateTax * rate, 2));
  r.CityTax = static_cast<float>(RoundDouble(fig.cityTax * rate, 2));
  r.Cost = fig.cost;
  r.Commission = 0;
  // The cost is taken off after the rounding, so a cost such as 30.123 keeps its fraction in the
  // result.
  r.OtherAmount = RoundDouble(t - fig.sales - fig.stateTax - fig.cityTax - fig.third * rate, 2) - fig.cost;
  return r;
}

bool ProfitRecordsFit(const DataFile& profit, int adding) { return TwoByteRecordsFit(profit.Count(), adding); }

int WriteProfitRecord(const DataFile& profit, const ProfitRecord& record) {
  ++PostingIo().reads;
  const int count = profit.Count();
  // Checked before the first write, so a refusal leaves the file as it was.
  CheckTwoByteAppend("ARPROF", count, 1);
  // Record 1 is the header, so n records fill 2 to n + 1 and the next goes to n + 2: with a count
  // of 1, record 3. The record is written before the count; a stop between the two leaves it
  // uncounted, and the next append overwrites it.
  WritePostingRecord(profit, count + 2, record.Encode());
  const std::string header = profit.Records().RecordCount() > 0 ? ReadPostingRecord(profit, 1) : std::string();
  WritePostingRecord(profit, 1, WithStoredCount(header, count + 1, kProfitRecordLength));
  return count + 2;
}

}  // namespace hal::records
