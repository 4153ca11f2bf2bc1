// TANE's invoice search over an ARPROF of 32,766 profit records (the match
// in the last), beside a raw read of every record under one lock pair.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/scratch_directory.h"
#include "lib/common/shared_common.h"
#include "platform/core/bytes.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "programs/utilities/TANE/margin_adjustment.h"

namespace {

using namespace hal;

// Together with the header record this gives record numbers 1 to 32767, the largest a signed
// 16-bit number holds.
constexpr int kRecords = 32766;

// The static's initializer runs once per process, so both benchmarks read the same file and the
// cost of writing it stays outside their timed loops.
void MakeProfitFile() {
  static const bool made = [] {
    const std::string dir = bench::ScratchDirectory();
    files::ClearDriveMap();
    files::SetDriveMap('C', dir);
    files::SetCurrentDrive('C');
    Common().DataDrive = "C";
    Common().WaitSeconds = 60;
    // The header fills one whole record, so invoice i lands in record i + 2, and its first two
    // bytes carry the count.
    std::string header(records::kProfitRecordLength, ' ');
    bytes::PutI16(header, 0, kRecords);
    std::ofstream out(dir + "/ARPROF01.RND", std::ios::binary | std::ios::trunc);
    out << header;
    records::ProfitRecord r;
    r.BillToCode = "ACME  ";
    r.InvoiceDate = "240115";
    // Customer and date are the same in all records, so the search gets past the customer test
    // each time and is decided by the invoice number, 100000 to 132765.
    for (int i = 0; i < kRecords; ++i) {
      r.InvoiceNumber = std::to_string(100000 + i).substr(0, 6);
      out << r.Encode();
    }
    return true;
  }();
  (void)made;
}

void BM_FindInvoiceInTheLastRecord(benchmark::State& state) {
  MakeProfitFile();
  records::DataFile profit = records::OpenProfitFile("01", 1);
  const std::string last = std::to_string(100000 + kRecords - 1);
  for (auto _ : state) {
    const auto found = tane::FindInvoice(profit, "ACME  ", last, "240115");
    // The last invoice is in record 32767, one past the count, because the header takes record 1.
    if (!found || found->recordNumber != kRecords + 1) state.SkipWithError("not found");
  }
  profit.Close();
}
BENCHMARK(BM_FindInvoiceInTheLastRecord)->Unit(benchmark::kMillisecond);

// Gives the cost of the reads and one lock alone; what FindInvoice takes beyond it is comparing,
// guarding and decoding.
void BM_RawReadUnderOneLockPair(benchmark::State& state) {
  MakeProfitFile();
  records::DataFile profit = records::OpenProfitFile("01", 1);
  files::RecordFile& file = profit.Records();
  std::string record;
  for (auto _ : state) {
    file.Lock();
    // The same record numbers as FindInvoice visits, read into one reused string.
    for (int n = 2; n <= kRecords + 1; ++n) file.ReadInto(n, record);
    file.Unlock();
    benchmark::DoNotOptimize(record);
  }
  profit.Close();
}
BENCHMARK(BM_RawReadUnderOneLockPair)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
