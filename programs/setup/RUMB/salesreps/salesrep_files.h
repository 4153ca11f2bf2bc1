// The salesrep file ARSALREP as the salesrep set-up changes it: one record
// per salesrep and product line, every record of a salesrep carrying the
// same code, name and commission type. A salesrep's rows are written into
// its own and the free ("*@*") records first, then appended; when the
// salesrep screen is left the whole file is sorted by salesrep and rebuilt.
#pragma once

#include <string>
#include <vector>

#include "lib/records/data_file.h"

namespace hal::rumb {

// A product-line row: bytes 30-64 of a salesrep record (the product line
// and the eight 4-byte reals).
inline constexpr int kSalesrepRowLength = 35;
inline constexpr int kMaxSalesrepRows = 169;
// The salesrep list holds code (3) + name (25); a new code is refused once
// it holds this many.
inline constexpr int kMaxSalesreps = 64;
inline constexpr int kSalesrepListEntryLength = 28;

// The single row of a salesrep without commission: product line "???" and
// all amounts 0.
std::string NoCommissionRow();

// Writes the rows of salesrep `code` into ARSALREP (file 4, locked through
// the lock order while written): rows whose product line is blank or "*@*" are dropped; the
// others go in order into the records of that code and the free records,
// in file order, then are appended; records of the code left over are
// freed. The header's count is rewritten, its other bytes kept.
void WriteSalesrepRows(const std::string& code, const std::string& name,
                       const std::string& commissionType, const std::vector<std::string>& rows);

// The sort key of the n-th live record of the file (n from 1): the code
// and the product line for the company "Q.T.R.", else the code and n as
// text left-aligned in five characters; 8 bytes.
std::string SalesrepSortKey(const std::string& record, int n, const std::string& companyName);

// Sorts the live records of ARSALREP by their keys (through the work file,
// file 6) and rebuilds the file through ARSALREP.NEW, which replaces it.
// ARSALREP is held for this station from before the copy until it is
// replaced, so that no other station writes into the old file meanwhile;
// ARSALREP and ARSALREP.NEW are locked through the lock order for the copy.
void SortAndSaveSalesreps();

// The salesrep list of the live records of ARSALREP (`salesreps`, file 4):
// code and name of the first record of each code, sorted by code; element
// 0 unused.
std::vector<std::string> SalesrepListFromFile(const records::DataFile& salesreps);

// The rows, name and commission type of salesrep `code` in ARSALREP
// (`salesreps`, file 4), at most kMaxSalesrepRows rows; the name and type
// are left as they are when the salesrep has no records.
std::vector<std::string> ReadSalesrepRows(const records::DataFile& salesreps, const std::string& code,
                                          std::string& name, std::string& commissionType);

// Frees every record of salesrep `code` in ARSALREP (`salesreps`, file 4).
void FreeSalesrepRecords(const records::DataFile& salesreps, const std::string& code);

}  // namespace hal::rumb
