// VOMA driven headless: scripted keys over a scratch data directory with
// the program's own catalogue; the chain back to PENO is caught.
#include "programs/utilities/VOMA/voma_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/shared_common.h"
#include "lib/common/shared_common_codec.h"
#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/observed_keys.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"

namespace hal::voma {
namespace {

using customers::CustomerRecord;
namespace fixture = customers::testing;

// The scripted keys, each noting row 24 as the program asks for it.
struct Keys {
  // Row 24 is recorded at the moment the program asks for each key, so a message that is cleared
  // later can still be found by Saw. The callbacks hold a pointer to this object, which must stay
  // in place until the keys are used up.
  void Add(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) source.Key(key, [this] { row24.push_back(screen::RowText(24)); });
  }
  bool Saw(const std::string& text) const {
    return std::any_of(row24.begin(), row24.end(),
                       [&](const std::string& row) { return row.find(text) != std::string::npos; });
  }
  keyboard::ObservedKeys source;
  std::vector<std::string> row24;
};

// A typed answer ended with Enter; "" is Enter alone. A rate field is
// cleared first (Tab), a code field starts blank.
std::vector<std::string> Code(const std::string& text) {
  std::vector<std::string> k;
  for (char ch : text) k.emplace_back(1, ch);
  k.push_back(keys::kEnter);
  return k;
}
std::vector<std::string> Rate(const std::string& text) {
  std::vector<std::string> k = {keys::kTab};
  for (const std::string& key : Code(text)) k.push_back(key);
  return k;
}
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

CustomerRecord Taxed(const std::string& code, const std::string& billTo, float city, float state) {
  CustomerRecord c = fixture::Customer(code, billTo);
  c.CityTaxStatus = "E";
  c.StateTaxStatus = "E";
  c.CityTaxRate = city;
  c.StateTaxRate = state;
  c.ChangeMark = " ";
  return c;
}

// Records 2-7: a ship-to AAA01 of BBB before its bill-to, the bill-tos
// BBB, CCC and DDD, DDD's ship-to DDD01 (its code sorts after DDD) and a
// deleted ZZZ whose entry is still live.
const std::vector<CustomerRecord> kCustomers = {
    Taxed("AAA01", "BBB", 5, 6), Taxed("BBB", "", 5, 6),    Taxed("CCC", "", 7.2504f, 6),
    Taxed("DDD", "", 5, 6),      Taxed("DDD01", "DDD", 5, 6), Taxed("ZZZ", "*@*@*@", 5, 6)};

class VomaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    // Drops keys and recorded rows left from an earlier case. The object is assigned in place, so
    // the pointer handed over next stays valid.
    keys = Keys{};
    keyboard::SetKeySource(&keys.source);
    // With interception on, the chain to the next program arrives as a thrown TransferRequested,
    // which Run catches.
    transfer::InterceptForTests(true);
    // The suffix is what turns PENO into PENO0702 as the target and VOMA into VOMA0702 as the
    // caller code checked below.
    Common().ProgramSuffix = "0702";
    Common().CallerCode = "PENO0702";
    // The rate prompts start filled with these defaults, which is why Rate sends Tab before its
    // digits.
    Common().DefaultCityTaxRate = 5;
    Common().DefaultStateTaxRate = 6;
  }
  void TearDown() override {
    keyboard::SetKeySource(nullptr);
    transfer::InterceptForTests(false);
    files::CloseEveryFile();
  }
  void WriteFiles(const std::vector<CustomerRecord>& customers, int active) {
    // Files may still be open from an earlier case, so they are closed before their bytes are
    // replaced.
    files::CloseEveryFile();
    dir.Put("ARCUSTS.RND", fixture::CustomerFileBytes(customers, active));
    // ZZZ keeps a positive record number although its record carries the deletion code, so a walk
    // from the end has to look at the record itself to pass over it.
    dir.Put("ARINDEX.RND", fixture::IndexBytes({{"DDD01", 6}}, {{"AAA01", 2}, {"BBB", 3}, {"CCC", 4},
                                                                {"DDD", 5}, {"ZZZ", 7}}));
  }
  // The whole run after the rights check, to the chain.
  std::optional<transfer::TransferRequested> Run() {
    try {
      const std::string leaving = RunVoma(catalogue::OpenProgramCatalogue(
          std::string(HAL_PROGRAM_DIR) + "/VOMA0702", CatalogueSections()));
      // LeaveVoma never returns, so a normal run ends in the catch below. Exceptions of other
      // types go on to the test framework.
      LeaveVoma(leaving);
    } catch (const transfer::TransferRequested& t) {
      return t;
    }
    return std::nullopt;
  }
  // Closes the files before reading, then decodes from byte 350 to skip the header. Seven records
  // make 2450 bytes, which gives six customers, index 0 being record 2.
  std::vector<CustomerRecord> Customers() {
    files::CloseEveryFile();
    const std::string file = dir.Contents("ARCUSTS.RND");
    std::vector<CustomerRecord> all;
    for (size_t at = 350; at + 350 <= file.size(); at += 350)
      all.push_back(CustomerRecord::Decode(std::string_view(file).substr(at, 350)));
    return all;
  }
  fixture::CustomerDataDirectory dir;
  Keys keys;
};

