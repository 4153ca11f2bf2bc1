// PostEntry through its dialog (scripted keys): mode "S" with a bank, and
// mode "P" with 10 work lines, beside the raw writes of the same records
// into the same files under the same five locks with the same number of
// durable flushes; each with the flushes made durable and without. Reports
// the writes and flushes per posting and the postings per second. Every
// posting's invoice sorts in front of the chain, so that each posting walks
// the same distance.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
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
#include "lib/records/lock_order.h"
#include "lib/records/profit/profit_record.h"
#include "lib/records/sales_history/sales_history.h"
#include "lib/records/posting_io.h"
#include "lib/records/posting_work/posting_work_files.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"
#include "programs/posting/HIXE/post_entry.h"
#include "programs/posting/HIXE/posting_dialog_keys.h"
#include "tools/datagen/datagen.h"

namespace {

using namespace hal;

// The customers the stations post for, in ARCUSTS records 2 onward.
const std::vector<std::string> kCustomers = {"ACME", "BETA", "CEDAR", "DELTA"};

// Fresh data files for each benchmark run: the small general ledger and
// the customers, each with an empty chain, and nothing posted yet (no
// station has files open meanwhile).
void WriteFixture() {
  const std::string directory = bench::ScratchDirectory();
  for (const auto& entry : std::filesystem::directory_iterator(directory)) std::filesystem::remove(entry.path());
  datagen::UseDataDirectory(directory);
  datagen::WriteGeneralLedger(datagen::SmallGeneralLedger());
  datagen::LedgerFixture f;
  for (const std::string& code : kCustomers) {
    f.customers.push_back(datagen::PostingCustomer(code));
    f.chains.emplace_back();
  }
  datagen::WriteCustomersAndLedger(f);
}

// One station: its open files and work files, and the dialog's answers. It
// posts for customer `station` of kCustomers; each posting's invoice sorts
// in front of that customer's chain, so that each posting walks the same
// distance.
struct Station {
  std::optional<records::DataFile> customers, ledger, index, accounts, budget;
  records::SpecialAccounts specials;
  std::unique_ptr<records::PostingWorkFiles> work;
  hixe::Messages messages = std::vector<std::string>(45);
  hixe::PostingDialogKeys keys;
  int customer = 0;
  int invoice = 999999;  // counts down

  explicit Station(int station) : customer(station) {
    Common().WaitSeconds = 0;
    customers.emplace(records::OpenPostingCustomerFile(1));
    ledger.emplace(records::OpenLedgerFile(1));
    index.emplace(records::OpenGlIndexFile(1));
    accounts.emplace(records::OpenGlAccountFile(1));
    budget.emplace(records::OpenGlBudgetFile(1));
    records::DataFile special = records::OpenSpecialAccountFile(1);
    specials = records::ReadSpecialAccounts(special);
    special.Close();
    work = records::PostingWorkFiles::Create("000" + std::to_string(station + 1));
    messages[23] = "Post to A/R in division [  ], profit center [  ].";
    messages[32] = "Post to Bank in division [  ], profit center [  ].";
    messages[19] = "Post this entry (y/n)?";
    keyboard::SetKeySource(&keys);
  }
  ~Station() {
    keyboard::SetKeySource(nullptr);
    work->CloseAndDelete();
  }
  Station(const Station&) = delete;
  Station& operator=(const Station&) = delete;

  // Whether the posting ran (not refused, not cancelled).
  bool Post(const char* mode, const std::vector<records::GlWorkLine>& grid) {
    PostingHandOff h = testing::SamplePostingHandOff(kCustomers[static_cast<size_t>(customer)], customer + 2);
    h.BankCount = 1;
    h.BankList = {"", "100100Bank - chequing account", "", ""};
    h.ArControlAccount = "110000";
    h.EntryMode = mode;
    return hixe::PostEntry({*customers, *ledger, *index, *accounts, *budget, *work, specials}, messages,
                           {std::to_string(invoice--), "Deposit", {grid}}, h) &&
           h.PostCustomerCode == std::string(6, ' ');
  }
};
double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<records::GlWorkLine> TenLines() {
  std::vector<records::GlWorkLine> lines;
  for (int i = 0; i < 10; ++i) lines.push_back(records::GlWorkLine::Make(i % 2 ? "400100" : "400200",
                                                                         std::string(30, ' '), "0101", 25, 'C'));
  return lines;
}

void Run(benchmark::State& state, const char* mode, const std::vector<records::GlWorkLine>& grid) {
  WriteFixture();
  Station s(0);
  records::SetDurableFlushesForMeasurement(state.range(0) != 0);
  records::ResetPostingIo();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (!s.Post(mode, grid)) {
      state.SkipWithError("a posting did not run");
      break;
    }
  }
  const double seconds = SecondsSince(start);
  records::SetDurableFlushesForMeasurement(true);
  const double n = static_cast<double>(state.iterations());
  state.counters["flushes"] = static_cast<double>(records::PostingIo().flushes) / n;
  state.counters["writes"] = static_cast<double>(records::PostingIo().writes) / n;
  state.counters["postings/s"] = n / seconds;
}

