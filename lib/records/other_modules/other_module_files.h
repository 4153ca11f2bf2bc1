// Files of the suite's other modules (inventory, invoicing, contracts, job
// costing) that the receivables utilities read and patch. Each is declared
// once: its name, file number, record length, its count header and every
// field of the record as its owning module lays it out. The records carry
// only the fields the utilities use, read and patched in the stored bytes
// by name, so that every other byte stays as its owner wrote it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lib/records/field_layout.h"
#include "platform/files/record_file.h"

namespace hal::records {

inline constexpr int kOrderHeaderLength = 780;  // IVTOP

// How the file counts its records: a 2- or 4-byte count at the start of
// record 1 (data in records 2 to count + 1), or no header at all (every
// whole record is data).
enum class CountHeader { kInt16, kInt32, kNone };

// One declared field, 1-based as the owner declares it.
struct DeclaredField {
  int start;
  int width;
};

struct OtherModuleFile {
  std::string_view name;  // "IVTOP"
  int number;             // its DOS file number
  int recordLength;
  CountHeader header;
  std::vector<DeclaredField> declared;  // every field in order
};

const OtherModuleFile& SerialNumberFile();    // INSERIAL
const OtherModuleFile& OrderHeaderFile();     // IVTOP
const OtherModuleFile& OrderLineFile();       // IVBODY
const OtherModuleFile& DutyFile();            // IVDUTY
const OtherModuleFile& ContractHeaderFile();  // RBTOP
const OtherModuleFile& ContractLineFile();    // RBBODY
const OtherModuleFile& JobFile();             // JCMASTER
const OtherModuleFile& JobInvoiceFile();      // JCINVOIC

// Opens `file` from the data directory under its number, shared, created
// empty when missing (the caller's Guard takes the errors).
files::RecordFile& OpenOtherModuleFile(const OtherModuleFile& file);

// The data records the file holds: those its header counts, kept to the
// records on file (an empty file holds none); for a file without a header,
// each whole record of the file. `last` below `first` for none.
struct RecordRange {
  int64_t first = 2;
  int64_t last = 1;
};
RecordRange DataRecords(files::RecordFile& file, CountHeader header);

// The records, each with the fields the utilities use.
struct SerialNumberRecord {
  std::string CustomerCode;
};
const Layout<SerialNumberRecord>& SerialNumberLayout();

struct OrderHeaderRecord {
  int OrderKind = 0;        // 1, 2 and 5: not yet processed
  std::string BillToCode;
  std::string ShipToCode;   // "SAME  ": the bill-to's
  int NextOrder = 0;        // the customer's next order header, 0 at the end
};
const Layout<OrderHeaderRecord>& OrderHeaderLayout();

struct OrderLineRecord {
  std::string CustomerCode;
};
const Layout<OrderLineRecord>& OrderLineLayout();

struct DutyRecord {
  std::string FirstCustomerCode;
  std::string SecondCustomerCode;
};
const Layout<DutyRecord>& DutyLayout();

struct ContractHeaderRecord {
  std::string CustomerCode;
  std::string ShipToCode;  // "SAME  ": the customer's
};
const Layout<ContractHeaderRecord>& ContractHeaderLayout();

struct ContractLineRecord {
  std::string CustomerCode;
};
const Layout<ContractLineRecord>& ContractLineLayout();

struct JobRecord {
  std::string CustomerCode;
};
const Layout<JobRecord>& JobLayout();

struct JobInvoiceRecord {
  std::string CustomerCode;
};
const Layout<JobInvoiceRecord>& JobInvoiceLayout();

// The ship-to code of order and contract headers that names the bill-to.
inline constexpr std::string_view kSameShipTo = "SAME  ";

}  // namespace hal::records
