// SOLV's adjustment over 8,000 and 32,000 special prices, every row
// selected, beside a raw pass that reads and writes every record of
// ARSPCUST under the whole-file lock.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bench/scratch_directory.h"
#include "lib/common/data_file_names.h"
#include "lib/common/shared_common.h"
#include "platform/core/bytes.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "programs/utilities/SOLV/special_prices.h"
#include "tools/datagen/special_prices.h"

namespace {

using namespace hal;

// ARSPCUST of `count` generated rows of division 01, written afresh
// before each pass.
struct PriceFiles {
  std::string dir, bytes;
  // Generates the rows once and keeps the file's bytes, so that each Reset puts back exactly the
  // same data. Drive C must be mapped to the scratch directory before the write, because the data
  // files are looked for on Common().DataDrive.
  explicit PriceFiles(int count) {
    dir = bench::ScratchDirectory();
    files::ClearDriveMap();
    files::SetDriveMap('C', dir);
    files::SetCurrentDrive('C');
    Common().DataDrive = "C";
    Common().WaitSeconds = 60;
    datagen::WriteSpecialPrices(datagen::SeededSpecialPrices(count, "01"));
    std::ifstream in(dir + "/ARSPCUST.RND", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
  }
  void Reset() const {
    // Closed first, so that no open record file stands on the data while it is cut to nothing and
    // rewritten.
    files::CloseEveryFile();
    std::ofstream(dir + "/ARSPCUST.RND", std::ios::binary | std::ios::trunc) << bytes;
  }
};

// Raises by 5%, the same change as the raw pass's factor of 1.05.
solv::PriceSelection Everything() {
  solv::PriceSelection s;
  s.firstBillTo = "      ";
  s.lastBillTo = "ZZZZZZ";
  s.division = "01";
  s.mode = solv::ChangeMode::kPercentage;
  s.percentage = 5;
  return s;
}

void BM_AdjustEverySpecialPrice(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const PriceFiles f(count);
  const solv::PriceSelection all = Everything();
  int changed = 0;
  for (auto _ : state) {
    // Restoring, opening and closing are kept out of the measured time. Without the restore the 5%
    // would compound from pass to pass, and later passes would work on other prices.
    state.PauseTiming();
    f.Reset();
    records::DataFile prices = solv::OpenSpecialPriceFile(1);
    state.ResumeTiming();
    changed = solv::AdjustSpecialPrices(all, prices, [](const solv::AdjustedRow&) {});
    state.PauseTiming();
    prices.Close();
    state.ResumeTiming();
  }
  // Guards the figure: if the selection left rows out, the time would be for fewer writes than the
  // row count claims.
  if (changed != count) state.SkipWithError("not every row was selected");
  state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(BM_AdjustEverySpecialPrice)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

void BM_RawPassOverSpecialPrices(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const PriceFiles f(count);
  // Looked up once, outside the timed loop, so that the raw pass pays only for reading, changing
  // and writing.
  const size_t price = records::SpecialPriceLayout().FieldNamed("SpecialPrice").offset;
  for (auto _ : state) {
    state.PauseTiming();
    f.Reset();
    files::RecordFile& file = files::OpenRecordNumber(solv::kSpecialPriceFileNo, DataFileName("ARSPCUST"),
                                                      records::kSpecialPriceRecordLength);
    state.ResumeTiming();
    // Takes the lock by hand around the same records 2 to count + 1 as the adjustment. The
    // difference between the two benchmarks is then the cost of decoding, selecting, rounding and
    // encoding.
    file.Lock();
    for (int n = 2; n <= count + 1; ++n) {
      std::string bytes = file.Read(n);
      // The local string `bytes` does not hide the namespace here: a name before "::" is looked up
      // without regard to variables.
      bytes::PutF64(bytes, price, bytes::GetF64(bytes, price) * 1.05);
      file.Write(n, bytes);
    }
    file.Unlock();
    state.PauseTiming();
    files::CloseNumber(solv::kSpecialPriceFileNo);
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(BM_RawPassOverSpecialPrices)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
