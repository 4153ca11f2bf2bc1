// The explanation screens, resetting key customer amounts, zeroing one
// balance and the GST registration number, over files written from their
// byte layouts.
#include <algorithm>

#include "lib/records/customers/customer_record.h"
#include "lib/screen_io/messages.h"
#include "lib/records/ledger/ledger_entry.h"
#include "programs/utilities/PENO/explanation_screen.h"
#include "programs/utilities/PENO/peno_test_fixture.h"
#include "programs/utilities/PENO/utilities.h"
#include "programs/utilities/PENO/zero_key_amounts.h"

namespace hal::peno {
namespace {

using customers::CustomerRecord;
using customers::testing::Customer;
using testing::PenoTest;
using testing::SysparamBytes;

// Builds a ledger with the posting count in the header and the first posting at byte 103. The
// codes go in as given, so callers pass them already padded to six characters, such as "ACME  ".
std::string LedgerBytes(const std::vector<std::pair<std::string, int>>& postings) {
  std::string header(103, ' ');
  bytes::PutI16(header, 0, static_cast<int>(postings.size()));
  std::string file = header;
  for (const auto& [billTo, type] : postings) {
    records::LedgerEntry e;
    e.ShipToCode = billTo;
    e.BillToCode = billTo;
    e.PostingTypeCode = type;
    e.Amount = 12.5;
    file += e.Encode();
  }
  return file;
}

class PenoUtilityTest : public PenoTest {
 protected:
  // ACME (a bill-to) with ship-to ACME01, BETA; every chain head set.
  void PutCustomers() {
    std::vector<CustomerRecord> list = {Customer("ACME"), Customer("ACME01", "ACME"), Customer("BETA")};
    // The fields get different values, so a cleared or swapped one can be told from its
    // neighbours.
    for (CustomerRecord& c : list) {
      c.Balance = 250.75;
      c.LedgerChainHead = 11;
      c.OrderChainHead = 12;
      c.RelinkTail = 13;
      c.ContractChainHead = 14;
      c.SalesHistoryRec1 = 15;
      c.SalesHistoryRec2 = 16;
      c.SalesHistoryRec3 = 17;
      c.PhoneChainHead = 18;
    }
    dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(list, 3, "GST0000001"));
    dir.Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"ACME", 2}, {"ACME01", 3}, {"BETA", 4}}));
  }
  // `record` counts from 1 with the header as 1: record 2, ACME, starts at (2 - 1) * 350 = 350.
  // Files are closed first so that the bytes on disk are current.
  CustomerRecord Stored(int record) {
    files::CloseEveryFile();
    const std::string file = dir.Contents("ARCUSTS.RND");
    return CustomerRecord::Decode(file.substr(static_cast<size_t>(record - 1) * 350, 350));
  }
};

TEST_F(PenoUtilityTest, ExplanationScreensShowTheirTitleLinesAndShadows) {
  const struct {
    Utility utility;
    const char* title;
    int row;
    const char* line;
    int lastRow;
    const char* lastLine;
    bool shadowed;
    int beeps;
  } cases[] = {
      {Utility::kRemoveDeletedCustomers, "Remove Deleted Customer Records", 6,
       "This routine analyses the accounts receivables and physically removes", 16, "out now.", true, 1},
      {Utility::kRemovePaidInvoices, "Remove Paid Invoices", 9,
       "Be sure that you have printed the ledger so that you have a", 15, "out now.", true, 1},
      {Utility::kChangeCustomerCode, "Change Customer Code", 6,
       "This routine allows you to re-assign bill-to or ship-to codes", 8,
       "are on a network you are the only user logged on the system.", false, 0},
      {Utility::kZeroKeyCustomerAmounts, "Zero Key Customer Amounts", 7,
       "customer orders, invoices and accounts receivable ledger detail.", 8,
       "Backup your data, and make sure no one else is using the system.", false, 0},
      {Utility::kZeroCustomerBalance, "Zero One Customer's Balance", 6,
       "This routine resets one customer sale amounts to zero and deletes all", 7,
       "its accounts receivable ledger detail.", false, 0},
  };
  // One start-up serves the whole table, as it loads the catalogue; the screen is cleared for each
  // case instead, so that text and beeps do not carry over.
  StartUp();
  for (const auto& c : cases) {
    screen::Reset();
    ShowExplanation(c.utility);
    const std::string title = c.title;
    // The column counts from 1 and the row text from 0, hence the - 1 in the checks below.
    const int column = CentredColumn(80, static_cast<int>(title.size()));
    EXPECT_EQ(screen::RowText(3).substr(static_cast<size_t>(column - 1), title.size()), title);
    // Character C4 is the horizontal line of the DOS character set; the underline must be exactly
    // as long as the title.
    EXPECT_EQ(screen::RowText(4).substr(static_cast<size_t>(column - 1), title.size()),
              std::string(title.size(), '\xC4'))
        << title;
    const std::string line = c.line, last = c.lastLine;
    // Offset 7 is screen column 8, where the explanation text starts.
    EXPECT_EQ(screen::RowText(c.row).substr(7, line.size()), line) << title;
    EXPECT_EQ(screen::RowText(c.lastRow).substr(7, last.size() + 1), last + " ") << title << ": no ';' shown";
    EXPECT_EQ(screen::BeepCount(), c.beeps) << title;
    // Video memory holds two bytes a cell, the character and then its attribute. For row 16,
    // column 8 that is (15 * 80 + 7) * 2 + 1 = 2415. The low four bits are the foreground colour,
    // compared with the shadow colour.
    const uint8_t attribute = screen::VideoMemory()[((c.lastRow - 1) * 80 + 7) * 2 + 1];
    EXPECT_EQ((attribute & 0x0F) == Common().ShadowColour, c.shadowed) << title;
  }
}

