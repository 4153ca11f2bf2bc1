/*
 * Builds a linked set of receivables files: customers, their ledger entries, three years of sales
 * history, the customer index and the code tables they refer to. Customers and entries are first
 * planned in memory in code and reference order, then given shuffled record numbers, and the
 * chains between them are written in terms of those numbers. Links, balances and history numbers
 * must all be on the customer records before these are encoded. Each planning step draws from its
 * own stream of the seed, so extra draws in one leave the others alone. The returned set holds
 * customers and entries in record order, element 0 being record 2.
 */
#include "tools/datagen/receivables_data.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "lib/common/data_file_names.h"
#include "lib/common/rounding.h"
#include "lib/dates/month_days.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/counted_table.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/field_layout.h"
#include "lib/sysparam/demo_sysparam.h"
#include "platform/core/bytes.h"
#include "platform/files/record_file.h"
#include "tools/datagen/datagen.h"

namespace hal::datagen {
namespace {

using customers::CustomerRecord;
using records::LedgerEntry;
using records::SalesHistoryRecord;

// ARINDEX always carries this many overflow slots, used or not, so the main list starts at a fixed
// record.
constexpr int kOverflowSlots = 200;
constexpr int kIndexRecordLength = 8;
constexpr int kTermsOnFile = 3;
// Above kTermsOnFile, so a customer with this code names a term that has no row in ARTERM.
constexpr int kTermOutOfRange = 7;
constexpr const char* kSalesreps[] = {"ALB", "HOU", "KIM"};

// A stream of seeded numbers: draw n gives the same value for one seed on
// every machine.
class Draws {
 public:
  // Each stream starts 2^40 bytes after the one before and a draw uses four, so streams stay apart
  // for 2^38 draws.
  Draws(uint32_t seed, uint64_t stream) : seed_(seed), at_(stream << 40) {}
  uint32_t Next() {
    uint32_t v = 0;
    // Puts four bytes together with the first as the highest: 0, 0, 1, 4 gives 260.
    for (int b = 0; b < 4; ++b) v = v << 8 | SeededByte(seed_, at_++);
    return v;
  }
  // Gives 0 to n - 1. `n` must be above zero, as the modulo would otherwise divide by zero;
  // callers check for empty lists first.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
  bool Percent(int p) { return Below(100) < p; }
  // An amount in cents from `low` to `high` units.
  double Amount(int low, int high) { return (low * 100 + Below((high - low) * 100 + 1)) / 100.0; }
  template <class T>
  void Shuffle(std::vector<T>& v) {
    // Swaps each place, from the last down, with a drawn place at or before it. Lists of no or one
    // element draw nothing.
    for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(Below(static_cast<int>(i)))]);
  }

 private:
  uint32_t seed_;
  uint64_t at_;
};

// A counted file: record 1 the count, then the rows.
void WriteCounted(const std::string& name, int recordLength, const std::vector<std::string>& rows) {
  auto file = Fresh(name, recordLength);
  // Row i goes to record i + 2, behind the count, which is why record numbers throughout this file
  // start at 2.
  file->Write(1, records::WithStoredCount(std::string(static_cast<size_t>(recordLength), ' '),
                                          static_cast<int>(rows.size()), recordLength));
  for (size_t i = 0; i < rows.size(); ++i) file->Write(static_cast<int64_t>(i) + 2, rows[i]);
  file->Close();
}

void WriteCodeTables() {
  std::vector<std::string> terms;
  const records::TermsRecord termRows[kTermsOnFile] = {
      {"Net 30 days", 0, 0, 30, 0}, {"Due on the 10th", 0, 0, 0, 10}, {"2% 10, net 60", 2, 10, 60, 0}};
  for (const auto& t : termRows) terms.push_back(t.Encode());
  WriteCounted("ARTERM", records::kTermsRecordLength, terms);
  std::vector<std::string> types;
  for (const char* name : {"Retail", "Wholesale"}) {
    records::CustomerTypeRecord t;
    t.Description = name;
    t.PricingBase = "1";
    t.PriceLevel = "0";
    types.push_back(t.Encode());
  }
  WriteCounted("ARTYPE", records::kTypeRecordLength, types);
  std::vector<std::string> reps;
  const char* names[] = {"Alberta Lang", "House account", "Kim Osei"};
  // Codes and names are paired by position. The codes are the same array NewCustomer draws from,
  // so each customer's salesrep has a row here.
  for (size_t i = 0; i < 3; ++i) {
    records::SalesrepRecord r;
    r.SalesrepCode = kSalesreps[i];
    r.SalesrepName = names[i];
    r.CommissionType = "1";
    r.ProductLine = "???";
    r.BaseCommission = 5;
    reps.push_back(r.Encode());
  }
  WriteCounted("ARSALREP", records::kSalesrepRecordLength, reps);
}

