/*
 * Carries one entry from the bank dialog to the end messages. PostEntry finishes both questions
 * before it opens the period files or takes a lock, so a cancelled entry writes no record. Under
 * the locks it first checks that the records fit, then writes ledger, sales history, profit record
 * and general ledger in that order. Each stage hands something on: the dialog the exchange rate
 * and accounts, the ledger loop the last entry's number and the walk currency. A PostingRefusal
 * becomes a message and a false return, while other exceptions pass to the caller after the locks
 * are released.
 */
#include "programs/posting/HIXE/post_entry.h"

#include <algorithm>
#include <optional>

#include "lib/common/data_file_names.h"
#include "lib/common/dates_times.h"
#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/records/general_ledger/post_to_gl.h"
#include "lib/records/ledger/ledger_chain.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/ledger/posting_customer.h"
#include "lib/records/lock_order.h"
#include "lib/records/posting_io.h"
#include "lib/records/profit/profit_record.h"
#include "lib/records/record_limits.h"
#include "lib/records/sales_history/sales_history.h"
#include "lib/screen_io/messages.h"
#include "lib/switch_field/edit_switch_field.h"
#include "platform/files/dos_files.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/posting/HIXE/deposit_bank.h"
#include "programs/posting/HIXE/hixe_steps.h"
#include "programs/posting/HIXE/posting_lines.h"

