// The posting of one entry: the deposit-bank dialog, the confirmation, and
// under the five locks (GLBUDGET, GLBKET, ARCUSTS, ARBKET, ARPROF) the
// receivables lines into the customer's ledger chain, the sales history,
// the profit record and the general-ledger lines; then the end messages.
#pragma once

#include <string>
#include <vector>

#include "lib/hand_over/posting_hand_off.h"
#include "lib/records/data_file.h"
#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/posting_work/posting_work_files.h"
#include "programs/posting/HIXE/entry_prompts.h"

namespace hal::hixe {

// What the distribution grid leaves for the posting: its lines (general-
// ledger work lines 1 to n). Mode "S" has none.
struct GridResult {
  std::vector<records::GlWorkLine> lines;
};

struct PostEntryFiles {
  const records::DataFile& customers;  // ARCUSTS
  const records::DataFile& ledger;     // ARBKET
  const records::DataFile& glIndex;
  const records::DataFile& glAccounts;
  const records::DataFile& glBudget;
  records::PostingWorkFiles& work;
  const records::SpecialAccounts& specials;
};

struct PostEntryInput {
  std::string invoice;  // as typed
  std::string comment;
  GridResult grid;
};

// Posts the entry; `handOff` comes back as the cash-receipts program gets
// it (the customer code blanked after a posting, the sales-history suffix
// as the update left it). Returns whether the posting ran.
bool PostEntry(const PostEntryFiles& files, const Messages& messages, const PostEntryInput& input,
               PostingHandOff& handOff);

}  // namespace hal::hixe
