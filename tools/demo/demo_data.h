// The demo installation's data files: the system parameters, a few terms,
// customer types and salesreps, and a dozen customers with some ship-tos,
// written through the same record and index code that RUMB and DASK use,
// so that a newcomer can look customers up and print the code tables at
// once; the generator's ledger ARBKET and sales history ARSALE96 to
// ARSALE98 of those customers; the generator's inventory files (items of
// each division, and lines of those customers when they are written with
// them) and a few special prices; its small general ledger (GLSPACCT,
// GLINDEX, GLACCTS, GLBUDGET) that the posting works on; and its
// sales-manager files (action codes, contacts with their history).
// A file that is there already (not empty) is never written; the customer
// file and its index (with the ledger and the history when those are
// missing too), the inventory files, and the four general-ledger files,
// are each written together or not at all.
#pragma once

#include <string>
#include <vector>

namespace hal::demo {

struct DemoFile {
  std::string name;  // "ARTERM.RND"
  bool written = false;  // false: kept as it was
};

// Writes what is missing into the host directory `directory` (mapped as
// drive C: for the run) and tells, per file, whether it was written.
std::vector<DemoFile> MakeDemoData(const std::string& directory);

// The demo's customer codes: bill-tos, then the ship-tos with their bill-to.
struct DemoCustomer {
  std::string code;
  std::string billTo;  // the code itself for a bill-to
  std::string name;
};
const std::vector<DemoCustomer>& DemoCustomers();

}  // namespace hal::demo
