// The detail by inventory, the inventory transactions and the comparison
// by customer over a generated set at the limit (32,766 customers, 29,000
// items with their alternate-code entries filling the item index, 250,000
// lines), each beside a raw pread loop with a read-lock
// pair around every record of the files the report reads: the
// transactions (item index, item master, lines) within 4 times, the
// detail by inventory with sales only (adding the customer index and file)
// within 5 times, the comparison (the files of the customer detail) within
// 4 times.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/scratch_directory.h"
#include "lib/catalogue/catalogue.h"
#include "programs/reports/frame/source_catalogue_tables.h"
#include "lib/common/shared_common.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/inventory/inventory_files.h"
#include "lib/sysparam/sysparam_writer.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "platform/printer/port_targets.h"
#include "platform/printer/print_channel.h"
#include "programs/reports/MOLK/print/sales_report.h"
#include "programs/reports/frame/frame_values.h"
#include "tools/datagen/inventory_data.h"
#include "tools/datagen/receivables_data.h"

namespace {

using namespace hal;

// The directory is made on the first call and shared by all benchmarks of the process, so the
// generated set is written once.
std::string Dir() {
  static const std::string dir = bench::ScratchDirectory();
  return dir;
}

// Loaded at first use and then kept, so later passes do not pay for reading the catalogue again.
// The report's input holds a pointer to it, which the static keeps valid.
const reports::CatalogueTables& Tables() {
  static const reports::CatalogueTables tables = reports::SourceCatalogueTables("MOLK");
  return tables;
}

// The same two years go to the generator and to the report, so the data and the periods asked for
// agree. The third table stays empty.
const reports::FiscalYearTables& Years() {
  static const reports::FiscalYearTables years{sysparam::Encode(sysparam::CalendarFiscalYear(1996)),
                                               sysparam::Encode(sysparam::CalendarFiscalYear(1997)), ""};
  return years;
}

void UseDataDirectory() {
  // Files are closed before the drive map changes, so none stays open under the old mapping.
  files::CloseEveryFile();
  files::ClearDriveMap();
  files::SetDriveMap('C', Dir());
  Common() = SharedCommon{};
  Common().DataDrive = "C";
  Common().DataPath = "";
  Common().Today = "970615";
  Common().MarketCode = "U";
  Common().SaleDivisionInventory = "N";
  printer::ClearPortTargets();
  // The print goes to /dev/null, which leaves the cost of writing it to disk out of the comparison
  // with the raw reads.
  printer::SetPortTarget("LPT1", *printer::ParsePortTarget("file /dev/null"));
}

// The generated set, once per process.
void Generate() {
  static bool made = false;
  // This runs on every call, also when the data exists, because each benchmark should start from
  // the same shared settings and port. The callers do it before their timed loop.
  UseDataDirectory();
  if (made) return;
  datagen::ReceivablesSpec spec;
  spec.customers = 32766;
  spec.postings = 0;
  spec.overflowEntries = 200;
  datagen::WriteReceivablesSet(spec);
  datagen::InventorySet set;
  set.divisions = {"01"};
  // The generator adds an index entry under the alternate code of every
  // ninth item: 29,000 items keep the sorted list within its 2-byte count.
  set.itemsPerDivision = 29000;
  set.overflowEntries = 200;
  set.lines = 250000;
  set.fiscalYears = {Years()[0], Years()[1]};
  datagen::WriteInventory(set);
  files::CloseEveryFile();
  made = true;
}

// The filters are left wide open, so a report has the most lines to handle. With "S" the customers
// are still looked up, and that lookup is the extra work the sales-only benchmark measures.
// Periods 13 to 18 are six, like the months from 970101 to 970630.
molk::ReportSelection Everything(const std::string& salesOrAll, const std::string& basis) {
  molk::ReportSelection s;
  s.SelectedDivision = "01";
  s.ProductLinePattern = "???";
  s.StartItem = std::string(12, ' ');
  s.EndItem = std::string(12, '~');
  s.StartDate = "970101";
  s.EndDate = "970630";
  s.StartPeriod = 13;
  s.EndPeriod = 18;
  s.ComparisonBasis = basis;
  s.PercentBasis = "A";
  s.CustomerType = "><";
  s.SalesrepPattern = "???";
  s.TerritoryPattern = "???";
  s.StartShipTo = std::string(6, ' ');
  s.EndShipTo = std::string(6, '~');
  s.SalesOrAll = salesOrAll;
  s.MatrixDetail = "N";
  return s;
}

// Opening and closing the files and the channel is part of each timed pass, and no open file
// carries over to the next. The input holds pointers to the local files and to the selection,
// which outlive the call.
molk::SalesReportOutcome Report(char kind, const molk::ReportSelection& s) {
  customers::OpenCustomerIndex();
  customers::OpenCustomerFile();
  const auto suffix = records::DivisionSuffix::Of("01");
  records::DataFile index = records::OpenInventoryIndex(*suffix, molk::kItemIndexFile, 0);
  records::DataFile items = records::OpenInventoryFile(*suffix, molk::kItemFile, 0);
  records::DataFile lines = records::OpenInventoryBucketFile(molk::kLineFile, 0);
  printer::OpenPortChannel("LPT1:");
  const molk::SalesReportOutcome outcome =
      molk::PrintSalesReportLines({&Tables(), kind, &s, "N", false, &index, records::ReadInventoryIndexHeader(index),
                                   &items, &lines, "000000", Years()});
  printer::CloseChannel();
  files::CloseEveryFile();
  return outcome;
}

// This is the least a report could do with the file: lock, read and unlock each record in file
// order, with nothing decoded.
void RawPass(const std::string& name, int length) {
  const int fd = open((Dir() + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
  // A missing file or a short read ends the run, since a pass that read less would give a baseline
  // that is too fast.
  if (fd < 0) abort();
  std::string record(static_cast<size_t>(length), '\0');
  const off_t size = lseek(fd, 0, SEEK_END);
  // Bytes at the end that do not fill a record are left out. pread takes its own offset, so the
  // lseek to the end does not disturb it.
  for (off_t at = 0; at + length <= size; at += length) {
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = at;
    lock.l_len = length;
    fcntl(fd, F_SETLK, &lock);
    if (pread(fd, record.data(), record.size(), at) != length) abort();
    lock.l_type = F_UNLCK;
    fcntl(fd, F_SETLK, &lock);
    // Keeps the compiler from treating the bytes read as unused.
    benchmark::DoNotOptimize(record.data());
  }
  close(fd);
}

void InventoryFiles() {
  // The lengths must be the record lengths of these files. A different one would change the number
  // of locks and reads and with it the baseline.
  RawPass("INDEX01.RND", 16);
  RawPass("INVENT01.RND", 256);
  RawPass("INBKET.RND", 220);
}
void CustomerFiles() {
  RawPass("ARINDEX.RND", 8);
  RawPass("ARCUSTS.RND", 350);
}

// The figures come from the last pass, which stands for the others because data and selection do
// not change. Zeros here would show that the time measured was that of an empty report.
void Counters(benchmark::State& state, const molk::SalesReportOutcome& o) {
  state.counters["pages"] = o.pages;
  state.counters["selected"] = o.entries;
  state.counters["qualified"] = o.qualified;
}

void BM_Transactions(benchmark::State& state) {
  Generate();
  molk::SalesReportOutcome last;
  for (auto _ : state) last = Report('4', Everything("A", "N"));
  Counters(state, last);
}
// Three passes are fixed for the reports, while the raw loops leave the number to the library.
BENCHMARK(BM_Transactions)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RawTransactionFiles(benchmark::State& state) {
  Generate();
  for (auto _ : state) InventoryFiles();
}
BENCHMARK(BM_RawTransactionFiles)->Unit(benchmark::kMillisecond);

void BM_DetailByInventorySalesOnly(benchmark::State& state) {
  Generate();
  molk::SalesReportOutcome last;
  // "S" brings in the customer index and file, so the raw loop beside it reads those two as well.
  for (auto _ : state) last = Report('3', Everything("S", "N"));
  Counters(state, last);
}
BENCHMARK(BM_DetailByInventorySalesOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RawDetailFiles(benchmark::State& state) {
  Generate();
  for (auto _ : state) {
    InventoryFiles();
    CustomerFiles();
  }
}
BENCHMARK(BM_RawDetailFiles)->Unit(benchmark::kMillisecond);

void BM_Comparison(benchmark::State& state) {
  Generate();
  molk::SalesReportOutcome last;
  for (auto _ : state) last = Report('5', Everything("A", "C"));
  Counters(state, last);
}
BENCHMARK(BM_Comparison)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RawComparisonFiles(benchmark::State& state) {
  Generate();
  for (auto _ : state) {
    CustomerFiles();
    InventoryFiles();
  }
}
BENCHMARK(BM_RawComparisonFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
