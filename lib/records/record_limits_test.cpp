/*
 * Checks the record-number limit and the suffix rule at their edges, pairing each yes-or-no
 * function with the one that throws, so that the two cannot drift apart.
 */
#include "lib/records/record_limits.h"

#include <gtest/gtest.h>

namespace hal::records {
namespace {

TEST(RecordLimits, TwoByteAppendsStopAtRecord32767) {
  struct Case {
    int count, adding;
    bool fits;
  } cases[] = {
      {0, 1, true}, {32764, 1, true}, {32765, 1, true}, {32765, 2, false}, {32766, 1, false}, {32767, 1, false},
      {32000, 766, true}, {32000, 767, false},
  };
  // With 32000 counted, 766 more end exactly at 32767, and 767 would need record 32768.
  for (const Case& c : cases) {
    EXPECT_EQ(TwoByteRecordsFit(c.count, c.adding), c.fits) << c.count << " + " << c.adding;
    if (c.fits)
      EXPECT_NO_THROW(CheckTwoByteAppend("ARPROF05", c.count, c.adding));
    else
      EXPECT_THROW(CheckTwoByteAppend("ARPROF05", c.count, c.adding), PostingRefusal);
  }
}

TEST(RecordLimits, TheRefusalNamesTheFileAndTheAdvice) {
  try {
    CheckTwoByteAppend("ARBKET", 32766, 1, "Remove paid invoices.");
    // Reached only when nothing was thrown; without it a missing refusal would pass unnoticed.
    FAIL() << "not refused";
  } catch (const PostingRefusal& e) {
    EXPECT_EQ(std::string(e.what()),
              "ARBKET is full: it holds 32766 records and record numbers end at 32767. Remove paid invoices.");
  }
}

TEST(RecordLimits, OnlyTwoDigitSuffixesNameAFile) {
  struct Case {
    const char* suffix;
    bool ok;
  } cases[] = {{"05", true}, {"36", true}, {"00", true}, {"5", false}, {"", false}, {"123", false},
               {"5 ", false}, {" 5", false}, {"A1", false}, {"..", false}, {"\\x", false}};
  // "123" and the empty suffix fail on length, while "5 ", " 5" and "A1" have the right length and
  // fail on a character.
  for (const Case& c : cases) {
    EXPECT_EQ(IsTwoDigitSuffix(c.suffix), c.ok) << '"' << c.suffix << '"';
    if (c.ok)
      EXPECT_EQ(SuffixedName("GLBKET", c.suffix, "period suffix"), std::string("GLBKET") + c.suffix);
    else
      EXPECT_THROW(SuffixedName("GLBKET", c.suffix, "period suffix"), PostingRefusal) << c.suffix;
  }
}

}  // namespace
}  // namespace hal::records
