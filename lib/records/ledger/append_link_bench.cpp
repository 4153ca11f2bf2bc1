// Appending an entry and linking it behind the end of a customer's chain of
// 10 and of 5,000 entries (the walk reads the whole chain); the chain is
// put back between the iterations so that each append meets the same one.
// Reports the records read per append.
#include <benchmark/benchmark.h>

#include "bench/scratch_directory.h"
#include "lib/common/shared_common.h"
#include "lib/records/ledger/ledger_chain.h"
#include "lib/records/posting_io.h"
#include "platform/files/dos_names.h"
#include "tools/datagen/datagen.h"

namespace {

using namespace hal;
using namespace hal::records;

void BM_AppendAndLinkAtTheEndOfAChain(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  const std::string dir = bench::ScratchDirectory();
  datagen::UseDataDirectory(dir);
  datagen::LedgerFixture f;
  f.customers = {datagen::PostingCustomer("ACME"), datagen::PostingCustomer("BAKER")};
  f.chains.resize(2);
  for (int i = 0; i < entries; ++i) {
    // Another customer's entries in between, as in a shared ledger.
    f.chains[0].push_back(datagen::Entry("ACME", std::to_string(100000 + i), 1, 1));
    f.chains[1].push_back(datagen::Entry("BAKER", std::to_string(100000 + i), 1, 1));
  }
  datagen::WriteCustomersAndLedger(f);
  DataFile ledger = OpenLedgerFile(1);
  DataFile customers = OpenPostingCustomerFile(1);
  const int count = LedgerEntryCount(ledger);
  const int lastRecord = 1 + entries;  // ACME's last entry
  const std::string lastBytes = ledger.Read(lastRecord);
  const std::string header = ledger.Read(1);
  const std::string reference = RightAlignedText("999999", 6);
  uint64_t reads = 0;
  for (auto _ : state) {
    ResetPostingIo();
    const InvoiceSearch s = FindInvoiceInChain(ledger, ReadPostingCustomer(customers, 2), reference, "U");
    AppendAndLink(ledger, customers, 2, datagen::Entry("ACME", "999999", 1, 1), s);
    reads += PostingIo().reads;
    state.PauseTiming();
    ledger.Write(lastRecord, lastBytes);
    ledger.Write(1, header);
    state.ResumeTiming();
  }
  state.counters["reads per append"] =
      benchmark::Counter(static_cast<double>(reads), benchmark::Counter::kAvgIterations);
  state.counters["entries"] = count;
  ledger.Close();
  customers.Close();
}
BENCHMARK(BM_AppendAndLinkAtTheEndOfAChain)->ArgName("chain")->Arg(10)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
