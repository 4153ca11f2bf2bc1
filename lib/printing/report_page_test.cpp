/*
 * Checks the page helpers through the bytes they leave in the port file and the counters they
 * change. Each case sets the members of the shared block that the helper reads, then runs it
 * inside ReportBytes. The date test needs neither the channel nor the block and so runs without
 * the fixture.
 */
#include "lib/printing/report_page.h"

#include "lib/printing/printing_test_fixture.h"
#include "lib/printing/report_channel.h"

namespace hal::printing {
namespace {

using ReportPageTest = PrintingTest;

TEST_F(ReportPageTest, TitlesAreCentredInDoubleWidthOrLetterSpaced) {
  const std::string title24 = "Aged Receivables Summary";  // 24 characters
  struct Case {
    std::string title;
    int width;
    bool condensed;
    std::string expOn, expOff, condOn, condOff;
    std::string line;
  };
  // In the first case the plain expanded strings are set but the condensed ones are empty: the
  // title must be letter-spaced, not fall back to the other pair. The second case is the reverse.
  // Double width gives (132 - 48) / 2 + 1 = 43, hence 42 blanks. The 90-character title works out
  // at column -4, which the tab treats as 1.
  const Case cases[] = {
      // No condensed double width: 47 characters from column 44 (43.5 to the even 44).
      {title24, 132, true, "\x0E", "\x0F", "", "",
       std::string(43, ' ') + "A g e d   R e c e i v a b l e s   S u m m a r y"},
      {title24, 132, true, "", "", "\x1B!\x21", "\x1B!\x01", std::string(42, ' ') + "\x1B!\x21" + title24 + "\x1B!\x01"},
      {title24, 132, false, "\x1B(s5H", "\x1B(s10H", "", "", std::string(42, ' ') + "\x1B(s5H" + title24 + "\x1B(s10H"},
      {title24, 132, false, "", "", "\x0E", "\x0F", std::string(43, ' ') + "A g e d   R e c e i v a b l e s   S u m m a r y"},
      // Width 80: the plain title, whatever the printer has (28 / 2 + 1 = 29).
      {title24, 80, false, "\x0E", "\x0F", "\x0E", "\x0F", std::string(28, ' ') + title24},
      {"ABC", 80, false, "", "", "", "", std::string(39, ' ') + "ABC"},  // 39.5 -> 40
      {"ABCDE", 80, false, "", "", "", "", std::string(37, ' ') + "ABCDE"},  // 38.5 -> 38
      {std::string(90, 'x'), 80, false, "", "", "", "", std::string(90, 'x')},  // column below 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // All four strings are set for each case, so nothing carries over from the one before.
    Common().ExpandedOn = c.expOn;
    Common().ExpandedOff = c.expOff;
    Common().CondExpandedOn = c.condOn;
    Common().CondExpandedOff = c.condOff;
    int width = c.width;
    const bool condensed = c.condensed;
    std::string title = c.title;
    EXPECT_EQ(ReportBytes([&] { PrintReportTitle(title, width, condensed); }), c.line + "\r\n");
  }
}

// A title after other text on its line lands at its own column, as TAB put
// it; a line already past that column goes on a new line.
TEST_F(ReportPageTest, TitleKeepsItsColumnAfterTextOnTheSameLine) {
  int width = 80;
  const bool condensed = false;
  std::string title = "Terms List";  // 10 characters: column 36
  // The date leaves the column at 9, so 27 blanks lead to column 36.
  EXPECT_EQ(ReportBytes([&] {
              ReportPrint("12.31.96");
              PrintReportTitle(title, width, condensed);
            }),
            "12.31.96" + std::string(27, ' ') + title + "\r\n");
  // Forty dashes leave the column at 41, past 36, so the title moves to a new line with 35 blanks.
  EXPECT_EQ(ReportBytes([&] {
              ReportPrint(std::string(40, '-'));
              PrintReportTitle(title, width, condensed);
            }),
            std::string(40, '-') + "\r\n" + std::string(35, ' ') + title + "\r\n");
}

TEST_F(ReportPageTest, TopOfFormFeedsToTheEndOfAPrintedFormOnly) {
  struct Case {
    int pageLength, toScreen, line;
    int feeds, lineAfter;
  };
  // The feeds are page length less line: 66 - 60 = 6 and 60 - 1 = 59. A page with no lines yet
  // feeds nothing.
  const Case cases[] = {
      {66, 0, 60, 6, 0}, {66, 0, 0, 0, 0}, {60, 0, 1, 59, 0},
      {66, -1, 60, 0, 60},  // the screen report only counts the page
      {66, 0, 70, 0, 0},    // past the end of the form: nothing to feed
  };
  for (const Case& c : cases) {
    Common().PageLength = c.pageLength;
    Common().ReportToScreen = c.toScreen;
    // The page starts at 4 and must reach 5 in every case, even when nothing is fed.
    int page = 4, line = c.line;
    std::string bytes = ReportBytes([&] { TopOfForm(page, line); });
    std::string expected;
    for (int i = 0; i < c.feeds; ++i) expected += "\r\n";
    EXPECT_EQ(bytes, expected) << c.line;
    EXPECT_EQ(page, 5);
    EXPECT_EQ(line, c.lineAfter);
  }
}

TEST_F(ReportPageTest, OnlyTheLaserJet4GetsTheResetWhenTheReportIsComplete) {
  struct Case {
    int model, toScreen;
    bool more, reset;
  };
  // The first case meets all three conditions. The next two each break one of them for model 8, by
  // going to the screen or by having more to come, and the last two change the model.
  const Case cases[] = {{8, 0, false, true},  {8, -1, false, false}, {8, 0, true, false},
                        {7, 0, false, false}, {16, 0, false, false}};
  for (const Case& c : cases) {
    Common().PrinterType = c.model;
    Common().ReportToScreen = c.toScreen;
    // The values are arbitrary, since EndOfReportReset ignores both arguments.
    int one = 1, spool = 7;
    EXPECT_EQ(ReportBytes([&] { EndOfReportReset(one, spool, c.more); }), c.reset ? "\x1B" "E" : "") << c.model;
  }
}

TEST(ReportDateText, MonthNameDayAndYear) {
  // The cases cover the first and last month, a day that loses its leading zero ("05" to "5"), a
  // day that keeps its final zero ("10"), and the fixed century: "11" becomes 1911.
  const std::pair<const char*, const char*> cases[] = {
      {"940105", "January 5, 1994"}, {"941231", "December 31, 1994"}, {"940710", "July 10, 1994"},
      {"990228", "February 28, 1999"}, {"110901", "September 1, 1911"},
  };
  for (auto [date, text] : cases) {
    std::string got;
    ReportDateText(date, got);
    EXPECT_EQ(got, text);
  }
}

}  // namespace
}  // namespace hal::printing
