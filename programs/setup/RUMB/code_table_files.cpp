/*
 * Opens RUMB's table files under their fixed numbers and replaces a whole code table by a newly
 * built one. The open routines differ only in the file spec and number they pass on. RewriteTable
 * keeps a strict order: it writes the new file under its lock, closes it, and only then commits
 * the rebuild.
 */
#include "programs/setup/RUMB/code_table_files.h"

#include "lib/common/data_file_names.h"
#include "lib/common/texts.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/counted_table.h"
#include "platform/files/rebuild.h"

namespace hal::rumb {

records::DataFile OpenTermsFile(int location) {
  return records::DataFile::Open(records::kTermsFile, kTermsFileNo, location);
}

records::DataFile OpenTypesFile(int location) {
  return records::DataFile::Open(records::kTypesFile, kTypesFileNo, location);
}

records::DataFile OpenSalesrepFile(int location) {
  return records::DataFile::Open(records::kSalesrepFile, kSalesrepFileNo, location);
}

records::DataFile OpenNewSalesrepFile(int location) {
  return records::DataFile::Open(records::kNewSalesrepFile,
                                 NewFileName(std::string(records::kNewSalesrepFile.name)), kNewSalesrepFileNo,
                                 location);
}

records::DataFile OpenSpecialPriceFile(int location) {
  return records::DataFile::Open(records::kSpecialPriceFile, kSpecialPriceFileNo, location);
}

records::LockTarget TargetAt(const records::DataFile& file, int location, int unlockLocation) {
  records::LockTarget target = file.Target();
  target.location = location;
  target.unlockLocation = unlockLocation;
  return target;
}

void RewriteTable(const records::FileSpec& table, int location, const std::vector<std::string>& rows) {
  files::Rebuild rebuild(DataFileName(std::string(table.name)));
  records::DataFile fresh = records::DataFile::Open(table, rebuild.NewDosName(0), records::kNoFileNumber, location);
  const int recordLength = table.recordLength;
  records::WithLocks({fresh.Target()}, [&] {
    int n = 1;
    // The counter is raised before each write, so record 1 stays free for the header: three rows
    // go to records 2, 3 and 4.
    for (const std::string& row : rows) fresh.Records().Write(++n, Fit(row, recordLength));
    // The header starts as a record of blanks, so its bytes outside the count are blanks too.
    const std::string header = records::WithStoredCount(std::string(static_cast<size_t>(recordLength), ' '),
                                                        static_cast<int>(rows.size()), recordLength);
    fresh.Records().Write(1, header);
  });
  // The handle lets go of the new file before the commit puts it in the old table's place.
  fresh.Close();
  rebuild.Commit();
}

}  // namespace hal::rumb
