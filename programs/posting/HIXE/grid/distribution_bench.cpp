// The distribution grid's file work: a grid filled to 111 lines, every
// stored line rewriting the general-ledger work file (WriteDistribution),
// beside raw writes of the same work-line records, as many as it makes;
// both report the time per stored line (items are stored lines). Then the
// posting of those 111 lines, with the data files small and large.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "bench/scratch_directory.h"
#include "lib/common/shared_common.h"
#include "lib/hand_over/posting_hand_off_test_support.h"
#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/ledger/posting_customer.h"
#include "lib/records/posting_io.h"
#include "lib/records/posting_work/posting_work_files.h"
#include "platform/files/record_file.h"
#include "platform/keyboard/keyboard.h"
#include "programs/posting/HIXE/grid/distribution_line.h"
#include "programs/posting/HIXE/grid/write_distribution.h"
#include "programs/posting/HIXE/post_entry.h"
#include "programs/posting/HIXE/posting_dialog_keys.h"
#include "tools/datagen/datagen.h"

namespace {

using namespace hal;

constexpr int kLines = 111;

std::vector<std::string> GridLines() {
  std::vector<std::string> lines;
  for (int i = 1; i <= kLines; ++i) {
    hixe::grid::DistributionLine l;
    l.account = i % 2 ? "400100" : "400200";
    l.description = "Sales";
    l.division = "01";
    l.profitCentre = "01";
    l.amount = i;
    l.side = "C";
    lines.push_back(l.Encode());
  }
  return lines;
}

struct Grid {
  records::SpecialAccounts specials;
  std::unique_ptr<records::PostingWorkFiles> work;
  std::vector<std::string> lines = GridLines();
  hixe::grid::DistributionContext context;

  Grid() {
    datagen::UseDataDirectory(bench::ScratchDirectory());
    datagen::WriteGeneralLedger(datagen::SmallGeneralLedger());
    records::DataFile special = records::OpenSpecialAccountFile(1);
    specials = records::ReadSpecialAccounts(special);
    special.Close();
    work = records::PostingWorkFiles::Create("0001");
    context = {'P', kLines * (kLines + 1) / 2.0, "ACME  ", "  2005", "Deposit", &specials};
  }
};

Grid& TheGrid() {
  static Grid grid;
  return grid;
}

// Line k stored: the lines 1 to k figured and written.
void BM_GridStoresEveryLine(benchmark::State& state) {
  Grid& g = TheGrid();
  for (auto _ : state) {
    for (int k = 1; k <= kLines; ++k) {
      const std::vector<std::string> upTo(g.lines.begin(), g.lines.begin() + k);
      benchmark::DoNotOptimize(hixe::grid::WriteDistribution(upTo, g.context, *g.work, "########.##"));
    }
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

// The same records written as they are, 1 to k after each line k.
void BM_RawWorkLineWrites(benchmark::State& state) {
  Grid& g = TheGrid();
  const hixe::grid::DistributionTotals all = hixe::grid::FigureDistributionGrid(g.lines, g.context);
  std::vector<std::string> records;
  for (const records::GlWorkLine& l : all.workLines) records.push_back(l.Encode());
  // Locked whole, as the work file is for the whole run.
  auto file = files::RecordFile::Open("C:RAWGL.NEW", records::kGlWorkLineLength);
  file->Lock();
  for (auto _ : state) {
    for (int k = 1; k <= kLines; ++k) {
      for (int j = 1; j <= k; ++j) file->Write(j, records[static_cast<size_t>(j - 1)]);
    }
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

BENCHMARK(BM_GridStoresEveryLine);
BENCHMARK(BM_RawWorkLineWrites);

// The posting of the 111 lines; range 0 the small data files, 1 large ones
// (2,000 more accounts, 20,000 transaction lines in the period, 2,000
// entries in the customer's chain).
struct Posting {
  std::optional<records::DataFile> customers, ledger, index, accounts, budget;
  records::SpecialAccounts specials;
  std::unique_ptr<records::PostingWorkFiles> work;
  std::vector<records::GlWorkLine> lines;
  hixe::Messages messages = std::vector<std::string>(45);
  hixe::PostingDialogKeys keys;
  int invoice = 100000;

  explicit Posting(bool large) {
    datagen::UseDataDirectory(bench::ScratchDirectory());
    Common().WaitSeconds = 0;
    const datagen::GeneralLedgerSet set = datagen::GeneralLedgerWithAccounts(large ? 2000 : 0);
    const datagen::WrittenGeneralLedger written = datagen::WriteGeneralLedger(set);
    datagen::WriteGlBucket(set, written, "14", 14, large ? 20000 : 0);
    datagen::LedgerFixture f;
    f.customers = {datagen::PostingCustomer("ACME")};
    f.chains.emplace_back();
    for (int i = 0; large && i < 2000; ++i) f.chains[0].push_back(datagen::Entry("ACME", std::to_string(i + 1), 1, 10));
    datagen::WriteCustomersAndLedger(f);
    customers.emplace(records::OpenPostingCustomerFile(1));
    ledger.emplace(records::OpenLedgerFile(1));
    index.emplace(records::OpenGlIndexFile(1));
    accounts.emplace(records::OpenGlAccountFile(1));
    budget.emplace(records::OpenGlBudgetFile(1));
    records::DataFile special = records::OpenSpecialAccountFile(1);
    specials = records::ReadSpecialAccounts(special);
    special.Close();
    work = records::PostingWorkFiles::Create("0002");
    Grid& g = TheGrid();
    lines = hixe::grid::FigureDistributionGrid(g.lines, g.context).workLines;
    messages[23] = "Post to A/R in division [  ], profit center [  ].";
    messages[32] = "Post to Bank in division [  ], profit center [  ].";
    messages[19] = "Post this entry (y/n)?";
  }

  void Post() {
    PostingHandOff h = hal::testing::SamplePostingHandOff("ACME", 2);
    h.BankCount = 1;
    h.BankList = {"", "100100Bank - chequing account", "", ""};
    h.ArControlAccount = "110000";
    h.PostAmount = kLines * (kLines + 1) / 2.0;
    keyboard::SetKeySource(&keys);
    hixe::PostEntry({*customers, *ledger, *index, *accounts, *budget, *work, specials}, messages,
                    {std::to_string(invoice++), "Deposit", {lines}}, h);
  }
};

void BM_PostTheGrid(benchmark::State& state) {
  static std::unique_ptr<Posting> files;
  files.reset();
  files = std::make_unique<Posting>(state.range(0) != 0);
  Posting& p = *files;
  records::ResetPostingIo();
  for (auto _ : state) p.Post();
  const double n = static_cast<double>(state.iterations());
  state.counters["flushes"] = static_cast<double>(records::PostingIo().flushes) / n;
  state.counters["postings/s"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_PostTheGrid)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
