// BLEV: the special customer pricing table that RUMB hands over to after
// saving customer types of pricing base 7 (stand-in).
#include <cstdio>

#include "lib/common/shared_common.h"
#include "lib/frame/frame.h"
#include "platform/keyboard/keyboard.h"
#include "suite/blev/special_pricing_table.h"
#include "suite/shared/record.h"

int main() {
  using namespace hal;
  frame::StartUp("BLEV");
  suite::RecordArrival("BLEV0702", Common());
  try {
    suite::RunSpecialPricingTable();
  } catch (const keyboard::ScriptExhausted&) {
    std::fprintf(stderr, "BLEV0702: there is no terminal to read keys from\n");
    return 2;
  }
}
