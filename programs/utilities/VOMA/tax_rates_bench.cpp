// VOMA's rewrite over 8,000 and 32,000 customers (every rate changed),
// beside a raw pass over the same files that reads every index entry once
// and reads and writes every customer record.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/customer_pass_files.h"
#include "platform/core/bytes.h"
#include "programs/utilities/VOMA/tax_rates.h"

namespace {

using namespace hal;

// Both statuses are E and both rates are set, 5 for city and 6 for state, so a change with old
// rates 0 rewrites two rates in each record.
bench::CustomerPassFiles Files(int count) {
  return bench::CustomerPassFiles(count, [](customers::CustomerRecord& c) {
    c.CityTaxStatus = c.StateTaxStatus = "E";
    c.CityTaxRate = 5;
    c.StateTaxRate = 6;
  });
}

void BM_ChangeTaxRatesEveryCustomer(benchmark::State& state) {
  const bench::CustomerPassFiles f = Files(static_cast<int>(state.range(0)));
  // The range runs from six blanks to ZZZZZZ and so takes in the codes of the whole file. Old
  // rates 0 match whatever rate is stored, which keeps the number of rewritten records equal to
  // the customer count.
  const voma::TaxRateChange change{"      ", "ZZZZZZ", 0, 0, 7.5f, 8.5f};
  for (auto _ : state) {
    state.PauseTiming();
    // The reset happens while the clock is paused, so the time shown is that of the rewrite alone.
    f.Reset();
    state.ResumeTiming();
    voma::ChangeTaxRates(change, [](const std::string&) {});
  }
  state.counters["customers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ChangeTaxRatesEveryCustomer)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

void BM_RawPassOverIndexAndCustomers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const bench::CustomerPassFiles f = Files(count);
  // Both offsets are looked up once, ahead of the loop, so the timed pass only patches two
  // four-byte floats in each raw record and never decodes one.
  const size_t city = customers::CustomerLayout().FieldNamed("CityTaxRate").offset;
  const size_t stateRate = customers::CustomerLayout().FieldNamed("StateTaxRate").offset;
  for (auto _ : state) {
    state.PauseTiming();
    f.Reset();
    state.ResumeTiming();
    bench::RawCustomerPass(count, [&](std::string& bytes) {
      bytes::PutF32(bytes, city, 7.5f);
      bytes::PutF32(bytes, stateRate, 8.5f);
    });
  }
  state.counters["customers"] = static_cast<double>(count);
}
BENCHMARK(BM_RawPassOverIndexAndCustomers)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