// One row per set of answers: the keys given to the eight questions, the
// customer fields left, and the files deleted.
TEST_F(PenoUtilityTest, ZeroKeyAnswersClearTheirFieldsAndDeleteTheirFiles) {
  const char* Y = "Y";
  const std::string E = keys::kEnter;
  // The last two names are near misses that no case lists as deleted. The answer for the profit
  // files takes ARPROF with two more characters and RND, so ARPROF1.RND and ARPROF01.NEW must
  // stay.
  const std::vector<std::string> allFiles = {"ARSALE89.RND", "ARSALE91.RND", "IVTOP.RND",    "IVBODY.RND",
                                             "RBTOP.RND",    "RBBODY.RND",   "ARPROF01.RND", "ARPROF36.RND",
                                             "ARPROFXY.RND", "ARBKET.RND",   "ARPHONE.RND",  "ARPHMEMO.RND",
                                             "ARPROF1.RND",  "ARPROF01.NEW"};
  // Typing Y or N ends a question and goes to the next one.
  const std::string U = keys::kUp, Esc = keys::kEsc;
  // These are the values PutCustomers stored, in the order of `fields` below; the balance 250.75
  // appears as 25075.
  const std::vector<int> kept = {15, 16, 17, 12, 14, 11, 18, 25075, 13};
  // End goes to question 8, so four Ups reach question 4 (orders), two reach 6 (profit files) and
  // one reaches 7 (ledger). A "Y" on question 8 ends the questions without Esc. Once a "Y" is
  // confirmed, RelinkTail is cleared too, whichever question it answered. Year 2 is not set up, so
  // its field is cleared but there is no sales file to delete. The ledger answer clears the
  // balance along with the chain head.
  const struct {
    const char* what;
    std::vector<std::string> keys;
    std::vector<int> fields;  // SalesHistoryRec1-3, Order, Contract, Ledger, Phone, Balance x100, RelinkTail
    std::vector<std::string> deleted;
  } cases[] = {
      {"all N", {E, E, E, E, E, E, E, E, "Y"}, kept, {}},
      {"year 1", {Y, E, Esc, "Y"}, {0, 16, 17, 12, 14, 11, 18, 25075, 0}, {"ARSALE89.RND"}},
      {"year 2 not set up", {E, Y, E, Esc, "Y"}, {15, 0, 17, 12, 14, 11, 18, 25075, 0}, {}},
      {"years 1 and 3", {Y, E, Y, Esc, "Y"}, {0, 16, 0, 12, 14, 11, 18, 25075, 0}, {"ARSALE89.RND", "ARSALE91.RND"}},
      {"orders and contracts", {keys::kEnd, U, U, U, U, Y, Y, Esc, "Y"}, {15, 16, 17, 0, 0, 11, 18, 25075, 0},
       {"IVTOP.RND", "IVBODY.RND", "RBTOP.RND", "RBBODY.RND"}},
      {"profit files", {keys::kEnd, U, U, Y, Esc, "Y"}, {15, 16, 17, 12, 14, 11, 18, 25075, 0},
       {"ARPROF01.RND", "ARPROF36.RND", "ARPROFXY.RND"}},
      {"ledger", {keys::kEnd, U, Y, Esc, "Y"}, {15, 16, 17, 12, 14, 0, 18, 0, 0}, {"ARBKET.RND"}},
      {"phone", {keys::kEnd, Y, "Y"}, {15, 16, 17, 12, 14, 11, 0, 25075, 0}, {"ARPHONE.RND", "ARPHMEMO.RND"}},
      {"Home goes back to question 1", {E, E, keys::kHome, Y, Esc, "Y"}, {0, 16, 17, 12, 14, 11, 18, 25075, 0},
       {"ARSALE89.RND"}},
      {"reviewed, then left", {Y, Esc, "N", "N"}, kept, {}},
      {"reviewed, asked again: unvisited answers stand", {E, Y, Esc, "N", "Y", Esc, "Y"},
       {15, 0, 17, 12, 14, 11, 18, 25075, 0}, {}},
  };
  for (const auto& c : cases) {
    // The framework calls SetUp and TearDown once for the whole test, so each case calls them
    // itself to start from a clean state. The key queue is not emptied by them, and a key left
    // over would run into the next case.
    SetUp();
    PutCustomers();
    // Years 89 and 91 with a gap between them lead to the names ARSALE89 and ARSALE91.
    dir.Put("SYSPARAM.RND", SysparamBytes({}, {"89", "", "91"}));
    for (const std::string& name : allFiles) dir.Put(name, std::string(10, 'x'));
    StartUp();
    keys.Add(c.keys);
    ZeroKeyCustomerAmounts();
    EXPECT_EQ(keys.Left(), 0u) << c.what;
    EXPECT_EQ(screen::BeepCount(), 5) << c.what;
    for (int record = 2; record <= 4; ++record) {
      const CustomerRecord r = Stored(record);
      // Adding 0.5 before the cast rounds the balance to whole cents, so a product slightly below
      // 25075 does not drop to 25074.
      const std::vector<int> fields = {r.SalesHistoryRec1, r.SalesHistoryRec2,  r.SalesHistoryRec3,
                                       r.OrderChainHead,   r.ContractChainHead, r.LedgerChainHead,
                                       r.PhoneChainHead,   static_cast<int>(r.Balance * 100 + 0.5), r.RelinkTail};
      EXPECT_EQ(fields, c.fields) << c.what << " record " << record;
      // The name must survive, which shows that the record was altered in place and not blanked.
      EXPECT_EQ(r.CustomerName.substr(0, 9), "Customer ") << c.what;
    }
    for (const std::string& name : allFiles) {
      const bool deleted = std::find(c.deleted.begin(), c.deleted.end(), name) != c.deleted.end();
      // ARBKET is opened again empty after its deletion.
      if (name == "ARBKET.RND" && deleted) EXPECT_EQ(dir.Contents(name), "") << c.what;
      else EXPECT_EQ(dir.Has(name), !deleted) << c.what << " " << name;
    }
    TearDown();
  }
}

