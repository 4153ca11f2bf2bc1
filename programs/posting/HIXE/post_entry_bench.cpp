// PostEntry through its dialog (scripted keys): mode "S" with a bank, and
// mode "P" with 10 work lines, each with durable flushes and without.
// Reports the flushes per posting, to be set beside the raw writes of the
// same records in posting_writes_bench.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <optional>

#include "bench/scratch_directory.h"
#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/hand_over/posting_hand_off_test_support.h"
#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/ledger/posting_customer.h"
#include "lib/records/posting_io.h"
#include "lib/records/posting_work/posting_work_files.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"
#include "programs/posting/HIXE/post_entry.h"
#include "tools/datagen/datagen.h"

namespace {

using namespace hal;

// The dialog's answers for each posting: the four picks and Y.
class DialogKeys : public keyboard::KeySource {
 public:
  std::optional<std::string> Poll(int waitMs) override {
    if (waitMs <= keyboard::kPollKeyWaitMs) return std::nullopt;
    static const std::vector<std::string> script = {"0", "1", "\r", "0", "2", "\r",
                                                    "0", "1", "\r", "0", "1", "\r", "Y"};
    if (at_ == script.size()) at_ = 0;
    return script[at_++];
  }
  size_t at_ = 0;
};

struct Setup {
  std::optional<records::DataFile> customers, ledger, index, accounts, budget;
  records::SpecialAccounts specials;
  std::unique_ptr<records::PostingWorkFiles> work;
  hixe::Messages messages = std::vector<std::string>(45);
  DialogKeys keys;
  int invoice = 100000;

  Setup() {
    datagen::UseDataDirectory(bench::ScratchDirectory());
    Common().WaitSeconds = 0;
    datagen::WriteGeneralLedger(datagen::SmallGeneralLedger());
    datagen::LedgerFixture f;
    f.customers = {datagen::PostingCustomer("ACME")};
    f.chains.emplace_back();
    datagen::WriteCustomersAndLedger(f);
    customers.emplace(records::OpenPostingCustomerFile(1));
    ledger.emplace(records::OpenLedgerFile(1));
    index.emplace(records::OpenGlIndexFile(1));
    accounts.emplace(records::OpenGlAccountFile(1));
    budget.emplace(records::OpenGlBudgetFile(1));
    records::DataFile special = records::OpenSpecialAccountFile(1);
    specials = records::ReadSpecialAccounts(special);
    special.Close();
    work = records::PostingWorkFiles::Create("0001");
    messages[23] = "Post to A/R in division [  ], profit center [  ].";
    messages[32] = "Post to Bank in division [  ], profit center [  ].";
    messages[19] = "Post this entry (y/n)?";
    keyboard::SetKeySource(&keys);
  }

  void Post(const char* mode, const std::vector<records::GlWorkLine>& grid) {
    PostingHandOff h = testing::SamplePostingHandOff("ACME", 2);
    h.BankCount = 1;
    h.BankList = {"", "100100Bank - chequing account", "", ""};
    h.ArControlAccount = "110000";
    h.EntryMode = mode;
    hixe::PostEntry({*customers, *ledger, *index, *accounts, *budget, *work, specials}, messages,
                    {std::to_string(invoice++), "Deposit", {grid}}, h);
  }
};

Setup& Files() {
  static Setup setup;
  return setup;
}

std::vector<records::GlWorkLine> TenLines() {
  std::vector<records::GlWorkLine> lines;
  for (int i = 0; i < 10; ++i) lines.push_back(records::GlWorkLine::Make(i % 2 ? "400100" : "400200",
                                                                         std::string(30, ' '), "0101", 25, 'C'));
  return lines;
}

void Run(benchmark::State& state, const char* mode, const std::vector<records::GlWorkLine>& grid) {
  Setup& s = Files();
  records::SetDurableFlushesForMeasurement(state.range(0) != 0);
  records::ResetPostingIo();
  for (auto _ : state) s.Post(mode, grid);
  records::SetDurableFlushesForMeasurement(true);
  const double n = static_cast<double>(state.iterations());
  state.counters["flushes"] = static_cast<double>(records::PostingIo().flushes) / n;
  state.counters["writes"] = static_cast<double>(records::PostingIo().writes) / n;
  state.counters["postings/s"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
}

void BM_PostEntryModeS(benchmark::State& state) { Run(state, "S", {}); }
void BM_PostEntryModeP10(benchmark::State& state) { Run(state, "P", TenLines()); }

BENCHMARK(BM_PostEntryModeS)->ArgName("durable")->Arg(1)->Arg(0);
BENCHMARK(BM_PostEntryModeP10)->ArgName("durable")->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
