// The pop-up hook (what a program registers, and the empty pair of one
// that registers nothing) and the pop-up context in the program and in the
// block.
#include "lib/windows/popups.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "lib/common/shared_common_codec.h"
#include "lib/windows/popups_context.h"
#include "lib/windows/popups_test_support.h"

namespace hal::windows {
namespace {

int gMemoCalls = 0;
void CountMemo() { ++gMemoCalls; }

TEST(Popups, AProgramThatRegistersNothingHasTheEmptyPair) {
  // Nothing registered in this process yet: both keys open nothing.
  OpenMemoPopup();
  OpenPhoneLogPopup();
  {
    testing::CountingPopups popups;
    OpenMemoPopup();
    OpenPhoneLogPopup();
    OpenPhoneLogPopup();
    EXPECT_EQ(popups.memoCalls(), 1);
    EXPECT_EQ(popups.phoneLogCalls(), 2);
  }
  // Registering nothing gives the empty pair back.
  gMemoCalls = 0;
  SetPopups({&CountMemo, nullptr});
  OpenMemoPopup();
  OpenPhoneLogPopup();
  EXPECT_EQ(gMemoCalls, 1);
  SetPopups({});
  OpenMemoPopup();
  OpenPhoneLogPopup();
  EXPECT_EQ(gMemoCalls, 1);
}

class PopupContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Common() = SharedCommon{};
    ClearPopupContext();
  }
  void TearDown() override { ClearPopupContext(); }
};

TEST_F(PopupContextTest, RoundTripsThroughTheBlocksText) {
  const struct {
    PopupContext context;
    const char* text;
  } cases[] = {
      {{"AR", "ACME01", "HOU", 4, 12}, "@ARACME01@HOU@04@   12"},
      {{"AR", "CASH  ", "AB ", 4, 32767}, "@ARCASH  @AB @04@32767"},
      {{"AR", "A-1 &B", "   ", 99, 2}, "@ARA-1 &B@   @99@    2"},
      {{"AP", "SUPP1 ", "", 0, 0}, "@APSUPP1 "},  // an account alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SetPopupContext(c.context);
    EXPECT_EQ(Common().PopupContext, c.text);
    ASSERT_TRUE(CurrentPopupContext());
    EXPECT_EQ(*CurrentPopupContext(), c.context);

    // Handed on in the block and taken at the next program's start-up.
    const std::string block = EncodeSharedCommon(Common());
    ClearPopupContext();
    Common() = DecodeSharedCommon(block);
    TakePopupContextFromBlock();
    ASSERT_TRUE(CurrentPopupContext());
    EXPECT_EQ(*CurrentPopupContext(), c.context);
    EXPECT_EQ(PopupContextFromText(c.text), c.context);
  }
}

TEST_F(PopupContextTest, TextsThatNameNoAccount) {
  for (const std::string text :
       {"", "@", "@AR", "@SEARCH", "@F12BACK", "AR@ACME", "#ARACME", "@XYACME  @HOU@04@    2",
        "@arACME  @HOU@04@    2"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(PopupContextFromText(text), std::nullopt);
    SetPopupContext({"AR", "ACME  ", "HOU", 4, 2});
    Common().PopupContext = text;
    TakePopupContextFromBlock();
    EXPECT_FALSE(CurrentPopupContext());
    // Taking the context leaves the block as it arrived ("@SEARCH" stays
    // for the field editor).
    EXPECT_EQ(Common().PopupContext, text);
  }
}

TEST_F(PopupContextTest, TheRestIsTakenOnlyFromTheWholeForm) {
  const PopupContext account{"AR", "ACME  ", "", 0, 0};
  const struct {
    const char* text;
    PopupContext context;
  } cases[] = {
      {"@ARACME  @HOU@04@    2", {"AR", "ACME  ", "HOU", 4, 2}},
      {"@ARACME  @HOU@ 4@    2", {"AR", "ACME  ", "HOU", 4, 2}},        // blanks before digits
      {"@ARACME  @HOU@04@    2 and more", {"AR", "ACME  ", "HOU", 4, 2}},
      {"@ARACME  @HOU@04@     ", account},                            // no record number
      {"@ARACME  @HOU@04@    ", account},                             // too short
      {"@ARACME  @HOU@xx@    2", account},                            // no file number
      {"@ARACME  @HOU@00@    2", account},                            // file number 0
      {"@ARACME  @HOU@04@  1 2", account},                            // a blank inside
      {"@ARACME  @HOU@04@   -2", account},
      {"@ARACME  #HOU@04@    2", account},
      {"@ARACME  @HOU#04@    2", account},
      {"@ARACME  @HOU@04#    2", account},
      {"@ARACME", account},
      {"@ARAB", {"AR", "AB    ", "", 0, 0}},
      {"@APSUPP1", {"AP", "SUPP1 ", "", 0, 0}},
      {"@AR      @HOU@04@    2", {"AR", "      ", "HOU", 4, 2}},      // a blank code is the pop-ups' to refuse
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PopupContextFromText(c.text), c.context);
  }
}

TEST_F(PopupContextTest, ClearingEmptiesTheBlock) {
  SetPopupContext({"AR", "ACME  ", "HOU", 4, 2});
  ClearPopupContext();
  EXPECT_FALSE(CurrentPopupContext());
  EXPECT_EQ(Common().PopupContext, "");
}

}  // namespace
}  // namespace hal::windows
