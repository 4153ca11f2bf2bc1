// The run sort of 32,766 entries of 16 bytes through its work file, beside
// writing the same records to a file and reading them back raw.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/work_files/work_files.h"
#include "platform/files/files_test_support.h"
#include "programs/reports/shared/run_sort.h"
#include "programs/reports/shared/sort_run_file.h"

namespace {

using namespace hal;

// With batches of 300 this makes 109 runs and leaves 66 entries in the last batch.
constexpr int kEntries = 32766;

std::vector<std::string> Entries() {
  // The fixed seed gives both benchmarks the same entries each time.
  std::mt19937 random(7);
  std::vector<std::string> entries;
  for (int n = 1; n <= kEntries; ++n) {
    // Adding 100000000 to a number below 900000000 keeps the key at nine digits.
    std::string e = std::to_string(100000000 + random() % 900000000);  // a key of nine
    e.push_back(static_cast<char>(n & 0xff));
    e.push_back(static_cast<char>(n >> 8));
    entries.push_back(e);
  }
  return entries;
}

void BM_RunSortAndMerge(benchmark::State& state) {
  files::testing::ScratchDrive drive;
  Common().DataPath = "\\";
  const std::vector<std::string> entries = Entries();
  int64_t taken = 0;
  for (auto _ : state) {
    // The file and the sort are made anew in each pass, so creating and removing the run file is
    // part of the time measured.
    reports::SortRunFile file("142507", 8, 16, 1);
    reports::RunSort sort({300, 9, 16}, file);
    for (const std::string& e : entries) sort.Add(e);
    sort.TakeInOrder([&](std::string_view e) {
      // Each entry is touched and the sum is handed over after the loop, so the reading cannot be
      // dropped as unused.
      taken += e[0];
      return true;
    });
  }
  benchmark::DoNotOptimize(taken);
  state.counters["entries"] = kEntries;
}
BENCHMARK(BM_RunSortAndMerge)->Unit(benchmark::kMillisecond);

void BM_RawWriteAndReadOfTheSameRecords(benchmark::State& state) {
  files::testing::ScratchDrive drive;
  Common().DataPath = "\\";
  const std::vector<std::string> entries = Entries();
  int64_t taken = 0;
  for (auto _ : state) {
    auto file = files::RecordFile::CreateNew("C:\\RAW.RND", 16);
    std::string record(16, ' ');
    for (size_t i = 0; i < entries.size(); ++i) {
      // Only the first 11 bytes change. The five blanks behind them stay, which gives the same
      // 16-byte records as the sort writes.
      record.replace(0, entries[i].size(), entries[i]);
      file->Write(static_cast<int64_t>(i) + 1, record);
    }
    for (int64_t r = 1; r <= kEntries; ++r) {
      file->ReadInto(r, record);
      taken += record[0];
    }
    // The file must be gone before the next pass creates it again.
    file->CloseAndDelete();
  }
  benchmark::DoNotOptimize(taken);
  state.counters["entries"] = kEntries;
}
BENCHMARK(BM_RawWriteAndReadOfTheSameRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