// Pads with zeros on the left but never cuts: 7 in width 2 is "07", while 123 stays "123".
std::string Digits(int n, int width) {
  std::string s = std::to_string(n);
  return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(s.size()))), '0') + s;
}

// Day `day` (0 = 1 January 1996) of the three fiscal years as YYMMDD.
std::string DateOfDay(int day) {
  int yy = 96, mm = 1;
  // The three years have 366 + 365 + 365 = 1,096 days, so 1,095 is 31 December 1998. Later days,
  // such as a payment planned well after its invoice, are held at that date.
  day = std::clamp(day, 0, 3 * 365);
  for (;;) {
    const int inMonth = dates::DaysInMonth(yy, mm);
    // Takes off whole months until the rest fits in one. Day 59 leaves 28 after January, which is
    // under February's 29 days, and gives 960229.
    if (day < inMonth) break;
    day -= inMonth;
    if (++mm > 12) {
      mm = 1;
      ++yy;
    }
  }
  return Digits(yy, 2) + Digits(mm, 2) + Digits(day + 1, 2);
}

// The inverse of DateOfDay within its range, for a text of six digits: 960301 gives 0 + 31 + 29 =
// 60.
int DayOfDate(const std::string& yymmdd) {
  const int yy = std::stoi(yymmdd.substr(0, 2)), mm = std::stoi(yymmdd.substr(2, 2));
  int day = std::stoi(yymmdd.substr(4, 2)) - 1;
  for (int y = 96; y < yy; ++y)
    for (int m = 1; m <= 12; ++m) day += dates::DaysInMonth(y, m);
  for (int m = 1; m < mm; ++m) day += dates::DaysInMonth(yy, m);
  return day;
}

// The fields take their draws from the shared stream in turn, so adding, removing or moving a draw
// here changes the customers planned after it too.
CustomerRecord NewCustomer(Draws& d, const std::string& code, const std::string& billTo, const std::string& name) {
  CustomerRecord c;
  c.ShipToCode = customers::CustomerCode(code);
  c.BillToCode = customers::CustomerCode(billTo);
  c.CustomerName = name;
  c.AddressLine1 = std::to_string(10 + d.Below(990)) + " Harbour Road";
  c.AddressLine2 = "Suite " + std::to_string(1 + d.Below(40));
  c.AddressLine3 = d.Percent(50) ? "Halifax NS" : "Portland ME";
  c.ZipCode = "B3H " + Digits(d.Below(1000), 3);
  c.TelephoneNumber = customers::RightAligned("(902) 555-" + Digits(d.Below(10000), 4), 14);
  c.TerritoryCode = std::string(d.Percent(50) ? "N" : "S") + Digits(1 + d.Below(3), 2);
  c.PersonToContact = "Accounts payable";
  c.SalesrepCode = kSalesreps[d.Below(3)];
  c.TypeCode = 1 + d.Below(2);
  const int term = d.Below(10);
  // Of ten draws, 0 gives no term, 1 gives the code that is not on file and 2 to 9 fall on the
  // three real terms: 2 gives 3, 3 gives 1, 4 gives 2.
  c.TermCode = term == 0 ? 0 : term == 1 ? kTermOutOfRange : 1 + term % kTermsOnFile;
  c.CreditLimit = 1000.0 * (1 + d.Below(20));
  c.StateTaxStatus = d.Percent(80) ? "T" : "E";
  c.CityTaxStatus = d.Percent(80) ? "T" : "E";
  c.CityTaxRate = 2;
  c.StateTaxRate = 7;
  c.StatementOption = "Y";
  const int currency = d.Below(10);
  c.CurrencyCode = currency < 7 ? "U" : currency == 7 ? "C" : currency == 8 ? "B" : "P";
  c.DeliveryCode = " ";
  c.ShipVia = "Truck";
  c.ChangeMark = " ";
  return c;
}

