/*
 * Pins the byte layout of the system parameter records. Fields are checked at literal offsets in
 * the encoded image as well as by decoding it again, because a round trip alone would still pass
 * if encoder and decoder moved a field together.
 */
#include "lib/sysparam/sysparam_records.h"

#include <gtest/gtest.h>

#include "platform/core/bytes.h"

namespace hal::sysparam {
namespace {

TEST(SysparamRecords, DivisionRecordLayout) {
  DivisionRecord r{"01", "NORTH DIVISION", 0.06f, 0.01f, "02", "WHOLESALE"};
  std::string b = Encode(r);
  ASSERT_EQ(b.size(), 73u);
  EXPECT_EQ(b.substr(0, 2), "01");
  // The name has 14 characters, so 15 blanks fill its 29-byte field.
  EXPECT_EQ(b.substr(2, 29), "NORTH DIVISION" + std::string(15, ' '));
  EXPECT_EQ(bytes::GetF32(b, 31), 0.06f);
  EXPECT_EQ(bytes::GetF32(b, 35), 0.01f);
  EXPECT_EQ(b.substr(39, 2), "02");
  EXPECT_EQ(b.substr(41, 29), "WHOLESALE" + std::string(20, ' '));
  // The fields end at byte 70, and the last three bytes of the record stay blank.
  EXPECT_EQ(b.substr(70), "   ");
  DivisionRecord back = DecodeDivision(b);
  EXPECT_EQ(back.DivisionCode, "01");
  // Decoded text keeps its padding; trimming is left to the caller.
  EXPECT_EQ(back.DivisionName, r.DivisionName + std::string(15, ' '));
  EXPECT_EQ(back.StateTaxRate, 0.06f);
  EXPECT_EQ(back.CityTaxRate, 0.01f);
  EXPECT_EQ(back.ProfitCentreCode, "02");
  // Over-long texts are cut to their fields and never move the fields behind.
  std::string cut = Encode(DivisionRecord{"0123", std::string(40, 'N'), 1.0f, 2.0f, "ABC", ""});
  // The over-long code and name would push the rate away from offset 31 if they were not cut to 2
  // and 29 characters.
  EXPECT_EQ(cut.substr(0, 2), "01");
  EXPECT_EQ(bytes::GetF32(cut, 31), 1.0f);
  EXPECT_EQ(cut.substr(39, 2), "AB");
}

TEST(SysparamRecords, HeaderFiscalYearExchangeRateAndSwitches) {
  std::string header = Encode(HeaderRecord{3, "HAL702-002"});
  EXPECT_EQ(bytes::GetI16(header, 0), 3);
  EXPECT_EQ(header.substr(2, 10), "HAL702-002");
  EXPECT_EQ(DecodeHeader(header).DivisionCount, 3);

  FiscalYearRecord year;
  year.SetUp = true;
  // Gives 961030, 961130 and so on up to 962130. These are not all real dates; they only need to
  // differ so that a misplaced period shows.
  for (int p = 0; p < 12; ++p) year.PeriodEnds[static_cast<size_t>(p)] = "96" + std::to_string(10 + p) + "30";
  std::string fy = Encode(year);
  EXPECT_EQ(fy.substr(0, 1), "@");
  EXPECT_EQ(fy.substr(1, 6), "961030");
  EXPECT_EQ(fy.substr(67, 6), "962130");
  // Replacing the marker with a blank turns SetUp off while the dates still decode.
  FiscalYearRecord notSetUp = DecodeFiscalYear(" " + fy.substr(1));
  EXPECT_FALSE(notSetUp.SetUp);
  EXPECT_EQ(notSetUp.PeriodEnds[11], "962130");

  std::string rate = Encode(ExchangeRateRecord{true, 1.365f});
  EXPECT_EQ(rate[0], '@');
  EXPECT_EQ(bytes::GetF32(rate, 31), 1.365f);

  // The marker takes the first byte, so the 13 option characters follow at offsets 1 to 13.
  EXPECT_EQ(Encode(InventoryOptionsRecord{true, "  01        N"}).substr(0, 14), "@  01        N");
  EXPECT_EQ(DecodeInventoryOptions(Encode(InventoryOptionsRecord{true, "  01"})).Options.substr(2, 2), "01");

  // The switch is case-sensitive and needs all three characters; whatever follows them is ignored.
  const std::pair<std::string, bool> logSwitch[] = {
      {"@YY", true}, {"@YYX", true}, {"@Y ", false}, {"@YN", false}, {"@yy", false}, {"", false}, {"@Y", false}};
  for (const auto& [record, on] : logSwitch) EXPECT_EQ(DecodeDeletedLogSwitch(record), on) << record;
  EXPECT_TRUE(DecodeDeletedLogSwitch(EncodeDeletedLogSwitch(true)));
  EXPECT_FALSE(DecodeDeletedLogSwitch(EncodeDeletedLogSwitch(false)));
}

}  // namespace
}  // namespace hal::sysparam
