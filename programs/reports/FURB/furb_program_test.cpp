// FURB driven headless: scripted keys over a scratch data directory with
// the program's own catalogue; the chain it ends with is caught.
#include "programs/reports/FURB/furb_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/shared_common.h"
#include "lib/common/shared_common_codec.h"
#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files.h"
#include "lib/rights/check_routine_rights.h"
#include "lib/work_files/work_files.h"
#include "platform/clock/clock.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"
#include "programs/reports/FURB/furb_files.h"
#include "programs/reports/FURB/furb_test_support.h"

namespace hal::furb {
namespace {

namespace fs = std::filesystem;
using customers::CustomerRecord;
namespace fixture = customers::testing;
using namespace furb::testing;

// Records 2-7: a ship-to AAA01 of BBB, the bill-tos BBB, CCC and DDD, DDD's
// ship-to DDD01 (in the overflow list) and a deleted ZZZ whose entry is
// still live.
const std::vector<CustomerRecord> kCustomers = {
    fixture::Customer("AAA01", "BBB"), fixture::Customer("BBB"),   fixture::Customer("CCC"),
    fixture::Customer("DDD"),          fixture::Customer("DDD01", "DDD"), fixture::Customer("ZZZ", "*@*@*@")};

// A FiscalYearN row set up with "@" whose characters 68-69 are `code`.
std::string FiscalYearRow(const std::string& code) { return Padded(Padded("@", 67) + code, 73); }

// Drives whole runs inside one process: SetUp resets the shared state and installs a fresh key
// script, WriteFiles lays down the data, the test adds its keys, and Run hands back the chain the
// program ended with. Tests with a table of cases call SetUp again for each case, but dir stays
// the same object, so files of an earlier case remain unless they are overwritten or removed.
class FurbTest : public ::testing::Test {
 public:
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    // Replaces the script together with its noted screens, so that Saw and Left speak of the
    // current case alone. The keyboard is then pointed at the new script.
    keys.emplace();
    keyboard::SetKeySource(&keys->source);
    // From here on a chain is thrown as TransferRequested, which is what lets Run return it to the
    // test.
    transfer::InterceptForTests(true);
    SharedCommon& c = Common();
    c.ProgramSuffix = "0702";
    c.CallerCode = "MENU0702";
    c.Today = "920420";
    c.DateFormat = "1";
    // High enough to pass the rights check in Run; the refusal case lowers it to 1 after SetUp.
    c.UserLevel = "9";
    c.ReportToScreen = 0;
    c.CompanyName = "Demo Trading Ltd";
    // The codes 91 to 93 lead to ARSALE91.RND, ARSALE92.RND and ARSALE93.RND. A test that needs a
    // year not set up must blank its row after SetUp, or it is filled again here.
    c.FiscalYear1 = FiscalYearRow("91");
    c.FiscalYear2 = FiscalYearRow("92");
    c.FiscalYear3 = FiscalYearRow("93");
  }
  void TearDown() override {
    // Detached while keys still exists, so that the keyboard is not left with a pointer into a
    // destroyed fixture.
    keyboard::SetKeySource(nullptr);
    transfer::InterceptForTests(false);
    work_files::DeleteAllWorkFiles();
    files::CloseEveryFile();
  }
  // With activeCount 0 the program reports an empty customer file, although the same six customers
  // are passed to the file builder.
  void WriteFiles(int activeCount = 4) {
    // An earlier run in the same test may have used these files, so they are closed before their
    // contents are replaced.
    files::CloseEveryFile();
    dir.Put("ARTERM.RND", Table({"Net 30", "Due 10th"}, 22));
    dir.Put("ARTYPE.RND", Table({"Retail", "Wholesale"}, 42));
    // Four rows but only two salesreps in the finished list: the row marked *@* and the second row
    // of BOB do not count. ABE stands after BOB here so that the sort has something to do.
    dir.Put("ARSALREP.RND", Table({"BOBBob Jones", "*@*Gone Away", "ABEAbe Smith", "BOBBob Jones line 2"}, 64));
    dir.Put("ARCUSTS.RND", fixture::CustomerFileBytes(kCustomers, activeCount));
    // The first list is the overflow list, the second the main one. Each entry pairs a code with
    // its record number, so the numbers must follow the order of kCustomers, whose first element
    // is record 2.
    dir.Put("ARINDEX.RND", fixture::IndexBytes({{"DDD01", 6}}, {{"AAA01", 2}, {"BBB", 3}, {"CCC", 4}, {"DDD", 5},
                                                                {"ZZZ", 7}}));
  }
  // The start-up as main runs it after StartUp, to the chain.
  std::optional<transfer::TransferRequested> Run() {
    // RunFurb does not return, so the result comes out of the catch below, and so does a refusal
    // by the rights check. Other exceptions, such as ScriptExhausted, pass through to the caller.
    try {
      rights::RequireRoutineRights("FURB");
      RunFurb(catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/FURB0702", CatalogueSections(),
                                              CatalogueColumns()));
    } catch (const transfer::TransferRequested& t) {
      return t;
    }
    return std::nullopt;
  }
  fixture::CustomerDataDirectory dir;
  // Optional so that SetUp can build it anew for each case.
  std::optional<Keys> keys;
};

