// Walks an item's chain and a customer's chain of 10,000 INBKET lines each
// through the records layer (WalkLineChain: the read under the error
// handler's Guard with its short lock pair, and the decode of every line),
// beside a raw pread loop with the same lock pair over the same records in
// the same order, following the same pointers. The walk should stay within
// 1.3 times the raw loop.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/raw_locked_read.h"
#include "bench/scratch_directory.h"
#include "lib/common/shared_common.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/core/bytes.h"
#include "platform/files/dos_names.h"
#include "platform/files/record_file.h"

namespace {

using hal::records::InventoryBucketRecord;
using hal::records::LineChain;

constexpr int kLines = 10000;
constexpr int kLength = hal::records::kInventoryBucketLength;
constexpr int kFirst = 2, kLast = kLines + 1;
constexpr size_t kNextItem = 203, kNextCustomer = 207;

// INBKET with one item's lines in file order and the customer's chain of
// the same lines running back from the last one.
const std::string& LineFile() {
  static const std::string path = [] {
    const std::string dir = hal::bench::ScratchDirectory();
    hal::files::SetDriveMap('C', dir);
    hal::Common().DataDrive = "C";
    hal::Common().DataPath = "";
    auto file = hal::files::RecordFile::Open("C:INBKET.RND", kLength);
    file->Write(1, hal::records::InventoryBucketHeader{kLines, std::string(216, ' ')}.Encode());
    for (int r = kFirst; r <= kLast; ++r) {
      InventoryBucketRecord line;
      line.ItemCode = "BOLT";
      line.Division = "01";
      line.LineKind = 1;
      line.SourceCode = "IV";
      line.CustomerCode = "ACME";
      line.LineCustomerName = "Acme Hardware Supplies";
      line.LineDate = "960315";
      line.Quantity = -2;
      line.UnitPrice = 1.25;
      line.LineDescription = "Hex bolt 10 mm, zinc plated";
      line.MatrixAttribute1 = "LARGE";
      line.NextItemLine = r < kLast ? r + 1 : 0;
      line.NextCustomerLine = r > kFirst ? r - 1 : 0;
      file->Write(r, line.Encode());
    }
    file->Close();
    return dir + "/INBKET.RND";
  }();
  return path;
}

void LineChainWalk(benchmark::State& state) {
  LineFile();
  const LineChain chain = state.range(0) == 0 ? LineChain::kItem : LineChain::kCustomer;
  hal::records::DataFile lines = hal::records::OpenInventoryBucketFile(7, 0);
  for (auto _ : state) {
    double quantity = 0;
    int walked = 0;
    hal::records::WalkLineChain(lines, chain == LineChain::kItem ? kFirst : kLast, chain,
                                [&](int, const InventoryBucketRecord& line) {
                                  quantity += line.Quantity;
                                  ++walked;
                                  return true;
                                });
    if (walked != kLines) abort();
    benchmark::DoNotOptimize(quantity);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

void RawChainPreadWithLockPair(benchmark::State& state) {
  const int fd = open(LineFile().c_str(), O_RDWR | O_CLOEXEC);
  const bool byItem = state.range(0) == 0;
  char record[kLength];
  for (auto _ : state) {
    double quantity = 0;
    int walked = 0;
    for (int r = byItem ? kFirst : kLast; r > 0; ++walked) {
      hal::bench::PreadWithLockPair(fd, record, kLength, static_cast<off_t>(r - 1) * kLength);
      const std::string_view bytes(record, kLength);
      quantity += hal::bytes::GetF32(bytes, 60);
      r = hal::bytes::GetI32(bytes, byItem ? kNextItem : kNextCustomer);
    }
    if (walked != kLines) abort();
    benchmark::DoNotOptimize(quantity);
  }
  close(fd);
  state.SetItemsProcessed(state.iterations() * kLines);
}

BENCHMARK(RawChainPreadWithLockPair)->Arg(0)->Arg(1)->ArgName("customer")->Unit(benchmark::kMillisecond);
BENCHMARK(LineChainWalk)->Arg(0)->Arg(1)->ArgName("customer")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
