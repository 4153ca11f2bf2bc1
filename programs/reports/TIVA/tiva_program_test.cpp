// TIVA driven headless: scripted keys over a scratch data directory with
// the program's own catalogue; the chain it ends with is caught.
#include "programs/reports/TIVA/tiva_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/shared_common.h"
#include "lib/common/shared_common_codec.h"
#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/index_merge.h"
#include "platform/runtime/string_functions.h"
#include "lib/rights/check_routine_rights.h"
#include "lib/work_files/work_files.h"
#include "platform/clock/clock.h"
#include "platform/core/bytes.h"
#include "platform/core/dos_error.h"
#include "platform/files/file_numbers.h"
#include "platform/files/record_file.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/keyboard/observed_keys.h"
#include "platform/printer/port_targets.h"
#include "platform/printer/print_channel.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"
#include "programs/reports/TIVA/tiva_test_ledger.h"
#include "programs/reports/frame/code_table_test_files.h"
#include "programs/reports/frame/noting_keys_test_support.h"

namespace hal::tiva {
namespace {

namespace fs = std::filesystem;
using customers::CustomerRecord;
namespace fixture = customers::testing;

using reports::testing::Padded;
using reports::testing::Table;
using reports::testing::TableBytes;

std::string Terms(const std::string& description, int netDays, int dueDay) {
  return reports::testing::TermsRow(description, netDays, dueDay);
}

// Code and name fill the first 39 characters of a 73-character row, so that "02" and "Branch" can
// be cut apart again by position.
std::string DivisionRow(const std::string& code, const std::string& name) {
  return Padded(Padded(code + name, 39) + "01Main", 73);
}

// The scripted keys, each noting rows 12, 23 and 24 as the program asks for it.
using Keys = reports::testing::NotingKeys<12, 23, 24>;

// A typed answer ended with Enter; "" is Enter alone.
std::vector<std::string> Typed(const std::string& text) {
  // One key for each character: "02" becomes "0", "2" and Enter.
  std::vector<std::string> k;
  for (char ch : text) k.emplace_back(1, ch);
  k.push_back(keys::kEnter);
  return k;
}
// A field that starts with a value: cleared first.
std::vector<std::string> Retyped(const std::string& text) {
  // Tab empties the field first, or the typed text would meet the default already standing there.
  // "45" becomes Tab, "4", "5" and Enter.
  std::vector<std::string> k = {keys::kTab};
  for (const std::string& key : Typed(text)) k.push_back(key);
  return k;
}
std::vector<std::string> Enters(int n) { return std::vector<std::string>(static_cast<size_t>(n), keys::kEnter); }
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Records 2-7: a ship-to AAA01 of BBB, the bill-tos BBB, CCC and DDD, DDD's
// ship-to DDD01 (in the overflow list) and a deleted ZZZ whose entry is
// still live.
const std::vector<CustomerRecord> kCustomers = {
    fixture::Customer("AAA01", "BBB"), fixture::Customer("BBB"),   fixture::Customer("CCC"),
    fixture::Customer("DDD"),          fixture::Customer("DDD01", "DDD"), fixture::Customer("ZZZ", "*@*@*@")};

std::string WorkFilesIn(const std::string& dir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("TIVA")) found.push_back(name);
  }
  // A directory is listed in no fixed order, so the names are sorted to make the result
  // comparable. Each name is followed by a blank, and no work file gives "".
  std::sort(found.begin(), found.end());
  std::string names;
  for (const std::string& name : found) names += name + " ";
  return names;
}

// TIVA only reads these.
const char* const kDataFiles[] = {"ARTERM.RND", "ARTYPE.RND", "ARSALREP.RND", "ARCUSTS.RND", "ARINDEX.RND",
                                  "ARBKET.RND"};

