/*
 * Answers each bill-to code from the index held in memory: the lists are searched in turn, the
 * record of the first hit is read through the caller's reader, and the outcome is kept under the
 * normalized code.
 */
#include "programs/reports/FURB/print/bill_to_finder.h"

#include "lib/index/index_search.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/two_list_index.h"

namespace hal::furb {

using customers::CustomerRecord;

index::TwoListCounts LoadedIndexCounts(reports::LoadedIndex& index) {
  std::string header;
  index.ReadRecord(1, header);
  return index::DecodeTwoListCounts(header);
}

const CustomerRecord* BillToFinder::Find(const std::string& code) {
  const std::string key = customers::CustomerCode(code);
  auto it = found_.find(key);
  if (it == found_.end()) {
    std::optional<CustomerRecord> customer;
    for (const records::IndexList& list : customers::kCustomerIndex.Lists()) {
      bool found = false;
      int position = 0, recordNumber = 0;
      index::BinarySearch(index_, customers::kCustomerCodeWidth, 0, list.Count(counts_), list.Addressed(), key,
                          found, position, recordNumber);
      if (!found) continue;
      customer = read_(recordNumber);
      break;
    }
    // A miss is kept too, as an empty optional, so it is not searched again.
    it = found_.emplace(key, std::move(customer)).first;
  }
  // Map elements stay put on later inserts, so the pointer holds for the finder's life.
  return it->second ? &*it->second : nullptr;
}

}  // namespace hal::furb
