// The files, slot and record an invoice date's fiscal period selects.
#include "programs/utilities/TANE/period_files.h"

#include <gtest/gtest.h>

namespace hal::tane {
namespace {

// Builds a year record that counts as set up: "@" in front and the digits at index 67, where
// YearSuffixes reads them.
std::string YearRecord(const std::string& digits) {
  std::string r(73, ' ');
  r[0] = '@';
  r.replace(67, 2, digits);
  return r;
}

// Takes the first and last period of each year, where an error of one would pick the wrong year or
// slot, and period 9 for the leading zero.
TEST(PeriodFiles, EachPeriodNamesItsYearsFilesSlotAndRecord) {
  customers::CustomerRecord customer;
  customer.SalesHistoryRec1 = 11;
  // A customer without a history record in year 2 still gets the files; the 0 is passed on.
  customer.SalesHistoryRec2 = 0;
  customer.SalesHistoryRec3 = 33;
  const std::array<std::string, 3> years = YearSuffixes(YearRecord("23"), YearRecord("24"), YearRecord("25"));
  EXPECT_EQ(years, (std::array<std::string, 3>{"23", "24", "25"}));
  const struct {
    int period;
    const char* periodSuffix;
    const char* yearSuffix;
    int slot, record;
  } cases[] = {
      {1, "01", "23", 2, 11},  {9, "09", "23", 10, 11}, {12, "12", "23", 13, 11},
      {13, "13", "24", 2, 0},  {24, "24", "24", 13, 0}, {25, "25", "25", 2, 33},
      {36, "36", "25", 13, 33},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.period);
    const auto files = SelectPeriodFiles(c.period, years, customer);
    ASSERT_TRUE(files.has_value());
    EXPECT_EQ(files->periodSuffix, c.periodSuffix);
    EXPECT_EQ(files->yearSuffix, c.yearSuffix);
    EXPECT_EQ(files->slot, c.slot);
    EXPECT_EQ(files->historyRecord, c.record);
  }
}

TEST(PeriodFiles, APeriodOutsideTheYearsOrAYearNotSetUpNamesNoFile) {
  const customers::CustomerRecord customer;
  std::string notSetUp(73, ' ');
  // Year 2 lacks the "@" and year 3 has a suffix whose second character is no digit.
  const std::array<std::string, 3> years = YearSuffixes(YearRecord("23"), notSetUp, YearRecord("2/"));
  EXPECT_EQ(years[1], "");
  // 0, -1 and 37 fail on the range, 13 and 24 on year 2's empty suffix, 25 and 36 on year 3's
  // "2/".
  for (const int period : {0, -1, 37, 13, 24, 25, 36}) {
    SCOPED_TRACE(period);
    EXPECT_FALSE(SelectPeriodFiles(period, years, customer).has_value());
  }
  EXPECT_TRUE(SelectPeriodFiles(12, years, customer).has_value());
  // The mark alone is not enough: a record too short to hold the digits gives an empty suffix.
  EXPECT_EQ(YearSuffixes("@short", "", "")[0], "");
}

}  // namespace
}  // namespace hal::tane
