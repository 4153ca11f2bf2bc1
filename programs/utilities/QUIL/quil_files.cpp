/*
 * Turns a QuilFile value into a file name, file number and record length, and opens or closes the
 * file by them. SpecOf holds the one table behind the other functions, so a number or length is
 * changed in a single place.
 */
#include "programs/utilities/QUIL/quil_files.h"

#include "lib/common/data_file_names.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/file_numbers.h"
#include "lib/records/sales_manager/sales_manager_records.h"
#include "platform/files/file_numbers.h"

namespace hal::quil {

namespace sm = sales_manager;

const QuilFileSpec& SpecOf(QuilFile file) {
  // The rows are picked by the enumerator's value, so they must stay in the order of QuilFile, one
  // row for each. The position is not the file number: kCustomers has the value 13 and picks the
  // fourteenth row, whose number is 16.
  static const QuilFileSpec specs[] = {
      {"SMINDEX", false, 2, sm::kContactIndexLength},
      {"SMOVER", false, 3, sm::kContactIndexLength},
      {"SMPROSP", false, 4, sm::kContactLength},
      {"SMACTHIS", false, 5, sm::kActionHistoryLength},
      {"SMPROD", false, 6, sm::kProductInterestLength},
      {"SMINDEX", true, 7, sm::kContactIndexLength},
      {"SMPROSP", true, 8, sm::kContactLength},
      {"SMACTCOD", false, 9, sm::kActionCodeLength},
      {"SMMEMO", false, 10, sm::kMemoLineLength},
      {"SMACTHIS", true, 11, sm::kActionHistoryLength},
      {"SMPROD", true, 12, sm::kProductInterestLength},
      {"SMMEMO", true, 13, sm::kMemoLineLength},
      {"ARINDEX", false, 14, customers::kCustomerIndexRecordLength},
      {"ARCUSTS", false, 16, customers::kCustomerRecordLength},
  };
  return specs[static_cast<size_t>(file)];
}

std::string DosNameOf(QuilFile file) {
  const QuilFileSpec& s = SpecOf(file);
  return s.newFile ? NewFileName(s.name) : DataFileName(s.name);
}

files::RecordFile& OpenQuilFile(QuilFile file) {
  const QuilFileSpec& s = SpecOf(file);
  // The number has to be free before it is opened again. Callers should use the reference from the
  // latest call, as this ends the earlier open.
  files::CloseNumber(s.number);
  return records::OpenUnderNumber(s.number, DosNameOf(file), s.recordLength);
}

void CloseQuilFile(QuilFile file) { files::CloseNumber(SpecOf(file).number); }

}  // namespace hal::quil
