// The code tables DASK loads once at start-up: terms, customer types and
// sales representatives, each indexed from 1 (element 0 unused), and the
// default representative of the signed-on user.
#pragma once

#include <string>
#include <vector>

namespace hal::dask {

struct CodeTables {
  // Row number left-aligned in 2, then the first 12 characters of the row.
  std::vector<std::string> terms{""};
  std::vector<std::string> types{""};
  // Code (3) and name (25), one per distinct code, sorted by code.
  std::vector<std::string> salesreps{""};
  // "HOU", or the code of the last representative named like the user.
  std::string defaultSalesrep = "HOU";

  int TermCount() const { return static_cast<int>(terms.size()) - 1; }
  int TypeCount() const { return static_cast<int>(types.size()) - 1; }
  int SalesrepCount() const { return static_cast<int>(salesreps.size()) - 1; }
  // The first code of the sorted table: what new customers get.
  std::string FirstSalesrepCode() const;
};

enum class MissingTable { kNone, kTerms, kTypes, kSalesreps };

// Reads ARTERM, ARTYPE and ARSALREP in this order through file 2 and stops
// at the first that is empty or counts no rows (returning which).
MissingTable LoadCodeTables(const std::string& userName, CodeTables& tables);

}  // namespace hal::dask
