#include "lib/records/field_layout.h"

#include <gtest/gtest.h>

#include <functional>

namespace hal::records {
namespace {

using K = FieldKind;

struct Sample {
  std::string Code;
  std::string Date;
  int Count = 0;
  int Link = 0;
  float Rate = 0;
  double Amount = 0;
  std::string Carried;
};

const Layout<Sample>& SampleLayout() {
  static const Layout<Sample> layout(40, {
      {"Code", 0, 6, K::kText, &Sample::Code},
      {"Date", 6, 6, K::kDateText, &Sample::Date},
      {"Count", 12, 2, K::kInt16, &Sample::Count},
      {"Link", 14, 4, K::kInt32, &Sample::Link},
      {"Rate", 18, 4, K::kSingle, &Sample::Rate},
      {"Amount", 22, 8, K::kDouble, &Sample::Amount},
      // bytes 30-31 belong to no field
      {"Carried", 32, 8, K::kBytes, &Sample::Carried},
  });
  return layout;
}

TEST(FieldLayout, EncodesEveryKindInItsPlaceAndDecodesItBack) {
  Sample s{"AB", "991231", -2, 70000, 1.5f, -12.25, std::string("\x01\x02", 2)};
  const std::string r = SampleLayout().Encode(s);
  ASSERT_EQ(r.size(), 40u);
  EXPECT_EQ(r.substr(0, 12), "AB    991231");
  EXPECT_EQ(r.substr(12, 2), bytes::MkI(-2));
  EXPECT_EQ(r.substr(14, 4), bytes::MkL(70000));
  EXPECT_EQ(r.substr(18, 4), bytes::MkS(1.5f));
  EXPECT_EQ(r.substr(22, 8), bytes::MkD(-12.25));
  EXPECT_EQ(r.substr(30, 2), std::string(2, '\0'));  // no field: zeros
  EXPECT_EQ(r.substr(32), std::string("\x01\x02", 2) + std::string(6, '\0'));  // carried: zero-padded

  const Sample back = SampleLayout().Decode(r);
  EXPECT_EQ(back.Code, "AB    ");
  EXPECT_EQ(back.Date, "991231");
  EXPECT_EQ(back.Count, -2);
  EXPECT_EQ(back.Link, 70000);
  EXPECT_EQ(back.Rate, 1.5f);
  EXPECT_EQ(back.Amount, -12.25);
  EXPECT_EQ(SampleLayout().Encode(back), r);
}

TEST(FieldLayout, ShortStoredRecordDecodesItsMissingTailAsZerosAndBlanks) {
  const Sample s = SampleLayout().Decode("XY");
  EXPECT_EQ(s.Code, "XY    ");
  EXPECT_EQ(s.Count, 0);
  EXPECT_EQ(s.Amount, 0);
  EXPECT_EQ(s.Carried, std::string(8, '\0'));
}

TEST(FieldLayout, FieldsAreReadFromStoredBytesByName) {
  const std::string r = SampleLayout().Encode(Sample{"C1", "010203", 7, -5, 2.5f, 99.5, "zz"});
  EXPECT_EQ(SampleLayout().Text(r, "Code"), "C1    ");
  EXPECT_EQ(SampleLayout().Text(r, "Date"), "010203");
  EXPECT_EQ(SampleLayout().Text(r, "Carried"), std::string("zz") + std::string(6, '\0'));
  EXPECT_EQ(SampleLayout().Number(r, "Count"), 7);
  EXPECT_EQ(SampleLayout().Number(r, "Link"), -5);
  EXPECT_EQ(SampleLayout().Number(r, "Rate"), 2.5);
  EXPECT_EQ(SampleLayout().Number(r, "Amount"), 99.5);
  EXPECT_THROW(SampleLayout().Text(r, "Count"), std::logic_error);
  EXPECT_THROW(SampleLayout().Number(r, "Code"), std::logic_error);
  EXPECT_THROW(SampleLayout().FieldNamed("Nothing"), std::logic_error);
}

TEST(FieldLayout, FaultyTablesAreRefusedWhenBuilt) {
  using F = Field<Sample>;
  const struct {
    const char* fault;
    int length;
    std::vector<F> fields;
  } cases[] = {
      {"integer of 3 bytes", 10, {{"Count", 0, 3, K::kInt16, &Sample::Count}}},
      {"date of 8 bytes", 10, {{"Date", 0, 8, K::kDateText, &Sample::Date}}},
      {"text of no bytes", 10, {{"Code", 0, 0, K::kText, &Sample::Code}}},
      {"past the end", 10, {{"Amount", 4, 8, K::kDouble, &Sample::Amount}}},
      {"overlap", 20, {{"Code", 0, 6, K::kText, &Sample::Code}, {"Count", 5, 2, K::kInt16, &Sample::Count}}},
      {"single in an int member", 10, {{"Rate", 0, 4, K::kSingle, &Sample::Count}}},
      {"text in a double member", 10, {{"Code", 0, 8, K::kText, &Sample::Amount}}},
      {"name twice", 20, {{"Code", 0, 6, K::kText, &Sample::Code}, {"Code", 6, 6, K::kText, &Sample::Date}}},
      {"no member", 10, {{"Code", 0, 6, K::kText, static_cast<std::string Sample::*>(nullptr)}}},
      {"no length", 0, {}},
  };
  for (const auto& c : cases) EXPECT_THROW(Layout<Sample>(c.length, c.fields), std::logic_error) << c.fault;
  EXPECT_NO_THROW(Layout<Sample>(12, {{"Code", 0, 6, K::kText, &Sample::Code},
                                      {"Date", 6, 6, K::kDateText, &Sample::Date}}));
}

}  // namespace
}  // namespace hal::records
