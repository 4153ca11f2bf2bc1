// Finding a customer by code in a full customer index (32,566 entries in the
// main list and 200 in the overflow list), the full merge of that index, and
// beside it a raw copy of the same index file. Reports the records read per
// lookup.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/scratch_directory.h"
#include "lib/common/shared_common.h"
#include "lib/index/index_records.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/index_merge.h"

namespace {

using namespace hal::customers;
using hal::customers::testing::Entry;

// The two lists together make 32,766 customers. With the header in record 1 the last of them lies
// in record 32,767, the highest number a signed two-byte record number can hold.
constexpr int kMain = 32566;
constexpr int kOverflow = 200;

// Adding 10000 keeps each number at five digits, so text order equals number order. The largest
// argument here is 2 * 32565 = 65130, which gives C75130, exactly six characters.
std::string Code(int i) { return "C" + std::to_string(10000 + i); }

struct FullIndex {
  std::string dir;
  std::string indexBytes;
  std::vector<std::string> codes;
  FullIndex() {
    dir = hal::bench::ScratchDirectory();
    hal::files::ClearDriveMap();
    hal::files::SetDriveMap('C', dir);
    hal::files::SetCurrentDrive('C');
    hal::Common().DataDrive = "C";
    hal::Common().WaitSeconds = 60;
    // Main-list codes take the even numbers, overflow codes odd ones among them.
    std::vector<Entry> main, overflow;
    for (int i = 0; i < kMain; ++i) main.push_back({Code(2 * i), 2 + i});
    // Steps of 200 spread the overflow codes from C10001 to C49801 through the main list's range.
    // Their records follow the main list's, 32568 to 32767.
    for (int i = 0; i < kOverflow; ++i) overflow.push_back({Code(2 * i * 100 + 1), 2 + kMain + i});
    for (const auto* list : {&main, &overflow})
      for (const Entry& e : *list) codes.push_back(e.code);
    indexBytes = hal::customers::testing::IndexBytes(overflow, main);
    std::string customers = CustomerFileHeader::Fresh(kMain + kOverflow, kMain + kOverflow, "").Encode();
    // One header and 32,766 blank customer records, so the file is as long as its header's count
    // says.
    customers.resize(static_cast<size_t>(kMain + kOverflow + 1) * kCustomerRecordLength, ' ');
    std::ofstream(dir + "/ARCUSTS.RND", std::ios::binary) << customers;
    Reset();
  }
  // Puts the unmerged index back and reopens both files. The files are closed first, so that no
  // open file still refers to the contents being replaced.
  void Reset() const {
    hal::files::CloseEveryFile();
    std::ofstream(dir + "/ARINDEX.RND", std::ios::binary | std::ios::trunc) << indexBytes;
    OpenCustomerIndex();
    OpenCustomerFile();
  }
};

FullIndex& Index() {
  // Built on first use and shared by the three benchmarks, so each of them calls Reset before
  // relying on the index's contents.
  static FullIndex index;
  return index;
}

void BM_FindByCode(benchmark::State& state) {
  FullIndex& f = Index();
  f.Reset();
  size_t i = 0;
  // Counted from here, so that the reads made while opening the files in Reset stay out of the
  // figure.
  hal::index::ResetReadCount();
  int64_t lookups = 0;
  for (auto _ : state) {
    IndexFind found = FindShipTo(f.codes[i]);
    benchmark::DoNotOptimize(found);
    // 7919 shares no factor with the 32,766 codes, so the stride visits each code once before it
    // repeats and mixes both lists.
    i = (i + 7919) % f.codes.size();
    ++lookups;
  }
  state.counters["reads_per_lookup"] =
      static_cast<double>(hal::index::ReadCount()) / static_cast<double>(lookups);
}
BENCHMARK(BM_FindByCode);

void BM_FullMerge(benchmark::State& state) {
  FullIndex& f = Index();
  for (auto _ : state) {
    state.PauseTiming();
    // A merge changes the index, so each iteration needs the full overflow list again; the rebuild
    // stays outside the timed part.
    f.Reset();
    state.ResumeTiming();
    MergeResult r = ShuffleIndices("");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FullMerge)->Unit(benchmark::kMillisecond);

void BM_RawCopyOfTheIndexFile(benchmark::State& state) {
  FullIndex& f = Index();
  f.Reset();
  const std::string from = f.dir + "/ARINDEX.RND";
  const std::string to = f.dir + "/COPY.RND";
  for (auto _ : state) {
    // The copy exists from the second iteration on, and without overwrite_existing copy_file would
    // report an error.
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    // Append mode opens the finished copy without truncating it.
    std::ofstream(to, std::ios::app).flush();
  }
}
BENCHMARK(BM_RawCopyOfTheIndexFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
