// The generated files of the other modules: their lengths and counts as
// declared, the customer fields holding the customers' codes (and "SAME  "
// in some headers' ship-to), every other byte seeded, the same bytes for
// the same seed.
#include "tools/datagen/other_module_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/other_modules/other_module_files.h"
#include "platform/core/bytes.h"

namespace hal::datagen {
namespace {

using records::CountHeader;

TEST(OtherModuleData, FilesHoldTheirCountedRecordsWithTheCustomersCodes) {
  customers::testing::CustomerDataDirectory dir;
  OtherModuleSet set;
  set.recordsPerFile = 12;
  set.customerCodes = {"AB    ", "CD    "};
  WriteOtherModuleFiles(set);
  // The offsets are written out as numbers, not taken from the layouts as the writer does, so a
  // customer field that moves in a layout is noticed here.
  const struct {
    const records::OtherModuleFile* file;
    size_t code;
  } files[] = {{&records::SerialNumberFile(), 46}, {&records::OrderHeaderFile(), 20}, {&records::OrderLineFile(), 12},
               {&records::DutyFile(), 18},         {&records::ContractHeaderFile(), 9}, {&records::ContractLineFile(), 7},
               {&records::JobFile(), 36},          {&records::JobInvoiceFile(), 119}};
  for (const auto& f : files) {
    SCOPED_TRACE(std::string(f.file->name));
    const std::string bytes = dir.Contents(std::string(f.file->name) + ".RND");
    const size_t length = static_cast<size_t>(f.file->recordLength);
    const bool header = f.file->header != CountHeader::kNone;
    // Twelve data records, and one more where the file keeps a count header. The width of that
    // count differs by file, so each kind is read with its own function.
    ASSERT_EQ(bytes.size(), length * (12 + (header ? 1 : 0)));
    if (f.file->header == CountHeader::kInt32) {
      EXPECT_EQ(bytes::GetI32(bytes, 0), 12);
    }
    if (f.file->header == CountHeader::kInt16) {
      EXPECT_EQ(bytes::GetI16(bytes, 0), 12);
    }
    std::set<std::string> codes;
    // Starts behind the header if there is one and gathers the distinct codes found at the field's
    // offset.
    for (size_t r = header ? 1 : 0; r * length < bytes.size(); ++r) codes.insert(bytes.substr(r * length + f.code, 6));
    EXPECT_TRUE(codes.count("AB    ") + codes.count("CD    ") > 0);
  }
  const std::string orders = dir.Contents("IVTOP.RND");
  bool same = false;
  // Record 0 is the header, so data record r starts at r * 780, with the ship-to 180 bytes in. Of
  // twelve records the generator marks 3, 6, 9 and 12.
  for (size_t r = 1; r <= 12; ++r) same |= orders.substr(r * 780 + 180, 6) == records::kSameShipTo;
  EXPECT_TRUE(same);
  const std::string first = dir.Contents("RBBODY.RND");
  // The second write goes over the first in the same directory, so this also shows that files are
  // replaced and not added to.
  WriteOtherModuleFiles(set);
  EXPECT_EQ(dir.Contents("RBBODY.RND"), first);
  set.seed = 2;
  WriteOtherModuleFiles(set);
  EXPECT_NE(dir.Contents("RBBODY.RND"), first);
}

}  // namespace
}  // namespace hal::datagen
