// The aged receivables report byte for byte: the expected lines are built
// here column by column from the report's layout (its tab stops, pictures
// and heading fragments), not taken from the program's output.
#include "programs/reports/TIVA/aging_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <fstream>
#include <sstream>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/texts.h"
#include "lib/records/customers/customer_files.h"
#include "platform/runtime/string_functions.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/printer/port_targets.h"
#include "platform/printer/print_channel.h"
#include "platform/runtime/print_using.h"
#include "platform/screen/screen.h"
#include "programs/reports/TIVA/tiva_program.h"
#include "programs/reports/TIVA/tiva_test_ledger.h"
#include "programs/reports/frame/catalogue_tables.h"
#include "programs/reports/frame/code_table_lists.h"
#include "programs/reports/frame/code_table_test_files.h"
#include "programs/reports/shared/extra_spacing.h"

namespace hal::tiva {
namespace {

using customers::CustomerRecord;
using records::LedgerEntry;
using testing_ledger::Posting;
namespace fixture = customers::testing;

// A printed line built by columns: text placed from a 1-based column.
struct Line {
  std::string text;
  // Pads with blanks up to the column and appends, and returns the line so that calls can be
  // chained. Text that already reaches past the column is not cut; the new text follows directly.
  // After the 18 characters of the company name, At(125) adds 106 blanks and then the page number.
  Line& At(int column, const std::string& s) {
    text.resize(std::max(text.size(), static_cast<size_t>(column - 1)), ' ');
    text += s;
    return *this;
  }
};

// TIVA's tab stops.
constexpr int kCode = 1, kName = 8, kTerms = 39, kPhone = 46, kCurrent = 60, kFirst = 74, kSecond = 90,
              kThird = 104, kBalance = 118;

// Keeps the minus sign, as the total line does.
std::string Money(double value) { return runtime::Using("#,###,###.##", {value}); }
// The form of the customer lines, with credits marked behind the number: -80 becomes 80.00 and
// "cr". The helper is separate from Money because the report prints the same amount differently in
// its two places.
std::string Unsigned(double value) { return Money(std::fabs(value)) + (value < 0 ? "cr" : ""); }

// No key for `quiet` looks, then Esc.
class EscapeAfter : public keyboard::KeySource {
 public:
  // The number of looks that find no key before Esc is given, once. With 3 the fourth look gets
  // Esc; with 0 the first one does. After Esc the counter is -1 and the source stays silent, so
  // starting with -1 means no key at all.
  explicit EscapeAfter(int quiet) : quiet_(quiet) {}
  std::optional<std::string> Poll(int) override {
    if (quiet_ < 0) return std::nullopt;
    if (quiet_-- > 0) return std::nullopt;
    return keys::kEsc;
  }

