// RUMB's files by number: the code tables ARTERM (2), ARTYPE (3), ARSALREP
// (4), the rebuilt salesrep file ARSALREP.NEW (5), the work file (6) and
// ARSPCUST (7). Each open reopens its number (a number still open for
// another file is a programming error) and opens the file shared (a missing
// file is created empty). Errors are the file layer's DosErrors; callers run
// these inside the error handler's Guard. The tables' counts and rows are
// read with the counted-table reader of lib/records.
#pragma once

#include <string>
#include <vector>

#include "platform/files/record_file.h"

namespace hal::rumb {

inline constexpr int kTermsFileNo = 2;
inline constexpr int kSysparamFileNo = 2;  // read and closed at start-up
inline constexpr int kTypesFileNo = 3;
inline constexpr int kSalesrepFileNo = 4;
inline constexpr int kNewSalesrepFileNo = 5;
inline constexpr int kWorkFileNo = 6;
inline constexpr int kSpecialPriceFileNo = 7;

inline constexpr int kWorkRecordLength = 10;

files::RecordFile& OpenTermsFile();
files::RecordFile& OpenTypesFile();
files::RecordFile& OpenSalesrepFile();
files::RecordFile& OpenNewSalesrepFile();
files::RecordFile& OpenSpecialPriceFile();
// The work file under the name chosen at start-up (Rumb().workFileName).
files::RecordFile& OpenWorkFile();

// Replaces the code table `name` ("ARTERM", "ARTYPE") by a header with the
// count of `rows` and the rows from record 2, each padded with blanks to
// the record length. The new table is written beside the old one and
// replaces it in one step, so that a crash leaves either the old table or
// the new one; while another process has the table open this fails with
// DosError 75 (the error handler's "File is in use" wait). The table's
// numbered file, when open, follows to the new table.
void RewriteTable(const std::string& name, int recordLength, const std::vector<std::string>& rows);

}  // namespace hal::rumb
