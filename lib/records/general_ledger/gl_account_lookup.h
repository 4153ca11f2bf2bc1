// An account of the chart of accounts by its number: the GLINDEX entry that
// lists it and the GLACCTS record that entry names.
#pragma once

#include <optional>
#include <string>

#include "lib/records/data_file.h"
#include "lib/records/general_ledger/gl_records.h"

namespace hal::records {

// The account's record when the first `indexCount` entries of GLINDEX list
// it live and the record they name lies in GLACCTS; none otherwise.
std::optional<GlAccountRecord> FindGlAccount(const DataFile& index, const DataFile& accounts,
                                             const std::string& account, int indexCount);

}  // namespace hal::records
