// The posting's work files: their names under one suffix, their lines'
// bytes, reading back only what this run wrote, moving lines down for the
// bank line, and both files gone at the end.
#include <gtest/gtest.h>

#include <filesystem>

#include "lib/records/posting_work/posting_work_files.h"
#include "lib/work_files/work_files.h"
#include "platform/core/bytes.h"
#include "lib/records/customers/customer_files_fixture.h"

namespace hal::records {
namespace {

namespace fs = std::filesystem;
using customers::testing::CustomerDataDirectory;

// Lists the files of both kinds, since the two prefixes share their first four letters.
std::vector<std::string> WorkFilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("KUVO", 0) == 0) names.push_back(name);
  }
  // A directory is listed in no fixed order, so sorting gives the callers a stable one.
  std::sort(names.begin(), names.end());
  return names;
}

// The host name of the one work file of `prefix`.
std::string HostName(const std::string& dir, const std::string& prefix) {
  // The first match in sorted order wins, so the answer is clear only while one file of the prefix
  // exists; none gives an empty name.
  for (const std::string& n : WorkFilesIn(dir))
    if (n.rfind(prefix, 0) == 0) return n;
  return "";
}

// Pins the bytes of both line types, and which amount a receivables line posts.
TEST(PostingWorkLines, FieldsAtTheirOffsets) {
  PaymentWorkLine p;
  p.Reference = "  1001";
  p.PostingDate = "97.02.10";
  p.TermsText = "Net 30 Days ";
  p.Amounts = {1, 1, 1, 1, 0, 0, 0};
  p.PostingTypeCode = 2;
  const std::string pb = p.Encode();
  ASSERT_EQ(pb.size(), 84u);
  EXPECT_EQ(pb.substr(0, 26), "  100197.02.10Net 30 Days ");
  // Offset 42 is amount 3 (26 + 2 * 8), set to 1; offset 58 below is amount 5 (26 + 4 * 8), set to
  // 0. The two values differ, so a shifted array would show.
  EXPECT_EQ(pb.substr(42, 8), bytes::MkD(1));
  EXPECT_EQ(pb.substr(58, 8), bytes::MkD(0));
  EXPECT_EQ(pb.substr(82, 2), bytes::MkI(2));
  EXPECT_DOUBLE_EQ(p.PostedAmount(), 1);
  p.Reference = "CREDIT";
  // Amount 3 is still 1, so -7 can come only from the switch to amount 6 that the reference
  // "CREDIT" makes.
  p.Amounts[5] = -7;
  EXPECT_DOUBLE_EQ(p.PostedAmount(), -7);

  const GlWorkLine g = GlWorkLine::Make("100100", "ACME   inv   1001", "0102", 12.5, 'D');
  const std::string gb = g.Encode();
  ASSERT_EQ(gb.size(), 79u);
  // Six characters of account, the description filled with blanks to 30, and two codes of two make
  // the 40 bytes before the amount.
  EXPECT_EQ(gb.substr(0, 40), "100100ACME   inv   1001             0102");
  EXPECT_EQ(gb.substr(40, 9), bytes::MkD(12.5) + "D");
  EXPECT_EQ(gb.substr(49, 16), bytes::MkD(0) + bytes::MkD(0));
  EXPECT_EQ(gb.substr(65, 6), "000000");
  EXPECT_EQ(gb.substr(71, 8), std::string(8, '\0'));
  EXPECT_EQ(GlWorkLine::Decode(gb).Encode(), gb);
}

class PostingWorkTest : public ::testing::Test {
 protected:
  // The test framework builds the fixture anew for each test, so work files left by one test are
  // not in the member another one uses.
  CustomerDataDirectory dir;
};

