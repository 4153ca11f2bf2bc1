// The deposit-bank dialog over a general ledger of its own: the picks, the
// bank choice, the currency question and the converted amount.
#include "programs/posting/HIXE/deposit_bank.h"

#include <gtest/gtest.h>


#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/lookup/lookup_test_fixture.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/general_ledger/gl_records.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "tools/datagen/datagen.h"

namespace hal::hixe {
namespace {

using keys::kEnter;
using keys::kEsc;

using Keys = lookup::testing::WatchedKeys;

// Whether row 25 showed `text` before one of the keys was read.
bool Saw(const Keys& keys, const std::string& text) {
  for (const auto& screenBefore : keys.screens) {
    // Screen rows count from 0 here, so index 24 is row 25.
    if (screenBefore[24].find(text) != std::string::npos) return true;
  }
  return false;
}

// The small ledger with the chequing bank under one division and profit
// centre, and an A/R control account "110000" under 01/01, 01/02, 02/01.
datagen::GeneralLedgerSet Ledger() {
  datagen::GeneralLedgerSet s = datagen::SmallGeneralLedger();
  for (auto& a : s.accounts) {
    // One sub-account, division 03 with centre 01, lets Pick take both without a key. Scripts that
    // end with this bank therefore hold no keys for its picks.
    if (a.account == "100100") a.subAccounts = {"0301"};
  }
  return s;
}

// The defaults are the outcome of unchanged Args with the keys 0, 1, Enter, 0, 2, Enter: A/R 01/02
// and bank 1 under 03/01. A case states just what differs.
struct Expected {
  bool success = true;
  std::string bankAccount = "100100";
  int bankNumber = 1;
  std::string arDivision = "01", arCentre = "02";
  std::string bankDivision = "03", bankCentre = "01";
  // Args leaves convertedAmount at 0, so 0 is expected wherever no conversion is entered.
  double rate = 1, converted = 0;
};

class DepositBankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    // The ledger has to be on disk before the two files are opened below.
    datagen::WriteGeneralLedger(Ledger());
    index.emplace(records::OpenGlIndexFile(1));
    accounts.emplace(records::OpenGlAccountFile(1));
  }

  // A complete set of arguments that asks for the A/R picks and nothing else; each case changes
  // what it is about.
  DepositBankArgs Args() {
    DepositBankArgs a;
    a.arPrompt = "Post to A/R in division [  ], profit center [  ].";
    a.bankPrompt = "Post to Bank in division [  ], profit center [  ].";
    a.bankChoiceTitle = "Select Bank Number";
    a.usFundsPrompt = "Enter deposit amount converted in US funds:";
    a.canadianFundsPrompt = "Enter deposit amount converted in Canadian funds:";
    a.sterlingPrompt = "Enter deposit amount converted in Pounds Sterling:";
    a.questionStart = "Is '";
    a.usBankTail = "' a US bank";
    a.canadianBankTail = "' a Canadian bank";
    // Points into the fixture's optionals, which SetUp has filled and which outlive the test body.
    a.index = &*index;
    a.accounts = &*accounts;
    a.indexCount = index->Count();
    a.arAccount = "110000";
    // The list below has three banks, but a count of 1 keeps the window away until a case raises
    // it to 3.
    a.bankCount = 1;
    a.bankList = {"", "100100 Bank - chequing account", "100200 Bank - US dollar account",
                  "100300 Bank - savings account"};
    // Rate 1 and equal currencies keep the currency question away.
    a.exchangeRate = 1;
    a.marketCode = "C";
    a.customerCurrency = "C";
    a.amount = 100;
    return a;
  }
  static void Check(const char* name, const Keys& keys, const DepositBankArgs& a, const Expected& e) {
    EXPECT_EQ(a.success, e.success) << name;
    // Checked for stopped dialogs as well: a leftover key means that a question expected by the
    // script was not asked.
    EXPECT_EQ(keys.KeysLeft(), 0u) << name << ": keys left";
    // After a stop the outputs may be filled in part, so they are not compared.
    if (!e.success) return;
    EXPECT_EQ(a.bankAccount, e.bankAccount) << name;
    EXPECT_EQ(a.bankNumber, e.bankNumber) << name;
    EXPECT_EQ(a.arDivision, e.arDivision) << name;
    EXPECT_EQ(a.arProfitCentre, e.arCentre) << name;
    EXPECT_EQ(a.bankDivision, e.bankDivision) << name;
    EXPECT_EQ(a.bankProfitCentre, e.bankCentre) << name;
    EXPECT_NEAR(a.exchangeRate, e.rate, 1e-12) << name;
    EXPECT_NEAR(a.convertedAmount, e.converted, 1e-12) << name;
    // The dialog must leave row 25 blank however it went on.
    EXPECT_EQ(screen::RowText(25).find_first_not_of(' '), std::string::npos) << name << ": row 25 left";
  }

