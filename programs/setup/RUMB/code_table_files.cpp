#include "programs/setup/RUMB/code_table_files.h"

#include "lib/common/data_file_names.h"
#include "lib/common/texts.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/counted_table.h"
#include "lib/records/file_numbers.h"
#include "platform/files/rebuild.h"
#include "programs/setup/RUMB/rumb_state.h"

namespace hal::rumb {

namespace {

files::RecordFile& OpenTable(int number, const records::FileSpec& spec) {
  return records::OpenUnderNumber(number, DataFileName(std::string(spec.name)), spec.recordLength);
}

}  // namespace

files::RecordFile& OpenTermsFile() { return OpenTable(kTermsFileNo, records::kTermsFile); }

files::RecordFile& OpenTypesFile() { return OpenTable(kTypesFileNo, records::kTypesFile); }

files::RecordFile& OpenSalesrepFile() { return OpenTable(kSalesrepFileNo, records::kSalesrepFile); }

files::RecordFile& OpenNewSalesrepFile() {
  return records::OpenUnderNumber(kNewSalesrepFileNo, NewFileName(std::string(records::kNewSalesrepFile.name)),
                                  records::kNewSalesrepFile.recordLength);
}

files::RecordFile& OpenSpecialPriceFile() { return OpenTable(kSpecialPriceFileNo, records::kSpecialPriceFile); }

files::RecordFile& OpenWorkFile() {
  return records::OpenUnderNumber(kWorkFileNo, Rumb().workFileName, kWorkRecordLength);
}

void RewriteTable(const std::string& name, int recordLength, const std::vector<std::string>& rows) {
  files::Rebuild rebuild(DataFileName(name));
  auto fresh = files::RecordFile::Open(rebuild.NewDosName(0), recordLength);
  fresh->Lock();
  int n = 1;
  for (const std::string& row : rows) fresh->Write(++n, Fit(row, recordLength));
  const std::string header = records::WithStoredCount(std::string(static_cast<size_t>(recordLength), ' '),
                                                      static_cast<int>(rows.size()), recordLength);
  fresh->Write(1, header);
  fresh->Unlock();
  fresh->Close();
  rebuild.Commit();
}

}  // namespace hal::rumb
