// KUVO: the cash-receipts program that starts the posting program HIXE for
// one entry (stand-in).
#include <cstdio>

#include "lib/common/shared_common.h"
#include "lib/frame/frame.h"
#include "lib/hand_over/posting_hand_off.h"
#include "lib/rights/check_routine_rights.h"
#include "lib/work_files/work_files.h"
#include "platform/keyboard/keyboard.h"
#include "suite/kuvo/kuvo_hand_off.h"
#include "suite/kuvo/kuvo_screen.h"
#include "suite/shared/record.h"

int main() {
  using namespace hal;
  frame::StartUp("KUVO");
  // The posting program it starts checks no rights: they are checked here.
  rights::RequireRoutineRights("KUVO");
  const std::optional<PostingHandOff> handedBack = PostingHandOffOf(Common());
  suite::RecordArrival("KUVO0702", Common(), handedBack ? PostingHandOffRecordLines(*handedBack) : std::string());
  kuvo::ScreenResult r;
  try {
    r = kuvo::RunEntryScreen(Common().CallerCode == frame::ProgramName("HIXE") ? handedBack : std::nullopt);
  } catch (const keyboard::ScriptExhausted&) {
    std::fprintf(stderr, "KUVO0702: there is no terminal to read keys from\n");
    return 2;
  }
  if (r.leave) {
    Common().Extension.clear();
    frame::Leave("MENU", "Returning to accounts receivable menu. Please wait ...");
  }
  // The whole hand-off afresh before every start of the posting program.
  Common().Extension = EncodePostingHandOff(kuvo::FillPostingHandOff(r.entry, r.customer, r.record, Common()));
  Common().WorkFileSuffix = kuvo::StationSuffix(work_files::ClockSuffix());
  frame::Leave("HIXE", "");
}
