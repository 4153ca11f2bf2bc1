// The values in which the eight report programs differ on their common
// frame, one row per program: what each reads at start-up, which code
// tables it loads and whether an empty one stops it, its work file, its
// empty-file stop, its field count, its messages and where it leaves for.
// The frame's steps take everything program-specific from this row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hal::reports {

// What a program takes from SYSPARAM at start-up.
enum class SystemParameterUse {
  kNone,
  kFiscalYears,   // records 3-5
  kExchangeRate,  // record 6
  kLedger,        // records 1 (the division count), 3-5 and 6
  kDeposits,      // records 3-5, 1 and the division rows from 7
};

// The division pick list: none, the code and name (31 characters) or the
// short form of 22 characters.
enum class DivisionListForm { kNone, kCodeAndName, kShort };
// Sorted by code only when a code lower than the one before was met, or
// always. The codes are distinct, so both give the same order.
enum class DivisionListOrder { kWhenOutOfOrder, kAlways };
enum class SalesrepOrder { kFileOrder, kByCode };
// TIVA's form: the row number (2 characters) and the whole terms record;
// GORV's: the bare terms record.
enum class TermsDataForm { kNone, kNumbered, kBare };

struct CodeTableUse {
  bool terms = false;
  bool types = false;
  bool salesreps = false;
  // An empty table (terms, then types, then salesreps) shows message 1, 2
  // or 3 and starts RUMB; otherwise empty tables give empty lists.
  bool stopWhenEmpty = false;
  SalesrepOrder salesrepOrder = SalesrepOrder::kFileOrder;
  TermsDataForm termsData = TermsDataForm::kNone;
};

enum class WorkFileKind {
  kNone,
  kLocked,  // prefix + the clock's minutes and seconds + ".NEW", locked whole for the run
  kSortRuns,  // "MS" + the clock's hours, minutes and seconds
};

struct ReportWorkFile {
  WorkFileKind kind = WorkFileKind::kNone;
  std::string_view prefix;  // "TIVA", "GORV", "MS"
  int fileNumber = 0;
  int recordLength = 0;
};

// A data file a program holds open after start-up.
struct ReportDataFile {
  int fileNumber;
  std::string_view name;
  int recordLength;
};

// The stop when the program's main file holds nothing.
enum class EmptyFileTest { kNone, kActiveCustomers, kSpecialCustomers, kSpecialItems };

// When the exit may go to the screen report viewer: the loop did not end
// with QuitFlag set, or did not end with Esc (the programs without an
// empty-file stop).
enum class ScreenReportCondition { kNotQuit, kNotEsc };

// CallerCode as a program leaves it.
enum class CallerCodeLeft {
  kOwn,          // the program's own name, "TIVA0702"
  kUnchanged,    // as received
  kOwnWhenMenu,  // the own name when received from MENU0702, else unchanged
  kFixed,        // the text of `fixedCallerCode`
};

// One exit path, tried in order; the first that applies is taken.
struct ExitRule {
  enum class When { kScreenReport, kCallerIs, kOtherwise } when;
  std::string_view caller;   // kCallerIs: the routine code of the CallerCode received
  std::string_view program;  // routine code chained to: "QUEB", "MENU", "MIRT"
  int message;               // leaving message, a row of MessageTable
  CallerCodeLeft callerCode;
};

struct ReportFrameValues {
  std::string_view code;        // "TIVA"
  std::string_view rightsCode;  // "" for the program without a rights check
  std::vector<std::string> sections;  // read at start-up
  // Sections that must be there at start-up but are read later.
  std::vector<std::string> locatedSections;
  int catalogueColumns = 75;
  int headingLinesPerEntry = 1;       // HEAD lines joined into one entry
  // DTAB; DTB1, DTB2 ... (read at start-up when among `sections`).
  std::vector<std::string> tabStopSections;
  SystemParameterUse systemParameters = SystemParameterUse::kNone;
  DivisionListForm divisionList = DivisionListForm::kNone;
  DivisionListOrder divisionOrder = DivisionListOrder::kWhenOutOfOrder;
  CodeTableUse codeTables;
  std::vector<ReportDataFile> dataFiles;
  ReportWorkFile workFile;
  EmptyFileTest emptyFileTest = EmptyFileTest::kNone;
  int emptyFileMessage = 0;
  int lastField = 0;    // LastField when the loop starts
  int mostFields = 0;   // the most fields the program may set LastField to
  bool keyEndStep = true;  // KeyEnd jumps to the last field
  int confirmationMessage = 0;
  int titleMessage = 0;  // 0: the row named by CallerCode's fourth character
  ScreenReportCondition screenReport = ScreenReportCondition::kNotQuit;
  std::vector<ExitRule> exits;
  std::string_view fixedCallerCode;  // with CallerCodeLeft::kFixed
};

// The eight rows, in the order MOLK, TIVA, FURB, GORV, JUNT, KEBO, LORP, NAZE.
const std::vector<ReportFrameValues>& AllFrameValues();
// The row of `code`; std::out_of_range for a code that is not a report.
const ReportFrameValues& FrameValues(std::string_view code);

}  // namespace hal::reports
