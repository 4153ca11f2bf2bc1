// The contact purge over 8,000 and 32,000 contacts (a fifth of them
// deleted; three actions, two product lines and four memo lines each, as
// long as 2-byte links reach) beside a raw copy of the same files; and the
// listing of a 32,767-record ARCUSTS to a file port beside a raw read.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/scratch_directory.h"
#include "bench/raw_copy.h"
#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/printing/report_channel.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "platform/files/file_numbers.h"
#include "platform/files/record_file.h"
#include "platform/printer/print_channel.h"
#include "programs/utilities/QUIL/remove_deleted_contacts.h"
#include "programs/utilities/QUIL/sales_manager_listing.h"
#include "tools/datagen/sales_manager_data.h"
#include "tools/datagen/datagen.h"

namespace {

using namespace hal;

// Names and record lengths in bytes. Files uses the names to save and restore the files, and the
// raw copy uses the lengths as well. ARINDEX is listed so that it is put back with the others.
const std::vector<std::pair<std::string, int>> kSet = {{"SMINDEX", 8},  {"SMOVER", 8},  {"SMPROSP", 184},
                                                       {"SMACTHIS", 59}, {"SMPROD", 66}, {"SMMEMO", 62},
                                                       {"ARCUSTS", 350}, {"ARINDEX", 8}};

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
// string.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The files as generated, put back before each run.
struct Files {
  std::string dir;
  std::map<std::string, std::string> bytes;
  // The order matters. The customer files are written before the step that links them to the
  // contacts, and the bytes are read last, so that the saved images hold the finished set.
  explicit Files(int contacts) {
    dir = bench::ScratchDirectory();
    datagen::UseDataDirectory(dir);
    Common().WaitSeconds = 60;
    datagen::SalesManagerSet set;
    set.contacts = contacts;
    const datagen::WrittenSalesManager w = datagen::WriteSalesManagerFiles(set);
    std::vector<customers::CustomerRecord> list;
    std::vector<customers::testing::Entry> entries;
    for (int i = 0; i < 1000; ++i) {
      // Record 1 is the header, so customer i sits in record i + 2: C10000 is in record 2 and
      // C10999 in record 1001.
      list.push_back(customers::testing::Customer("C" + std::to_string(10000 + i)));
      entries.push_back({"C" + std::to_string(10000 + i), i + 2});
    }
    std::ofstream(dir + "/ARCUSTS.RND", std::ios::binary) << customers::testing::CustomerFileBytes(list, 1000);
    std::ofstream(dir + "/ARINDEX.RND", std::ios::binary) << customers::testing::IndexBytes({}, entries);
    datagen::LinkCustomersToContacts(w);
    for (const auto& [name, length] : kSet) bytes[name] = Read(dir + "/" + name + ".RND");
  }
  // The numbered files are closed before being overwritten, so that no open file still refers to
  // the old contents. Truncating matters when a file has grown since: without it old records would
  // stay behind the restored ones.
  void Reset() const {
    files::CloseEveryFile();
    for (const auto& [name, content] : bytes)
      std::ofstream(dir + "/" + name + ".RND", std::ios::binary | std::ios::trunc) << content;
  }
};

using bench::RawCopy;

// The purge replaces its own input, so a second iteration on the same files would find the deleted
// contacts already gone. The set is therefore put back before each iteration, with the clock
// stopped.
void BM_RemoveDeletedContacts(benchmark::State& state) {
  const Files f(static_cast<int>(state.range(0)));
  errors::ResetForTests();
  for (auto _ : state) {
    state.PauseTiming();
    f.Reset();
    state.ResumeTiming();
    quil::PurgeDeletedContacts();
  }
  state.counters["contacts"] = static_cast<double>(state.range(0));
  // The number of contacts is the N against which Complexity() fits the two timings.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RemoveDeletedContacts)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->Complexity();

// The baseline for the purge: the same generated set and the same untimed reset, but records
// copied with no index, chain or link work.
void BM_RawCopyOfTheContactSet(benchmark::State& state) {
  const Files f(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    f.Reset();
    state.ResumeTiming();
    // ARINDEX is left out because the purge reads it without rebuilding it. The others are members
    // of the rebuilt set.
    for (const auto& [name, length] : kSet)
      if (name != "ARINDEX") RawCopy("C:" + name + ".RND", "C:" + name + ".CPY", length);
  }
  state.counters["contacts"] = static_cast<double>(state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RawCopyOfTheContactSet)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->Complexity();

// A customer file of 32,767 records (32,766 customers).
std::string FullCustomerFile() {
  std::vector<customers::CustomerRecord> list;
  // With the header this makes 32,767 records, the largest number a signed 2-byte record link can
  // hold.
  for (int i = 0; i < 32766; ++i) list.push_back(customers::testing::Customer("C" + std::to_string(i)));
  return customers::testing::CustomerFileBytes(list, 32766);
}

// The customer file is written once, before the loop, since listing it leaves it as it was.
// Opening and closing the report are inside the timed part.
void BM_ListTheCustomerFile(benchmark::State& state) {
  const std::string dir = bench::ScratchDirectory();
  datagen::UseDataDirectory(dir);
  Common().PageLength = 66;
  errors::ResetForTests();
  std::ofstream(dir + "/ARCUSTS.RND", std::ios::binary) << FullCustomerFile();
  for (auto _ : state) {
    printer::OpenFileChannel("LIST.REP");
    quil::WriteFileListings({8});
    printing::CloseReportChannel();
    files::CloseEveryFile();
  }
}
BENCHMARK(BM_ListTheCustomerFile)->Unit(benchmark::kMillisecond);

void BM_RawReadOfTheCustomerFile(benchmark::State& state) {
  const std::string dir = bench::ScratchDirectory();
  datagen::UseDataDirectory(dir);
  std::ofstream(dir + "/ARCUSTS.RND", std::ios::binary) << FullCustomerFile();
  for (auto _ : state) {
    // Number 30 lies outside the numbers in QUIL's own file table, which end at 16. Opening and
    // closing are timed here too, as they are for the listing.
    files::RecordFile& in = files::OpenRecordNumber(30, "C:ARCUSTS.RND", 350);
    const int64_t n = in.RecordCount();
    size_t sum = 0;
    // Reading starts at record 1, so the header is counted in. The sum of the lengths is handed to
    // DoNotOptimize so that the compiler cannot drop the reads as unused.
    for (int64_t r = 1; r <= n; ++r) sum += in.Read(r).size();
    benchmark::DoNotOptimize(sum);
    files::CloseNumber(30);
  }
}
BENCHMARK(BM_RawReadOfTheCustomerFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
