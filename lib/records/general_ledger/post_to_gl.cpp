/*
 * Posts the work file's lines to the period's bucket file and carries their amounts into the
 * budget balances. The posting first takes its numbers from the bucket header, then works out
 * amounts, account and sub-account for one line at a time. A line whose account or sub-account
 * cannot be used is skipped without a trace in the totals. The order of writes matters: the new
 * line and the count are stored before the old last line links to it, and the budget record comes
 * last.
 */
#include "lib/records/general_ledger/post_to_gl.h"

#include "lib/common/rounding.h"
#include "lib/index/index_search.h"
#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/ledger/posting_customer.h"
#include "lib/records/posting_io.h"
#include "platform/core/bytes.h"
#include "platform/screen/screen.h"

namespace hal::records {
namespace {

constexpr int kProgressRow = 24;
constexpr int kProgressCol = 26;
// Falls inside the brackets when the progress text has ten characters: 26 + 10 + 2 = 38.
constexpr int kAccountCol = 38;

// Rounds to cents and turns -0.0 into 0.0, which compare equal but have different stored bytes.
double R2(double x) {
  const double r = RoundDouble(x, 2);
  return r == 0 ? 0.0 : r;
}

int PostingTypeOf(char mode) {
  switch (mode) {
    case 'C': return kConversionPosting;
    case 'N': return kNsfPosting;
    default: return kPaymentPosting;
  }
}

// Class "I" accounts are carried to the end of their block of twelve: for period 14, (13 / 12 + 1)
// * 12 = 24. Others go on to the last period.
int LastCarriedPeriod(const GlAccountRecord& account, int p) {
  if (account.AccountClass != "I") return kPeriods;
  return ((p - 1) / 12 + 1) * 12;
}

struct SubAccountChoice {
  int budgetRecord = 0;
  std::string dvpc;
  std::string marker;  // "*" + dvpc + "*" when a fallback was taken
};

// Prefers the exact key, then the first slot with the same profit centre, then the first usable
// slot. The last two return a marker with the code that was asked for.
SubAccountChoice ChooseSubAccount(const GlAccountRecord& a, const std::string& dvpc) {
  int fallback = -1;
  bool fallbackOnCentre = false;
  for (int k = 1; k < kSubAccounts; ++k) {
    const std::string key = bytes::GetText(a.SubKeys[k], 0, 4);
    // A slot with a blank key or without a positive budget record does not count, even if its key
    // would match.
    if (key == "    " || a.SubBudgetRecords[k] <= 0) continue;
    if (fallback < 0) fallback = k;
    if (!fallbackOnCentre && key.substr(2, 2) == dvpc.substr(2, 2)) {
      fallback = k;
      fallbackOnCentre = true;
    }
    if (key == dvpc) return {a.SubBudgetRecords[k], key, ""};
  }
  // With no usable slot this returns slot 0, which the loop does not examine. The caller checks
  // the record number.
  const int k = fallback < 0 ? 0 : fallback;
  return {a.SubBudgetRecords[k], bytes::GetText(a.SubKeys[k], 0, 4), "*" + dvpc + "*"};
}

void ShowProgress(const std::string& text) {
  screen::PrintAt(kProgressRow, kProgressCol, text + " [      ]");
}

}  // namespace

// Works on the encoded line, where the description follows the six-character account: offset 13 is
// its eighth character.
std::string GlLineInvoiceNumber(const GlWorkLine& line) {
  const std::string text = line.Encode();
  if (text.compare(13, 4, "inv ") != 0) return std::string(6, ' ');
  return RightAlignedText(text.substr(17, 6), 6);
}

GlPostingResult PostToGeneralLedger(const GlPostingFiles& f, const GlPosting& post) {
  GlPostingResult result;
  ShowProgress(post.progressText);
  const int n = f.work.GlLines();
  if (n > 0) {
    const int64_t bucketRecords = f.bucket.Records().RecordCount();
    // An empty bucket file gets a header of zero bytes, so its counters start at 1.
    std::string headerBytes = bucketRecords > 0 ? ReadPostingRecord(f.bucket, 1) : std::string(kGlBucketLength, '\0');
    GlBucketHeader header = GlBucketHeader::Decode(headerBytes);
    header.LineCount = f.bucket.Count();
    header.Counters[0] += 1;
    header.Counters[3] += 1;
    // Written before the lines are looked at, so the numbers are used up even when all lines are
    // skipped.
    WritePostingRecord(f.bucket, 1, header.Encode());
    headerBytes = header.Encode();
    result.entryNumber = header.Counters[0];
    const float secondNumber = header.Counters[3];

    const int indexCount = f.index.Count();
    const int64_t budgetRecords = f.budget.Records().RecordCount();
    const std::string currency = CanonicalCurrencyLetter(
        post.walkCurrency.empty() || post.walkCurrency == " " ? post.currencyCode : post.walkCurrency);

    const std::string bank = bytes::GetText(post.bankAccount, 0, 6);
    const std::string arControl = bytes::GetText(post.arControlAccount, 0, 6);
    const std::string exchangeDifference = bytes::GetText(post.exchangeDifferenceAccount, 0, 6);
    // The customer's codes and the last ledger entry, read once: both files
    // are held locked by the posting.
    std::string codes = post.customerCode + post.customerCode;
    if (post.customerRecord > 0) {
      const CustomerRecord c = ReadPostingCustomer(f.customers, post.customerRecord);
      codes = c.ShipToCode + c.BillToCode;
    }
    std::string lastEntry;
    if (post.lastLedgerEntry > 0) {
      lastEntry = ReadPostingRecord(f.ledger, post.lastLedgerEntry);
      // Set once in the copy held in memory, which is written only after a line has been posted.
      LedgerEntryLayout().SetNumber(lastEntry, "GlEntryNumber", result.entryNumber);
    }
    for (int i = 1; i <= n; ++i) {
      GlWorkLine line = f.work.ReadGlLine(i);
      screen::PrintAt(kProgressRow, kAccountCol, bytes::GetText(line.Account, 0, 6));
      // Must come before the description is replaced by the customer's name, which would lose the
      // invoice number.
      const std::string invoice = GlLineInvoiceNumber(line);
      const std::string account = bytes::GetText(line.Account, 0, 6);
      if (post.customerCode == kCashCustomerCode && account == bank)
        line.Description = post.customerName;

      const bool debit = line.Side == "D";
      // A debit keeps its sign and is not rounded here; a credit is rounded, then negated. The
      // second amount is negated on both sides, the third on debits only.
      double amount = debit ? line.Amount : StoredNegation(R2(line.Amount));
      double second = StoredNegation(R2(line.Amount2));
      double third = debit ? StoredNegation(R2(line.Amount3)) : R2(line.Amount3);
      if (account != arControl && account != exchangeDifference && account != bank) {
        amount = R2(amount * post.exchangeRate);
        second = R2(second * post.exchangeRate);
        third = R2(third * post.exchangeRate);
      }

      bool found = false;
      int position = 0, accountRecord = 0;
      IndexBinarySearch(6, 0, indexCount, f.index.Number(), account, found, position, accountRecord);
      if (!found) continue;
      const GlAccountRecord glAccount = GlAccountRecord::Decode(ReadPostingRecord(f.accounts, accountRecord));

      const std::string dvpc = bytes::GetText(line.Division, 0, 2) + bytes::GetText(line.ProfitCentre, 0, 2);
      const SubAccountChoice sub = ChooseSubAccount(glAccount, dvpc);
      // A budget record number past the end of GLBUDGET is a sub-account
      // not set up, as one of 0: the line is skipped.
      if (sub.budgetRecord <= 0 || sub.budgetRecord > budgetRecords) continue;

      GlBudgetRecord budget = GlBudgetRecord::Decode(ReadPostingRecord(f.budget, sub.budgetRecord));
      const int p = post.period;
      budget.Balance(p) += R2(amount);

      header.LineCount += 1;
      // Record 1 is the header, so line n is stored in record n + 1.
      const int lineRecord = header.LineCount + 1;
      GlBucketRecord out;
      out.AccountKey = account + sub.dvpc;
      out.CurrencyLetter = currency;
      out.SourceLedger = "AR";
      out.PostingDate = post.postingDate;
      out.EntryNumber = result.entryNumber;
      out.Amount = amount;
      out.Description = bytes::GetText(line.Description, 0, 30);
      // Relies on the description being 30 characters and the marker six, as in "*0201*".
      if (!sub.marker.empty()) out.Description.replace(24, 6, sub.marker);
      out.CustomerCodes = codes;
      out.JournalCode = "CJ";
      out.SecondNumber = secondNumber;
      out.InvoiceNumber = invoice;
      out.PaymentReference = RightAlignedText(post.paymentReference, 6);
      out.PostingTypeCode = PostingTypeOf(post.entryMode);
      out.DiscountAmount = second;
      out.TextField = line.TextField;
      out.Amount4Bytes = line.Amount4Bytes;
      out.CreditAmount = third;
      out.NextLine = 0;
      WritePostingRecord(f.bucket, lineRecord, out.Encode());

      result.posted = true;
      result.outOfBalance += R2(amount);
      ++result.linesWritten;

      if (post.lastLedgerEntry > 0) WritePostingRecord(f.ledger, post.lastLedgerEntry, lastEntry);

      // Changes the count alone in the stored header bytes.
      GlBucketHeaderLayout().SetNumber(headerBytes, "LineCount", header.LineCount);
      WritePostingRecord(f.bucket, 1, headerBytes);
      // Sends the line and the count out before a link can point to the line.
      FlushPostingFile(f.bucket);

      // 0 means the period has no lines yet; otherwise the old last line is linked to the new one.
      if (budget.FirstLine(p) == 0) {
        budget.FirstLine(p) = lineRecord;
      } else {
        std::string last = ReadPostingRecord(f.bucket, budget.LastLine(p));
        GlBucketLayout().SetNumber(last, "NextLine", lineRecord);
        WritePostingRecord(f.bucket, budget.LastLine(p), last);
      }
      budget.LastLine(p) = lineRecord;
      for (int q = p + 1; q <= LastCarriedPeriod(glAccount, p); ++q)
        budget.Balance(q) = R2(budget.Balance(q)) + R2(amount);
      // The new balances and chain ends reach the file together, in one record.
      WritePostingRecord(f.budget, sub.budgetRecord, budget.Encode());
    }
  }
  // Also clears the row when there were no lines.
  screen::PrintAt(kProgressRow, 1, std::string(80, ' '));
  return result;
}

}  // namespace hal::records
