// The other modules' files as declared: every field list runs without a gap
// from byte 1 to its declared end, the fields the utilities use are declared
// fields of six characters, and the data records are those the header
// counts, kept to the file (every whole record of a file without header).
#include "lib/records/other_modules/other_module_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/records/customers/customer_files_fixture.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"

namespace hal::records {
namespace {

struct FileCase {
  const OtherModuleFile* file;
  // Kept apart from recordLength because some records have undeclared bytes at their end, such as
  // 770 declared of 780.
  int declaredEnd;                          // the last declared byte
  std::vector<std::pair<int, int>> named;   // 0-based offset and width of each field used
};

// Reduces a layout to plain offset and width pairs, so that layouts of different record types fit
// into one table of cases.
template <class R>
std::vector<std::pair<int, int>> Named(const Layout<R>& layout) {
  std::vector<std::pair<int, int>> out;
  for (const Field<R>& f : layout.Fields()) out.push_back({static_cast<int>(f.offset), static_cast<int>(f.width)});
  return out;
}

TEST(OtherModuleFiles, FieldListsRunWithoutGapsAndTheFieldsUsedAreDeclared) {
  const std::vector<FileCase> cases = {
      {&SerialNumberFile(), 78, Named(SerialNumberLayout())},
      {&OrderHeaderFile(), 770, Named(OrderHeaderLayout())},
      {&OrderLineFile(), 159, Named(OrderLineLayout())},
      {&DutyFile(), 169, Named(DutyLayout())},
      {&ContractHeaderFile(), 701, Named(ContractHeaderLayout())},
      {&ContractLineFile(), 137, Named(ContractLineLayout())},
      {&JobFile(), 250, Named(JobLayout())},
      {&JobInvoiceFile(), 150, Named(JobInvoiceLayout())},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(std::string(c.file->name));
    // The byte where the next field has to start. After 1:12 it is 13, so a gap or an overlap
    // shows up at the first field out of place.
    int next = 1;
    for (const DeclaredField& f : c.file->declared) {
      EXPECT_EQ(f.start, next);
      next = f.start + f.width;
    }
    // `next` is one past the last field, so the declared end is one less.
    EXPECT_EQ(next - 1, c.declaredEnd);
    EXPECT_LE(c.declaredEnd, c.file->recordLength);
    for (const auto& [offset, width] : c.named) {
      bool declared = false;
      // Moves the 0-based offset to the 1-based start: BillToCode at 20, width 6, has to match
      // 21:6. Both parts must agree, so a field cut short is caught too.
      for (const DeclaredField& f : c.file->declared) declared |= f.start == offset + 1 && f.width == width;
      EXPECT_TRUE(declared) << "byte " << offset + 1;
    }
  }
}

TEST(OtherModuleFiles, CustomerCodesAndTheOrderChainLieWhereTheOwnersPutThem) {
  // The x filling shows up in a decoded value if a layout reads a byte too early or too late.
  std::string header(780, 'x');
  bytes::PutI16(header, 0, 5);
  // The four letters are padded to the field's width, so the code decodes as "BILL  ".
  bytes::PutText(header, 20, 6, "BILL");
  bytes::PutText(header, 180, 6, "SAME");
  bytes::PutI16(header, 764, 12);
  const OrderHeaderRecord order = OrderHeaderLayout().Decode(header);
  EXPECT_EQ(order.OrderKind, 5);
  EXPECT_EQ(order.BillToCode, "BILL  ");
  EXPECT_EQ(order.ShipToCode, kSameShipTo);
  EXPECT_EQ(order.NextOrder, 12);
  std::string contract(704, 'x');
  contract.replace(9, 6, "CUST01");
  contract.replace(169, 6, "SHIP01");
  const ContractHeaderRecord c = ContractHeaderLayout().Decode(contract);
  EXPECT_EQ(c.CustomerCode + c.ShipToCode, "CUST01SHIP01");
}

struct RangeCase {
  const char* name;
  const OtherModuleFile* file;
  std::string bytes;
  RecordRange expected;
};

// Builds a file with one record more than dataRecords, the first being the header: 169 bytes and 3
// data records make 676 bytes. `count` is independent of that size, so it can claim more or fewer
// records than exist. For header kinds with a count only.
std::string Counted(int recordLength, CountHeader header, int count, int dataRecords) {
  std::string file(static_cast<size_t>(recordLength * (dataRecords + 1)), ' ');
  if (header == CountHeader::kInt32) bytes::PutI32(file, 0, count);
  else bytes::PutI16(file, 0, count);
  return file;
}

TEST(OtherModuleFiles, TheDataRecordsAreTheCountedOnesKeptToTheFile) {
  // A count of 9 over 3 data records is cut to {2, 4}. The count of 70000 does not fit in two
  // bytes and is cut to the 2 records present.
  const std::vector<RangeCase> cases = {
      {"an empty file", &DutyFile(), "", {2, 1}},
      {"a count within the file", &DutyFile(), Counted(169, CountHeader::kInt16, 2, 3), {2, 3}},
      {"a count past the end", &ContractLineFile(), Counted(137, CountHeader::kInt16, 9, 3), {2, 4}},
      {"a long count", &SerialNumberFile(), Counted(80, CountHeader::kInt32, 70000, 2), {2, 3}},
      {"a long count of 3", &OrderLineFile(), Counted(170, CountHeader::kInt32, 3, 4), {2, 4}},
      {"no header, ten records", &JobInvoiceFile(), std::string(1500, 'j'), {1, 10}},
      {"no header, a partial record", &JobInvoiceFile(), std::string(1520, 'j'), {1, 10}},
  };
  customers::testing::CustomerDataDirectory dir;
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The bytes must be in place before the open, which would otherwise create an empty file.
    dir.Put(std::string(c.file->name) + ".RND", c.bytes);
    files::RecordFile& file = OpenOtherModuleFile(*c.file);
    const RecordRange range = DataRecords(file, c.file->header);
    EXPECT_EQ(range.first, c.expected.first);
    EXPECT_EQ(range.last, c.expected.last);
    // Closed before the next round, because the same file can come up again and Put then replaces
    // its contents.
    files::CloseNumber(c.file->number);
  }
}

}  // namespace
}  // namespace hal::records
