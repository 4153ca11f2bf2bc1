// RUMB's salesrep commission list of 320 salesreps, printed to a file with
// the terminal started on a pseudo-terminal (so that the list's check of
// the keyboard before each entry is the terminal's own), against writing
// the same lines alone. Both report the time per entry.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/shared_common.h"
#include "lib/printing/report_channel.h"
#include "platform/files/dos_names.h"
#include "platform/printer/print_channel.h"
#include "platform/runtime/print_using.h"
#include "platform/screen/terminal.h"
#include "programs/setup/RUMB/code_table_lists.h"
#include "programs/setup/RUMB/rumb_state.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/counted_table.h"

namespace {

using namespace hal;

constexpr int kSalesreps = 320;

// The code is n as three digits, so 7 gives "007". The four-byte buffer holds those and the
// terminating zero, which keeps n within 0 to 999.
records::SalesrepRecord Rep(int n) {
  char code[4];
  std::snprintf(code, sizeof code, "%03d", n);
  records::SalesrepRecord r;
  r.SalesrepCode = code;
  r.SalesrepName = std::string("Salesrep ") + code;
  r.CommissionType = "2";
  r.ProductLine = "???";
  r.BaseCommission = 5;
  r.Commission1 = 4;
  r.Discount1 = 10;
  return r;
}

// A data drive with ARSALREP, RUMB's texts, and the terminal on a
// pseudo-terminal whose output is read away.
struct ListSetting {
  std::string dir;
  int master = -1, slave = -1;
  std::atomic<bool> done{false};
  std::thread reader;
  ListSetting() {
    char dirTemplate[] = "/tmp/hal_rumb_bench_XXXXXX";
    dir = mkdtemp(dirTemplate);
    // A blank record carrying the stored count comes first; the 320 encoded salesreps follow it.
    std::string file(static_cast<size_t>(records::kSalesrepRecordLength), ' ');
    file = records::WithStoredCount(file, kSalesreps, records::kSalesrepRecordLength);
    for (int i = 0; i < kSalesreps; ++i) file += Rep(i).Encode();
    std::ofstream(dir + "/ARSALREP.RND", std::ios::binary) << file;
    // Drive C is mapped to the temporary directory and made current, so a name without a drive,
    // such as LIST.REP, lands there and is removed with it.
    files::ClearDriveMap();
    files::SetDriveMap('C', dir);
    files::SetCurrentDrive('C');
    Common() = SharedCommon{};
    Common().PageLength = 66;
    rumb::Rumb().texts = rumb::LoadRumbTexts(
        catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/RUMB0702", rumb::RumbSections()));
    struct winsize ws {};
    ws.ws_row = 25;
    ws.ws_col = 80;
    openpty(&master, &slave, nullptr, nullptr, &ws);
    terminal::Options options;
    options.inputFd = options.outputFd = slave;
    options.termType = "xterm-256color";
    terminal::Start(options);
    // The master side has to be read all the time: once the pseudo-terminal's buffer is full,
    // writes to the slave block and the list would stand still. The 20 ms limit on poll brings the
    // loop back to look at done even when no output arrives.
    reader = std::thread([this] {
      char buffer[4096];
      while (!done) {
        struct pollfd pfd {master, POLLIN, 0};
        if (poll(&pfd, 1, 20) > 0 && read(master, buffer, sizeof buffer) <= 0) break;
      }
    });
  }
  ~ListSetting() {
    // The terminal stops while the reader still runs, so what it writes on the way out is drained.
    // The thread is joined before the descriptors close, because it polls master until then.
    terminal::Stop();
    done = true;
    reader.join();
    close(slave);
    close(master);
    std::filesystem::remove_all(dir);
  }
};

ListSetting& Setting() {
  // Built on the first call and shared by both benchmarks, so the terminal is started once; the
  // destructor runs at program exit.
  static ListSetting setting;
  return setting;
}

void PerEntry(benchmark::State& state) {
  // The two flags together give seconds per entry: 320 times the iterations, divided by the time,
  // then inverted. An iteration of 3.2 ms shows as 10 microseconds.
  state.counters["time_per_entry"] =
      benchmark::Counter(kSalesreps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The list as RUMB prints it: heading, progress on row 24, Escape looked
// for before every entry.
void BM_SalesrepCommissionList(benchmark::State& state) {
  // Called ahead of the loop so that the set-up is not timed.
  Setting();
  for (auto _ : state) {
    printer::OpenFileChannel("LIST.REP");
    rumb::WriteSalesrepCommissionList("???");
    printing::CloseReportChannel();
  }
  PerEntry(state);
}
BENCHMARK(BM_SalesrepCommissionList)->Unit(benchmark::kMillisecond);

// The same entries' lines written alone.
void BM_SalesrepLinesAlone(benchmark::State& state) {
  Setting();
  // Values fill the fields in order: three texts and four amounts in line1, one text and four
  // amounts in line2.
  const std::string line1 = "\\ \\  \\                       \\       \\ \\ ####.## ####.## ####.## ####.##";
  const std::string line2 = "     \\                          \\                 ###.##  ###.##  ###.##  ###.##";
  std::vector<records::SalesrepRecord> reps;
  for (int i = 0; i < kSalesreps; ++i) reps.push_back(Rep(i));
  for (auto _ : state) {
    // Opening and closing the channel is timed here as in the list benchmark, so it weighs on both
    // results.
    printer::OpenFileChannel("LIST.REP");
    for (const records::SalesrepRecord& r : reps) {
      printing::ReportPrintLine(runtime::Using(line1, {r.SalesrepCode, r.SalesrepName, r.ProductLine, r.BaseCommission,
                                                       r.Commission1, r.Commission2, r.Commission3}));
      printing::ReportPrintLine(runtime::Using(line2, {std::string("Percentages based on sales"), r.Discount1,
                                                       r.Discount2, r.Discount3, r.MaximumDiscount}));
      printing::ReportPrintLine();
    }
    printing::CloseReportChannel();
  }
  PerEntry(state);
}
BENCHMARK(BM_SalesrepLinesAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