// In the second case Enter accepts CCC as the last code, and 7.25 matches its stored 7.2504. The
// arrow then leaves the new city rate empty, so only the state rate moves, from 6 to 8.5. In the
// third case BBB holds city rate 5, not 7.25, and keeps it, while CCC goes to 9; both hold state
// rate 6 and go to 4. In the fourth, each space dismisses a refusal before the next code is typed.
TEST_F(VomaTest, ChangesTheRangeTheSixPromptsGiveAndReturnsToPeno) {
  const struct {
    const char* what;
    std::vector<std::string> keys;
    const char* first;
    const char* last;
    std::vector<float> city, state;  // records 2-7 afterwards
    const char* refusal;             // a text row 24 showed, or ""
  } cases[] = {
      {"blank codes: the first and the last live bill-to; old rates 0",
       Join({Code(""), Code(""), Rate("0"), Rate("7.5"), Rate("0"), Rate("8.5"), {"Y"}}),
       "BBB   ", "DDD   ", {5, 7.5f, 7.5f, 7.5f, 5, 5}, {6, 8.5f, 8.5f, 8.5f, 6, 6}, ""},
      {"the last code starts as the first; an old rate at 3 decimals; a new rate passed with the arrow",
       Join({Code("CCC"), Code(""), Rate("7.25"), {keys::kDown}, Rate("0"), Rate("8.5"), {"Y"}}),
       "CCC   ", "CCC   ", {5, 5, 7.2504f, 5, 5, 5}, {6, 6, 8.5f, 6, 6, 6}, ""},
      {"a given old rate changes only the customers that hold it",
       Join({Code(""), Code("CCC"), Rate("7.25"), Rate("9"), Rate("6"), Rate("4"), {"Y"}}),
       "BBB   ", "CCC   ", {5, 5, 9, 5, 5, 5}, {6, 4, 4, 6, 6, 6}, ""},
      {"a last code below the first is refused, a ship-to too",
       Join({Code("CCC"), {keys::kTab}, Code("BBB"), {" "}, Code("DDD01"), {" "}, Code("DDD"), Rate("0"),
             Rate("1"), Rate("0"), Rate("2"), {"Y"}}),
       "CCC   ", "DDD   ", {5, 5, 1, 1, 5, 5}, {6, 6, 2, 2, 6, 6}, "This is not a bill to customer."},
      {"Escape leaves without writing", Join({Code("BBB"), {keys::kEsc}}), "BBB   ", "",
       {5, 5, 7.2504f, 5, 5, 5}, {6, 6, 6, 6, 6, 6}, ""},
      {"an answer other than Y goes back to field 1 and keeps the parameters",
       Join({Code(""), Code(""), Rate("0"), Rate("1"), Rate("0"), Rate("2"), {"N"}, {keys::kEsc}}),
       "BBB   ", "DDD   ", {5, 5, 7.2504f, 5, 5, 5}, {6, 6, 6, 6, 6, 6}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework calls SetUp once per test, not once per case, so it is repeated here to give
    // each row a fresh screen, key script and shared values.
    SetUp();
    WriteFiles(kCustomers, 4);
    keys.Add(c.keys);
    const auto t = Run();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->program, "PENO0702");
    // The caller code travels in the shared block passed along with the chain, so it is read from
    // there and not from Common().
    EXPECT_EQ(DecodeSharedCommon(t->block).CallerCode, "VOMA0702");
    EXPECT_NE(screen::RowText(24).find("Returning to accounts receivable utilities menu. Please wait ..."),
              std::string::npos);
    // The parameters outlive the run because they sit in static state until the next RunVoma.
    // Codes come back padded to six characters; the last one stays empty when Escape ends its
    // prompt.
    EXPECT_EQ(LastChange().firstBillTo, c.first);
    EXPECT_EQ(LastChange().lastBillTo, c.last);
    if (*c.refusal) {
      EXPECT_TRUE(keys.Saw(c.refusal));
    }
    const std::vector<CustomerRecord> after = Customers();
    ASSERT_EQ(after.size(), 6u);
    for (size_t i = 0; i < after.size(); ++i) {
      SCOPED_TRACE(after[i].ShipToCode);
      EXPECT_EQ(after[i].CityTaxRate, c.city[i]);
      EXPECT_EQ(after[i].StateTaxRate, c.state[i]);
    }
  }
}

// The index entries of BBB, CCC, DDD and ZZZ are live but their records are deleted, which leaves
// two ship-tos that a blank code may not settle on. The space dismisses the refusal and Escape
// then leaves.
TEST_F(VomaTest, AnIndexWithoutALiveBillToRefusesTheBlankCodes) {
  WriteFiles({Taxed("AAA01", "BBB", 5, 6), Taxed("BBB", "*@*@*@", 5, 6), Taxed("CCC", "*@*@*@", 5, 6),
              Taxed("DDD", "*@*@*@", 5, 6), Taxed("DDD01", "DDD", 5, 6), Taxed("ZZZ", "*@*@*@", 5, 6)},
             2);
  keys.Add(Join({Code(""), {" "}, {keys::kEsc}}));
  const auto t = Run();
  ASSERT_TRUE(t);
  EXPECT_TRUE(keys.Saw("This is not a bill to customer."));
  // Still empty, because the code is stored only when the prompt ends with something other than
  // Escape.
  EXPECT_EQ(LastChange().firstBillTo, "");
}

TEST_F(VomaTest, AnEmptyCustomerFileSaysSoAndReturnsToPeno) {
  WriteFiles({}, 0);
  // One space is the whole script: the run waits for it under the message and returns before
  // drawing any prompt.
  keys.Add({" "});
  const auto t = Run();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->program, "PENO0702");
  EXPECT_TRUE(keys.Saw("The customer file is empty."));
  EXPECT_EQ(DecodeSharedCommon(t->block).CallerCode, "VOMA0702");
}

}  // namespace
}  // namespace hal::voma