// Returning to a question discards its earlier "Y". This differs from the last case of the table
// above, where question 2 is not visited again and its answer stands. RelinkTail still at 13 shows
// that the reset did not touch the customer.
TEST_F(PenoUtilityTest, EachVisitOfAQuestionStartsFromN) {
  PutCustomers();
  StartUp();
  // "Y" on question 1, back up to it (it starts from "N" again), Enter
  // keeps that "N": nothing is done.
  keys.Add({"Y", keys::kUp, keys::kEnter, keys::kEsc, "Y"});
  ZeroKeyCustomerAmounts();
  EXPECT_EQ(Stored(2).SalesHistoryRec1, 15);
  EXPECT_EQ(Stored(2).RelinkTail, 13);
}

// The postings stay in the ledger: those billed to ACME change their type to 9 and keep their
// amount, so types 1, 1, 3 become 9, 1, 9 with BETA's in the middle untouched. ACME loses its
// balance, ledger chain and relink tail but keeps its order chain, and its ship-to ACME01 keeps
// both balance and chain.
TEST_F(PenoUtilityTest, ZeroBalanceOfABillToMarksItsPostingsAndLeavesShipTos) {
  PutCustomers();
  dir.Put("ARBKET.RND", LedgerBytes({{"ACME  ", 1}, {"BETA  ", 1}, {"ACME  ", 3}}));
  StartUp();
  keys.Type("ACME");
  keys.Add({keys::kEnter, "Y"});
  ZeroCustomerBalance();
  EXPECT_EQ(keys.Left(), 0u);
  EXPECT_EQ(screen::BeepCount(), 5);
  const CustomerRecord acme = Stored(2);
  EXPECT_EQ(acme.Balance, 0);
  EXPECT_EQ(acme.LedgerChainHead, 0);
  EXPECT_EQ(acme.RelinkTail, 0);
  EXPECT_EQ(acme.OrderChainHead, 12);
  EXPECT_EQ(Stored(3).Balance, 250.75);
  EXPECT_EQ(Stored(3).LedgerChainHead, 11);
  const std::string ledger = dir.Contents("ARBKET.RND");
  // Postings 1 to 3 start at multiples of the 103-byte record, after the header: 103, 206 and 309.
  const std::vector<int> types = {records::LedgerEntry::Decode(ledger.substr(103, 103)).PostingTypeCode,
                                  records::LedgerEntry::Decode(ledger.substr(206, 103)).PostingTypeCode,
                                  records::LedgerEntry::Decode(ledger.substr(309, 103)).PostingTypeCode};
  EXPECT_EQ(types, (std::vector<int>{9, 1, 9}));
  EXPECT_EQ(records::LedgerEntry::Decode(ledger.substr(103, 103)).Amount, 12.5);
}

