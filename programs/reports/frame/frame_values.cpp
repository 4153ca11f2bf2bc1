/*
 * Builds the table of eight program rows and finds a row by its routine code. A row starts from
 * the defaults of ReportFrameValues and sets only what differs, so a value not assigned here is
 * the default in the header, not an omission to fill in. The table is built on the first call of
 * AllFrameValues and shared from then on, and FrameValues hands out references into it. Codes,
 * file names and prefixes are views of string literals, which last as long as the program.
 */
#include "programs/reports/frame/frame_values.h"

#include <stdexcept>

namespace hal::reports {

namespace {

using When = ExitRule::When;
constexpr CallerCodeLeft kOwn = CallerCodeLeft::kOwn;

// Each reference from emplace_back is good only until the next emplace_back, which may move the
// rows to new storage. Finish one row before adding the next, and do not touch an earlier one
// through its name afterwards.
std::vector<ReportFrameValues> Rows() {
  std::vector<ReportFrameValues> rows;

  // The rights code stays empty, which stands for no rights check, and there is no empty-file
  // test.
  ReportFrameValues& molk = rows.emplace_back();
  molk.code = "MOLK";
  molk.sections = {"MESS", "DSPC"};
  molk.catalogueColumns = 76;
  molk.systemParameters = SystemParameterUse::kFiscalYears;
  molk.divisionList = DivisionListForm::kCodeAndName;
  molk.divisionOrder = DivisionListOrder::kAlways;
  // Only the types are loaded. Since stopWhenEmpty keeps its default of false, an empty table
  // gives an empty list and the program goes on.
  molk.codeTables.types = true;
  molk.dataFiles = {{2, "ARINDEX", 8}, {4, "ARCUSTS", 350}, {7, "INBKET", 220}};
  // The order is kind, prefix, file number, record length. Rows with sort runs carry 0 for the
  // last two.
  molk.workFile = {WorkFileKind::kSortRuns, "MS", 0, 0};
  molk.lastField = 14;  // 15 with the size/colour matrix detail
  molk.mostFields = 15;
  // KeyEnd then counts as any other key and the loop stays on the field.
  molk.keyEndStep = false;
  molk.confirmationMessage = 6;
  molk.titleMessage = 0;
  molk.exits = {{When::kScreenReport, "", "QUEB", 7, kOwn}, {When::kOtherwise, "", "MENU", 7, kOwn}};

  ReportFrameValues& tiva = rows.emplace_back();
  tiva.code = "TIVA";
  tiva.rightsCode = "TIVA";
  tiva.sections = {"MESS", "HEAD", "DSPC", "DTAB", "DLOC", "DMTH"};
  tiva.tabStopSections = {"DTAB"};
  tiva.systemParameters = SystemParameterUse::kExchangeRate;
  tiva.divisionList = DivisionListForm::kCodeAndName;
  // Positional: terms, types, salesreps, stopWhenEmpty, salesrep order, form of the terms data.
  // The fourth value makes an empty table stop this program, which the same place in FURB and GORV
  // does not.
  tiva.codeTables = {true, true, true, true, SalesrepOrder::kFileOrder, TermsDataForm::kNumbered};
  tiva.dataFiles = {{2, "ARINDEX", 8}, {4, "ARCUSTS", 350}, {5, "ARBKET", 103}};
  tiva.workFile = {WorkFileKind::kLocked, "TIVA", 6, 10};
  tiva.emptyFileTest = EmptyFileTest::kActiveCustomers;
  tiva.emptyFileMessage = 5;
  tiva.lastField = 12;  // 15 once field 1 chose aging by days
  tiva.mostFields = 15;
  tiva.confirmationMessage = 6;
  tiva.titleMessage = 4;
  // Rules are tried from the first, so the order matters and kOtherwise has to be last: it fits
  // any exit and would hide a rule placed after it.
  tiva.exits = {{When::kScreenReport, "", "QUEB", 7, kOwn}, {When::kOtherwise, "", "MENU", 8, kOwn}};

  ReportFrameValues& furb = rows.emplace_back();
  furb.code = "FURB";
  furb.rightsCode = "FURB";
  furb.sections = {"MESS", "HEAD", "DSPC", "DTAB"};
  // FLDS must exist at start-up but is not read then, which is why it is kept out of `sections`.
  furb.locatedSections = {"FLDS"};
  furb.headingLinesPerEntry = 2;
  furb.tabStopSections = {"DTAB"};
  furb.codeTables = {true, true, true, false, SalesrepOrder::kByCode, TermsDataForm::kNone};
  // ARSALE is held under three file numbers, 6, 7 and 8, with the same record length; each number
  // is an entry of its own.
  furb.dataFiles = {{2, "ARINDEX", 8},   {4, "ARCUSTS", 350}, {5, "ARBKET", 103}, {6, "ARSALE", 220},
                    {7, "ARSALE", 220},  {8, "ARSALE", 220},  {10, "INBKET", 220}};
  furb.workFile = {WorkFileKind::kSortRuns, "MS", 0, 0};
  furb.emptyFileTest = EmptyFileTest::kActiveCustomers;
  furb.emptyFileMessage = 2;
  furb.lastField = furb.mostFields = 11;
  furb.confirmationMessage = 3;
  furb.titleMessage = 1;
  furb.exits = {{When::kScreenReport, "", "QUEB", 4, kOwn}, {When::kOtherwise, "", "MENU", 5, kOwn}};

  ReportFrameValues& gorv = rows.emplace_back();
  gorv.code = "GORV";
  gorv.rightsCode = "GORV";
  gorv.sections = {"MESS", "HEAD", "DSPC", "DTB1", "DTB2", "DLOC"};
  gorv.headingLinesPerEntry = 2;
  gorv.tabStopSections = {"DTB1", "DTB2"};
  gorv.systemParameters = SystemParameterUse::kLedger;
  gorv.divisionList = DivisionListForm::kCodeAndName;
  gorv.codeTables = {true, true, true, false, SalesrepOrder::kByCode, TermsDataForm::kBare};
  gorv.dataFiles = {{2, "ARINDEX", 8}, {4, "ARCUSTS", 350}, {5, "ARBKET", 103}};
  // Locked work file with records of 36 characters under number 6, where TIVA's has 10 under the
  // same number.
  gorv.workFile = {WorkFileKind::kLocked, "GORV", 6, 36};
  gorv.emptyFileTest = EmptyFileTest::kActiveCustomers;
  gorv.emptyFileMessage = 4;
  gorv.lastField = gorv.mostFields = 13;
  gorv.confirmationMessage = 5;
  gorv.titleMessage = 3;
  // The screen report comes before the caller. Received from MIRT0702, a report to the screen goes
  // to QUEB with message 6, and any other ending goes back to MIRT with message 7.
  gorv.exits = {{When::kScreenReport, "", "QUEB", 6, kOwn},
                {When::kCallerIs, "MIRT", "MIRT", 7, kOwn},
                {When::kOtherwise, "", "MENU", 8, kOwn}};

  ReportFrameValues& junt = rows.emplace_back();
  junt.code = "JUNT";
  junt.rightsCode = "JUNT";
  junt.sections = {"MESS", "HEAD", "DSPC", "DTAB"};
  junt.tabStopSections = {"DTAB"};
  junt.systemParameters = SystemParameterUse::kDeposits;
  junt.divisionList = DivisionListForm::kCodeAndName;
  junt.dataFiles = {{2, "ARINDEX", 8}, {4, "ARCUSTS", 350}, {6, "GLINDEX", 8}, {7, "GLACCTS", 253}};
  junt.workFile = {WorkFileKind::kSortRuns, "MS", 0, 0};
  junt.lastField = junt.mostFields = 9;
  junt.confirmationMessage = 2;
  junt.titleMessage = 1;
  // This program has no empty-file test, so the way to the viewer depends on Esc and not on the
  // quit flag.
  junt.screenReport = ScreenReportCondition::kNotEsc;
  // FIPE0702 stays in the caller code on both of the first two paths. Only the last path puts the
  // program's own name there, so a call from MENU0702 that ends without a screen report leaves
  // JUNT0702.
  junt.exits = {{When::kScreenReport, "", "QUEB", 3, CallerCodeLeft::kUnchanged},
                {When::kCallerIs, "FIPE", "MENU", 4, CallerCodeLeft::kUnchanged},
                {When::kOtherwise, "", "MENU", 5, kOwn}};

  ReportFrameValues& kebo = rows.emplace_back();
  kebo.code = "KEBO";
  kebo.rightsCode = "KEBO";
  kebo.sections = {"MESS", "HEAD", "DSPC"};
  // The three tab stop sections are named twice on purpose: here as required at start-up, and
  // below as tab stops. Being absent from `sections`, they are read later.
  kebo.locatedSections = {"DTB1", "DTB2", "DTB3"};
  kebo.tabStopSections = {"DTB1", "DTB2", "DTB3"};
  kebo.divisionList = DivisionListForm::kShort;
  kebo.divisionOrder = DivisionListOrder::kAlways;
  kebo.dataFiles = {{2, "ARSPCUST", 70}, {3, "INPRLINE", 38}, {4, "ARINDEX", 8}, {6, "ARCUSTS", 350}};
  kebo.emptyFileTest = EmptyFileTest::kSpecialCustomers;
  kebo.emptyFileMessage = 2;
  kebo.lastField = kebo.mostFields = 6;
  kebo.confirmationMessage = 3;
  kebo.titleMessage = 1;
  // The last two rules both lead to MENU and differ in the message: 5 when MENU was the caller, 6
  // for any other. The caller code becomes KEBO0702 only when MENU0702 was received.
  kebo.exits = {{When::kScreenReport, "", "QUEB", 4, CallerCodeLeft::kOwnWhenMenu},
                {When::kCallerIs, "MENU", "MENU", 5, CallerCodeLeft::kOwnWhenMenu},
                {When::kOtherwise, "", "MENU", 6, CallerCodeLeft::kOwnWhenMenu}};

  ReportFrameValues& lorp = rows.emplace_back();
  lorp.code = "LORP";
  lorp.rightsCode = "LORP";
  lorp.sections = {"MESS", "DSPC"};
  lorp.codeTables = {true, true, true, true, SalesrepOrder::kByCode, TermsDataForm::kNone};
  lorp.dataFiles = {{2, "ARINDEX", 8}, {4, "ARCUSTS", 350}, {5, "ARBKET", 103}};
  lorp.workFile = {WorkFileKind::kSortRuns, "MS", 0, 0};
  lorp.lastField = lorp.mostFields = 16;
  lorp.confirmationMessage = 5;
  lorp.titleMessage = 4;
  lorp.screenReport = ScreenReportCondition::kNotEsc;
  // kFixed takes its text from fixedCallerCode, so the two have to be set together.
  lorp.exits = {{When::kScreenReport, "", "QUEB", 6, CallerCodeLeft::kFixed},
                {When::kOtherwise, "", "MENU", 7, CallerCodeLeft::kFixed}};
  lorp.fixedCallerCode = "VESKORAL";

  ReportFrameValues& naze = rows.emplace_back();
  naze.code = "NAZE";
  naze.rightsCode = "NAZE";
  naze.sections = {"MESS", "HEAD", "DSPC", "DTAB"};
  naze.tabStopSections = {"DTAB"};
  naze.divisionList = DivisionListForm::kShort;
  naze.divisionOrder = DivisionListOrder::kAlways;
  // No customer file is opened; the empty-file test below concerns the special items.
  naze.dataFiles = {{3, "INPRLINE", 38}, {10, "ARSPITEM", 26}};
  naze.emptyFileTest = EmptyFileTest::kSpecialItems;
  naze.emptyFileMessage = 2;
  naze.lastField = naze.mostFields = 4;
  naze.confirmationMessage = 3;
  naze.titleMessage = 1;
  // Received from BIMU0702, an exit without a screen report skips the MENU rule and leaves with
  // message 30, the caller code unchanged.
  naze.exits = {{When::kScreenReport, "", "QUEB", 4, CallerCodeLeft::kOwnWhenMenu},
                {When::kCallerIs, "MENU", "MENU", 5, CallerCodeLeft::kOwnWhenMenu},
                {When::kOtherwise, "", "MENU", 30, CallerCodeLeft::kOwnWhenMenu}};
  return rows;
}

}  // namespace

// The static is filled once, on the first call, and is const from then on, so references to its
// rows stay valid until the program ends.
const std::vector<ReportFrameValues>& AllFrameValues() {
  static const std::vector<ReportFrameValues> rows = Rows();
  return rows;
}

// Compares the whole code with case counting, row by row. An unknown code throws instead of
// returning a default row, so a caller needs no test of the result.
const ReportFrameValues& FrameValues(std::string_view code) {
  for (const ReportFrameValues& row : AllFrameValues())
    if (row.code == code) return row;
  throw std::out_of_range("no report program " + std::string(code));
}

}  // namespace hal::reports
