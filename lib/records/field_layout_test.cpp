/*
 * Checks the field table on two sample layouts, one with a field of each kind and one with
 * interleaved repeating fields. Records are encoded, compared byte by byte at the table's offsets
 * and decoded again; other tests read and patch stored bytes by field name. Both layouts are
 * static and built on first use, so a mistake in one shows up as an exception in the test that
 * first calls it. The last test builds small faulty tables on the spot and expects
 * std::logic_error from the constructor.
 */
#include "lib/records/field_layout.h"

#include <gtest/gtest.h>

#include <functional>

namespace hal::records {
namespace {

using K = FieldKind;

// The tests fill this by position in brace lists, so members can't be reordered without changing
// those lists. The types matter too: the faulty tables pair a field kind with a member of the
// wrong type.
struct Sample {
  std::string Code;
  std::string Date;
  int Count = 0;
  int Link = 0;
  float Rate = 0;
  double Amount = 0;
  std::string Carried;
  std::vector<double> Amounts;  // for the faulty tables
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
  // 70000 does not fit in 16 bits, so Link shows that all four bytes are stored. 1.5 and -12.25
  // are exact in binary, which lets the test compare with plain equality. "AB" and the two carried
  // bytes are shorter than their fields, to show the padding.
  Sample s{"AB", "991231", -2, 70000, 1.5f, -12.25, std::string("\x01\x02", 2), {}};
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
  // Decoding keeps the padding blanks, so callers get the full field width and not the "AB" that
  // went in.
  EXPECT_EQ(back.Code, "AB    ");
  EXPECT_EQ(back.Date, "991231");
  EXPECT_EQ(back.Count, -2);
  EXPECT_EQ(back.Link, 70000);
  EXPECT_EQ(back.Rate, 1.5f);
  EXPECT_EQ(back.Amount, -12.25);
  // The whole record can match only because the gap at bytes 30-31 was zero already; Sample has no
  // member that could carry other values there.
  EXPECT_EQ(SampleLayout().Encode(back), r);
}

TEST(FieldLayout, ShortStoredRecordDecodesItsMissingTailAsZerosAndBlanks) {
  // Two bytes stand in for a 40-byte record, so even the first field is cut short and has to be
  // filled up with blanks.
  const Sample s = SampleLayout().Decode("XY");
  EXPECT_EQ(s.Code, "XY    ");
  EXPECT_EQ(s.Count, 0);
  EXPECT_EQ(s.Amount, 0);
  EXPECT_EQ(s.Carried, std::string(8, '\0'));
}

TEST(FieldLayout, FieldsAreReadFromStoredBytesByName) {
  const std::string r = SampleLayout().Encode(Sample{"C1", "010203", 7, -5, 2.5f, 99.5, "zz", {}});
  EXPECT_EQ(SampleLayout().Text(r, "Code"), "C1    ");
  EXPECT_EQ(SampleLayout().Text(r, "Date"), "010203");
  EXPECT_EQ(SampleLayout().Text(r, "Carried"), std::string("zz") + std::string(6, '\0'));
  EXPECT_EQ(SampleLayout().Number(r, "Count"), 7);
  EXPECT_EQ(SampleLayout().Number(r, "Link"), -5);
  EXPECT_EQ(SampleLayout().Number(r, "Rate"), 2.5);
  EXPECT_EQ(SampleLayout().Number(r, "Amount"), 99.5);
  std::string patched = r;
  // Seven characters go into a six-byte field: the last is cut off, and Date, which starts at byte
  // 6, stays untouched.
  SampleLayout().SetText(patched, "Code", "NEWCODE");
  SampleLayout().SetNumber(patched, "Link", 123456);
  SampleLayout().SetNumber(patched, "Rate", 0.5);
  std::string expected = r;
  expected.replace(0, 6, "NEWCOD");
  expected.replace(14, 4, bytes::MkL(123456));
  expected.replace(18, 4, bytes::MkS(0.5f));
  EXPECT_EQ(patched, expected);  // every other byte as it was
  // The accessors are strict about kind: text calls refuse number fields and number calls refuse
  // text fields, for reading and writing alike.
  EXPECT_THROW(SampleLayout().SetNumber(patched, "Code", 1), std::logic_error);
  EXPECT_THROW(SampleLayout().SetText(patched, "Count", "1"), std::logic_error);
  EXPECT_THROW(SampleLayout().Text(r, "Count"), std::logic_error);
  EXPECT_THROW(SampleLayout().Number(r, "Code"), std::logic_error);
  EXPECT_THROW(SampleLayout().FieldNamed("Nothing"), std::logic_error);
}

// Interleaved repeating fields, as in a sales history record: 13 slots of
// a sales and a cost double, and a group of code, code and record number.
struct History {
  std::string Code;
  std::vector<double> Sales;
  std::vector<double> Cost;
  std::vector<std::string> Division;
  std::vector<int> Record;
};

// The last two values of a repeating row are its element count and its stride. Sales element i
// starts at 6 + 16i and Cost at 14 + 16i; the group of three starts at 6 + 13 * 16 = 214 with a
// stride of 4, which ends the record at byte 226.
const Layout<History>& HistoryLayout() {
  static const Layout<History> layout(6 + 13 * 16 + 3 * 4, {
      {"Code", 0, 6, K::kText, &History::Code},
      {"Sales", 6, 8, K::kDouble, &History::Sales, 13, 16},
      {"Cost", 14, 8, K::kDouble, &History::Cost, 13, 16},
      {"Division", 214, 2, K::kText, &History::Division, 3, 4},
      {"Record", 216, 2, K::kInt16, &History::Record, 3, 4},
  });
  return layout;
}

TEST(FieldLayout, RepeatingFieldsFillTheirElementsInPlace) {
  History h;
  h.Code = "ACME";
  for (int s = 0; s < 13; ++s) {
    // Each slot gets its own value, so an element written to the wrong place can't pass unnoticed.
    h.Sales.push_back(100.0 * s);
    h.Cost.push_back(-1.0 * s);
  }
  h.Division = {"01", "02"};  // the third element is left out: blanks
  h.Record = {7, -1, 300};
  const std::string r = HistoryLayout().Encode(h);
  ASSERT_EQ(r.size(), 226u);
  // Slot 5 starts at byte 86 with its sales double, 500, and its cost double, -5, follows at byte
  // 94.
  EXPECT_EQ(r.substr(6 + 16 * 5, 8), bytes::MkD(500.0));
  EXPECT_EQ(r.substr(14 + 16 * 5, 8), bytes::MkD(-5.0));
  EXPECT_EQ(r.substr(214, 12), "01" + bytes::MkI(7) + "02" + bytes::MkI(-1) + "  " + bytes::MkI(300));
  const History back = HistoryLayout().Decode(r);
  EXPECT_EQ(back.Sales, h.Sales);
  EXPECT_EQ(back.Cost, h.Cost);
  // A vector that was too short comes back with the table's full element count, so this one
  // differs from what was encoded.
  EXPECT_EQ(back.Division, (std::vector<std::string>{"01", "02", "  "}));
  EXPECT_EQ(back.Record, h.Record);
  EXPECT_EQ(HistoryLayout().Number(r, "Sales", 12), 1200.0);
  EXPECT_EQ(HistoryLayout().Text(r, "Division", 1), "02");
  // Element indexes count from 0, so 12 is the last of 13 slots and 13 is refused.
  EXPECT_THROW(HistoryLayout().Number(r, "Sales", 13), std::logic_error);
  std::string patched = r;
  HistoryLayout().SetNumber(patched, "Cost", 9.0, 3);
  // Cost element 3 occupies bytes 62 to 69; the bytes on both sides must be those of the original
  // record.
  EXPECT_EQ(patched, r.substr(0, 14 + 16 * 3) + bytes::MkD(9.0) + r.substr(14 + 16 * 3 + 8));
}

TEST(FieldLayout, StoredBytesOfEveryNumberSurviveARoundTrip) {
  // A single or double that is not a number, with its payload, is carried
  // bit for bit: values are never passed through another type.
  std::string r = SampleLayout().Encode(Sample{});
  const std::string odd32("\x01\x00\x80\x7F", 4);  // signalling NaN
  const std::string odd64("\x01\x00\x00\x00\x00\x00\xF0\x7F", 8);
  r.replace(18, 4, odd32);
  r.replace(22, 8, odd64);
  r.replace(12, 2, "\xFF\x7F");
  // The comparison is on encoded bytes because a NaN is unequal even to itself, so comparing
  // decoded members would fail.
  EXPECT_EQ(SampleLayout().Encode(SampleLayout().Decode(r)), r);
}

TEST(FieldLayout, FaultyTablesAreRefusedWhenBuilt) {
  using F = Field<Sample>;
  // The ranges are chosen to break the bounds narrowly: a double at 4 ends at 12 in a record of
  // 10, Count at 5 hits the last byte of Code, and six doubles need 48 bytes of 40. The fault text
  // is printed when a case is not refused.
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
      {"repeating into a plain member", 40, {{"Amount", 0, 8, K::kDouble, &Sample::Amount, 2, 8}}},
      {"plain field in a vector member", 40, {{"Amounts", 0, 8, K::kDouble, &Sample::Amounts}}},
      {"stride below the width", 40, {{"Amounts", 0, 8, K::kDouble, &Sample::Amounts, 2, 4}}},
      {"no elements", 40, {{"Amount", 0, 8, K::kDouble, &Sample::Amount, 0, 8}}},
      {"last element past the end", 40, {{"Amounts", 0, 8, K::kDouble, &Sample::Amounts, 6, 8}}},
      {"second element over another field", 40,
       {{"Amounts", 0, 8, K::kDouble, &Sample::Amounts, 2, 8}, {"Code", 8, 6, K::kText, &Sample::Code}}},
  };
  for (const auto& c : cases) EXPECT_THROW(Layout<Sample>(c.length, c.fields), std::logic_error) << c.fault;
  // Fields may touch each other and may end exactly at the record length: bytes 0-5 and 6-11 of
  // 12.
  EXPECT_NO_THROW(Layout<Sample>(12, {{"Code", 0, 6, K::kText, &Sample::Code},
                                      {"Date", 6, 6, K::kDateText, &Sample::Date}}));
  // Overlap is judged per element, not over the whole span: the doubles take bytes 0-7 and 16-23,
  // and Code fits between them at 8-13.
  EXPECT_NO_THROW(Layout<Sample>(40, {{"Amounts", 0, 8, K::kDouble, &Sample::Amounts, 2, 16},
                                      {"Code", 8, 6, K::kText, &Sample::Code}}));
}

}  // namespace
}  // namespace hal::records
