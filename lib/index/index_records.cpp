/*
 * Keeps the one count of index records that CountedRead raises.
 */
#include "lib/index/index_records.h"

namespace hal::index {

namespace detail {
uint64_t readCount = 0;
}  // namespace detail

uint64_t ReadCount() { return detail::readCount; }
void ResetReadCount() { detail::readCount = 0; }

}  // namespace hal::index
