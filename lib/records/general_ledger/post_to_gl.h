// The general-ledger step of a posting: the lines of the general-ledger work
// file written into the period's transaction file GLBKET<pp>, each linked
// behind the last line of its AccountKey in the period, with the running
// period balances in GLBUDGET carried forward; row 24 shows the progress.
// Run inside the posting's locks (GLBUDGET, GLBKET, ARCUSTS, ARBKET held):
// it takes no locks itself, and makes each transaction line durable under
// the held lock.
#pragma once

#include <string>

#include "lib/records/data_file.h"
#include "lib/records/posting_work/posting_work_files.h"

namespace hal::records {

struct GlPostingFiles {
  const DataFile& budget;     // GLBUDGET
  const DataFile& bucket;     // GLBKET of the period
  const DataFile& index;      // GLINDEX, open under its file number
  const DataFile& accounts;   // GLACCTS
  const DataFile& customers;  // ARCUSTS
  const DataFile& ledger;     // ARBKET
  PostingWorkFiles& work;     // lines 1 to GlLines()
};

struct GlPosting {
  int period = 1;                      // 1 to 36
  std::string postingDate;             // YYMMDD
  std::string paymentReference;        // right-aligned in 6
  char entryMode = 'P';                // "S", "P", "C" or "N"
  std::string customerCode;
  std::string customerName;
  int customerRecord = 0;              // its record in ARCUSTS (0: none)
  std::string currencyCode;            // handed over
  std::string walkCurrency;            // the letter found by the ledger walk
  double exchangeRate = 1;
  std::string arControlAccount;
  std::string exchangeDifferenceAccount;
  std::string bankAccount;
  int lastLedgerEntry = 0;             // the last entry appended; 0: none
  std::string progressText = "Saving G/L";
};

struct GlPostingResult {
  bool posted = false;        // a line was written
  double outOfBalance = 0;    // the sum of the amounts written
  float entryNumber = 0;      // E, written into the last ledger entry
  int linesWritten = 0;
};

// The invoice number of a work line: characters 18-23 of the line when
// characters 14-17 are "inv ", right-aligned in 6; blanks otherwise.
std::string GlLineInvoiceNumber(const GlWorkLine& line);

GlPostingResult PostToGeneralLedger(const GlPostingFiles& files, const GlPosting& posting);

}  // namespace hal::records
