// The generator's receivables set, what the reports read: SYSPARAM with
// three fiscal years, the code tables ARTERM, ARTYPE and ARSALREP, the
// customers of ARCUSTS with their index ARINDEX, their ledger ARBKET and
// their sales history ARSALE of each fiscal year. Seeded and deterministic;
// from a handful of records up to the 2-byte limit of record numbers.
//
// The customers, in code order, are groups of a bill-to followed by its
// ship-tos (codes "00012 ", "00012A", "00012B" ...), with CASH and HOUSE
// among them and some deleted customers, whose index entries are negated.
// The records lie in ARCUSTS in a seeded order, not in code order, as years
// of additions leave them. Currencies U, C, B and P occur, and term codes 0
// and beyond the terms table. Each bill-to's ledger chain, in reference
// order, holds invoices with their payments and credits, openings, deposits
// on "CREDIT", returned cheques and removed entries, in several divisions,
// dated across the fiscal years with some after the set's Today; the
// entries of all customers are interleaved in ARBKET.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/records/customers/customer_record.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/sales_history/sales_history.h"

namespace hal::datagen {

// The most records a file of 2-byte record numbers can hold beside its
// header.
inline constexpr int kMostDataRecords = 32766;

struct ReceivablesSpec {
  uint32_t seed = 1;
  int customers = 60;         // ARCUSTS records 2 to customers + 1
  int postings = 300;         // ARBKET entries
  int overflowEntries = 20;   // of ARINDEX's 200 overflow slots
  std::string today = "970615";
};

// The fiscal years of the set, their files' year suffixes.
inline constexpr const char* kReceivablesYears[3] = {"96", "97", "98"};

struct ReceivablesSet {
  std::vector<customers::CustomerRecord> customers;  // record 2 onward
  std::vector<records::LedgerEntry> ledger;          // record 2 onward
  std::vector<std::vector<records::SalesHistoryRecord>> history;  // per year, record 2 onward
  int overflowCount = 0;
  int sortedCount = 0;
};

// Writes the set into the data directory (DataFileName), replacing those
// files. A count beyond kMostDataRecords, a negative count, or more
// overflow entries than 200 or than customers: std::invalid_argument.
ReceivablesSet WriteReceivablesSet(const ReceivablesSpec& spec);

}  // namespace hal::datagen
