// A program for the frame tests: starts up as DASK does and says so on
// standard output when it got past the start-up, with the pop-up context
// it started with when it has one.
#include <cstdio>

#include "lib/common/shared_common.h"
#include "lib/frame/frame.h"
#include "lib/windows/popups_context.h"

int main() {
  hal::frame::StartUp("DASK", {.needsBlock = true, .terminal = false});
  std::printf("ran with user %s\n", hal::Common().UserCode.c_str());
  if (const auto& context = hal::windows::CurrentPopupContext()) {
    std::printf("pop-up context %s %s %s file %d record %d\n", context->ledger.c_str(),
                context->accountCode.c_str(), context->salesrep.c_str(), context->fileNumber,
                context->recordNumber);
  }
  return 0;
}
