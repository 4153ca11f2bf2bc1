/*
 * Runs each QuilFile value through open, write, re-open and close in a scratch data directory. The
 * expected names, numbers and lengths are written out here instead of being taken from SpecOf, so
 * that a slip in its table or its order shows up.
 */
#include "programs/utilities/QUIL/quil_files.h"

#include "platform/files/file_numbers.h"
#include "programs/utilities/QUIL/quil_test_fixture.h"

namespace hal::quil {
namespace {

using testing::QuilTest;

TEST_F(QuilTest, EachOpenRoutineOpensItsFileUnderItsNumberAndCreatesAMissingOne) {
  struct Case {
    QuilFile file;
    const char* host;
    int number, length;
  } cases[] = {
      {QuilFile::kContactIndex, "SMINDEX.RND", 2, 8},       {QuilFile::kContactOverflow, "SMOVER.RND", 3, 8},
      {QuilFile::kContacts, "SMPROSP.RND", 4, 184},         {QuilFile::kActionHistory, "SMACTHIS.RND", 5, 59},
      {QuilFile::kProductInterests, "SMPROD.RND", 6, 66},   {QuilFile::kNewContactIndex, "SMINDEX.NEW", 7, 8},
      {QuilFile::kNewContacts, "SMPROSP.NEW", 8, 184},      {QuilFile::kActionCodes, "SMACTCOD.RND", 9, 33},
      {QuilFile::kMemoLines, "SMMEMO.RND", 10, 62},         {QuilFile::kNewActionHistory, "SMACTHIS.NEW", 11, 59},
      {QuilFile::kNewProductInterests, "SMPROD.NEW", 12, 66}, {QuilFile::kNewMemoLines, "SMMEMO.NEW", 13, 62},
      {QuilFile::kCustomerIndex, "ARINDEX.RND", 14, 8},     {QuilFile::kCustomers, "ARCUSTS.RND", 16, 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    // The file must be absent first, or the check after the open would not prove that the open
    // created it.
    ASSERT_FALSE(dir.Has(c.host));
    files::RecordFile& f = OpenQuilFile(c.file);
    EXPECT_TRUE(dir.Has(c.host));
    EXPECT_EQ(f.RecordCount(), 0);
    EXPECT_EQ(f.RecordLength(), c.length);
    // Comparing addresses shows that the number leads to the very object that was returned, not to
    // a second open of the same file.
    EXPECT_EQ(&files::RecordNumber(c.number), &f);
    // Called again it re-opens the file.
    f.Write(1, std::string(static_cast<size_t>(c.length), 'x'));
    // One record after the second open shows that re-opening keeps an existing file's contents and
    // does not start it empty.
    EXPECT_EQ(OpenQuilFile(c.file).RecordCount(), 1);
    CloseQuilFile(c.file);
  }
}

}  // namespace
}  // namespace hal::quil
