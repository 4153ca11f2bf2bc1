// RUMB's files by number: the code tables ARTERM (2), ARTYPE (3), ARSALREP
// (4), the rebuilt salesrep file ARSALREP.NEW (5), the work file (6) and
// ARSPCUST (7). Each open routine gives a handle that owns its number: it
// reopens the number (a number still open for another file is a programming
// error) and opens the file shared (a missing file is created empty), under
// the error handler's Guard with the caller's location number; the handle
// closes its number when it is closed or destroyed. The tables' counts and
// rows are read with the counted-table reader of lib/records.
#pragma once

#include <string>
#include <vector>

#include "lib/records/data_file.h"
#include "lib/records/lock_order.h"

namespace hal::rumb {

inline constexpr int kTermsFileNo = 2;
inline constexpr int kSysparamFileNo = 2;  // read and closed at start-up
inline constexpr int kTypesFileNo = 3;
inline constexpr int kSalesrepFileNo = 4;
inline constexpr int kNewSalesrepFileNo = 5;
inline constexpr int kWorkFileNo = 6;
inline constexpr int kSpecialPriceFileNo = 7;

inline constexpr int kWorkRecordLength = 10;

records::DataFile OpenTermsFile(int location);
records::DataFile OpenTypesFile(int location);
records::DataFile OpenSalesrepFile(int location);
records::DataFile OpenNewSalesrepFile(int location);
records::DataFile OpenSpecialPriceFile(int location);

// `file`'s entry for TakeLocks with the location numbers of a step other
// than its opening: the lock at `location`, the unlock at `unlockLocation`
// (0: at `location` too).
records::LockTarget TargetAt(const records::DataFile& file, int location, int unlockLocation = 0);

// Replaces the code table `table` (ARTERM, ARTYPE) by a header with the
// count of `rows` and the rows from record 2, each padded with blanks to
// the record length. The new table is written beside the old one, locked
// through the lock order while written (at `location`), and replaces it in
// one step, so that a crash leaves either the old table or the new one;
// while another process has the table open this fails with DosError 75
// (the error handler's "File is in use" wait). The table's numbered file,
// when open, follows to the new table.
void RewriteTable(const records::FileSpec& table, int location, const std::vector<std::string>& rows);

}  // namespace hal::rumb
