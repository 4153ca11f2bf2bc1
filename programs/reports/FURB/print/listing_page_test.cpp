// The listing's page layout byte for byte: headings, detailed blocks and
// summarized lines, the expected lines built from the layout's columns.
#include "programs/reports/FURB/print/listing_page.h"

#include "lib/common/texts.h"
#include "lib/records/inventory/inventory_records.h"
#include "platform/core/bytes.h"
#include "platform/runtime/number_form.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "programs/reports/FURB/print/listing_test_support.h"

namespace hal::furb {
namespace {

using customers::CustomerRecord;
using namespace furb::testing;
namespace fixture = customers::testing;

// Passes a record through its file form, so that a block is built from fields as a read gives
// them, not from the strings a case assigned.
CustomerRecord Stored(const CustomerRecord& c) { return CustomerRecord::Decode(c.Encode()); }

TEST(ListingBlockLines, LinesWithoutContentAreLeftOut) {
  const auto make = [](const std::function<void(CustomerRecord&)>& fill) {
    CustomerRecord c = fixture::Customer("AAA", "", "Name Only");
    fill(c);
    return Stored(c);
  };
  const std::string name = Fit("Name Only", 30);
  const struct {
    const char* what;
    CustomerRecord customer;
    const char* company;
    std::vector<std::string> lines;
  } cases[] = {
      {"name only", make([](CustomerRecord&) {}), "Demo", {name}},
      {"address lines 1 and 3", make([](CustomerRecord& c) {
         c.AddressLine1 = "1 Main";
         c.AddressLine3 = "Springfield";
       }),
       "Demo", {name, Fit("1 Main", 30), Fit("Springfield", 30)}},
      {"ZIP alone", make([](CustomerRecord& c) { c.ZipCode = "12345"; }), "Demo", {name, Fit("12345", 30)}},
      {"a 30-character contact and a 14-character fax", make([](CustomerRecord& c) {
         // The two fields together are longer than a line: 15 characters of the contact, a blank
         // and the 14 of the fax make exactly 30, so it is the contact that is cut and not the
         // fax.
         c.PersonToContact = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
         c.FaxNumber = "(555) 123-4567";
       }),
       "Demo", {name, "ABCDEFGHIJKLMNO (555) 123-4567"}},
      {"a contact with leading blanks and no fax", make([](CustomerRecord& c) { c.PersonToContact = "  Ann"; }),
       "Demo", {name, Fit("Ann", 28) + " "}},
      {"a fax alone", make([](CustomerRecord& c) { c.FaxNumber = "555-1"; }), "Demo",
       {name, " 555-1"}},
      {"the ship via as contact for the client", make([](CustomerRecord& c) {
         // Both fields are filled, which shows that the ship via replaces the contact instead of
         // only standing in for a blank one.
         c.PersonToContact = "Ann";
         c.ShipVia = "UPS";
       }),
       "PELTON GARDENS", {name, Fit("UPS", 29) + " "}},
      {"the comment last", make([](CustomerRecord& c) {
         // The telephone keeps its place from character 17 when the ZIP code is blank, hence the
         // 16 blanks expected before it.
         c.Comment = "Slow payer";
         c.TelephoneNumber = "555-1234";
       }),
       "Demo", {name, std::string(16, ' ') + Fit("555-1234", 14), Fit("Slow payer", 30)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BlockLines(c.customer, c.company), c.lines);
  }
}

TEST(ListingCodeDescription, OnlyForCodesOneToTheCount) {
  const std::vector<std::string> types = reports::NumberedTable({"Retail", "Wholesale"});
  EXPECT_EQ(CodeDescription(types, 1), Fit("Retail", 12));
  EXPECT_EQ(CodeDescription(types, 2), Fit("Wholesale", 12));
  // 0 and 3 lie just outside a list of two entries. Such codes give an empty string, where a valid
  // code gives 12 characters even for a short name.
  EXPECT_EQ(CodeDescription(types, 0), "");
  EXPECT_EQ(CodeDescription(types, 3), "");
  EXPECT_EQ(CodeDescription(types, -1), "");
}

class ListingPageTest : public ListingTest {};

// `next` is the record number of the chain's next line, and 0 ends the chain.
records::InventoryBucketRecord Sale(int kind, const std::string& date, float quantity, double price, float discount,
                                    int next) {
  return CustomerLine(kind, date, quantity, price, discount, next);
}

TEST_F(ListingPageTest, HistoricalSalesCountKindsOneAndTwoFromTheStartDate) {
  // The lines land in records 2 to 6 and are chained in that order. The third is left out for its
  // kind and the fourth for its date, one day before 920101; their large amounts would show at
  // once in the sum. The last line's 1.005 counts as 1.01, so a line's amount is rounded to cents
  // before it is added.
  WriteLines({Sale(1, "920105", -2, 10.0, 10, 3), Sale(2, "920301", 1, 4.5, 0, 4), Sale(3, "920301", -5, 100, 0, 5),
              Sale(1, "911231", -1, 1000, 0, 6), Sale(1, "920420", -3, 0.335, 0, 0)});
  OpenFiles();
  // -(-2 x 10 x 0.9) - (1 x 4.5) + 1.01 (3 x 0.335 = 1.005)
  EXPECT_DOUBLE_EQ(HistoricalSales(*files_.inventoryLines, 2, "920101"), 18 - 4.5 + 1.01);
  // One day after 920301 just the line of 920420 is left.
  EXPECT_DOUBLE_EQ(HistoricalSales(*files_.inventoryLines, 2, "920302"), 1.01);
  EXPECT_DOUBLE_EQ(HistoricalSales(*files_.inventoryLines, 0, "920101"), 0);
  // A chain that loops, or leaves the file, ends there.
  WriteLines({Sale(1, "920105", -1, 10.0, 0, 3), Sale(1, "920105", -1, 5.0, 0, 2)});
  OpenFiles();
  // Record 2 leads to 3 and 3 back to 2; each line counts once, 10 + 5 = 15.
  EXPECT_DOUBLE_EQ(HistoricalSales(*files_.inventoryLines, 2, "920101"), 15);
  EXPECT_DOUBLE_EQ(HistoricalSales(*files_.inventoryLines, 99, "920101"), 0);
}

}  // namespace
}  // namespace hal::furb
