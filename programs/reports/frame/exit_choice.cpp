/*
 * Picks the exit of a report program by trying the rules of its frame values in order and taking
 * the first that applies. Applies decides whether a rule fits, and CallerCodeLeftBy then works out
 * the code that rule leaves behind. Order matters: a rule placed behind a kOtherwise rule is never
 * reached.
 */
#include "programs/reports/frame/exit_choice.h"

namespace hal::reports {

namespace {

bool Applies(const ExitRule& rule, const ReportFrameValues& values, const LoopOutcome& outcome,
             bool reportToScreen, const std::string& received, const std::string& suffix) {
  switch (rule.when) {
    case ExitRule::When::kScreenReport: {
      // The row chooses which flag blocks the screen exit: any quit, or just a loop ended with
      // Esc. The two differ when `quit` is set without Esc.
      const bool ended = values.screenReport == ScreenReportCondition::kNotQuit ? outcome.quit
                                                                                 : outcome.endedByEscape;
      return !ended && reportToScreen;
    }
    case ExitRule::When::kCallerIs:
      // Codes are compared with the suffix attached: with suffix "2", a rule for MENU fits "MENU2"
      // but not "MENU".
      return received == std::string(rule.caller) + suffix;
    case ExitRule::When::kOtherwise:
      return true;
  }
  return false;
}

std::string CallerCodeLeftBy(const ExitRule& rule, const ReportFrameValues& values,
                             const std::string& received, const std::string& suffix) {
  const std::string own = std::string(values.code) + suffix;
  switch (rule.callerCode) {
    case CallerCodeLeft::kOwn: return own;
    case CallerCodeLeft::kUnchanged: return received;
    // Replaces the code just when the menu was the caller; another caller's code is passed on.
    case CallerCodeLeft::kOwnWhenMenu: return received == "MENU" + suffix ? own : received;
    case CallerCodeLeft::kFixed: return std::string(values.fixedCallerCode);
  }
  return own;
}

}  // namespace

ExitChoice ChooseExit(const ReportFrameValues& values, const LoopOutcome& outcome, bool reportToScreen,
                      const std::string& received, const std::string& suffix) {
  for (const ExitRule& rule : values.exits) {
    if (!Applies(rule, values, outcome, reportToScreen, received, suffix)) continue;
    return {std::string(rule.program), rule.message, CallerCodeLeftBy(rule, values, received, suffix)};
  }
  // No rule applied: back to the menu with message 0 and the program's own code.
  return {"MENU", 0, std::string(values.code) + suffix};
}

}  // namespace hal::reports
