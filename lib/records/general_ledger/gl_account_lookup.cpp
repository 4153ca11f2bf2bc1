/*
 * Finds an account by binary search in the index, then reads the one record it names.
 */
#include "lib/records/general_ledger/gl_account_lookup.h"

#include "lib/index/index_search.h"
#include "lib/records/posting_io.h"
#include "platform/runtime/string_functions.h"

namespace hal::records {

std::optional<GlAccountRecord> FindGlAccount(const DataFile& index, const DataFile& accounts,
                                             const std::string& account, int indexCount) {
  bool found = false;
  int position = 0, record = 0;
  IndexBinarySearch(6, 0, indexCount, index.Number(), runtime::Fit(account, 6), found, position, record);
  // The record number comes from stored data, so its range is checked before it is used for a
  // read.
  if (!found || record < 1 || record > accounts.Records().RecordCount()) return std::nullopt;
  return GlAccountRecord::Decode(ReadPostingRecord(accounts, record));
}

}  // namespace hal::records
