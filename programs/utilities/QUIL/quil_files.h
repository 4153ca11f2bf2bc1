// QUIL's open routines: each closes its file number and opens its file
// shared with its record length (a missing file is created empty), so that
// it can be called again to re-open a file after a rebuild.
#pragma once

#include <string>

#include "platform/files/record_file.h"

namespace hal::quil {

enum class QuilFile {
  kContactIndex,          // SMINDEX.RND, file 2
  kContactOverflow,       // SMOVER.RND, 3
  kContacts,              // SMPROSP.RND, 4
  kActionHistory,         // SMACTHIS.RND, 5
  kProductInterests,      // SMPROD.RND, 6
  kNewContactIndex,       // SMINDEX.NEW, 7
  kNewContacts,           // SMPROSP.NEW, 8
  kActionCodes,           // SMACTCOD.RND, 9
  kMemoLines,             // SMMEMO.RND, 10
  kNewActionHistory,      // SMACTHIS.NEW, 11
  kNewProductInterests,   // SMPROD.NEW, 12
  kNewMemoLines,          // SMMEMO.NEW, 13
  kCustomerIndex,         // ARINDEX.RND, 14
  kCustomers,             // ARCUSTS.RND, 16
};

struct QuilFileSpec {
  const char* name;  // "SMINDEX"
  bool newFile;      // NAME.NEW rather than NAME.RND
  int number;
  int recordLength;
};
const QuilFileSpec& SpecOf(QuilFile file);

// The file's DOS name in the data directory.
std::string DosNameOf(QuilFile file);

// Opens the file under its number; the open record file.
files::RecordFile& OpenQuilFile(QuilFile file);
void CloseQuilFile(QuilFile file);

}  // namespace hal::quil
