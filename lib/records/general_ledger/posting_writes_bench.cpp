// The writes of one posting through the posting's routines (two ledger
// entries appended and linked, the profit record, the sales history of two
// years, three general-ledger lines into a GLBKET of 200,000 lines), beside
// the raw writes of the same records with the same number of durable
// flushes; each with the flushes made durable and without. Reports the
// reads, writes and flushes per posting.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "bench/scratch_directory.h"
#include "lib/common/shared_common.h"
#include "lib/index/index_records.h"
#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/general_ledger/post_to_gl.h"
#include "lib/records/ledger/ledger_chain.h"
#include "lib/records/lock_order.h"
#include "lib/records/profit/profit_record.h"
#include "lib/records/sales_history/sales_history.h"
#include "platform/files/dos_names.h"
#include "tools/datagen/datagen.h"

namespace {

using namespace hal;
using namespace hal::records;

constexpr int kLoc = 1;
constexpr int kBucketLines = 200000;

// The files both benchmarks post into. The members are optional or pointers because members are
// built before the constructor's body runs, while the files can be opened only after the body has
// chosen the directory and written the data.
struct PostingFiles {
  std::optional<GlFiles> gl;
  std::unique_ptr<DataFile> customers, ledger, profit;
  std::unique_ptr<PostingWorkFiles> work;
  // Counted down before use, so the first posting takes 799999. Every later one is lower still,
  // and all lie below the chain's first invoices, 900000 to 900009.
  int reference = 800000;

  PostingFiles() {
    const std::string dir = bench::ScratchDirectory();
    datagen::UseDataDirectory(dir);
    const datagen::GeneralLedgerSet set = datagen::SmallGeneralLedger();
    const datagen::WrittenGeneralLedger written = datagen::WriteGeneralLedger(set);
    datagen::WriteGlBucket(set, written, "14", 14, kBucketLines);
    datagen::LedgerFixture f;
    f.customers = {datagen::PostingCustomer("ACME")};
    f.chains.emplace_back();
    for (int i = 0; i < 10; ++i) f.chains[0].push_back(datagen::Entry("ACME", std::to_string(900000 + i), 1, 10));
    datagen::WriteCustomersAndLedger(f);
    gl.emplace(GlFiles::Open("14", kLoc));
    customers = std::make_unique<DataFile>(OpenPostingCustomerFile(kLoc));
    ledger = std::make_unique<DataFile>(OpenLedgerFile(kLoc));
    profit = std::make_unique<DataFile>(OpenProfitFile("14", kLoc));
    work = PostingWorkFiles::Create("0001");
    // One D line of 100 against C lines of 60 and 40, so the posting balances. The lines are
    // written once and reused by every posting.
    work->WriteGlLine(1, GlWorkLine::Make("100100", "ACME   inv 800000", "0101", 100, 'D'));
    work->WriteGlLine(2, GlWorkLine::Make("400100", "Hardware", "0101", 60, 'C'));
    work->WriteGlLine(3, GlWorkLine::Make("400200", "Service", "0201", 40, 'C'));
    work->SetGlLineCount(3);
  }

  // Both benchmarks take their locks from this one list, which keeps the locking cost equal on the
  // two sides. The sales files are not in it: the raw side locks each of them around its own
  // write.
  std::vector<LockTarget> Targets() const {
    return {gl->budget.Target(), gl->bucket.Target(), customers->Target(), ledger->Target(), profit->Target()};
  }

