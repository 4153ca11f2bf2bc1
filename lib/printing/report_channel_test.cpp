/*
 * Checks ReportTab by the exact bytes that arrive in the port file and by the column reported
 * after the tab. Each ReportBytes call opens and closes the channel, so every case starts on a
 * fresh line.
 */
#include "lib/printing/report_channel.h"

#include "lib/printing/printing_test_fixture.h"

namespace hal::printing {
namespace {

using ReportChannelTest = PrintingTest;

TEST_F(ReportChannelTest, TabFillsWithBlanksOrStartsANewLineWhenTheColumnIsPassed) {
  struct Case {
    const char* name;
    std::string before;  // written before the tab
    int column;
    std::string after;  // written after the tab
    std::string bytes;
    int columnAfterTab;
  };
  // Forty dashes leave the column at 41, past 36, so CR LF and 35 blanks are expected. The last
  // two cases show that a lone line feed or carriage return also takes the column back to 1.
  const Case cases[] = {
      {"fresh line", "", 5, "x", "    x", 5},
      {"column 1 of a fresh line", "", 1, "x", "x", 1},
      {"below 1 counts as 1", "", -3, "x", "x", 1},
      {"after text", "abc", 10, "x", "abc      x", 10},
      {"on the column itself", "abcd", 5, "x", "abcdx", 5},
      {"one past the column", "abcde", 5, "x", "abcde\r\n    x", 5},
      {"well past the column", std::string(40, '-'), 36, "x", std::string(40, '-') + "\r\n" + std::string(35, ' ') + "x", 36},
      {"passed, to column 1", "ab", 1, "x", "ab\r\nx", 1},
      {"after a line end", "a long line of text\r\n", 3, "x", "a long line of text\r\n  x", 3},
      {"after a lone line feed", "abcdef\n", 4, "x", "abcdef\n   x", 4},
      {"after a carriage return", "abcdef\r", 4, "x", "abcdef\r   x", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int columnAfterTab = 0;
    EXPECT_EQ(ReportBytes([&] {
                ReportPrint(c.before);
                ReportTab(c.column);
                // Read before the next text is written, because that text moves the column on.
                columnAfterTab = ReportColumn();
                ReportPrint(c.after);
              }),
              c.bytes);
    EXPECT_EQ(columnAfterTab, c.columnAfterTab);
  }
}

// Tabs follow one another along the line, each from where the last one left it.
TEST_F(ReportChannelTest, TabsAndTextSetOutColumnsOfALine) {
  // "Description" runs from column 10 to 20, so the tab to 15 has been passed and goes to a new
  // line with 14 blanks.
  EXPECT_EQ(ReportBytes([&] {
              ReportTab(3);
              ReportPrint("Code");
              ReportTab(10);
              ReportPrint("Description");
              ReportTab(15);
              ReportPrint("Rate");
              ReportPrintLine();
              ReportTab(3);
              ReportPrint("N30");
            }),
            "  Code   Description\r\n              Rate\r\n  N30");
}

}  // namespace
}  // namespace hal::printing
