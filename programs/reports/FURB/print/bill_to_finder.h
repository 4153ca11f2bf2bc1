// The bill-to printed beside each ship-to of a sorted listing, found as the
// customer index look-up finds it: a live entry of the main list, else of
// the overflow list, and its customer record. The reports never write the
// customer files, so the search runs over the index read into memory at
// the start of the print, and each code's answer is kept for the rest of
// the run: one per bill-to code asked for, so never more than the files'
// 32,767 customers.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "lib/index/index_entry.h"
#include "lib/records/customers/customer_record.h"
#include "programs/reports/shared/loaded_index.h"

namespace hal::furb {

// The counts of the customer index's record 1.
index::TwoListCounts LoadedIndexCounts(reports::LoadedIndex& index);

class BillToFinder {
 public:
  // Customer record n as the run reads it.
  using CustomerReader = std::function<customers::CustomerRecord(int recordNumber)>;
  // `index`: the customer index, kept by the caller for the finder's life.
  BillToFinder(reports::LoadedIndex& index, CustomerReader read)
      : index_(index), read_(std::move(read)), counts_(LoadedIndexCounts(index)) {}

  // The customer `code` (padded or cut to 6) names; null when the index
  // holds no live entry for it.
  const customers::CustomerRecord* Find(const std::string& code);

 private:
  reports::LoadedIndex& index_;
  CustomerReader read_;
  index::TwoListCounts counts_;
  std::map<std::string, std::optional<customers::CustomerRecord>> found_;
};

}  // namespace hal::furb
