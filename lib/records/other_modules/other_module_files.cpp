/*
 * Describes eight fixed-length record files and opens them under their numbers. Each file has two
 * views that must agree: the declared field list counts bytes from 1, the layout counts from 0 and
 * names only the fields in use. Both are function-local statics, built on the first call and
 * shared by reference afterwards. An opened file goes to DataRecords together with the header kind
 * from its description, which yields the record numbers to walk.
 */
#include "lib/records/other_modules/other_module_files.h"

#include <sstream>

#include "lib/common/data_file_names.h"
#include "lib/records/counted_table.h"
#include "platform/files/file_numbers.h"

namespace hal::records {

namespace {

using K = FieldKind;

// "1:12 13:2 ..." as the owners write their field lists.
std::vector<DeclaredField> Declared(const char* fields) {
  std::vector<DeclaredField> out;
  // Extraction skips blanks between pairs, but the list literals are joined without one, so each
  // piece that is continued ends in a space. Without it "327:14" and "341:2" would read as width
  // 14341, and the next start would fail at the colon and end the list early.
  std::istringstream in(fields);
  int start = 0, width = 0;
  // Takes up the separator; its value is not checked.
  char colon = 0;
  while (in >> start >> colon >> width) out.push_back({start, width});
  return out;
}

}  // namespace

// The last field, 75:4, ends at byte 78, so two bytes of the 80-byte record are undeclared.
const OtherModuleFile& SerialNumberFile() {
  static const OtherModuleFile file{"INSERIAL", 15, 80, CountHeader::kInt32,
                                    Declared("1:12 13:2 15:16 31:16 47:6 53:6 59:6 65:4 69:4 73:2 75:4")};
  return file;
}

// 767:4 ends at byte 770 of 780. The record length is the shared constant, which OrderHeaderLayout
// uses as well.
const OtherModuleFile& OrderHeaderFile() {
  static const OtherModuleFile file{
      "IVTOP", 16, kOrderHeaderLength, CountHeader::kInt16,
      Declared("1:2 3:6 9:6 15:6 21:6 27:35 62:35 97:35 132:35 167:14 181:6 187:35 222:35 257:35 292:35 327:14 "
               "341:2 343:2 345:6 351:6 357:6 363:6 369:7 376:8 384:4 388:8 396:4 400:3 403:2 405:3 408:30 438:3 "
               "441:30 471:10 481:1 482:1 483:2 485:4 489:4 493:8 501:8 509:6 515:54 569:54 623:54 677:8 685:8 "
               "693:8 701:8 709:8 717:8 725:8 733:8 741:8 749:8 757:8 765:2 767:4")};
  return file;
}

// The fields end at byte 159 of 170; the count is four bytes wide, unlike that of the order
// headers.
const OtherModuleFile& OrderLineFile() {
  static const OtherModuleFile file{
      "IVBODY", 17, 170, CountHeader::kInt32,
      Declared("1:6 7:6 13:6 19:12 31:2 33:35 68:4 72:4 76:8 84:4 88:2 90:8 98:8 106:4 110:4 114:8 122:8 130:4 "
               "134:1 135:8 143:1 144:4 148:4 152:4 156:4")};
  return file;
}

const OtherModuleFile& DutyFile() {
  static const OtherModuleFile file{
      "IVDUTY", 19, 169, CountHeader::kInt16,
      Declared("1:6 7:6 13:6 19:6 25:6 31:35 66:35 101:7 108:6 114:2 116:2 118:12 130:12 142:4 146:8 154:8 162:8")};
  return file;
}

// 700:2 ends at byte 701, three short of the record length.
const OtherModuleFile& ContractHeaderFile() {
  static const OtherModuleFile file{
      "RBTOP", 20, 704, CountHeader::kInt16,
      Declared("1:2 3:7 10:6 16:35 51:35 86:35 121:35 156:14 170:6 176:35 211:35 246:35 281:35 316:14 330:2 332:2 "
               "334:3 337:1 338:1 339:3 342:2 344:1 345:6 351:6 357:6 363:6 369:8 377:4 381:8 389:4 393:3 396:4 "
               "400:8 408:8 416:30 446:56 502:56 558:56 614:8 622:8 630:8 638:8 646:4 650:8 658:8 666:8 674:8 "
               "682:8 690:8 698:2 700:2")};
  return file;
}

const OtherModuleFile& ContractLineFile() {
  static const OtherModuleFile file{
      "RBBODY", 21, 137, CountHeader::kInt16,
      Declared("1:7 8:6 14:12 26:2 28:35 63:4 67:8 75:4 79:8 87:1 88:4 92:2 94:8 102:8 110:4 114:4 118:4 122:4 "
               "126:4 130:6 136:2")};
  return file;
}

const OtherModuleFile& JobFile() {
  static const OtherModuleFile file{
      "JCMASTER", 22, 250, CountHeader::kInt16,
      Declared("1:6 7:30 37:6 43:30 73:30 103:14 117:1 118:1 119:7 126:4 130:4 134:2 136:4 140:6 146:25 171:2 "
               "173:2 175:30 205:6 211:2 213:2 215:36")};
  return file;
}

// Has no count header, so record 1 is already data and the file's length alone tells how many
// records there are.
const OtherModuleFile& JobInvoiceFile() {
  static const OtherModuleFile file{
      "JCINVOIC", 23, 150, CountHeader::kNone,
      Declared("1:6 7:6 13:6 19:6 25:4 29:4 33:4 37:4 41:6 47:1 48:30 78:35 113:7 120:6 126:12 138:2 140:2 "
               "142:4 146:4 150:1")};
  return file;
}

files::RecordFile& OpenOtherModuleFile(const OtherModuleFile& file) {
  // Frees the number before it is opened again, so a reference kept from an earlier call refers to
  // a file that is now closed.
  files::CloseNumber(file.number);
  return files::OpenRecordNumber(file.number, DataFileName(std::string(file.name)), file.recordLength);
}

RecordRange DataRecords(files::RecordFile& file, CountHeader header) {
  // The division drops a partial record at the end: 1520 bytes of 150 give {1, 10}. An empty file
  // gives {1, 0}, which is no records.
  if (header == CountHeader::kNone) return {1, file.LengthBytes() / file.RecordLength()};
  // Record 1 is the header, so a count of 2 ends at record 3 and a count of 0 gives the empty
  // range {2, 1}. The width has to match the one the file stores.
  return {2, 1 + CountedRecords(file, header == CountHeader::kInt32 ? CountWidth::kInt32 : CountWidth::kInt16)};
}

// Offset 46 is the declared field 47:6. The length repeats recordLength of SerialNumberFile, so
// the two change together.
const Layout<SerialNumberRecord>& SerialNumberLayout() {
  using R = SerialNumberRecord;
  static const Layout<R> layout(80, {{"CustomerCode", 46, 6, K::kText, &R::CustomerCode}});
  return layout;
}

// The offsets are the declared starts 1, 21, 181 and 765 less one.
const Layout<OrderHeaderRecord>& OrderHeaderLayout() {
  using R = OrderHeaderRecord;
  static const Layout<R> layout(kOrderHeaderLength, {
      {"OrderKind", 0, 2, K::kInt16, &R::OrderKind},
      {"BillToCode", 20, 6, K::kText, &R::BillToCode},
      {"ShipToCode", 180, 6, K::kText, &R::ShipToCode},
      {"NextOrder", 764, 2, K::kInt16, &R::NextOrder},
  });
  return layout;
}

const Layout<OrderLineRecord>& OrderLineLayout() {
  using R = OrderLineRecord;
  static const Layout<R> layout(170, {{"CustomerCode", 12, 6, K::kText, &R::CustomerCode}});
  return layout;
}

// Two codes side by side: the first fills bytes 18 to 23 and the second starts at 24.
const Layout<DutyRecord>& DutyLayout() {
  using R = DutyRecord;
  static const Layout<R> layout(169, {
      {"FirstCustomerCode", 18, 6, K::kText, &R::FirstCustomerCode},
      {"SecondCustomerCode", 24, 6, K::kText, &R::SecondCustomerCode},
  });
  return layout;
}

// Declared as 10:6 and 170:6.
const Layout<ContractHeaderRecord>& ContractHeaderLayout() {
  using R = ContractHeaderRecord;
  static const Layout<R> layout(704, {
      {"CustomerCode", 9, 6, K::kText, &R::CustomerCode},
      {"ShipToCode", 169, 6, K::kText, &R::ShipToCode},
  });
  return layout;
}

const Layout<ContractLineRecord>& ContractLineLayout() {
  using R = ContractLineRecord;
  static const Layout<R> layout(137, {{"CustomerCode", 7, 6, K::kText, &R::CustomerCode}});
  return layout;
}

const Layout<JobRecord>& JobLayout() {
  using R = JobRecord;
  static const Layout<R> layout(250, {{"CustomerCode", 36, 6, K::kText, &R::CustomerCode}});
  return layout;
}

// Declared as 120:6, the field before the 12-byte one at 126.
const Layout<JobInvoiceRecord>& JobInvoiceLayout() {
  using R = JobInvoiceRecord;
  static const Layout<R> layout(150, {{"CustomerCode", 119, 6, K::kText, &R::CustomerCode}});
  return layout;
}

}  // namespace hal::records
