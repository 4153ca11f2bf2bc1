/*
 * Builds SYSPARAM records in memory from a setup, alters single records where a case needs it, and
 * checks what the decoder, the shared-block loaders and the division views make of them. Data runs
 * from a setup through EncodeSysparam to a record vector, then through Decode into
 * SystemParameters and, in the later tests, on into a SharedCommon block. No test opens a file.
 * Vector index n - 1 holds record n, so records[2] is record 3, the first fiscal year, and
 * records[6] is the first division row.
 */
#include "lib/sysparam/system_parameters.h"

#include <gtest/gtest.h>

#include "lib/sysparam/demo_sysparam.h"
#include "lib/sysparam/sysparam_records.h"
#include "lib/sysparam/sysparam_writer.h"
#include "platform/core/bytes.h"

namespace hal::sysparam {
namespace {

// The records of a file, record n at index n - 1.
SystemParameters Decode(const std::vector<std::string>& records) {
  // The decoder counts records from 1, the vector from 0. at() throws if the decoder asks for a
  // record past the count it was given, so reading too far fails the test.
  return DecodeSystemParameters([&](int n) { return records.at(static_cast<size_t>(n - 1)); },
                                static_cast<int64_t>(records.size()));
}

// Takes the records by value, so the caller's set stays as it was and can serve several cases.
// There must be at least one record, because the header is written to index 0.
std::vector<std::string> WithCount(std::vector<std::string> records, int count) {
  records[0] = Encode(HeaderRecord{count, kCurrentDataVersion});
  return records;
}

TEST(SystemParameters, DemoFileReadsBack) {
  const std::vector<std::string> records = EncodeSysparam(DemoSetup());
  ASSERT_EQ(records.size(), 200u);
  SystemParameters p = Decode(records);
  EXPECT_EQ(p.DataVersionStamp, "HAL702-002");
  ASSERT_EQ(p.DivisionCount, 3);
  ASSERT_EQ(p.DivisionRows.size(), 3u);
  EXPECT_EQ(p.DivisionRows[0], records[6]);
  EXPECT_EQ(p.DivisionRows[2].substr(0, 2), "02");
  EXPECT_EQ(p.FiscalYears[0], records[2]);
  EXPECT_EQ(p.FiscalYears[0].substr(0, 19), "@960131960229960331");
  EXPECT_EQ(p.FiscalYears[1].substr(1, 12), "970131970228");
  // The twelfth date starts at 1 + 11 x 6 = 67, after the "@" and eleven six-character dates.
  EXPECT_EQ(p.FiscalYears[2].substr(67, 6), "981231");
  EXPECT_TRUE(p.ExchangeRateSet);
  EXPECT_DOUBLE_EQ(p.ExchangeRate, 1.365);
  EXPECT_TRUE(p.InventoryOptionsSet);
  // The "@" is dropped from the 73-byte record, which leaves 72 characters.
  EXPECT_EQ(p.InventoryOptions.size(), 72u);
  EXPECT_EQ(p.InventoryOptions.substr(2, 2), "01");
  EXPECT_EQ(p.InventoryOptions[12], 'N');
  EXPECT_TRUE(p.DeletedLog);
}

TEST(SystemParameters, EdgeCasesOfTheRecords) {
  const std::vector<std::string> demo = EncodeSysparam(DemoSetup());
  struct Case {
    const char* what;
    std::vector<std::string> records;
    int divisions;
    bool year1, log, rate;
  };
  std::vector<std::string> blankYear = demo;
  // Takes the "@" away from record 3 and leaves its dates in place: the marker alone decides
  // whether the year counts as set up.
  blankYear[2][0] = ' ';
  std::vector<std::string> logBlank = demo;
  // Three characters and 70 blanks keep the record at 73 bytes. The third character is a blank, so
  // the record no longer starts with "@YY".
  logBlank[199] = "@Y " + std::string(70, ' ');
  std::vector<std::string> noRate = demo;
  noRate[5][0] = 'X';
  // In the short file, records 1 to 8 hold just two division rows, 7 and 8, so a count of 5 comes
  // out as 2. Its year and rate lie in records 3 and 6 and are still read, while record 200 is
  // absent and the log is off. The count of 40 meets a full file of 200 records, so there the
  // limit of 34 applies and not the file's length.
  const Case cases[] = {
      {"count 0 reads no rows", WithCount(demo, 0), 0, true, true, true},
      {"blank marker: year not set up", blankYear, 3, false, true, true},
      {"@Y and a blank: log off", logBlank, 3, true, false, true},
      {"no @: no exchange rate", noRate, 3, true, true, false},
      {"count above 34 is cut to the table", WithCount(demo, 40), 34, true, true, true},
      {"negative count", WithCount(demo, -2), 0, true, true, true},
      {"count beyond the records on file",
       WithCount(std::vector<std::string>(demo.begin(), demo.begin() + 8), 5), 2, true, false, true},
      {"empty file", {}, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SystemParameters p = Decode(c.records);
    EXPECT_EQ(p.DivisionCount, c.divisions) << c.what;
    EXPECT_EQ(p.DivisionRows.size(), static_cast<size_t>(c.divisions)) << c.what;
    EXPECT_EQ(!p.FiscalYears[0].empty(), c.year1) << c.what;
    EXPECT_EQ(p.DeletedLog, c.log) << c.what;
    EXPECT_EQ(p.ExchangeRateSet, c.rate) << c.what;
  }
}

TEST(SystemParameters, ExchangeRateRoundedToFourDecimalsAsASingle) {
  std::vector<std::string> records = EncodeSysparam(DemoSetup());
  // 1.36499 goes up to 1.3650 and 0.987654 to 0.9877 at four decimals; 1.0 must pass through
  // unchanged.
  const std::pair<float, double> rates[] = {{1.36499f, 1.365}, {0.987654f, 0.9877}, {1.0f, 1.0}};
  for (auto [stored, rate] : rates) {
    records[5] = Encode(ExchangeRateRecord{true, stored});
    EXPECT_DOUBLE_EQ(Decode(records).ExchangeRate, rate) << stored;
  }
}

TEST(SystemParameters, FillsTheBlockAndClearsStaleRows) {
  SharedCommon block;
  // More rows than the demo's three, and text in each table entry, so that a row the loader fails
  // to empty shows up.
  block.DivisionCount = 5;
  for (auto& row : block.DivisionTable) row = "stale";
  block.FiscalYear3 = "stale";
  FillSharedCommon(Decode(EncodeSysparam(DemoSetup())), block);
  EXPECT_EQ(block.DivisionCount, 3);
  // Division rows start at table index 1; index 0 belongs to no division and is emptied with the
  // rest.
  EXPECT_EQ(block.DivisionTable[0], "");
  EXPECT_EQ(block.DivisionTable[1].size(), 73u);
  EXPECT_EQ(block.DivisionTable[4], "");
  EXPECT_EQ(block.FiscalYear1.size(), 73u);
  EXPECT_EQ(block.FiscalYear3.substr(0, 7), "@980131");
  EXPECT_FLOAT_EQ(block.DefaultExchangeRate, 1.365f);
  EXPECT_EQ(block.InventoryOptions.substr(2, 2), "01");

  // Years not set up come through as "", the rate stays as it was.
  SysparamSetup bare = StandaloneSetup();
  bare.ExchangeRate.Set = false;
  // A value the demo file does not hold: if the loader wrote a rate that is not set, 2.5 would be
  // lost. The block still carries the demo's years, so the second fill must also empty those.
  block.DefaultExchangeRate = 2.5f;
  FillSharedCommon(Decode(EncodeSysparam(bare)), block);
  EXPECT_EQ(block.DivisionCount, 1);
  EXPECT_EQ(block.FiscalYear1, "");
  EXPECT_EQ(block.FiscalYear3, "");
  EXPECT_FLOAT_EQ(block.DefaultExchangeRate, 2.5f);
}

TEST(SystemParameters, FiscalCalendarOfTheBlock) {
  SharedCommon block;
  SysparamSetup setup = DemoSetup();
  // Leaves a gap in the middle: year 2 covers periods 13 to 24, which must give "", while period
  // 25 = 12 x (3 - 1) + 1 must still find January of year 3.
  setup.FiscalYears[1].SetUp = false;
  LoadFiscalYears(Decode(EncodeSysparam(setup)), block);
  const std::pair<int, const char*> ends[] = {
      {1, "960131"}, {2, "960229"}, {12, "961231"}, {13, ""}, {24, ""},
      {25, "980131"}, {36, "981231"}, {0, ""}, {37, ""}};
  for (auto [period, end] : ends) EXPECT_EQ(PeriodEndDate(block, period), end) << period;
  EXPECT_EQ(FiscalYearEndYear(block.FiscalYear1), "1996");
  EXPECT_EQ(FiscalYearEndYear(block.FiscalYear2), "");
  EXPECT_EQ(FiscalYearEndYear(block.FiscalYear3), "1998");
}

TEST(DivisionViews, DivisionsAndTheirProfitCentres) {
  SharedCommon block;
  SysparamSetup setup = DemoSetup();
  // Index 2 is the third row, the one row of division "02", so the rounded rate is read back
  // through south[0].
  setup.Divisions[2].StateTaxRate = 0.072499f;  // rounds to 0.0725
  LoadDivisionTable(Decode(EncodeSysparam(setup)), block);
  // Three rows give two codes, because the first two rows are profit centres of the same division
  // "01".
  EXPECT_EQ(DivisionCodes(block), (std::vector<std::string>{"01", "02"}));
  std::vector<DivisionView> north = ProfitCentresOf(block, "01");
  ASSERT_EQ(north.size(), 2u);
  EXPECT_EQ(north[0].DivisionName, "NORTH DIVISION");
  EXPECT_EQ(north[0].ProfitCentreCode, "01");
  EXPECT_EQ(north[1].ProfitCentreCode, "02");
  EXPECT_EQ(north[1].ProfitCentreName, "WHOLESALE");
  std::vector<DivisionView> south = ProfitCentresOf(block, "02");
  ASSERT_EQ(south.size(), 1u);
  EXPECT_FLOAT_EQ(south[0].StateTaxRate, 0.0725f);
  EXPECT_FLOAT_EQ(south[0].CityTaxRate, 0.0f);
  EXPECT_TRUE(ProfitCentresOf(block, "03").empty());

  // The rows keep their text; the count alone must stop the search.
  block.DivisionCount = 0;
  EXPECT_TRUE(DivisionCodes(block).empty());
}

TEST(SysparamWriter, CalendarYearsAndLimits) {
  EXPECT_EQ(CalendarFiscalYear(1996).PeriodEnds[1], "960229");
  EXPECT_EQ(CalendarFiscalYear(1997).PeriodEnds[1], "970228");
  // 1900 divides by 100 but not by 400, so it is no leap year and February ends on the 28th. The
  // stored year is just its last two digits, "00".
  EXPECT_EQ(CalendarFiscalYear(1900).PeriodEnds[1], "000228");
  EXPECT_EQ(CalendarFiscalYear(1998).PeriodEnds[8], "980930");
  SysparamSetup tooMany;
  // One more than the 34 rows the table takes: the writer throws instead of cutting the list,
  // whereas the decoder cuts a count that is too high.
  tooMany.Divisions.resize(35);
  EXPECT_THROW(EncodeSysparam(tooMany), std::invalid_argument);
  tooMany.Divisions.resize(34);
  EXPECT_EQ(Decode(EncodeSysparam(tooMany)).DivisionCount, 34);
}

}  // namespace
}  // namespace hal::sysparam