 private:
  int quiet_;
};

using reports::testing::TermsRow;

// An empty bill-to makes the customer its own bill-to, which the report requires for a line. The
// head is the ledger record of the first posting, 0 for a customer without postings.
CustomerRecord Customer(const std::string& code, const std::string& billTo, int head, int term,
                        const std::string& phone = "") {
  CustomerRecord c = fixture::Customer(code, billTo);
  c.LedgerChainHead = head;
  c.TermCode = term;
  c.TelephoneNumber = phone;
  c.CurrencyCode = "U";
  return c;
}

// Ties a posting to a customer and to the ledger record that follows it in the chain; 0 ends the
// chain. The code is padded by CustomerCode, so tests can write it short.
LedgerEntry Linked(LedgerEntry e, int next, const std::string& billTo = "BBB") {
  e.BillToCode = e.ShipToCode = customers::CustomerCode(billTo);
  e.NextPosting = next;
  return e;
}

class AgingReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    // Without a source of its own a test could read real keys; this one never gives Esc.
    keyboard::SetKeySource(&noKey_);
    printer::ClearPortTargets();
    printer::SetPortTarget("LPT1", *printer::ParsePortTarget("file " + dir_.path() + "/LPT1"));
    SharedCommon& c = Common();
    c.CompanyName = "End-to-end Trading";
    c.Today = "920421";
    c.DateFormat = "1";
    c.MarketCode = "U";
    // Visible marks in place of printer codes, so that the expected lines show where the wide type
    // of the titles begins and ends.
    c.ExpandedOn = "<W>";
    c.ExpandedOff = "</W>";
    c.PageLength = 66;
    c.UserCode = "TESTER";
    const std::string program = std::string(HAL_PROGRAM_DIR) + "/TIVA0702";
    // Tab stops, messages and headings come from the program's catalogue, while the expected text
    // is spelled out in this file, so a changed catalogue makes the tests fail.
    tables_ = reports::LoadCatalogueTables(catalogue::OpenProgramCatalogue(program, CatalogueSections()),
                                           reports::FrameValues("TIVA"));
    // Numbered from 1: code 1 is net 30 days, code 2 is due on the 10th.
    termsData_ = reports::TermsDataTable({TermsRow("Net 30", 30, 0), TermsRow("Due 10th", 0, 10)},
                                         reports::TermsDataForm::kNumbered);
    // The day limits are not set here, so the report runs with the defaults of the selection,
    // which the expected headings give as 30, 60 and 90.
    s_.agingMethod = 1;
    s_.receivablesOrDeposits = "B";
    s_.divisionFilter = "><";
    s_.reportDate = "920420";
    // The range also covers CASH and the ship-to CCC01, so their absence from the report comes
    // from the rules for them and not from the range.
    s_.firstBillTo = "BBB   ";
    s_.lastBillTo = "DDD   ";
    s_.territoryFilter = "???";
    s_.typeFilter = s_.termsFilter = s_.salesrepFilter = s_.currencyFilter = "><";
    s_.ageByDate = "I";
  }
  void TearDown() override {
    // The source may be a local object of the test or a member of this fixture, so the keyboard
    // must let go of it before the fixture is destroyed.
    keyboard::SetKeySource(nullptr);
    printer::AbandonChannel();
    files::CloseEveryFile();
    printer::ClearPortTargets();
  }
  // BBB: 100 current, 150 in the first column, 300 in the third; CASH; CCC
  // a deposit of 80 in the second column, with its ship-to CCC01; DDD paid
  // up.
  void WriteSmallSet() {
    files::CloseEveryFile();
    // The header is record 1, so the customers are records 2 to 6 in this order, the numbers the
    // index entries use.
    dir_.Put("ARCUSTS.RND",
             fixture::CustomerFileBytes({Customer("BBB", "", 2, 1, "555-1234"), Customer("CASH", "", 6, 1),
                                         Customer("CCC", "", 7, 2), Customer("CCC01", "CCC", 0, 1),
                                         Customer("DDD", "", 8, 9)},
                                        5));
    dir_.Put("ARINDEX.RND",
             fixture::IndexBytes({{"CCC01", 5}}, {{"BBB", 2}, {"CASH", 3}, {"CCC", 4}, {"DDD", 6}}));
    // Postings are records 2 to 9. On the report date of April 20, 1992, April 1 is 19 days back
    // (current), March 1 is 50 (first column), February 1 is 79 (second) and January 1 is 110
    // (third). The payment of 50 shares reference 1002 with the invoice of 200, which leaves 150.
    // DDD's two postings cancel out, so it gets no line.
    dir_.Put("ARBKET.RND", testing_ledger::LedgerBytes(
                               {Linked(Posting(1, "1001", 100, "920401"), 3), Linked(Posting(1, "1002", 200, "920301"), 4),
                                Linked(Posting(2, "1002", -50, "920315"), 5), Linked(Posting(1, "1003", 300, "920101"), 0),
                                Linked(Posting(1, "1004", 50, "920401"), 0, "CASH"),
                                Linked(Posting(7, "CREDIT", -80, "920201"), 0, "CCC"),
                                Linked(Posting(1, "1005", 100, "920401"), 9, "DDD"),
                                Linked(Posting(2, "1005", -100, "920402"), 0, "DDD")},
                               true));
  }
  std::string Print() {
    // Starts from closed files and opens them anew, so the report reads the bytes the test has
    // just put in place.
    files::CloseEveryFile();
    customers::OpenCustomerIndex();
    customers::OpenCustomerFile();
    records::DataFile ledger = records::OpenLedgerFile(0);
    printer::OpenPortChannel("LPT1:");
    // No work file is given; the item lists in these tests are short.
    counts_ = PrintAgingReportLines({&tables_, &s_, &termsData_,
                                     {&ledger, records::LedgerEntryCount(ledger), 1.0, "U"}, nullptr});
    // The channel is closed before the output is read back, so that all of it has reached the
    // file.
    printer::CloseChannel();
    files::CloseEveryFile();
    std::ifstream in(dir_.path() + "/LPT1", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Removed so that a second Print in the same test does not meet the output of the first.
    std::remove((dir_.path() + "/LPT1").c_str());
    return bytes.str();
  }
  // The heading of page `page` for aging by days from the invoice date.
  std::vector<std::string> Heading(int page, const std::string& title, const std::string& subtitle,
                                   const std::vector<std::string>& columnHeads) {
    std::vector<std::string> lines;
    lines.push_back(Line().At(1, "End-to-end Trading").At(125, runtime::Using("Page ###", {page})).text);
    lines.push_back("Division: ALL");
    lines.push_back(Line().At(1, "Territory: ALL").At(107, "Salesrep: ALL").text);
    // Wide type takes two columns a character, so a title of 31 characters is centred as 62 and
    // begins at column 36. The marks around it are not counted.
    lines.push_back(Line().At(1, "92.04.21").At((132 - 2 * static_cast<int>(title.size())) / 2 + 1,
                                               "<W>" + title + "</W>").text);
    lines.push_back(subtitle);
    // The date has 14 characters and takes 28 columns in wide type, which puts it at column 53.
    lines.push_back(Line().At((132 - 28) / 2 + 1, "<W>April 20, 1992</W>").text);
    lines.push_back("");
    lines.insert(lines.end(), columnHeads.begin(), columnHeads.end());
    lines.push_back(std::string(132, '-'));
    lines.push_back("");
    return lines;
  }
  static std::string Feeds(int fromLine) {
    std::string feeds;
    for (int line = fromLine; line < 66; ++line) feeds += "\r\n";
    return feeds;
  }
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }
  // The name follows the pattern of the customer fixture, "Customer" and the code. An amount with
  // its mark takes 14 columns, so a credit in the current column ends at column 73, right before
  // the next stop at 74.
  static std::string CustomerLine(const std::string& code, const std::string& terms, const std::string& phone,
                                  double c0, double c1, double c2, double c3, double balance) {
    return Line()
        .At(kCode, code)
        .At(kName, Fit("Customer " + runtime::RTrim(code), 30))
        .At(kTerms, terms)
        .At(kPhone, FitRight(phone, 14))
        .At(kCurrent, Unsigned(c0))
        .At(kFirst, Unsigned(c1))
        .At(kSecond, Unsigned(c2))
        .At(kThird, Unsigned(c3))
        .At(kBalance, Unsigned(balance))
        .text;
  }
  // The percentages are taken from the signed amounts, so a credit column gives a negative one:
  // with a balance of 470 the amounts 100, 150, -80 and 300 give 21.3, 31.9, -17.0 and 63.8. The
  // balance must not be 0, for which the report prints the rule alone.
  static std::vector<std::string> Totals(double c0, double c1, double c2, double c3, double balance) {
    auto percent = [&](double c) { return runtime::Using("####.#%", {c / balance * 100}); };
    return {std::string(132, '-'),
            Line().At(kName, "Total").At(kCurrent, Money(c0)).At(kFirst, Money(c1)).At(kSecond, Money(c2))
                .At(kThird, Money(c3)).At(kBalance, Money(balance)).text,
            Line().At(kName, "Percent Total").At(kCurrent + 5, percent(c0)).At(kFirst + 5, percent(c1))
                .At(kSecond + 5, percent(c2)).At(kThird + 5, percent(c3)).text};
  }

