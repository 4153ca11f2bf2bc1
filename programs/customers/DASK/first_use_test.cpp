// The code tables DASK loads, the first use of the customer files on an
// empty data directory (byte for byte), the refusal beside an index that
// is lost while customers remain, and the pop-up context.
#include "programs/customers/DASK/first_use.h"

#include <gtest/gtest.h>

#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/records/code_tables/code_table_records.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "programs/customers/DASK/code_tables.h"
#include "programs/customers/DASK/popup_context.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/code_tables/code_table_records.h"

namespace hal::dask {
namespace {

using customers::testing::CustomerDataDirectory;

// Record 0 is the header, blanks with the row count in its first two bytes; the rows follow, each
// padded or cut to the record length. Two rows of 22 bytes make a file of 66 bytes that counts 2.
std::string TableFile(int recordLength, const std::vector<std::string>& rows) {
  std::string file(static_cast<size_t>(recordLength), ' ');
  bytes::PutI16(file, 0, static_cast<int>(rows.size()));
  for (const std::string& row : rows) {
    std::string r = row;
    r.resize(static_cast<size_t>(recordLength), ' ');
    file += r;
  }
  return file;
}

// Characters 0-2 hold the code, 3-27 the name, 28 a "1" and 29-31 the line; TableFile pads the
// rest of the row with blanks.
std::string Rep(const std::string& code, const std::string& name, const std::string& line) {
  return Fit(code, 3) + Fit(name, 25) + "1" + Fit(line, 3);
}

void PutCodeTables(const CustomerDataDirectory& dir) {
  dir.Put("ARTERM.RND", TableFile(22, {"Net 30 days and more", "COD"}));
  dir.Put("ARTYPE.RND", TableFile(42, {"Retail", "Wholesale"}));
  // The rows are out of code order, hold one free row ("*@*") and ABE twice, and end with the
  // user's name in lower case, so that sorting, skipping, merging and matching each have something
  // to work on.
  dir.Put("ARSALREP.RND", TableFile(64, {Rep("SUE", "Sue Miller", "A"), Rep("*@*", "Jo Brown", ""),
                                         Rep("ABE", "Jo Brown", "A"), Rep("ABE", "Jo Brown", "B"),
                                         Rep("MAX", "jo brown", "A")}));
}

class DaskFilesTest : public ::testing::Test {
 protected:
  // Error state, screen and keys are global, so each test starts by resetting them and does not
  // see what an earlier one left behind.
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    keyboard::ScriptKeys({});
    PutCodeTables(dir);
  }
  // A test that needs the code tables loads them before this call: the index takes file number 2,
  // and LoadCodeTables throws while that number is open.
  void OpenFiles() {
    customers::OpenCustomerIndex();
    customers::OpenCustomerFile();
  }
  // Closes all files before the bytes are read from disk, so a test that goes on working with the
  // files has to call OpenFiles again.
  std::string Contents(const char* name) {
    files::CloseEveryFile();
    return dir.Contents(name);
  }
  CustomerDataDirectory dir;
  // The two customer names and the prompt stand at places 4, 5 and 7 of the list; the empty
  // strings keep them there.
  Messages messages{std::vector<std::string>{"", "", "", "This is a cash customer.",
                                             "This is a in-house customer.", "",
                                             "Please enter your GST registration number: "}};
};

TEST_F(DaskFilesTest, CodeTablesAreNumberedSortedAndKnowTheUsersRepresentative) {
  CodeTables t;
  ASSERT_EQ(LoadCodeTables("Jo Brown", t), MissingTable::kNone);
  // Entry 0 is a blank placeholder, so code number n is found at index n. Behind the number and a
  // space come 12 characters of the name: "Net 30 days and more" is cut to "Net 30 days ".
  EXPECT_EQ(t.terms, (std::vector<std::string>{"", "1 Net 30 days ", "2 COD         "}));
  EXPECT_EQ(t.types, (std::vector<std::string>{"", "1 Retail      ", "2 Wholesale   "}));
  // Free rows skipped, each code once, sorted by code.
  ASSERT_EQ(t.SalesrepCount(), 3);
  // The first 28 characters are the code and the name, the part in which the two ABE rows agree.
  EXPECT_EQ(t.salesreps[1], Rep("ABE", "Jo Brown", "").substr(0, 28));
  EXPECT_EQ(t.salesreps[2].substr(0, 3), "MAX");
  EXPECT_EQ(t.salesreps[3].substr(0, 3), "SUE");
  EXPECT_EQ(t.FirstSalesrepCode(), "ABE");
  // The last row named like the user, compared in upper case.
  EXPECT_EQ(t.defaultSalesrep, "MAX");
  // A user whom no row names gets "HOU", although the table has no such code.
  CodeTables other;
  LoadCodeTables("Nobody", other);
  EXPECT_EQ(other.defaultSalesrep, "HOU");
}

TEST_F(DaskFilesTest, AMissingOrEmptyCodeTableIsNamed) {
  // A file of no bytes and a file whose header counts no rows are both reported as a missing
  // table.
  const struct {
    const char* file;
    std::string bytes;
    MissingTable missing;
  } cases[] = {
      {"ARTERM.RND", "", MissingTable::kTerms},
      {"ARTERM.RND", TableFile(22, {}), MissingTable::kTerms},
      {"ARTYPE.RND", "", MissingTable::kTypes},
      {"ARSALREP.RND", TableFile(64, {}), MissingTable::kSalesreps},
  };
  for (const auto& c : cases) {
    // All three tables are put back first, so that the file under test is the only bad one and the
    // result can name no other.
    PutCodeTables(dir);
    dir.Put(c.file, c.bytes);
    CodeTables t;
    EXPECT_EQ(LoadCodeTables("", t), c.missing) << c.file;
  }
}

TEST_F(DaskFilesTest, HeaderCountingMoreRowsThanOnFileLoadsOnlyTheRowsOnFile) {
  // A header count above the records behind it (a table cut short): the
  // tables hold the rows on file, never zero-filled rows from past its end.
  auto overCounted = [](int recordLength, const std::vector<std::string>& rows, int count) {
    std::string file = TableFile(recordLength, rows);
    // Overwrites the count alone and leaves the rows as they are; the terms table below then
    // claims 5 rows with one behind the header.
    bytes::PutI16(file, 0, count);
    return file;
  };
  dir.Put("ARTERM.RND", overCounted(22, {"Net 30 days and more"}, 5));
  dir.Put("ARTYPE.RND", overCounted(42, {"Retail", "Wholesale"}, 40));
  dir.Put("ARSALREP.RND", overCounted(64, {Rep("SUE", "Sue Miller", "A")}, 3));
  CodeTables t;
  ASSERT_EQ(LoadCodeTables("", t), MissingTable::kNone);
  EXPECT_EQ(t.terms, (std::vector<std::string>{"", "1 Net 30 days "}));
  EXPECT_EQ(t.types, (std::vector<std::string>{"", "1 Retail      ", "2 Wholesale   "}));
  ASSERT_EQ(t.SalesrepCount(), 1);
  EXPECT_EQ(t.FirstSalesrepCode(), "SUE");
}

TEST_F(DaskFilesTest, CodeTablesAreNeverReadOverTheOpenCustomerIndex) {
  // Both use file number 2: a read of the code tables while the index is
  // open is a programming error, never a silent close of the index.
  OpenFiles();
  // The path is noted before the load so that the test can tell whether number 2 still stands for
  // the same file after the exception.
  const std::string index = files::RecordNumber(2).HostFilePath();
  CodeTables t;
  EXPECT_THROW(LoadCodeTables("", t), std::logic_error);
  ASSERT_TRUE(files::IsNumberOpen(2));
  EXPECT_EQ(files::RecordNumber(2).HostFilePath(), index);
}

// The bytes of a new installation's customer, from the record layout.
std::string ExpectedCustomer(const std::string& code, const std::string& name, const char* status,
                             float rate, const char* currency) {
  // Starting from blanks means that bytes not set below, such as 319 to 332, are expected to be
  // spaces and not zeros.
  std::string r(350, ' ');
  bytes::PutText(r, 0, 6, code);
  // The code stands in both code fields because each of these customers is its own bill-to.
  bytes::PutText(r, 6, 6, code);
  bytes::PutText(r, 12, 30, name);
  // ABE is the first representative once PutCodeTables' rows are sorted; type and term are both 1.
  bytes::PutText(r, 193, 3, "ABE");
  bytes::PutI16(r, 196, 1);
  bytes::PutI16(r, 198, 1);
  bytes::PutF64(r, 200, 0.0);
  bytes::PutText(r, 208, 8, status);
  bytes::PutText(r, 216, 8, status);
  bytes::PutF32(r, 224, rate);
  bytes::PutText(r, 228, 1, "1");
  bytes::PutText(r, 229, 1, currency);
  bytes::PutText(r, 230, 3, "PPC");
  bytes::PutF64(r, 293, 0.0);
  // Nine two-byte zeros, at offsets 301 to 317.
  for (size_t off = 301; off < 319; off += 2) bytes::PutI16(r, off, 0);  // ReservedWord..SalesHistoryRec3
  bytes::PutI16(r, 333, 0);
  bytes::PutI32(r, 335, 0);
  bytes::PutI32(r, 339, 0);
  // One rate serves both tax fields because the test gives the state and city defaults the same
  // value.
  bytes::PutF32(r, 343, rate);
  bytes::PutI16(r, 347, 0);
  bytes::PutText(r, 349, 1, "^");
  return r;
}

TEST_F(DaskFilesTest, NewInstallationIsWrittenByteForByte) {
  const struct {
    const char* market;
    float taxRate;
    const char* status;
    // A rate of 0 gives the status "N/A" and a rate of 7.5 gives "E". Market "B" is stored as
    // currency "P"; "U" and "C" keep their own letter.
    const char* currency;
  } cases[] = {{"U", 0.0f, "N/A", "U"}, {"B", 7.5f, "E", "P"}, {"C", 0.0f, "N/A", "C"}};
  for (const auto& c : cases) {
    files::CloseEveryFile();
    // The files written for the previous market have to go, or the next examination would find an
    // index in use.
    for (const char* f : {"ARINDEX.RND", "ARCUSTS.RND", "ARINVNUM.RND"})
      std::filesystem::remove(dir.Host(f));
    // Market and rates are set before the set-up runs, because the customers it writes take their
    // currency and tax fields from the shared block.
    Common().MarketCode = c.market;
    Common().DefaultStateTaxRate = c.taxRate;
    Common().DefaultCityTaxRate = c.taxRate;
    CodeTables t;
    ASSERT_EQ(LoadCodeTables("", t), MissingTable::kNone);
    OpenFiles();
    ASSERT_EQ(ExamineCustomerFiles(), CustomerFilesState::kNew);
    EXPECT_TRUE(RunFirstUseSetUp(t, messages));

    // Eight header bytes, starting with the count 2, then a six-character code and a two-byte
    // record number for each customer. Record 1 of the customer file is its header, so CASH is in
    // record 2 and HOUSE in record 3. The explicit length 24 is needed because the text contains
    // zero bytes.
    EXPECT_EQ(Contents("ARINDEX.RND"),
              std::string("\x02\0\0\0    CASH  \x02\0HOUSE \x03\0", 24)) << c.market;
    std::string header(350, ' ');
    bytes::PutI16(header, 0, 2);
    bytes::PutI16(header, 2, 2);
    bytes::PutF32(header, 4, 1.0f);
    const std::string customers = Contents("ARCUSTS.RND");
    // The header and two customers, with nothing behind them.
    ASSERT_EQ(customers.size(), 3u * 350) << c.market;
    EXPECT_EQ(customers.substr(0, 350), header) << c.market;
    EXPECT_EQ(customers.substr(350, 350),
              ExpectedCustomer("CASH", "This is a cash customer.", c.status, c.taxRate, c.currency))
        << c.market;
    EXPECT_EQ(customers.substr(700, 350),
              ExpectedCustomer("HOUSE", "This is a in-house customer.", c.status, c.taxRate,
                               c.currency))
        << c.market;
    std::string invoiceNumbers("\x01\0\0\0\0\0\0\0????", 12);
    bytes::PutF32(invoiceNumbers, 12, 1.0f);
    EXPECT_EQ(Contents("ARINVNUM.RND"), invoiceNumbers) << c.market;
  }
}

TEST_F(DaskFilesTest, EmptyIndexBesideCustomersIsNeverSetUpAgain) {
  using customers::testing::Customer;
  // One live customer beside one whose name marks it deleted; the last argument is the number of
  // live customers.
  const std::string live =
      customers::testing::CustomerFileBytes({Customer("ACME"), Customer("GONE", "*@*@*@")}, 1);
  const std::string allDeleted =
      customers::testing::CustomerFileBytes({Customer("GONE", "*@*@*@")}, 0);
  const struct {
    const char* name;
    std::string customers;
    std::string index;
    std::string rebuild;  // ARCUSTS.NEW
    CustomerFilesState state;
  } cases[] = {
      {"index lost", live, "", "", CustomerFilesState::kIndexDamaged},
      {"index emptied", live, customers::testing::IndexBytes({}, {}), "",
       CustomerFilesState::kIndexDamaged},
      {"header only, counting customers", customers::CustomerFileHeader::Fresh(5, 5, "").Encode(),
       "", "", CustomerFilesState::kIndexDamaged},
      {"rebuild of the customer file left half-done", "", "", live,
       CustomerFilesState::kIndexDamaged},
      {"every customer deleted", allDeleted, "", "", CustomerFilesState::kAllDeleted},
      {"new", "", "", "", CustomerFilesState::kNew},
      {"in use", live, customers::testing::IndexBytes({{"ACME", 2}}, {}), "",
       CustomerFilesState::kInUse},
  };
  for (const auto& c : cases) {
    files::CloseEveryFile();
    dir.Put("ARCUSTS.RND", c.customers);
    dir.Put("ARINDEX.RND", c.index);
    // Removed for each case, so that the half-done rebuild of one case does not reach the cases
    // after it.
    std::filesystem::remove(dir.Host("ARCUSTS.NEW"));
    if (!c.rebuild.empty()) dir.Put("ARCUSTS.NEW", c.rebuild);
    OpenFiles();
    EXPECT_EQ(ExamineCustomerFiles(), c.state) << c.name;
    // A new installation would really be written here; the byte-for-byte test above covers that.
    if (c.state == CustomerFilesState::kNew) continue;
    // Should it be asked to, the set-up still writes nothing. The code
    // tables are read before the customer files are open, as at start-up
    // (the index's number 2 is theirs while they are read).
    files::CloseEveryFile();
    CodeTables t;
    LoadCodeTables("", t);
    OpenFiles();
    EXPECT_FALSE(RunFirstUseSetUp(t, messages)) << c.name;
    EXPECT_EQ(Contents("ARCUSTS.RND"), c.customers) << c.name;
    EXPECT_EQ(Contents("ARINDEX.RND"), c.index) << c.name;
    // A refused set-up does not create the invoice number table either.
    EXPECT_FALSE(dir.Has("ARINVNUM.RND")) << c.name;
  }
}

TEST_F(DaskFilesTest, InvoiceNumberTableWithRowsIsKept) {
  // The count 3 and six filler bytes, then three rows of four characters and a single. The set-up
  // still writes the customers and returns true, but has to leave this table as it is.
  std::string table("\x03\0KEPT..", 8);
  for (const char* row : {"0101", "0102", "02??"}) {
    std::string r = row;
    bytes::PutF32(r, 4, 500.0f);
    table += r;
  }
  dir.Put("ARINVNUM.RND", table);
  CodeTables t;
  LoadCodeTables("", t);
  OpenFiles();
  EXPECT_TRUE(RunFirstUseSetUp(t, messages));
  EXPECT_EQ(Contents("ARINVNUM.RND"), table);

  // A table whose count is 0 gets its row, bytes 3-8 of record 1 kept.
  files::CloseEveryFile();
  // The first set-up created these two files; without their removal the second one would be
  // refused.
  for (const char* f : {"ARINDEX.RND", "ARCUSTS.RND"}) std::filesystem::remove(dir.Host(f));
  // The count decides, not the file size: the row "0101xxxx" lies behind a count of 0 and is
  // replaced by the first row.
  dir.Put("ARINVNUM.RND", std::string("\0\0KEPT..", 8) + "0101xxxx");
  OpenFiles();
  EXPECT_TRUE(RunFirstUseSetUp(t, messages));
  std::string expected("\x01\0KEPT..????", 12);
  bytes::PutF32(expected, 12, 1.0f);
  EXPECT_EQ(Contents("ARINVNUM.RND"), expected);
}

TEST_F(DaskFilesTest, RegistrationNumberIsAskedInMarketsBAndCOnly) {
  const struct {
    const char* market;
    const char* typed;
    // Twelve digits are cut to ten, and "ab12" is stored in capitals and padded to ten. Markets
    // "U" and "F" are not asked, so their ten bytes stay blank.
    const char* stored;  // bytes 15-24 of the header
  } cases[] = {{"C", "123456789012", "1234567890"}, {"B", "ab12", "AB12      "},
               {"U", "999", "          "}, {"F", "999", "          "}};
  for (const auto& c : cases) {
    files::CloseEveryFile();
    std::string header = customers::CustomerFileHeader::Fresh(2, 2, "").Encode();
    // A mark outside the number's ten bytes shows whether the rest of the header survives the
    // write.
    header.replace(100, 4, "KEEP");
    dir.Put("ARCUSTS.RND", header);
    OpenFiles();
    Common().MarketCode = c.market;
    // A market that is not asked leaves its typed keys unread, so the queue is emptied before each
    // case.
    keyboard::ScriptKeys({});
    keyboard::TypeText(c.typed);
    keyboard::PushKey(keys::kEnter);
    AskRegistrationNumber(messages);
    const std::string written = Contents("ARCUSTS.RND");
    EXPECT_EQ(written.substr(14, 10), c.stored) << c.market;
    std::string others = written;
    // The header began with a blank number, so blanking these ten bytes again must give back the
    // original exactly.
    others.replace(14, 10, 10, ' ');
    EXPECT_EQ(others, header) << c.market;
    // The prompt has to be gone from row 24 afterwards.
    EXPECT_EQ(screen::RowText(24).substr(0, 79), std::string(79, ' ')) << c.market;
  }
}

TEST(DaskPopupContext, HoldsCodeRepresentativeFileAndRecord) {
  const struct {
    const char* code;
    const char* rep;
    int record;
    const char* context;
  } cases[] = {{"ACME01", "HOU", 12, "@ARACME01@HOU@04@   12"},
               {"CASH", "AB", 32767, "@ARCASH  @AB @04@32767"}};
  // The text is "@AR", the code in 6, "@", the representative in 3, "@04@" and the record number
  // right-aligned in 5, which adds up to 22; 32767 just fills its place.
  for (const auto& c : cases) {
    const std::string text = windows::PopupContextText(PopupContextFor(c.code, c.rep, c.record));
    EXPECT_EQ(text, c.context);
    EXPECT_EQ(text.size(), 22u);
  }
}

}  // namespace
}  // namespace hal::dask