// Each case checks where the run goes, what it passes on and which message the user had seen
// before.
TEST_F(FurbTest, StartUpStopsAndLeavesAsTheFrameSays) {
  const struct {
    const char* what;
    std::function<void(FurbTest&)> prepare;
    std::vector<std::string> keys;
    const char* shown;  // on the screen while a key was asked for
    const char* program;
    // True when the shared common block travels with the chain; callerCode and leaving are
    // compared only then. False means the next program starts anew with an empty block.
    bool block;
    const char* callerCode;
    const char* leaving;  // on row 24 at the chain
  } cases[] = {
      {"level 1 is refused", [](FurbTest& t) { t.WriteFiles(); Common().UserLevel = "1"; }, {" "},
       "User is not authorized to use this routine.", "HALDOREN", false, "", ""},
      {"no active customer, even after a report to the screen",
       [](FurbTest& t) {
         t.WriteFiles(0);
         Common().ReportToScreen = -1;
       },
       {" "}, "The customer file is empty.", "MENU0702", true, "FURB0702",
       "Returning to accounts receivable reports menu. Please wait ..."},
      {"Esc on the first field after a report to the screen",
       [](FurbTest& t) {
         t.WriteFiles();
         Common().ReportToScreen = -1;
       },
       {keys::kEsc}, "Please specify bill to code to start?", "MENU0702", true, "FURB0702",
       "Returning to accounts receivable reports menu. Please wait ..."},
      {"Y after a report to the screen: the listing is not there yet, the run leaves as after Esc",
       [](FurbTest& t) {
         t.WriteFiles();
         Common().ReportToScreen = -1;
       },
       Join({Enters(11), {"Y", " "}}), "The customer master listing is not installed yet.", "MENU0702", true,
       "FURB0702", "Returning to accounts receivable reports menu. Please wait ..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Needed although the framework has already called it once: the previous case changed the
    // common block and used up its keys.
    SetUp();
    // Runs after SetUp, whose defaults would otherwise overwrite what the case puts into the
    // common block.
    c.prepare(*this);
    keys->Add(c.keys);
    const auto t = Run();
    ASSERT_TRUE(t);
    // A key left over means that the run ended earlier than the script expects, even if it went to
    // the right program.
    EXPECT_EQ(keys->source.Left(), 0u);
    EXPECT_EQ(t->program, c.program);
    // Looks through the screens noted at each key, because the message may be gone from the screen
    // by the time of the chain.
    EXPECT_TRUE(keys->Saw(c.shown));
    if (c.block) {
      // Stops the case here if no block was passed, as decoding one would make no sense.
      ASSERT_FALSE(t->anew);
      EXPECT_EQ(DecodeSharedCommon(t->block).CallerCode, c.callerCode);
      // Read from the live screen: this text is written after the last key, so no noted screen
      // holds it.
      EXPECT_NE(screen::RowText(24).find(c.leaving), std::string::npos) << screen::RowText(24);
    } else {
      EXPECT_TRUE(t->anew);
      EXPECT_TRUE(t->block.empty());
    }
  }
}

// Forty terms show that the list is not cut at some smaller size, and that row numbers of one and
// two digits are laid out alike.
TEST_F(FurbTest, CodeTableListsKeepEveryRowAndSortTheSalesreps) {
  std::vector<std::string> terms;
  for (int i = 1; i <= 40; ++i) terms.push_back("Terms " + std::to_string(i));
  WriteFiles();
  // Must follow WriteFiles, which writes a table of two terms under the same name.
  dir.Put("ARTERM.RND", Table(terms, 22));
  keys->Add({keys::kEsc});
  ASSERT_TRUE(Run());
  const reports::CodeTableLists& l = LastRun().lists;
  ASSERT_EQ(l.TermCount(), 40);
  // Entries count from 1, so terms[9] is row 9. An entry is the row number in 2 characters, then
  // the text in 12.
  EXPECT_EQ(l.terms[9], "9 Terms 9     ");
  EXPECT_EQ(l.terms[40], "40Terms 40    ");
  ASSERT_EQ(l.SalesrepCount(), 2);
  // Three characters of code and nine of name; the rest of the row is not compared.
  EXPECT_EQ(l.salesreps[1].substr(0, 12), "ABEAbe Smith");
  EXPECT_EQ(l.salesreps[2].substr(0, 12), "BOBBob Jones");
}

// Each year stands on its own: a year that is not set up, or whose code is not two digits, opens
// no file and does not stop the years after it.
TEST_F(FurbTest, SalesHistoryYearsOpenByTheirYearCodes) {
  const struct {
    const char* what;
    std::string year1, year2, year3;
    std::vector<std::string> opened;  // files named beside the data directory
    // Holds ARSALE.RND in each case, the name that an empty year code would give.
    std::vector<std::string> absent;
  } cases[] = {
      {"three years set up", FiscalYearRow("91"), FiscalYearRow("92"), FiscalYearRow("93"),
       {"ARSALE91.RND", "ARSALE92.RND", "ARSALE93.RND"}, {"ARSALE.RND"}},
      {"year 3 not set up", FiscalYearRow("91"), FiscalYearRow("92"), Padded(" ", 73),
       {"ARSALE91.RND", "ARSALE92.RND"}, {"ARSALE.RND", "ARSALE93.RND"}},
      {"year 2 with a code that is not two digits", FiscalYearRow("91"), FiscalYearRow("9 "), FiscalYearRow("93"),
       {"ARSALE91.RND", "ARSALE93.RND"}, {"ARSALE.RND", "ARSALE9 .RND"}},
      {"no year set up", "", "", "", {}, {"ARSALE.RND"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    WriteFiles();
    // The directory is shared by the cases, so ARSALE93.RND of the first case would still be there
    // in the second and fail its check for absence. It also means that a file found after the run
    // was made by that run.
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename().string().starts_with("ARSALE")) fs::remove(entry.path());
    Common().FiscalYear1 = c.year1;
    Common().FiscalYear2 = c.year2;
    Common().FiscalYear3 = c.year3;
    keys->Add({keys::kEsc});
    ASSERT_TRUE(Run());
    // Stops before the loop below, which indexes openSalesFiles by the positions of the expected
    // names.
    ASSERT_EQ(LastRun().openSalesFiles.size(), c.opened.size());
    // The position in the list is not the year number: with year 2 left out, 91 and 93 stand at 0
    // and 1.
    for (size_t i = 0; i < c.opened.size(); ++i) {
      EXPECT_TRUE(dir.Has(c.opened[i])) << c.opened[i];
      EXPECT_EQ(fs::path(LastRun().openSalesFiles[i]).filename().string(), c.opened[i]);
    }
    for (const std::string& name : c.absent) EXPECT_FALSE(dir.Has(name)) << name;
    // These two files do not depend on the fiscal years and are expected even when no year is set
    // up.
    EXPECT_TRUE(dir.Has("ARBKET.RND"));
    EXPECT_TRUE(dir.Has("INBKET.RND"));
  }
}

// Calls the file functions directly, without a run or keys. Year 1 has two records, year 2 is not
// set up and year 3 has a code but no record 2, so each way of finding nothing is met, along with
// record numbers below 1 and a year 4.
TEST_F(FurbTest, SalesHistoryIsReadOnlyFromOpenYearsAndRecordsOnFile) {
  WriteFiles();
  records::SalesHistoryRecord r;
  r.ShipToCode = "BBB   ";
  r.BillToCode = "BBB   ";
  // Index 1 is period 1 of the year. 125.5 has an exact binary form, so encoding and decoding
  // cannot shift it.
  r.SlotSales[1] = 125.5;
  // A record takes 220 bytes. The zero bytes fill record 1, so the encoded record lies at byte 220
  // and is record 2.
  dir.Put("ARSALE91.RND", std::string(220, '\0') + r.Encode());
  Common().FiscalYear2 = Padded(" ", 73);
  FurbFiles files;
  OpenFurbFiles(Common(), files);
  const struct {
    int year, record;
    bool found;
  } cases[] = {{1, 2, true}, {1, 0, false}, {1, -3, false}, {1, 3, false}, {2, 2, false}, {3, 2, false},
               {4, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.record));
    const auto read = ReadSalesHistory(files, c.year, c.record);
    // Stops on a wrong answer before the value is looked at.
    ASSERT_EQ(read.has_value(), c.found);
    if (read) {
      EXPECT_DOUBLE_EQ(read->SlotSales[1], 125.5);
    }
  }
  // The code is read at characters 68 and 69, offset 67, which is where the end date of period 12
  // begins (1 + 6 * 11). A row without "@" at the front, or one too short to reach that far, gives
  // an empty code.
  EXPECT_EQ(YearCode(FiscalYearRow("07")), "07");
  EXPECT_EQ(YearCode(Padded("#", 67) + "07"), "");
  EXPECT_EQ(YearCode("@short"), "");
}

// The clock is held at 12:07:12, and a file with those digits in its name is already there. The
// run must leave its contents as they were, also while cleaning up on exit.
TEST_F(FurbTest, ExitLeavesAnotherStationsWorkFileOfTheSameNameAlone) {
  WriteFiles();
  clock::FakeClock fake;
  fake.secondsSinceMidnight = 12 * 3600 + 7 * 60 + 12;
  clock::UseFakeClock(&fake);
  dir.Put("MS120712.RND", "another station's sorted runs");
  keys->Add({keys::kEsc});
  ASSERT_TRUE(Run());
  clock::UseFakeClock(nullptr);
  EXPECT_EQ(dir.Contents("MS120712.RND"), "another station's sorted runs");
}

// Each case types its way through the fields and ends with Esc, then compares the selection, the
// rows of the last screen, and texts that appeared on the way.
TEST_F(FurbTest, TheElevenFieldsFillTheSelectionAndShowTheirTexts) {
  const struct {
    const char* what;
    std::function<void(FurbTest&)> prepare;  // after the files are written
    // Enters(n) accepts the first n fields, so the next key reaches field n + 1: Enters(3) leads
    // to the type, Enters(6) to the currency, Enters(7) to the no-activity question and Enters(10)
    // to the sort order.
    std::vector<std::string> keys;           // an Esc follows them
    std::function<void(const ListingSelection&)> check;
    // The text is compared as the beginning of the row's field; an empty text asks for a blank
    // row.
    std::vector<std::pair<int, std::string>> rows;  // screen row and its text at the end
    std::vector<std::string> shown;                 // on the screen at some key
  } cases[] = {
      {"Enter everywhere: the first and last bill-to, all filters, detailed by bill-to", nullptr,
       Join({Enters(11), {"N"}}),
       [](const ListingSelection& s) {
         // AAA01 comes first in the index but is a ship-to of BBB, so BBB is the first bill-to. At
         // the other end ZZZ is deleted and DDD01 is a ship-to, which leaves DDD.
         EXPECT_EQ(s.firstBillTo, "BBB   ");
         EXPECT_EQ(s.lastBillTo, "DDD   ");
         EXPECT_EQ(s.territoryFilter, "><");
         EXPECT_EQ(s.typeFilter, "><");
         EXPECT_EQ(s.termsFilter, "><");
         EXPECT_EQ(s.salesrepFilter, "><");
         EXPECT_EQ(s.currencyFilter, "><");
         // Answering "N" to the confirmation keeps the selection and goes back to field 1, so
         // these values are still those of the first pass.
         EXPECT_FALSE(s.noActivityOnly);
         EXPECT_FALSE(s.activeOnly);
         EXPECT_FALSE(s.summarizedListing);
         EXPECT_EQ(s.sortOrder, ListingSortOrder::kBillTo);
         EXPECT_EQ(s.firstColumnLabel, "Bill to    ");
         EXPECT_EQ(s.secondColumnLabel, "Ship to");
       },
       {{3, "Please specify bill to code to start?"},  // "N": field 1 asked again
        {4, "Stop with bill to 'DDD'."},
        {6, "Print report for all territories."},
        {8, "Print report for all types."},
        {10, "Print report for all terms."},
        {12, "Print report for all salesreps."},
        {14, "Print report for all currency codes."},
        {16, "Print all active and non active customers."},
        {17, "Print all active and non active customers."},
        {18, "Print detailed master listing."},
        {19, "Print report sorted by Bill to codes."}},
       {"Are the above correct", "Start with bill to 'BBB'."}},
      {"a ship-to and a last bill-to below the first are refused", nullptr,
       Join({Typed("AAA01"), {" "}, Typed("CCC"), Retyped("BBB"), {" "}, Typed("DDD")}),
       [](const ListingSelection& s) {
         // AAA01 is turned down as a ship-to, and BBB as a last code below CCC. The space after
         // each acknowledges the message, and the field is then asked again.
         EXPECT_EQ(s.firstBillTo, "CCC   ");
         EXPECT_EQ(s.lastBillTo, "DDD   ");
       },
       {{3, "Start with bill to 'CCC'."}, {4, "Stop with bill to 'DDD'."}},
       {"This is not a bill to customer."}},
      {"a blank bill-to when the index holds no live bill-to: refused, asked again",
       [](FurbTest& t) {
         // No entry qualifies: AAA01 and DDD01 are ship-tos, BBB has a negative record number, and
         // ZZZ points to a deleted record.
         t.dir.Put("ARINDEX.RND", fixture::IndexBytes({}, {{"AAA01", 2}, {"BBB", -3}, {"DDD01", 6}, {"ZZZ", 7}}));
       },
       {keys::kEnter, " "}, [](const ListingSelection& s) { EXPECT_EQ(s.firstBillTo, ""); },
       {{3, "Please specify bill to code to start?"}}, {"This is not a bill to customer."}},
      {"the last bill-to starts from a typed first one", nullptr, Join({Typed("CCC"), {keys::kEnter}}),
       [](const ListingSelection& s) { EXPECT_EQ(s.lastBillTo, "CCC   "); }, {{4, "Stop with bill to 'CCC'."}},
       {}},
      {"territory: a pattern is kept", nullptr, Join({Enters(2), Typed("A?C")}),
       [](const ListingSelection& s) { EXPECT_EQ(s.territoryFilter, "A?C"); },
       {{6, "Print report for territory 'A?C'."}}, {"Clear any entry, press <enter> for all."}},
      {"a type, a term and a salesrep chosen by code", nullptr,
       Join({Enters(3), Typed("2"), Typed("1"), Typed("BOB")}),
       [](const ListingSelection& s) {
         // Type and term are kept as row numbers padded to 2 characters, the salesrep as its code.
         EXPECT_EQ(s.typeFilter, "2 ");
         EXPECT_EQ(s.termsFilter, "1 ");
         EXPECT_EQ(s.salesrepFilter, "BOB");
       },
       {{8, "Print report for type 'Wholesale'."},
        {10, "Print report for term 'Net 30'."},
        {12, "Print report for salesrep 'Bob Jones'."}},
       {}},
      {"lists of one row are taken without input and an empty list gives all; currency P is B",
       [](FurbTest& t) {
         // Fields 4 to 6 ask for no key here, so the P after three Enters already reaches the
         // currency.
         t.dir.Put("ARTERM.RND", Table({"Net 30"}, 22));
         t.dir.Put("ARTYPE.RND", Table({"Retail"}, 42));
         t.dir.Put("ARSALREP.RND", TableBytes(0, {}, 64));
       },
       Join({Enters(3), {"P"}}),
       [](const ListingSelection& s) {
         // The only row is chosen although nobody typed it, whereas the empty salesrep list falls
         // back to "><". The key P is stored as B.
         EXPECT_EQ(s.typeFilter, "1 ");
         EXPECT_EQ(s.termsFilter, "1 ");
         EXPECT_EQ(s.salesrepFilter, "><");
         EXPECT_EQ(s.currencyFilter, "B");
       },
       {{8, "Print report for type 'Retail'."},
        {10, "Print report for term 'Net 30'."},
        {12, "Print report for all salesreps."},
        {14, "Print report with Pounds Sterling."},
        {16, "Print only customers with no activity in the past 12 months?"}},
       {}},
      {"currency: a letter the prompt does not offer beeps, U and C", nullptr,
       Join({Enters(6), {"X", "C"}, {keys::kUp, "U"}}),
       [](const ListingSelection& s) { EXPECT_EQ(s.currencyFilter, "U"); },
       {{14, "Print report with US funds."}}, {"Print report with Canadian funds."}},
      {"no activity: months 0 become 12, field 9 is passed going down and going up", nullptr,
       Join({Enters(7), {"Y", keys::kTab, "0", keys::kEnter}, {keys::kUp}}),
       [](const ListingSelection& s) {
         // Going back to field 8 asks its question again but does not clear the earlier answer, so
         // the flag is still on when Esc comes.
         EXPECT_TRUE(s.noActivityOnly);
         EXPECT_FALSE(s.activeOnly);
         EXPECT_EQ(s.noActivityMonths, 12);
       },
       // KeyUp on field 10 passed field 9 and Esc came on field 8.
       {{16, "Print only customers with no activity in the past 12 months?"}, {17, ""},
        {18, "Print detailed master listing."}},
       {"Enter Number of months from '1' to '36'.", "Print only customers with no activity in the past 12 months."}},
      {"activity: months 37 become 12, a letter other than Y or N beeps", nullptr,
       Join({Enters(8), {"X", "Y", keys::kTab, "3", "7", keys::kEnter}}),
       [](const ListingSelection& s) {
         // 37 is above the limit of 36 and falls back to 12; it is not cut to 36.
         EXPECT_FALSE(s.noActivityOnly);
         EXPECT_TRUE(s.activeOnly);
         EXPECT_EQ(s.activityMonths, 12);
       },
       {{17, "Print only customers with activities in the past 12 months."}}, {}},
      {"months blank become 12", nullptr, Join({Enters(7), {"Y", keys::kTab, keys::kEnter}}),
       [](const ListingSelection& s) { EXPECT_EQ(s.noActivityMonths, 12); },
       {{16, "Print only customers with no activity in the past 12 months."}}, {}},
      {"months 24 are kept", nullptr, Join({Enters(8), {"Y", keys::kTab, "2", "4", keys::kEnter}}),
       [](const ListingSelection& s) { EXPECT_EQ(s.activityMonths, 24); },
       {{17, "Print only customers with activities in the past 24 months."}}, {}},
      {"sort orders of a detailed listing and their key lengths", nullptr,
       Join({Enters(10), {"S", "N"}, Enters(10), {"T", "N"}}),
       [](const ListingSelection& s) {
         // The keys go through the fields twice, first with S and then with T, and the selection
         // holds the second choice. The S pass is seen only through its text on the screen.
         EXPECT_EQ(s.sortOrder, ListingSortOrder::kTerritory);
         EXPECT_EQ(s.sortKeyLength, 9);
         EXPECT_EQ(s.firstColumnLabel, "Ship to    ");
         EXPECT_EQ(s.secondColumnLabel, "Bill to");
       },
       {{19, "Print report sorted by Territory."}}, {"Print report sorted by Ship to codes."}},
      {"sort by ZIP and by ship via", nullptr, Join({Enters(10), {"Z", "N"}, Enters(10), {"V", "N"}}),
       [](const ListingSelection& s) {
         // Z of the first pass is replaced by V. The key length is 36 here and 11 for the client
         // with the short key in the next case.
         EXPECT_EQ(s.sortOrder, ListingSortOrder::kShipVia);
         EXPECT_EQ(s.sortKeyLength, 36);
       },
       {{19, "Print report sorted by Ship Via."}}, {"Print report sorted by ZIP codes."}},
      {"ship via for the client with the short key", [](FurbTest&) { Common().CompanyName = "PELTON GARDENS"; },
       Join({Enters(10), {"V", "N"}}), [](const ListingSelection& s) { EXPECT_EQ(s.sortKeyLength, 11); }, {}, {}},
      {"summarized: the sort starts on ship-to", nullptr, Join({Enters(9), {"S", keys::kEnter}}),
       [](const ListingSelection& s) {
         // Enter alone takes the offered order, which is ship-to because a summarized listing
         // cannot be sorted by bill-to.
         EXPECT_EQ(s.sortOrder, ListingSortOrder::kShipTo);
         EXPECT_EQ(s.sortKeyLength, 6);
         EXPECT_EQ(s.firstColumnLabel, "Ship to    ");
       },
       {}, {}},
      {"summarized: sort by bill-to refused, ZIP taken, then Esc in the column chooser", nullptr,
       Join({Enters(9), {"S", "B", " ", "Z"}}),
       [](const ListingSelection& s) {
         // B is answered with a message, the space acknowledges it, and Z is then accepted. Esc in
         // the column chooser leaves the selection filled.
         EXPECT_TRUE(s.summarizedListing);
         EXPECT_EQ(s.sortOrder, ListingSortOrder::kZip);
         EXPECT_EQ(s.sortKeyLength, 20);
       },
       // The box of the chooser lies over the rows when Esc comes.
       {},
       {"Print summarized master listing.", "Cannot sort summarised report by bill to.", "Cannot sort by Bill to codes for Summarized listing.",
        "Print report in (1) 80 (2) 132 (3) 255 columns ?"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // Before prepare, so that a case can replace single files afterwards.
    WriteFiles();
    if (c.prepare) c.prepare(*this);
    keys->Add(c.keys);
    keys->Add({keys::kEsc});
    // Only the difference is used, so beeps before the run do not matter.
    const int beepsBefore = screen::BeepCount();
    std::optional<transfer::TransferRequested> t;
    try {
      t = Run();
    } catch (const keyboard::ScriptExhausted&) {
      // A script that is too short is reported for its case, and the loop goes on with the next
      // one.
      ADD_FAILURE() << "the run asked for more keys";
      continue;
    }
    ASSERT_TRUE(t);
    EXPECT_EQ(t->program, "MENU0702");
    EXPECT_EQ(keys->source.Left(), 0u);
    c.check(LastRun().selection);
    // The screen as it stood when the final Esc was asked for, before the leaving message was
    // written.
    const std::string last = keys->shown.back();
    for (const auto& [row, text] : c.rows) {
      // The rows are joined by line breaks and counted from 1: for row 3 the loop steps over two
      // breaks.
      size_t at = 0;
      for (int r = 1; r < row; ++r) at = last.find('\n', at) + 1;
      const std::string rowText = last.substr(at, last.find('\n', at) - at);
      // The field texts begin at the fifth column. Only as many characters as the expected text
      // has are compared, so whatever follows it is ignored.
      EXPECT_EQ(rowText.substr(4, 70).substr(0, text.size()), text) << "row " << row;
      // An empty text would match any row in the comparison above, so the field is searched for
      // anything but blanks.
      if (text.empty()) {
        EXPECT_EQ(rowText.substr(4, 70).find_first_not_of(' '), std::string::npos) << "row " << row;
      }
    }
    for (const std::string& text : c.shown) EXPECT_TRUE(keys->Saw(text)) << text;
    const std::string what = c.what;
    // The name of a case decides whether a beep is demanded: renaming one so that it loses "beep"
    // or "refused" drops this check without notice.
    if (what.find("beep") != std::string::npos || what.find("refused") != std::string::npos) {
      EXPECT_GT(screen::BeepCount(), beepsBefore);
    }
  }
}

}  // namespace
}  // namespace hal::furb
