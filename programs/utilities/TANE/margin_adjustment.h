// TANE's correction of one posted invoice's margin figures: the search for
// its profit record in ARPROF of the period, the figures as shown, and the
// write of the new figures into the profit record and of the change of
// sales and cost into the customer's sales-history slot. No lock is held
// while the user types: the write locks ARPROF, then ARSALE (the posting's
// order), reads the profit record again and writes only when it is still
// among the file's records and still the record shown, invoice and figures.
#pragma once

#include <optional>
#include <string>

#include "lib/records/profit/profit_record.h"
#include "lib/records/sales_history/sales_history.h"

namespace hal::tane {

// The five figures in their stored forms.
struct MarginFigures {
  double cost = 0;
  double commission = 0;
  float stateTax = 0;
  float cityTax = 0;
  double sales = 0;
  bool operator==(const MarginFigures&) const = default;
};

// As the record stores them; sales is InvoiceTotal - StateTax - CityTax -
// OtherAmount, each rounded to 2 decimals.
MarginFigures StoredFigures(const records::ProfitRecord& record);
// The record with the new figures: cost, commission and the taxes as
// entered, InvoiceTotal new sales + taxes + OtherAmount (each rounded to 2
// decimals), OtherAmount kept.
records::ProfitRecord AdjustedRecord(records::ProfitRecord record, const MarginFigures& entered);
// The slot's sales and cost moved by the change of sales and cost, each
// rounded to 2 decimals.
void AdjustSlot(records::SalesHistoryRecord& history, int slot, const MarginFigures& before,
                const MarginFigures& after);

struct FoundInvoice {
  int recordNumber = 0;
  records::ProfitRecord record;
};
// The first profit record, in file order, of `billTo`, `invoiceNumber`
// (right-aligned in 6) and `date`, read under the whole-file lock of the
// open profit file. Only records the file holds are searched, whatever
// its header counts.
std::optional<FoundInvoice> FindInvoice(const records::DataFile& profit, const std::string& billTo,
                                        const std::string& invoiceNumber, const std::string& date);

enum class AdjustResult {
  kWritten,           // profit record and sales history written
  kWrittenNoHistory,  // the customer has no history record for the year
  kHistoryPastEnd,    // the history record named is not on file: left untouched
  kChangedMeanwhile,  // the profit record is no longer the one shown: nothing written
};

struct Adjustment {
  int profitRecord = 0;
  records::ProfitRecord shown;  // the record as found and shown
  MarginFigures entered;
  int historyRecord = 0;  // the customer's record in the year's ARSALE, 0 for none
  int slot = 2;           // 2 to 13
};
// With both files open (ARPROF of the period, ARSALE of the year).
AdjustResult WriteAdjustment(const records::DataFile& profit, const records::DataFile& sales,
                             const Adjustment& adjustment);

}  // namespace hal::tane
