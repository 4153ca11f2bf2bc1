// The invoice prompt's check of a number against the customer's chain
// (a number not on file walks the whole chain), over chains of 10, 1,000
// and 30,000 entries, beside a raw sequential read of the same records
// under a lock and unlock of the customer file and the ledger. The two
// figures of one chain length are meant to stay within 1.3x of each other.
#include <benchmark/benchmark.h>

#include "bench/scratch_directory.h"
#include "lib/records/ledger/ledger_chain.h"
#include "lib/records/ledger/posting_customer.h"
#include "tools/datagen/datagen.h"

namespace {

using namespace hal;
using namespace hal::records;

void WriteChain(int entries) {
  datagen::UseDataDirectory(bench::ScratchDirectory());
  datagen::LedgerFixture f;
  f.customers = {datagen::PostingCustomer("ACME")};
  f.chains.resize(1);
  for (int i = 0; i < entries; ++i) f.chains[0].push_back(datagen::Entry("ACME", std::to_string(100000 + i), 1, 1));
  datagen::WriteCustomersAndLedger(f);
}

void BM_InvoiceCheckOverTheChain(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  WriteChain(entries);
  DataFile ledger = OpenLedgerFile(1);
  DataFile customers = OpenPostingCustomerFile(1);
  const CustomerRecord customer = ReadPostingCustomer(customers, 2);
  const std::string reference = RightAlignedText("999999", 6);
  for (auto _ : state) {
    customers.Records().Lock();
    ledger.Records().Lock();
    const InvoiceSearch s = FindInvoiceInChain(ledger, customer, reference, "U");
    ledger.Records().Unlock();
    customers.Records().Unlock();
    benchmark::DoNotOptimize(s.found);
  }
  state.counters["entries"] = entries;
  ledger.Close();
  customers.Close();
}
BENCHMARK(BM_InvoiceCheckOverTheChain)->ArgName("chain")->Arg(10)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);

void BM_SequentialReadWithTheLockPair(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  WriteChain(entries);
  DataFile ledger = OpenLedgerFile(1);
  DataFile customers = OpenPostingCustomerFile(1);
  for (auto _ : state) {
    customers.Records().Lock();
    ledger.Records().Lock();
    size_t bytes = 0;
    for (int r = 2; r <= entries + 1; ++r) bytes += ledger.Read(r).size();
    ledger.Records().Unlock();
    customers.Records().Unlock();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["entries"] = entries;
  ledger.Close();
  customers.Close();
}
BENCHMARK(BM_SequentialReadWithTheLockPair)->ArgName("chain")->Arg(10)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