// The customers in code order: CASH, HOUSE, then groups of a bill-to and
// its ship-tos; some lone bill-tos deleted.
std::vector<CustomerRecord> PlanCustomers(const ReceivablesSpec& spec) {
  Draws d(spec.seed, 1);
  std::vector<CustomerRecord> all;
  const int n = spec.customers;
  if (n >= 1) all.push_back(NewCustomer(d, "CASH", "CASH", "Cash sales"));
  if (n >= 2) all.push_back(NewCustomer(d, "HOUSE", "HOUSE", "House account"));
  for (int group = 1; static_cast<int>(all.size()) < n; ++group) {
    const std::string code = Digits(group * 3, 5);
    const int draw = d.Below(100);
    // A group gets no, one, two or three ship-tos in 60, 20, 12 and 8 cases of a hundred, cut to
    // the room left. The 1 taken off is the bill-to itself: with 9 of 10 customers planned, the
    // group is a bill-to alone.
    const int shipTos = std::min(draw < 60 ? 0 : draw < 80 ? 1 : draw < 92 ? 2 : 3, n - static_cast<int>(all.size()) - 1);
    CustomerRecord billTo = NewCustomer(d, code, code, "Customer " + code);
    // Only a bill-to without ship-tos can be marked deleted, so no ship-to names a deleted
    // bill-to. The second draw is made only for such groups.
    if (shipTos == 0 && d.Percent(8)) billTo.BillToCode = std::string(customers::kDeletedCustomerMarker);
    all.push_back(billTo);
    for (int s = 0; s < shipTos; ++s) {
      // Five digits and a letter, as in 00003A, fill the six characters of a code.
      const std::string shipTo = code + std::string(1, static_cast<char>('A' + s));
      CustomerRecord c = NewCustomer(d, shipTo, code, "Ship-to " + shipTo);
      c.CurrencyCode = billTo.CurrencyCode;
      c.TermCode = billTo.TermCode;
      all.push_back(c);
    }
  }
  // Digits sort before letters, so CASH and HOUSE, though planned first, end up behind the
  // numbered groups.
  std::stable_sort(all.begin(), all.end(),
                   [](const CustomerRecord& a, const CustomerRecord& b) { return a.ShipToCode < b.ShipToCode; });
  return all;
}

struct Planned {
  size_t customer;  // in code order
  LedgerEntry entry;
};