  fixture::CustomerDataDirectory dir_;
  EscapeAfter noKey_{-1};
  reports::CatalogueTables tables_;
  std::vector<std::string> termsData_;
  AgingSelection s_;
  AgingReportCounts counts_;
};

const std::string kHead1 = "Code   C u s t o m e r   N a m e      Terms       ";
const std::string kOver = "      Over";
const std::string kBalanceHead = "       Balance";

// The limits carry the leading blank that Str gives a positive number, hence " 30" and not "30".
std::vector<std::string> DaysInvoiceHeads() {
  return {kHead1 + "Telephone     Current      Over " + " 30" + "  " + kOver + " " + " 60" + kOver + " " + " 90" +
              kBalanceHead,
          std::string(104, ' ') + "                      Due"};
}

TEST_F(AgingReportTest, OneLinePerBillToWithCreditsMarkedAndSignedTotals) {
  WriteSmallSet();
  const std::string got = Print();
  std::vector<std::string> lines =
      Heading(1, "Aged Accounts Receivable Report", Line().At(55, "(Aged exactly by days)").text, DaysInvoiceHeads());
  lines.push_back(CustomerLine("BBB   ", "Net 30", "555-1234", 100, 150, 0, 300, 550));
  lines.push_back(CustomerLine("CCC   ", "Due 10", "", 0, 0, -80, 0, -80));
  for (const std::string& line : Totals(100, 150, -80, 300, 470)) lines.push_back(line);
  // 11 heading lines, two customers and three lines of totals make 16.
  EXPECT_EQ(got, Joined(lines) + Feeds(16));
  EXPECT_EQ(counts_.linesPrinted, 2);
}

