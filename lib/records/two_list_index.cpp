#include "lib/records/two_list_index.h"

#include "lib/index/index_search.h"

namespace hal::records {

ListFind TwoListIndex::Search(const IndexList& list, int count, const std::string& key,
                              bool deletedToo) const {
  int found = 0, position = 0, recordNumber = 0;
  IndexBinarySearch(deletedToo ? -keyWidth_ : keyWidth_, 0, count, list.Addressed(), key, found, position,
                    recordNumber);
  return {found != 0, position, recordNumber};
}

}  // namespace hal::records