  // Declared before the files, so that it is constructed before SetUp writes the ledger and
  // destroyed after both files.
  customers::testing::CustomerDataDirectory dir;
  // Optional because the files can be opened only once SetUp has written them.
  std::optional<records::DataFile> index, accounts;
};

// Runs the dialog once per case with a key script and compares the outputs. Most scripts open with
// 0, 1, Enter, 0, 2, Enter for A/R division 01 and centre 02; what follows belongs to the bank
// window or the bank's picks.
TEST_F(DepositBankTest, PicksAndBankChoice) {
  struct Case {
    const char* name;
    std::function<void(DepositBankArgs&)> change;
    std::vector<std::string> keys;
    Expected expected;
  };
  // Expected values for another bank; the A/R side stays at the default 01/02.
  auto bankOf = [](const char* account, const char* division, const char* centre, int number) {
    Expected e;
    e.bankAccount = account;
    e.bankDivision = division;
    e.bankCentre = centre;
    e.bankNumber = number;
    return e;
  };
  // In the case that chooses the second bank, the lone "2" picks it from the numbered window
  // without Enter. Then 0, 2, Enter picks division 02 of account 100200, whose single centre 01
  // needs no key. In the case that types 07, the first Enter brings up 02 as the nearest division
  // and the second takes it; its one centre, 01, follows by itself.
  const std::vector<Case> cases = {
      {"one bank: no window; a single division and centre taken", [](DepositBankArgs&) {},
       {"0", "1", kEnter, "0", "2", kEnter}, Expected{}},
      {"a code not in the list: the nearest is offered and asked again", [](DepositBankArgs&) {},
       {"0", "7", kEnter, kEnter}, [] { Expected e; e.arDivision = "02"; e.arCentre = "01"; return e; }()},
      {"division 02 has one profit centre: taken without asking", [](DepositBankArgs&) {},
       {"0", "2", kEnter}, [] { Expected e; e.arDivision = "02"; e.arCentre = "01"; return e; }()},
      {"three banks: the second chosen, its picks asked",
       [](DepositBankArgs& a) { a.bankCount = 3; },
       {"0", "1", kEnter, "0", "2", kEnter, "2", "0", "2", kEnter}, bankOf("100200", "02", "01", 2)},
      {"three banks, Escape in the window: bank 1 stays",
       [](DepositBankArgs& a) { a.bankCount = 3; }, {"0", "1", kEnter, "0", "2", kEnter, kEsc}, Expected{}},
      {"three banks but no amount: no window",
       [](DepositBankArgs& a) { a.bankCount = 3; a.amount = 0.004; }, {"0", "1", kEnter, "0", "2", kEnter},
       Expected{}},
      {"Escape at the A/R division: stop", [](DepositBankArgs&) {}, {kEsc}, Expected{.success = false}},
      {"Escape at the A/R profit centre: stop", [](DepositBankArgs&) {}, {"0", "1", kEnter, kEsc},
       Expected{.success = false}},
      {"Escape at the A/R division: the bank's picks are not asked",
       [](DepositBankArgs& a) { a.bankList[1] = "100200 Bank - US dollar account"; }, {kEsc},
       Expected{.success = false}},
      {"A/R account not in GLINDEX: stop, nothing asked", [](DepositBankArgs& a) { a.arAccount = "119999"; }, {},
       Expected{.success = false}},
  };
  for (const Case& c : cases) {
    // Clears what the previous case left, so that the blank-row check speaks for this case alone.
    screen::Reset();
    Keys keys(c.keys);
    DepositBankArgs a = Args();
    c.change(a);
    try {
      // A dialog that asks more than the script answers ends in ScriptExhausted. The handler
      // reports the case with the prompt then on row 25, skips Check because the outputs are
      // incomplete, and lets the remaining cases run.
      SelectDepositBank(a);
    } catch (const keyboard::ScriptExhausted&) {
      ADD_FAILURE() << c.name << ": asked for more keys; row 25: " << screen::RowText(25);
      continue;
    }
    Check(c.name, keys, a, c.expected);
  }
}

