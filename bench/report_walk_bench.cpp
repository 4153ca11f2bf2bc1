// A report's walk over a 32,767-record file of 350-byte records (a full
// customer file) through the records layer's read-only walk, beside a raw
// pread loop of the same blocks. The walk should cost within 1.5 times the
// raw loop.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <new>
#include <string>

#include "bench/full_customer_file.h"
#include "lib/records/record_walk.h"

namespace {

constexpr int kRecords = hal::bench::kFullFileRecords;
constexpr int kLength = hal::bench::kCustomerRecordLength;
constexpr hal::records::FileSpec kWalked{"ARCUSTS", kLength, hal::records::LockRank::kCustomers};

struct Customer {
  std::string Code;
  double Balance = 0;
};
const hal::records::Layout<Customer>& CustomerLayout() {
  static const hal::records::Layout<Customer> layout(
      kLength, {{"Code", 0, 6, hal::records::FieldKind::kText, &Customer::Code},
                {"Balance", 200, 8, hal::records::FieldKind::kDouble, &Customer::Balance}});
  return layout;
}

void RawBlockPread(benchmark::State& state) {
  int fd = open(hal::bench::FullCustomerFile().c_str(), O_RDONLY | O_CLOEXEC);
  // Aligned as the walk's buffer is, so that both copies cost the same.
  constexpr std::align_val_t kAlignment{64};
  const size_t size = static_cast<size_t>(hal::records::kWalkBlockRecords) * kLength;
  char* block = static_cast<char*>(::operator new[](size, kAlignment));
  for (auto _ : state) {
    for (int first = 0; first < kRecords; first += hal::records::kWalkBlockRecords) {
      const int count = std::min(hal::records::kWalkBlockRecords, kRecords - first);
      const auto bytes = static_cast<size_t>(count) * kLength;
      if (pread(fd, block, bytes, static_cast<off_t>(first) * kLength) != static_cast<ssize_t>(bytes)) abort();
      for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(block + static_cast<size_t>(i) * kLength);
    }
  }
  ::operator delete[](block, kAlignment);
  close(fd);
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void ReportWalk(benchmark::State& state) {
  hal::bench::FullCustomerFile();
  auto file = hal::records::ReportFile::Open(kWalked, "C:ARCUSTS.RND", 0);
  for (auto _ : state) {
    hal::records::RecordWalk walk = file.Walk(1, kRecords);
    while (const hal::records::ReadOnlyRecord* r = walk.Next()) benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// The same walk, each record's customer code read from it by field.
void ReportWalkReadingAField(benchmark::State& state) {
  hal::bench::FullCustomerFile();
  auto file = hal::records::ReportFile::Open(kWalked, "C:ARCUSTS.RND", 0);
  for (auto _ : state) {
    hal::records::RecordWalk walk = file.Walk(1, kRecords);
    while (const hal::records::ReadOnlyRecord* r = walk.Next())
      benchmark::DoNotOptimize(r->Number(CustomerLayout(), "Balance"));
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

BENCHMARK(RawBlockPread)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportWalkReadingAField)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
