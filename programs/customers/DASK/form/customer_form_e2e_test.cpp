// The customer form in a real terminal: a bill-to and two ship-tos added
// through the module menu and DASK, then found again after leaving DASK and
// starting it anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <fstream>
#include <sstream>

#include "platform/core/bytes.h"
#include "lib/records/customers/customer_record.h"
#include "tools/e2e/installation.h"
#include "tools/e2e/tmux_session.h"

namespace hal::customers {
namespace {

namespace fs = std::filesystem;


// An installation with the code tables DASK needs.
class Installation : public e2e::Installation {
 public:
  Installation() : e2e::Installation({"HALDOREN", "MENU0702", "DASK0702"}) {
    PutCodeTablesForDask();
  }
};

class FormEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<e2e::TmuxSession>(inst_.HaldorenCommand(), inst_.path(""), inst_.Environment());
  }
  e2e::TmuxSession& s() { return *session_; }
  void Expect(const std::string& text) { ASSERT_TRUE(s().WaitFor(text)) << s().ScreenText(); }
  // `text` shown on `row` from `column`: centred texts whose span minus
  // length is odd stand on the column rounded to the even neighbour.
  void ExpectAt(const std::string& text, int row, int column) {
    Expect(text);
    const std::vector<std::string> screen = s().Screen();
    ASSERT_GE(screen.size(), static_cast<size_t>(row)) << s().ScreenText();
    EXPECT_EQ(screen[static_cast<size_t>(row) - 1].find(text), static_cast<size_t>(column) - 1)
        << text << "\n" << s().ScreenText();
  }

  // At the ship-to prompt: the bill-to code offered as default is erased and
  // `code` typed.
  void ShipToCode(const std::string& code) {
    Expect("Enter ship to code:");
    for (int i = 0; i < 4; ++i) s().SendKeys("BSpace");
    s().TypeText(code);
    s().SendKeys("Enter");
  }
  // In the form of a new customer: the name typed, then saved.
  void NameAndSave(const std::string& name) {
    s().TypeText(name);
    s().SendKeys("Escape");
    ExpectAt("Are the entries correct", 24, 24);  // (68 - 23) / 2 + 1 = 23.5
    s().TypeText("y");
    ExpectAt("Are you sure you want to save the changes", 24, 14);  // 14.5
    s().TypeText("y");
    Expect("Enter bill to code:");
  }

  Installation inst_;
  std::unique_ptr<e2e::TmuxSession> session_;
};

TEST_F(FormEndToEnd, BillToAndTwoShipTosAddedAreFoundAfterReenteringDask) {
  Expect("Customer file maintenance");
  s().TypeText("1");
  Expect("A customer 'CASH' has been set up.");
  s().TypeText(" ");

  Expect("Enter bill to code:");
  s().TypeText("acme");
  s().SendKeys("Enter");
  ExpectAt("Bill to code not on file, do you wish to add it", 24, 12);  // 12.5
  s().TypeText("y");
  Expect("Customer Name");
  // Down the form to the first field with a help line: (79 - 28) / 2 + 1
  // = 26.5 puts it in column 26 of row 24.
  for (int i = 0; i < 12 && s().Screen()[23].find("Use <f3> and <f4> to scroll.") == std::string::npos; ++i) {
    s().SendKeys("Enter");
    s().WaitFor("Use <f3> and <f4> to scroll.", std::chrono::milliseconds(300));
  }
  ExpectAt("Use <f3> and <f4> to scroll.", 24, 26);
  s().SendKeys("Home");
  NameAndSave("Acme Tools");
  for (const char* shipTo : {"acme02", "acme01"}) {
    s().TypeText("acme");
    s().SendKeys("Enter");
    ShipToCode(shipTo);
    Expect("Ship to code not on file, do you wish to add it");
    s().TypeText("y");
    NameAndSave(std::string("Depot ") + shipTo);
  }
  s().SendKeys("Escape");
  Expect("Customer file maintenance");

  // DASK anew: each customer is found and shown under its bill-to.
  s().TypeText("1");
  const struct {
    const char* shipTo;
    const char* name;
  } found[] = {{"acme01", "Depot acme01"}, {"acme02", "Depot acme02"}, {"", "Acme Tools"}};
  for (const auto& f : found) {
    Expect("Enter bill to code:");
    s().TypeText("acme");
    s().SendKeys("Enter");
    if (*f.shipTo) {
      ShipToCode(f.shipTo);
    } else {
      Expect("Enter ship to code:");
      s().SendKeys("Enter");  // the bill-to itself
    }
    Expect(f.name);
    Expect("Do you wish to");
    {
      // The numbered choice window of three options counts 8 rows with its
      // separator row, so asked for at row 0 its top frame is on row 15 and
      // its title on row 16.
      const std::vector<std::string> screen = s().Screen();
      size_t titleRow = 0;
      while (titleRow < screen.size() && screen[titleRow].find("Do you wish to") == std::string::npos) ++titleRow;
      EXPECT_EQ(titleRow + 1, 16u) << s().ScreenText();
    }
    EXPECT_NE(s().Screen()[0].find("ACME"), std::string::npos) << s().ScreenText();
    s().TypeText("3");  // no change
  }
  Expect("Enter bill to code:");
  s().SendKeys("Escape");
  Expect("Customer file maintenance");
  s().SendKeys("Escape");
  EXPECT_TRUE(s().WaitForExit());

  // CASH, HOUSE, then ACME, ACME02 and ACME01 in the order added; the
  // chain in code order.
  const std::string file = inst_.Data("ARCUSTS.RND");
  ASSERT_EQ(file.size(), 6u * 350);
  auto record = [&](int n) {
    return CustomerRecord::Decode(std::string_view(file).substr(static_cast<size_t>(n - 1) * 350, 350));
  };
  EXPECT_EQ(record(4).ShipToCode, "ACME  ");
  EXPECT_EQ(record(4).ShipToLink, 6);
  EXPECT_EQ(record(6).ShipToCode, "ACME01");
  EXPECT_EQ(record(6).ShipToLink, 5);
  EXPECT_EQ(record(5).ShipToCode, "ACME02");
  EXPECT_EQ(record(5).BillToCode, "ACME  ");
  EXPECT_EQ(record(5).ShipToLink, 0);
  const CustomerFileHeader h = CustomerFileHeader::Decode(file.substr(0, 350));
  EXPECT_EQ(h.RecordCount, 5);
  EXPECT_EQ(h.ActiveCount, 5);
}

}  // namespace
}  // namespace hal::customers
