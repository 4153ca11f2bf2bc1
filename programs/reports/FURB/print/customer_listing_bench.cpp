// The customer listing over a generated set at the 2-byte limit of record
// numbers (32,766 customers: over 100 runs in ZIP order), each listing
// beside a raw pread loop with a read-lock pair around every record of the
// files it reads: detailed in ZIP and in bill-to order beside ARINDEX and
// ARCUSTS (within 5 times), with the no-activity test beside the three
// ARSALE files too (within 4 times), summarized with historical sales over
// 250,000 inventory lines beside INBKET too (within 3 times). Each listing
// gives its work-file reads per sort entry, which should be 1.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/raw_locked_read.h"
#include "bench/scratch_directory.h"
#include "lib/catalogue/catalogue.h"
#include "programs/reports/frame/source_catalogue_tables.h"
#include "lib/common/shared_common.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "platform/printer/port_targets.h"
#include "platform/printer/print_channel.h"
#include "programs/reports/FURB/print/customer_listing.h"
#include "programs/reports/frame/code_table_lists.h"
#include "programs/reports/frame/frame_values.h"
#include "tools/datagen/inventory_data.h"
#include "tools/datagen/receivables_data.h"

namespace {

using namespace hal;

std::string Dir() {
  static const std::string dir = bench::ScratchDirectory();
  return dir;
}

const reports::CatalogueTables& Tables() {
  static const reports::CatalogueTables tables = reports::SourceCatalogueTables("FURB");
  return tables;
}

// A fiscal year of 19yy, period p ending on the 28th of month p.
std::string Year(const std::string& yy) {
  std::string row = "@";
  for (int p = 1; p <= 12; ++p) row += yy + (p < 10 ? "0" : "") + std::to_string(p) + "28";
  return row;
}

void UseDataDirectory() {
  files::CloseEveryFile();
  files::ClearDriveMap();
  files::SetDriveMap('C', Dir());
  Common() = SharedCommon{};
  Common().DataDrive = "C";
  Common().DataPath = "";
  Common().Today = "970615";
  Common().TodayPeriod = 18;
  Common().KeepSalesHistory = "Y";
  Common().CompanyName = "Benchmark Trading";
  Common().FiscalYear1 = Year(datagen::kReceivablesYears[0]);
  Common().FiscalYear2 = Year(datagen::kReceivablesYears[1]);
  Common().FiscalYear3 = Year(datagen::kReceivablesYears[2]);
  printer::ClearPortTargets();
  printer::SetPortTarget("LPT1", *printer::ParsePortTarget("file /dev/null"));
}

void Generate() {
  static bool done = false;
  UseDataDirectory();
  if (done) return;
  datagen::ReceivablesSpec spec;
  spec.customers = datagen::kMostDataRecords;
  spec.postings = datagen::kMostDataRecords;
  spec.overflowEntries = 200;
  datagen::WriteReceivablesSet(spec);
  files::CloseEveryFile();
  datagen::InventorySet inventory;
  inventory.lines = 250000;
  inventory.fiscalYears = {Common().FiscalYear1, Common().FiscalYear2, Common().FiscalYear3};
  datagen::WriteInventory(inventory);
  files::CloseEveryFile();
  done = true;
}

enum class Run { kDetailedZip, kDetailedBillTo, kNoActivity, kSummarizedSales };

furb::ListingSelection Selection(Run run) {
  furb::ListingSelection s;
  s.firstBillTo = "      ";
  s.lastBillTo = "~~~~~~";
  s.territoryFilter = s.typeFilter = s.termsFilter = s.salesrepFilter = s.currencyFilter = "><";
  s.sortOrder = run == Run::kDetailedBillTo || run == Run::kNoActivity ? furb::ListingSortOrder::kBillTo
                                                                       : furb::ListingSortOrder::kZip;
  s.sortKeyLength = s.sortOrder == furb::ListingSortOrder::kZip ? 20 : 0;
  s.summarizedListing = run == Run::kSummarizedSales;
  s.noActivityOnly = run == Run::kNoActivity;
  s.noActivityMonths = 12;
  s.firstColumnLabel = "Ship to    ";
  s.secondColumnLabel = "Bill to";
  return s;
}

furb::SummaryColumns SalesColumns() {
  furb::SummaryColumns cols;
  cols.rows = {{}, {"Ship To Code", 6, "Code", 1, true, 1}, {"Customer Name", 30, "Customer Name", 3, true, 2},
               {"Historical Sales", 7, "Sales", 23, true, 3}};
  cols.pageWidth = 80;
  cols.narrowPage = true;
  cols.chosenCount = 3;
  cols.columnAtOrder = {0, 1, 2, 3};
  cols.columnStart = {0, 1, 10, 43};
  cols.salesHistoryStartDate = "960101";
  return cols;
}

void BM_Listing(benchmark::State& state) {
  Generate();
  const Run run = static_cast<Run>(state.range(0));
  const furb::ListingSelection s = Selection(run);
  const furb::SummaryColumns columns = SalesColumns();
  reports::CodeTableLists lists;
  furb::FurbFiles files;
  furb::CustomerListingCounts counts;
  for (auto _ : state) {
    files = furb::FurbFiles{};
    files::CloseEveryFile();
    furb::OpenFurbFiles(Common(), files);
    printer::OpenPortChannel("LPT1:");
    counts = furb::PrintCustomerListingLines({&Tables(), &s, &columns, &lists, &files, "101010"});
    printer::CloseChannel();
  }
  state.counters["customers_printed"] = counts.customersPrinted;
  state.counters["runs"] = counts.runs;
  if (counts.entries > 0) {
    // Runs are read back by the merge; the batch left in memory is not.
    const double inRuns = static_cast<double>(counts.runs) * furb::kSortBatch;
    state.counters["work_file_reads_per_entry"] = static_cast<double>(counts.workFileReads) / inRuns;
  }
}
BENCHMARK(BM_Listing)
    ->Arg(static_cast<int>(Run::kDetailedZip))
    ->Arg(static_cast<int>(Run::kDetailedBillTo))
    ->Arg(static_cast<int>(Run::kNoActivity))
    ->Arg(static_cast<int>(Run::kSummarizedSales))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Every record of the file read raw, under the layer's lock pair.
void RawPass(const std::string& name, int length) {
  const int fd = open((Dir() + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  std::string record(static_cast<size_t>(length), '\0');
  const off_t size = lseek(fd, 0, SEEK_END);
  for (off_t at = 0; at + length <= size; at += length) {
    bench::PreadWithLockPair(fd, record.data(), length, at);
    benchmark::DoNotOptimize(record.data());
  }
  close(fd);
}

// 0: ARINDEX and ARCUSTS; 1: with the three ARSALE files; 2: with INBKET.
void BM_RawPassWithLockPairs(benchmark::State& state) {
  Generate();
  for (auto _ : state) {
    RawPass("ARINDEX.RND", 8);
    RawPass("ARCUSTS.RND", 350);
    if (state.range(0) == 1)
      for (const char* year : datagen::kReceivablesYears) RawPass(std::string("ARSALE") + year + ".RND", 220);
    if (state.range(0) == 2) RawPass("INBKET.RND", 220);
  }
}
BENCHMARK(BM_RawPassWithLockPairs)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