// Gives each run a scratch data directory, a fresh shared common and a key script, and undoes the
// global settings afterwards.
class TivaTest : public ::testing::Test {
 public:
  // The table-driven tests call this again for each case, so it has to work from the state a
  // finished run leaves behind.
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    // A new key script drops the keys a failed case left over. It is filled by the test and read
    // through the key source set on the next line.
    keys.emplace();
    keyboard::SetKeySource(&keys->source);
    // Makes a chain to another program arrive as a TransferRequested exception, which Run catches.
    transfer::InterceptForTests(true);
    SharedCommon& c = Common();
    c.ProgramSuffix = "0702";
    c.CallerCode = "MENU0702";
    // Becomes the default report date, shown as 92.04.20 with the date format below.
    c.Today = "920420";
    c.DateFormat = "1";
    // Level 9 may run TIVA. The refusal test lowers it to 4.
    c.UserLevel = "9";
    c.ReportToScreen = 0;
    // Two different codes, so that field 3 waits for a key.
    c.DivisionCount = 2;
    c.DivisionTable[1] = DivisionRow("01", "Head office");
    c.DivisionTable[2] = DivisionRow("02", "Branch");
  }
  void TearDown() override {
    printer::AbandonChannel();
    printer::ClearPortTargets();
    // The key source belongs to `keys`, which is destroyed with the fixture, so the keyboard lets
    // go of it here.
    keyboard::SetKeySource(nullptr);
    transfer::InterceptForTests(false);
    work_files::DeleteAllWorkFiles();
    // TearDown runs before the members are destroyed, so the files are closed while the scratch
    // directory still exists.
    files::CloseEveryFile();
  }
  void WriteFiles(int activeCount = 4) {
    // An earlier case may still have these files open.
    files::CloseEveryFile();
    dir.Put("ARTERM.RND", Table({Terms("Net 30", 30, 0), Terms("Due 10th", 0, 10)}, 22));
    dir.Put("ARTYPE.RND", Table({"Retail", "Wholesale"}, 42));
    // ABE stands there twice on purpose: a repeated code counts as one salesrep.
    dir.Put("ARSALREP.RND", Table({"ABEAbe Smith", "BOBBob Jones", "ABEAbe Smith"}, 64));
    // `activeCount` goes into the header alone. The six records are the same for each value, so 0
    // makes an "empty" file that still holds customers.
    dir.Put("ARCUSTS.RND", fixture::CustomerFileBytes(kCustomers, activeCount));
    // The first list is the overflow list, the second the main one. The numbers are record
    // numbers, from 2 because the header is record 1.
    dir.Put("ARINDEX.RND", fixture::IndexBytes({{"DDD01", 6}}, {{"AAA01", 2}, {"BBB", 3}, {"CCC", 4}, {"DDD", 5},
                                                                {"ZZZ", 7}}));
  }
  // The start-up as main runs it after StartUp, to the chain.
  std::optional<transfer::TransferRequested> Run() {
    try {
      // The rights check is inside the try because a refusal chains too, to HALDOREN.
      rights::RequireRoutineRights("TIVA");
      RunTiva(catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/TIVA0702", CatalogueSections(),
                                              CatalogueColumns()));
    } catch (const transfer::TransferRequested& t) {
      // The copy carries the program started, its block, and whether it starts anew without one.
      return t;
    }
    return std::nullopt;
  }
  fixture::CustomerDataDirectory dir;
  std::optional<Keys> keys;
};

TEST_F(TivaTest, StartUpStopsAndLeavesAsTheFrameSays) {
  // Each row is one way out of the start-up or the first field: how to bring it about, the keys,
  // the message, and the program and block it ends with.
  const struct {
    const char* what;
    std::function<void(TivaTest&)> prepare;
    std::vector<std::string> keys;
    const char* shown;   // on row 23 or 24 while a key was asked for
    const char* program;
    bool block;
    const char* callerCode;
  } cases[] = {
      {"a level outside TIVA's rights", [](TivaTest& t) { t.WriteFiles(); Common().UserLevel = "4"; }, {" "},
       "User is not authorized to use this routine.", "HALDOREN", false, ""},
      {"no terms", [](TivaTest& t) { t.dir.Put("ARTERM.RND", TableBytes(0, {}, 22)); }, {" "},
       "Customer terms are not set up.", "RUMB0702", true, "MENU0702"},
      {"no types",
       [](TivaTest& t) {
         t.dir.Put("ARTERM.RND", Table({Terms("Net 30", 30, 0)}, 22));
         // A file of no bytes at all, where the terms case has a table with a count of 0.
         t.dir.Put("ARTYPE.RND", "");
       },
       {" "}, "Customer types are not set up.", "RUMB0702", true, "MENU0702"},
      {"no salesreps",
       [](TivaTest& t) {
         t.dir.Put("ARTERM.RND", Table({Terms("Net 30", 30, 0)}, 22));
         t.dir.Put("ARTYPE.RND", Table({"Retail"}, 42));
         // A count of 0 with a row behind it: the count decides, not the row.
         t.dir.Put("ARSALREP.RND", TableBytes(0, {"ABEAbe Smith"}, 64));
       },
       {" "}, "Salesreps are not set up.", "RUMB0702", true, "MENU0702"},
      {"no active customer, even after a report to the screen",
       [](TivaTest& t) {
         t.WriteFiles(0);
         // Stands for a report sent to the screen earlier. The exit must still go to MENU and not
         // to the screen report program.
         Common().ReportToScreen = -1;
       },
       {" "}, "The customer file is empty.", "MENU0702", true, "TIVA0702"},
      {"Esc on the first field after a report to the screen",
       [](TivaTest& t) {
         t.WriteFiles();
         Common().ReportToScreen = -1;
       },
       {keys::kEsc}, "", "MENU0702", true, "TIVA0702"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Undoes the shared common and keys of the case before, such as the lowered user level.
    SetUp();
    files::CloseEveryFile();
    // The code table cases write just the files they need, so leftovers from the case before would
    // hide what is being tested.
    for (const char* name : {"ARTERM.RND", "ARTYPE.RND", "ARSALREP.RND", "ARCUSTS.RND", "ARINDEX.RND"})
      fs::remove(dir.Host(name));
    c.prepare(*this);
    keys->Add(c.keys);
    const auto t = Run();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->program, c.program);
    // An empty text means that no message is expected, as with Esc.
    if (*c.shown) {
      EXPECT_TRUE(keys->Saw(c.shown));
    }
    if (c.block) {
      ASSERT_FALSE(t->anew);
      // The caller code tells the two exits apart: RUMB receives MENU0702, the caller TIVA itself
      // had, while MENU receives TIVA0702.
      EXPECT_EQ(DecodeSharedCommon(t->block).CallerCode, c.callerCode);
    } else {
      // The refused user's HALDOREN starts anew, with nothing handed over.
      EXPECT_TRUE(t->anew);
      EXPECT_TRUE(t->block.empty());
    }
    if (std::string(c.program) == "MENU0702") {
      EXPECT_NE(screen::RowText(24).find("Returning to accounts receivable reports menu. Please wait ..."),
                std::string::npos);
    }
    // An empty code table stops before any data file is opened (ARCUSTS
    // would be created empty by its open).
    if (std::string(c.program) == "RUMB0702") {
      EXPECT_FALSE(dir.Has("ARCUSTS.RND"));
    }
    // Covers the exits before the work file is made as well as those after it, which have to
    // delete it.
    EXPECT_EQ(WorkFilesIn(dir.path()), "");
  }
}

