// Resetting key customer amounts with every answer "Y" over 8,000 and
// 32,000 customers, beside a raw pass over the same files that reads every
// index entry once and reads and writes every customer record.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/customer_pass_files.h"
#include "platform/core/bytes.h"
#include "programs/utilities/PENO/peno_state.h"
#include "programs/utilities/PENO/zero_key_amounts.h"

namespace {

using namespace hal;

bench::CustomerPassFiles Files(int count) {
  return bench::CustomerPassFiles(count, [](customers::CustomerRecord& c) {
    c.LedgerChainHead = c.OrderChainHead = c.SalesHistoryRec1 = c.PhoneChainHead = 5;
  });
}

void BM_ZeroKeyAmountsEveryAnswerY(benchmark::State& state) {
  const bench::CustomerPassFiles f = Files(static_cast<int>(state.range(0)));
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
  const bench::CustomerPassFiles f = Files(count);
  for (auto _ : state) {
    state.PauseTiming();
    f.Reset();
    state.ResumeTiming();
    bench::RawCustomerPass(count, [](std::string& bytes) { bytes::PutI16(bytes, 305, 0); });
  }
  state.counters["customers"] = static_cast<double>(count);
}
BENCHMARK(BM_RawPassOverIndexAndCustomers)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
