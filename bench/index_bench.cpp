// Searches and merged walks over a full-size customer index: 200 overflow
// entries and 32,566 in the main list, on a file opened by number as the
// programs open it. Besides the times, each benchmark reports the records
// read per operation: a search of one list reads at most log2(n) + 1
// entries (more only when it steps back over deleted entries), a walk one
// entry per step and list.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/scratch_directory.h"
#include "lib/errors/error_handler.h"
#include "lib/index/index_entry.h"
#include "lib/index/index_records.h"
#include "lib/index/index_search.h"
#include "lib/index/index_walk.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"

namespace {

using namespace hal;

constexpr int kFile = 2;
constexpr int kMainCount = 32566;
constexpr int kOverflowCount = 200;

std::string Code(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%06d", n);
  return text;
}

// Main-list codes are the even numbers, overflow codes odd ones spread over
// the whole range, so that a walk meets the overflow list throughout. Every
// 50th main entry is deleted.
struct FullIndex {
  std::string dir;
  std::vector<std::string> liveCodes;
  std::vector<std::string> absentCodes;

  FullIndex() {
    dir = hal::bench::ScratchDirectory();
    std::string bytes;
    std::string header(8, ' ');
    index::EncodeTwoListCounts({kOverflowCount, kMainCount}, header);
    bytes += header;
    for (int j = 0; j < index::kOverflowListCapacity; ++j) {
      const std::string code = Code(2 * (j * (kMainCount / kOverflowCount)) + 1);
      bytes += index::EncodeEntry({code, "", kMainCount + j + 1}, 6, 0);
      liveCodes.push_back(code);
    }
    for (int i = 0; i < kMainCount; ++i) {
      const bool deleted = i % 50 == 49;
      bytes += index::EncodeEntry({Code(2 * i), "", deleted ? -(i + 1) : i + 1}, 6, 0);
      (deleted ? absentCodes : liveCodes).push_back(Code(2 * i));
      if (i % 97 == 0) absentCodes.push_back(Code(2 * i + 1));
    }
    std::ofstream(dir + "/ARINDEX.RND", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    files::SetDriveMap('C', dir);
    files::OpenRecordNumber(kFile, "C:\\ARINDEX.RND", 8);
  }
  ~FullIndex() { files::CloseEveryFile(); }
};

FullIndex& Index() {
  static FullIndex index;
  return index;
}

// A two-list look-up as the programs do it: main list, then overflow list.
void LookUp(const std::string& code, bool& found, int& recordNumber) {
  int position = 0;
  IndexBinarySearch(6, 0, kMainCount, -kFile, code, found, position, recordNumber);
  if (!found)
    IndexBinarySearch(6, 0, kOverflowCount, kFile, code, found, position, recordNumber);
}

void ReportReads(benchmark::State& state, uint64_t reads, uint64_t operations, uint64_t most) {
  state.counters["reads_per_op"] =
      static_cast<double>(reads) / static_cast<double>(operations ? operations : 1);
  state.counters["most_reads"] = static_cast<double>(most);
  state.counters["log2_main_plus_1"] = std::floor(std::log2(kMainCount)) + 1;
}

void BM_SearchMainList(benchmark::State& state) {
  FullIndex& index = Index();
  std::mt19937 random(5);
  uint64_t reads = 0, operations = 0, most = 0;
  for (auto _ : state) {
    const std::string& code = index.liveCodes[random() % index.liveCodes.size()];
    bool found = false;
    int position = 0, recordNumber = 0;
    index::ResetReadCount();
    IndexBinarySearch(6, 0, kMainCount, -kFile, code, found, position, recordNumber);
    benchmark::DoNotOptimize(recordNumber);
    reads += index::ReadCount();
    most = std::max<uint64_t>(most, index::ReadCount());
    ++operations;
  }
  ReportReads(state, reads, operations, most);
}
BENCHMARK(BM_SearchMainList);

void BM_LookUpPresent(benchmark::State& state) {
  FullIndex& index = Index();
  std::mt19937 random(6);
  uint64_t reads = 0, operations = 0, most = 0;
  for (auto _ : state) {
    const std::string& code = index.liveCodes[random() % index.liveCodes.size()];
    bool found = false;
    int recordNumber = 0;
    index::ResetReadCount();
    LookUp(code, found, recordNumber);
    benchmark::DoNotOptimize(recordNumber);
    reads += index::ReadCount();
    most = std::max<uint64_t>(most, index::ReadCount());
    ++operations;
  }
  ReportReads(state, reads, operations, most);
}
BENCHMARK(BM_LookUpPresent);

// Absent and deleted codes search both lists and step back in each.
void BM_LookUpAbsent(benchmark::State& state) {
  FullIndex& index = Index();
  std::mt19937 random(7);
  uint64_t reads = 0, operations = 0, most = 0;
  for (auto _ : state) {
    const std::string& code = index.absentCodes[random() % index.absentCodes.size()];
    bool found = false;
    int recordNumber = 0;
    index::ResetReadCount();
    LookUp(code, found, recordNumber);
    benchmark::DoNotOptimize(found);
    reads += index::ReadCount();
    most = std::max<uint64_t>(most, index::ReadCount());
    ++operations;
  }
  ReportReads(state, reads, operations, most);
}
BENCHMARK(BM_LookUpAbsent);

// A whole walk of both lists per iteration; reads are reported per step.
void Walk(benchmark::State& state, bool forward, int overflowCount) {
  Index();
  uint64_t reads = 0, steps = 0;
  for (auto _ : state) {
    float mainPosition = forward ? 0.0f : kMainCount + 1.0f;
    float overflowPosition = forward ? 0.0f : static_cast<float>(overflowCount + 1);
    std::string key;
    index::ResetReadCount();
    for (;;) {
      bool fromMain = false, fromOverflow = false;
      int recordNumber = 0;
      (forward ? IndexNextKey : IndexPrevKey)(6, 0, -kFile, 1, 1, kMainCount, overflowCount,
                                               fromMain, fromOverflow, mainPosition,
                                               overflowPosition, recordNumber, key);
      ++steps;
      if (recordNumber == 0 && key.empty()) break;
    }
    reads += index::ReadCount();
  }
  state.counters["reads_per_step"] = static_cast<double>(reads) / static_cast<double>(steps);
  state.counters["steps_per_walk"] =
      static_cast<double>(steps) / static_cast<double>(state.iterations());
}

// While both lists have entries left, each step reads the next entry of
// both (the one not returned is read again at the next step); the main
// list walked alone reads one entry per step.
void BM_WalkForward(benchmark::State& state) { Walk(state, true, kOverflowCount); }
void BM_WalkBackward(benchmark::State& state) { Walk(state, false, kOverflowCount); }
void BM_WalkMainListAlone(benchmark::State& state) { Walk(state, true, 0); }
BENCHMARK(BM_WalkForward)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkBackward)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkMainListAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
