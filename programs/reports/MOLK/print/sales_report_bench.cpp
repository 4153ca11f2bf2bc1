// MOLK's detail by customer over a set at the files' limits (32,766
// customers, 32,766 items, 250,000 lines), beside a raw pread loop with the
// short lock pair that reads every record of ARINDEX, ARCUSTS, INBKET,
// INDEX01 and INVENT01 once. The report should cost within 4 times the raw
// loop.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <string>

#include "bench/raw_locked_read.h"
#include "bench/scratch_directory.h"
#include "lib/catalogue/program_catalogue.h"
#include "lib/common/shared_common.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/inventory/inventory_files.h"
#include "lib/sysparam/sysparam_records.h"
#include "lib/sysparam/sysparam_writer.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/printer/port_targets.h"
#include "platform/printer/print_channel.h"
#include "programs/reports/MOLK/molk_program.h"
#include "programs/reports/MOLK/print/sales_report.h"
#include "programs/reports/frame/frame_values.h"
#include "tools/datagen/inventory_data.h"
#include "tools/datagen/receivables_data.h"

namespace {

using namespace hal;

constexpr int kLimit = 32766;

// The static initialiser builds the set on the first call alone; later calls hand back the same
// path. It also sets process-wide state, the drive map, Common() and the LPT1 target, so a
// benchmark must call it before it opens a file or the printer.
const std::string& DataDirectory() {
  static const std::string dir = [] {
    const std::string path = bench::ScratchDirectory();
    files::ClearDriveMap();
    files::SetDriveMap('C', path);
    Common() = SharedCommon{};
    Common().DataDrive = "C";
    Common().DataPath = "";
    // Common() has just been reset, so the page length has to be given here before a report counts
    // its lines against it.
    Common().PageLength = 66;
    datagen::ReceivablesSpec spec;
    spec.customers = kLimit;
    spec.postings = 1000;
    spec.overflowEntries = 200;
    datagen::WriteReceivablesSet(spec);
    datagen::InventorySet inventory;
    inventory.divisions = {"01"};
    inventory.itemsPerDivision = kLimit;
    inventory.overflowEntries = 200;
    inventory.lines = 250000;
    inventory.fiscalYears = {sysparam::Encode(sysparam::CalendarFiscalYear(1997))};
    datagen::WriteInventory(inventory);
    files::CloseEveryFile();
    printer::ClearPortTargets();
    printer::SetPortTarget("LPT1", *printer::ParsePortTarget("file " + path + "/LPT1"));
    return path;
  }();
  return dir;
}

void BM_DetailByCustomerAtTheLimits(benchmark::State& state) {
  // Called for its effects: the set is written and LPT1 points at a file before timing begins.
  DataDirectory();
  const reports::CatalogueTables tables = reports::LoadCatalogueTables(
      catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/MOLK0702", molk::CatalogueSections()),
      reports::FrameValues("MOLK"));
  molk::ReportSelection s;
  s.SelectedDivision = "01";
  s.ProductLinePattern = s.SalesrepPattern = s.TerritoryPattern = "???";
  // Blanks sort below and tildes above the letters and digits of a code, so the item range here
  // and the ship-to range below leave no such code out.
  s.StartItem = std::string(12, ' ');
  s.EndItem = std::string(12, '~');
  // The dates cover 1997, the calendar year given to the inventory set as its fiscal year.
  s.StartDate = "970101";
  s.EndDate = "971231";
  s.CustomerType = "><";
  s.StartShipTo = std::string(6, ' ');
  s.EndShipTo = std::string(6, '~');
  s.MatrixDetail = "Y";
  const auto suffix = records::DivisionSuffix::Of("01");
  int printed = 0;
  for (auto _ : state) {
    // Opening and closing stay inside the timed loop, as they do in the raw loop it is compared
    // with.
    customers::OpenCustomerIndex();
    customers::OpenCustomerFile();
    records::DataFile index = records::OpenInventoryIndex(*suffix, molk::kItemIndexFile, 1);
    records::DataFile items = records::OpenInventoryFile(*suffix, molk::kItemFile, 1);
    records::DataFile lines = records::OpenInventoryBucketFile(molk::kLineFile, 1);
    // PrintSalesReportLines writes to a channel that is already open, so the port is opened before
    // it and closed after.
    printer::OpenPortChannel("LPT1:");
    const molk::SalesReportOutcome outcome = molk::PrintSalesReportLines(
        {&tables, '2', &s, "S", false, &index, records::ReadInventoryIndexHeader(index), &items, &lines, "142507", {}});
    printer::CloseChannel();
    printed = outcome.qualified;
    index.Close();
    items.Close();
    lines.Close();
    // The customer index and file were opened without a handle here, so this call closes them
    // before the next pass opens them again.
    files::CloseEveryFile();
  }
  state.counters["customers printed"] = printed;
}
BENCHMARK(BM_DetailByCustomerAtTheLimits)->Unit(benchmark::kMillisecond);

void BM_RawPreadOfTheFiveFiles(benchmark::State& state) {
  const std::string dir = DataDirectory();
  const std::pair<const char*, int> files[] = {
      {"ARINDEX.RND", 8}, {"ARCUSTS.RND", 350}, {"INBKET.RND", 220}, {"INDEX01.RND", 16}, {"INVENT01.RND", 256}};
  // Holds the longest record in the table, 350 bytes.
  char record[512];
  for (auto _ : state) {
    for (const auto& [name, length] : files) {
      const int fd = open((dir + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
      const off_t size = lseek(fd, 0, SEEK_END);
      // A tail shorter than a record is not read: 1,000 bytes at length 350 give reads at 0 and
      // 350, since 700 + 350 passes the end.
      for (off_t at = 0; at + length <= size; at += length) {
        bench::PreadWithLockPair(fd, record, length, at);
        benchmark::DoNotOptimize(record);
      }
      close(fd);
    }
  }
}
BENCHMARK(BM_RawPreadOfTheFiveFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
