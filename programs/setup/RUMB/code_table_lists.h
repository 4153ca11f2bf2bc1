// The printed code-table lists of RUMB: customer terms, customer types and
// the salesrep commission structure, each with a page heading (company,
// page number, date and title, column headings) and page breaks by the
// PageLength of the shared block. Escape pressed while a list prints ends
// it with its cancellation line.
#pragma once

#include <string>
#include <vector>

#include "lib/records/code_tables/code_table_records.h"

namespace hal::rumb {

// Each chooses the printer (OpenReportPrinter, whose Escape leaves the
// program), writes its list on the report channel and closes the channel.
void PrintTermsList(const std::vector<records::TermsRecord>& terms);
void PrintTypesList(const std::vector<records::CustomerTypeRecord>& types);
// The salesreps of ARSALREP (file 4) whose codes match `pattern`: three
// characters, "?" matching any character.
void PrintSalesrepCommissionList(const std::string& pattern);

// The same lists written on the report channel already open, ending with
// the form feed of the last page; the channel stays open.
void WriteTermsList(const std::vector<records::TermsRecord>& terms);
void WriteTypesList(const std::vector<records::CustomerTypeRecord>& types);
void WriteSalesrepCommissionList(const std::string& pattern);

// Whether `code` matches the three-character `pattern`.
bool SalesrepMatches(const std::string& pattern, const std::string& code);

}  // namespace hal::rumb