// The ledger entries of the live bill-tos, `postings` of them, each
// customer's in its chain's reference order.
std::vector<Planned> PlanLedger(const ReceivablesSpec& spec, const std::vector<CustomerRecord>& byCode,
                                const std::vector<std::vector<size_t>>& shipTosOf) {
  Draws d(spec.seed, 2);
  std::vector<size_t> billTos;
  for (size_t i = 0; i < byCode.size(); ++i)
    if (byCode[i].IsBillTo() && !byCode[i].IsDeleted()) billTos.push_back(i);
  std::vector<Planned> planned;
  // With no live bill-to the ledger is empty whatever `postings` asks for; going on would draw
  // from an empty list.
  if (billTos.empty()) return planned;
  const int today = DayOfDate(spec.today);
  int nextReference = 1001;
  int nextOrder = 501;
  // Appends one entry and returns a reference to it, good only until the next call, since
  // push_back may move the vector. Terms, currency and salesrep come from the bill-to even when
  // the entry goes to a ship-to.
  const auto add = [&](size_t customer, int type, const std::string& reference, double amount, int day,
                       const std::string& description) -> LedgerEntry& {
    const CustomerRecord& c = byCode[customer];
    const std::vector<size_t>& shipTos = shipTosOf[customer];
    LedgerEntry e;
    // The test for an empty list comes first, so that no ship-to is drawn where there is none.
    const bool toShipTo = !shipTos.empty() && d.Percent(40);
    e.ShipToCode = toShipTo ? byCode[shipTos[static_cast<size_t>(d.Below(static_cast<int>(shipTos.size())))]].ShipToCode
                            : c.ShipToCode;
    e.BillToCode = c.BillToCode;
    e.DivisionCode = d.Percent(60) ? "01" : "02";
    e.TermCode = c.TermCode;
    e.CurrencyCode = c.CurrencyCode;
    e.PostingDate = DateOfDay(day);
    e.PostingTypeCode = type;
    e.Reference = records::RightAlignedText(reference, 6);
    e.PurchaseOrder = type == records::kInvoicePosting ? "PO" + std::to_string(nextReference) : "";
    e.AppliedTo = records::RightAlignedText("", 6);
    e.Amount = amount;
    e.SourceTag = std::string(records::kTagGlPosted);
    e.Description = description;
    e.SalesrepCode = c.SalesrepCode;
    e.SalesAmount = type == records::kInvoicePosting ? amount * 0.9 : 0;
    planned.push_back({customer, e});
    return planned.back().entry;
  };
  // A date mostly up to Today, one in twenty after it.
  const auto dateDay = [&] { return d.Percent(5) ? today + 1 + d.Below(std::max(1, 3 * 365 - today)) : d.Below(today + 1); };
  // One pass may add up to three entries, so the loop can end above the number wanted.
  while (static_cast<int>(planned.size()) < spec.postings) {
    const size_t customer = billTos[static_cast<size_t>(d.Below(static_cast<int>(billTos.size())))];
    const std::string reference = std::to_string(nextReference++);
    const double amount = d.Amount(20, 4000);
    const int day = dateDay();
    const int later = day + 10 + d.Below(60);
    switch (d.Below(10)) {
      case 0:
        add(customer, records::kOpeningPosting, reference, amount, day, "Opening balance");
        break;
      case 1: {
        // Deposits on an order: one or two on the same order number.
        const std::string order = std::to_string(nextOrder++);
        // Deposits all carry the common credit reference, and what ties them to their order is the
        // number in AppliedTo. The reference taken for this pass goes unused, which leaves a gap
        // in the numbering.
        for (int k = 1 + d.Below(2); k > 0; --k)
          add(customer, records::kDepositPosting, std::string(records::kCreditReference), -d.Amount(10, 500), day,
              "Deposit").AppliedTo = records::RightAlignedText(order, 6);
        break;
      }
      case 2:
        add(customer, records::kInvoicePosting, reference, amount, day, "Invoice");
        // Paid in full and then returned, the invoice is open again: 100 - 100 + 100 = 100.
        add(customer, records::kPaymentPosting, reference, -amount, later, "Payment");
        // The cheque returned: on the invoice, or under a new reference.
        if (d.Percent(50)) add(customer, records::kNsfPosting, reference, amount, later + 5, "Returned cheque");
        else add(customer, records::kNsfPosting, std::to_string(nextReference++), amount, later + 5, "Returned cheque");
        break;
      case 3:
        // Such an entry keeps its place in the customer's chain but is left out of the balance.
        add(customer, records::kRemovedPosting, reference, amount, day, "Removed");
        break;
      case 4:
        add(customer, records::kInvoicePosting, reference, amount, day, "Invoice");
        add(customer, records::kCreditPosting, reference, -d.Amount(1, 20), later, "Credit note");
        break;
      case 5:
      case 6:
        add(customer, records::kInvoicePosting, reference, amount, day, "Invoice");
        // Half the payments settle the invoice and the others are part payments. These are at most
        // 20 and an invoice is at least 20, so none overpays.
        add(customer, records::kPaymentPosting, reference, d.Percent(50) ? -amount : -d.Amount(1, 20), later, "Payment");
        break;
      default:
        add(customer, records::kInvoicePosting, reference, amount, day, "Invoice");
        break;
    }
  }
  // Cuts the surplus of the last pass. If 10 are wanted and a pass takes 9 to 12, the last two go,
  // and an invoice may be left without its payment.
  planned.resize(static_cast<size_t>(spec.postings));
  // Each customer's entries in reference order; one reference keeps the
  // order of its entries.
  std::stable_sort(planned.begin(), planned.end(), [](const Planned& a, const Planned& b) {
    // References are right-aligned to six places, so comparing them as text puts 1001 before
    // 10000. The stable sort keeps an invoice ahead of its own payment.
    return a.customer != b.customer ? a.customer < b.customer : a.entry.Reference < b.entry.Reference;
  });
  return planned;
}

void Check(const ReceivablesSpec& spec) {
  if (spec.customers < 0 || spec.customers > kMostDataRecords || spec.postings < 0 ||
      spec.postings > kMostDataRecords || spec.overflowEntries < 0 || spec.overflowEntries > kOverflowSlots ||
      spec.overflowEntries > spec.customers)
    throw std::invalid_argument("receivables set: counts outside the files' limits");
  // The length is tested first because DayOfDate cuts the text at fixed places and would throw on
  // a shorter one.
  if (spec.today.size() != 6 || DayOfDate(spec.today) < 0 || DayOfDate(spec.today) > 3 * 365)
    throw std::invalid_argument("receivables set: Today must lie in 1996 to 1998");
}

