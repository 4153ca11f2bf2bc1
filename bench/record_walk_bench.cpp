// Walks every record of a 32,767-record file of 350-byte records (the size
// of a full customer file) through the record layer, beside a raw pread loop
// and a raw pread loop with the short lock pair that every unlocked read
// takes. The record layer should cost little more than the last.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <string>

#include "bench/scratch_directory.h"
#include "platform/files/dos_names.h"
#include "platform/files/record_file.h"
#include "platform/files/share_locks.h"

namespace {

constexpr int kRecords = 32767;
constexpr int kLength = 350;

// The walked file, made once per run of the program.
const std::string& WalkFile() {
  static const std::string path = [] {
    const std::string dir = hal::bench::ScratchDirectory();
    hal::files::SetDriveMap('C', dir);
    std::string p = dir + "/ARCUSTS.RND";
    int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::string record(kLength, 'c');
    for (int n = 0; n < kRecords; ++n)
      if (pwrite(fd, record.data(), record.size(), static_cast<off_t>(n) * kLength) != kLength) abort();
    close(fd);
    return p;
  }();
  return path;
}

void RecordLayerWalk(benchmark::State& state) {
  WalkFile();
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
  int fd = open(WalkFile().c_str(), O_RDWR | O_CLOEXEC);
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
  int fd = open(WalkFile().c_str(), O_RDWR | O_CLOEXEC);
  char record[kLength];
  for (auto _ : state) {
    for (int n = 0; n < kRecords; ++n) {
      off_t at = static_cast<off_t>(n) * kLength;
      struct flock fl {};
      fl.l_type = F_RDLCK;
      fl.l_whence = SEEK_SET;
      fl.l_start = at;
      fl.l_len = kLength;
      if (fcntl(fd, F_OFD_SETLK, &fl) != 0) abort();
      if (pread(fd, record, kLength, at) != kLength) abort();
      fl.l_type = F_UNLCK;
      fcntl(fd, F_OFD_SETLK, &fl);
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
