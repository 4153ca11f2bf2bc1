// Test fixture of the customer form: the program's form sections and
// messages in a catalogue held in memory, the code tables, a blank screen,
// and a scratch data directory with the customer files.
#pragma once

#include <deque>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "lib/catalogue/byte_source.h"
#include "lib/catalogue/catalogue.h"
#include "lib/catalogue/catalogue_test_lines.h"
#include "lib/errors/error_handler.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/observed_keys.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "programs/customers/DASK/form/customer_form.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"

namespace hal::customers::testing {

namespace k = hal::keys;

// The program's own catalogue (messages and form sections) behind an image.
inline catalogue::Catalogue FormCatalogue() {
  std::ifstream in(std::string(HAL_SOURCE_DIR) + "/catalogues/DASK0702.cat", std::ios::binary);
  std::ostringstream lines;
  lines << in.rdbuf();
  std::string file = catalogue::test_lines::MzImage(512) + lines.str();
  return catalogue::Catalogue(std::make_unique<catalogue::BytesSource>(file), "DASK0702.EXE");
}

// Terms 1-3, types 1-2, representatives ABC, HOU, ZED.
inline CustomerCodeTables TestTables() {
  CustomerCodeTables t;
  t.terms = {"", "1 Net 30 days  ", "2 Net 60 days  ", "3 C.O.D.       "};
  t.types = {"", "1 Retail       ", "2 Wholesale    "};
  t.salesreps = {"", "ABCAnne Baker               ", "HOUHouse account            ",
                 "ZEDZoe Edwards              "};
  return t;
}

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    keyboard::ScriptKeys({});
    const catalogue::Catalogue cat = FormCatalogue();
    form.layout = LoadCustomerFormLayout(cat);
    form.tables = TestTables();
    form.messages = cat.Texts("MESS");
    form.formMessages = cat.Texts("DFMS");
    form.billToTitleColumn = 10;
    form.shipToTitleColumn = 30;
  }

  // Runs `step` with `keys` scripted; every key must be used.
  template <typename F>
  auto WithKeys(const std::vector<std::string>& keys, F&& step) {
    keyboard::ScriptKeys(keys);
    auto result = step();
    EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u) << "keys left over";
    return result;
  }

  CustomerDataDirectory dir;  // before the form: the block is reset first
  CustomerForm form;
};

using keyboard::ObservedKeys;

// Keys that type `text` and then `end` (Enter by default).
inline std::vector<std::string> Typed(const std::string& text, const std::string& end = "\r") {
  std::vector<std::string> keys;
  for (char c : text) keys.push_back(std::string(1, c));
  keys.push_back(end);
  return keys;
}

inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace hal::customers::testing
