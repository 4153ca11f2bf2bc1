// The code change's scan of the files it patches, beside a raw read of the
// same files record by record, and the sort of the new index on its own:
// an index of n entries, n customers and ledger entries, 36 GLBKET files of
// 20,000 lines and an INBKET of 100,000 lines at full size (n = 32,000), a
// quarter of the lines at n = 8,000. The old code is one customer's, so the
// scan finds a few records and rewrites them in the first run only.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/sorting/file_heap_sort.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"
#include "programs/utilities/PENO/bench_data_drive.h"
#include "programs/utilities/PENO/code_patch.h"

namespace {

using namespace hal;

std::string Code(int i) { return "C" + std::to_string(10000 + i); }

// `records` records of `length` bytes behind a header counting them in
// `countBytes` bytes, each with customer codes at `codes` and `tag` at
// `tagAt` (for the journal and source conditions).
void WriteFile(const std::string& path, int length, int countBytes, int records, const std::vector<size_t>& codes,
               size_t tagAt = 0, const char* tag = "") {
  std::string file(static_cast<size_t>(length), ' ');
  if (countBytes == 4) bytes::PutI32(file, 0, records);
  else bytes::PutI16(file, 0, records);
  file.reserve(static_cast<size_t>(length) * static_cast<size_t>(records + 1));
  for (int r = 0; r < records; ++r) {
    std::string record(static_cast<size_t>(length), '.');
    for (size_t at : codes) record.replace(at, 6, Code(r % 32000));
    if (*tag) record.replace(tagAt, 2, tag);
    file += record;
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << file;
}

struct Installation {
  std::string dir;
  int customers = 0;
  explicit Installation(int n) : customers(n) {
    dir = peno::bench_support::ScratchDataDrive();
    const int lines = n == 32000 ? 20000 : 5000;
    std::vector<customers::testing::Entry> main;
    std::string file = customers::CustomerFileHeader::Fresh(n, n, "").Encode();
    for (int i = 0; i < n; ++i) {
      main.push_back({Code(i), 2 + i});
      file += customers::testing::Customer(Code(i)).Encode();
    }
    std::ofstream(dir + "/ARCUSTS.RND", std::ios::binary | std::ios::trunc) << file;
    std::ofstream(dir + "/ARINDEX.RND", std::ios::binary | std::ios::trunc) << customers::testing::IndexBytes({}, main);
    WriteFile(dir + "/ARBKET.RND", 103, 2, n, {0, 6});
    for (int p = 1; p <= 36; ++p) {
      const std::string suffix = (p < 10 ? "0" : "") + std::to_string(p);
      WriteFile(dir + "/GLBKET" + suffix + ".RND", 160, 4, lines, {62, 68}, 74, "SJ");
    }
    WriteFile(dir + "/INBKET.RND", 220, 4, lines * 5, {18}, 16, "IV");
  }
};

// One installation at a time in the program's scratch directory, written
// again when a benchmark asks for the other size.
const Installation& Files(int n) {
  static std::unique_ptr<Installation> current;
  if (!current || current->customers != n) {
    files::CloseEveryFile();
    current.reset();
    current = std::make_unique<Installation>(n);
  }
  return *current;
}

void BM_ScanOfThePatchedFiles(benchmark::State& state) {
  Files(static_cast<int>(state.range(0)));
  customers::OpenCustomerFile();
  const std::vector<peno::PatchedFile> table = peno::PatchedFiles({"96", "97", "98"});
  int64_t records = 0;
  for (auto _ : state) {
    for (const peno::PatchedFile& file : table)
      peno::PatchCustomerCode(file, Code(17), Code(17).replace(0, 1, "Z"), [&](int64_t) { ++records; });
  }
  state.counters["records_per_run"] = static_cast<double>(records) / static_cast<double>(state.iterations());
  files::CloseEveryFile();
}
BENCHMARK(BM_ScanOfThePatchedFiles)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

void BM_RawReadOfTheSameFiles(benchmark::State& state) {
  Files(static_cast<int>(state.range(0)));
  std::vector<std::pair<std::string, int>> names = {{"ARCUSTS", 350}, {"ARBKET", 103}, {"INBKET", 220}};
  for (int p = 1; p <= 36; ++p) names.push_back({"GLBKET" + std::string(p < 10 ? "0" : "") + std::to_string(p), 160});
  int64_t records = 0;
  std::string bytes;
  for (auto _ : state) {
    for (const auto& [name, length] : names) {
      files::RecordFile& f = files::OpenRecordNumber(30, "C:" + name + ".RND", length);
      const int64_t n = f.RecordCount();
      for (int64_t r = 2; r <= n; ++r) {
        f.ReadInto(r, bytes);
        ++records;
      }
      files::CloseNumber(30);
    }
  }
  state.counters["records_per_run"] = static_cast<double>(records) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RawReadOfTheSameFiles)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

// The new index's sort: the n entries in ARINDEX.NEW by their code.
void BM_IndexSort(benchmark::State& state) {
  const Installation& f = Files(static_cast<int>(state.range(0)));
  std::string entries;
  for (int i = f.customers - 1; i >= 0; --i) {
    std::string e = Code(i) + "  ";
    bytes::PutI16(e, 6, 2 + i);
    entries += e;
  }
  for (auto _ : state) {
    state.PauseTiming();
    files::CloseNumber(7);
    std::ofstream(f.dir + "/ARINDEX.NEW", std::ios::binary | std::ios::trunc) << entries;
    files::OpenRecordNumber(7, "C:ARINDEX.NEW", 8);
    state.ResumeTiming();
    int number = 7;
    sorting::FileHeapSort(1, 6, f.customers, number, 8);
  }
  files::CloseNumber(7);
  state.counters["entries"] = f.customers;
}
BENCHMARK(BM_IndexSort)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
