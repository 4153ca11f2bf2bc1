/*
 * Picks, reprices and rewrites special customer prices in one pass over the file. Each data record
 * is decoded and tested against the selection, and a picked one gets its new price and is written
 * back to its own place before the caller sees it. The count, the reads and the writes all happen
 * under one lock, so no other station that takes the lock can change a price between its read and
 * its write.
 */
#include "programs/utilities/SOLV/special_prices.h"

#include "lib/common/rounding.h"
#include "lib/records/lock_order.h"
#include "platform/core/bytes.h"

namespace hal::solv {

namespace {

constexpr int kStoredDecimals = 4;

}  // namespace

bool ProductLineMatches(const std::string& chosen, const std::string& recordLine) {
  if (chosen == kAllProductLines) return true;
  std::string line = recordLine;
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '?') line[i] = i < chosen.size() ? chosen[i] : ' ';
  return line == chosen;
}

bool SelectSpecialPrice(const PriceSelection& s, const records::SpecialPriceRecord& p) {
  if (p.BillToCode == records::kDeletedCode6) return false;
  return s.firstBillTo <= p.BillToCode && p.BillToCode <= s.lastBillTo && p.DivisionCode == s.division &&
         (s.profitCentre == kAllProfitCentres || s.profitCentre == p.ProfitCentreCode) &&
         ProductLineMatches(s.productLine, p.ProductLine) &&
         (!s.firstProduct || *s.firstProduct <= p.ProductFrom) &&
         (!s.lastProduct || p.ProductTo <= *s.lastProduct);
}

double AdjustedPrice(const PriceSelection& s, double storedPrice) {
  // 1.2345 raised by 10% is 110 * 1.2345 / 100 = 1.35795, which 2 digits make 1.36.
  const double old = RoundStoredDouble(bytes::MkD(storedPrice), kStoredDecimals);
  const double changed =
      s.mode == ChangeMode::kFixedAmount ? old + s.amount : (s.percentage + 100) * old / 100;
  const double rounded = RoundDouble(changed, s.roundingDigits);
  return rounded < 0 ? 0 : rounded;
}

records::DataFile OpenSpecialPriceFile(int location) {
  return records::DataFile::Open(records::kSpecialPriceFile, kSpecialPriceFileNo, location);
}

int AdjustSpecialPrices(const PriceSelection& selection, const records::DataFile& prices,
                        const std::function<void(const AdjustedRow&)>& show) {
  return records::WithLocks({prices.Target()}, [&] {
    int changed = 0;
    const int count = prices.Count();
    // Record 1 is the header, so a count of 3 means records 2, 3 and 4.
    for (int n = 2; n <= count + 1; ++n) {
      AdjustedRow row{records::SpecialPriceRecord::Decode(prices.Read(n)), 0, 0};
      if (!SelectSpecialPrice(selection, row.record)) continue;
      row.oldPrice = RoundStoredDouble(bytes::MkD(row.record.SpecialPrice), kStoredDecimals);
      row.newPrice = AdjustedPrice(selection, row.record.SpecialPrice);
      row.record.SpecialPrice = row.newPrice;
      prices.Write(n, row.record.Encode());
      ++changed;
      show(row);
    }
    return changed;
  });
}

}  // namespace hal::solv
