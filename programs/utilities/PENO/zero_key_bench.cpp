// Resetting key customer amounts with every answer "Y" over 8,000 and
// 32,000 customers, beside a raw pass over the same files that reads every
// index entry once and reads and writes every customer record.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "programs/utilities/PENO/bench_data_drive.h"
#include "lib/common/shared_common.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "platform/core/bytes.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "programs/utilities/PENO/peno_state.h"
#include "programs/utilities/PENO/zero_key_amounts.h"

namespace {

using namespace hal;

std::string Code(int i) { return "C" + std::to_string(10000 + i); }

struct Files {
  std::string dir, index, customers;
  explicit Files(int count) {
    dir = peno::bench_support::ScratchDataDrive();
    std::vector<customers::testing::Entry> main;
    customers = customers::CustomerFileHeader::Fresh(count, count, "").Encode();
    for (int i = 0; i < count; ++i) {
      main.push_back({Code(i), 2 + i});
      customers::CustomerRecord c = customers::testing::Customer(Code(i));
      c.LedgerChainHead = c.OrderChainHead = c.SalesHistoryRec1 = c.PhoneChainHead = 5;
      customers += c.Encode();
    }
    index = customers::testing::IndexBytes({}, main);
  }
  void Reset() const {
    files::CloseEveryFile();
    std::ofstream(dir + "/ARINDEX.RND", std::ios::binary | std::ios::trunc) << index;
    std::ofstream(dir + "/ARCUSTS.RND", std::ios::binary | std::ios::trunc) << customers;
    customers::OpenCustomerIndex();
    customers::OpenCustomerFile();
  }
};

void BM_ZeroKeyAmountsEveryAnswerY(benchmark::State& state) {
  const Files f(static_cast<int>(state.range(0)));
  peno::Peno().fiscalYears = {"1995", "1996", "1997"};
  peno::ZeroKeyAnswers every;
  every.fill(true);
  for (auto _ : state) {
    state.PauseTiming();
    f.Reset();
    state.ResumeTiming();
    peno::ZeroKeyAmounts(every);
  }
  state.counters["customers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ZeroKeyAmountsEveryAnswerY)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

void BM_RawPassOverIndexAndCustomers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const Files f(count);
  for (auto _ : state) {
    state.PauseTiming();
    f.Reset();
    state.ResumeTiming();
    files::RecordFile& index = files::RecordNumber(customers::kCustomerIndexFile);
    files::RecordFile& file = files::RecordNumber(customers::kCustomerFile);
    file.Lock();
    for (int e = 0; e < count; ++e) {
      const std::string entry = index.Read(202 + e);
      const int record = bytes::GetI16(entry, 6);
      std::string bytes = file.Read(record);
      bytes::PutI16(bytes, 305, 0);
      file.Write(record, bytes);
    }
    file.Unlock();
  }
  state.counters["customers"] = static_cast<double>(count);
}
BENCHMARK(BM_RawPassOverIndexAndCustomers)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
