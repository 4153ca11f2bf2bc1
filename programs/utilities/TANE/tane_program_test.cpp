// TANE driven headless: scripted keys over a scratch data directory with
// the program's own catalogue; the chain back to the caller is caught.
#include "programs/utilities/TANE/tane_program.h"
#include "programs/utilities/TANE/tane_test_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/shared_common.h"
#include "lib/common/shared_common_codec.h"
#include "lib/dates/date_test_years.h"
#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/profit/profit_record.h"
#include "lib/records/sales_history/sales_history.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"
#include "platform/files/files_test_support.h"
#include "lib/records/lock_order.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/keyboard/observed_keys.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"

namespace hal::tane {
namespace {

using customers::CustomerRecord;
using records::ProfitRecord;
using records::SalesHistoryRecord;
namespace fixture = customers::testing;

using Keys = std::vector<std::string>;
using testing::Header;

// A typed answer ended with Enter; a figure field is cleared first (Tab).
Keys Typed(const std::string& text) {
  // An empty text gives Enter alone, which is how the blank invoice number is scripted.
  Keys k;
  for (char ch : text) k.emplace_back(1, ch);
  k.push_back(keys::kEnter);
  return k;
}
// The program asks for cost, commission, state tax, city tax and sales in that order, so the place
// of a Figure in a script decides which amount it changes. A bare Enter in its place keeps the
// amount shown.
Keys Figure(const std::string& text) {
  Keys k = {keys::kTab};
  for (const std::string& key : Typed(text)) k.push_back(key);
  return k;
}
// The date field starts with Today: Tab clears it, six digits fill it and
// end it.
Keys Date(const std::string& yymmdd) {
  Keys k = {keys::kTab};
  for (char ch : yymmdd) k.emplace_back(1, ch);
  // No Enter is added: the sixth digit already ends the field, and a further Enter would be taken
  // as the answer to the cost.
  return k;
}
Keys Join(std::initializer_list<Keys> parts) {
  Keys all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
// The five figure fields left as they start.
const Keys kKeepFigures = {keys::kEnter, keys::kEnter, keys::kEnter, keys::kEnter, keys::kEnter};

// State tax 5, city tax 2 and other amount 3 are fixed here, so the sales figure is the total less
// 10: a total of 110 stands for sales of 100.
ProfitRecord Invoice(const std::string& billTo, const std::string& number, const std::string& date,
                     double total, double cost) {
  return testing::Invoice(customers::CustomerCode(billTo), number, date, total, 5, 2, 3, cost);
}

// The slots all start alike, at 1000 of sales and 500 of cost, so an amount posted to the wrong
// slot shows as a difference from these two numbers.
SalesHistoryRecord History(const std::string& code) {
  SalesHistoryRecord h;
  h.ShipToCode = h.BillToCode = customers::CustomerCode(code);
  for (size_t s = 0; s < h.SlotSales.size(); ++s) {
    h.SlotSales[s] = 1000;
    h.SlotCost[s] = 500;
  }
  return h;
}

// Runs the whole program against files that SetUp writes anew. A test queues its keys, Run drives
// the program until the chain is thrown, and File, Profit and Slots then read what was stored.
// Tests with several cases call SetUp again themselves, since a run leaves changed records and
// spent keys behind.
class TaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    keys = keyboard::ObservedKeys{};
    row11.clear();
    keyboard::SetKeySource(&keys);
    // With interception on, the chain to the next program arrives as a TransferRequested
    // exception, which Run catches.
    transfer::InterceptForTests(true);
    SharedCommon& c = Common();
    c.ProgramSuffix = "0702";
    c.CallerCode = "PENO0702";
    c.DateFormat = "1";
    c.Today = "240115";
    // With these three years an invoice dated 230115 falls in period 1, 240115 in period 13 and
    // 250115 in period 25; the ARPROF files written below carry those numbers.
    c.FiscalYear1 = dates::testing::MonthEndYear(23, 1);
    c.FiscalYear2 = dates::testing::MonthEndYear(24, 1);
    c.FiscalYear3 = dates::testing::MonthEndYear(25, 1);
    WriteFiles();
  }
  void TearDown() override {
    // The key source points at the member `keys`, which dies with the fixture, so it is taken out
    // first.
    keyboard::SetKeySource(nullptr);
    transfer::InterceptForTests(false);
    files::CloseEveryFile();
  }
  // ACME (record 2) has history record 2 in the first two years and none
  // in the third; BETA (record 3) names a record past the end of ARSALE24;
  // END (record 4) is a customer whose code is the end word.
  void WriteFiles() {
    // Files still open from an earlier case are closed before their contents are replaced.
    files::CloseEveryFile();
    CustomerRecord acme = fixture::Customer("ACME");
    acme.SalesHistoryRec1 = 2;
    acme.SalesHistoryRec2 = 2;
    acme.SalesHistoryRec3 = 0;
    CustomerRecord beta = fixture::Customer("BETA");
    beta.SalesHistoryRec2 = 9;
    dir.Put("ARCUSTS.RND", fixture::CustomerFileBytes({acme, beta, fixture::Customer("END")}, 3));
    dir.Put("ARINDEX.RND", fixture::IndexBytes({{"END", 4}}, {{"ACME", 2}, {"BETA", 3}}));
    // Records 2 and 3 share customer, number and date but differ in total and cost, so a test can
    // tell which of the two matches was adjusted. Record 4 differs from record 2 only in the
    // number and record 5 only in the customer, so a search that ignored either would be noticed.
    dir.Put("ARPROF13.RND", Header(106, 4) + Invoice("ACME", "   123", "240115", 110, 50).Encode() +
                                Invoice("ACME", "   123", "240115", 220, 70).Encode() +
                                Invoice("ACME", "   124", "240115", 110, 50).Encode() +
                                Invoice("BETA", "   123", "240115", 110, 50).Encode());
    dir.Put("ARPROF01.RND", Header(106, 1) + Invoice("ACME", "   123", "230115", 110, 50).Encode());
    dir.Put("ARPROF25.RND", Header(106, 1) + Invoice("ACME", "   123", "250115", 110, 50).Encode());
    // ARSALE25 holds a history record 2 like the others. When the third year stays unchanged, the
    // reason is therefore ACME's record number 0 and not an empty file.
    for (const char* year : {"23", "24", "25"})
      dir.Put(std::string("ARSALE") + year + ".RND", Header(220, 1) + History("ACME").Encode());
  }
  // The whole run after the rights check, to the chain.
  std::optional<transfer::TransferRequested> Run(const Keys& script) {
    // The callback copies row 11 when the key is asked for, while the prompt or message that the
    // key answers is still on the screen.
    for (const std::string& key : script) keys.Key(key, [this] { row11.push_back(screen::RowText(11)); });
    try {
      // RunTane returns on END or Escape and LeaveTane does not return at all, so the normal way
      // out of this block is the exception.
      RunTane(catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/TANE0702", CatalogueSections()));
      LeaveTane();
    } catch (const transfer::TransferRequested& t) {
      return t;
    } catch (const keyboard::ScriptExhausted&) {
      // The script was shorter than the program's questions. The screen goes into the failure text
      // to show which prompt was waiting, and the empty result then stops the calling test at its
      // ASSERT_TRUE.
      std::string shown;
      for (int row = 1; row <= 24; ++row) shown += screen::RowText(row) + "\n";
      ADD_FAILURE() << "the program asked for another key on\n" << shown;
    }
    return std::nullopt;
  }
  // Looks only at the copies of row 11 taken by key callbacks. Keys queued without such a callback
  // leave nothing to find here.
  bool Saw(const std::string& text) const {
    return std::any_of(row11.begin(), row11.end(),
                       [&](const std::string& row) { return row.find(text) != std::string::npos; });
  }
  std::string File(const std::string& name) {
    // This closes the program's files as well, so call it before or after a run, not from a key
    // callback in the middle of one.
    files::CloseEveryFile();
    return dir.Contents(name);
  }
  ProfitRecord Profit(const std::string& file, int record) {
    // Record numbers count from 1 and record 1 is the header, so record 2 starts at byte offset
    // 106.
    return ProfitRecord::Decode(File(file).substr(static_cast<size_t>(record - 1) * 106, 106));
  }
  SalesHistoryRecord Slots(const std::string& file) {
    // Reads record 2, the only history record in each ARSALE file of this fixture.
    return SalesHistoryRecord::Decode(File(file).substr(220, 220));
  }
  fixture::CustomerDataDirectory dir;
  keyboard::ObservedKeys keys;
  std::vector<std::string> row11;  // row 11 as each key is asked for
};

// Each case is one script from the customer prompt to the chain. The checks go from the way out,
// to the files that must stay the same, to the one profit record and history slot that may change.
TEST_F(TaneTest, EndsFindsAdjustsAndAsksAgainAsTheAnswersSay) {
  // What a case should leave on file. Both `record` and `slot` count from 1, the header being
  // record 1.
  struct Written {
    const char* profitFile;
    int record;
    double total, cost;
    const char* salesFile;  // "" when no history changes
    double slotSales, slotCost;
    int slot;
  };
  const struct {
    const char* what;
    Keys keys;
    // Without a value, all six files must come out byte for byte as they were.
    std::optional<Written> written;
    const char* said;  // a text row 11 showed, or ""
  } cases[] = {
      {"Escape at the customer prompt", {keys::kEsc}, {}, ""},
      {"Escape at the invoice prompt", Join({Typed("ACME"), {keys::kEsc}}), {}, ""},
      {"END at the invoice prompt", Join({Typed("ACME"), Typed("END")}), {}, ""},
      {"a customer code END on file", Typed("END"), {}, ""},
      {"a blank invoice number asks again", Join({Typed("ACME"), Typed(""), {keys::kEsc}}), {}, ""},
      {"123 is searched right-aligned, the first of two matches adjusted: sales 90, cost 60",
       Join({Typed("ACME"), Typed("123"), Date("240115"), Figure("60"), {keys::kEnter, keys::kEnter, keys::kEnter},
             Figure("90"), {"Y"}, {keys::kEsc}}),
       Written{"ARPROF13.RND", 2, 100, 60, "ARSALE24.RND", 990, 510, 2}, ""},
      {"period 1 of the first year: ARPROF01, ARSALE23 by SalesHistoryRec1",
       Join({Typed("ACME"), Typed("123"), Date("230115"), kKeepFigures, {"Y"}, {keys::kEsc}}),
       Written{"ARPROF01.RND", 2, 110, 50, "ARSALE23.RND", 1000, 500, 2}, ""},
      {"period 25: no history record in the third year, only the profit record changes",
       Join({Typed("ACME"), Typed("123"), Date("250115"), Figure("60"),
             {keys::kEnter, keys::kEnter, keys::kEnter, keys::kEnter}, {"Y"}, {keys::kEsc}}),
       Written{"ARPROF25.RND", 2, 110, 60, "", 0, 0, 0}, ""},
      {"a history record past the end of ARSALE is left alone and said so",
       Join({Typed("BETA"), Typed("123"), Date("240115"), {keys::kEnter, keys::kEnter, keys::kEnter, keys::kEnter},
             Figure("95"), {"Y"}, {" "}, {keys::kEsc}}),
       Written{"ARPROF13.RND", 5, 105, 50, "", 0, 0, 0}, "Sales history record is not on file"},
      {"an answer other than Y writes nothing and asks for another invoice",
       Join({Typed("ACME"), Typed("123"), Date("240115"), Figure("60"), Figure("1"), Figure("1"), Figure("1"),
             Figure("1"), {"N"}, Typed("END")}),
       {}, ""},
      {"an invoice not on file: the message, then the invoice prompt",
       Join({Typed("ACME"), Typed("999"), Date("240115"), {" "}, {keys::kEsc}}), {}, "Invoice is not on file."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const std::string before[] = {File("ARPROF13.RND"), File("ARPROF01.RND"), File("ARPROF25.RND"),
                                  File("ARSALE23.RND"), File("ARSALE24.RND"), File("ARSALE25.RND")};
    // Counted before the run, so that only a beep made during it can satisfy the check on the
    // message below.
    const int beeps = screen::BeepCount();
    const auto t = Run(c.keys);
    ASSERT_TRUE(t);
    // A key left over means the program ended sooner than the script says; a script too short
    // already fails in Run. The case of customer END rests on the latter: if record 4 were taken
    // as a customer, the invoice prompt would ask for a key that is not there.
    EXPECT_EQ(keys.Left(), 0u);
    EXPECT_EQ(t->program, "PENO0702");
    EXPECT_EQ(DecodeSharedCommon(t->block).CallerCode, "PENO0702");
    EXPECT_NE(screen::RowText(24).find("Returning to the calling program. Please wait ..."), std::string::npos);
    if (*c.said) {
      EXPECT_TRUE(Saw(c.said));
      EXPECT_GT(screen::BeepCount(), beeps);
    }
    const char* names[] = {"ARPROF13.RND", "ARPROF01.RND", "ARPROF25.RND",
                           "ARSALE23.RND", "ARSALE24.RND", "ARSALE25.RND"};
    for (size_t f = 0; f < 6; ++f) {
      SCOPED_TRACE(names[f]);
      // An empty salesFile equals none of the names, so a case that writes only the profit record
      // still has all three ARSALE files compared whole.
      const bool changed = c.written && (c.written->profitFile == std::string(names[f]) ||
                                         c.written->salesFile == std::string(names[f]));
      if (!changed) {
        EXPECT_EQ(File(names[f]), before[f]);
      }
    }
    if (!c.written) continue;
    const Written& w = *c.written;
    // The record found is the one written; every other stays as it was.
    const std::string profitBefore = before[w.profitFile == std::string("ARPROF13.RND") ? 0
                                            : w.profitFile == std::string("ARPROF01.RND") ? 1 : 2];
    const std::string profitAfter = File(w.profitFile);
    ASSERT_EQ(profitAfter.size(), profitBefore.size());
    // The header is compared too, so the count it holds must not change: an adjustment rewrites a
    // record in place and adds none.
    for (size_t r = 0; r * 106 < profitAfter.size(); ++r) {
      if (static_cast<int>(r) + 1 == w.record) continue;
      EXPECT_EQ(profitAfter.substr(r * 106, 106), profitBefore.substr(r * 106, 106)) << r + 1;
    }
    const ProfitRecord p = Profit(w.profitFile, w.record);
    // The total is rebuilt from the sales entered plus taxes and other amount. Sales of 90 give 90
    // + 5 + 2 + 3 = 100, and BETA's 95 give 105.
    EXPECT_DOUBLE_EQ(p.InvoiceTotal, w.total);
    EXPECT_DOUBLE_EQ(p.Cost, w.cost);
    // The other amount is not one of the five figures asked for, so it must come through
    // unchanged.
    EXPECT_DOUBLE_EQ(p.OtherAmount, 3);
    EXPECT_EQ(p.InvoiceNumber, "   123");
    if (*w.salesFile) {
      const SalesHistoryRecord h = Slots(w.salesFile);
      const size_t s = static_cast<size_t>(w.slot - 1);
      // The slot moves by the difference between new and stored figures: sales 1000 - 100 + 90 =
      // 990 and cost 500 - 50 + 60 = 510. When all figures are kept the differences are 0 and the
      // slot stays at 1000 and 500.
      EXPECT_DOUBLE_EQ(h.SlotSales[s], w.slotSales);
      EXPECT_DOUBLE_EQ(h.SlotCost[s], w.slotCost);
      for (size_t other = 0; other < h.SlotSales.size(); ++other) {
        if (other == s) continue;
        EXPECT_DOUBLE_EQ(h.SlotSales[other], 1000) << other;
        EXPECT_DOUBLE_EQ(h.SlotCost[other], 500) << other;
      }
    }
  }
}

// Compares whole files, so a byte changed outside the expected fields is caught as well. The cost
// 60.126 has a third decimal on purpose: the profit record keeps it as entered, while the history
// takes it rounded to 60.13.
TEST_F(TaneTest, TheWrittenBytesAreTheStoredOnesWithTheNewFigures) {
  const std::string profitBefore = File("ARPROF13.RND");
  const std::string salesBefore = File("ARSALE24.RND");
  ASSERT_TRUE(Run(Join({Typed("ACME"), Typed("123"), Date("240115"), Figure("60.126"), Figure("7"),
                        Figure("6"), Figure("1.5"), Figure("90"), {"Y"}, {keys::kEsc}})));
  // The total of 0 only fills the argument; it is replaced below by 90 + 6 + 1.5 + 3 = 100.5.
  ProfitRecord expected = Invoice("ACME", "   123", "240115", 0, 60.126);
  expected.Commission = 7;
  expected.StateTax = 6;
  expected.CityTax = 1.5f;
  expected.InvoiceTotal = 90 + 6 + 1.5 + 3;
  std::string profitAfter = profitBefore;
  profitAfter.replace(106, 106, expected.Encode());
  EXPECT_EQ(File("ARPROF13.RND"), profitAfter);
  SalesHistoryRecord h = History("ACME");
  h.SlotSales[1] = 990;
  // The stored cost of 50 comes out and the rounded new one goes in, which gives 510.13.
  h.SlotCost[1] = 500 - 50 + 60.13;
  std::string salesAfter = salesBefore;
  salesAfter.replace(220, 220, h.Encode());
  EXPECT_EQ(File("ARSALE24.RND"), salesAfter);
}

TEST_F(TaneTest, TheBoxShowsTheStoredFiguresAndTheNewOnes) {
  SharedCommon& c = Common();
  // Each corner, tee and line gets a character of its own, so the text rows below show exactly
  // which piece was drawn where.
  c.SingleTopLeft = "a";
  c.SingleTopRight = "b";
  c.SingleBottomLeft = "c";
  c.SingleBottomRight = "d";
  c.SingleTopTee = "t";
  c.SingleRightTee = "r";
  c.SingleBottomTee = "u";
  c.SingleLeftTee = "l";
  c.SingleVertical = "!";
  c.SingleHorizontal = "-";
  c.SingleCross = "+";
  c.FrameColour = 11;
  c.BackColour = 1;
  c.HighlightFore = 15;
  c.HighlightBack = 4;
  c.NormalColour = 7;
  std::vector<std::string> rows;
  std::vector<screen::Cell> captionCells, frameCells;
  // Copies the box while it is still on the screen; the checks run after the program has ended,
  // when the screen may show something else.
  const auto take = [&] {
    for (int row = 1; row <= 8; ++row) rows.push_back(screen::RowText(row));
    captionCells = {screen::At(3, 2), screen::At(3, 20), screen::At(3, 78)};
    frameCells = {screen::At(2, 1), screen::At(6, 19), screen::At(8, 79)};
  };
  Keys script = Join({Typed("ACME"), Typed("123"), Date("240115"), Figure("60"), Figure("4"), Figure("5"),
                      Figure("2"), Figure("90.456")});
  for (const std::string& key : script) keys.Key(key);
  // `take` runs when the question after the last figure is asked, so both the stored row and all
  // five new figures are in place. The answer N then leaves the files alone.
  keys.Key("N", take);
  keys.Key(keys::kEsc);
  try {
    RunTane(catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/TANE0702", CatalogueSections()));
  } catch (const transfer::TransferRequested&) {
  }
  ASSERT_EQ(rows.size(), 8u);
  // The title row is 48 blanks, 30 characters of title and 2 blanks, which fills the 80 columns.
  const std::string pad(48, ' ');
  // Row 5 holds the stored figures, with sales worked out as 110 - 5 - 2 - 3 = 100. Row 7 holds
  // the entered ones, where 90.456 is shown as 90.46.
  const std::vector<std::string> expected = {
      pad + " Adjust Margin Report Figures " + std::string(2, ' '),
      "a--------t--------t-----------t-----------t-----------t-----------t-----------b ",
      "!Customer!  Inv.  !  C o s t  ! Commission! State Tax !  City Tax !   Sales   ! ",
      "l--------+--------+-----------+-----------+-----------+-----------+-----------r ",
      "! ACME   !    123 !     50.00 !      4.00 !      5.00 !      2.00 !    100.00 ! ",
      "c--------u--------+-----------+-----------+-----------+-----------+-----------r ",
      "                  !     60.00 !      4.00 !      5.00 !      2.00 !     90.46 ! ",
      "                  c-----------u-----------u-----------u-----------u-----------d ",
  };
  for (size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(rows[r], expected[r]) << "row " << r + 1;
  // An attribute has the foreground in its low four bits and the background above them: 15 on 4 is
  // 79 for the captions, and 11 on 1 is 27 for the frame. Two of the caption cells are blanks, so
  // the highlight must cover the full width of a caption.
  for (const screen::Cell& cell : captionCells) EXPECT_EQ(cell.attr, 15 | 4 << 4);
  for (const screen::Cell& cell : frameCells) EXPECT_EQ(cell.attr, 11 | 1 << 4);
}

TEST_F(TaneTest, ChainsToTheCallerWhenItIsAProgramElseToMenu) {
  const struct {
    const char* caller;
    const char* next;
  } cases[] = {{"PENO0702", "PENO0702"}, {"MENU0702", "MENU0702"}, {"NOSUCH", "MENU0702"}, {"", "MENU0702"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caller);
    SetUp();
    // Set after SetUp, which would otherwise put PENO0702 back.
    Common().CallerCode = c.caller;
    const auto t = Run({keys::kEsc});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->program, c.next);
    // The block handed on keeps the caller's code even when the chain falls back to MENU0702, as
    // with NOSUCH or an empty code.
    EXPECT_EQ(DecodeSharedCommon(t->block).CallerCode, c.caller);
  }
}

TEST_F(TaneTest, EscapeAtTheDateWithoutFiscalYearsReturnsToTheInvoicePrompt) {
  // SetUp has filled the three years by now, so they are emptied here for this test alone.
  Common().FiscalYear1 = Common().FiscalYear2 = Common().FiscalYear3 = "";
  const std::string before = File("ARPROF13.RND");
  // END is there to be read by the invoice prompt. If Escape at the date left the program, those
  // keys would remain and the check on Left would fail.
  const auto t = Run(Join({Typed("ACME"), Typed("123"), {keys::kEsc}, Typed("END")}));
  ASSERT_TRUE(t);
  EXPECT_EQ(keys.Left(), 0u);
  EXPECT_TRUE(Saw("Enter invoice number:"));
  EXPECT_EQ(File("ARPROF13.RND"), before);
}

// Beside another station. The keys are TANE's: the first case posts from
// another process while TANE waits for the answer to its question, the
// second runs a whole second TANE there, which adjusts the same invoice.
TEST_F(TaneTest, AnotherStationWorksWhileTheInvoiceIsShown) {
  // Appends an invoice and adds 50 of sales and 20 of cost to the slot that TANE is about to
  // change. Waiting for the child means the posting is complete before TANE receives its answer.
  const auto post = [] {
    files::testing::Child posting([](files::testing::Child&) {
      files::CloseEveryFile();
      // A wait for a lock would end in a question no one answers.
      Common().WaitSeconds = 1;
      records::DataFile p = records::OpenProfitFile("13", 1);
      records::DataFile s = records::OpenSalesFile("24", 1);
      // Both files stay locked from reading the history to writing it back, so the additions start
      // from the amounts then on file.
      records::WithLocks({p.Target(), s.Target()}, [&] {
        records::WriteProfitRecord(p, Invoice("ACME", "   125", "240116", 60, 20));
        SalesHistoryRecord h = SalesHistoryRecord::Decode(s.Read(2));
        h.SlotSales[1] += 50;
        h.SlotCost[1] += 20;
        s.Write(2, h.Encode());
      });
    });
    EXPECT_EQ(posting.Wait(), 0);
  };
  // Stops short of the answer to the question, so that each case can attach its own work of the
  // other station to the Y.
  const Keys adjust = Join({Typed("ACME"), Typed("123"), Date("240115"), Figure("60"),
                            {keys::kEnter, keys::kEnter, keys::kEnter}, Figure("90")});
  {
    SCOPED_TRACE("a posting into the same period and year");
    for (const std::string& key : adjust) keys.Key(key);
    keys.Key("Y", post);
    keys.Key(keys::kEsc);
    // The keys are already queued with their own callbacks, so Run gets an empty script.
    ASSERT_TRUE(Run({}));
    EXPECT_EQ(keys.Left(), 0u);
    // The posting's 50 of sales and 20 of cost are kept beside TANE's
    // change of -10 and +10.
    EXPECT_DOUBLE_EQ(Slots("ARSALE24.RND").SlotSales[1], 1040);
    EXPECT_DOUBLE_EQ(Slots("ARSALE24.RND").SlotCost[1], 530);
    EXPECT_DOUBLE_EQ(Profit("ARPROF13.RND", 2).InvoiceTotal, 100);
    // The four invoices fill records 2 to 5, so the posted one becomes record 6 and TANE's later
    // write must leave it there.
    EXPECT_EQ(Profit("ARPROF13.RND", 6).InvoiceNumber, "   125");
  }
  {
    SCOPED_TRACE("a second TANE adjusting the same invoice first");
    SetUp();
    const auto otherTane = [&] {
      files::testing::Child other([&](files::testing::Child&) {
        files::CloseEveryFile();
        // The second TANE needs its own keys, since `keys` holds the script of the first. The key
        // source is changed in the child process only.
        keyboard::ObservedKeys theirs;
        for (const std::string& key : Join({Typed("ACME"), Typed("123"), Date("240115"), Figure("70"),
                                            {keys::kEnter, keys::kEnter, keys::kEnter}, Figure("80"), {"Y"},
                                            {keys::kEsc}}))
          theirs.Key(key);
        keyboard::SetKeySource(&theirs);
        try {
          RunTane(catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/TANE0702", CatalogueSections()));
        } catch (const transfer::TransferRequested&) {
        }
        EXPECT_EQ(theirs.Left(), 0u);
      });
      EXPECT_EQ(other.Wait(), 0);
    };
    std::string shownAgain;
    for (const std::string& key : adjust) keys.Key(key);
    keys.Key("Y", otherTane);
    // The message; then the invoice as the other station left it, its
    // figures kept, and no.
    keys.Key(" ", [this] { row11.push_back(screen::RowText(11)); });
    // Row 5 is the stored row of the box, read at the first figure after the message. It must show
    // the other station's cost of 70 and sales of 80, not the 50 and 100 read at first.
    keys.Key(keys::kEnter, [&] { shownAgain = screen::RowText(5); });
    for (int i = 0; i < 4; ++i) keys.Key(keys::kEnter);
    keys.Key("N");
    keys.Key(keys::kEsc);
    ASSERT_TRUE(Run({}));
    EXPECT_EQ(keys.Left(), 0u);
    EXPECT_TRUE(Saw("The invoice was changed meanwhile"));
    EXPECT_NE(shownAgain.find("     70.00"), std::string::npos) << shownAgain;
    EXPECT_NE(shownAgain.find("     80.00"), std::string::npos) << shownAgain;
    // Only the other station's change is on file: total 80 + 5 + 2 + 3 = 90, slot sales 1000 - 20
    // = 980 and slot cost 500 + 20 = 520. Had the first TANE written too, its own figures would
    // show here.
    EXPECT_DOUBLE_EQ(Profit("ARPROF13.RND", 2).InvoiceTotal, 90);
    EXPECT_DOUBLE_EQ(Profit("ARPROF13.RND", 2).Cost, 70);
    EXPECT_DOUBLE_EQ(Slots("ARSALE24.RND").SlotSales[1], 980);
    EXPECT_DOUBLE_EQ(Slots("ARSALE24.RND").SlotCost[1], 520);
  }
}

}  // namespace
}  // namespace hal::tane
