// YOLT: the statement form print positions set-up that PENO hands over to
// (stand-in). It records the block it was started with and returns to the
// module menu.
#include "lib/common/shared_common.h"
#include "lib/frame/frame.h"
#include "suite/shared/record.h"

int main() {
  using namespace hal;
  frame::StartUp("YOLT");
  suite::RecordArrival("YOLT0702", Common());
  frame::ChainTo("MENU");
}
