// The distribution grid of entry modes "P", "C" and "N": the entry's amount
// distributed over general-ledger accounts in a paged grid of 12 rows a
// page (account, description, division, profit centre, and the amount in
// the debit or the credit column). After every stored or deleted line the
// totals, the difference on row 23 and the general-ledger work file are
// brought up to date. Leaving the pages (Escape, or past page 10) checks
// the side and the balance and posts the entry.
#pragma once

#include <string>

#include "lib/catalogue/catalogue.h"
#include "lib/hand_over/posting_hand_off.h"
#include "programs/posting/HIXE/entry_prompts.h"
#include "programs/posting/HIXE/post_entry.h"

namespace hal::hixe::grid {

struct DistributionRun {
  const catalogue::Catalogue& catalogue;  // DBGD and DBPM
  const PostEntryFiles& files;
  const Messages& messages;
  std::string invoice;  // right-aligned in 6, or ""
  std::string comment;
};

// Runs the grid for the entry `handOff` describes; the posting it ends with
// updates `handOff` as PostEntry does. Returns whether the posting ran.
bool DistributionGrid(const DistributionRun& run, PostingHandOff& handOff);

}  // namespace hal::hixe::grid
