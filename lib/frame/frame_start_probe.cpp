// A program for the frame tests: starts up as DASK does and says so on
// standard output when it got past the start-up.
#include <cstdio>

#include "lib/common/shared_common.h"
#include "lib/frame/frame.h"

int main() {
  hal::frame::StartUp("DASK", {.needsBlock = true, .terminal = false});
  std::printf("ran with user %s\n", hal::Common().UserCode.c_str());
  return 0;
}