// An index entry naming a record beyond ARCUSTS, and a ledger header that
// counts more entries than the file holds: the same report.
TEST_F(AgingReportTest, EntriesBeyondTheFilesArePassedOver) {
  WriteSmallSet();
  // The report over the intact files serves as the expected text, so this test checks just that
  // the damaged files change nothing.
  const std::string expected = Print();
  // The customer file ends at record 6, so the entries for records 99 and 40 point past it, one in
  // each list of the index.
  dir_.Put("ARINDEX.RND", fixture::IndexBytes({{"CCC01", 5}, {"CCC02", 99}},
                                              {{"BBB", 2}, {"BBC", 40}, {"CASH", 3}, {"CCC", 4}, {"DDD", 6}}));
  std::string ledger = dir_.Contents("ARBKET.RND");
  // The header now claims 500 postings where the file holds 8.
  bytes::PutI16(ledger, 0, 500);
  dir_.Put("ARBKET.RND", ledger);
  EXPECT_EQ(Print(), expected);
  EXPECT_EQ(counts_.linesPrinted, 2);
}

TEST_F(AgingReportTest, HeadingVariantsByMethodAndDate) {
  // The month names are right-aligned to 9 characters. A report date in April is followed by
  // March, February and January.
  const std::string monthsFirst = kHead1 + "Telephone   " + "    April" + "     " + "    March" + "       " +
                                  " February" + "     " + "  January" + kBalanceHead;
  const struct {
    const char* what;
    int method;
    const char* ageBy;
    const char* kind;
    std::string title, subtitle;
    std::vector<std::string> heads;
  } cases[] = {
      {"days, invoice date, both", 1, "I", "B", "Aged Accounts Receivable Report",
       Line().At(55, "(Aged exactly by days)").text, DaysInvoiceHeads()},
      {"days, due date, deposits only", 1, "D", "D", "Past Due Aged Accounts Receivable Report",
       Line().At(55 - 8, "(Aged exactly by days, deposits only)").text,
       {kHead1 + "Telephone     Current        " + "1 -" + " 30" + std::string(8, ' ') + " 31" + " -" + " 60" + kOver +
            "  60" + kBalanceHead,
        std::string(76, ' ') + "Days Over       Days Over     Days Over           Due"}},
      {"months, due date, receivables only", 2, "D", "R", "Past Due Aged Accounts Receivable Report",
       Line().At(59 - 10, "(Aged by months, receivables only)").text,
       {monthsFirst, std::string(64, ' ') + "                  Due             Due           Due           Due"}},
      {"months, invoice date", 2, "I", "B", "Aged Accounts Receivable Report", Line().At(59, "(Aged by months)").text,
       {monthsFirst, std::string(104, ' ') + "                      Due"}},
  };
  // The selection carries over from case to case, so every case sets all three values that choose
  // the heading.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteSmallSet();
    s_.agingMethod = c.method;
    s_.ageByDate = c.ageBy;
    s_.receivablesOrDeposits = c.kind;
    const std::string got = Print();
    std::vector<std::string> expected = Heading(1, c.title, c.subtitle, c.heads);
    const std::string head = Joined(expected);
    // Compares the heading alone, since the customer lines differ with the method. The length is
    // capped so that a short output fails the comparison with its text shown.
    EXPECT_EQ(got.substr(0, std::min(got.size(), head.size())), head);
  }
}

