/*
 * Fills a directory with a demo installation, checking related files for content first and then
 * writing or skipping them as a group, with a report row for each file. MakeDemoData maps the
 * directory and sets the shared data path before anything else, because the later file names
 * depend on them. Code tables and customers are encoded here, each customer passing through
 * append, chain link and index entry, while ledger, history, inventory and the remaining files
 * come from datagen calls. Whether the customers were written also steers the ledger and the
 * inventory lines, since both hang on chain heads inside the customer records.
 */
#include "tools/demo/demo_data.h"

#include "lib/common/data_file_names.h"
#include "lib/common/shared_common.h"
#include "lib/index/index_entry.h"
#include "lib/sysparam/demo_sysparam.h"
#include "platform/files/dos_files.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "platform/files/record_file.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/customer_record.h"
#include "lib/records/customers/ship_to_chain.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/counted_table.h"
#include "lib/records/customers/customer_locks.h"
#include "lib/records/lock_order.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/installation_inventory.h"
#include "tools/datagen/receivables_data.h"
#include "tools/datagen/sales_manager_data.h"
#include "tools/datagen/other_module_data.h"
#include "tools/datagen/inventory_data.h"
#include "tools/datagen/special_prices.h"

namespace hal::demo {

namespace {

// The ledger entries of the demo customers.
constexpr int kDemoPostings = 120;

using customers::CustomerRecord;

// Special prices of a few customers, one of their ship-tos and a customer
// type, over item ranges of the demo's items.
std::vector<records::SpecialPriceRecord> DemoSpecialPrices() {
  // Arguments run ship-to, bill-to, profit centre, product line, first item, last item, price. The
  // division is fixed at 01, so both ends of each range have to be items of that division.
  const auto row = [](const char* shipTo, const std::string& billTo, const char* centre, const char* line,
                      const char* from, const char* to, double price) {
    records::SpecialPriceRecord r;
    r.ShipToCode = customers::CustomerCode(shipTo);
    r.BillToCode = customers::CustomerCode(billTo);
    r.DivisionCode = "01";
    r.ProfitCentreCode = centre;
    r.ProductLine = line;
    // Item codes are held at a width of 12, so the range ends are filled with blanks: IT00030 has
    // 7 characters and gets 5. Keep codes to at most 12 characters, because the count of blanks is
    // an unsigned subtraction.
    r.ProductFrom = std::string(from) + std::string(12 - std::string(from).size(), ' ');
    r.ProductTo = std::string(to) + std::string(12 - std::string(to).size(), ' ');
    r.SpecialPrice = price;
    return r;
  };
  // The last row stands for a customer type instead of a customer: TypeRowBillTo(2) takes the
  // place of the bill-to code, and its range IT00000 to IT00099 spans the ranges of the other
  // rows.
  return {row("ACME", "ACME", "01", "HWD", "IT00000", "IT00030", 12.5),
          row("ACME01", "ACME", "01", "H??", "IT00033", "IT00060", 8.75),
          row("CARSON", "CARSON", "02", "PLB", "IT00003", "IT00009", 19.99),
          row("DELTA", "DELTA", "01", "ELC", "IT00012", "IT00012", 4.1),
          row("><><><", records::TypeRowBillTo(2), "01", "   ", "IT00000", "IT00099", 10)};
}

// An empty file counts as missing and may be written over. The length is asked for only once the
// file is known to exist.
bool HasContent(const std::string& dosName) {
  return files::FileExists(dosName) && files::FileLength(dosName) > 0;
}

// A code table: the header with its count, then the rows.
void WriteTable(const std::string& dosName, int recordLength, const std::vector<std::string>& rows) {
  // The rows must already be encoded to recordLength, since header and rows share one fixed record
  // size.
  auto file = files::RecordFile::Open(dosName, recordLength);
  // The header starts as a record of blanks into which the row count is stored, so readers learn
  // from record 1 how many rows follow.
  file->Write(1, records::WithStoredCount(std::string(static_cast<size_t>(recordLength), ' '),
                                        static_cast<int>(rows.size()), recordLength));
  // Record 1 is the header, so row i goes to record i + 2: the five terms fill records 2 to 6, and
  // the code n that a customer carries means record n + 1.
  for (size_t i = 0; i < rows.size(); ++i) file->Write(static_cast<int64_t>(i) + 2, rows[i]);
  file->Close();
}

// The order follows the members of TermsRecord. "2% 10 Net 30" passes 2, 10, 30, 0, while "Due the
// 15th" leaves the day counts at 0 and gives only the due day 15.
std::string Term(const char* description, float discount, int discountDays, int netDays, int dueDay) {
  return records::TermsRecord{description, discount, discountDays, netDays, dueDay}.Encode();
}

// Fields of the type record that are not set here keep their defaults. The position in the ARTYPE
// list gives a type its code, so reordering the list changes the type of existing customers.
std::string Type(const char* description, const char* base, float discount, const char* priceLevel) {
  records::CustomerTypeRecord t;
  t.Description = description;
  t.PricingBase = base;
  t.SetDiscount1(discount);
  t.PriceLevel = priceLevel;
  return t.Encode();
}

// Customers refer to a salesrep by this three-letter code and not by position, unlike terms and
// types. The product line is the same for every demo salesrep.
std::string Salesrep(const char* code, const char* name, const char* commissionType, float commission) {
  records::SalesrepRecord r;
  r.SalesrepCode = code;
  r.SalesrepName = name;
  r.CommissionType = commissionType;
  r.ProductLine = "???";
  r.BaseCommission = commission;
  return r.Encode();
}

// What a demo customer has beyond code, bill-to and name. The members are filled by position in
// DetailsOf, so a new member has to be added to each row there. type and term count from 1 into
// ARTYPE and ARTERM, and salesrep must be a code in ARSALREP.
struct CustomerDetails {
  const char* address1;
  const char* address2;
  const char* zip;
  const char* telephone;
  const char* territory;
  const char* contact;
  const char* salesrep;
  int type;
  int term;
  double creditLimit;
};

// The fields DASK fills for a customer added on its form, with the demo's
// details.
CustomerRecord NewCustomer(const DemoCustomer& c, const CustomerDetails& d) {
  // Fields left out here keep the record's defaults. The ship-to link is one of them, and
  // AppendCustomerLocked sets it for ship-tos.
  CustomerRecord r;
  r.ShipToCode = customers::CustomerCode(c.code);
  r.BillToCode = customers::CustomerCode(c.billTo);
  r.CustomerName = c.name;
  r.AddressLine1 = d.address1;
  r.AddressLine2 = d.address2;
  r.ZipCode = d.zip;
  // The number is right-aligned in 14 places, which a form such as (217) 555-0101 fills exactly.
  r.TelephoneNumber = customers::RightAligned(d.telephone, 14);
  r.TerritoryCode = d.territory;
  r.PersonToContact = d.contact;
  r.SalesrepCode = d.salesrep;
  r.TypeCode = d.type;
  r.TermCode = d.term;
  r.CreditLimit = d.creditLimit;
  r.StateTaxStatus = "N/A";
  r.CityTaxStatus = "N/A";
  r.StatementOption = "1";
  r.CurrencyCode = "U";
  r.DeliveryCode = "PPC";
  r.ShipVia = "Our truck";
  r.ChangeMark = std::string(customers::kMarkAdded);
  return r;
}

// Row i belongs to entry i of DemoCustomers, so the first twelve entries there and these rows must
// stay in the same order. WriteCustomers passes the bill-to's position, which makes a ship-to
// share that row.
const CustomerDetails& DetailsOf(size_t i) {
  static const CustomerDetails details[] = {
      {"120 Main Street", "Springfield", "62701", "(217) 555-0101", "N", "Ann Archer", "ALB", 1, 1, 5000},
      {"7 Baker Street", "Springfield", "62702", "(217) 555-0102", "N", "Bill Baker", "ALB", 1, 2, 1500},
      {"800 Quarry Road", "Riverton", "62561", "(217) 555-0103", "E", "Cora Carson", "BRU", 3, 3, 25000},
      {"1 Harbour Drive", "Port Clair", "62998", "(618) 555-0104", "S", "Dan Delgado", "BRU", 2, 1, 12000},
      {"45 Orchard Lane", "Greenville", "62246", "(618) 555-0105", "S", "Eve Evans", "CAR", 1, 4, 3000},
      {"RR 2", "Fox Run", "62330", "(309) 555-0106", "W", "Frank Fox", "CAR", 2, 3, 8000},
      {"300 Stone Avenue", "Riverton", "62561", "(217) 555-0107", "E", "Gina Grant", "BRU", 3, 1, 20000},
      {"Dock 4, Bay Road", "Port Clair", "62998", "(618) 555-0108", "S", "Hal Harper", "ALB", 2, 3, 15000},
      {"90 Elm Street", "Springfield", "62703", "(217) 555-0109", "N", "Iris Irwin", "CAR", 1, 2, 4000},
      {"12 Market Square", "Greenville", "62246", "(618) 555-0110", "S", "Jon Juarez", "ALB", 1, 5, 500},
      {"55 Power Lane", "Riverton", "62561", "(217) 555-0111", "E", "Kim Keller", "BRU", 3, 1, 10000},
      {"2 Shore Road", "Lakeside", "62650", "(217) 555-0112", "W", "Lou Lake", "CAR", 4, 2, 2500},
  };
  // The remainder keeps the index inside the table if bill-tos are added without a row: position
  // 12 would reuse row 0.
  return details[i % (sizeof details / sizeof details[0])];
}

// DASK's steps for a new customer: the record appended at RecordCount + 2
// under the lock (taken by the caller), a ship-to linked into its bill-to's
// chain in code order; returns its record number.
int AppendCustomerLocked(const CustomerRecord& customer) {
  // Record number and counts both come from this one header, so it has to be read under the lock;
  // otherwise two appends could choose the same record.
  customers::CustomerFileHeader header = customers::ReadCustomerFileHeader();
  const int record = customers::NextCustomerRecord(header);
  CustomerRecord added = customer;
  // 0 means that no other record needs a link, as for a bill-to. Customer records start at 2, so 0
  // can't be a real one.
  int linkHolder = 0;
  if (!customer.IsBillTo()) {
    // The bill-to must already be on file and in the index, which is why DemoCustomers lists
    // bill-tos first.
    const int billTo = customers::FindShipTo(customer.BillToCode).recordNumber;
    const customers::ShipToInsertPoint at = customers::FindShipToInsertPoint(billTo, customer.ShipToCode);
    // Without a predecessor the new ship-to becomes the first of the chain, and the bill-to itself
    // holds the link. ACME is record 2 and ACME02 record 14; when ACME01 arrives as record 15 it
    // takes 14 as its successor and record 2 is pointed at 15, giving 2, 15, 14.
    linkHolder = at.predecessor > 0 ? at.predecessor : billTo;
    added.ShipToLink = at.successor;
  }
  // The record is written before the holder points to it, so the chain doesn't lead to a record
  // that isn't there yet.
  customers::WriteCustomer(record, added);
  header.RecordCount += 1;
  header.ActiveCount += 1;
  customers::WriteCustomerFileHeader(header);
  if (linkHolder > 0) {
    // The holder is read whole and written back with only its link changed, which keeps its other
    // fields.
    CustomerRecord holder = customers::ReadCustomer(linkHolder);
    holder.ShipToLink = record;
    customers::WriteCustomer(linkHolder, holder);
  }
  return record;
}

// The index entry needs the record number, so it is added after the append has returned and the
// customer lock has ended. The index therefore gets no entry for an unwritten record.
void AddCustomer(const CustomerRecord& customer) {
  const int record =
      records::WithLocks({customers::CustomerFileTarget()}, [&] { return AppendCustomerLocked(customer); });
  customers::AddIndexEntry(customer.ShipToCode, record);
}

// Builds both files from nothing, so call it only when neither has content. The two headers with
// zero counts must be there before the first AddCustomer, which reads and raises them; the first
// customer then lands in record 2.
void WriteCustomers() {
  customers::OpenCustomerIndex();
  customers::OpenCustomerFile();
  std::string indexHeader(customers::kCustomerIndexRecordLength, ' ');
  index::EncodeTwoListCounts({0, 0}, indexHeader);
  files::RecordNumber(customers::kCustomerIndexFile).Write(1, indexHeader);
  customers::WriteCustomerFileHeader(customers::CustomerFileHeader::Fresh(0, 0, ""));
  const std::vector<DemoCustomer>& all = DemoCustomers();
  for (size_t i = 0; i < all.size(); ++i) {
    // A ship-to has the details of its bill-to, at another address.
    size_t billTo = i;
    // Finds the position of the bill-to. A bill-to finds itself, so billTo stays i; ACME02 at
    // position 12 finds ACME at 0.
    for (size_t j = 0; j < all.size(); ++j)
      if (all[j].code == all[i].billTo) billTo = j;
    CustomerRecord c = NewCustomer(all[i], DetailsOf(billTo));
    // Only the street line differs: ACME02 becomes "Unit 12, Industrial Park" and keeps the town,
    // zip code, terms and salesrep of ACME.
    if (billTo != i) c.AddressLine1 = "Unit " + std::to_string(i) + ", Industrial Park";
    AddCustomer(c);
  }
  files::CloseNumber(customers::kCustomerFile);
  files::CloseNumber(customers::kCustomerIndexFile);
}

}  // namespace

// The list is built once and shared by reference. Its order matters: a ship-to must come after its
// bill-to, and the first twelve entries pair with the rows in DetailsOf. Ship-tos themselves may
// stand in any order, as ACME02 before ACME01 does, because the append sorts them into the chain.
const std::vector<DemoCustomer>& DemoCustomers() {
  static const std::vector<DemoCustomer> customers = {
      {"ACME", "ACME", "Acme Hardware"},
      {"BAKER", "BAKER", "Baker Street Bakery"},
      {"CARSON", "CARSON", "Carson Building Supply"},
      {"DELTA", "DELTA", "Delta Marine"},
      {"EVERGR", "EVERGR", "Evergreen Garden Centre"},
      {"FOXRUN", "FOXRUN", "Fox Run Farms"},
      {"GRANIT", "GRANIT", "Granite Works"},
      {"HARBOR", "HARBOR", "Harbor Freight Lines"},
      {"IRONWD", "IRONWD", "Ironwood Furniture"},
      {"JUNIPR", "JUNIPR", "Juniper Cafe"},
      {"KESTRL", "KESTRL", "Kestrel Electric"},
      {"LAKESI", "LAKESI", "Lakeside Motel"},
      {"ACME02", "ACME", "Acme Hardware - South Store"},
      {"ACME01", "ACME", "Acme Hardware - North Store"},
      {"CARS01", "CARSON", "Carson Building - Yard 2"},
      {"HARB01", "HARBOR", "Harbor Freight - Depot"},
  };
  return customers;
}

std::vector<DemoFile> MakeDemoData(const std::string& directory) {
  // An earlier mapping is dropped first, so that data names lead only into this directory.
  files::ClearDriveMap();
  files::SetDriveMap('C', directory);
  files::SetCurrentDrive('C');
  Common().DataDrive = "C";
  Common().DataPath = "\\";
  std::vector<DemoFile> report;

  report.push_back({"SYSPARAM.RND", sysparam::WriteDemoSysparam(DataFileName("SYSPARAM"), false)});

  const auto table = [&](const char* name, int recordLength, const std::vector<std::string>& rows) {
    // The answer is kept in a variable because after the write the file has content, and the
    // report must tell how it was before.
    const bool missing = !HasContent(DataFileName(name));
    if (missing) WriteTable(DataFileName(name), recordLength, rows);
    report.push_back({std::string(name) + ".RND", missing});
  };
  table("ARTERM", records::kTermsRecordLength,
        {Term("Net 30 Days", 0, 0, 30, 0), Term("2% 10 Net 30", 2, 10, 30, 0), Term("Net 60 Days", 0, 0, 60, 0),
         Term("Due the 15th", 0, 0, 0, 15), Term("C.O.D.", 0, 0, 0, 0)});
  table("ARTYPE", records::kTypeRecordLength,
        {Type("Retailers", "2", 5, "1"), Type("Wholesalers", "2", 10, "2"), Type("Contractors", "1", 0, "0"),
         Type("Hospitality", "1", 0, "0")});
  table("ARSALREP", records::kSalesrepRecordLength,
        {Salesrep("ALB", "Alice Lambert", "2", 5), Salesrep("BRU", "Bruno Marchetti", "4", 8),
         Salesrep("CAR", "Carla Knudsen", "1", 0)});

  // One of the two files with content is enough to keep both from being written, since index
  // entries hold record numbers of the customer file.
  const bool customersMissing =
      !HasContent(customers::CustomerFileName()) && !HasContent(customers::CustomerIndexName());
  if (customersMissing) WriteCustomers();
  report.push_back({"ARCUSTS.RND", customersMissing});
  report.push_back({"ARINDEX.RND", customersMissing});

  // The demo customers' ledger and sales history from the generator, written
  // with the customers, whose chain heads and history records name them.
  const std::vector<std::string> historyFiles = {"ARBKET", "ARSALE96", "ARSALE97", "ARSALE98"};
  // Starting from customersMissing means that kept customers get no generated ledger, whose chain
  // heads would have to go into their records. In the other direction, an ARSALE98 found alone
  // holds back these four files but not the customers.
  bool historyMissing = customersMissing;
  for (const std::string& name : historyFiles) historyMissing = historyMissing && !HasContent(DataFileName(name));
  if (historyMissing) {
    files::CloseEveryFile();
    datagen::WriteLedgerForCustomersOnFile({.postings = kDemoPostings});
  }
  for (const std::string& name : historyFiles) report.push_back({name + ".RND", historyMissing});

  // The general ledger the posting reads and writes: its four files name
  // one another's records, so they are written together or not at all.
  const std::vector<std::string> ledgerFiles = {"GLSPACCT", "GLINDEX", "GLACCTS", "GLBUDGET"};
  bool ledgerMissing = true;
  // Once one file with content is found the flag stays false, so a single one holds back the whole
  // group.
  for (const std::string& name : ledgerFiles) ledgerMissing = ledgerMissing && !HasContent(DataFileName(name));
  if (ledgerMissing) datagen::WriteGeneralLedger(datagen::SmallGeneralLedger());
  for (const std::string& name : ledgerFiles) report.push_back({name + ".RND", ledgerMissing});

  // The sales-manager files: the action codes, and the contacts with their
  // index and history, written together or not at all.
  const bool codesMissing = !HasContent(DataFileName("SMACTCOD"));
  if (codesMissing) datagen::WriteActionCodes(datagen::DemoActionCodes());
  report.push_back({"SMACTCOD.RND", codesMissing});
  const std::vector<std::string> contactFiles = {"SMINDEX", "SMOVER", "SMPROSP", "SMACTHIS", "SMPROD", "SMMEMO"};
  bool contactsMissing = true;
  for (const std::string& name : contactFiles) contactsMissing = contactsMissing && !HasContent(DataFileName(name));
  if (contactsMissing) datagen::WriteSalesManagerFiles(datagen::SalesManagerSet{});
  for (const std::string& name : contactFiles) report.push_back({name + ".RND", contactsMissing});
  // The other modules' files that hold the customers' codes, for the code
  // change: written together or not at all, for the demo customers.
  const std::vector<std::string> otherFiles = {"INSERIAL", "IVTOP", "IVBODY", "IVDUTY",
                                               "RBTOP", "RBBODY", "JCMASTER", "JCINVOIC"};
  bool othersMissing = true;
  for (const std::string& name : otherFiles) othersMissing = othersMissing && !HasContent(DataFileName(name));
  if (othersMissing) {
    datagen::OtherModuleSet others;
    // The codes are passed in the same CustomerCode form as in the customer records, so that they
    // match there.
    for (const DemoCustomer& c : DemoCustomers()) others.customerCodes.push_back(customers::CustomerCode(c.code));
    others.recordsPerFile = 12;
    datagen::WriteOtherModuleFiles(others);
  }
  for (const std::string& name : otherFiles) report.push_back({name + ".RND", othersMissing});
  // The inventory files of the demo's divisions, written together or not
  // at all: the items, which the special-price adjustment looks up, and,
  // when the customers are written too (their item-line chain heads name
  // the lines), transaction lines of those customers for the sales
  // analysis. Then the special prices.
  datagen::InventorySet inventory = datagen::InventoryForInstallation(sysparam::DemoSetup(), 1);
  std::vector<std::string> itemFiles;
  for (const std::string& d : inventory.divisions) {
    itemFiles.push_back("INVENT" + d);
    itemFiles.push_back("INDEX" + d);
  }
  itemFiles.push_back("INBKET");
  bool itemsMissing = true;
  for (const std::string& name : itemFiles) itemsMissing = itemsMissing && !HasContent(DataFileName(name));
  if (itemsMissing) {
    // With customers kept, only the items are wanted: lines would need chain heads in customer
    // records that must stay untouched.
    if (!customersMissing) inventory.lines = 0;
    files::CloseEveryFile();
    datagen::WriteInventory(inventory);
  }
  for (const std::string& name : itemFiles) report.push_back({name + ".RND", itemsMissing});
  const bool pricesMissing = !HasContent(DataFileName("ARSPCUST"));
  // The prices depend on their own file alone, so they are also written beside an inventory that
  // was kept.
  if (pricesMissing) datagen::WriteSpecialPrices(DemoSpecialPrices());
  report.push_back({"ARSPCUST.RND", pricesMissing});
  return report;
}

}  // namespace hal::demo
