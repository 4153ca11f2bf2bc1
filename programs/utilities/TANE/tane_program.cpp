/*
 * Runs the adjustment screen. RunTane draws the box once, then asks for a customer; InvoiceLoop
 * asks for that customer's invoice and date until one is adjusted, and AdjustInvoice shows the
 * figures, takes new ones and has them written. The results travel back up: an adjusted invoice
 * returns to the customer prompt, while Escape or END ends the run. The message texts and year
 * suffixes sit in one shared State, which RunTane must fill before any text is shown and which
 * LeaveTane still reads.
 */
#include "programs/utilities/TANE/tane_program.h"

#include <array>

#include "lib/common/number_texts.h"
#include "lib/common/rounding.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/dates/edit_date_field.h"
#include "lib/errors/close_all_files.h"
#include "lib/errors/error_handler.h"
#include "lib/frame/frame.h"
#include "lib/input/edit_field.h"
#include "lib/lookup/customer_code_lookup.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/screen_io/messages.h"
#include "platform/core/bytes.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"
#include "programs/utilities/TANE/margin_adjustment.h"
#include "programs/utilities/TANE/period_files.h"
#include "programs/utilities/TANE/tane_steps.h"

namespace hal::tane {

namespace {

// The values are positions in the MESS texts, counted from 1, so their order must match the
// catalogue. Numbers 2 to 8 are the seven column captions; those between the first and the last
// have no name here because DrawBox walks through them.
enum Message {
  kTitle = 1, kCustomerCaption, kSalesCaption = 8, kEnterBillTo, kCodeHeading, kDescriptionHeading,
  kEnterInvoice, kEnterDate, kNotOnFile, kAreTheAboveCorrect, kLeaving, kChangedMeanwhile,
  kHistoryNotOnFile,
};

constexpr int kBoxLeft = 1, kBoxRight = 79, kFiguresLeft = 19;
// The verticals of the box: customer, invoice, then the five figures.
constexpr std::array<int, 8> kVerticals = {1, 10, 19, 31, 43, 55, 67, 79};
constexpr int kStoredRow = 5, kEnteredRow = 7, kPromptRow = 11;
// Each figure starts two columns right of its vertical, 21 after 19, and its nine characters end
// at 29, short of the next vertical at 31.
constexpr std::array<int, 5> kFigureColumns = {21, 33, 45, 57, 69};
constexpr int kCodeColumn = 3, kInvoiceColumn = 12;
constexpr int kFigureWidth = 9;
constexpr const char* kFigurePicture = "######.##";

struct Tane {
  std::vector<std::string> messages;
  std::array<std::string, 3> yearSuffixes;
};

Tane& State() {
  static Tane t;
  return t;
}

// Message 1 is element 0. A number past the loaded texts throws from at() and does not read beyond
// the vector.
const std::string& Text(int n) { return State().messages.at(static_cast<size_t>(n - 1)); }

void BlankRow(int row) { screen::PrintAt(row, 1, std::string(80, ' ')); }

// One line of the box from `from` to kBoxRight: horizontals, `left` and
// `right` at its ends, and at each vertical between them the character
// `inner` gives.
template <typename Inner>
void BoxLine(int row, int from, const std::string& left, const std::string& right, Inner inner) {
  const SharedCommon& c = Common();
  std::string line;
  for (int col = from; col <= kBoxRight; ++col) {
    bool vertical = false;
    for (int v : kVerticals) vertical = vertical || v == col;
    // The ends are tested before the verticals because columns 1, 19 and 79 are verticals too and
    // would otherwise get the inner character.
    if (col == from) line += left;
    else if (col == kBoxRight) line += right;
    else if (vertical) line += inner(col);
    else line += c.SingleHorizontal;
  }
  screen::PrintAt(row, from, line);
}

void Verticals(int row, int from) {
  for (int v : kVerticals)
    if (v >= from) screen::PrintAt(row, v, Common().SingleVertical);
}

void DrawBox() {
  const SharedCommon& c = Common();
  screen::Color(c.FrameColour, c.BackColour);
  BoxLine(2, kBoxLeft, c.SingleTopLeft, c.SingleTopRight, [&](int) { return c.SingleTopTee; });
  Verticals(3, kBoxLeft);
  BoxLine(4, kBoxLeft, c.SingleLeftTee, c.SingleRightTee, [&](int) { return c.SingleCross; });
  Verticals(kStoredRow, kBoxLeft);
  // Customer and invoice have no cell in the entry row, so their part of the box closes here: the
  // vertical at 10 ends in a bottom tee, while those from 19 on cross into row 7.
  BoxLine(6, kBoxLeft, c.SingleBottomLeft, c.SingleRightTee,
          [&](int col) { return col < kFiguresLeft ? c.SingleBottomTee : c.SingleCross; });
  Verticals(kEnteredRow, kFiguresLeft);
  BoxLine(8, kFiguresLeft, c.SingleBottomLeft, c.SingleBottomRight, [&](int) { return c.SingleBottomTee; });
  screen::Color(c.HighlightFore, c.HighlightBack);
  // Caption 2 goes to cell 0 and caption 8 to cell 6. The first cell is 10 - 1 - 1 = 8 wide, and
  // Fit holds the caption to that, so it leaves the verticals intact.
  for (int m = kCustomerCaption; m <= kSalesCaption; ++m) {
    const size_t cell = static_cast<size_t>(m - kCustomerCaption);
    const int width = kVerticals[cell + 1] - kVerticals[cell] - 1;
    screen::PrintAt(3, kVerticals[cell] + 1, Fit(Text(m), width));
  }
  screen::Color(c.NormalColour, c.BackColour);
}

// The cells of the invoice as stored (row 5) and of the new figures (row 7).
void BlankCells() {
  // Eight verticals bound seven cells, so the loop stops one short of the last vertical.
  for (size_t cell = 0; cell + 1 < kVerticals.size(); ++cell) {
    const int width = kVerticals[cell + 1] - kVerticals[cell] - 1;
    screen::PrintAt(kStoredRow, kVerticals[cell] + 1, std::string(static_cast<size_t>(width), ' '));
    // Row 7 has cells only from column 19 on; blanks further left would fall outside the box.
    if (kVerticals[cell] >= kFiguresLeft)
      screen::PrintAt(kEnteredRow, kVerticals[cell] + 1, std::string(static_cast<size_t>(width), ' '));
  }
}

// Rounds for display and for the starting text; the figures kept for the write are not changed by
// it.
double Rounded(double stored) { return RoundStoredDouble(bytes::MkD(stored), 2); }
float Rounded(float stored) { return RoundStoredSingle(bytes::MkS(stored), 2); }

template <typename T>
void ShowFigure(int row, size_t figure, T value) {
  screen::PrintAt(row, kFigureColumns[figure], runtime::Using(kFigurePicture, {Rounded(value)}));
}

void ShowFigures(int row, const MarginFigures& f) {
  ShowFigure(row, 0, f.cost);
  ShowFigure(row, 1, f.commission);
  ShowFigure(row, 2, f.stateTax);
  ShowFigure(row, 3, f.cityTax);
  ShowFigure(row, 4, f.sales);
}

std::string StartText(double value) { return DoubleText(Rounded(value), kFigureWidth); }
std::string StartText(float value) { return SingleText(Rounded(value), kFigureWidth); }

// One figure field on row 7: starts with the figure rounded to 2
// decimals; whatever key ends it, the value typed is the new figure.
template <typename T>
void EditFigure(size_t figure, T& value) {
  std::string text = StartText(value);
  std::string key;
  ExitKeys exitKeys = ExitKeys::kIgnored;
  EditField(kEnteredRow, kFigureColumns[figure], kFigureWidth, false, true, false, Masking::kShown, exitKeys,
            kFigureWidth, key, text);
  // The number is read back from the text even if nothing was typed, so a stored 49.996 that
  // starts as 50.00 becomes 50. For the taxes the cast narrows it to a float.
  value = static_cast<T>(runtime::Val(text));
  ShowFigure(kEnteredRow, figure, value);
}

// Works on its own copy, so the caller still has the figures as shown. The five fields are passed
// in fixed order, and no key leaves the sequence early.
MarginFigures EditMarginFigures(MarginFigures f) {
  EditFigure(0, f.cost);
  EditFigure(1, f.commission);
  EditFigure(2, f.stateTax);
  EditFigure(3, f.cityTax);
  EditFigure(4, f.sales);
  return f;
}

void Say(int message) {
  screen::Beep();
  PressSpace(Text(message), kPromptRow, Common().ShadowColour);
}

struct Invoice {
  std::string billTo;  // the customer code, 6 characters
  std::string number;  // right-aligned in 6
  std::string date;    // YYMMDD
};

// kAskAgain covers both an invoice not found and one not confirmed; either way the same customer's
// invoice prompt comes back.
enum class Outcome { kAskAgain, kAdjusted };

// Finds the invoice in ARPROF of the period and shows it, takes the new
// figures and, confirmed, writes them. No lock is held while the user
// types: the write checks that the record is still the one shown, invoice
// and figures, and when it is not the invoice is searched and shown again.
Outcome AdjustInvoice(const Invoice& invoice, const PeriodFiles& files) {
  errors::EnterStep(steps::kSearch);
  // Opened once, before the loop, so a repeated search uses the same open file.
  records::DataFile profit = records::OpenProfitFile(files.periodSuffix, steps::kSearch);
  for (;;) {
    const std::optional<FoundInvoice> found = FindInvoice(profit, invoice.billTo, invoice.number, invoice.date);
    if (!found) {
      Say(kNotOnFile);
      return Outcome::kAskAgain;
    }
    const MarginFigures shown = StoredFigures(found->record);
    ShowFigures(kStoredRow, shown);
    const MarginFigures entered = EditMarginFigures(shown);
    std::string answer;
    int column = 0;
    YesNoPrompt(Text(kAreTheAboveCorrect), kPromptRow, column, true, answer, Common().NormalColour);
    // Anything but "Y" drops the entered figures before a file is written.
    if (answer != "Y") return Outcome::kAskAgain;
    errors::EnterStep(steps::kWrite);
    // The sales file is opened only after the user confirms, and again for each attempt to write.
    records::DataFile sales = records::OpenSalesFile(files.yearSuffix, steps::kWrite);
    const AdjustResult result =
        WriteAdjustment(profit, sales, {found->recordNumber, found->record, entered, files.historyRecord, files.slot});
    sales.Close();
    // BlankCells also clears the customer and invoice cells, so both are printed again before the
    // next search. That search may find new figures to edit, or no record at all, which ends with
    // the not-on-file message.
    if (result == AdjustResult::kChangedMeanwhile) {
      Say(kChangedMeanwhile);
      BlankCells();
      screen::PrintAt(kStoredRow, kCodeColumn, invoice.billTo);
      screen::PrintAt(kStoredRow, kInvoiceColumn, invoice.number);
      errors::EnterStep(steps::kSearch);
      continue;
    }
    // The profit record has been written by then, so the user is told about the history and the
    // invoice still counts as adjusted.
    if (result == AdjustResult::kHistoryPastEnd) Say(kHistoryNotOnFile);
    return Outcome::kAdjusted;
  }
}

// The invoices of one customer until one is adjusted (true) or the
// program is to end (false).
bool InvoiceLoop(const std::string& billTo, const customers::CustomerRecord& customer) {
  const SharedCommon& c = Common();
  for (;;) {
    screen::PrintAt(kPromptRow, 27, Text(kEnterInvoice) + " ");
    std::string number, key;
    ExitKeys exitKeys = ExitKeys::kEndInput;
    EditField(kPromptRow, 49, 6, true, false, false, Masking::kShown, exitKeys, 6, key, number);
    // Right-aligned in 6 as the search needs it: "123" becomes "   123". An entered END becomes "
    // END", the form the next test looks for.
    number = FitRight(runtime::RTrim(number), 6);
    if (number == "   END" || key == c.KeyEsc) return false;
    if (runtime::IsBlank(number)) continue;
    screen::PrintAt(kStoredRow, kInvoiceColumn, number);
    BlankRow(kPromptRow);
    screen::PrintAt(kPromptRow, 27, Text(kEnterDate) + " ");
    std::string date = c.Today, dateKey;
    EditDateField(kPromptRow, 47, false, dates::DateMode::kFiscalDate, dateKey, date);
    BlankRow(kPromptRow);
    // Escape is possible only when no fiscal year is set up.
    if (dateKey == c.KeyEsc) continue;
    // The period is taken from the shared common after the date field has run; it is not worked
    // out here from the date text.
    const std::optional<PeriodFiles> files = SelectPeriodFiles(c.FiscalPeriod, State().yearSuffixes, customer);
    // A period without files gets the same message as an invoice that is not found, and the
    // invoice prompt returns.
    if (!files) {
      Say(kNotOnFile);
      continue;
    }
    if (AdjustInvoice({billTo, number, date}, *files) == Outcome::kAdjusted) return true;
  }
}

}  // namespace

std::vector<std::string> CatalogueSections() { return {"MESS"}; }

void RunTane(const catalogue::Catalogue& catalogue) {
  errors::EnterStep(steps::kStartUp);
  Tane& t = State();
  // Clears what an earlier run left. The texts must be loaded before the title and the box, which
  // print them.
  t = Tane{};
  t.messages = catalogue.Texts("MESS");
  const SharedCommon& c = Common();
  screen::Color(c.StatusColour, c.BackColour);
  screen::Cls();
  screen::Color(c.NormalColour, c.BackColour);
  screen::PrintAt(1, 49, Text(kTitle));
  DrawBox();
  customers::OpenCustomerIndex();
  customers::OpenCustomerFile();
  // Worked out once per run, as the year records do not depend on the customer.
  t.yearSuffixes = YearSuffixes(c.FiscalYear1, c.FiscalYear2, c.FiscalYear3);
  for (;;) {
    BlankCells();
    screen::PrintAt(kPromptRow, 11, Text(kEnterBillTo) + ": -" + std::string(31, ' '));
    std::vector<std::string> spare;
    LookupFieldArgs a = lookup::CustomerCodeLookup(
        kPromptRow, 31, 40, {Text(kCodeHeading), Text(kDescriptionHeading), "", Text(kEnterBillTo)}, spare);
    a.layout.column2 = {};
    a.upperCaseInput = true;
    a.blankAllowed = true;
    a.contextCode = "AR";
    a.codeText = std::string(customers::kCustomerCodeWidth, ' ');
    LookupField(a);
    // Padded to the full code width, which is why the end word is compared as "END   " and why the
    // code can match the stored field.
    const std::string code = Fit(a.codeText, customers::kCustomerCodeWidth);
    BlankRow(kPromptRow);
    if (code == "END   " || a.exitKey == c.KeyEsc) return;
    // Goes on only with a code found in the main or overflow part of the index, no exit key and a
    // record number past the header in record 1. Otherwise the customer is asked for again.
    if (!(a.fromMain || a.fromOverflow) || !a.exitKey.empty() || a.recordNumber < 2) continue;
    const customers::CustomerRecord customer = customers::ReadCustomer(a.recordNumber);
    screen::PrintAt(kStoredRow, kCodeColumn, customer.ShipToCode);
    // False means the user asked to end; after an adjusted invoice the loop clears the cells and
    // takes the next customer.
    if (!InvoiceLoop(code, customer)) return;
  }
}

// Meant to follow RunTane, whose loaded texts supply the leaving message.
void LeaveTane() {
  errors::EnterStep(steps::kExit);
  CloseAllFiles();
  const std::string caller = Common().CallerCode;
  // Returns to the calling program if its code is a known one, otherwise to MENU; the caller's
  // code is passed on in both cases.
  frame::Leave(transfer::IsKnownProgram(caller) ? caller : "MENU", Text(kLeaving), caller);
}

}  // namespace hal::tane
