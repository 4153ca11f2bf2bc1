// Walks every record of a 32,767-record file of 350-byte records (the size
// of a full customer file) through the record layer, beside a raw pread loop
// and a raw pread loop with the short lock pair that every unlocked read
// takes. The record layer should cost little more than the last.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <string>

#include "bench/full_customer_file.h"
#include "bench/raw_locked_read.h"
#include "platform/files/record_file.h"
#include "platform/files/share_locks.h"

namespace {

constexpr int kRecords = hal::bench::kFullFileRecords;
constexpr int kLength = hal::bench::kCustomerRecordLength;

void RecordLayerWalk(benchmark::State& state) {
  hal::bench::FullCustomerFile();
  auto file = hal::files::RecordFile::Open("ARCUSTS.RND", kLength);
  std::string record;
  for (auto _ : state) {
    for (int n = 1; n <= kRecords; ++n) {
      file->ReadInto(n, record);
      benchmark::DoNotOptimize(record.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void RawPread(benchmark::State& state) {
  int fd = open(hal::bench::FullCustomerFile().c_str(), O_RDWR | O_CLOEXEC);
  char record[kLength];
  for (auto _ : state) {
    for (int n = 0; n < kRecords; ++n) {
      if (pread(fd, record, kLength, static_cast<off_t>(n) * kLength) != kLength) abort();
      benchmark::DoNotOptimize(record);
    }
  }
  close(fd);
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void RawPreadWithLockPair(benchmark::State& state) {
  int fd = open(hal::bench::FullCustomerFile().c_str(), O_RDWR | O_CLOEXEC);
  char record[kLength];
  for (auto _ : state) {
    for (int n = 0; n < kRecords; ++n) {
      hal::bench::PreadWithLockPair(fd, record, kLength, static_cast<off_t>(n) * kLength);
      benchmark::DoNotOptimize(record);
    }
  }
  close(fd);
  state.SetItemsProcessed(state.iterations() * kRecords);
}

BENCHMARK(RawPread)->Unit(benchmark::kMillisecond);
BENCHMARK(RawPreadWithLockPair)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordLayerWalk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
