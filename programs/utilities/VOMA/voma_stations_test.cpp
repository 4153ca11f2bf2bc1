// VOMA beside another station: the rates rewritten by VOMA in another
// process while a customer is open in DASK's form here, then saved.
#include <gtest/gtest.h>

#include "lib/common/texts.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "platform/core/bytes.h"
#include "platform/files/files_test_support.h"
#include "programs/customers/DASK/form/customer_choice.h"
#include "programs/customers/DASK/form/customer_fields.h"
#include "programs/customers/DASK/form/form_test_fixture.h"
#include "programs/utilities/VOMA/tax_rates.h"

namespace hal::voma {
namespace {

using customers::CustomerRecord;
using customers::testing::Join;
using customers::testing::Typed;
namespace k = hal::keys;

class VomaBesideDaskTest : public customers::testing::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    std::vector<CustomerRecord> all = {customers::testing::Customer("ACME"), customers::testing::Customer("BETA")};
    for (CustomerRecord& c : all) {
      c.CityTaxStatus = c.StateTaxStatus = "E";
      c.CityTaxRate = 5;
      c.StateTaxRate = 6;
      c.TypeCode = c.TermCode = 1;
      c.SalesrepCode = "ABC";
    }
    // The base fixture may hold its own files open, so they are closed before these two replace
    // them.
    files::CloseEveryFile();
    dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(all, 2));
    dir.Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"ACME", 2}, {"BETA", 3}}));
    customers::OpenCustomerIndex();
    customers::OpenCustomerFile();
  }
  // Closes every file as a side effect, so code that needs the customer files afterwards must open
  // them again. Record 1 is the header; ACME is 2 and BETA is 3.
  CustomerRecord Record(int n) {
    files::CloseEveryFile();
    return CustomerRecord::Decode(dir.Contents("ARCUSTS.RND").substr(static_cast<size_t>(n - 1) * 350, 350));
  }
};

TEST_F(VomaBesideDaskTest, BothTheNewRatesAndTheFormsChangeAreKept) {
  // Read before the other process runs, so the form starts from the old rates 5 and 6 and must not
  // write them back.
  const CustomerRecord acme = customers::ReadCustomer(2);
  keyboard::ObservedKeys keys;
  // Update; while the form is open, VOMA changes every rate of ACME to BETA.
  keys.Key("1");
  // The action runs when the form asks for this key, by which time it has loaded the old record.
  // Waiting for the child here finishes the rewrite before any typing goes on.
  keys.Key(k::kTab, [] {
    files::testing::Child voma([](files::testing::Child&) {
      // The child closes what was open and opens the files itself, so it works as a separate
      // station would.
      files::CloseEveryFile();
      customers::OpenCustomerIndex();
      customers::OpenCustomerFile();
      ChangeTaxRates({"ACME  ", "BETA  ", 0, 0, 7.5f, 8.5f}, [](const std::string&) {});
    });
    EXPECT_EQ(voma.Wait(), 0);
  });
  keys.Keys(Join({Typed("Acme Renamed", k::kEsc), {"Y", "Y"}}));
  keyboard::SetKeySource(&keys);
  customers::WorkOnCustomerOnFile(form, acme, 2);
  keyboard::SetKeySource(nullptr);
  // No keys left proves that the script ran to its end, the Tab with the child process included.
  EXPECT_EQ(keys.Left(), 0u);
  const CustomerRecord saved = Record(2);
  EXPECT_EQ(saved.CustomerName, Fit("Acme Renamed", 30));
  EXPECT_EQ(saved.CityTaxRate, 7.5f);
  EXPECT_EQ(saved.StateTaxRate, 8.5f);
  EXPECT_EQ(Record(3).CityTaxRate, 7.5f);
}

// Three states are merged: the values loaded at first, the user's edits and the record as it
// stands now. The user moved the city rate from 5 to 3, so 3 wins over 7.5. The state rate and zip
// code were not touched in the form, so the newer values are taken.
TEST_F(VomaBesideDaskTest, ARateTheUserChangedIsTheUsers) {
  customers::WorkingValues loaded, edited;
  customers::LoadCustomerFields(customers::ReadCustomer(2), loaded);
  edited = loaded;
  edited["CustomerName"] = Fit("Typed here", 30);
  // Working values are strings, so a rate goes in as the four bytes of a single.
  edited["CityTaxRate"] = bytes::MkS(3);
  CustomerRecord meanwhile = customers::ReadCustomer(2);
  meanwhile.CityTaxRate = 7.5f;
  meanwhile.StateTaxRate = 8.5f;
  meanwhile.ZipCode = "B3H 1A1";
  customers::TakeFieldsChangedElsewhere(meanwhile, loaded, edited);
  const CustomerRecord written = customers::StoreCustomerFields(edited);
  EXPECT_EQ(written.CustomerName, Fit("Typed here", 30));
  EXPECT_EQ(written.CityTaxRate, 3);
  EXPECT_EQ(written.StateTaxRate, 8.5f);
  EXPECT_EQ(written.ZipCode, Fit("B3H 1A1", 14));
}

}  // namespace
}  // namespace hal::voma
