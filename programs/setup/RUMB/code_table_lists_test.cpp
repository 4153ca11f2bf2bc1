/*
 * Checks the lists by writing them to a file channel and comparing the file with text built by
 * small helpers, either byte for byte or by line counts and positions. SetUp fixes company, date
 * and page length and opens the channel; a test then calls a Write function and Printed, which
 * closes the channel and returns the file. Terms and types are passed in, whereas the salesrep
 * list reads ARSALREP, so its tests put that file on the drive first. Scripted keys and a counting
 * key source stand in for the keyboard where Escape or the checks for it matter.
 */
#include "programs/setup/RUMB/code_table_lists.h"

#include <gtest/gtest.h>

#include "lib/printing/report_channel.h"
#include "platform/core/bytes.h"
#include "platform/keyboard/keycodes.h"
#include "platform/printer/print_channel.h"
#include "programs/setup/RUMB/rumb_test_fixture.h"

namespace hal::rumb {
namespace {

using records::CustomerTypeRecord;
using records::SalesrepRecord;
using records::TermsRecord;

std::string L(const std::string& text = "") { return text + "\r\n"; }
std::string Blanks(size_t n) { return std::string(n, ' '); }
// The line ends that take a page from line `from` to line `to`: Feeds(10, 66) is 56 of them.
// Nothing comes back when `from` has already reached `to`.
std::string Feeds(int from, int to) {
  std::string s;
  for (int i = from; i < to; ++i) s += "\r\n";
  return s;
}

const std::string kDashes(80, '-');

class CodeTableListsTest : public testing::RumbTest {
 protected:
  void SetUp() override {
    RumbTest::SetUp();
    Common().CompanyName = "Demo Trading Ltd";
    Common().Today = "950115";
    Common().PageLength = 66;
    Common().ReportToScreen = 0;
    keyboard::SetIdlePollsAllowed(100000);  // no key waiting while printing
    // The Write functions expect an open channel, so it is opened here for the tests.
    printer::OpenFileChannel("LIST.REP");
  }
  std::string Printed() {
    // Closed before the file is read, so that the whole list is in it. Anything written afterwards
    // needs a newly opened channel.
    printing::CloseReportChannel();
    return drive_.Contents("LIST.REP");
  }
  // The page heading as the lists print it.
  static std::string PageHeading(int page, const std::string& titleLine, const std::vector<std::string>& headings) {
    // The first line is 80 wide: 16 for the company, 56 blanks, 5 for "Page " and 3 for the
    // number, which is right-aligned for pages 1 to 99. With the title, two blank lines and the
    // dashes, a heading takes 5 lines plus one for each column heading line.
    std::string s = L("Demo Trading Ltd" + Blanks(56) + "Page " + Blanks(page < 10 ? 2 : 1) + std::to_string(page));
    s += L(titleLine) + L();
    for (const auto& h : headings) s += L(h);
    return s + L(kDashes) + L();
  }
  static std::string TermsHeading(int page) {
    return PageHeading(page, "95.01.15" + Blanks(25) + "Customer Terms",
                       {"Description           Discount            Period           Net           Day Due"});
  }
  static TermsRecord Term(const std::string& d, float discount, int discountDays, int netDays, int due) {
    TermsRecord t;
    t.Description = d;
    t.DiscountPercent = discount;
    t.DiscountDays = discountDays;
    t.NetDays = netDays;
    t.DueDay = due;
    return t;
  }
};

// Each term takes two lines, the second blank, so two terms after the 6 heading lines leave the
// feeds to start at 10. A due day of 0 prints as nothing, while discount and days of 0 are
// printed.
TEST_F(CodeTableListsTest, TermsListLinesByteForByte) {
  WriteTermsList({Term("Net 30 Days", 2, 10, 30, 0), Term("Prox 10th", 0, 0, 0, 10)});
  const std::string expected =
      TermsHeading(1) +
      L("Net 30 Days " + Blanks(11) + "  2.00 %" + Blanks(9) + " 10 days" + Blanks(11) + " 30 days" + Blanks(11)) +
      L() +
      L("Prox 10th   " + Blanks(11) + "  0.00 %" + Blanks(9) + "  0 days" + Blanks(11) + "  0 days" + Blanks(11) +
        "10") +
      L() + Feeds(10, 66);
  EXPECT_EQ(Printed(), expected);
}

// The heading and the feeds to the end of the form come out even with no entries, so an empty
// table still gives one full page.
TEST_F(CodeTableListsTest, EmptyTablePrintsTheHeadingOnly) {
  WriteTermsList({});
  EXPECT_EQ(Printed(), TermsHeading(1) + Feeds(6, 66));
}

// Retail has base 4 and prints its amounts as stored. Special has base 7, and its stored over
// amount of 1000, second discount of 3 and level of 3 all print as 0.
TEST_F(CodeTableListsTest, TypesListPrintsBasesOneAndSevenWithoutDiscounts) {
  CustomerTypeRecord retail;
  retail.Description = "Retailers";
  retail.PricingBase = "4";
  retail.SetDiscount1(5);
  retail.SalesOver1 = 1000;
  retail.Discount2 = 7.5f;
  retail.SalesOver2 = 2500000;
  retail.Discount3 = 10;
  retail.PriceLevel = "2";
  CustomerTypeRecord special;
  special.Description = "Special";
  special.PricingBase = "7";
  // The explicit length of 4 keeps the zero byte and the blanks after it; built from the bare
  // literal, the string would end after its first byte.
  special.Discount1Bytes = std::string("\x05\x00  ", 4);
  special.SalesOver1 = 1000;
  special.Discount2 = 3;
  special.PriceLevel = "3";
  WriteTypesList({retail, special});
  const std::string expected =
      PageHeading(1, "95.01.15" + Blanks(25) + "Customer Type",
                  {"Description   Base  Discount        Over  Discount       Over  Discount   Level"}) +
      L("Retailers      4     5.00 %        1,000   7.50 %   2,500,000  10.00 %      2") + L() +
      L("Special        7     0.00 %            0   0.00 %           0   0.00 %      0") + L() + Feeds(10, 66);
  EXPECT_EQ(Printed(), expected);
}

class SalesrepListTest : public CodeTableListsTest {
 protected:
  // Amounts go in the order base, then discount and commission for each of the three steps, then
  // the maximum discount. The result is the encoded record, ready for PutSalesreps.
  static std::string Rep(const std::string& code, const std::string& name, const std::string& type,
                         const std::string& line, std::vector<float> amounts) {
    SalesrepRecord r;
    r.SalesrepCode = code;
    r.SalesrepName = name;
    r.CommissionType = type;
    r.ProductLine = line;
    // Missing amounts become 0, so {6} means a base of 6 and nothing else.
    amounts.resize(8, 0);
    r.BaseCommission = amounts[0];
    r.Discount1 = amounts[1];
    r.Commission1 = amounts[2];
    r.Discount2 = amounts[3];
    r.Commission2 = amounts[4];
    r.Discount3 = amounts[5];
    r.Commission3 = amounts[6];
    r.MaximumDiscount = amounts[7];
    return r.Encode();
  }
  void PutSalesreps(const std::vector<std::string>& records) {
    drive_.Put("ARSALREP.RND", Table(records, records::kSalesrepRecordLength));
  }
  // Two column heading lines make this heading 7 lines long, one more than the terms and types
  // headings.
  static std::string Heading(int page) {
    return PageHeading(page, "95.01.15" + Blanks(17) + "Salesrep Commission Structure",
                       {"S a l e s r e p                      Prod   Base   Comm/   Comm/   Comm/     Max",
                        "                                     Line   Comm.  Disc%   Disc%   Disc%   Disc%"});
  }
};

TEST_F(SalesrepListTest, PatternSelectsAndContinuationLinesPrintWithoutCodeNameAndType) {
  PutSalesreps({Rep("A01", "Alice Able", "2", "???", {5, 10, 4, 20, 3, 0, 0, 25}),
                Rep("A01", "Alice Able", "2", "P1?", {6}),
                Rep("*@*", "Gone", "2", "???", {1}),
                Rep("B01", "Bob", "6", "???", {50}),
                Rep("A02", "Ann", "1", "???", {})});
  WriteSalesrepCommissionList("A??");
  const std::string expected =
      Heading(1) +
      L("A01  Alice Able" + Blanks(15) + "       ???    5.00    4.00    3.00    0.00") +
      L("     Percentages based on sales" + Blanks(2 + 9 + 8) + " 10.00   20.00    0.00   25.00") + L() +
      L(Blanks(3) + "  " + Blanks(25) + "       P1?    6.00    0.00    0.00    0.00") +
      L(Blanks(5) + Blanks(28) + Blanks(9) + Blanks(8) + "  0.00    0.00    0.00    0.00") + L() +
      L("A02  Ann" + Blanks(22) + "       ???    0.00    0.00    0.00    0.00") +
      L("     No Commission" + Blanks(15) + Blanks(9) + Blanks(8) + "  0.00    0.00    0.00    0.00") + L() +
      Feeds(16, 66);
  EXPECT_EQ(Printed(), expected);
}

// A position without "?" has to be equal: "A2B" fails "?1?" on its second character. The blank in
// "AB " is compared like any other character.
TEST_F(SalesrepListTest, Matching) {
  const struct {
    const char* pattern;
    const char* code;
    bool matches;
  } cases[] = {{"???", "XYZ", true}, {"A??", "A01", true}, {"A??", "B01", false},
               {"?1?", "A1B", true}, {"?1?", "A2B", false}, {"AB ", "AB ", true}};
  for (const auto& c : cases) EXPECT_EQ(SalesrepMatches(c.pattern, c.code), c.matches) << c.pattern << c.code;
}

// Page breaks with PageLength 66: a terms page takes 28 terms (6 + 56
// lines passes 60), a salesrep page 18 product lines (7 + 54).
TEST_F(CodeTableListsTest, TermsPageBreakAfterTwentyEightTerms) {
  std::vector<TermsRecord> terms;
  // The 29th term is the one that has to move to page 2. After 27 terms the page stands at 60
  // lines, which does not yet pass the limit; the 28th brings it to 62.
  for (int i = 1; i <= 29; ++i) terms.push_back(Term("T" + std::to_string(i), 0, 0, 30, 0));
  WriteTermsList(terms);
  const std::string printed = Printed();
  const std::string entry = L("T1" + Blanks(10) + Blanks(11) + "  0.00 %" + Blanks(9) + "  0 days" + Blanks(11) +
                              " 30 days" + Blanks(11));
  const size_t secondPage = printed.find(TermsHeading(2));
  ASSERT_NE(secondPage, std::string::npos);
  // 6 heading lines + 28 x 2 entry lines, then line feeds to the end of the form.
  const std::string firstPage = printed.substr(0, secondPage);
  EXPECT_EQ(std::count(firstPage.begin(), firstPage.end(), '\n'), 66);
  EXPECT_EQ(firstPage.substr(firstPage.size() - 2 * 5), Feeds(0, 5));  // 62 lines, 4 feeds + the blank line
  EXPECT_NE(printed.find("T29", secondPage), std::string::npos);
  // First and last find agree, so T29 is printed once and not repeated across the break.
  EXPECT_EQ(printed.find("T29"), printed.rfind("T29"));
  // Both pages are filled to 66 lines, the second one holding a single term.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 132);
  EXPECT_EQ(printed.find(entry), TermsHeading(1).size());
}

TEST_F(SalesrepListTest, PageBreakAfterEighteenProductLines) {
  std::vector<std::string> records;
  for (int i = 1; i <= 19; ++i) records.push_back(Rep("S" + std::string(i < 10 ? "0" : "") + std::to_string(i), "N", "2", "???", {1}));
  PutSalesreps(records);
  WriteSalesrepCommissionList("???");
  const std::string printed = Printed();
  const size_t secondPage = printed.find(Heading(2));
  ASSERT_NE(secondPage, std::string::npos);
  const std::string firstPage = printed.substr(0, secondPage);
  EXPECT_EQ(std::count(firstPage.begin(), firstPage.end(), '\n'), 66);
  EXPECT_NE(firstPage.find("S18"), std::string::npos);
  EXPECT_EQ(firstPage.find("S19"), std::string::npos);
  EXPECT_NE(printed.find("S19", secondPage), std::string::npos);
}

TEST_F(CodeTableListsTest, EscapeEndsTheListWithItsCancellationLine) {
  const struct {
    const char* what;
    std::function<void()> write;
    std::string expected;
  } cases[] = {
      {"terms", [] { WriteTermsList({Term("A", 0, 0, 30, 0)}); },
       TermsHeading(1) + L(Blanks(32) + "-- Report Printing Cancelled --") + Feeds(7, 66)},
      {"types", [] { WriteTypesList({CustomerTypeRecord{}}); },
       PageHeading(1, "95.01.15" + Blanks(25) + "Customer Type",
                   {"Description   Base  Discount        Over  Discount       Over  Discount   Level"}) +
           L(Blanks(32) + "- A b o r t e d -") + Feeds(7, 66)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Printed closed the channel at the end of the case before, so each case opens its own.
    printer::OpenFileChannel("LIST.REP");
    keyboard::ScriptKeys({keys::kEsc});
    c.write();
    EXPECT_EQ(Printed(), c.expected);
  }
}

// The keyboard as the lists see it: how often it was asked for a key, and
// how often the asking would have waited.
class CountingKeys : public keyboard::KeySource {
 public:
  // The object installs its own address as the key source and takes it out again when destroyed,
  // so it has to stay alive while a list prints.
  CountingKeys() { keyboard::SetKeySource(this); }
  ~CountingKeys() override { keyboard::SetKeySource(nullptr); }
  std::optional<std::string> Poll(int waitMs) override {
    ++checks;
    // Any wait time other than the plain poll's counts as waiting. Such a call is counted in
    // checks as well.
    if (waitMs != keyboard::kPollKeyWaitMs) ++waits;
    return std::nullopt;
  }
  int checks = 0, waits = 0;
};

// A list of many salesreps looks out for Escape before every entry without
// ever waiting for the keyboard: the entries print as fast as the text.
TEST_F(SalesrepListTest, AListOfManySalesrepsNeverWaitsForTheKeyboard) {
  constexpr int kSalesreps = 320;
  std::vector<std::string> reps;
  for (int i = 0; i < kSalesreps; ++i) {
    char code[4];
    std::snprintf(code, sizeof code, "%03d", i);
    reps.push_back(Rep(code, "Rep " + std::string(code), "1", "???", {1}));
  }
  PutSalesreps(reps);
  CountingKeys keys;
  WriteSalesrepCommissionList("???");
  EXPECT_EQ(keys.waits, 0);
  // At least one check per entry; further checks elsewhere in the list are allowed.
  EXPECT_GE(keys.checks, kSalesreps);
  const std::string printed = Printed();
  // The last salesrep's name shows that the list ran to its end.
  EXPECT_NE(printed.find("Rep 319"), std::string::npos);
}

}  // namespace
}  // namespace hal::rumb
