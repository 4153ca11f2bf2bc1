/*
 * Runs tables of dates through ValidateDate and the fiscal-period helpers, comparing the calendar
 * verdict, the fiscal verdict and the period number. Check takes dates in stored YYMMDD order and
 * turns them into the order of the block's DateFormat before validating. The block is a local
 * variable, so the fiscal years and format in force are those the test itself sets.
 */
#include "lib/dates/date_validation.h"

#include <gtest/gtest.h>

#include "lib/dates/date_order.h"
#include "lib/dates/date_test_years.h"
#include "lib/dates/fiscal_periods.h"

namespace hal::dates {
namespace {

using testing::MonthEndYear;

// ValidateDate reads edit order, so with format "2" a stored 940215 goes in as 021594. The text
// must be a variable, because ValidateDate can rewrite it, as it does with a blank date.
DateCheck Check(const std::string& stored, DateMode mode, const SharedCommon& block) {
  std::string working = ToEditOrder(stored, block.DateFormat);
  return ValidateDate(working, mode, block);
}

TEST(DateValidationTest, CalendarCheckInEveryFormat) {
  struct Case {
    std::string date;
    bool valid;
  };
  const Case cases[] = {
      {"940229", false}, {"960229", true},  {"000229", false},  // 1900 refused with every year up to 10
      {"100101", false}, {"110101", true},  {"991231", true},   {"941301", false},
      {"940001", false}, {"940100", false}, {"940431", false},  {"940430", true},
      {"940132", false}, {"940131", true},
  };
  for (const std::string format : {"1", "2", "3"}) {
    SharedCommon block;
    block.DateFormat = format;
    for (const Case& c : cases) {
      SCOPED_TRACE(format + ": " + c.date);
      const DateCheck check = Check(c.date, DateMode::kAnyDate, block);
      EXPECT_EQ(check.calendarOk, c.valid);
      // The block has no fiscal year set up, yet kAnyDate must accept on the calendar check alone.
      EXPECT_EQ(check.Valid(), c.valid);
    }
  }
}

TEST(DateValidationTest, FiscalPeriodsAcrossTheThreeYears) {
  struct Case {
    std::string year1, year2, year3, date;
    int period;
  };
  const std::string y93 = MonthEndYear(93, 1), y94 = MonthEndYear(94, 1), y95 = MonthEndYear(95, 1);
  // With 1993 first and 1994 second, 940316 lies past the twelve ends of 1993 and is first covered
  // by 940331, the third end of 1994: 12 + 3 = 15. Years not set up keep their numbers, so 1995 as
  // year 3 alone starts at 24 + 1 = 25.
  const Case cases[] = {
      {y94, "", "", "940316", 3},
      {y93, y94, "", "940316", 15},
      {y93, y94, y95, "951231", 36},
      {y93, y94, y95, "960101", 0},   // after the last period end
      {y93, y94, y95, "931231", 12},  // on a period end: that period
      {y93, y94, y95, "940101", 13},  // the day after: the next
      {y93, y94, y95, "920615", 1},   // before the years: still period 1
      {"", "", y95, "950101", 25},
      {"", "", "", "950101", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    SharedCommon block;
    block.FiscalYear1 = c.year1;
    block.FiscalYear2 = c.year2;
    block.FiscalYear3 = c.year3;
    EXPECT_EQ(FiscalPeriodOf(block, c.date), c.period);
    // Every mode works the period out.
    EXPECT_EQ(Check(c.date, DateMode::kAnyDate, block).fiscalPeriod, c.period);
    EXPECT_EQ(Check(c.date, DateMode::kFiscalDate, block).fiscalPeriod, c.period);
  }
}

TEST(DateValidationTest, FiscalModesRefuseDatesOutsideTheYears) {
  struct Case {
    std::string name, year1, year2, date;
    bool inFiscalYears;
  };
  // The years open in February so that 940115 precedes period 1 and still gets its number, the
  // period's end being later. The number alone therefore cannot decide fiscalOk.
  const std::string fromFeb94 = MonthEndYear(94, 2), fromFeb95 = MonthEndYear(95, 2);
  const Case cases[] = {
      {"before year 1", fromFeb94, fromFeb95, "940115", false},
      {"first month of year 1", fromFeb94, fromFeb95, "940201", true},
      {"in year 2", fromFeb94, fromFeb95, "950216", true},
      {"after the last year", fromFeb94, fromFeb95, "960301", false},
      // With year 1 not set up, the opening period is that of year 2.
      {"before year 2 alone", "", fromFeb95, "950115", false},
      {"long before year 2 alone", "", fromFeb95, "930615", false},
      {"first month of year 2 alone", "", fromFeb95, "950210", true},
      {"in year 2 alone", "", fromFeb95, "950716", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SharedCommon block;
    block.FiscalYear1 = c.year1;
    block.FiscalYear2 = c.year2;
    for (DateMode mode : {DateMode::kFiscalDate, DateMode::kCalendarOnly}) {
      const DateCheck check = Check(c.date, mode, block);
      EXPECT_TRUE(check.calendarOk);
      EXPECT_EQ(check.fiscalOk, c.inFiscalYears) << "mode " << static_cast<int>(mode);
    }
    EXPECT_TRUE(Check(c.date, DateMode::kAnyDate, block).Valid());
  }
  SharedCommon block;
  block.FiscalYear1 = fromFeb94;
  // A refusal does not clear the period: the first end, 940228, is not earlier than 940115, so 1
  // is still reported.
  EXPECT_EQ(Check("940115", DateMode::kFiscalDate, block).fiscalPeriod, 1);
}

TEST(DateValidationTest, NoFiscalYearMeansNoFiscalDate) {
  SharedCommon block;
  EXPECT_TRUE(NoFiscalYearSetUp(block));
  EXPECT_FALSE(Check("940316", DateMode::kFiscalDate, block).Valid());
  EXPECT_FALSE(Check("940316", DateMode::kCalendarOnly, block).Valid());
  EXPECT_TRUE(Check("940316", DateMode::kAnyDate, block).Valid());
  // One year is enough, even the third with the first two empty.
  block.FiscalYear3 = MonthEndYear(94, 1);
  EXPECT_FALSE(NoFiscalYearSetUp(block));
  EXPECT_EQ(FirstSetUpPeriod(block), 25);
  EXPECT_TRUE(DemandsFiscalYears(DateMode::kFiscalDate));
  EXPECT_TRUE(DemandsFiscalYears(DateMode::kCalendarOnly));
  EXPECT_FALSE(DemandsFiscalYears(DateMode::kAnyDate));
  EXPECT_FALSE(DemandsFiscalYears(DateMode::kDateOrBlank));
}

TEST(DateValidationTest, BlankDateOnlyWhereTheModeAllowsIt) {
  SharedCommon block;
  block.DateFormat = "2";
  struct Case {
    std::string working;
    DateMode mode;
    bool valid;
    std::string after;
  };
  // ValidateDate is called directly, since the text it leaves behind is part of the result: an
  // empty field becomes the pattern of format "2", while zeros stay zeros. Allowing a blank does
  // not loosen the calendar check, so month 13 is refused.
  const Case cases[] = {
      {"", DateMode::kDateOrBlank, true, "mmddyy"},
      {"mmddyy", DateMode::kDateOrBlank, true, "mmddyy"},
      {"000000", DateMode::kDateOrBlank, true, "000000"},
      {"133194", DateMode::kDateOrBlank, false, "133194"},
      {"021594", DateMode::kDateOrBlank, true, "021594"},
      {"mmddyy", DateMode::kAnyDate, false, "mmddyy"},
      {"000000", DateMode::kAnyDate, false, "000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.working + "\" mode " + std::to_string(static_cast<int>(c.mode)));
    std::string working = c.working;
    EXPECT_EQ(ValidateDate(working, c.mode, block).Valid(), c.valid);
    EXPECT_EQ(working, c.after);
  }
}

TEST(DateValidationTest, CompleteMeansSixDigits) {
  // Digits are tested, not the calendar. One Backspace in the input field turns 940215 into 9402
  // 5, which Enter must not take for a date.
  EXPECT_TRUE(IsComplete("940215"));
  EXPECT_FALSE(IsComplete("94021"));
  EXPECT_FALSE(IsComplete("9402 5"));
  EXPECT_FALSE(IsComplete("9402dd"));
  EXPECT_FALSE(IsComplete(""));
}

}  // namespace
}  // namespace hal::dates
