// The distribution grid on a real terminal: one character typed into an
// amount cell sends only the changed cell and the cursor.
#include <gtest/gtest.h>

#include <thread>

#include "lib/input/recording_terminal_test_support.h"
#include "programs/posting/HIXE/grid/grid_test_fixture.h"

namespace hal::hixe::grid {
namespace {

class GridTerminal : public hal::testing::RecordingTerminal {
 protected:
  void SetUp() override {
    RecordingTerminal::SetUp();
    errors::ResetForTests();
    Common().DataDrive = "C";
    Common().DataPath = "";
    Common().WaitSeconds = 60;
    Common().GlAccountLength = 6;
    Common().CurrentDivision = "02";
    datagen::LedgerFixture f;
    f.customers = {datagen::PostingCustomer("ACME")};
    f.chains.emplace_back();
    datagen::WriteCustomersAndLedger(f);
    datagen::GeneralLedgerSet set = datagen::SmallGeneralLedger();
    set.cityTax.clear();
    datagen::WriteGeneralLedger(set);
  }
  customers::testing::CustomerDataDirectory dir;
};

TEST_F(GridTerminal, OneCharacterTypedIntoAnAmountSendsOnlyAFewBytes) {
  if (!started_) GTEST_SKIP() << "curses cannot drive a pseudo-terminal here";
  bool posted = true;
  std::thread grid([&] {
    testing::HixeFiles opened("0003");
    const catalogue::Catalogue& cat =
        catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/HIXE0702", CatalogueSections());
    const Messages messages = cat.Texts("MESS");
    PostingHandOff h;
    h.PostCustomerCode = "ACME  ";
    h.PostCustomerRecord = 2;
    h.EntryMode = "P";
    h.PostAmount = 250;
    h.ArControlAccount = "110000";
    posted = DistributionGrid({cat, opened.Files(), messages, "  2005", "Deposit"}, h);
    opened.work->CloseAndDelete();
  });
  Drain();  // the grid drawn
  Type("400100\r\r");
  Drain();  // the amount cell with its hint
  Type("7");
  const std::string sent = Drain();
  Type("\r\x1b");
  Drain();  // "Must equal to invoice amount, correct it"
  Type("N");
  grid.join();

  RecordProperty("grid_amount_typed_character_bytes", static_cast<int>(sent.size()));
  EXPECT_NE(sent.find('7'), std::string::npos) << "the typed digit";
  EXPECT_LT(sent.size(), 100u) << "only the changed cell and the cursor are sent";
  EXPECT_FALSE(posted);
}

}  // namespace
}  // namespace hal::hixe::grid
