// The lookup field and the browse window over a full-size customer index:
// 200 overflow entries and 32,566 in the main list, with the customer file
// beside it, opened by number as the programs open them. Besides the times,
// each benchmark reports the index entries read per operation: checking a
// code searches both lists (at most about log2(n) + 1 entries each) and
// reads the entry found; a step reads one entry per list; a page of the
// browse window one entry per row, plus the searches that position it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/scratch_directory.h"
#include "lib/common/shared_common.h"
#include "lib/index/index_entry.h"
#include "lib/index/index_records.h"
#include "lib/lookup/browse_window.h"
#include "lib/lookup/lookup_field.h"
#include "platform/core/bytes.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"

namespace {

using namespace hal;

constexpr int kIndexFile = 2;
constexpr int kDataFile = 4;
constexpr int kMainCount = 32566;
constexpr int kOverflowCount = 200;

std::string Code(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%06d", n % 1000000);
  return text;
}

// Main codes are the even numbers, overflow codes odd ones spread over the
// whole range; every 50th main entry is deleted.
struct FullIndex {
  std::string dir;
  FullIndex() {
    dir = hal::bench::ScratchDirectory();
    std::string index, data(350, ' ');
    std::string header(8, ' ');
    index::EncodeTwoListCounts({kOverflowCount, kMainCount}, header);
    index += header;
    int record = 2;
    auto put = [&](const std::string& code, bool deleted) {
      index += index::EncodeEntry({code, "", deleted ? -record : record}, 6, 0);
      std::string customer(350, ' ');
      bytes::PutText(customer, 0, 6, code);
      bytes::PutText(customer, 12, 30, "CUSTOMER " + code);
      data += customer;
      ++record;
    };
    for (int j = 0; j < kOverflowCount; ++j) put(Code(2 * (j * (kMainCount / kOverflowCount)) + 1), false);
    for (int i = 0; i < kMainCount; ++i) put(Code(2 * i), i % 50 == 49);
    std::ofstream(dir + "/ARINDEX.RND", std::ios::binary) << index;
    std::ofstream(dir + "/ARCUSTS.RND", std::ios::binary) << data;
    files::ClearDriveMap();
    files::SetDriveMap('C', dir);
    files::OpenRecordNumber(kIndexFile, "C:\\ARINDEX.RND", 8);
    files::OpenRecordNumber(kDataFile, "C:\\ARCUSTS.RND", 350);
  }
  ~FullIndex() { files::CloseEveryFile(); }
};

FullIndex& Index() {
  static FullIndex index;
  return index;
}

LookupFieldArgs Field(const std::string& code, const std::string& context) {
  LookupFieldArgs a;
  a.keyWidth = 6;
  a.fileNumber = -kIndexFile;
  a.mainFirst = a.overflowFirst = 1;
  a.mainLast = a.mainEntries = kMainCount;
  a.overflowLast = a.overflowEntries = kOverflowCount;
  a.fieldRow = 5;
  a.fieldColumn = 10;
  a.descriptionRow = 5;
  a.descriptionColumn = 20;
  a.dataFile = kDataFile;
  a.descriptionWidth = 30;
  a.descriptionOffset = 12;
  a.fieldDisplayWidth = 6;
  a.contextCode = context;
  a.filterPattern = "><";
  a.codeText = code;
  return a;
}

void Report(benchmark::State& state, uint64_t reads) {
  state.counters["index_reads_per_op"] =
      benchmark::Counter(static_cast<double>(reads), benchmark::Counter::kAvgIterations);
}

// Enter on a code on file: both lists searched, the entry found read once.
void BM_CheckCodeOnFile(benchmark::State& state) {
  Index();
  uint64_t reads = 0;
  int n = 0;
  for (auto _ : state) {
    keyboard::ScriptKeys({keys::kEnter});
    int i = (n++ * 7919) % kMainCount;
    if (i % 50 == 49) --i;  // a live code
    LookupFieldArgs a = Field(Code(2 * i), "AR");
    index::ResetReadCount();
    LookupField(a);
    reads += index::ReadCount();
  }
  Report(state, reads);
}
BENCHMARK(BM_CheckCodeOnFile);

// Enter on a code not on file in a new-code context: both searches and one
// step to the nearest code.
void BM_CheckCodeNotOnFile(benchmark::State& state) {
  Index();
  uint64_t reads = 0;
  int n = 0;
  for (auto _ : state) {
    keyboard::ScriptKeys({keys::kEnter});
    LookupFieldArgs a = Field(Code(2 * ((n++ * 7919) % kMainCount) + 1) + "", "DASK");
    a.codeText = a.codeText.substr(0, 5) + "X";
    index::ResetReadCount();
    LookupField(a);
    reads += index::ReadCount();
  }
  Report(state, reads);
}
BENCHMARK(BM_CheckCodeNotOnFile);

// F4 from a code, then Escape: the searches, one step, and the check of the
// code stepped to that Escape ends with.
void BM_StepToNextCode(benchmark::State& state) {
  Index();
  uint64_t reads = 0;
  int n = 0;
  for (auto _ : state) {
    keyboard::ScriptKeys({keys::kF4, keys::kEsc});
    LookupFieldArgs a = Field(Code(2 * ((n++ * 7919) % kMainCount)), "AR");
    index::ResetReadCount();
    LookupField(a);
    reads += index::ReadCount();
  }
  Report(state, reads);
}
BENCHMARK(BM_StepToNextCode);

// The browse window opened on a code, one page down, then left.
void BM_BrowseOpenAndPageDown(benchmark::State& state) {
  Index();
  uint64_t reads = 0;
  int n = 0;
  for (auto _ : state) {
    keyboard::ScriptKeys({keys::kPgDn, keys::kEsc});
    BrowseWindowArgs b;
    b.contextCode = "AR";
    b.filterPattern = "><";
    b.mainEntries = b.mainLast = kMainCount;
    b.overflowEntries = b.overflowLast = kOverflowCount;
    b.fileNumber = -kIndexFile;
    b.keyWidth = 6;
    b.mainFirst = b.overflowFirst = 1;
    b.dataFile = kDataFile;
    b.column1Offset = 12;
    b.column1Width = 30;
    b.currentKey = Code(2 * ((n++ * 7919) % kMainCount));
    index::ResetReadCount();
    BrowseWindow(b);
    reads += index::ReadCount();
  }
  Report(state, reads);
}
BENCHMARK(BM_BrowseOpenAndPageDown);

}  // namespace

BENCHMARK_MAIN();