  // One posting through the routines; each posting's invoice sorts in
  // front of the chain, so that every posting walks the same distance.
  void PostThroughRoutines() {
    HeldLocks held = TakeLocks(Targets());
    const std::string ref = RightAlignedText(std::to_string(--reference), 6);
    int last = 0;
    for (int type : {kInvoicePosting, kPaymentPosting}) {
      // The search is made anew for each type, with the customer read again, because the entry
      // appended in the first pass has changed the chain that the second pass must link into.
      const InvoiceSearch s = FindInvoiceInChain(*ledger, ReadPostingCustomer(*customers, 2), ref, "U");
      // Type 1 is posted at 100 and the other at -100. After the loop `last` holds what the second
      // append returned, and the general-ledger step needs it as the last ledger entry.
      last = AppendAndLink(*ledger, *customers, 2, datagen::Entry("ACME", ref, type, type == 1 ? 100 : -100), s);
    }
    ProfitRecord r;
    r.ShipToCode = r.BillToCode = "ACME  ";
    r.InvoiceNumber = ref;
    WriteProfitRecord(*profit, r);
    SalesHistoryUpdate u;
    u.customerRecord = 2;
    u.yearOrdinal = kFirstYearOrdinal;
    u.yearSuffix = "96";
    u.nextYearSuffix = "97";
    u.period = 2;
    u.sales = 100;
    u.cost = 40;
    UpdateSalesHistory(*customers, u, kLoc);
    GlPosting p;
    p.period = 14;
    p.postingDate = "970210";
    p.customerCode = "ACME  ";
    p.customerRecord = 2;
    p.currencyCode = "U";
    p.bankAccount = "100100";
    p.arControlAccount = "110000";
    p.lastLedgerEntry = last;
    PostToGeneralLedger({gl->budget, gl->bucket, gl->index, gl->accounts, *customers, *ledger, *work}, p);
    held.Release();
  }
};

// Built on the first call and kept until the program ends, so the 200,000 lines are written once
// however often the benchmarks are entered. Both call it before their timed loop, which keeps the
// setup out of the times. What one run appends is still there for the next.
PostingFiles& Files() {
  static PostingFiles files;
  return files;
}

// The same records, written raw at the places the routines write them,
// with the same durable flushes and lock releases.
struct RawWrites {
  std::string entry = datagen::Entry("ACME", "1", 1, 100).Encode();
  std::string header = std::string(103, ' ');
  std::string customer = datagen::PostingCustomer("ACME").Encode();
  std::string profitRecord = ProfitRecord{}.Encode();
  std::string sales = SalesHistoryRecord{}.Encode();
  std::string line = GlBucketRecord{}.Encode();
  std::string budgetRecord = GlBudgetRecord{}.Encode();
  std::string bucketHeader = GlBucketHeader{}.Encode();

  // With `durable` false the flush calls are left out altogether; with it true one posting makes
  // five, two on the ledger and three on the bucket.
  void Post(PostingFiles& f, bool durable) {
    HeldLocks held = TakeLocks(f.Targets());
    files::RecordFile& ledger = f.ledger->Records();
    const int64_t n = ledger.RecordCount() + 1;
    for (int i = 0; i < 2; ++i) {
      ledger.Write(n + i, entry);
      ledger.Write(1, header);
      // The new entry and the header are flushed before the write that links the entry in, so a
      // link on disk does not point at an entry that is not.
      if (durable) ledger.Flush();
      // The first entry is linked from the customer's record, the second from the first entry.
      // With 11 records on file, n is 12: record 12 is linked from customer record 2, and record
      // 13 from record 12.
      if (i == 0)
        f.customers->Records().Write(2, customer);
      else
        ledger.Write(n, entry);
    }
    files::RecordFile& profit = f.profit->Records();
    profit.Write(profit.RecordCount() + 1, profitRecord);
    profit.Write(1, profitRecord);
    for (const char* suffix : {"96", "97"}) {
      // Opened and closed within every posting, so the cost of opening two years' files is part of
      // the time.
      DataFile s = OpenSalesFile(suffix, kLoc);
      WithLocks({s.Target()}, [&] { s.Records().Write(2, sales); });
      s.Close();
    }
    files::RecordFile& bucket = f.gl->bucket.Records();
    bucket.Write(1, bucketHeader);
    for (int i = 0; i < 3; ++i) {
      // Counted again for each line, since the line before has just lengthened the file. With
      // 200,001 records the new line goes to 200,002 and the link to it is written into 200,001,
      // after the flush.
      const int64_t at = bucket.RecordCount() + 1;
      bucket.Write(at, line);
      ledger.Write(n + 1, entry);
      bucket.Write(1, bucketHeader);
      if (durable) bucket.Flush();
      bucket.Write(at - 1, line);
      f.gl->budget.Records().Write(2 + i, budgetRecord);
    }
    held.Release();
  }
};

void BM_PostingThroughTheRoutines(benchmark::State& state) {
  PostingFiles& f = Files();
  const bool durable = state.range(0) != 0;
  SetDurableFlushesForMeasurement(durable);
  // Both counts are cleared after Files() has built the data, so that the setup's reads and writes
  // stay out of the figures.
  ResetPostingIo();
  index::ResetReadCount();
  for (auto _ : state) f.PostThroughRoutines();
  SetDurableFlushesForMeasurement(true);
  // Divides a total by the iterations: 500 flushes over 100 postings show as 5.
  const auto per = [&](uint64_t n) { return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations); };
  // Index reads are counted apart from the posting's own, so the two are added.
  state.counters["reads"] = per(PostingIo().reads + index::ReadCount());
  state.counters["writes"] = per(PostingIo().writes);
  state.counters["flushes"] = per(PostingIo().flushes);
}
BENCHMARK(BM_PostingThroughTheRoutines)->ArgName("durable")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_RawWritesOfTheSameRecords(benchmark::State& state) {
  PostingFiles& f = Files();
  RawWrites raw;
  for (auto _ : state) raw.Post(f, state.range(0) != 0);
}
BENCHMARK(BM_RawWritesOfTheSameRecords)->ArgName("durable")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