TEST_F(TivaTest, TakesTheExchangeRateOfSystemParametersOrOne) {
  // Five records of 73 bytes, so that what is appended to them becomes record 6.
  std::string sysparam(73 * 5, ' ');
  bytes::PutI16(sysparam, 0, 0);
  std::string rate(73, ' ');
  // This mark is what sets the record apart from the blank one in the "not set up" case.
  rate[0] = '@';
  // The rate is stored as a four-byte single. 1.25 is exact in that form, so the comparison below
  // needs no tolerance.
  bytes::PutText(rate, 31, 4, bytes::MkS(1.25f));
  std::string zero = rate;
  // Not 0 as stored, but 0 once it is rounded on reading, so the rate falls back to 1.
  bytes::PutText(zero, 31, 4, bytes::MkS(0.000001f));
  const struct {
    const char* what;
    std::string file;
    double rate;
  } cases[] = {{"no SYSPARAM", "", 1.0},
               {"record 6 not set up", sysparam + std::string(73, ' '), 1.0},
               {"record 6 set", sysparam + rate, 1.25},
               {"a rate that rounds to 0", sysparam + zero, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    WriteFiles();
    // The case without a file must not find the one the case before wrote.
    fs::remove(dir.Host("SYSPARAM.RND"));
    if (!c.file.empty()) dir.Put("SYSPARAM.RND", c.file);
    // Esc on field 1 is enough, because the rate is read before the form is drawn.
    keys->Add({keys::kEsc});
    ASSERT_TRUE(Run());
    EXPECT_DOUBLE_EQ(LastRun().exchangeRate, c.rate);
  }
}

// Each case plays a key script through the form and then looks at the selection, the rows left on
// the screen and the messages seen on the way.
TEST_F(TivaTest, TheFifteenFieldsFillTheSelectionAndShowTheirTexts) {
  const SharedCommon& k = Common();
  const struct {
    const char* what;
    std::function<void(TivaTest&)> prepare;  // after the files are written
    std::vector<std::string> keys;           // an Esc follows them
    std::function<void(const AgingSelection&)> check;
    std::vector<std::pair<int, std::string>> rows;  // screen row and its text at the end
    std::vector<std::string> shown;                 // on row 23 or 24 at some key
  } cases[] = {
      {"Enter everywhere: the defaults, all filters and the first and last bill-to",
       nullptr, Join({Enters(15), {"N"}}),
       [](const AgingSelection& s) {
         // Fifteen Enters answer the fields, "N" returns to field 1, and the Esc added by the loop
         // leaves from there.
         EXPECT_EQ(s.agingMethod, 1);
         EXPECT_EQ(s.receivablesOrDeposits, "B");
         EXPECT_EQ(s.divisionFilter, "><");
         EXPECT_EQ(s.divisionName, "All");
         EXPECT_EQ(s.reportDate, "920420");
         // Codes are padded to six characters. AAA01 comes first in the index but is a ship-to,
         // and ZZZ comes last but is deleted, so the range is BBB to DDD.
         EXPECT_EQ(s.firstBillTo, "BBB   ");
         EXPECT_EQ(s.lastBillTo, "DDD   ");
         EXPECT_EQ(s.territoryFilter, "???");
         EXPECT_EQ(s.typeFilter, "><");
         EXPECT_EQ(s.termsFilter, "><");
         EXPECT_EQ(s.salesrepFilter, "><");
         // No name goes with "all salesreps", unlike the division, whose name becomes "All".
         EXPECT_EQ(s.salesrepName, "");
         EXPECT_EQ(s.currencyFilter, "><");
         EXPECT_EQ(s.ageByDate, "I");
         EXPECT_EQ(s.agingLimit1, 30);
         EXPECT_EQ(s.agingLimit2, 60);
         EXPECT_EQ(s.agingLimit3, 90);
       },
       {{3, "Age report by [D]ays or [C]alendar month?"},  // "N": field 1 asked again
        {4, "Print receivables and deposits."},
        {6, "Display report for all divisions."},
        {8, "The report date is 92.04.20."},
        {10, "Start with bill to 'BBB'."},
        {11, "Stop with bill to 'DDD'."},
        {13, "Print report for all territories."},
        {14, "Print report for all types."},
        {15, "Print report for all terms."},
        {16, "Print report for all salesreps."},
        {17, "Print report for all currency codes."},
        {18, "Aged report by invoice date."},
        {19, "First aging is  30 days."},
        {20, "Second aging is  60 days."},
        {21, "Third aging is  90 days."}},
       {"Are the above correct"}},
      {"option letters: a letter the prompt does not offer is asked again",
       nullptr, Join({{"X", "D", "R"}, Enters(8), {"P", "D"}}),
       [](const AgingSelection& s) {
         // "X" is not an option and is passed over; "D" then answers field 1 and "R" field 2.
         // Eight Enters take fields 3 to 10, and "P" and "D" fields 11 and 12.
         EXPECT_EQ(s.agingMethod, 1);
         EXPECT_EQ(s.receivablesOrDeposits, "R");
         EXPECT_EQ(s.currencyFilter, "B");  // pounds sterling
         EXPECT_EQ(s.ageByDate, "D");
       },
       {{4, "Print receivables only."}, {17, "Print report with Pounds Sterling."},
        {18, "Aged report by invoice due date."}},
       {}},
      {"the second option of fields 2 and 11",
       nullptr, Join({{keys::kEnter, "D"}, Enters(8), {"C"}}),
       [](const AgingSelection& s) {
         // The first "D" is deposits in field 2. After eight Enters "C" reaches field 11, and Esc
         // leaves from field 12.
         EXPECT_EQ(s.receivablesOrDeposits, "D");
         EXPECT_EQ(s.currencyFilter, "C");
       },
       {{4, "Print deposits only."}, {17, "Print report with Canadian funds."}}, {}},
      {"calendar months: the limit rows cleared, Enter on field 12 asks for confirmation",
       nullptr, Join({{"C"}, Enters(11), {"N"}}),
       [](const AgingSelection& s) {
         // "C" and eleven Enters reach the end of field 12, where "N" can answer the confirmation
         // because the limits are not asked.
         EXPECT_EQ(s.agingMethod, 2);
         // Not asked in this case: 30 is the value the selection starts with.
         EXPECT_EQ(s.agingLimit1, 30);
       },
       {{19, ""}, {20, ""}, {21, ""}},
       {"Are the above correct"}},
      {"one division, type, term and salesrep are taken without input",
       [](TivaTest& t) {
         Common().DivisionCount = 2;
         // Two rows with the same code count as one division, so field 3 takes no key.
         Common().DivisionTable[2] = DivisionRow("01", "Head office second centre");
         t.dir.Put("ARTERM.RND", Table({Terms("Net 30", 30, 0)}, 22));
         t.dir.Put("ARTYPE.RND", Table({"Retail"}, 42));
         t.dir.Put("ARSALREP.RND", Table({"ABEAbe Smith", "ABEAbe Smith"}, 64));
       },
       // Fields 1, 2, 4, 5, 6 and 7 take the Enters; KeyUp on field 11
       // passes back over field 10, 9 and 8 to field 7, where Esc leaves.
       Join({Enters(6), {keys::kUp}}),
       [](const AgingSelection& s) {
         EXPECT_EQ(s.divisionFilter, "01");
         // The name comes from the first row with the code, not from the second centre.
         EXPECT_EQ(s.divisionName, "Head office");
         EXPECT_EQ(s.typeFilter, "1 ");
         EXPECT_EQ(s.typeName, "Retail");
         EXPECT_EQ(s.termsFilter, "1 ");
         EXPECT_EQ(s.termsName, "Net 30");
         EXPECT_EQ(s.salesrepFilter, "ABE");
         EXPECT_EQ(s.salesrepName, "Abe Smith");
         EXPECT_EQ(s.currencyFilter, "><");
         // Field 12 was not reached, so it is still empty.
         EXPECT_EQ(s.ageByDate, "");
       },
       {{6, "Display report for division '01'."},
        {13, "Please specify the territory?"},
        {14, "Print report for type 'Retail'."},
        {15, "Print report for term 'Net 30'."},
        {16, "Print report for salesrep 'Abe Smith'."}},
       {}},
      {"a division, type, term and salesrep chosen by code",
       nullptr, Join({Enters(2), Typed("02"), Enters(4), Typed("1"), Typed("2"), Typed("BOB")}),
       [](const AgingSelection& s) {
         // Two Enters, "02" for field 3, four Enters for fields 4 to 7, then the codes for type,
         // term and salesrep. Esc leaves from field 11.
         EXPECT_EQ(s.divisionFilter, "02");
         EXPECT_EQ(s.divisionName, "Branch");
         // Type and term codes are padded to two characters, hence the blank.
         EXPECT_EQ(s.typeFilter, "1 ");
         EXPECT_EQ(s.termsFilter, "2 ");
         EXPECT_EQ(s.termsName, "Due 10th");
         EXPECT_EQ(s.salesrepFilter, "BOB");
       },
       {{6, "Display report for division '02'."},
        {14, "Print report for type 'Retail'."},
        {15, "Print report for term 'Due 10th'."},
        {16, "Print report for salesrep 'Bob Jones'."}},
       {}},
      {"a ship-to, a deleted and a lower last bill-to are refused",
       nullptr,
       Join({Enters(4), Typed("AAA01"), {" "}, Typed("CCC"), Retyped("ZZZ"), {" "}, Typed("BBB"), {" "},
             Typed("DDD01"), {" "}, Typed("DDD")}),
       [](const AgingSelection& s) {
         // AAA01 is refused as a ship-to and CCC taken. For the last code ZZZ is refused as
         // deleted, BBB as lower than CCC and DDD01 as a ship-to, until DDD is taken. Each refusal
         // costs one space.
         EXPECT_EQ(s.firstBillTo, "CCC   ");
         EXPECT_EQ(s.lastBillTo, "DDD   ");
       },
       {{10, "Start with bill to 'CCC'."}, {11, "Stop with bill to 'DDD'."}},
       {"This is not a bill to customer."}},
      {"the last bill-to starts from a typed first one",
       nullptr, Join({Enters(4), Typed("CCC"), {keys::kEnter}}),
       [](const AgingSelection& s) {
         EXPECT_EQ(s.firstBillTo, "CCC   ");
         // The default is the first code just typed, not the last bill-to of the index, which
         // would be DDD.
         EXPECT_EQ(s.lastBillTo, "CCC   ");
       },
       {{11, "Stop with bill to 'CCC'."}}, {}},
      {"territory: three blanks mean all, a pattern is kept",
       nullptr, Join({Enters(6), Typed("   "), {keys::kUp}, Typed("A?C")}),
       [](const AgingSelection& s) { EXPECT_EQ(s.territoryFilter, "A?C"); },
       {{13, "Print report for territory 'A?C'."}}, {"Use '?' as wild card."}},
      {"territory ???",
       nullptr, Join({Enters(6), Typed("???")}),
       [](const AgingSelection& s) { EXPECT_EQ(s.territoryFilter, "???"); },
       {{13, "Print report for all territories."}}, {}},
      {"limits: prior and similar are refused with their messages",
       nullptr,
       Join({Enters(12), Retyped("45"), Retyped("30"), {" "}, Retyped("45"), {" "}, Retyped("100"), Retyped("50"),
             {" "}, Retyped("100"), {" "}, Retyped("120"), {"N"}}),
       [](const AgingSelection& s) {
         // After 45 for the first limit, the second refuses 30 as prior and 45 as similar and
         // takes 100. The third refuses 50 and 100 in the same way and takes 120. Each entry is
         // retyped, as a refused field starts from its default again.
         EXPECT_EQ(s.agingLimit1, 45);
         EXPECT_EQ(s.agingLimit2, 100);
         EXPECT_EQ(s.agingLimit3, 120);
       },
       {{19, "First aging is  45 days."}, {20, "Second aging is 100 days."}, {21, "Third aging is 120 days."}},
       {"This is prior to the first aging.", "This is similar to the first aging.",
        "This is prior to the second aging.", "This is similar to the second aging.",
        "Enter number of days for first aging, or <enter> for 30."}},
      {"aging by due date: field 15 is blanked and takes no input",
       nullptr, Join({Enters(11), {"D"}, Enters(2), {"N"}}),
       [](const AgingSelection& s) {
         EXPECT_EQ(s.ageByDate, "D");
         // Field 15 was passed over, so this is the starting value. The two Enters answer fields
         // 13 and 14, and "N" already answers the confirmation.
         EXPECT_EQ(s.agingLimit3, 90);
       },
       {{21, ""}}, {"Are the above correct"}},
      {"by due date, KeyEnd onto field 15 passes on to the confirmation instead of coming back",
       nullptr, Join({Enters(11), {"D", k.KeyEnd, "N"}}),
       [](const AgingSelection& s) {
         EXPECT_EQ(s.ageByDate, "D");
         // KeyEnd is pressed on field 13 and jumps over field 14, so 60 is the starting value and
         // not an answer.
         EXPECT_EQ(s.agingLimit2, 60);
       },
       {{21, ""}}, {"Are the above correct"}},
      {"KeyEnd jumps to the last field, \"N\" goes back to field 1 with the answers shown",
       nullptr, Join({{keys::kEnter, k.KeyEnd}, Enters(1), {"N"}}),
       [](const AgingSelection& s) {
         EXPECT_EQ(s.receivablesOrDeposits, "B");  // taken as KeyEnd left it
         // KeyEnd on field 2 goes straight to field 15, so fields 3 to 14 are not asked and the
         // filter stays empty.
         EXPECT_EQ(s.divisionFilter, "");          // never visited
       },
       {{3, "Age report by [D]ays or [C]alendar month?"}, {21, "Third aging is  90 days."}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    WriteFiles();
    // Runs after WriteFiles, so that a case replaces just the files it changes.
    if (c.prepare) c.prepare(*this);
    std::vector<std::string> before;
    // Taken after the case's own changes, as what TIVA must leave untouched.
    for (const char* name : kDataFiles) before.push_back(dir.Contents(name));
    keys->Add(c.keys);
    keys->Add({keys::kEsc});
    const auto t = Run();
    ASSERT_TRUE(t);
    // Closed before comparing, so that anything TIVA had written would have reached the disk.
    files::CloseEveryFile();
    for (size_t i = 0; i < std::size(kDataFiles); ++i) EXPECT_EQ(dir.Contents(kDataFiles[i]), before[i]) << kDataFiles[i];
    EXPECT_EQ(t->program, "MENU0702");
    // Every scripted key must have been used. A field that took too few keys would otherwise go
    // unnoticed.
    EXPECT_EQ(keys->source.Left(), 0u);
    c.check(LastRun().selection);
    for (const auto& [row, text] : c.rows) {
      // Skips the first four columns, which lie in front of the field texts.
      const std::string shown = screen::RowText(row).substr(4, 70);
      EXPECT_EQ(shown.substr(0, text.size()), text) << "row " << row << ": " << shown;
      // A full stop marks an explanatory text, after which the row must be blank, with nothing
      // left of the longer prompt. An empty text means the whole row is blank. Prompts are exempt,
      // since an answer may stand behind them.
      if (text.empty() || text.back() == '.') {
        EXPECT_EQ(shown.find_first_not_of(' ', text.size()), std::string::npos) << "row " << row;
      }
    }
    for (const std::string& text : c.shown) EXPECT_TRUE(keys->Saw(text)) << text;
    EXPECT_EQ(WorkFilesIn(dir.path()), "");
  }
}

TEST_F(TivaTest, AnIndexWithoutALiveBillToRefusesTheBlankCodesAndEscStillLeaves) {
  files::CloseEveryFile();
  WriteFiles();
  // Nothing here can serve as a bill-to: AAA01 and DDD01 are ship-tos, ZZZ is a deleted customer,
  // and BBB's entry is made dead by its negative record number.
  dir.Put("ARINDEX.RND", fixture::IndexBytes({{"DDD01", 6}}, {{"AAA01", 2}, {"BBB", -3}, {"ZZZ", 7}}));
  // Four Enters reach field 5. There a blank code is refused twice, each time with a space for the
  // message, before Esc leaves.
  keys->Add(Join({Enters(4), {keys::kEnter, " ", keys::kEnter, " ", keys::kEsc}}));
  const auto t = Run();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->program, "MENU0702");
  EXPECT_TRUE(keys->Saw("This is not a bill to customer."));
  // A refused code must not reach the selection.
  EXPECT_EQ(LastRun().selection.firstBillTo, "");
  EXPECT_EQ(keys->source.Left(), 0u);
}

// The form's printer model and port in FormPrinters.
void StoreForm(int form, int model, int port) {
  std::string& fp = Common().FormPrinters;
  // Four bytes for each form, counted from 1: form 1 starts at offset 0, form 2 at 4. Model and
  // port take two bytes each, the second set to 0, so a value has to fit in one byte.
  const size_t at = static_cast<size_t>(form - 1) * 4;
  fp[at] = static_cast<char>(model);
  fp[at + 1] = 0;
  fp[at + 2] = static_cast<char>(port);
  fp[at + 3] = 0;
}

TEST_F(TivaTest, YesPrintsTheReportThenLeavesForTheViewerOrTheMenu) {
  // Model 15 sends the report to SCREEN.REP and leaves for QUEB; model 5 prints on LPT1 and
  // returns to MENU.
  const struct {
    const char* what;
    int model;
    const char* file;     // where the report went
    const char* program;  // left for
    const char* message;
    bool condensed;
  } cases[] = {
      {"to a printer", 5, "LPT1", "MENU0702", "Returning to accounts receivable reports menu. Please wait ...", false},
      {"to a printer, condensed", 5, "LPT1", "MENU0702",
       "Returning to accounts receivable reports menu. Please wait ...", true},
      {"to the screen", 15, "SCREEN.REP", "QUEB0702", "Loading screen report program. Please wait ...", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    WriteFiles();
    printer::ClearPortTargets();
    // Maps the port to a file in the scratch directory, where the report can be read back.
    printer::SetPortTarget("LPT1", *printer::ParsePortTarget("file " + dir.path() + "/LPT1"));
    StoreForm(1, c.model, 1);
    Common().CompanyName = "End-to-end Trading";
    // Flags in the shared common are -1 for true and 0 for false.
    Common().CondensedReports = c.condensed ? -1 : 0;
    // BBB owes one invoice.
    std::vector<CustomerRecord> customers = kCustomers;
    // Element 1 is BBB. Its chain starts at ledger record 2, which is the single posting written
    // below.
    customers[1].LedgerChainHead = 2;
    dir.Put("ARCUSTS.RND", fixture::CustomerFileBytes(customers, 4));
    dir.Put("ARBKET.RND", testing_ledger::LedgerBytes({testing_ledger::Posting(1, "1001", 125, "920401")}));
    std::vector<std::string> before;
    for (const char* name : kDataFiles) before.push_back(dir.Contents(name));
    // Fifteen Enters, "Y" to print, and a space for the prompt at the end of the report.
    keys->Add(Join({Enters(15), {"Y", " "}}));
    const auto t = Run();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->program, c.program);
    EXPECT_NE(screen::RowText(24).find(c.message), std::string::npos) << screen::RowText(24);
    const SharedCommon block = DecodeSharedCommon(t->block);
    EXPECT_EQ(block.CallerCode, "TIVA0702");
    // The flag in the block tells the next program whether the report went to the screen.
    EXPECT_EQ(block.ReportToScreen, c.model == 15 ? -1 : 0);
    // The files and the print channel are let go before the report is read back.
    files::CloseEveryFile();
    printer::AbandonChannel();
    const std::string report = dir.Contents(c.file);
    EXPECT_NE(report.find("End-to-end Trading"), std::string::npos);
    EXPECT_NE(report.find("BBB    Customer BBB"), std::string::npos);
    if (c.condensed) {
      // The model's condensed codes around the report.
      ASSERT_FALSE(block.CondensedOn.empty());
      // The code must stand before the first text of the report. The next check wants the closing
      // code at the very end, with nothing printed after it.
      EXPECT_LT(report.find(block.CondensedOn), report.find("End-to-end Trading"));
      EXPECT_TRUE(report.ends_with(block.CondensedOff)) << report.substr(report.size() - 8);
    } else {
      // Without condensing, the model's code must not occur. Where the block names none, the
      // search is for 0x0F instead.
      EXPECT_EQ(report.find(block.CondensedOn.empty() ? "\x0F" : block.CondensedOn), std::string::npos);
    }
    // BBB is the one customer with a posting, so one line is expected.
    EXPECT_EQ(LastRun().report.linesPrinted, 1);
    for (size_t i = 0; i < std::size(kDataFiles); ++i) EXPECT_EQ(dir.Contents(kDataFiles[i]), before[i]);
    EXPECT_EQ(WorkFilesIn(dir.path()), "");
    // Two cases print to LPT1, so the second must not find the report of the first.
    fs::remove(dir.Host(c.file));
  }
}

// Another station merges the customer index (DASK does at its exit) after
// the range was chosen and before the report starts: the list places move,
// and every bill-to of the range is still on the report.
TEST_F(TivaTest, TheRangeIsFoundAgainInAnIndexMergedSinceTheFields) {
  files::CloseEveryFile();
  WriteFiles();
  printer::ClearPortTargets();
  printer::SetPortTarget("LPT1", *printer::ParsePortTarget("file " + dir.path() + "/LPT1"));
  StoreForm(1, 5, 1);
  // Bill-tos AAB and EEE in the overflow list, BBB, CCC and DDD in the
  // main list, each owing one invoice.
  std::vector<CustomerRecord> customers = {fixture::Customer("AAB"), fixture::Customer("BBB"),
                                           fixture::Customer("CCC"), fixture::Customer("DDD"),
                                           fixture::Customer("EEE")};
  std::vector<records::LedgerEntry> ledger;
  for (size_t i = 0; i < customers.size(); ++i) {
    // One ledger record for each customer, from record 2: AAB's chain starts at 2 and EEE's at 6.
    customers[i].LedgerChainHead = static_cast<int>(i) + 2;
    records::LedgerEntry e = testing_ledger::Posting(1, "1001", 10, "920401", "", "01", "U",
                                                     runtime::RTrim(customers[i].ShipToCode));
    ledger.push_back(e);
  }
  dir.Put("ARCUSTS.RND", fixture::CustomerFileBytes(customers, 5));
  // The ends of the range, AAB and EEE, lie in the overflow list. After the merge they are in the
  // main list, so places remembered from the fields no longer fit.
  dir.Put("ARINDEX.RND", fixture::IndexBytes({{"AAB", 2}, {"EEE", 6}}, {{"BBB", 3}, {"CCC", 4}, {"DDD", 5}}));
  dir.Put("ARBKET.RND", testing_ledger::LedgerBytes(ledger, true));
  keys->Add(Join({Enters(15)}));
  // The callback runs when the program asks for this key, which is after the range was chosen and
  // before printing begins.
  keys->source.Key("Y", [] {
    // The merge runs in a child process, as another station would, with its own open files and
    // locks.
    files::testing::Child merge([](files::testing::Child&) {
      // Drops the files inherited from the parent before opening the index and the customers for
      // itself.
      files::CloseEveryFile();
      customers::OpenCustomerIndex();
      customers::OpenCustomerFile();
      const customers::MergeResult merged = customers::ShuffleIndices("");
      // The exit code carries the result to the parent: 0 when all five entries survived the
      // merge.
      std::exit(merged.liveEntries == 5 ? 0 : 5);
    });
    // The merge must be finished before "Y" is handed over, or the report could start on the old
    // index.
    EXPECT_EQ(merge.Wait(), 0);
  });
  keys->Add({" "});
  const auto t = Run();
  ASSERT_TRUE(t);
  EXPECT_EQ(LastRun().selection.firstBillTo, "AAB   ");
  EXPECT_EQ(LastRun().selection.lastBillTo, "EEE   ");
  // One line for each of the five bill-tos; a range cut short at either end would give fewer.
  EXPECT_EQ(LastRun().report.linesPrinted, 5);
  files::CloseEveryFile();
  printer::AbandonChannel();
  customers::OpenCustomerIndex();
  // Proves that the merge did empty the overflow list, without which the test would show nothing.
  EXPECT_EQ(customers::ReadIndexCounts().overflowCount, 0);  // merged
  files::CloseEveryFile();
  const std::string report = dir.Contents("LPT1");
  for (const char* code : {"AAB   ", "BBB   ", "CCC   ", "DDD   ", "EEE   "})
    EXPECT_NE(report.find(std::string(code) + " Customer"), std::string::npos) << code;
}

// Two stations starting TIVA in the same second: each makes a work file of
// its own and holds it locked while its screen is up; both are gone after.
TEST_F(TivaTest, TwoStationsInTheSameSecondGetTwoLockedWorkFiles) {
  WriteFiles();
  clock::FakeClock fake;
  // The clock stands still at 10:07:12, so both stations would name their file after the same
  // minute and second, 0712.
  fake.secondsSinceMidnight = 10 * 3600 + 7 * 60 + 12;
  clock::ScopedFakeClock scoped(fake);
  std::vector<std::unique_ptr<files::testing::Child>> stations;
  for (int s = 0; s < 2; ++s) {
    stations.push_back(std::make_unique<files::testing::Child>([this](files::testing::Child& self) {
      // Each child process sets up its own key script, apart from that of the parent.
      keys.emplace();
      keyboard::SetKeySource(&keys->source);
      // The first key is asked for when the form is up. The station reports that and then waits,
      // holding its work file locked until the parent answers.
      keys->source.Key(keys::kEsc, [&self] {
        self.Send('r');  // the screen is up, the work file made
        self.Receive();
      });
      const auto t = Run();
      // A station that leaves for anywhere but MENU ends with 5, which fails the check on Wait
      // below.
      std::exit(t && t->program == "MENU0702" ? 0 : 5);
    }));
  }
  // Both stations must be waiting at their first field before the directory is searched.
  for (auto& s : stations) ASSERT_EQ(s->Receive(), 'r');
  const std::string names = WorkFilesIn(dir.path());
  // One station gets the name for 07:12. The other, finding it taken, moves on to the next number.
  EXPECT_EQ(names, "TIVA0712.NEW TIVA0713.NEW ");
  for (const char* name : {"TIVA0712.NEW", "TIVA0713.NEW"}) {
    // A missing file has already failed the comparison above, so its lock is not tried.
    if (!dir.Has(name)) continue;
    auto file = files::RecordFile::Open(std::string("C:\\") + name, 10);
    try {
      // Must throw. If the lock is granted, the failure is recorded and the lock given back.
      file->Lock();
      ADD_FAILURE() << name << " is not locked";
      file->Unlock();
    } catch (const DosError& e) {
      // 70 is the error expected when another process holds the lock.
      EXPECT_EQ(e.code(), 70) << name;
    }
    file->Close();
  }
  // Lets both stations go on to their Esc. Their files must be gone once both have ended.
  for (auto& s : stations) s->Send('g');
  for (auto& s : stations) EXPECT_EQ(s->Wait(), 0);
  EXPECT_EQ(WorkFilesIn(dir.path()), "");
}

}  // namespace
}  // namespace hal::tiva
