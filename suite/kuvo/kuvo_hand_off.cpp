/*
 * Gathers what a posting program needs from an entry: customer and currency, the fiscal period
 * with its file suffixes, and descriptions read from the terms and general-ledger files.
 * FillPostingHandOff does the whole job, taking the period from PostingPeriodOf and the currency
 * from HandOffCurrency and IsForeignCurrency. The file reads come last, inside one guarded block
 * that shares a single error location, and each file is closed after its rows are used.
 */
#include "suite/kuvo/kuvo_hand_off.h"

#include <cstdio>

#include "lib/dates/fiscal_periods.h"
#include "lib/errors/error_handler.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/ledger/ledger_entry.h"

namespace hal::kuvo {
namespace {

constexpr int kReadTables = 9101;  // location of the reads, for the error handler

// Adding 100 before the second remainder keeps negative numbers within 00 to 99. 100 gives "00",
// so the year after 99 comes out right.
std::string TwoDigits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", ((n % 100) + 100) % 100);
  return text;
}

const std::string& FiscalYear(const SharedCommon& block, int k) {
  return k == 1 ? block.FiscalYear1 : k == 2 ? block.FiscalYear2 : block.FiscalYear3;
}

// The two-digit year of a fiscal year's last period end ("" when not set up).
std::string YearDigits(const std::string& fiscalYear) {
  // The twelfth period end starts at 1 + 11 * 6 = 67, and 69 characters are enough to hold its two
  // year digits.
  return fiscalYear.size() >= 69 ? fiscalYear.substr(67, 2) : std::string();
}

std::vector<std::string> TermDescriptions() {
  // Entry 0 stays unused so that the index equals the terms row number, 1 to 34. Rows the file
  // lacks leave empty texts.
  std::vector<std::string> texts(35);
  records::DataFile terms = records::DataFile::Open(records::kTermsFile, records::kNoFileNumber, kReadTables);
  const std::vector<std::string> rows = terms.Rows();
  for (size_t k = 1; k < texts.size() && k <= rows.size(); ++k) {
    texts[k] = records::TermsRecord::Decode(rows[k - 1]).Description;
  }
  terms.Close();
  return texts;
}

// The description of a general-ledger account, "" when not on file.
std::string AccountDescription(const std::vector<records::GlIndexEntry>& index, const records::DataFile& accounts,
                               const std::string& account) {
  for (const records::GlIndexEntry& e : index) {
    // An entry without a valid record number is passed over, since rows are read by numbers from
    // 1.
    if (e.Account == account && e.AccountRecord >= 1) {
      std::string d = records::GlAccountRecord::Decode(accounts.Read(e.AccountRecord)).AccountDescription;
      while (!d.empty() && d.back() == ' ') d.pop_back();
      return d;
    }
  }
  return "";
}

}  // namespace

// Period 18 gives suffix "18", period 6 in the year, year 2 and sales history field 31. A date
// outside the three years gives nothing.
std::optional<PostingPeriod> PostingPeriodOf(const SharedCommon& block, const std::string& date) {
  const int period = dates::FiscalPeriodOf(block, date);
  if (period < 1 || period > 36) return std::nullopt;
  PostingPeriod p;
  p.period = period;
  p.suffix = TwoDigits(period);
  p.inYear = (period - 1) % 12 + 1;
  const int year = (period - 1) / 12 + 1;
  p.yearSuffix = YearDigits(FiscalYear(block, year));
  const std::string next = year < 3 ? YearDigits(FiscalYear(block, year + 1)) : std::string();
  // If the following year is not set up, or this is the third, its digits are this year's plus
  // one: "99" leads to "00".
  p.nextYearSuffix = next.empty() ? TwoDigits(std::atoi(p.yearSuffix.c_str()) + 1) : next;
  p.salesHistoryField = 29 + year;
  return p;
}

std::string HandOffCurrency(const std::string& customerCurrency, const std::string& marketCode) {
  // A customer without a currency of its own is taken to use the market's, and so never counts as
  // foreign.
  const std::string own = customerCurrency.empty() || customerCurrency[0] == ' ' ? marketCode : customerCurrency;
  return records::CanonicalCurrencyLetter(own.substr(0, 1));
}

bool IsForeignCurrency(const std::string& customerCurrency, const std::string& marketCode) {
  return !records::SameCurrency(HandOffCurrency(customerCurrency, marketCode), marketCode.substr(0, 1));
}

PostingHandOff FillPostingHandOff(const Entry& entry, const customers::CustomerRecord& customer, int record,
                                  const SharedCommon& block) {
  PostingHandOff h;
  h.PostCustomerCode = entry.customerCode;
  h.PostCustomerName = customer.CustomerName;
  h.PostCustomerRecord = record;
  h.PostCurrencyCode = HandOffCurrency(customer.CurrencyCode, block.MarketCode);
  // The entry's rate is used only for a foreign currency; home currency posts at exactly 1.
  h.PostExchangeRate = IsForeignCurrency(customer.CurrencyCode, block.MarketCode) ? entry.exchangeRate : 1.0;
  h.ExchangeDifferenceAccount = entry.exchangeDifferenceAccount;
  h.EntryMode = entry.mode;
  h.PaymentReference = entry.reference;
  h.PostDate = entry.date;
  h.PostAmount = entry.amount;
  // With a date outside the fiscal calendar the period fields keep their defaults, and the rest of
  // the hand-off is still filled.
  if (const std::optional<PostingPeriod> p = PostingPeriodOf(block, entry.date)) {
    h.PostPeriod = p->period;
    h.PostPeriodSuffix = p->suffix;
    h.PostPeriodInYear = p->inYear;
    h.SalesYearSuffix = p->yearSuffix;
    h.NextSalesYearSuffix = p->nextYearSuffix;
    h.SalesHistoryField = p->salesHistoryField;
  }
  errors::Guard(kReadTables, [&] {
    h.TermDescriptions = TermDescriptions();
    records::DataFile special = records::OpenSpecialAccountFile(kReadTables, records::kNoFileNumber);
    const records::SpecialAccounts accounts = records::ReadSpecialAccounts(special);
    special.Close();
    h.ArControlAccount = accounts.arControl;
    records::DataFile index = records::OpenGlIndexFile(kReadTables, records::kNoFileNumber);
    // The index is held in memory because it is searched once for each bank.
    std::vector<records::GlIndexEntry> entries;
    for (const std::string& row : index.Rows()) entries.push_back(records::GlIndexEntry::Decode(row));
    index.Close();
    records::DataFile glAccounts = records::OpenGlAccountFile(kReadTables, records::kNoFileNumber);
    // Slot 0 stays empty, so banks are numbered 1 to 3.
    h.BankList.assign(4, std::string());
    h.BankCount = 0;
    for (const std::string& bank : accounts.banks) {
      // Blank accounts are skipped without leaving a gap: if the first is blank, the second goes
      // to slot 1. After three banks the rest are ignored.
      if (bank.find_first_not_of(' ') == std::string::npos || h.BankCount == 3) continue;
      ++h.BankCount;
      h.BankList[static_cast<size_t>(h.BankCount)] = bank + " " + AccountDescription(entries, glAccounts, bank);
    }
    glAccounts.Close();
  });
  return h;
}

std::string StationSuffix(const std::string& clockDigits) {
  // "123456" gives "56"; with fewer than two characters the suffix is "00".
  return clockDigits.size() >= 2 ? clockDigits.substr(clockDigits.size() - 2) : std::string("00");
}

}  // namespace hal::kuvo