namespace hal::hixe {
namespace {

void ClearRow(int row) {
  screen::Color(Common().NormalColour, Common().BackColour);
  screen::PrintAt(row, 1, std::string(screen::kCols, ' '));
}

// The result keeps pointers to the index and account files in `files`, so those must stay open
// while the dialog runs. The rest comes from the hand-off, the message table and the shared common
// data.
DepositBankArgs DialogArgs(const PostEntryFiles& files, const Messages& m, const PostingHandOff& h) {
  DepositBankArgs a;
  a.arPrompt = Message(m, 24);
  a.bankPrompt = Message(m, 33);
  a.bankChoiceTitle = Message(m, 25);
  a.usFundsPrompt = Message(m, 30);
  a.canadianFundsPrompt = Message(m, 31);
  a.sterlingPrompt = Message(m, 32);
  a.questionStart = Message(m, 26);
  a.usBankTail = Message(m, 27);
  a.canadianBankTail = Message(m, 28);
  a.index = &files.glIndex;
  a.accounts = &files.glAccounts;
  a.arAccount = h.ArControlAccount;
  a.bankCount = h.BankCount;
  a.exchangeRate = h.PostExchangeRate;
  a.marketCode = Common().MarketCode;
  a.customerCurrency = h.PostCurrencyCode;
  a.amount = h.PostAmount;
  a.indexCount = errors::Guard(steps::kPosting, [&] { return files.glIndex.Count(); });
  a.bankList = h.BankList;
  return a;
}

// Message 20, or 29 with the bank's description when there are banks to
// choose from; "Y" or "N".
bool Confirmed(const Messages& m, const PostingHandOff& h, const DepositBankArgs& bank) {
  std::string question = Message(m, 20);
  if (h.BankCount > 1) {
    question = Message(m, 29);
    const size_t at = question.find('&');
    if (at != std::string::npos) {
      // The dialog's last account record is the bank's when the bank is on file.
      const bool onFile = runtime::Fit(bank.accountRecord.AccountNumber, 6) == bank.bankAccount;
      // Just the first "&" is replaced. When the last account read is not the bank's, the bare
      // account number stands in for the description.
      question.replace(at, 1, onFile ? runtime::RTrim(bank.accountRecord.AccountDescription) : bank.bankAccount);
    }
  }
  const int length = static_cast<int>(question.size());
  const int column = CentredOffset(80, length);
  std::string answer;
  // The exit key is not looked at: whatever key ends the field, the question comes back until the
  // answer is exactly "Y" or "N".
  while (answer != "Y" && answer != "N") {
    screen::PrintAt(24, column, question);
    std::string exitKey;
    answer.clear();
    EditSwitchField(24, column + length + 1, 1, true, false, true, false, false, 1, "", exitKey, answer);
  }
  ClearRow(24);
  return answer == "Y";
}

// The sales history is updated for each settling line of a sale (type 2)
// when the distribution has a line on a sales or cost account; only then
// are its files opened.
bool UpdatesSalesHistory(const std::vector<records::PaymentWorkLine>& lines,
                         const records::DistributionFigures& figures) {
  // PostEntry asks this twice, with the whole list for the room check and with a single line
  // inside the loop. Sharing the test keeps the files checked for room in step with the files
  // written.
  return figures.onSalesOrCost && std::any_of(lines.begin(), lines.end(), [](const records::PaymentWorkLine& l) {
           return l.PostingTypeCode == records::kPaymentPosting;
         });
}

std::string FullMessage(const std::string& file) {
  return file + " is full, nothing posted: PENO's file utilities make room.";
}

}  // namespace

bool PostEntry(const PostEntryFiles& files, const Messages& m, const PostEntryInput& input, PostingHandOff& h) {
  ClearRow(24);
  DepositBankArgs bank = DialogArgs(files, m, h);
  SelectDepositBank(bank);
  if (!bank.success) return false;
  // The rate goes into the hand-off before the confirmation, so it stays there even when the
  // answer is "N".
  h.PostExchangeRate = bank.exchangeRate;
  if (!Confirmed(m, h, bank)) return false;

  Common().WaitSeconds = 30;
  // An empty entry mode counts as "S"; otherwise the first character decides.
  const char mode = h.EntryMode.empty() ? 'S' : h.EntryMode[0];
  const bool cash = h.PostCustomerCode == kCashCustomerCode;
  const double A = h.PostAmount;
  const std::string invoice6 = records::RightAlignedText(input.invoice, 6);
  // Two characters of division and two of profit centre: "01" and "02" give "0102".
  const std::string bankDvpc = runtime::Fit(bank.bankDivision, 2) + runtime::Fit(bank.bankProfitCentre, 2);
  const records::DistributionFigures figures = records::FigureDistribution(input.grid.lines, files.specials);

  // A refused posting leaves no file behind: the two opened here are
  // removed again when they were not there before and are still empty (a
  // station that waited for the locks may have posted into them meanwhile).
  const std::vector<std::string> openedHere = {DataFileName("GLBKET" + h.PostPeriodSuffix),
                                               DataFileName("ARPROF" + h.PostPeriodSuffix)};
  std::vector<bool> existed;
  // This has to come before the two opens below. Once they have run, a file created here could not
  // be told from one that was already there.
  for (const std::string& name : openedHere) {
    existed.push_back(errors::Guard(steps::kPosting, [&] { return files::FileExists(name); }));
  }
  records::DataFile bucket = records::OpenGlBucketFile(h.PostPeriodSuffix, steps::kPosting);
  records::DataFile profit = records::OpenProfitFile(h.PostPeriodSuffix, steps::kPosting);
  // All five locks are held before the customer is read and until the last flush, so the chain and
  // the record counts that the checks rely on are still true when the writes happen.
  records::HeldLocks held = records::TakeLocks({files.glBudget.Target(), bucket.Target(), files.customers.Target(),
                                                files.ledger.Target(), profit.Target()});
  bool postedToReceivables = false, postedToGl = false;
  double outOfBalance = 0;
  std::string refusal;
  try {
    const customers::CustomerRecord customer = records::ReadPostingCustomer(files.customers, h.PostCustomerRecord);
    const records::InvoiceSearch first =
        records::FindInvoiceInChain(files.ledger, customer, invoice6, Common().MarketCode);
    // A cash customer gets no receivables lines, so the ledger, the sales history and the damage
    // check drop out further down. The term code is clamped to the table: 40 would use entry 34,
    // and -1 entry 0.
    const std::vector<records::PaymentWorkLine> lines =
        cash ? std::vector<records::PaymentWorkLine>{}
             : ReceivablesLines(mode, A, input.invoice, ShowDate(h.PostDate),
                                h.TermDescriptions[static_cast<size_t>(std::clamp(customer.TermCode, 0, 34))]);
    records::SalesHistoryUpdate sales;
    sales.customerRecord = h.PostCustomerRecord;
    sales.yearOrdinal = h.SalesHistoryField;
    sales.yearSuffix = h.SalesYearSuffix;
    sales.nextYearSuffix = h.NextSalesYearSuffix;
    sales.period = h.PostPeriodInYear;
    sales.sales = figures.sales;
    sales.cost = figures.cost;
    sales.exchangeRate = h.PostExchangeRate;
    sales.credit = IsCreditReference(invoice6);
    // Room first: nothing is written unless every record fits.
    if (first.damaged && !lines.empty()) {
      throw records::PostingRefusal("The ledger chain of customer " + h.PostCustomerCode +
                                    " is damaged: nothing was posted.");
    }
    if (!records::LedgerEntriesFit(files.ledger, static_cast<int>(lines.size()))) throw records::PostingRefusal(FullMessage("ARBKET"));
    if (!records::ProfitRecordsFit(profit, 1)) throw records::PostingRefusal(FullMessage("ARPROF" + h.PostPeriodSuffix));
    if (UpdatesSalesHistory(lines, figures)) {
      // Returns the name of the file without room, or an empty text when the update fits.
      const std::string full = records::FullSalesHistoryFile(files.customers, sales, steps::kPosting);
      if (!full.empty()) throw records::PostingRefusal(FullMessage(full));
    }

    // Zero means that no ledger entry was written; the branch without a general-ledger posting
    // tests for it.
    int lastEntry = 0;
    std::string walkCurrency = first.currency;
    if (!cash) {
      screen::PrintAt(24, 24, Message(m, 35) + " [      ]");
      for (size_t i = 0; i < lines.size(); ++i) {
        files.work.WritePaymentLine(static_cast<int>(i) + 1, lines[i]);
        const records::PaymentWorkLine& line = lines[i];
        const LedgerLine posted = LedgerLineOf(mode, line);
        // ReceivablesLines gives at most one line of type 2, so the history is updated at most
        // once per posting.
        if (UpdatesSalesHistory({line}, figures)) {
          h.SalesYearSuffix = records::UpdateSalesHistory(files.customers, sales, steps::kPosting).suffixAfter;
        }
        // Read afresh on each pass: linking the previous line can change the customer's record,
        // and an older copy would lead the search from an outdated chain head.
        const customers::CustomerRecord now = records::ReadPostingCustomer(files.customers, h.PostCustomerRecord);
        screen::PrintAt(24, 40, line.Reference);
        const records::InvoiceSearch search =
            records::FindInvoiceInChain(files.ledger, now, line.Reference, Common().MarketCode);
        records::InvoiceSearch place = search;
        // Only the copy loses its predecessor. The currency and the salesrep below still come from
        // the unchanged search result.
        if (posted.inFront) place.predecessor = 0;
        records::LedgerEntry e;
        e.ShipToCode = e.BillToCode = h.PostCustomerCode;
        e.DivisionCode = bank.arDivision;
        e.TermCode = now.TermCode;
        e.CurrencyCode = records::NewEntryCurrency(search, h.PostCurrencyCode);
        e.PostingDate = h.PostDate;
        e.PostingTypeCode = posted.type;
        e.Reference = line.Reference;
        e.AppliedTo = posted.appliedToPayment ? records::RightAlignedText(h.PaymentReference, 6) : "";
        e.Amount = posted.amount;
        // Tagged as posted before the general ledger has been tried. If nothing goes there, the
        // last entry is rewritten further down with the other tag.
        e.GlEntryNumber = 0;
        e.SourceTag = std::string(records::kTagGlPosted);
        e.Description = input.comment;
        e.SalesrepCode = records::NewEntrySalesrep(search, now);
        e.SalesAmount = figures.sales;
        lastEntry = records::AppendAndLink(files.ledger, files.customers, h.PostCustomerRecord, e, place);
        postedToReceivables = true;
        // Taken from the first line alone, because the second search already walks a chain that
        // holds the entry just written.
        if (i == 0) walkCurrency = search.currency;
      }
      ClearRow(24);
    }

    // Built with the dialog's exchange rate, before CompleteGlLines may set the rate to 1. A
    // credit reference is left out, so the invoice stays empty.
    records::ProfitPosting pp{h.PostCustomerCode, h.PostCustomerName, bank.arDivision,
                              bank.arProfitCentre, IsCreditReference(invoice6) ? "" : invoice6,
                              h.PostDate, customer.SalesrepCode, mode, A, h.PostExchangeRate};
    records::WriteProfitRecord(profit, records::MakeProfitRecord(pp, figures));
    records::FlushPostingFile(profit);

    GlLinePlan plan;
    plan.mode = mode;
    plan.cashCustomer = cash;
    plan.amount = A;
    plan.customerCode = h.PostCustomerCode;
    plan.invoice = input.invoice;
    plan.comment = input.comment;
    plan.bankAccount = bank.bankAccount;
    plan.bankDvpc = bankDvpc;
    plan.arControlAccount = h.ArControlAccount;
    plan.exchangeDifferenceAccount = h.ExchangeDifferenceAccount;
    plan.marketCode = Common().MarketCode;
    plan.walkCurrency = walkCurrency;
    plan.exchangeRate = h.PostExchangeRate;
    plan.convertedAmount = bank.convertedAmount;
    const GlLines gl = CompleteGlLines(plan, input.grid.lines);
    // The settled rate replaces the dialog's before `post` copies it, so the general ledger and
    // the caller both see the rate that the lines were completed with.
    h.PostExchangeRate = gl.exchangeRate;
    // The lines and their count must be in the work files first: PostToGeneralLedger is handed
    // those files, not the vector.
    for (size_t i = 0; i < gl.lines.size(); ++i) files.work.WriteGlLine(static_cast<int>(i) + 1, gl.lines[i]);
    files.work.SetGlLineCount(static_cast<int>(gl.lines.size()));

    // A cash entry goes to the general ledger whatever its amount. Another customer's entry needs
    // an amount that does not round to zero and at least one line.
    if (cash || PostsToGeneralLedger(A, gl)) {
      records::GlPosting post;
      post.period = h.PostPeriod;
      post.postingDate = h.PostDate;
      post.paymentReference = records::RightAlignedText(h.PaymentReference, 6);
      post.entryMode = mode;
      post.customerCode = h.PostCustomerCode;
      post.customerName = h.PostCustomerName;
      post.customerRecord = h.PostCustomerRecord;
      post.currencyCode = h.PostCurrencyCode;
      post.walkCurrency = walkCurrency;
      post.exchangeRate = h.PostExchangeRate;
      post.arControlAccount = h.ArControlAccount;
      post.exchangeDifferenceAccount = h.ExchangeDifferenceAccount;
      post.bankAccount = bank.bankAccount;
      post.lastLedgerEntry = lastEntry;
      const records::GlPostingResult r = records::PostToGeneralLedger(
          {files.glBudget, bucket, files.glIndex, files.glAccounts, files.customers, files.ledger, files.work}, post);
      postedToGl = r.posted;
      outOfBalance = r.outOfBalance;
    } else if (lastEntry > 0) {
      records::LedgerEntry e = records::LedgerEntry::Decode(records::ReadPostingRecord(files.ledger, lastEntry));
      e.GlEntryNumber = 0;
      e.SourceTag = std::string(records::kTagNoGl);
      records::WritePostingRecord(files.ledger, lastEntry, e.Encode());
      records::FlushPostingFile(files.ledger);
    }
    // These two are flushed whether or not the general ledger was posted, and while the locks are
    // still held.
    records::FlushPostingFile(files.customers);
    records::FlushPostingFile(files.glBudget);
  } catch (const records::PostingRefusal& r) {
    // The text is only kept here. It is shown after the locks are released, so that no other
    // station waits for this one's keypress.
    refusal = r.what();
  } catch (...) {
    // Any other failure gives back the locks and the wait setting before it travels on; the
    // cleanup below is not reached.
    held.Release();
    Common().WaitSeconds = 0;
    throw;
  }
  held.Release();
  profit.Close();
  bucket.Close();
  Common().WaitSeconds = 0;
  ClearRow(24);
  if (!refusal.empty()) {
    // `existed` runs parallel to `openedHere`. The check comes after both files have been closed
    // above.
    for (size_t i = 0; i < openedHere.size(); ++i) {
      if (existed[i]) continue;
      errors::Guard(steps::kPosting, [&] {
        if (files::FileExists(openedHere[i]) && files::FileLength(openedHere[i]) == 0) files::DeleteFile(openedHere[i]);
      });
    }
    PressSpace(refusal, 24, Common().ShadowColour);
    return false;
  }
  const EndMessageTexts texts{Message(m, 21), Message(m, 22), Message(m, 23)};
  for (const std::string& shown : EndMessages(texts, postedToGl, postedToReceivables, cash, outOfBalance)) {
    PressSpace(shown, 24, Common().ShadowColour);
  }
  // Six blanks are the caller's sign of a completed posting; a cancelled or refused one leaves the
  // code as it was.
  h.PostCustomerCode = std::string(6, ' ');
  return true;
}

}  // namespace hal::hixe