// The records one posting writes, written raw where PostEntry writes them:
// two receivables work lines and two ledger entries (each with the count and the chain head, made
// durable), the profit record and its count (durable), in mode "P" the
// customer's sales history of two years (each locked, written, closed),
// the work lines, then the transaction file's header and for
// each line the line, the last entry's number, the count (durable), the link
// from the account's previous line and the budget record; the customer and
// budget files made durable last.
struct RawPosting {
  std::string entry = datagen::Entry("ACME", "1", 1, 100).Encode();
  std::string header = std::string(103, ' ');
  std::string customer = datagen::PostingCustomer("ACME").Encode();
  std::string profitRecord = records::ProfitRecord{}.Encode();
  std::string sales = records::SalesHistoryRecord{}.Encode();
  records::PaymentWorkLine paymentLine;
  std::string workLine = records::GlWorkLine::Make("400100", "", "0101", 25, 'C').Encode();
  std::string line = records::GlBucketRecord{}.Encode();
  std::string budgetRecord = records::GlBudgetRecord{}.Encode();
  std::string bucketHeader = records::GlBucketHeader{}.Encode();
  uint64_t writes = 0, flushes = 0;

  void Write(files::RecordFile& f, int64_t record, const std::string& bytes) {
    f.Write(record, bytes);
    ++writes;
  }
  void Flush(files::RecordFile& f, bool durable) {
    if (durable) f.Flush();
    ++flushes;
  }

  void Post(Station& s, int glLines, bool withSales, bool durable) {
    records::DataFile bucketFile = records::OpenGlBucketFile("14", 1);
    records::DataFile profitFile = records::OpenProfitFile("14", 1);
    records::HeldLocks held = records::TakeLocks(
        {s.budget->Target(), bucketFile.Target(), s.customers->Target(), s.ledger->Target(), profitFile.Target()});
    files::RecordFile& ledger = s.ledger->Records();
    files::RecordFile& customers = s.customers->Records();
    const int64_t n = ledger.RecordCount() + 1;
    for (int i = 0; i < 2; ++i) {
      s.work->WritePaymentLine(i + 1, paymentLine);
      Write(ledger, n + i, entry);
      Write(ledger, 1, records::WithStoredCount(header, static_cast<int>(n + i) - 1, records::kLedgerRecordLength));
      Flush(ledger, durable);
      Write(customers, 2, customer);
    }
    files::RecordFile& profit = profitFile.Records();
    Write(profit, profit.RecordCount() + 1, profitRecord);
    Write(profit, 1, profitRecord);
    Flush(profit, durable);
    if (withSales) {
      for (const char* suffix : {"97", "98"}) {
        records::DataFile year = records::OpenSalesFile(suffix, 1);
        records::WithLocks({year.Target()}, [&] { Write(year.Records(), 2, sales); });
        year.Close();
      }
    }
    for (int i = 1; i <= glLines; ++i) s.work->WriteGlLine(i, records::GlWorkLine::Decode(workLine));
    files::RecordFile& bucket = bucketFile.Records();
    Write(bucket, 1, bucketHeader);
    for (int i = 0; i < glLines; ++i) {
      const int64_t at = bucket.RecordCount() + 1;
      Write(bucket, at, line);
      Write(ledger, n + 1, entry);
      Write(bucket, 1, bucketHeader);
      Flush(bucket, durable);
      Write(bucket, at > 2 ? at - 1 : 2, line);
      Write(s.budget->Records(), 2 + i, budgetRecord);
    }
    Flush(customers, durable);
    Flush(s.budget->Records(), durable);
    held.Release();
    profitFile.Close();
    bucketFile.Close();
  }
};

void Raw(benchmark::State& state, int glLines, bool withSales) {
  WriteFixture();
  Station s(0);
  RawPosting raw;
  const bool durable = state.range(0) != 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) raw.Post(s, glLines, withSales, durable);
  const double seconds = SecondsSince(start);
  const double n = static_cast<double>(state.iterations());
  state.counters["flushes"] = static_cast<double>(raw.flushes) / n;
  state.counters["writes"] = static_cast<double>(raw.writes) / n;
  state.counters["postings/s"] = n / seconds;
}

void BM_PostEntryModeS(benchmark::State& state) { Run(state, "S", {}); }
void BM_RawWritesModeS(benchmark::State& state) { Raw(state, 1, false); }
void BM_PostEntryModeP10(benchmark::State& state) { Run(state, "P", TenLines()); }
void BM_RawWritesModeP10(benchmark::State& state) { Raw(state, 11, true); }

// Four stations posting at once, each for its own customer, mode "P" with
// the 10 work lines: every iteration forks the four, each posts
// kStationPostings times through PostEntry, and waits for all of them. The
// time is the clock on the wall from the first fork to the last exit.
constexpr int kStations = 4;
constexpr int kStationPostings = 25;

void BM_FourStationsPostingAtOnce(benchmark::State& state) {
  // Only the fixture here: each station opens its own files, so that its
  // locks are its own.
  WriteFixture();
  static int round = 0;
  double seconds = 0;
  for (auto _ : state) {
    ++round;
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> children;
    for (int station = 0; station < kStations; ++station) {
      const pid_t pid = fork();
      if (pid == 0) {
        int status = 0;
        try {
          Station st(station);
          st.invoice = 999999 - round * kStationPostings;
          for (int i = 0; i < kStationPostings && status == 0; ++i) status = st.Post("P", TenLines()) ? 0 : 1;
        } catch (...) {
          status = 1;
        }
        _exit(status);
      }
      children.push_back(pid);
    }
    bool failed = false;
    for (const pid_t pid : children) {
      int status = 0;
      failed |= waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    const double elapsed = SecondsSince(start);
    state.SetIterationTime(elapsed);
    seconds += elapsed;
    if (failed) {
      state.SkipWithError("a station's postings failed");
      break;
    }
  }
  state.counters["postings/s"] = static_cast<double>(state.iterations()) * kStations * kStationPostings / seconds;
}

BENCHMARK(BM_FourStationsPostingAtOnce)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostEntryModeS)->ArgName("durable")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawWritesModeS)->ArgName("durable")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PostEntryModeP10)->ArgName("durable")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawWritesModeP10)->ArgName("durable")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
