// PostToGeneralLedger of 111 work lines over 111 accounts into a GLBKET of
// 10,000 lines: the time per line, with the lines' flushes durable and not.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/scratch_directory.h"
#include "lib/common/shared_common.h"
#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/general_ledger/post_to_gl.h"
#include "lib/records/ledger/posting_customer.h"
#include "lib/records/posting_io.h"
#include "platform/files/dos_names.h"
#include "tools/datagen/datagen.h"

namespace {

using namespace hal;
using namespace hal::records;

constexpr int kLoc = 1;
constexpr int kLines = 111;

// The scratch files, the work lines and the posting are made once, before the timed loop, and
// every iteration posts the same lines again. GLBKET therefore starts at 10,000 lines and grows as
// the iterations go on.
void BM_PostToGeneralLedger(benchmark::State& state) {
  const std::string dir = bench::ScratchDirectory();
  datagen::UseDataDirectory(dir);
  const datagen::GeneralLedgerSet set = datagen::GeneralLedgerWithAccounts(kLines);
  const datagen::WrittenGeneralLedger written = datagen::WriteGeneralLedger(set);
  datagen::WriteGlBucket(set, written, "14", 14, 10000);
  datagen::LedgerFixture f;
  f.customers = {datagen::PostingCustomer("ACME")};
  f.chains = {{datagen::Entry("ACME", "1001", 1, 10)}};
  datagen::WriteCustomersAndLedger(f);
  GlFiles gl = GlFiles::Open("14", kLoc);
  DataFile ledger = OpenLedgerFile(kLoc), customers = OpenPostingCustomerFile(kLoc);
  auto work = PostingWorkFiles::Create("0002");
  int line = 0;
  for (const datagen::GlAccountSpec& a : set.accounts) {
    // Work lines must be numbered from 1 without gaps, so the number moves on only for an account
    // that is used. The amount equals the line number, D on odd and C on even lines: with all 111
    // lines made, D comes to 3136 and C to 3080.
    if (a.subAccounts.empty() || line == kLines) continue;
    ++line;
    work->WriteGlLine(line, GlWorkLine::Make(a.account, "ACME   inv   1001", "0101", line, line % 2 ? 'D' : 'C'));
  }
  work->SetGlLineCount(line);
  GlPosting p;
  // Must agree with the "14" under which the bucket was written and the files were opened.
  p.period = 14;
  p.postingDate = "970210";
  p.customerCode = "ACME  ";
  p.customerRecord = 2;
  p.currencyCode = "U";
  p.bankAccount = "100100";
  p.lastLedgerEntry = 2;
  // The setting outlives this function, so it is put back to durable after the loop and before the
  // next argument runs.
  SetDurableFlushesForMeasurement(state.range(0) != 0);
  for (auto _ : state) PostToGeneralLedger({gl.budget, gl.bucket, gl.index, gl.accounts, customers, ledger, *work}, p);
  SetDurableFlushesForMeasurement(true);
  // The invariant rate multiplies the lines by the iterations and divides by the time; the
  // inversion turns lines per second into seconds per line. 111 lines in 2.22 ms show as 20
  // microseconds.
  state.counters["per line"] = benchmark::Counter(line, benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
  work.reset();
  gl.Close();
  ledger.Close();
  customers.Close();
}
BENCHMARK(BM_PostToGeneralLedger)->ArgName("durable")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
