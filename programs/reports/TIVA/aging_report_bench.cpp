// The aged receivables report over generated sets at the 2-byte limit of
// record numbers (32,766 customers with 32,766 postings; 8,000 customers
// with 32,766 postings), beside a raw pread loop with a read-lock pair
// around every record of ARINDEX, ARCUSTS and ARBKET; the report should
// stay within 3 times the raw loop. Then one customer with 30,000 open
// items beside one with 900: the time per item should stay within 4 times.
// Each report also gives the Escape checks per customer walked.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bench/scratch_directory.h"
#include "lib/catalogue/catalogue.h"
#include "programs/reports/frame/source_catalogue_tables.h"
#include "lib/common/shared_common.h"
#include "lib/index/index_entry.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/ledger/ledger_entry.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "platform/printer/port_targets.h"
#include "platform/printer/print_channel.h"
#include "programs/reports/TIVA/aging_report.h"
#include "programs/reports/TIVA/tiva_program.h"
#include "programs/reports/frame/code_table_lists.h"
#include "programs/reports/shared/escape_check.h"
#include "tools/datagen/receivables_data.h"

namespace {

using namespace hal;

// The directory is made on the first call and shared by all benchmarks of the process, so each one
// writes its own data set over the last.
std::string Dir() {
  static const std::string dir = bench::ScratchDirectory();
  return dir;
}

// Loaded once, so just the first report can include the cost of reading the catalogue.
const reports::CatalogueTables& Tables() {
  static const reports::CatalogueTables tables = reports::SourceCatalogueTables("TIVA");
  return tables;
}

// Puts the process into a known state before data is written: files closed, drive C mapped to the
// scratch directory, the shared settings reset. The printer port leads to /dev/null, so the report
// is formatted and sent but no disk output is timed.
void UseDataDirectory() {
  files::CloseEveryFile();
  files::ClearDriveMap();
  files::SetDriveMap('C', Dir());
  Common() = SharedCommon{};
  Common().DataDrive = "C";
  Common().DataPath = "";
  Common().Today = "970615";
  Common().MarketCode = "U";
  printer::ClearPortTargets();
  printer::SetPortTarget("LPT1", *printer::ParsePortTarget("file /dev/null"));
}

tiva::AgingSelection Everything() {
  tiva::AgingSelection s;
  s.agingMethod = 1;
  s.receivablesOrDeposits = "B";
  s.divisionFilter = "><";
  s.reportDate = "970615";
  // Six blanks and six tildes enclose all codes made of letters and digits, so the walk covers the
  // whole index.
  s.firstBillTo = "      ";
  s.lastBillTo = "~~~~~~";
  s.territoryFilter = "???";
  s.typeFilter = s.termsFilter = s.salesrepFilter = s.currencyFilter = "><";
  s.ageByDate = "I";
  return s;
}

// Keeps the counts of the latest Report call, so that a benchmark can check after its loop that
// something was printed.
tiva::AgingReportCounts& LastCounts() {
  static tiva::AgingReportCounts counts;
  return counts;
}

// One report over the files as they are; the Escape checks per customer.
double Report(const std::vector<std::string>& termsData) {
  // Opening and closing the files happens inside the timed call, so it is part of the measured
  // time.
  customers::OpenCustomerIndex();
  customers::OpenCustomerFile();
  records::DataFile ledger = records::OpenLedgerFile(0);
  const records::FileSpec spec{"TIVA", tiva::kAgingItemLength, records::LockRank::kReceivablesLedger};
  records::DataFile work = records::DataFile::Open(spec, "C:TIVA0000.NEW", 6, 0);
  const tiva::AgingSelection s = Everything();
  printer::OpenPortChannel("LPT1:");
  // Reset just before the report, so the count divided below belongs to this run alone.
  reports::ResetEscapeChecks();
  const tiva::AgingReportCounts counts = tiva::PrintAgingReportLines(
      {&Tables(), &s, &termsData, {&ledger, records::LedgerEntryCount(ledger), 1.0, "U"}, &work});
  printer::CloseChannel();
  // Entries of both index lists together. The index must not be empty, as this is the divisor of
  // the result.
  const double walked = customers::ReadIndexCounts().sortedCount + customers::ReadIndexCounts().overflowCount;
  LastCounts() = counts;
  work.Close();
  ledger.Close();
  return static_cast<double>(reports::EscapeChecks()) / walked;
}

// Closes all files on entry, so it has to run before the timed loop and not between the opens of a
// report.
std::vector<std::string> TermsData() {
  files::CloseEveryFile();
  records::DataFile terms = records::DataFile::Open(records::kTermsFile, 2, 0);
  std::vector<std::string> rows = terms.Rows();
  terms.Close();
  return reports::TermsDataTable(rows, reports::TermsDataForm::kNumbered);
}

void Generate(int customers, int postings) {
  UseDataDirectory();
  datagen::ReceivablesSpec spec;
  spec.customers = customers;
  spec.postings = postings;
  // Entries in the overflow list make the walk take its customers from two lists instead of one.
  spec.overflowEntries = 200;
  datagen::WriteReceivablesSet(spec);
  files::CloseEveryFile();
}

void BM_AgingReport(benchmark::State& state) {
  Generate(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const std::vector<std::string> terms = TermsData();
  double polls = 0;
  // Each pass overwrites polls, so the counter shows the last one; over unchanged files the passes
  // do the same work.
  for (auto _ : state) polls = Report(terms);
  state.counters["escape_checks_per_entry"] = polls;
}
BENCHMARK(BM_AgingReport)->Args({32766, 32766})->Args({8000, 32766})->Unit(benchmark::kMillisecond)->Iterations(3);

void RawPass(const std::string& name, int length) {
  const int fd = open((Dir() + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
  std::string record(static_cast<size_t>(length), '\0');
  const off_t size = lseek(fd, 0, SEEK_END);
  // Stops where a whole record no longer fits, so a shorter tail is not read: 1000 bytes at length
  // 350 give two records.
  for (off_t at = 0; at + length <= size; at += length) {
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = at;
    lock.l_len = length;
    // F_SETLK returns at once instead of waiting for a lock, and the same structure with its type
    // changed releases the same bytes after the read.
    fcntl(fd, F_SETLK, &lock);
    if (pread(fd, record.data(), record.size(), at) != length) abort();
    lock.l_type = F_UNLCK;
    fcntl(fd, F_SETLK, &lock);
    benchmark::DoNotOptimize(record.data());
  }
  close(fd);
}

void BM_RawPassWithLockPairs(benchmark::State& state) {
  Generate(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    // The lengths are the record sizes of the three files, so each record costs one read and two
    // lock calls.
    RawPass("ARINDEX.RND", 8);
    RawPass("ARCUSTS.RND", 350);
    RawPass("ARBKET.RND", 103);
  }
}
BENCHMARK(BM_RawPassWithLockPairs)->Args({32766, 32766})->Args({8000, 32766})->Unit(benchmark::kMillisecond);

// One bill-to whose chain holds `items` invoices, all open.
void OneCustomer(int items) {
  // The generator first writes a full set, which supplies the remaining files such as the terms
  // table; index, ledger and customer file are then replaced by hand.
  UseDataDirectory();
  datagen::ReceivablesSpec spec;
  spec.customers = 1;
  spec.postings = 0;
  spec.overflowEntries = 0;
  datagen::WriteReceivablesSet(spec);
  files::CloseEveryFile();
  // The one bill-to AAA, record 2, the only entry of the index.
  customers::CustomerRecord c;
  c.ShipToCode = c.BillToCode = "AAA   ";
  c.CustomerName = "ONE CUSTOMER";
  c.CurrencyCode = "U";
  c.TermCode = 1;
  std::string index(8, '\0');
  index::EncodeTwoListCounts({0, 1}, index);
  // The header and 200 blank records of 8 bytes fill 1608 bytes, so the entry appended next is
  // record 202.
  index.resize(201 * 8, ' ');
  index += index::EncodeEntry({"AAA   ", "", 2}, 6, 0);
  std::ofstream(Dir() + "/ARINDEX.RND", std::ios::binary) << index;
  std::string ledger(103, ' ');
  // The posting count goes into the first two bytes, low byte first: 900 is 0x0384 and is stored
  // as 84 03.
  ledger[0] = static_cast<char>(items & 0xFF);
  ledger[1] = static_cast<char>((items >> 8) & 0xFF);
  for (int i = 0; i < items; ++i) {
    records::LedgerEntry e;
    e.ShipToCode = e.BillToCode = c.BillToCode;
    e.DivisionCode = "01";
    e.CurrencyCode = "U";
    e.PostingDate = "970101";
    e.PostingTypeCode = 1;
    // A different reference for every invoice keeps them apart as separate items; postings that
    // share one would be netted.
    e.Reference = records::RightAlignedText(std::to_string(100000 + i), 6);
    // Amounts run from 1 to 9 and are never 0, so no item is skipped and the balance cannot cancel
    // out.
    e.Amount = 1 + i % 9;
    // The header is record 1, so invoice i is record i + 2 and its successor i + 3. With 900 items
    // the chain runs from record 2 to 901, whose 0 ends it.
    e.NextPosting = i + 1 < items ? i + 3 : 0;
    ledger += e.Encode();
  }
  std::ofstream(Dir() + "/ARBKET.RND", std::ios::binary) << ledger;
  c.LedgerChainHead = 2;
  std::ofstream(Dir() + "/ARCUSTS.RND", std::ios::binary)
      << customers::CustomerFileHeader::Fresh(1, 1, "").Encode() + c.Encode();
}

void BM_OneCustomerPerItem(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  OneCustomer(items);
  const std::vector<std::string> terms = TermsData();
  for (auto _ : state) Report(terms);
  // A report that found no customer would look very fast, so the result counts only if the one
  // line was printed.
  if (LastCounts().linesPrinted != 1) state.SkipWithError("the customer was not printed");
  // The two flags turn the count into time per item over all iterations, which makes the runs with
  // 900 and 30,000 items comparable.
  state.counters["per_item"] = benchmark::Counter(static_cast<double>(items),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BM_OneCustomerPerItem)->Arg(900)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
