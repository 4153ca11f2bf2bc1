/*
 * Searches one list of the index by handing its signed file number to the shared binary search and
 * gathering that procedure's output parameters into one ListFind.
 */
#include "lib/records/two_list_index.h"

#include "lib/index/index_search.h"

namespace hal::records {

ListFind TwoListIndex::Search(const IndexList& list, int count, const std::string& key,
                              bool deletedToo) const {
  bool found = false;
  int position = 0, recordNumber = 0;
  IndexBinarySearch(keyWidth_, 0, count, list.Addressed(), key, found, position, recordNumber,
                    deletedToo ? IndexSearchMode::kProbePlace : IndexSearchMode::kLiveEntry);
  return {found, position, recordNumber};
}

}  // namespace hal::records