TEST_F(AgingReportTest, EscapeCancelsWithItsLineAndThePageIsFedOut) {
  const std::string cancel = Line().At(52, "- Report Printing Cancelled -").text;
  {
    SCOPED_TRACE("before the first line");
    WriteSmallSet();
    EscapeAfter keys(0);
    keyboard::SetKeySource(&keys);
    // Cancelled before any customer was printed, the page holds the cancel line and nothing else:
    // no heading and no totals. That one line is still enough for the page to be fed out.
    EXPECT_EQ(Print(), cancel + "\r\n" + Feeds(1));
    EXPECT_TRUE(counts_.cancelled);
  }
  {
    // BBB's two looks and CASH's one pass, then Esc before CCC.
    SCOPED_TRACE("after a line");
    WriteSmallSet();
    // Three quiet looks: one before BBB is read, one after its items are aged and one before CASH,
    // which is then skipped. The fourth look, before CCC, gets Esc.
    EscapeAfter keys(3);
    keyboard::SetKeySource(&keys);
    std::vector<std::string> lines = Heading(1, "Aged Accounts Receivable Report",
                                             Line().At(55, "(Aged exactly by days)").text, DaysInvoiceHeads());
    lines.push_back(CustomerLine("BBB   ", "Net 30", "555-1234", 100, 150, 0, 300, 550));
    lines.push_back(cancel);
    // The totals still follow the cancel line and cover BBB alone, so the page again has 16 lines.
    for (const std::string& line : Totals(100, 150, 0, 300, 550)) lines.push_back(line);
    EXPECT_EQ(Print(), Joined(lines) + Feeds(16));
    EXPECT_TRUE(counts_.cancelled);
  }
}

TEST_F(AgingReportTest, TheExtraSpacingUserGetsAnEmptyLineAfterEachCustomer) {
  WriteSmallSet();
  // The user code comes from the same helper module that the report asks, so the test does not
  // repeat the value.
  Common().UserCode = reports::ExtraSpacingUserCode();
  std::vector<std::string> lines =
      Heading(1, "Aged Accounts Receivable Report", Line().At(55, "(Aged exactly by days)").text, DaysInvoiceHeads());
  lines.push_back(CustomerLine("BBB   ", "Net 30", "555-1234", 100, 150, 0, 300, 550));
  lines.push_back("");
  lines.push_back(CustomerLine("CCC   ", "Due 10", "", 0, 0, -80, 0, -80));
  lines.push_back("");
  for (const std::string& line : Totals(100, 150, -80, 300, 470)) lines.push_back(line);
  // The blank lines count as printed lines: 11 for the heading, 4 for the customers and 3 for the
  // totals make 18, which shortens the feed by two.
  EXPECT_EQ(Print(), Joined(lines) + Feeds(18));
}

