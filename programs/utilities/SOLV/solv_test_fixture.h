// SOLV driven headless: a scratch data directory with SYSPARAM's
// divisions, the customer index and file, ARSPCUST, and the program's own
// catalogue; scripted keys that note the screen as the program asks for
// each; the chain at the end caught.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/data_file_names.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/sysparam/sysparam_writer.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/keyboard/observed_keys.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"
#include "programs/utilities/SOLV/solv_program.h"
#include "tools/datagen/special_prices.h"

namespace hal::solv::testing {

namespace fixture = customers::testing;
using records::SpecialPriceRecord;

// The scripted keys, each noting the screen's rows as the program asks for it.
struct Keys {
  // Each key carries a callback that copies rows 1 to 25 when the program asks for that key, so a
  // noted screen is the one the key answers. What is drawn after the last key is therefore never
  // noted. The callbacks hold this object's address, so it must not move once keys are added.
  void Add(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
      source.Key(key, [this] {
        std::vector<std::string> rows;
        for (int r = 1; r <= 25; ++r) rows.push_back(screen::RowText(r));
        screens.push_back(std::move(rows));
      });
  }
  // Looks in one row at a time, so a text that runs over from one row to the next is not found.
  bool Saw(const std::string& text) const {
    return std::any_of(screens.begin(), screens.end(), [&](const std::vector<std::string>& rows) {
      return std::any_of(rows.begin(), rows.end(),
                         [&](const std::string& row) { return row.find(text) != std::string::npos; });
    });
  }
  // Whether `text` stood on `row` at some key.
  bool SawOnRow(int row, const std::string& text) const {
    return std::any_of(screens.begin(), screens.end(), [&](const std::vector<std::string>& rows) {
      // Rows count from 1 and the vector from 0: row 24 is index 23. The index is not checked, so
      // `row` must be 1 to 25.
      return rows[static_cast<size_t>(row - 1)].find(text) != std::string::npos;
    });
  }
  keyboard::ObservedKeys source;
  std::vector<std::vector<std::string>> screens;
};

// A typed answer ended with Enter, the field cleared first (Tab); "" is
// Enter alone, which takes what the field shows.
inline std::vector<std::string> Code(const std::string& text) {
  // Code("AB") gives Tab, A, B, Enter; Code("") gives Enter alone. The Tab is left out there
  // because clearing the field would lose the shown value that Enter is meant to take.
  std::vector<std::string> k;
  if (!text.empty()) k.push_back(keys::kTab);
  for (char ch : text) k.emplace_back(1, ch);
  k.push_back(keys::kEnter);
  return k;
}
inline std::vector<std::string> Number(const std::string& text) { return Code(text); }
// A one-character field, which ends when filled.
inline std::vector<std::string> Letter(const std::string& letter) { return {letter}; }
// Keeps the order of the parts, so the result reads as one script for Run.
inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Pads the codes, product line and product bounds to their full widths, because the selection
// compares them as text. Division and profit centre are stored as given, so pass both characters.
inline SpecialPriceRecord Price(const std::string& shipTo, const std::string& billTo, const std::string& division,
                                const std::string& centre, const std::string& line, double price,
                                const std::string& from = "A", const std::string& to = "B") {
  SpecialPriceRecord r;
  r.ShipToCode = Fit(shipTo, 6);
  r.BillToCode = Fit(billTo, 6);
  r.DivisionCode = division;
  r.ProfitCentreCode = centre;
  r.ProductLine = Fit(line, 3);
  r.ProductFrom = Fit(from, 12);
  r.ProductTo = Fit(to, 12);
  r.SpecialPrice = price;
  // A filler that can be recognised: a write that loses these bytes shows when whole files are
  // compared.
  r.OtherBytes = "other bytes";
  return r;
}

// Every live row of division 01, raised by 1.
inline PriceSelection All() {
  // Profit centre, products and product line keep their defaults, which select every one, and
  // rounding stays at 2 digits. The bill-to range is plain text order, so a code that sorts above
  // ZZZZZZ would fall outside it.
  PriceSelection s;
  s.firstBillTo = "      ";
  s.lastBillTo = "ZZZZZZ";
  s.division = "01";
  s.mode = ChangeMode::kFixedAmount;
  s.amount = 1;
  return s;
}

inline sysparam::DivisionRecord Division(const std::string& code, const std::string& centre) {
  return {code, "Division " + code, 0, 0, centre, "Centre " + centre};
}

// Keyboard source, transfer interception and Common() are shared by the whole process, so SetUp
// sets them anew for each test and TearDown takes back the first two. A test writes its files
// first, then calls Run, then looks at Prices or the noted screens.
class SolvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    keys = std::make_unique<Keys>();
    // The keyboard gets a plain pointer into `keys`, so TearDown must take it back before `keys`
    // is destroyed.
    keyboard::SetKeySource(&keys->source);
    transfer::InterceptForTests(true);
    Common().ProgramSuffix = "0702";
    Common().CallerCode = "MENU0702";
    Common().CurrentDivision = "01";
    Common().UserLevel = "9";
  }
  void TearDown() override {
    keyboard::SetKeySource(nullptr);
    transfer::InterceptForTests(false);
    // Files are closed while `dir` still exists, since the fixture's members are destroyed only
    // after TearDown.
    files::CloseEveryFile();
  }
  void WriteDivisions(const std::vector<sysparam::DivisionRecord>& divisions) {
    sysparam::SysparamSetup setup = sysparam::StandaloneSetup();
    setup.Divisions = divisions;
    sysparam::WriteSysparam(DataFileName("SYSPARAM"), setup);
  }
  // The index entries are written as given and not derived from the customers, so a test must make
  // their record numbers fit the records itself.
  void WriteCustomers(const std::vector<customers::CustomerRecord>& customers, int active,
                      const std::vector<fixture::Entry>& overflow, const std::vector<fixture::Entry>& main) {
    dir.Put("ARCUSTS.RND", fixture::CustomerFileBytes(customers, active));
    dir.Put("ARINDEX.RND", fixture::IndexBytes(overflow, main));
  }
  // The whole run after the rights check, to the chain.
  std::optional<transfer::TransferRequested> Run(const std::vector<std::string>& script) {
    keys->Add(script);
    // With transfers intercepted, the chain arrives here as an exception and becomes the result. A
    // script that is too short fails the test and shows rows 23 and 24, to tell where the program
    // was still asking.
    try {
      LeaveSolv(RunSolv(catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/SOLV0702",
                                                        CatalogueSections())));
    } catch (const transfer::TransferRequested& t) {
      return t;
    } catch (const keyboard::ScriptExhausted&) {
      ADD_FAILURE() << "the program asked for more keys than the script holds; row 24: "
                    << screen::RowText(24) << "; row 23: " << screen::RowText(23);
    }
    // Reached when the script ran out, and also when LeaveSolv returned without a transfer; the
    // second case adds no failure, so a test must check the result.
    return std::nullopt;
  }
  std::vector<double> Prices() {
    files::CloseEveryFile();
    const std::string file = dir.Contents("ARSPCUST.RND");
    std::vector<double> prices;
    // Starts at 70 to pass over the header record, and leaves out an incomplete record at the end:
    // 210 bytes give the two prices at 70 and 140.
    for (size_t at = 70; at + 70 <= file.size(); at += 70)
      prices.push_back(SpecialPriceRecord::Decode(std::string_view(file).substr(at, 70)).SpecialPrice);
    return prices;
  }
  fixture::CustomerDataDirectory dir;
  std::unique_ptr<Keys> keys;
};

}  // namespace hal::solv::testing
