// The exit paths of the eight report programs, from their rows of the
// frame values.
#include "programs/reports/frame/exit_choice.h"

#include <gtest/gtest.h>

#include <set>

namespace hal::reports {
namespace {

// Checks the rules that hold for all rows. A closing kOtherwise rule guarantees that the choice of
// an exit finds one, and mostFields may not be below the field count the loop starts with.
TEST(FrameValuesTest, HoldsOneRowForEachOfTheEightReports) {
  std::set<std::string> codes;
  for (const ReportFrameValues& row : AllFrameValues()) {
    SCOPED_TRACE(std::string(row.code));
    codes.insert(std::string(row.code));
    EXPECT_FALSE(row.exits.empty());
    EXPECT_EQ(row.exits.back().when, ExitRule::When::kOtherwise);
    EXPECT_GE(row.mostFields, row.lastField);
    EXPECT_GT(row.confirmationMessage, 0);
  }
  // Compared as sets, so the order of the rows plays no part here.
  EXPECT_EQ(codes, (std::set<std::string>{"MOLK", "TIVA", "FURB", "GORV", "JUNT", "KEBO", "LORP", "NAZE"}));
  EXPECT_THROW(FrameValues("DASK"), std::out_of_range);
}

// TIVA with quit but without Esc is the empty-file stop: it goes to MENU with message 8 even
// though a screen report was asked for. GORV received from MIRT0702 shows the order of the rules,
// as QUEB wins over MIRT when the report goes to the screen. In the MOLK rows the received code
// ends in 0701 and the one left in 0702, so the ending comes from the last argument of ChooseExit,
// not from the caller. For KEBO and NAZE the caller code changes only when MENU0702 was received.
TEST(FrameValuesTest, ExitChoiceFollowsQuitFlagReportToScreenAndTheCaller) {
  const struct {
    const char* program;
    bool quit, escape, toScreen;
    const char* received;
    const char* next;
    int message;
    const char* callerCode;
  } cases[] = {
      {"TIVA", false, false, true, "MENU0702", "QUEB", 7, "TIVA0702"},
      {"TIVA", false, false, false, "MENU0702", "MENU", 8, "TIVA0702"},
      {"TIVA", true, true, true, "HALDOREN", "MENU", 8, "TIVA0702"},
      {"TIVA", true, false, true, "MENU0702", "MENU", 8, "TIVA0702"},  // empty customer file
      {"MOLK", false, false, true, "MENU0701", "QUEB", 7, "MOLK0702"},
      {"MOLK", true, true, false, "MENU0701", "MENU", 7, "MOLK0702"},
      {"FURB", false, false, true, "MENU0702", "QUEB", 4, "FURB0702"},
      {"FURB", true, false, true, "MENU0702", "MENU", 5, "FURB0702"},
      {"GORV", false, false, true, "MIRT0702", "QUEB", 6, "GORV0702"},
      {"GORV", true, true, true, "MIRT0702", "MIRT", 7, "GORV0702"},
      {"GORV", false, false, false, "MIRT0702", "MIRT", 7, "GORV0702"},
      {"GORV", true, true, false, "MENU0702", "MENU", 8, "GORV0702"},
      {"JUNT", false, false, true, "FIPE0702", "QUEB", 3, "FIPE0702"},
      {"JUNT", true, true, true, "FIPE0702", "MENU", 4, "FIPE0702"},
      {"JUNT", true, true, false, "MENU0702", "MENU", 5, "JUNT0702"},
      {"KEBO", false, false, true, "MENU0702", "QUEB", 4, "KEBO0702"},
      {"KEBO", false, false, true, "BIMU0702", "QUEB", 4, "BIMU0702"},
      {"KEBO", true, true, false, "MENU0702", "MENU", 5, "KEBO0702"},
      {"KEBO", true, true, false, "BIMU0702", "MENU", 6, "BIMU0702"},
      {"NAZE", false, false, false, "MENU0702", "MENU", 5, "NAZE0702"},
      {"NAZE", true, true, true, "BIMU0702", "MENU", 30, "BIMU0702"},
      {"NAZE", false, false, true, "BIMU0702", "QUEB", 4, "BIMU0702"},
      {"LORP", false, false, true, "MENU0702", "QUEB", 6, "VESKORAL"},
      {"LORP", true, true, true, "MENU0702", "MENU", 7, "VESKORAL"},
      {"LORP", false, false, false, "MENU0702", "MENU", 7, "VESKORAL"},
  };
  for (const auto& c : cases) {
    // The cases have no names, so the label is put together from the program, the caller and the
    // flags to tell a failing row.
    SCOPED_TRACE(std::string(c.program) + " from " + c.received + (c.quit ? " quit" : "") +
                 (c.toScreen ? " to screen" : ""));
    // LoopOutcome is filled by position, the quit flag first and Esc second; swapping them would
    // blur the empty-file cases, where only the first is set.
    const ExitChoice choice =
        ChooseExit(FrameValues(c.program), LoopOutcome{c.quit, c.escape}, c.toScreen, c.received, "0702");
    EXPECT_EQ(choice.program, c.next);
    EXPECT_EQ(choice.message, c.message);
    EXPECT_EQ(choice.callerCode, c.callerCode);
  }
}

}  // namespace
}  // namespace hal::reports
