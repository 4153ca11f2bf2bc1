/*
 * Keeps the commission rows of the salesreps in ARSALREP, where a salesrep has one record per row
 * and each repeats the code, name and commission type. Record 1 is the header with the count, so
 * data runs from record 2 to count + 1. A freed record keeps its place with a marker in the code
 * field, until it is reused by WriteSalesrepRows or left out by SortAndSaveSalesreps. Those two
 * open and lock the file themselves and refresh Rumb().salesrepCount; the others work on a file
 * their caller has opened.
 */
#include "programs/setup/RUMB/salesreps/salesrep_files.h"

#include <algorithm>
#include <memory>

#include "lib/common/data_file_names.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/input/array_heap_sort.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/counted_table.h"
#include "platform/core/bytes.h"
#include "platform/files/rebuild.h"
#include "platform/screen/screen.h"
#include "programs/setup/RUMB/code_table_files.h"
#include "programs/setup/RUMB/code_table_grid_editor.h"
#include "programs/setup/RUMB/rumb_state.h"
#include "programs/setup/RUMB/salesreps/salesrep_locations.h"
#include "programs/setup/RUMB/work_file.h"
#include "lib/sorting/file_heap_sort.h"

namespace hal::rumb {

namespace b = hal::bytes;

namespace {

constexpr int kMessageSaving = 9;
constexpr int kMessageSorting = 18;
constexpr size_t kCodeWidth = 3;
// The sorted part of a work record: three characters of code and five more. The source record
// number follows directly behind it.
constexpr size_t kSortKeyLength = 8;
constexpr char kQtrCompany[] = "Q.T.R.";

const hal::records::Layout<hal::records::SalesrepRecord>& SalesrepFields() {
  return hal::records::SalesrepLayout();
}

std::string CodeOf(const std::string& record) { return SalesrepFields().Text(record, "SalesrepCode"); }

// A record's commission row: the product line and everything after it.
size_t RowOffset() { return SalesrepFields().FieldNamed("ProductLine").offset; }

bool IsFree(const std::string& record) { return CodeOf(record) == hal::records::kFreeSalesrepCode; }

std::string WithCode(std::string record, std::string_view code) {
  SalesrepFields().SetText(record, "SalesrepCode", code);
  return record;
}

// A row worth keeping: its product line is neither blank nor "*@*".
bool RowKept(const std::string& row) {
  const std::string line = Fit(row.substr(0, std::min(row.size(), kCodeWidth)), 3);
  return line != "   " && line != hal::records::kFreeSalesrepCode;
}

void ShowCentred(int message) { screen::PrintAt(24, 1, CenterText(Message(message))); }

}  // namespace

std::string NoCommissionRow() {
  std::string row = "???";
  for (int i = 0; i < 8; ++i) row += b::MkS(0.0f);
  return row;
}

// Fills the salesrep's own and the free records in file order, frees the own ones left over, and
// appends what does not fit. Say the count is 4, records 2 and 5 are the salesrep's and 4 is free:
// three rows go to 2, 4 and 5, while a single row goes to 2 and frees 5.
void WriteSalesrepRows(const std::string& code, const std::string& name,
                       const std::string& commissionType, const std::vector<std::string>& rows) {
  ShowCentred(kMessageSaving);
  std::vector<std::string> kept;
  for (const std::string& row : rows)
    if (RowKept(row)) kept.push_back(row);
  const std::string front = Fit(code, 3) + Fit(name, 25) + Fit(commissionType, 1);
  const int count = errors::Guard(loc::kWriteSalesrepRows, [&] {
    records::DataFile salesreps = OpenSalesrepFile(loc::kWriteSalesrepRows);
    files::RecordFile& file = salesreps.Records();
    const int written = records::WithLocks({salesreps.Target()}, [&] {
      // Asked before the first write, because appending a row to an empty file would already make
      // its record count greater than 0.
      const bool empty = file.RecordCount() == 0;
      int counted = records::CountedRecords(file);
      size_t next = 0;
      std::string record;
      for (int n = 2; n <= counted + 1; ++n) {
        file.ReadInto(n, record);
        const std::string recordCode = CodeOf(record);
        if (recordCode != Fit(code, 3) && recordCode != records::kFreeSalesrepCode) continue;
        if (next < kept.size())
          file.Write(n, Fit(front + kept[next++], records::kSalesrepRecordLength));
        else if (recordCode != records::kFreeSalesrepCode)
          file.Write(n, WithCode(record, records::kFreeSalesrepCode));
      }
      // With a count of 4 the last data record is 5, so the first appended row raises the count to
      // 5 and goes to record 6.
      for (; next < kept.size(); ++next)
        file.Write(++counted + 1, Fit(front + kept[next], records::kSalesrepRecordLength));
      // An empty file has no record 1 to read, so a blank header is built. Otherwise the old
      // header is kept and only its count changes.
      const std::string header = empty ? std::string(records::kSalesrepRecordLength, ' ') : file.Read(1);
      file.Write(1, records::WithStoredCount(header, counted, records::kSalesrepRecordLength));
      return counted;
    });
    salesreps.Close();
    return written;
  });
  // This count includes the freed records still in the file; after a sort it covers live ones
  // only.
  Rumb().salesrepCount = count;
  BlankRow24();
}

// For a Q.T.R. company the product line follows the code, so A01 with line L1 gives "A01L1" and
// three blanks. For others the running number n takes its place, in five characters.
std::string SalesrepSortKey(const std::string& record, int n, const std::string& companyName) {
  std::string key = CodeOf(record);
  if (companyName.substr(0, 6) == kQtrCompany)
    key += SalesrepFields().Text(record, "ProductLine") + "  ";
  else
    key += Fit(std::to_string(n), 5);
  return key;
}

void SortAndSaveSalesreps() {
  ShowCentred(kMessageSorting);
  // The rebuild takes ARSALREP for this station first: from here until the
  // new file has replaced it nobody else writes the old one.
  auto rebuild = errors::Guard(loc::kRebuildSalesreps, [] {
    return std::make_unique<files::Rebuild>(DataFileName("ARSALREP"));
  });
  const int copied = errors::Guard(loc::kSortSalesreps, [&] {
    records::DataFile oldFile = OpenSalesrepFile(loc::kSortSalesreps);
    records::DataFile freshFile = records::DataFile::Open(records::kNewSalesrepFile, rebuild->NewDosName(0),
                                                          kNewSalesrepFileNo, loc::kSortSalesreps);
    files::RecordFile& old = oldFile.Records();
    files::RecordFile& fresh = freshFile.Records();
    // Both files are locked in one call, and the locks last until the rows and the header of the
    // new file are written.
    const int n = records::WithLocks({oldFile.Target(), freshFile.Target()}, [&] {
      const bool empty = old.RecordCount() == 0;
      const int counted = records::CountedRecords(old);
      const records::DataFile& workFile = OpenWorkFile(loc::kSortSalesreps);
      files::RecordFile& work = workFile.Records();
      int live = 0;
      std::string record;
      for (int r = 2; r <= counted + 1; ++r) {
        old.ReadInto(r, record);
        if (IsFree(record)) continue;
        // Counts the live records and is at the same time the number of the work record, so the
        // entries lie without gaps from 1 to live, as the sort needs them.
        ++live;
        std::string entry = SalesrepSortKey(record, live, Common().CompanyName);
        // The record number travels behind the key and is not sorted on. It is stored as a signed
        // 16-bit value, so r may not exceed 32767.
        b::PutI16(entry, kSortKeyLength, r);
        work.Write(live, entry);
      }
      int workNumber = workFile.Number();
      sorting::FileHeapSort(1, static_cast<int>(kSortKeyLength), live, workNumber, kWorkRecordLength);
      for (int i = 1; i <= live; ++i) {
        const std::string entry = work.Read(i);
        // Entry i tells which old record comes next in order. It goes to i + 1 because record 1 of
        // the new file is the header.
        fresh.Write(i + 1, old.Read(b::GetI16(entry, kSortKeyLength)));
      }
      const std::string header = empty ? std::string(records::kSalesrepRecordLength, ' ') : old.Read(1);
      fresh.Write(1, records::WithStoredCount(header, live, records::kSalesrepRecordLength));
      return live;
    });
    // Both files are closed here, ahead of the Commit that puts the new one in the place of the
    // old.
    freshFile.Close();
    oldFile.Close();
    return n;
  });
  errors::Guard(loc::kRebuildSalesreps, [&] { rebuild->Commit(); });
  Rumb().salesrepCount = copied;
  BlankRow24();
}

std::vector<std::string> SalesrepListFromFile(const records::DataFile& salesreps) {
  files::RecordFile& file = salesreps.Records();
  // Element 0 is an empty filler, so the search below starts at element 1 and the sort is given
  // one element less than the size.
  std::vector<std::string> list(1);
  const int records = hal::records::CountedRecords(file);
  std::string record;
  for (int n = 2; n <= records + 1; ++n) {
    file.ReadInto(n, record);
    if (IsFree(record)) continue;
    const std::string code = CodeOf(record);
    const bool listed = std::any_of(list.begin() + 1, list.end(),
                                    [&](const std::string& e) { return e.substr(0, 3) == code; });
    // Only the first record of a code adds an entry, so if its records carry different names, the
    // first one in the file is shown.
    if (!listed) list.push_back(code + SalesrepFields().Text(record, "SalesrepName"));
  }
  ArrayHeapSort(1, 3, static_cast<int>(list.size()) - 1, list);
  return list;
}

// Name and commission type come from the last matching record read, and stay as the caller passed
// them when the code has none. Reading stops at kMaxSalesrepRows rows, and further records of the
// code are not looked at.
std::vector<std::string> ReadSalesrepRows(const records::DataFile& salesreps, const std::string& code,
                                          std::string& name, std::string& commissionType) {
  files::RecordFile& file = salesreps.Records();
  std::vector<std::string> rows;
  const int records = hal::records::CountedRecords(file);
  std::string record;
  for (int n = 2; n <= records + 1 && rows.size() < static_cast<size_t>(kMaxSalesrepRows); ++n) {
    file.ReadInto(n, record);
    // The second test matters when the code asked for is the free marker itself: freed records
    // must not come back as somebody's rows.
    if (CodeOf(record) != Fit(code, 3) || IsFree(record)) continue;
    name = SalesrepFields().Text(record, "SalesrepName");
    commissionType = SalesrepFields().Text(record, "CommissionType");
    rows.push_back(record.substr(RowOffset(), kSalesrepRowLength));
  }
  return rows;
}

// Only the code field is overwritten. The rest of each record and the count in the header stay as
// they are, so the places can be reused. No lock is taken here.
void FreeSalesrepRecords(const records::DataFile& salesreps, const std::string& code) {
  files::RecordFile& file = salesreps.Records();
  const int records = hal::records::CountedRecords(file);
  std::string record;
  for (int n = 2; n <= records + 1; ++n) {
    file.ReadInto(n, record);
    if (CodeOf(record) == Fit(code, 3) && !IsFree(record))
      file.Write(n, WithCode(record, hal::records::kFreeSalesrepCode));
  }
}

}  // namespace hal::rumb
