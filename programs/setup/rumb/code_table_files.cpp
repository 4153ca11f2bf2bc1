/*
 * Opens RUMB's tables and work file under fixed file numbers, and reads or replaces whole tables.
 * Record 1 of a table holds the row count and row i is record i + 1. TableCount gives a count that
 * ReadTableRows can follow without passing the end of the file, while RewriteTable builds a
 * complete new file and puts it in place through Rebuild.
 */
#include "programs/setup/rumb/code_table_files.h"

#include <algorithm>

#include "lib/common/data_file_names.h"
#include "lib/common/texts.h"
#include "platform/files/file_numbers.h"
#include "platform/files/rebuild.h"
#include "programs/setup/rumb/rumb_state.h"
#include "programs/setup/tables/code_table_records.h"

namespace hal::rumb {

files::RecordFile& OpenTermsFile() {
  return files::OpenRecordNumber(kTermsFileNo, DataFileName("ARTERM"), setup::kTermsRecordLength);
}

files::RecordFile& OpenTypesFile() {
  return files::OpenRecordNumber(kTypesFileNo, DataFileName("ARTYPE"), setup::kTypeRecordLength);
}

files::RecordFile& OpenSalesrepFile() {
  return files::OpenRecordNumber(kSalesrepFileNo, DataFileName("ARSALREP"),
                                 setup::kSalesrepRecordLength);
}

files::RecordFile& OpenNewSalesrepFile() {
  return files::OpenRecordNumber(kNewSalesrepFileNo, NewFileName("ARSALREP"),
                                 setup::kSalesrepRecordLength);
}

files::RecordFile& OpenSpecialPriceFile() {
  return files::OpenRecordNumber(kSpecialPriceFileNo, DataFileName("ARSPCUST"),
                                 setup::kSpecialPriceRecordLength);
}

// Needs Rumb().workFileName, which StartWorkFile sets before it calls this.
files::RecordFile& OpenWorkFile() {
  return files::OpenRecordNumber(kWorkFileNo, Rumb().workFileName, kWorkRecordLength);
}

int TableCount(files::RecordFile& file) {
  const int64_t records = file.RecordCount();
  // An empty file has no header to read, and records - 1 would put the clamp's upper bound below
  // its lower one.
  if (records == 0) return 0;
  const int count = setup::HeaderCount(file.Read(1));
  // A header count of 9 in a file of 4 records gives 3; a negative count gives 0.
  return static_cast<int>(std::clamp<int64_t>(count, 0, records - 1));
}

std::vector<std::string> ReadTableRows(files::RecordFile& file, int count) {
  std::vector<std::string> rows;
  rows.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 1; i <= count; ++i) rows.push_back(file.Read(i + 1));
  return rows;
}

void RewriteTable(const std::string& name, int recordLength, const std::vector<std::string>& rows) {
  files::Rebuild rebuild(DataFileName(name));
  auto fresh = files::RecordFile::Open(rebuild.NewDosName(0), recordLength);
  fresh->Lock();
  // Incremented before each write, so the first row goes to record 2.
  int n = 1;
  for (const std::string& row : rows) fresh->Write(++n, Fit(row, recordLength));
  // Apart from the count the header is blank; nothing is carried over from the old one.
  const std::string header = setup::WithHeaderCount(std::string(static_cast<size_t>(recordLength), ' '),
                                                    static_cast<int>(rows.size()), recordLength);
  fresh->Write(1, header);
  fresh->Unlock();
  fresh->Close();
  rebuild.Commit();
}

}  // namespace hal::rumb
