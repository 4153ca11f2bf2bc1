// PENO's two adjustments in a real terminal: from HALDOREN through MENU
// into PENO, VOMA changing the rates of every bill-to and back to PENO;
// then TANE adjusting one invoice, back to PENO and to MENU; then the
// bytes of ARCUSTS, ARPROF06 and ARSALE97.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/sales_history/sales_history.h"
#include "lib/sysparam/sysparam_writer.h"
#include "programs/utilities/TANE/tane_test_records.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::tane {
namespace {

using customers::CustomerRecord;
using e2e::TmuxSession;

// Fiscal year 1 is 1997 by calendar months: 970615 lies in period 6.
std::string Sysparam() {
  // The fiscal year decides which slot of the sales history the adjusted invoice falls in, so the
  // dates and slots used below depend on it.
  sysparam::SysparamSetup setup = sysparam::StandaloneSetup();
  setup.FiscalYears[0] = sysparam::CalendarFiscalYear(1997);
  std::string file;
  for (const std::string& record : sysparam::EncodeSysparam(setup)) file += record;
  return file;
}

// Serves both as the data put in and as the base of the data expected, so the two differ only in
// the fields the test changes afterwards. ACME01 is billed to ACME, so it lies in the range from
// ACME to BETA through its bill-to.
std::vector<CustomerRecord> Customers() {
  std::vector<CustomerRecord> all = {customers::testing::Customer("ACME"), customers::testing::Customer("ACME01", "ACME"),
                                     customers::testing::Customer("BETA")};
  for (CustomerRecord& c : all) {
    c.CityTaxStatus = c.StateTaxStatus = "E";
    c.CityTaxRate = 5;
    c.StateTaxRate = 6;
    c.ChangeMark = " ";
  }
  // Record 2 is where History() stands in ARSALE97, straight after the header.
  all[0].SalesHistoryRec1 = 2;
  return all;
}

records::SalesHistoryRecord History() {
  records::SalesHistoryRecord h;
  h.ShipToCode = h.BillToCode = "ACME  ";
  // Slot 6 is the period of the invoice date 970610, so it is the one that must move.
  h.SlotSales[6] = 1000;
  h.SlotCost[6] = 500;
  return h;
}

// Keys go out only once the expected text is on the screen; sent earlier, they could be taken by
// the program before.
bool Step(TmuxSession& s, const std::string& text) { return s.WaitFor(text); }

TEST(AdjustmentsEndToEnd, TaxRatesThenAnInvoiceFromPeno) {
  e2e::Installation inst({"HALDOREN", "MENU0702", "PENO0702", "VOMA0702", "TANE0702"},
                         "CompanyName = End-to-end Trading\n");
  inst.Put("SYSPARAM.RND", Sysparam());
  inst.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(Customers(), 3));
  // The numbers are record numbers in ARCUSTS, whose customers begin at record 2, in the order of
  // Customers().
  inst.Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"ACME", 2}, {"ACME01", 3}, {"BETA", 4}}));
  // The total of 110 less 5, 2 and 3 leaves sales of 100, the 100.00 awaited on the screen below;
  // the cost is 50.
  const records::ProfitRecord invoice = testing::Invoice("ACME  ", "   123", "970610", 110, 5, 2, 3, 50);
  // Kept in a variable because the header must be found again unchanged after the adjustment.
  const std::string profitHeader = testing::Header(106, 1);
  inst.Put("ARPROF06.RND", profitHeader + invoice.Encode());
  const std::string salesHeader = testing::Header(220, 1);
  inst.Put("ARSALE97.RND", salesHeader + History().Encode());
  {
    // The session lives in a block of its own, so it has ended before the data files are read and
    // compared.
    TmuxSession s(inst.HaldorenCommand(), inst.path(""), inst.Environment());
    ASSERT_TRUE(Step(s, "Receivables file utilities")) << s.ScreenText();
    s.TypeText("A");
    ASSERT_TRUE(Step(s, "Accounts Receivable Utilities Menu")) << s.ScreenText();
    s.TypeText("5");
    ASSERT_TRUE(Step(s, "Change Customer Default Tax Rates")) << s.ScreenText();
    // Blank first and last codes: every bill-to; old rates 0: any rate.
    s.SendKeys("Enter");
    ASSERT_TRUE(Step(s, "Start with bill to 'ACME'.")) << s.ScreenText();
    s.SendKeys("Enter");
    ASSERT_TRUE(Step(s, "Stop with bill to 'BETA'.")) << s.ScreenText();
    // Old rate, then new rate, for each of the two taxes. Tab clears the shown value before the
    // new one is typed.
    for (const char* rate : {"0", "7.5", "0", "8.5"}) {
      s.SendKeys("Tab");
      s.TypeText(rate);
      s.SendKeys("Enter");
    }
    ASSERT_TRUE(Step(s, "Are the above correct")) << s.ScreenText();
    s.TypeText("Y");
    ASSERT_TRUE(Step(s, "Accounts Receivable Utilities Menu")) << s.ScreenText();

    s.TypeText("8");
    ASSERT_TRUE(Step(s, "Adjust Margin Report Figures")) << s.ScreenText();
    ASSERT_TRUE(Step(s, "Enter bill to code")) << s.ScreenText();
    s.TypeText("ACME");
    s.SendKeys("Enter");
    ASSERT_TRUE(Step(s, "Enter invoice number:")) << s.ScreenText();
    s.TypeText("123");
    s.SendKeys("Enter");
    ASSERT_TRUE(Step(s, "Enter invoice date:")) << s.ScreenText();
    s.SendKeys("Tab");
    // No Enter follows: the six digits fill the field, which then ends by itself.
    s.TypeText("970610");
    ASSERT_TRUE(Step(s, "    100.00")) << s.ScreenText();
    // Cost 60, sales 90; the rest as stored.
    s.SendKeys("Tab");
    s.TypeText("60");
    s.SendKeys("Enter");
    // Three times Enter keeps the 5, 2 and 3 as stored, which leads on to the sales field.
    for (int i = 0; i < 3; ++i) s.SendKeys("Enter");
    s.SendKeys("Tab");
    s.TypeText("90");
    s.SendKeys("Enter");
    ASSERT_TRUE(Step(s, "Are the above correct")) << s.ScreenText();
    s.TypeText("Y");
    ASSERT_TRUE(Step(s, "Enter bill to code")) << s.ScreenText();
    // After the adjustment the program asks for the next bill-to; Escape there goes back to PENO,
    // and a second one to MENU.
    s.SendKeys("Escape");
    ASSERT_TRUE(Step(s, "Accounts Receivable Utilities Menu")) << s.ScreenText();
    s.SendKeys("Escape");
    ASSERT_TRUE(Step(s, "Receivables file utilities")) << s.ScreenText();
  }
  // Every customer of the range has the new rates and is marked changed.
  std::vector<CustomerRecord> expected = Customers();
  for (CustomerRecord& c : expected) {
    // 7.5 and 8.5 are exact as floats, so the files can be compared byte for byte.
    c.CityTaxRate = 7.5f;
    c.StateTaxRate = 8.5f;
    c.ChangeMark = "@";
  }
  EXPECT_EQ(inst.Data("ARCUSTS.RND"), customers::testing::CustomerFileBytes(expected, 3));
  records::ProfitRecord adjusted = invoice;
  adjusted.Cost = 60;
  // New sales of 90 plus the unchanged 5, 2 and 3.
  adjusted.InvoiceTotal = 100;
  EXPECT_EQ(inst.Data("ARPROF06.RND"), profitHeader + adjusted.Encode());
  records::SalesHistoryRecord history = History();
  // The history moves by the difference, not to the new figures: sales 1000 + (90 - 100) = 990,
  // cost 500 + (60 - 50) = 510.
  history.SlotSales[6] = 990;
  history.SlotCost[6] = 510;
  EXPECT_EQ(inst.Data("ARSALE97.RND"), salesHeader + history.Encode());
  const std::string record = e2e::Installation::ReadFile(inst.dir() / "record.txt");
  // The screens do not show who called a program, so the caller's code is looked for in the record
  // the run leaves behind.
  EXPECT_NE(record.find("CallerCode=PENO0702"), std::string::npos);
}

}  // namespace
}  // namespace hal::tane