TEST_F(PostingWorkTest, BothFilesUnderOneSuffixAndGoneAtTheEnd) {
  {
    auto w = PostingWorkFiles::Create("1234");
    const std::vector<std::string> names = WorkFilesIn(dir.path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(w->PaymentFileName().substr(w->PaymentFileName().size() - 4), ".NEW");
    EXPECT_NE(w->PaymentFileName().find("KUVOIV"), std::string::npos);
    EXPECT_NE(w->GlFileName().find("KUVOGL"), std::string::npos);
    // What follows the six-letter prefix, suffix and extension together, must be the same in both
    // names.
    EXPECT_EQ(w->PaymentFileName().substr(w->PaymentFileName().find("KUVOIV") + 6),
              w->GlFileName().substr(w->GlFileName().find("KUVOGL") + 6));
    w->CloseAndDelete();
    EXPECT_TRUE(WorkFilesIn(dir.path()).empty());
  }
  {
    // Left without a delete: the object's end deletes both.
    auto w = PostingWorkFiles::Create("1234");
    // Both files must exist inside the block, or the empty directory after it would prove nothing
    // about the destructor.
    EXPECT_EQ(WorkFilesIn(dir.path()).size(), 2u);
  }
  EXPECT_TRUE(WorkFilesIn(dir.path()).empty());
}

// Creation may get its first name under 1234 but not the second, and must then move both to
// another suffix.
TEST_F(PostingWorkTest, ANameTakenForOneFileMovesBothToTheNextSuffix) {
  // Another station holds the general-ledger file of suffix 1234.
  auto other = work_files::CreateWorkFile("KUVOGL", "1234");
  auto w = PostingWorkFiles::Create("1234");
  EXPECT_NE(w->Suffix(), other.suffix);
  // Three files are the other station's one and this run's two; a first file left behind by the
  // failed try would make four.
  EXPECT_EQ(WorkFilesIn(dir.path()).size(), 3u);
  w->CloseAndDelete();
  // Closing must delete only this run's files, so the other station's file stays.
  EXPECT_EQ(WorkFilesIn(dir.path()).size(), 1u);
  work_files::DeleteWorkFile(other.dosName);
}

TEST_F(PostingWorkTest, OnlyTheLinesOfThisRunArePosted) {
  // Ten lines of an earlier run lie in the file under the same name.
  auto w = PostingWorkFiles::Create("1234");
  std::string old;
  for (int i = 1; i <= 10; ++i) old += GlWorkLine::Make("999999", "Old", "0101", i, 'C').Encode();
  // The old lines are put into the file directly, not through the object, so its mark of written
  // lines stays at 0 although ten records exist.
  dir.Put(HostName(dir.path(), "KUVOGL"), old);
  for (int i = 1; i <= 3; ++i) w->WriteGlLine(i, GlWorkLine::Make("400100", "New", "0101", i, 'C'));
  w->SetGlLineCount(3);
  // Record 4 is there on disk, but this run wrote only three lines, so both counting it and
  // reading it are refused.
  EXPECT_THROW(w->SetGlLineCount(4), std::logic_error);
  EXPECT_THROW(w->ReadGlLine(4), std::logic_error);
  // The bank line goes in front, a receivables-control line behind.
  w->MoveGlLinesDown();
  w->WriteGlLine(1, GlWorkLine::Make("100100", "Bank", "0101", 6, 'D'));
  w->AppendGlLine(GlWorkLine::Make("110000", "Control", "0101", 1, 'D'));
  // Three lines, one made room for in front and one appended behind give five.
  ASSERT_EQ(w->GlLines(), 5);
  const std::vector<std::string> accounts = {"100100", "400100", "400100", "400100", "110000"};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(w->ReadGlLine(i).Account, accounts[static_cast<size_t>(i - 1)]) << i;
  EXPECT_DOUBLE_EQ(w->ReadGlLine(2).Amount, 1);
  EXPECT_DOUBLE_EQ(w->ReadGlLine(4).Amount, 3);
  EXPECT_THROW(w->ReadGlLine(6), std::logic_error);
}

TEST_F(PostingWorkTest, TheReceivablesFileHoldsTheTwoLinesWritten) {
  auto w = PostingWorkFiles::Create("0001");
  PaymentWorkLine invoice, payment;
  invoice.Reference = payment.Reference = "  1001";
  invoice.PostingTypeCode = 1;
  payment.PostingTypeCode = 2;
  w->WritePaymentLine(1, invoice);
  w->WritePaymentLine(2, payment);
  EXPECT_EQ(w->PaymentLines(), 2);
  EXPECT_EQ(w->ReadPaymentLine(2).PostingTypeCode, 2);
  EXPECT_THROW(w->ReadPaymentLine(3), std::logic_error);
  // Two lines of 84 bytes and no header make 168.
  EXPECT_EQ(fs::file_size(dir.Host(HostName(dir.path(), "KUVOIV"))), 168u);
}

}  // namespace
}  // namespace hal::records
