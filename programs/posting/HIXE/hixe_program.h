// HIXE, the posting program: started by the cash-receipts program with a
// posting hand-off, it checks what it was handed, opens its files and two
// work files of its own, asks for the invoice number and the comment, posts
// a mode "S" entry at once and the other modes from the distribution grid,
// and chains back to the cash-receipts program.
#pragma once

#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"
#include "lib/hand_over/posting_hand_off.h"

namespace hal::hixe {

const std::vector<std::string>& CatalogueSections();

// The hand-off of the block HIXE was started with. A block not from the
// cash-receipts program, or one whose hand-off does not decode, is answered
// on row 24 and the program goes back to MENU, opening no data file.
PostingHandOff ArriveOrLeave();

// The rest of the run with the catalogue loaded: the checks of the
// hand-off's values and customer (refused: back to the cash-receipts
// program, nothing written), the start-up, the entry and the exit.
[[noreturn]] void RunHixe(const catalogue::Catalogue& catalogue, const PostingHandOff& handOff);

// The suffix asked of the work-file routine for the station's suffix: its
// characters lead, so that "KUVOIV" and "KUVOGL" with the station's two
// characters are the DOS names when they are free ("12" asks for "1200",
// KUVOIV1200.NEW, which DOS cuts to KUVOIV12).
std::string WorkFileSuffixFor(const std::string& stationSuffix);

}  // namespace hal::hixe