// ACME01 is on file but is billed to ACME, so it is turned away with a message that the space key
// dismisses. Esc then leaves the prompt, and neither customers nor ledger may have changed.
TEST_F(PenoUtilityTest, ZeroBalanceRefusesAShipToAndAsksAgainOnAnEmptyCode) {
  PutCustomers();
  const std::string ledger = LedgerBytes({{"ACME  ", 1}});
  dir.Put("ARBKET.RND", ledger);
  StartUp();
  const std::string before = dir.Contents("ARCUSTS.RND");
  keys.Add(keys::kEnter);  // the empty code: asked again
  keys.Type("ACME01");
  keys.Add({keys::kEnter, " "});
  keys.Add(keys::kEsc);
  ZeroCustomerBalance();
  EXPECT_EQ(keys.Left(), 0u);
  EXPECT_TRUE(keys.Saw("'ACME01' is not a bill to code."));
  EXPECT_EQ(screen::BeepCount(), 6);
  files::CloseEveryFile();
  EXPECT_EQ(dir.Contents("ARCUSTS.RND"), before);
  EXPECT_EQ(dir.Contents("ARBKET.RND"), ledger);
}

// Esc does not cancel this field: what has been typed is stored just as with Enter, padded to ten
// characters, so "X" becomes X and nine spaces.
TEST_F(PenoUtilityTest, GstNumberIsWrittenIntoBytes15To24WhateverKeyEndsTheField) {
  const struct {
    const char* typed;
    std::string key;
    const char* stored;
  } cases[] = {{"R77", keys::kEnter, "R77       "}, {"X", keys::kEsc, "X         "}};
  for (const auto& c : cases) {
    SetUp();
    PutCustomers();
    const std::string before = dir.Contents("ARCUSTS.RND");
    StartUp();
    // The field starts from the number on file, the cursor behind it.
    for (int i = 0; i < 10; ++i) keys.Add(keys::kBackspace);
    keys.Type(c.typed);
    keys.Add(c.key);
    SetGstRegistrationNumber();
    EXPECT_EQ(keys.Left(), 0u);
    EXPECT_TRUE(keys.Saw("Please enter your GST registration number: "));
    files::CloseEveryFile();
    const std::string after = dir.Contents("ARCUSTS.RND");
    EXPECT_EQ(after.substr(14, 10), c.stored) << c.typed;
    // The two checks around the number cover the rest of the file, so nothing but the ten bytes
    // from offset 14 can have changed.
    EXPECT_EQ(after.substr(0, 14), before.substr(0, 14));
    EXPECT_EQ(after.substr(24), before.substr(24));
    // The prompt's row must be blank again once the field is left.
    EXPECT_EQ(screen::RowText(24), std::string(80, ' '));
    TearDown();
  }
}

}  // namespace
}  // namespace hal::peno
