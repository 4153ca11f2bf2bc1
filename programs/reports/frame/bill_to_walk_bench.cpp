// The blank first and last bill-to answers over a full customer index: 200
// overflow entries and 32,566 in the main list, whose first and last 2,000
// codes are ship-tos or deleted customers. Beside them the index walker
// alone stepping over the same entries. Each reports the index entries read
// per index entry between the end and the answer (deleted entries included);
// the answers should stay within 1.2 times the walker's figure.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/scratch_directory.h"
#include "lib/common/shared_common.h"
#include "lib/index/index_entry.h"
#include "lib/index/index_records.h"
#include "lib/index/index_walk.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_record.h"
#include "lib/records/customers/customer_walk.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"

namespace {

using namespace hal;

constexpr int kMainCount = 32566;
constexpr int kOverflowCount = 200;
constexpr int kDeadEnds = 2000;  // ship-tos or deleted at each end

std::string Code(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%06d", n % 1000000);
  return text;
}

// Main codes are the even numbers, overflow codes odd ones spread over the
// middle of the range (beyond the dead ends).
struct FullIndex {
  int deadEntries = 0;  // entries the walks pass over at one end
  FullIndex() {
    const std::string dir = bench::ScratchDirectory();
    std::string index;
    std::string data = customers::CustomerFileHeader::Fresh(kMainCount + kOverflowCount, kMainCount, "").Encode();
    std::string header(8, ' ');
    index::EncodeTwoListCounts({kOverflowCount, kMainCount}, header);
    index += header;
    int record = 2;
    auto put = [&](int number, bool deadEnd) {
      const std::string code = Code(number);
      customers::CustomerRecord c;
      c.ShipToCode = code;
      // At the ends: every other one a ship-to, the others deleted.
      const bool deleted = deadEnd && number % 4 == 0;
      c.BillToCode = !deadEnd ? code : deleted ? "*@*@*@" : "ZZZZZZ";
      c.CustomerName = "CUSTOMER " + code;
      index += index::EncodeEntry({code, "", deleted && number % 8 == 0 ? -record : record}, 6, 0);
      data += c.Encode();
      ++record;
    };
    for (int j = 0; j < kOverflowCount; ++j) put(2 * (kDeadEnds + 10 * j) + 1, false);
    for (int i = 0; i < kMainCount; ++i) put(2 * i, i < kDeadEnds || i >= kMainCount - kDeadEnds);
    deadEntries = kDeadEnds;
    std::ofstream(dir + "/ARINDEX.RND", std::ios::binary) << index;
    std::ofstream(dir + "/ARCUSTS.RND", std::ios::binary) << data;
    files::ClearDriveMap();
    files::SetDriveMap('C', dir);
    Common().DataDrive = "C";
    Common().DataPath = "";
    customers::OpenCustomerIndex();
    customers::OpenCustomerFile();
  }
  ~FullIndex() { files::CloseEveryFile(); }
};

FullIndex& Index() {
  static FullIndex index;
  return index;
}

const customers::CustomerWalkRange kWhole{1, 1, {kOverflowCount, kMainCount}};

void Report(benchmark::State& state, uint64_t reads, int stepped) {
  state.counters["index_reads_per_step"] =
      benchmark::Counter(static_cast<double>(reads) / stepped, benchmark::Counter::kAvgIterations);
}

void BM_BlankFirstBillTo(benchmark::State& state) {
  const int stepped = Index().deadEntries + 1;
  uint64_t reads = 0;
  for (auto _ : state) {
    index::ResetReadCount();
    auto found = customers::FirstCustomerWhere(kWhole, customers::IsLiveBillTo);
    reads += index::ReadCount();
    benchmark::DoNotOptimize(found);
    if (!found || found->code != Code(2 * kDeadEnds)) state.SkipWithError("wrong first bill-to");
  }
  Report(state, reads, stepped);
}
BENCHMARK(BM_BlankFirstBillTo)->Unit(benchmark::kMillisecond);

void BM_BlankLastBillTo(benchmark::State& state) {
  const int stepped = Index().deadEntries + 1;
  uint64_t reads = 0;
  for (auto _ : state) {
    index::ResetReadCount();
    auto found = customers::LastCustomerWhere(kWhole, customers::IsLiveBillTo);
    reads += index::ReadCount();
    benchmark::DoNotOptimize(found);
    if (!found || found->code != Code(2 * (kMainCount - kDeadEnds - 1)))
      state.SkipWithError(("wrong last bill-to " + (found ? found->code : std::string("none"))).c_str());
  }
  Report(state, reads, stepped);
}
BENCHMARK(BM_BlankLastBillTo)->Unit(benchmark::kMillisecond);

// The index walker alone from the same end to the same answer, forward and
// backward.
void Walker(benchmark::State& state, bool forward) {
  const int stepped = Index().deadEntries + 1;
  const std::string answer = forward ? Code(2 * kDeadEnds) : Code(2 * (kMainCount - kDeadEnds - 1));
  uint64_t reads = 0;
  for (auto _ : state) {
    index::ResetReadCount();
    bool fromMain = false, fromOverflow = false;
    float mainPosition = forward ? 0 : kMainCount + 1, overflowPosition = forward ? 0 : kOverflowCount + 1;
    int recordNumber = 0;
    std::string key;
    while (key != answer) {
      if (forward)
        IndexNextKey(6, 0, -customers::kCustomerIndexFile, 1, 1, kMainCount, kOverflowCount, fromMain, fromOverflow,
                     mainPosition, overflowPosition, recordNumber, key);
      else
        IndexPrevKey(6, 0, -customers::kCustomerIndexFile, 1, 1, kMainCount, kOverflowCount, fromMain, fromOverflow,
                     mainPosition, overflowPosition, recordNumber, key);
      if (recordNumber == 0) break;
    }
    reads += index::ReadCount();
    benchmark::DoNotOptimize(key);
  }
  Report(state, reads, stepped);
}
void BM_WalkerForward(benchmark::State& state) { Walker(state, true); }
void BM_WalkerBackward(benchmark::State& state) { Walker(state, false); }
BENCHMARK(BM_WalkerForward)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkerBackward)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