// Each division pick starts from the station's current division, each
// profit-centre pick from nothing: the brackets show them before the first
// key, and a start value on the list is taken with Enter alone.
TEST_F(DepositBankTest, TheDivisionStartsAsTheCurrentDivisionTheProfitCentreEmpty) {
  // Common() is shared with the other tests, so the division is saved here and put back at the
  // end.
  const std::string saved = Common().CurrentDivision;
  struct Case {
    const char* currentDivision;
    std::vector<std::string> keys;
    std::vector<std::string> shown;  // row 25 before a key, as far as the profit centre's bracket
    Expected expected;
  };
  const std::vector<Case> cases = {
      // "**" fills the field, so the digits typed are refused; Enter offers
      // the nearest division, the next takes it.
      {"**", {"0", "1", kEnter, kEnter, "0", "2", kEnter},
       {"Post to A/R in division [**], profit center [  ]", "Post to A/R in division [01], profit center [  ]"},
       Expected{}},
      // Enter takes 01 as it stands; the empty profit centre is not on the
      // list, so the nearest is offered and Enter takes it.
      {"01", {kEnter, kEnter, kEnter},
       {"Post to A/R in division [01], profit center [  ]", "Post to A/R in division [01], profit center [01]"},
       [] { Expected e; e.arCentre = "01"; return e; }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.currentDivision);
    screen::Reset();
    // Must be set before the dialog starts: PickDivisionAndCentre reads it as the first value of
    // each division pick.
    Common().CurrentDivision = c.currentDivision;
    Keys keys(c.keys);
    DepositBankArgs a = Args();
    try {
      SelectDepositBank(a);
    } catch (const keyboard::ScriptExhausted&) {
      ADD_FAILURE() << "asked for more keys; row 25: " << screen::RowText(25);
      continue;
    }
    // Saw searches all the screens recorded for this script, so each text must have appeared, in
    // whatever order.
    for (const std::string& text : c.shown) EXPECT_TRUE(Saw(keys, text)) << text;
    Check(c.currentDivision, keys, a, c.expected);
  }
  // EXPECT and ADD_FAILURE do not leave the test, so this is reached after a failed case too.
  Common().CurrentDivision = saved;
}

// The lookup of 999999 finds no record, so SelectDepositBank returns early with success still
// true.
TEST_F(DepositBankTest, ABankNotInTheIndexLeavesItsDivisionBlank) {
  Keys keys({"0", "1", kEnter, "0", "2", kEnter});
  DepositBankArgs a = Args();
  a.bankList[1] = "999999 Not an account";
  // Together with the customer currency "U" in market "C", this rate would raise the currency
  // question for a bank on file. An unchanged 1.3 thus shows that the return comes before the
  // question.
  a.exchangeRate = 1.3;
  a.customerCurrency = "U";
  SelectDepositBank(a);
  EXPECT_TRUE(a.success);
  EXPECT_EQ(a.bankAccount, "999999");
  // Blank because Args never sets it and the bank's picks are not reached.
  EXPECT_EQ(a.bankDivision, "");
  EXPECT_EQ(a.bankProfitCentre, "");
  EXPECT_DOUBLE_EQ(a.exchangeRate, 1.3);  // no question asked
  EXPECT_EQ(keys.KeysLeft(), 0u);
}

