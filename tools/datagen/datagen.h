// The project's data generator: data files written through the records'
// own layouts, seeded and deterministic (one seed, one set of bytes), for
// the tests' fixtures, the benchmarks and the demo installation. It starts
// with the general ledger, which belongs to another module of the suite:
// GLSPACCT, GLINDEX, GLACCTS and GLBUDGET, and a period's GLBKET filled
// with lines; and with the receivables ledger's chains for the posting.
//
// Bytes the posting never touches (budget bytes 11-18, the first 8 bytes of
// the slots of periods 13 to 36, the GLBKET header's other counters and its
// bytes 33-160) are filled from the seed, so that a test can see that every
// one of them is kept.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/customers/customer_record.h"
#include "platform/files/record_file.h"

namespace hal::datagen {

// Works on the host directory `hostDirectory` as the data directory: drive
// C: mapped to it and the shared block's data drive and path set.
void UseDataDirectory(const std::string& hostDirectory);

// The divisions and profit centres of the demo (division + profit centre).
const std::vector<std::string>& DemoDvpcs();

struct GlAccountSpec {
  std::string account;      // 6
  std::string description;
  std::string type;         // "H", "T" or blank
  std::string accountClass; // "I" or blank
  std::vector<std::string> subAccounts;  // dvpc of sub-accounts 1, 2, ...
};

struct GeneralLedgerSet {
  uint32_t seed = 1;
  std::vector<GlAccountSpec> accounts;  // in account order
  std::vector<std::string> banks;       // GLSPACCT records 2 to 4
  std::string arControl, stateTax, cityTax, third, exchangeDifference;
  std::vector<records::SalesCostPair> pairs;
};

// The small set: three bank accounts, the receivables control account, the
// tax and third special accounts, two sales/cost pairs (income accounts),
// an exchange-difference account, a heading and a total, each postable
// account with a sub-account for every demo division and profit centre.
GeneralLedgerSet SmallGeneralLedger(uint32_t seed = 1);
// The small set with `extra` more postable accounts (for long postings).
GeneralLedgerSet GeneralLedgerWithAccounts(int extra, uint32_t seed = 1);

// Where each account's sub-accounts lie in GLBUDGET: budget record of
// account a's sub-account k (both from 0 in the set's order).
struct WrittenGeneralLedger {
  std::vector<std::vector<int>> budgetRecords;
};

// Writes GLSPACCT, GLINDEX, GLACCTS and GLBUDGET into the data directory
// (DataFileName), replacing what is there.
WrittenGeneralLedger WriteGeneralLedger(const GeneralLedgerSet& set);

// Fills GLBKET + `periodSuffix` with `lines` lines of period `period`
// spread over the set's sub-accounts, linked per AccountKey through
// NextLine with GLBUDGET's first and last lines of the period to match, and
// the header's counters from the seed.
void WriteGlBucket(const GeneralLedgerSet& set, const WrittenGeneralLedger& written, const std::string& periodSuffix,
                   int period, int lines);

// A fresh, empty file of `name` in the data directory (what was there is
// deleted first).
std::unique_ptr<files::RecordFile> Fresh(const std::string& name, int recordLength);

// The byte a seeded fill puts at `index` (for the kept bytes).
uint8_t SeededByte(uint32_t seed, uint64_t index);
// `length` seeded bytes from `from` on.
std::string SeededBytes(uint32_t seed, uint64_t from, size_t length);

// Customers and their ledger chains: ARCUSTS with `customers` written from
// record 2 (header counts), ARBKET holding `entries[i]` chained per customer
// in the order given (each vector the chain of customer i, record numbers
// taken in turn), and the customers' LedgerChainHead set.
struct LedgerFixture {
  std::vector<customers::CustomerRecord> customers;
  std::vector<std::vector<records::LedgerEntry>> chains;
};
void WriteCustomersAndLedger(const LedgerFixture& fixture);
// A customer as the posting finds it: code, name, salesrep, terms.
customers::CustomerRecord PostingCustomer(const std::string& code, const std::string& salesrep = "ALB");
// A ledger entry of `customer` for `reference` (right-aligned in 6).
records::LedgerEntry Entry(const std::string& customer, const std::string& reference, int type, double amount);

}  // namespace hal::datagen
