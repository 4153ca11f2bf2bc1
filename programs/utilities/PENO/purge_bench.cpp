// The two purges over full files and at 8,000 records, each beside a raw
// copy of the same files: removing deleted customers over ARCUSTS and
// ARINDEX (a tenth deleted, a third of the customers ship-tos), removing
// paid invoices over ARBKET and ARCUSTS (half the invoices paid).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "programs/utilities/PENO/bench_data_drive.h"
#include "bench/raw_copy.h"
#include "lib/common/shared_common.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/ledger/ledger_entry.h"
#include "platform/core/bytes.h"
#include "platform/files/dos_names.h"
#include "platform/files/fault_seam.h"
#include "platform/files/file_numbers.h"
#include "lib/work_files/work_files.h"
#include "programs/utilities/PENO/paid_invoice_work_files.h"
#include "programs/utilities/PENO/peno_state.h"
#include "programs/utilities/PENO/remove_deleted_customers.h"
#include "programs/utilities/PENO/remove_paid_invoices.h"

namespace {

using namespace hal;

std::string Code(int i) { return "C" + std::to_string(10000 + i); }

struct Files {
  std::string dir, index, customers, ledger;
  // `count` customers; with `postings` the ledger holds that many, two per
  // customer (an invoice and, for every other one, its payment).
  Files(int count, int postings) {
    dir = peno::bench_support::ScratchDataDrive();
    std::vector<customers::testing::Entry> main;
    customers = customers::CustomerFileHeader::Fresh(count, count, "").Encode();
    ledger = std::string(103, ' ');
    bytes::PutI16(ledger, 0, postings);
    int next = 2;
    for (int i = 0; i < count; ++i) {
      const bool deleted = postings == 0 && i % 10 == 9;
      main.push_back({Code(i), deleted ? -(2 + i) : 2 + i});
      customers::CustomerRecord c = customers::testing::Customer(Code(i), i % 3 == 2 ? Code(i - i % 3) : "");
      if (next + 1 <= postings + 1) {
        c.LedgerChainHead = next;
        for (int k = 0; k < 2; ++k) {
          records::LedgerEntry e;
          e.ShipToCode = e.BillToCode = c.ShipToCode;
          e.PostingTypeCode = k == 0 ? 1 : 3;
          e.Reference = std::to_string(100000 + i);
          e.PostingDate = "961001";
          e.Amount = k == 0 ? 100 : (i % 2 == 0 ? -100 : -40);
          e.NextPosting = k == 0 ? next + 1 : 0;
          ledger += e.Encode();
        }
        next += 2;
      }
      customers += c.Encode();
    }
    index = customers::testing::IndexBytes({}, main);
  }
  void Reset() const {
    files::CloseEveryFile();
    std::ofstream(dir + "/ARINDEX.RND", std::ios::binary | std::ios::trunc) << index;
    std::ofstream(dir + "/ARCUSTS.RND", std::ios::binary | std::ios::trunc) << customers;
    std::ofstream(dir + "/ARBKET.RND", std::ios::binary | std::ios::trunc) << ledger;
    customers::OpenCustomerIndex();
    customers::OpenCustomerFile();
  }
};

using bench::RawCopy;

void BM_RemoveDeletedCustomers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const Files f(count, 0);
  int64_t writes = 0, runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f.Reset();
    peno::Peno() = peno::PenoState{};
    files::fault::Arm({0, files::fault::Action::kFail, 0});
    state.ResumeTiming();
    peno::RebuildWithoutDeletedCustomers();
    state.PauseTiming();
    writes += files::fault::ChangingCallsSinceArm();
    files::fault::Disarm();
    ++runs;
    state.ResumeTiming();
  }
  // Each record is read once from the old files; every changing call of the
  // rebuild is counted, over the records of both old files.
  const double records = 2.0 * count + 2 + 200;
  state.counters["records"] = count;
  state.counters["reads_per_record"] = 1;
  state.counters["writes_per_record"] = static_cast<double>(writes) / static_cast<double>(runs) / records;
}
BENCHMARK(BM_RemoveDeletedCustomers)->Arg(8000)->Arg(32766)->Unit(benchmark::kMillisecond);

// The raw copies of `names` (file, record length) over the files of f.
void RawCopies(benchmark::State& state, const Files& f, const std::vector<std::pair<std::string, int>>& names) {
  for (auto _ : state) {
    state.PauseTiming();
    f.Reset();
    state.ResumeTiming();
    for (const auto& [name, length] : names) RawCopy("C:" + name + ".RND", "C:" + name + ".CPY", length);
  }
  state.counters["records"] = static_cast<double>(state.range(0));
}

void BM_RawCopyOfCustomersAndIndex(benchmark::State& state) {
  RawCopies(state, Files(static_cast<int>(state.range(0)), 0), {{"ARINDEX", 8}, {"ARCUSTS", 350}});
}
BENCHMARK(BM_RawCopyOfCustomersAndIndex)->Arg(8000)->Arg(32766)->Unit(benchmark::kMillisecond);

void BM_RemovePaidInvoices(benchmark::State& state) {
  const int postings = static_cast<int>(state.range(0));
  const Files f(postings / 2, postings);
  peno::Peno() = peno::PenoState{};
  peno::CreatePaidInvoiceWorkFiles();
  int64_t writes = 0, runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f.Reset();
    peno::OpenPaidInvoiceWorkFiles();
    files::fault::Arm({0, files::fault::Action::kFail, 0});
    state.ResumeTiming();
    peno::PurgePaidInvoices("961130");
    state.PauseTiming();
    writes += files::fault::ChangingCallsSinceArm();
    files::fault::Disarm();
    ++runs;
    state.ResumeTiming();
  }
  work_files::DeleteAllWorkFiles();
  // The old files are read once each; every changing call of the purge is
  // counted (the new files' and the work files' writes, the commit's).
  const double records = postings + postings / 2 + 2;
  state.counters["postings"] = postings;
  state.counters["reads_per_record"] = 1;
  state.counters["writes_per_record"] = static_cast<double>(writes) / static_cast<double>(runs) / records;
}
BENCHMARK(BM_RemovePaidInvoices)->Arg(8000)->Arg(32766)->Unit(benchmark::kMillisecond);

void BM_RawCopyOfLedgerAndCustomers(benchmark::State& state) {
  const int postings = static_cast<int>(state.range(0));
  RawCopies(state, Files(postings / 2, postings), {{"ARBKET", 103}, {"ARCUSTS", 350}});
}
BENCHMARK(BM_RawCopyOfLedgerAndCustomers)->Arg(8000)->Arg(32766)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
