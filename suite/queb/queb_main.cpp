// QUEB: the screen report viewer that reports chain to after printing to
// the screen (stand-in).
#include <cstdio>

#include "lib/common/shared_common.h"
#include "lib/frame/frame.h"
#include "platform/keyboard/keyboard.h"
#include "suite/queb/screen_report_viewer.h"
#include "suite/shared/record.h"

int main() {
  using namespace hal;
  frame::StartUp("QUEB");
  suite::RecordArrival("QUEB0702", Common());
  try {
    suite::RunScreenReportViewer();
  } catch (const keyboard::ScriptExhausted&) {
    std::fprintf(stderr, "QUEB0702: there is no terminal to read keys from\n");
    return 2;
  }
}
