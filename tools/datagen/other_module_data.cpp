/*
 * Fills eight files with seeded bytes and lays customer codes over the fields that hold them.
 * WriteOtherModuleFiles settles the list of codes, takes each field's offset from the record
 * layouts and passes the files one by one to WriteFile, which asks CodeFor for the code of each
 * record. The bytes depend on the seed, the file's number and the position in the file, with no
 * state kept between files. When the set gives no codes they are read from ARCUSTS, so that file
 * must be written first if its customers are to appear.
 */
#include "tools/datagen/other_module_data.h"

#include <memory>

#include "lib/common/data_file_names.h"
#include "lib/records/customers/customer_record.h"
#include "lib/records/other_modules/other_module_files.h"
#include "platform/core/bytes.h"
#include "platform/files/dos_files.h"
#include "platform/files/record_file.h"
#include "tools/datagen/datagen.h"

namespace hal::datagen {
namespace {

using records::CountHeader;
using records::OtherModuleFile;

// A missing ARCUSTS gives an empty list, not an error. Reading starts at record 2, after the
// header, and deleted customers are passed over.
std::vector<std::string> CustomersOnFile() {
  std::vector<std::string> codes;
  const std::string dosName = DataFileName("ARCUSTS");
  if (!files::FileExists(dosName)) return codes;
  auto file = files::RecordFile::Open(dosName, customers::kCustomerRecordLength);
  for (int64_t r = 2; r <= file->RecordCount(); ++r) {
    const customers::CustomerRecord c = customers::CustomerRecord::Decode(file->Read(r));
    if (!c.IsDeleted()) codes.push_back(c.ShipToCode);
  }
  file->Close();
  return codes;
}

// The code of record `r` of file `f`: a customer's in most records, now
// and then one of no customer.
std::string CodeFor(const OtherModuleSet& set, const std::vector<std::string>& codes, int f, int r) {
  // The file number fills the upper 32 bits and the record number the lower, so no two records
  // share a draw position.
  const uint8_t pick = SeededByte(set.seed, static_cast<uint64_t>(f) << 32 | static_cast<uint64_t>(r));
  // One byte value in eight gives a code made up here: 208 is divisible by 8 and yields X8. An
  // empty list takes this path too, which keeps the modulo below from dividing by zero.
  if (codes.empty() || pick % 8 == 0) return customers::CustomerCode("X" + std::to_string(pick % 100));
  // Adding the record number spreads records that drew the same byte. With four codes, pick 5 and
  // record 3 give (655 + 3) % 4 = 2.
  return codes[(static_cast<size_t>(pick) * 131 + static_cast<size_t>(r)) % codes.size()];
}

template <class R>
size_t Offset(const records::Layout<R>& layout, const char* name) {
  return layout.FieldNamed(name).offset;
}

struct Written {
  const OtherModuleFile* file;
  std::vector<size_t> codes;  // offsets of the customer fields
  size_t sameShipTo = 0;      // offset of a ship-to that may be "SAME  ", 0 for none
};

void WriteFile(const OtherModuleSet& set, const std::vector<std::string>& customerCodes, int f, const Written& w) {
  auto out = Fresh(std::string(w.file->name), w.file->recordLength);
  const size_t length = static_cast<size_t>(w.file->recordLength);
  int64_t record = 1;
  // With a header the data starts in record 2, without one in record 1; `record` carries the
  // difference.
  if (w.file->header != CountHeader::kNone) {
    std::string header = SeededBytes(set.seed, static_cast<uint64_t>(f) << 40, length);
    if (w.file->header == CountHeader::kInt32) bytes::PutI32(header, 0, set.recordsPerFile);
    else bytes::PutI16(header, 0, set.recordsPerFile);
    out->Write(record++, header);
  }
  for (int r = 1; r <= set.recordsPerFile; ++r) {
    // The header takes the first `length` positions of the file's stream and record r starts at r
    // * length, so their bytes do not overlap.
    std::string bytes = SeededBytes(set.seed, (static_cast<uint64_t>(f) << 40) + static_cast<uint64_t>(r) * length, length);
    const std::string code = CodeFor(set, customerCodes, f, r);
    // Codes must be exactly six characters: a shorter or longer one would change the record's
    // length and shift the fields behind it.
    for (size_t at : w.codes) bytes.replace(at, 6, code);
    // Has to follow the loop above, which writes a code into this same ship-to field. Records 3,
    // 6, 9 and so on are marked.
    if (w.sameShipTo != 0 && r % 3 == 0) bytes.replace(w.sameShipTo, 6, records::kSameShipTo);
    out->Write(record++, bytes);
  }
  out->Close();
}

}  // namespace

void WriteOtherModuleFiles(const OtherModuleSet& set) {
  using namespace records;
  const std::vector<std::string> codes = set.customerCodes.empty() ? CustomersOnFile() : set.customerCodes;
  const std::vector<Written> files = {
      {&SerialNumberFile(), {Offset(SerialNumberLayout(), "CustomerCode")}},
      {&OrderHeaderFile(), {Offset(OrderHeaderLayout(), "BillToCode"), Offset(OrderHeaderLayout(), "ShipToCode")},
       Offset(OrderHeaderLayout(), "ShipToCode")},
      {&OrderLineFile(), {Offset(OrderLineLayout(), "CustomerCode")}},
      {&DutyFile(), {Offset(DutyLayout(), "FirstCustomerCode"), Offset(DutyLayout(), "SecondCustomerCode")}},
      {&ContractHeaderFile(), {Offset(ContractHeaderLayout(), "CustomerCode"), Offset(ContractHeaderLayout(), "ShipToCode")},
       Offset(ContractHeaderLayout(), "ShipToCode")},
      {&ContractLineFile(), {Offset(ContractLineLayout(), "CustomerCode")}},
      {&JobFile(), {Offset(JobLayout(), "CustomerCode")}},
      {&JobInvoiceFile(), {Offset(JobInvoiceLayout(), "CustomerCode")}},
  };
  // A file's number is its place in the table, counted from 1, so moving a row changes the bytes
  // generated for the files.
  for (size_t f = 0; f < files.size(); ++f) WriteFile(set, codes, static_cast<int>(f) + 1, files[f]);
}

}  // namespace hal::datagen
