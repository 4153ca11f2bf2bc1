// The first and last day of a date's fiscal period, over one, two or three
// fiscal years.
#include "programs/reports/shared/fiscal_date.h"

#include <gtest/gtest.h>

namespace hal::reports {
namespace {

// "@" + twelve period ends.
std::string Year(std::initializer_list<const char*> ends) {
  // The mark and twelve dates of six characters make a table of 73 characters.
  std::string table = "@";
  for (const char* e : ends) table += e;
  return table;
}

// Dates are YYMMDD text. In this year, as in 1992 and 1999, each period ends with its calendar
// month.
const std::string k1991 = Year({"910131", "910228", "910331", "910430", "910531", "910630", "910731", "910831",
                                "910930", "911031", "911130", "911231"});
const std::string k1992 = Year({"920131", "920229", "920331", "920430", "920531", "920630", "920731", "920831",
                                "920930", "921031", "921130", "921231"});
// Periods ending mid-month, the second on 28 February of a leap year.
const std::string kMidMonth = Year({"960115", "960228", "960315", "960415", "960515", "960615", "960715",
                                    "960815", "960915", "961015", "961115", "961215"});
const std::string k1999 = Year({"990131", "990228", "990331", "990430", "990531", "990630", "990731", "990831",
                                "990930", "991031", "991130", "991231"});

// The last day of a period is the first period end on or after the date, and the first day is the
// day after the period end before it. With mid-month ends, 960301 comes after 960228, so its
// period starts on 960229.
TEST(FiscalDate, FirstAndLastDayOfThePeriodHoldingADate) {
  constexpr auto kFirst = FiscalDateCode::kFirstDay;
  constexpr auto kLast = FiscalDateCode::kLastDay;
  struct Case {
    const char* what;
    FiscalDateCode code;
    FiscalYearTables years;
    const char* date;
    const char* result;
  };
  // A date up to the first period end has no earlier end to count from, so its period starts on
  // the first of that end's month: 951201 against 960115 gives 960101. A table without the mark,
  // such as "1992", adds no period ends, so 920315 moves on to 990131.
  const Case cases[] = {
      {"mid-March of a leap year", kFirst, {"", k1992, ""}, "920315", "920301"},
      {"29 February", kFirst, {"", k1992, ""}, "920229", "920201"},
      {"the period end of mid-March", kLast, {"", k1992, ""}, "920315", "920331"},
      {"a period end is its own last day", kLast, {"", k1992, ""}, "920331", "920331"},
      {"day, month and year roll over", kFirst, {k1991, k1992, ""}, "920101", "920101"},
      {"into 29 February", kFirst, {kMidMonth, "", ""}, "960301", "960229"},
      {"the day after a mid-month end", kFirst, {kMidMonth, "", ""}, "960116", "960116"},
      {"December of 99", kFirst, {"", "", k1999}, "991231", "991201"},
      {"after the last period end: last day", kLast, {k1991, k1992, ""}, "930310", "921231"},
      {"after the last period end: first day", kFirst, {k1991, k1992, ""}, "930310", "930101"},
      {"in the first period", kFirst, {"", k1992, ""}, "920110", "920101"},
      {"on the first period end", kFirst, {"", k1992, ""}, "920131", "920101"},
      {"before every year", kFirst, {"", k1992, ""}, "900505", "920101"},
      {"before a mid-month first period", kFirst, {kMidMonth, "", ""}, "951201", "960101"},
      {"before every year, last day", kLast, {k1991, k1992, ""}, "900505", "910131"},
      {"a year not set up is passed over", kLast, {k1991, "1992", k1999}, "920315", "990131"},
  };
  // The last argument is the result as it came in. The question marks equal no expected date, so a
  // result left untouched fails the case.
  for (const Case& c : cases) EXPECT_EQ(FiscalDate(c.code, c.years, c.date, "??????"), c.result) << c.what;
}

TEST(FiscalDate, AYearEndingOn31DecemberOf99IsFollowedByYear00) {
  const std::string k2000 = Year({"000131", "000229", "000331", "000430", "000531", "000630", "000731",
                                  "000831", "000930", "001031", "001130", "001231"});
  // The text order puts 00 before 99: the year-99 tables alone are searched.
  EXPECT_EQ(FiscalDate(FiscalDateCode::kFirstDay, {k1999, "", ""}, "991215", ""), "991201");
  // No period end is on or after 999999, so the first day is the day after 991231, and the
  // two-digit year rolls over from 99 to 00.
  EXPECT_EQ(FiscalDate(FiscalDateCode::kFirstDay, {"", k1999, ""}, "999999", ""), "000101");
  EXPECT_EQ(FiscalDate(FiscalDateCode::kLastDay, {k2000, "", ""}, "000215", ""), "000229");
}

TEST(FiscalDate, NoYearSetUpLeavesTheResultAsItCame) {
  for (auto code : {FiscalDateCode::kFirstDay, FiscalDateCode::kLastDay}) {
    EXPECT_EQ(FiscalDate(code, {"", "", ""}, "960315", "960315"), "960315");
    // None of the three counts as a year: the first has no mark, the second has it in second
    // place, and the third is too short for twelve dates. The incoming result differs from the
    // date here, so the two can be told apart.
    EXPECT_EQ(FiscalDate(code, {"960131", " @", "@short"}, "960315", "960101"), "960101");
  }
}

}  // namespace
}  // namespace hal::reports