// Six characters of code and a signed 2-byte record number make the 8 bytes of an index record.
// The sign is needed for deleted customers.
std::string IndexEntry(const std::string& code, int recordNumber) {
  std::string e;
  bytes::PutText(e, 0, 6, code);
  bytes::PutI16(e, 6, recordNumber);
  return e;
}

}  // namespace

ReceivablesSet WriteReceivablesSet(const ReceivablesSpec& spec) {
  // Runs before anything is written, so a refused spec leaves the files on disk as they were.
  Check(spec);
  sysparam::WriteDemoSysparam(DataFileName("SYSPARAM"), true);
  WriteCodeTables();

  std::vector<CustomerRecord> byCode = PlanCustomers(spec);
  const size_t n = byCode.size();
  // The record of each customer (in code order), in a seeded order.
  std::vector<int> recordOf(n);
  // Customers take records 2 to n + 1. After the shuffle recordOf[i] is the record of customer i
  // in code order, and every link below goes through it.
  for (size_t i = 0; i < n; ++i) recordOf[i] = static_cast<int>(i) + 2;
  Draws order(spec.seed, 3);
  order.Shuffle(recordOf);

  // Ship-to chains in code order.
  std::vector<std::vector<size_t>> shipTosOf(n);
  std::map<std::string, size_t> billToAt;
  for (size_t i = 0; i < n; ++i)
    if (byCode[i].IsBillTo()) billToAt[byCode[i].ShipToCode] = i;
  // A ship-to whose bill-to is not in the map makes at() throw instead of being dropped quietly.
  for (size_t i = 0; i < n; ++i)
    if (!byCode[i].IsBillTo() && !byCode[i].IsDeleted()) shipTosOf[billToAt.at(byCode[i].BillToCode)].push_back(i);
  for (size_t b = 0; b < n; ++b) {
    // `link` points at the field to fill next: the bill-to's own, then that of the ship-to just
    // placed. Ship-tos in records 7 and 3 give the bill-to link 7 and record 7 link 3. `byCode`
    // must not be resized while this pointer is in use.
    int* link = &byCode[b].ShipToLink;
    for (size_t s : shipTosOf[b]) {
      *link = recordOf[s];
      link = &byCode[s].ShipToLink;
    }
  }

  // The ledger, its entries interleaved over the file.
  std::vector<Planned> ledger = PlanLedger(spec, byCode, shipTosOf);
  std::vector<int> entryRecord(ledger.size());
  for (size_t i = 0; i < ledger.size(); ++i) entryRecord[i] = static_cast<int>(i) + 2;
  Draws spread(spec.seed, 4);
  spread.Shuffle(entryRecord);
  ReceivablesSet set;
  set.ledger.resize(ledger.size());
  for (size_t i = 0; i < ledger.size(); ++i) {
    CustomerRecord& c = byCode[ledger[i].customer];
    // PlanLedger leaves a customer's entries side by side, so a change of customer between
    // neighbours marks the ends of a chain. Two entries in records 5 and 3 give head 5, next 3,
    // then 0.
    const bool last = i + 1 == ledger.size() || ledger[i + 1].customer != ledger[i].customer;
    ledger[i].entry.NextPosting = last ? 0 : entryRecord[i + 1];
    if (i == 0 || ledger[i - 1].customer != ledger[i].customer) c.LedgerChainHead = entryRecord[i];
    if (ledger[i].entry.PostingTypeCode != records::kRemovedPosting) c.Balance += ledger[i].entry.Amount;
    set.ledger[static_cast<size_t>(entryRecord[i] - 2)] = ledger[i].entry;
  }
  // Amounts in cents are not exact as doubles, so the sum is rounded once all entries are in.
  for (CustomerRecord& c : byCode) c.Balance = RoundDouble(c.Balance, 2);

  // The sales history of each year, in record order of the customers; a
  // customer added in a later year has none in the years before.
  set.customers.resize(n);
  // Copies the customers into record order, and so has to wait until links, chain heads and
  // balances are set.
  for (size_t i = 0; i < n; ++i) set.customers[static_cast<size_t>(recordOf[i] - 2)] = byCode[i];
  Draws sales(spec.seed, 5);
  set.history.resize(3);
  for (int year = 0; year < 3; ++year) {
    for (CustomerRecord& c : set.customers) {
      int& rec = year == 0 ? c.SalesHistoryRec1 : year == 1 ? c.SalesHistoryRec2 : c.SalesHistoryRec3;
      rec = 0;
      // Live customers miss the first year in 10 cases of a hundred and the second in 5; in the
      // third none does, and nothing is drawn. Whoever is passed over keeps record number 0 for
      // that year.
      if (c.IsDeleted() || (year < 2 && sales.Percent(10 - 5 * year))) continue;
      SalesHistoryRecord h;
      h.ShipToCode = c.ShipToCode;
      h.BillToCode = c.BillToCode;
      for (size_t s = 0; s < h.SlotSales.size(); ++s) {
        h.SlotSales[s] = sales.Amount(0, 9000);
        // Cost is 60% of sales, cut to whole cents: 12.34 * 60 = 740.4, which becomes 7.40.
        h.SlotCost[s] = static_cast<double>(static_cast<int64_t>(h.SlotSales[s] * 60)) / 100.0;
      }
      set.history[static_cast<size_t>(year)].push_back(h);
      // Taken after the push, so the first row gives 2, the record behind the count.
      rec = static_cast<int>(set.history[static_cast<size_t>(year)].size()) + 1;
    }
  }
  for (size_t i = 0; i < n; ++i) byCode[i] = set.customers[static_cast<size_t>(recordOf[i] - 2)];

  // ARINDEX: a seeded choice of codes in the overflow list, the rest in the
  // main list, both in code order; deleted customers' entries negated.
  std::vector<bool> inOverflow(n, false);
  std::vector<size_t> codes(n);
  for (size_t i = 0; i < n; ++i) codes[i] = i;
  Draws pick(spec.seed, 6);
  pick.Shuffle(codes);
  // Taking the first places of a shuffled list picks distinct customers without having to test for
  // repeats.
  for (int k = 0; k < spec.overflowEntries; ++k) inOverflow[codes[static_cast<size_t>(k)]] = true;
  std::vector<std::string> overflow, main;
  // Going through the customers in code order keeps each of the two lists sorted without another
  // sort.
  for (size_t i = 0; i < n; ++i) {
    const int record = byCode[i].IsDeleted() ? -recordOf[i] : recordOf[i];
    (inOverflow[i] ? overflow : main).push_back(IndexEntry(byCode[i].ShipToCode, record));
  }
  set.overflowCount = static_cast<int>(overflow.size());
  set.sortedCount = static_cast<int>(main.size());
  {
    auto index = Fresh("ARINDEX", kIndexRecordLength);
    std::string header;
    bytes::PutI16(header, 0, set.overflowCount);
    bytes::PutI16(header, 2, set.sortedCount);
    bytes::PutText(header, 4, 4, "");
    index->Write(1, header);
    // All 200 slots are written, the unused ones with a blank code and record number 0. With 3
    // overflow entries, records 2 to 4 are used, 5 to 201 are blank and the main list starts in
    // record 202.
    for (int slot = 0; slot < kOverflowSlots; ++slot)
      index->Write(slot + 2, slot < set.overflowCount ? overflow[static_cast<size_t>(slot)] : IndexEntry("", 0));
    for (size_t i = 0; i < main.size(); ++i) index->Write(static_cast<int64_t>(i) + 2 + kOverflowSlots, main[i]);
    index->Close();
  }

  std::vector<std::string> rows;
  for (const CustomerRecord& c : set.customers) rows.push_back(c.Encode());
  int live = 0;
  for (const CustomerRecord& c : set.customers) live += c.IsDeleted() ? 0 : 1;
  {
    auto customerFile = Fresh("ARCUSTS", customers::kCustomerRecordLength);
    // The header gets two counts, all customers on file and those not deleted.
    customerFile->Write(1, customers::CustomerFileHeader::Fresh(static_cast<int>(n), live, "").Encode());
    for (size_t i = 0; i < rows.size(); ++i) customerFile->Write(static_cast<int64_t>(i) + 2, rows[i]);
    customerFile->Close();
  }
  // `rows` is shared by the files written from here on and must be emptied before each, or the
  // records of the last file would be written again.
  rows.clear();
  for (const LedgerEntry& e : set.ledger) rows.push_back(e.Encode());
  WriteCounted("ARBKET", records::kLedgerRecordLength, rows);
  for (int year = 0; year < 3; ++year) {
    rows.clear();
    for (const SalesHistoryRecord& h : set.history[static_cast<size_t>(year)]) rows.push_back(h.Encode());
    WriteCounted(std::string("ARSALE") + kReceivablesYears[year], records::kSalesHistoryLength, rows);
  }
  return set;
}

}  // namespace hal::datagen
