/*
 * Finds a posted invoice in the profit file and later replaces its figures, carrying the change
 * into one slot of the customer's sales history. FindInvoice hands out a record number and a
 * decoded copy, and its lock ends with the search. WriteAdjustment takes that copy back, compares
 * it with the file under fresh locks and then uses StoredFigures, AdjustedRecord and AdjustSlot to
 * work out what to write. Those three do no file access, so the arithmetic can be tested without
 * files.
 */
#include "programs/utilities/TANE/margin_adjustment.h"

#include <algorithm>

#include "lib/common/rounding.h"
#include "lib/errors/error_handler.h"
#include "lib/records/lock_order.h"
#include "platform/core/bytes.h"

namespace hal::tane {

namespace {

// The overload follows the field's type, so a float tax is rounded from its single form and not
// first widened to a double.
double R2(double stored) { return RoundStoredDouble(bytes::MkD(stored), 2); }
double R2(float stored) { return RoundStoredSingle(bytes::MkS(stored), 2); }

}  // namespace

// Cost, commission and taxes are passed on unrounded. A total of 110 with taxes 5 and 2 and other
// amount 3 gives sales of 100.
MarginFigures StoredFigures(const records::ProfitRecord& r) {
  return {r.Cost, r.Commission, r.StateTax, r.CityTax,
          R2(r.InvoiceTotal) - R2(r.StateTax) - R2(r.CityTax) - R2(r.OtherAmount)};
}

records::ProfitRecord AdjustedRecord(records::ProfitRecord r, const MarginFigures& entered) {
  r.Cost = entered.cost;
  r.Commission = entered.commission;
  r.StateTax = entered.stateTax;
  r.CityTax = entered.cityTax;
  // OtherAmount comes from the record, as it is not among the entered figures: sales 90 + 5 + 2 +
  // 3 gives a total of 100.
  r.InvoiceTotal = RoundDouble(entered.sales, 2) + R2(entered.stateTax) + R2(entered.cityTax) +
                   R2(r.OtherAmount);
  return r;
}

void AdjustSlot(records::SalesHistoryRecord& h, int slot, const MarginFigures& before,
                const MarginFigures& after) {
  // Slot 2 is index 1. A slot below 1 would wrap round to a huge index.
  const size_t s = static_cast<size_t>(slot - 1);
  // A slot of 1000 with sales going from 100 to 90 becomes 990, so other invoices' amounts in it
  // stay. before.sales is already built from rounded terms, while before.cost is not.
  h.SlotSales[s] = R2(h.SlotSales[s]) - before.sales + RoundDouble(after.sales, 2);
  h.SlotCost[s] = R2(h.SlotCost[s]) - R2(before.cost) + RoundDouble(after.cost, 2);
}

std::optional<FoundInvoice> FindInvoice(const records::DataFile& profit, const std::string& billTo,
                                        const std::string& invoiceNumber, const std::string& date) {
  const records::Layout<records::ProfitRecord>& layout = records::ProfitLayout();
  const auto& billToField = layout.FieldNamed("BillToCode");
  const auto& numberField = layout.FieldNamed("InvoiceNumber");
  const auto& dateField = layout.FieldNamed("InvoiceDate");
  const auto holds = [](std::string_view record, const auto& field, const std::string& text) {
    // A text of another width than the field never matches, so callers must pad: "ACME" has to
    // come as "ACME  ".
    return text.size() == field.width && record.substr(field.offset, field.width) == text;
  };
  return records::WithLocks({profit.Target()}, [&]() -> std::optional<FoundInvoice> {
    const int64_t onFile = profit.Records().RecordCount();
    // Record 1 is the header, so a count of 3 reaches record 4. With a count of 90 and 4 records
    // on file the search still ends at 4.
    const int64_t last = std::min<int64_t>(profit.Count() + 1, onFile);
    std::string record;
    for (int64_t n = 2; n <= last; ++n) {
      // The three texts are compared in the stored bytes; only the record
      // found is decoded.
      errors::Guard(profit.Location(), [&] { profit.Records().ReadInto(n, record); });
      if (holds(record, billToField, billTo) && holds(record, numberField, invoiceNumber) &&
          holds(record, dateField, date))
        return FoundInvoice{static_cast<int>(n), records::ProfitRecord::Decode(record)};
    }
    return std::nullopt;
  });
}

AdjustResult WriteAdjustment(const records::DataFile& profit, const records::DataFile& sales,
                             const Adjustment& a) {
  // Comparing and writing happen under one hold of both locks, so no station that takes them can
  // change the record in between.
  return records::WithLocks({profit.Target(), sales.Target()}, [&] {
    // Another station may have emptied the file meanwhile and posted other
    // invoices into its records: only the record shown is adjusted.
    if (a.profitRecord < 2 || a.profitRecord > profit.Count() + 1) return AdjustResult::kChangedMeanwhile;
    const records::ProfitRecord now = records::ProfitRecord::Decode(profit.Read(a.profitRecord));
    // Comparing the encoded forms covers whatever the record stores, not just the five figures.
    if (now.Encode() != a.shown.Encode()) return AdjustResult::kChangedMeanwhile;
    const records::ProfitRecord adjusted = AdjustedRecord(now, a.entered);
    // The profit record is written before the history record is looked at, so kWrittenNoHistory
    // and kHistoryPastEnd both leave the new figures in ARPROF.
    profit.Write(a.profitRecord, adjusted.Encode());
    if (a.historyRecord <= 0) return AdjustResult::kWrittenNoHistory;
    if (a.historyRecord > sales.Records().RecordCount()) return AdjustResult::kHistoryPastEnd;
    // The history is read afresh under the lock, so sales posted to the slot since the invoice was
    // shown are kept.
    records::SalesHistoryRecord history = records::SalesHistoryRecord::Decode(sales.Read(a.historyRecord));
    AdjustSlot(history, a.slot, StoredFigures(a.shown), a.entered);
    sales.Write(a.historyRecord, history.Encode());
    return AdjustResult::kWritten;
  });
}

}  // namespace hal::tane
