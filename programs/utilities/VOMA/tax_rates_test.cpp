// The tax-rate change of one customer, and the rewrite of a customer file
// written from its byte layout.
#include "programs/utilities/VOMA/tax_rates.h"

#include <gtest/gtest.h>

#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "platform/files/file_numbers.h"

namespace hal::voma {
namespace {

using customers::CustomerRecord;
namespace fixture = customers::testing;

// Overlays only the fields that the rate change reads or writes on the fixture's customer. With
// billTo left empty the customer is a bill-to itself; otherwise it is a ship-to of the code given.
CustomerRecord Taxed(const std::string& code, const std::string& cityStatus, float cityRate,
                     const std::string& stateStatus, float stateRate, const std::string& mark,
                     const std::string& billTo = "") {
  CustomerRecord c = fixture::Customer(code, billTo);
  c.CityTaxStatus = cityStatus;
  c.CityTaxRate = cityRate;
  c.StateTaxStatus = stateStatus;
  c.StateTaxRate = stateRate;
  c.ChangeMark = mark;
  return c;
}

TEST(ChangeCustomerRates, ChangesTheRatesTheStatusesAndOldRatesAllow) {
  // An empty new rate means that the prompt was passed without an answer, and the stored rate
  // stays. It is not the same as 0, which is a real rate and gets written.
  const std::optional<float> none;
  const struct {
    const char* what;
    const char* cityStatus;
    float cityRate;
    const char* stateStatus;
    float stateRate;
    const char* mark;
    float oldCity, oldState;
    std::optional<float> newCity, newState;
    float cityAfter, stateAfter;
    const char* markAfter;
    bool changed;
  } cases[] = {
      {"old rates 0 change any rate", "E", 5.0f, "E", 6.0f, " ", 0, 0, 7.5f, 8.5f, 7.5f, 8.5f, "@", true},
      {"city status I changes the city rate", "I", 5.0f, "E", 6.0f, "", 0, 0, 7.5f, 8.5f, 7.5f, 8.5f, "@", true},
      {"state status C keeps the state rate", "E", 5.0f, "C", 6.0f, "", 0, 0, 7.5f, 8.5f, 7.5f, 6.0f, "@", true},
      {"state status I keeps the state rate", "E", 5.0f, "I", 6.0f, "", 0, 0, none, 8.5f, 5.0f, 6.0f, "", false},
      {"exemption texts keep both", "EX1234", 5.0f, "EX9876", 6.0f, "", 0, 0, 7.5f, 8.5f, 5.0f, 6.0f, "", false},
      {"a status trimmed on the right", "E  ", 5.0f, "E ", 6.0f, "", 0, 0, 7.5f, 8.5f, 7.5f, 8.5f, "@", true},
      {"a status blank on the left is no status", " E", 5.0f, " E", 6.0f, "", 0, 0, 7.5f, 8.5f, 5.0f, 6.0f, "", false},
      {"an added customer stays marked added", "E", 5.0f, "E", 6.0f, "^", 0, 0, 7.5f, 8.5f, 7.5f, 8.5f, "^", true},
      {"an old rate matches the stored rate at 3 decimals", "E", 7.2504f, "E", 6.1249f, "", 7.25f, 6.125f, 7.5f, 8.5f, 7.5f, 8.5f, "@", true},
      {"an old rate that differs at 3 decimals", "E", 7.2506f, "E", 6.1256f, "", 7.25f, 6.125f, 7.5f, 8.5f, 7.2506f, 6.1256f, "", false},
      {"one rate matching", "E", 7.25f, "E", 6.0f, "", 7.25f, 6.125f, 7.5f, 8.5f, 7.5f, 6.0f, "@", true},
      {"a new rate not taken is not written", "E", 5.0f, "E", 6.0f, "", 0, 0, none, none, 5.0f, 6.0f, "", false},
      {"a new rate 0 is written", "E", 5.0f, "E", 6.0f, "", 0, 0, 0.0f, none, 0.0f, 6.0f, "@", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CustomerRecord customer =
        Taxed("CUST", c.cityStatus, c.cityRate, c.stateStatus, c.stateRate, c.mark);
    TaxRateChange change{"A     ", "Z     ", c.oldCity, c.oldState, c.newCity, c.newState};
    EXPECT_EQ(ChangeCustomerRates(change, customer), c.changed);
    // The comparison is exact on purpose: a rate that is not changed must keep its stored value,
    // so 7.2506 stays 7.2506 and is not rounded to 7.251.
    EXPECT_EQ(customer.CityTaxRate, c.cityAfter);
    EXPECT_EQ(customer.StateTaxRate, c.stateAfter);
    // A changed customer is marked @ unless it already carries ^, which has to survive; an
    // unchanged one keeps the mark it had.
    EXPECT_EQ(customer.ChangeMark, c.markAfter);
  }
}

class TaxRateFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    // The customer at index i is record i + 2, because record 1 is the file's header.
    customersBefore = {
        Taxed("AAA", "E", 5, "E", 6, ""),          // 2: below the range
        Taxed("BBB", "E", 5, "E", 6, ""),          // 3: the first bill-to
        Taxed("BBB01", "E", 5, "E", 6, "", "ZZZ"),  // 4: a ship-to of ZZZ inside the range
        Taxed("CCC", "EX1", 5, "EX2", 6, ""),       // 5: exempt from both
        Taxed("DDD", "E", 5, "E", 6, "^"),          // 6: the last bill-to
        Taxed("DDD01", "E", 5, "E", 6, "", "DDD"),  // 7: past the last code
        Taxed("CC0", "E", 5, "E", 6, ""),           // 8: its entry deleted
    };
    dir.Put("ARCUSTS.RND", fixture::CustomerFileBytes(customersBefore, 6));
    // CC0 has its record number negated, -8 for record 8, which marks the entry as deleted. Its
    // code lies between BBB and DDD, so only that sign keeps record 8 out of the rewrite.
    dir.Put("ARINDEX.RND", fixture::IndexBytes({{"CCC", 5}, {"DDD01", 7}},
                                               {{"AAA", 2}, {"BBB", 3}, {"BBB01", 4},
                                                {"CC0", -8}, {"DDD", 6}}));
    customers::OpenCustomerIndex();
    customers::OpenCustomerFile();
  }
  void TearDown() override { files::CloseEveryFile(); }
  fixture::CustomerDataDirectory dir;
  std::vector<CustomerRecord> customersBefore;
};

// What counts is the customer's own code, not its bill-to: BBB01 is rewritten although it belongs
// to ZZZ, and DDD01 is left alone although it belongs to DDD.
TEST_F(TaxRateFileTest, RewritesTheCustomersWhoseOwnCodeLiesInTheRange) {
  std::vector<std::string> shown;
  ChangeTaxRates({"BBB   ", "DDD   ", 0, 0, 7.5f, 8.5f},
                 [&](const std::string& code) { shown.push_back(code); });
  // The callback receives codes padded to six characters, in code order, and only for customers
  // that change. CCC lies in the range but is exempt from both taxes, so it is not shown.
  EXPECT_EQ(shown, (std::vector<std::string>{"BBB   ", "BBB01 ", "DDD   "}));
  const struct {
    int record;
    float city, state;
    const char* mark;
  } expected[] = {{2, 5, 6, " "}, {3, 7.5f, 8.5f, "@"}, {4, 7.5f, 8.5f, "@"}, {5, 5, 6, " "},
                  {6, 7.5f, 8.5f, "^"}, {7, 5, 6, " "}, {8, 5, 6, " "}};
  // The files are closed first, so the bytes compared below are those that reached the file.
  files::CloseEveryFile();
  const std::string file = dir.Contents("ARCUSTS.RND");
  // Seven customers and the header make eight records; any other size would mean that the rewrite
  // had added or cut records.
  ASSERT_EQ(file.size(), (customersBefore.size() + 1) * customers::kCustomerRecordLength);
  for (const auto& e : expected) {
    SCOPED_TRACE(e.record);
    // Record n starts at byte (n - 1) * 350, so record 2 starts at byte 350.
    const CustomerRecord after = CustomerRecord::Decode(
        std::string_view(file).substr(static_cast<size_t>(e.record - 1) * 350, 350));
    EXPECT_EQ(after.CityTaxRate, e.city);
    EXPECT_EQ(after.StateTaxRate, e.state);
    EXPECT_EQ(after.ChangeMark, e.mark);
    // Nothing else of the record moves.
    CustomerRecord before = customersBefore[static_cast<size_t>(e.record - 2)];
    // The three fields that may change are copied from the result, so comparing the encoded
    // records fails on a difference in any other field.
    before.CityTaxRate = after.CityTaxRate;
    before.StateTaxRate = after.StateTaxRate;
    before.ChangeMark = after.ChangeMark;
    EXPECT_EQ(after.Encode(), before.Encode());
  }
}

}  // namespace
}  // namespace hal::voma
