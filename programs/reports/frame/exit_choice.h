// Where a report program goes when its field loop has ended: the program
// chained to, the leaving message and the CallerCode it leaves, from its
// row of the frame values.
#pragma once

#include <string>

#include "programs/reports/frame/frame_values.h"

namespace hal::reports {

struct LoopOutcome {
  bool quit = false;            // QuitFlag: Esc, or the main file was empty
  bool endedByEscape = false;   // the loop ended with Esc
};

struct ExitChoice {
  std::string program;     // routine code: "QUEB", "MENU", "MIRT"
  int message = 0;         // row of the program's MessageTable
  std::string callerCode;  // what CallerCode is set to
};

// `reportToScreen` is ReportToScreen of the block (the last report went to
// the screen file); `received` the CallerCode the program was started
// with; `suffix` the ProgramSuffix.
ExitChoice ChooseExit(const ReportFrameValues& values, const LoopOutcome& outcome, bool reportToScreen,
                      const std::string& received, const std::string& suffix);

}  // namespace hal::reports