// Follows the question through its answers with a deposit of 100, so the expected rate is the
// converted amount divided by 100. Typing 130.456 must give 130.46 and a rate of 1.3046, which
// shows that the amount is rounded to cents before the rate is taken.
TEST_F(DepositBankTest, CurrencyQuestionAndConversion) {
  struct Case {
    const char* name;
    const char* market;
    const char* currency;
    // The rate handed in. It survives when no question is asked, as 1.3 does with equal
    // currencies; Yes sets it to 1 and No derives a new one.
    double rate;
    std::vector<std::string> answer;
    const char* question;  // "" when none is asked
    const char* prompt;
    double wantRate, wantConverted;
  };
  // One key answers the question; no Enter follows it in the scripts.
  const std::string yes = "Y", no = "N";
  const std::vector<Case> cases = {
      {"Canadian market, US customer, Yes: rate 1", "C", "U", 1.3, {yes},
       "Is 'Bank - chequing account' a US bank", "", 1, 0},
      {"Canadian market, No: the Canadian amount gives the rate", "C", "U", 1.3,
       {no, "1", "3", "0", ".", "4", "5", "6", kEnter}, "Is 'Bank - chequing account' a US bank",
       "Enter deposit amount converted in Canadian funds:", 1.3046, 130.46},
      {"a converted 0 is asked again", "C", "U", 1.3,
       {no, "0", kEnter, "1", "2", "5", kEnter}, "a US bank", "Canadian funds", 1.25, 125},
      {"US market asks about a Canadian bank in US funds", "U", "C", 0.8, {no, "8", "0", kEnter},
       "Is 'Bank - chequing account' a Canadian bank", "Enter deposit amount converted in US funds:", 0.8, 80},
      {"British market: pounds sterling", "B", "U", 0.6, {no, "6", "0", kEnter}, "a US bank",
       "Pounds Sterling", 0.6, 60},
      {"French market asks as the Canadian one", "F", "U", 1.3, {no, "1", "3", "0", kEnter}, "a US bank",
       "Canadian funds", 1.3, 130},
      {"rate 1: no question", "C", "U", 1, {}, "", "", 1, 0},
      {"equal currencies: no question, the rate kept", "U", "U", 1.3, {}, "", "", 1.3, 0},
  };
  for (const Case& c : cases) {
    screen::Reset();
    // The A/R picks come before the currency question, so their keys lead each script. The bank
    // stays 100100, which needs no keys for its own picks.
    std::vector<std::string> script = {"0", "1", kEnter, "0", "2", kEnter};
    script.insert(script.end(), c.answer.begin(), c.answer.end());
    Keys keys(script);
    DepositBankArgs a = Args();
    a.marketCode = c.market;
    a.customerCurrency = c.currency;
    a.exchangeRate = c.rate;
    try {
      SelectDepositBank(a);
    } catch (const keyboard::ScriptExhausted&) {
      ADD_FAILURE() << c.name << ": asked for more keys; row 25: " << screen::RowText(25);
      continue;
    }
    // The other fields keep their defaults, so each case also proves that the question leaves the
    // picks and the bank alone.
    Expected e;
    e.rate = c.wantRate;
    e.converted = c.wantConverted;
    Check(c.name, keys, a, e);
    if (*c.question) {
      EXPECT_TRUE(Saw(keys, c.question)) << c.name;
    } else {
      // Looks for the start common to both questions, so one with either tail would be noticed.
      EXPECT_FALSE(Saw(keys, "Is '")) << c.name;
    }
    // An empty prompt is not searched for. If the amount were asked after Yes, the script would
    // run out of keys and the case would fail above.
    if (*c.prompt) {
      EXPECT_TRUE(Saw(keys, c.prompt)) << c.name;
    }
  }
}

}  // namespace
}  // namespace hal::hixe
