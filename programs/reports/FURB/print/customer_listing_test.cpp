// The customer listing byte for byte and by the customers it prints: the
// expected lines are built here column by column from the listing's
// layout (its tab stops, pictures and heading texts).
#include "programs/reports/FURB/print/customer_listing.h"

#include <filesystem>

#include "lib/common/texts.h"
#include "platform/core/bytes.h"
#include "platform/runtime/number_form.h"
#include "platform/runtime/print_using.h"
#include "programs/reports/FURB/print/listing_page.h"
#include "programs/reports/FURB/print/listing_test_support.h"

namespace hal::furb {
namespace {

using customers::CustomerRecord;
using namespace furb::testing;
namespace fixture = customers::testing;
namespace fs = std::filesystem;

CustomerRecord Stored(const CustomerRecord& c) { return CustomerRecord::Decode(c.Encode()); }

CustomerRecord Cust(const std::string& code, const std::string& billTo = "", int link = 0) {
  CustomerRecord c = fixture::Customer(code, billTo);
  c.ShipToLink = link;
  c.CurrencyCode = "U";
  return c;
}

// The codes at T1 and T2 of each block's first line, in print order.
std::vector<std::string> PrintedCodes(const std::string& report) {
  std::vector<std::string> codes;
  size_t at = 0;
  for (size_t end; (end = report.find("\r\n", at)) != std::string::npos; at = end + 2) {
    const std::string line = report.substr(at, end - at);
    if (line.size() > 40 && line[0] == '[' && line[7] == ']')
      codes.push_back(runtime::RTrim(line.substr(1, 6)) + "/" + runtime::RTrim(line.substr(33, 6)));
  }
  return codes;
}

TEST(ListingFilter, EachFilterAndItsAllValue) {
  CustomerRecord c = Cust("AAA");
  c.TerritoryCode = "N1E";
  c.TypeCode = 2;
  c.TermCode = 12;
  c.SalesrepCode = "BOB";
  c.CurrencyCode = "P";
  ListingSelection all;
  all.territoryFilter = all.typeFilter = all.termsFilter = all.salesrepFilter = all.currencyFilter = "><";
  const struct {
    const char* what;
    std::function<void(ListingSelection&, CustomerRecord&)> change;
    bool passes;
  } cases[] = {
      {"all", [](ListingSelection&, CustomerRecord&) {}, true},
      {"deleted", [](ListingSelection&, CustomerRecord& r) { r.BillToCode = "*@*@*@"; }, false},
      {"territory exact", [](ListingSelection& s, CustomerRecord&) { s.territoryFilter = "N1E"; }, true},
      {"territory ? in the middle", [](ListingSelection& s, CustomerRecord&) { s.territoryFilter = "N?E"; }, true},
      {"territory ? elsewhere differs", [](ListingSelection& s, CustomerRecord&) { s.territoryFilter = "?1W"; },
       false},
      {"territory ???", [](ListingSelection& s, CustomerRecord&) { s.territoryFilter = "???"; }, true},
      {"type by number", [](ListingSelection& s, CustomerRecord&) { s.typeFilter = "2 "; }, true},
      {"another type", [](ListingSelection& s, CustomerRecord&) { s.typeFilter = "1 "; }, false},
      {"terms of two digits", [](ListingSelection& s, CustomerRecord&) { s.termsFilter = "12"; }, true},
      {"other terms", [](ListingSelection& s, CustomerRecord&) { s.termsFilter = "1 "; }, false},
      {"salesrep", [](ListingSelection& s, CustomerRecord&) { s.salesrepFilter = "BOB"; }, true},
      {"another salesrep", [](ListingSelection& s, CustomerRecord&) { s.salesrepFilter = "ABE"; }, false},
      {"stored P is pounds", [](ListingSelection& s, CustomerRecord&) { s.currencyFilter = "B"; }, true},
      {"stored B is pounds", [](ListingSelection& s, CustomerRecord& r) { s.currencyFilter = "B"; r.CurrencyCode = "B"; },
       true},
      {"US funds", [](ListingSelection& s, CustomerRecord&) { s.currencyFilter = "U"; }, false},
      {"an empty filter lists no customer", [](ListingSelection& s, CustomerRecord&) { s.salesrepFilter = ""; },
       false},
      {"an empty territory filter too", [](ListingSelection& s, CustomerRecord& r) {
         s.territoryFilter = "";
         r.TerritoryCode = "   ";
       }, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    ListingSelection s = all;
    CustomerRecord r = c;
    k.change(s, r);
    EXPECT_EQ(ListingCustomerFilter(Stored(r), s), k.passes);
  }
}

TEST(ListingSortKeys, EveryOrderAndTheShortShipViaClient) {
  CustomerRecord c = Stored([] {
    CustomerRecord r = Cust("AB1");
    r.ZipCode = "12345";
    r.ShipVia = "UPS Ground";
    r.TerritoryCode = "NE";
    return r;
  }());
  const struct {
    ListingSortOrder order;
    int length;
    const char* company;
    std::string key;
  } cases[] = {
      {ListingSortOrder::kShipTo, 6, "Demo", "AB1   "},
      {ListingSortOrder::kZip, 20, "Demo", "12345         AB1   "},
      {ListingSortOrder::kShipVia, 36, "Demo", "UPS Ground" + std::string(20, ' ') + "AB1   "},
      {ListingSortOrder::kShipVia, 11, "PELTON GARDENS", "UPS GAB1   "},
      {ListingSortOrder::kTerritory, 9, "Demo", "NE AB1   "},
  };
  for (const auto& k : cases) {
    ListingSelection s;
    s.sortOrder = k.order;
    s.sortKeyLength = k.length;
    const std::string key = ListingSortKey(c, s, k.company);
    EXPECT_EQ(key, k.key);
    EXPECT_EQ(static_cast<int>(key.size()), k.length);
  }
  const std::string entry = ListingSortEntry("AB1   ", 300);
  ASSERT_EQ(entry.size(), 10u);
  EXPECT_EQ(bytes::GetI16(entry, 8), 300);
}

class CustomerListingTest : public ListingTest {};

// A bill-to whose two ship-tos are chained against code order, the cash
// customer with a ship-to, and a second bill-to.
std::vector<CustomerRecord> ChainSet() {
  return {Cust("BBB", "", 4), Cust("BBB01", "BBB"), Cust("BBB02", "BBB", 3), Cust("CASH", "", 6),
          Cust("CASH01", "CASH"), Cust("DDD")};
}

TEST_F(CustomerListingTest, BillToOrderFollowsEachChainInStoredOrder) {
  WriteCustomers(ChainSet());
  EXPECT_EQ(PrintedCodes(Print()), (std::vector<std::string>{"BBB/SAME", "BBB/BBB02", "BBB/BBB01", "DDD/SAME"}));
  EXPECT_EQ(counts_.customersPrinted, 4);
  EXPECT_EQ(counts_.runs, 0);
}

TEST_F(CustomerListingTest, BillToOrderRules) {
  const struct {
    const char* what;
    std::function<void(std::vector<CustomerRecord>&, ListingSelection&)> change;
    std::vector<std::string> printed;
  } cases[] = {
      {"a ship-to whose bill-to lies outside the range never prints",
       [](std::vector<CustomerRecord>&, ListingSelection& s) { s.firstBillTo = "C     "; }, {"DDD/SAME"}},
      {"the bill-to failing a filter takes its ship-tos with it",
       [](std::vector<CustomerRecord>& c, ListingSelection& s) {
         s.salesrepFilter = "BOB";
         c[1].SalesrepCode = c[2].SalesrepCode = "BOB";
       },
       {}},
      {"ship-tos follow a bill-to that fails the activity test",
       [](std::vector<CustomerRecord>& c, ListingSelection& s) {
         s.noActivityOnly = true;
         s.noActivityMonths = 12;
         c[0].SalesHistoryRec1 = 2;
       },
       {"BBB02/BBB", "BBB01/BBB", "DDD/SAME"}},
      {"a chain that comes round again ends there",
       [](std::vector<CustomerRecord>& c, ListingSelection&) { c[1].ShipToLink = 4; },
       {"BBB/SAME", "BBB/BBB02", "BBB/BBB01", "DDD/SAME"}},
      {"a link beyond the file ends the chain",
       [](std::vector<CustomerRecord>& c, ListingSelection&) { c[2].ShipToLink = 400; },
       {"BBB/SAME", "BBB/BBB02", "DDD/SAME"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    std::vector<CustomerRecord> set = ChainSet();
    k.change(set, s_);
    if (s_.noActivityOnly) {
      // BBB's own sales in period 10 of year 1: it is active, its ship-tos are not.
      Common().FiscalYear1 = "@" + std::string(72, '9');
      Common().TodayPeriod = 12;
      records::SalesHistoryRecord h;
      h.SlotSales[10] = 50;
      std::string file(220, ' ');
      bytes::PutI16(file, 0, 1);
      dir_.Put("ARSALE99.RND", file + h.Encode());
    }
    WriteCustomers(set);
    EXPECT_EQ(PrintedCodes(Print()), k.printed);
    TearDown();
  }
}

}  // namespace
}  // namespace hal::furb
