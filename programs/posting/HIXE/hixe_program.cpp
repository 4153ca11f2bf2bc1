/*
 * Runs one posting from arrival to the return to the caller. ArriveOrLeave takes the hand-off from
 * the shared block, and RunHixe checks it, opens the files, asks for the invoice and comment and
 * posts the entry. The checks stand before the opening of the ledger and the creation of the work
 * files, so a refusal has nothing to clean up. The way out is always a chain to another program:
 * the shared block carries the result back, and neither refusal nor success returns to the caller
 * in C++.
 */
#include "programs/posting/HIXE/hixe_program.h"

#include <memory>
#include <optional>

#include "lib/errors/error_handler.h"
#include "lib/frame/frame.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/ledger/posting_customer.h"
#include "lib/records/posting_work/posting_work_files.h"
#include "lib/screen_io/messages.h"
#include "platform/files/dos_files.h"
#include "platform/screen/screen.h"
#include "programs/posting/HIXE/entry_prompts.h"
#include "programs/posting/HIXE/grid/distribution_grid.h"
#include "programs/posting/HIXE/hand_off_check.h"
#include "programs/posting/HIXE/hixe_steps.h"
#include "programs/posting/HIXE/post_entry.h"

namespace hal::hixe {
namespace {

[[noreturn]] void BackTo(const std::string& code) { frame::Leave(code, "", frame::ProgramName("HIXE")); }

// Shows the reason on row 24 and waits for the key before chaining. The block's Extension is not
// rewritten here, unlike at the normal exit.
[[noreturn]] void RefuseTo(const std::string& code, const std::string& why) {
  PressSpace(why, 24, 0);
  BackTo(code);
}

// ARCUSTS, opened only when it is there: a refused hand-off must not
// create a file.
std::optional<records::DataFile> OpenCustomersIfThere() {
  if (!errors::Guard(steps::kCheckCustomer, [] { return files::FileExists(customers::CustomerFileName()); })) {
    return std::nullopt;
  }
  return records::OpenPostingCustomerFile(steps::kCheckCustomer);
}

// The customer record the hand-off names, when the file holds it.
std::optional<customers::CustomerRecord> HandedOverCustomer(const std::optional<records::DataFile>& file,
                                                            int recordNumber) {
  if (!file) return std::nullopt;
  return errors::Guard(steps::kCheckCustomer, [&]() -> std::optional<customers::CustomerRecord> {
    // Customer records start at number 2, so the highest number accepted is one more than the
    // count: with two customers, 2 and 3 pass and 4 is treated as not on file.
    if (recordNumber > file->Count() + 1) return std::nullopt;
    return records::ReadPostingCustomer(*file, recordNumber);
  });
}

}  // namespace

std::string WorkFileSuffixFor(const std::string& stationSuffix) {
  // Pads with zeros or cuts to exactly four characters: "7" becomes "7000" and "12345" becomes
  // "1234".
  return (stationSuffix + "0000").substr(0, 4);
}

const std::vector<std::string>& CatalogueSections() {
  // The list is static because callers receive a reference to it, which must outlive the call.
  static const std::vector<std::string> sections = {"MESS", "DBGD", "DBPM"};
  return sections;
}

PostingHandOff ArriveOrLeave() {
  const Arrival arrival = CheckArrival(Common());
  if (!arrival.handOff) RefuseTo("MENU", arrival.refusal);
  // RefuseTo does not return, so the hand-off is present whenever this line is reached.
  return *arrival.handOff;
}

void RunHixe(const catalogue::Catalogue& catalogue, const PostingHandOff& handOff) {
  const Messages messages = catalogue.Texts("MESS");
  // This must precede the file work below, which uses the record number and the work-file suffix.
  const std::string refusal = CheckHandOffValues(handOff, Common().WorkFileSuffix);
  if (!refusal.empty()) RefuseTo("KUVO", refusal);
  const std::optional<records::DataFile> customerFile = OpenCustomersIfThere();
  const std::optional<customers::CustomerRecord> customer = HandedOverCustomer(customerFile, handOff.PostCustomerRecord);
  const std::string customerRefusal = CheckHandOffCustomer(handOff, customer);
  if (!customerRefusal.empty()) RefuseTo("KUVO", customerRefusal);

  screen::SetCursorVisible(false);
  // The special accounts are read once and their file closed again; the posting works from this
  // copy in memory.
  const records::SpecialAccounts special = errors::Guard(steps::kReadSpecialAccounts, [] {
    records::DataFile file = records::OpenSpecialAccountFile(steps::kReadSpecialAccounts);
    records::SpecialAccounts accounts = records::ReadSpecialAccounts(file);
    file.Close();
    return accounts;
  });

  records::DataFile ledger = records::OpenLedgerFile(steps::kOpenFiles);
  records::DataFile glIndex = records::OpenGlIndexFile(steps::kOpenFiles);
  records::DataFile glAccounts = records::OpenGlAccountFile(steps::kOpenFiles);
  records::DataFile glBudget = records::OpenGlBudgetFile(steps::kOpenFiles);
  // The work files are created last, after the other files are open, and are held by pointer until
  // the exit deletes them.
  std::unique_ptr<records::PostingWorkFiles> work = errors::Guard(
      steps::kWorkFiles, [] { return records::PostingWorkFiles::Create(WorkFileSuffixFor(Common().WorkFileSuffix)); });

  // The customer file can be dereferenced without a test: had it been absent, no record would have
  // been found and the customer check would have left. Without an invoice number the entry is
  // skipped, but the exit below still runs.
  const std::optional<std::string> invoice =
      AskInvoiceNumber(ledger, *customerFile, handOff.PostCustomerRecord, handOff.PostCustomerCode, messages);
  // The posting changes this copy, not the hand-off received. When no invoice number is given, it
  // goes back just as it came.
  PostingHandOff back = handOff;
  if (invoice) {
    const std::string comment = AskComment(handOff.PostCustomerCode, *invoice, messages);
    const PostEntryFiles files{*customerFile, ledger, glIndex, glAccounts, glBudget, *work, special};
    // Mode "S" is posted directly with an empty list in place of distribution lines; P, C and N,
    // the other modes the check lets through, go to the grid.
    if (handOff.EntryMode == "S") PostEntry(files, messages, {*invoice, comment, {}}, back);
    else grid::DistributionGrid({catalogue, files, messages, *invoice, comment}, back);
  }

  // Deletion and the encoding of the hand-off must both come before BackTo, since nothing after it
  // runs. The caller reads its answer from Extension.
  errors::Guard(steps::kExit, [&] { work->CloseAndDelete(); });
  Common().Extension = EncodePostingHandOff(back);
  BackTo("KUVO");
}

}  // namespace hal::hixe