// 55 customers of 1.00 each: 49 lines fill page 1 (its heading and lines
// up to PageLength - 6), the other six go on page 2.
TEST_F(AgingReportTest, ASecondPageStartsWithItsHeading) {
  std::vector<CustomerRecord> customers;
  std::vector<fixture::Entry> entries;
  std::vector<LedgerEntry> ledger;
  for (int i = 0; i < 55; ++i) {
    const std::string code = "C" + std::to_string(100 + i);
    // Customer i and its one posting are both record i + 2 in their files, so the same number
    // serves as chain head and as record number in the index.
    customers.push_back(Customer(code, "", i + 2, 1));
    entries.push_back({code, i + 2});
    ledger.push_back(Linked(Posting(1, "1001", 1, "920401"), 0, code));
  }
  files::CloseEveryFile();
  dir_.Put("ARCUSTS.RND", fixture::CustomerFileBytes(customers, 55));
  dir_.Put("ARINDEX.RND", fixture::IndexBytes({}, entries));
  dir_.Put("ARBKET.RND", testing_ledger::LedgerBytes(ledger, true));
  s_.firstBillTo = "C100  ";
  s_.lastBillTo = "C154  ";
  std::vector<std::string> page1 =
      Heading(1, "Aged Accounts Receivable Report", Line().At(55, "(Aged exactly by days)").text, DaysInvoiceHeads());
  for (int i = 0; i < 49; ++i)
    page1.push_back(CustomerLine(Fit("C" + std::to_string(100 + i), 6), "Net 30", "", 1, 0, 0, 0, 1));
  std::vector<std::string> page2 =
      Heading(2, "Aged Accounts Receivable Report", Line().At(55, "(Aged exactly by days)").text, DaysInvoiceHeads());
  for (int i = 49; i < 55; ++i)
    page2.push_back(CustomerLine(Fit("C" + std::to_string(100 + i), 6), "Net 30", "", 1, 0, 0, 0, 1));
  for (const std::string& line : Totals(55, 0, 0, 0, 55)) page2.push_back(line);
  EXPECT_EQ(Print(), Joined(page1) + Feeds(60) + Joined(page2) + Feeds(20));
}

TEST_F(AgingReportTest, FiltersAndTermsTexts) {
  CustomerRecord c = fixture::Customer("ABC");
  c.TerritoryCode = "N1E";
  c.TypeCode = 2;
  c.TermCode = 1;
  c.SalesrepCode = "ABE";
  c.CurrencyCode = "P";
  const struct {
    const char* what;
    std::function<void(AgingSelection&)> change;
    bool passes;
  } cases[] = {
      {"all", [](AgingSelection&) {}, true},
      {"territory pattern with a wild middle", [](AgingSelection& s) { s.territoryFilter = "N?E"; }, true},
      {"another territory", [](AgingSelection& s) { s.territoryFilter = "N?F"; }, false},
      {"its type", [](AgingSelection& s) { s.typeFilter = "2 "; }, true},
      {"another type", [](AgingSelection& s) { s.typeFilter = "1 "; }, false},
      {"another term", [](AgingSelection& s) { s.termsFilter = "2 "; }, false},
      {"its salesrep", [](AgingSelection& s) { s.salesrepFilter = "ABE"; }, true},
      {"another salesrep", [](AgingSelection& s) { s.salesrepFilter = "BOB"; }, false},
      {"pounds sterling: P counts as B", [](AgingSelection& s) { s.currencyFilter = "B"; }, true},
      {"US funds", [](AgingSelection& s) { s.currencyFilter = "U"; }, false},
      {"an empty filter never visited", [](AgingSelection& s) { s.territoryFilter = ""; }, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // Each case changes a fresh copy of the selection, so a filter set by one case does not reach
    // the next.
    AgingSelection s = s_;
    k.change(s);
    EXPECT_EQ(AgingCustomerFilter(c, s), k.passes);
  }
  // A customer without a territory: only the patterns of the field take it.
  CustomerRecord blank = c;
  blank.TerritoryCode = "   ";
  for (const auto& [pattern, passes] : std::vector<std::pair<std::string, bool>>{
           {"???", true}, {"   ", true}, {"", false}, {"N??", false}}) {
    SCOPED_TRACE("territory pattern '" + pattern + "'");
    AgingSelection s = s_;
    s.territoryFilter = pattern;
    EXPECT_EQ(AgingCustomerFilter(blank, s), passes);
  }
  // Done last because this bill-to code is refused before any filter is looked at, which would
  // turn all the cases above into false.
  c.BillToCode = "*@*@*@";
  EXPECT_FALSE(AgingCustomerFilter(c, s_));
  EXPECT_EQ(TermsText(termsData_, 1), "Net 30");
  EXPECT_EQ(TermsText(termsData_, 2), "Due 10");
  EXPECT_EQ(TermsText(termsData_, 0), "C.O.D.");
  // Two terms make a numbered table of size 3, so code 3 is the first one beyond it.
  EXPECT_EQ(TermsText(termsData_, 3), "C.O.D.");
}

}  // namespace
}  // namespace hal::tiva
