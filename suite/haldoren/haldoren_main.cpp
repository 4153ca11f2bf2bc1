// HALDOREN: the suite menu program, as a stand-in that fills the shared
// block from the installation's settings and starts the module menu (or the
// program named on the command line: HALDOREN RUMB starts RUMB0702).
#include <cstdio>
#include <optional>

#include "lib/common/shared_common_codec.h"
#include "lib/frame/frame.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"
#include "suite/haldoren/haldoren.h"
#include "suite/shared/record.h"

int main(int argc, char** argv) {
  using namespace hal;
  // Started anew, HALDOREN starts over from its settings; a block that came
  // along anyway is only recorded.
  std::optional<SharedCommon> received;
  try {
    if (auto block = transfer::ReceiveBlock()) received = DecodeSharedCommon(*block);
  } catch (const BadSharedBlock&) {
  } catch (const transfer::BlockRefused&) {
  }
  suite::RecordArrival("HALDOREN", received);
  screen::Reset();

  suite::HaldorenStart start = suite::PrepareHaldoren(std::vector<std::string>(argv + 1, argv + argc));
  if (!start.errors.empty()) {
    for (const auto& e : start.errors) std::fprintf(stderr, "HALDOREN: %s\n", e.c_str());
    return 2;
  }
  std::string program = start.program;
  const std::string menu = frame::ProgramName("MENU");
  if (!transfer::IsInstalled(program) && program != menu) {
    // The menu shows the answer on row 24.
    frame::ShowOnRow24(frame::NotInstalledMessage(program));
    program = menu;
  }
  try {
    transfer::Chain(program, EncodeSharedCommon(Common()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "HALDOREN: %s\n", e.what());
    return 2;
  }
}
