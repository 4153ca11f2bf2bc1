/*
 * Runs a customer maintenance session from start to exit, with one Session carrying the state
 * between the stages. StartUpDask comes first: the selection loop reads the messages, title
 * columns and form that it fills. SelectionLoop then asks for a bill-to and a ship-to code, looks
 * both up in the index and hands the customer to the form, until the user leaves. LeaveDask merges
 * a long overflow list and goes back to MENU. A missing code table or a damaged index ends the run
 * inside StartUpDask by a transfer that does not return.
 */
#include "programs/customers/DASK/dask_program.h"

#include "lib/common/catalogue_items.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/frame/frame.h"
#include "lib/lookup/customer_code_lookup.h"
#include "lib/lookup/lookup_field.h"
#include "lib/lookup/lookup_support.h"
#include "lib/screen_io/messages.h"
#include "lib/sysparam/system_parameters.h"
#include "lib/windows/popups_context.h"
#include "platform/screen/screen.h"
#include "programs/customers/DASK/dask_steps.h"
#include "programs/customers/DASK/first_use.h"
#include "programs/customers/DASK/popup_context.h"
#include "programs/customers/DASK/form/customer_choice.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/index_merge.h"
#include "lib/grids/draw_split_grid.h"

namespace hal::dask {

namespace {

constexpr int kPromptRow = 24;
constexpr int kPromptColumn = 13;
// The prompt text starts at column 13, so a catalogue prompt has 20 columns before it reaches the
// code field at 33.
constexpr int kCodeColumn = 33;

void ClearRow24() { screen::PrintAt(kPromptRow, 1, std::string(79, ' ')); }

// Does not return. The switch in StartUpDask relies on this, as its cases for missing tables have
// no break.
[[noreturn]] void MissingTableToRumb(const Session& session, Message message) {
  screen::Beep();
  PressSpace(session.messages(message), kPromptRow, Common().ShadowColour);
  // RUMB is started with CallerCode as it is.
  frame::ChainTo("RUMB");
}

// DFBG gives four counts: titles, labels, grid row and split column. A count that is absent leaves
// the Session's default row 2 or column 38, or no titles or labels.
void LoadLayout(const catalogue::Catalogue& catalogue, Session& session) {
  const std::vector<int> counts = catalogue.Counts("DFBG");
  const int titleCount = counts.size() > 0 ? counts[0] : 0;
  const int labelCount = counts.size() > 1 ? counts[1] : 0;
  if (counts.size() > 2) session.gridRow = counts[2];
  if (counts.size() > 3) session.splitColumn = counts[3];
  const std::vector<std::string> lines = catalogue.Lines("DFBG", titleCount + labelCount);
  // Element 0 is a filler, so that title or label i stands at element i. The number of real ones
  // is therefore size() - 1.
  session.titles = {""};
  session.labels = {""};
  for (int i = 0; i < titleCount + labelCount; ++i) {
    std::string text = GetField(lines[static_cast<size_t>(i)], 1);
    (i < titleCount ? session.titles : session.labels).push_back(text);
  }
  session.fields = catalogue.FieldLinesWithHelp("DFPM");
}

// The code prompt on row 24 over the customer index: codes not on file are
// taken (this program adds them), the browse window lists code, name and
// bill-to code.
void PromptCode(Session& session, Message prompt, Message heading, std::string& code,
                std::string& key) {
  const Messages& m = session.messages;
  screen::PrintAt(kPromptRow, kPromptColumn, m(prompt));
  windows::ClearPopupContext();
  std::vector<std::string> spare;
  LookupFieldArgs a = lookup::CustomerCodeLookup(
      kPromptRow, kCodeColumn, 43, {m(kHeadingShip), m(kHeadingName), m(kHeadingBill), m(heading)}, spare);
  a.upperCaseInput = true;
  a.numericInput = false;
  a.blankAllowed = true;
  a.fromMain = session.fromMain;
  a.fromOverflow = session.fromOverflow;
  a.mainPosition = session.mainPosition;
  a.overflowPosition = session.overflowPosition;
  a.recordNumber = session.recordNumber;
  // The code passed in is the prompt's default. At the ship-to prompt it is the bill-to just
  // chosen, so Enter alone takes that.
  a.codeText = code;
  a.contextCode = "DASK";
  // The browse window lists customers: its field search uses their layout.
  a.browseContext = "AR";
  LookupField(a);
  // The walk state goes back into the session, so the next prompt, bill-to or ship-to, carries on
  // from the same place in the index.
  session.fromMain = a.fromMain;
  session.fromOverflow = a.fromOverflow;
  session.mainPosition = a.mainPosition;
  session.overflowPosition = a.overflowPosition;
  session.recordNumber = a.recordNumber;
  key = a.exitKey;
  ClearRow24();
  // Padding to the full width is what lets LeavesTheLoop compare whole strings: "END" becomes "END
  // " and an empty entry becomes six blanks.
  code = Fit(lookup::Trim(a.codeText), customers::kCustomerCodeWidth);
}

void SetUpCustomerForm(const catalogue::Catalogue& catalogue, Session& session) {
  customers::CustomerForm& form = session.form;
  form.layout = customers::LoadCustomerFormLayout(catalogue);
  form.tables.terms = session.tables.terms;
  form.tables.types = session.tables.types;
  form.tables.salesreps = session.tables.salesreps;
  form.messages = catalogue.Texts("MESS");
  form.formMessages = catalogue.Texts("DFMS");
  // Element 1 is the bill-to column and element 2 the ship-to column. DrawSplitGrid supplies them,
  // so the grid must be drawn before the form is set up.
  if (session.titleColumns.size() > 2) {
    form.billToTitleColumn = session.titleColumns[1];
    form.shipToTitleColumn = session.titleColumns[2];
  }
  form.deletionLog = session.deletedLog;
}

// Expects a code already padded by PromptCode; an unpadded "END" would be taken for a customer
// code.
bool LeavesTheLoop(const std::string& code, const std::string& key) {
  return code == "      " || code == "END   " || key == Common().KeyEsc;
}

// Callers test the answer for "Y" alone, so whatever else comes back counts as no.
std::string AskYesNo(const Session& session, Message question) {
  windows::ClearPopupContext();
  int column = 0;
  std::string answer;
  YesNoPrompt(session.messages(question), kPromptRow, column, true, answer, 0);
  return answer;
}

}  // namespace

std::vector<std::string> CatalogueSections() { return {"MESS", "DFBG", "DFPM", "DFMS"}; }

// Does nothing when the grid gave no column for the item. The code is padded to six so that "ACME"
// wipes out an "ACME01" shown before it.
void ShowTitleCode(const Session& session, int item, const std::string& code) {
  if (session.titleColumns.size() <= static_cast<size_t>(item)) return;
  const SharedCommon& c = Common();
  screen::Color(c.HighlightFore, c.HighlightBack);
  screen::PrintAt(1, session.titleColumns[static_cast<size_t>(item)], Fit(code, 6));
  screen::Color(c.NormalColour, c.BackColour);
}

void StartUpDask(const catalogue::Catalogue& catalogue, Session& session) {
  errors::EnterStep(steps::kStartUp);
  // A context left by another program never names a customer here.
  windows::ClearPopupContext();
  // Loaded ahead of the checks below, because each of their failure paths shows a message from
  // here.
  session.messages = Messages(catalogue.Texts("MESS"));
  screen::Cls();
  const sysparam::SystemParameters parameters =
      errors::Guard(steps::kReadSystemParameters, [] { return sysparam::ReadSystemParameters(); });
  session.deletedLog = parameters.DeletedLog;

  switch (LoadCodeTables(Common().UserName, session.tables)) {
    case MissingTable::kTerms: MissingTableToRumb(session, kTermsMissing);
    case MissingTable::kTypes: MissingTableToRumb(session, kTypesMissing);
    case MissingTable::kSalesreps: MissingTableToRumb(session, kSalesrepsMissing);
    case MissingTable::kNone: break;
  }

  // Opens the index (file 2) and the customer file (file 4).
  customers::RepairInterruptedMerge();
  // Both repairs precede the examination, so that what an interrupted merge or insertion left
  // behind is not judged to be a damaged index.
  customers::RepairRepeatedOverflowEntry();
  switch (ExamineCustomerFiles()) {
    case CustomerFilesState::kNew:
      session.firstUseRan = RunFirstUseSetUp(session.tables, session.messages);
      break;
    // Leave does not return, so control cannot run on into the repairs of the next case, which
    // write to the files.
    case CustomerFilesState::kIndexDamaged:
      screen::Beep();
      PressSpace(session.messages(kIndexMissingOrDamaged), kPromptRow, Common().ShadowColour);
      windows::ClearPopupContext();
      frame::Leave("MENU", session.messages(kLeaving));
    case CustomerFilesState::kInUse:
      customers::RepairInterruptedSaves();
      break;
    // Deleted records are still customers' records: the first-use set-up is not run over them.
    case CustomerFilesState::kAllDeleted:
      break;
  }

  LoadLayout(catalogue, session);
  screen::Cls();
  // Draws the form's frame and fills titleColumns, which SetUpCustomerForm and ShowTitleCode read.
  // The - 1 leaves out the filler element.
  grids::DrawSplitGrid(session.gridRow, session.splitColumn,
                           static_cast<int>(session.titles.size()) - 1, session.titles,
                           static_cast<int>(session.labels.size()) - 1, session.labels,
                           session.titleColumns);
  SetUpCustomerForm(catalogue, session);
  // True just for the station that wrote the first customers. The messages wait until now so that
  // they appear over the finished form.
  if (session.firstUseRan) {
    PressSpace(session.messages(kCashSetUp), kPromptRow, 0);
    AskRegistrationNumber(session.messages);
    ClearRow24();
  }
}

// Each round ends in one of three ways: a customer on file is worked on, a new one is added, or
// nothing happens. Leaving at either prompt returns at once.
void SelectionLoop(Session& session) {
  errors::EnterStep(steps::kSelection);
  const Messages& m = session.messages;
  for (;;) {
    std::string code, key;
    PromptCode(session, kEnterBillToCode, kPromptBillTo, code, key);
    if (LeavesTheLoop(code, key)) return;

    // Stays empty unless a question is asked or a code is refused, so a customer found on file
    // never reaches AddNewCustomer.
    std::string answer;
    std::string billTo = code, shipTo = code;
    ShowTitleCode(session, 1, billTo);
    customers::BillToFind bill = customers::FindBillTo(billTo);
    bool lookForShipTo = true;
    if (!bill.place.Found()) {
      answer = AskYesNo(session, kAddBillTo);
      if (answer == "Y") ShowTitleCode(session, 2, shipTo);
      // A new bill-to is added as its own ship-to, both codes being the one typed, so there is no
      // ship-to to ask for or look up.
      lookForShipTo = false;
    } else if (bill.customer->ShipToCode != bill.customer->BillToCode) {
      // A ship-to typed at the bill-to prompt: open it under its own bill-to.
      PressSpace("'" + lookup::TrimRight(code) + m(kNotABillTo), kPromptRow, 0);
      // shipTo keeps the code typed: ACME01 entered here gives bill-to ACME and ship-to ACME01,
      // and the ship-to prompt is skipped.
      billTo = bill.customer->BillToCode;
      ShowTitleCode(session, 1, billTo);
    } else {
      shipTo = billTo;
      PromptCode(session, kEnterShipToCode, kPromptShipTo, shipTo, key);
      if (LeavesTheLoop(shipTo, key)) return;
    }

    if (lookForShipTo) {
      ShowTitleCode(session, 2, shipTo);
      customers::IndexFind ship = customers::FindShipTo(shipTo);
      if (!ship.Found()) {
        answer = AskYesNo(session, kAddShipTo);
      } else {
        const customers::CustomerRecord customer = customers::ReadCustomer(ship.recordNumber);
        if (customer.BillToCode != billTo) {
          PressSpace(m(kShipToOfAnotherBillTo), kPromptRow, 0);
          // Keeps a code that belongs to another bill-to from being added a second time below.
          answer = "N";
        } else {
          // The memo and phone log work on the account (the bill-to code)
          // and on the record of the customer on screen.
          windows::SetPopupContext(
              PopupContextFor(customer.BillToCode, session.tables.defaultSalesrep, ship.recordNumber));
          customers::WorkOnCustomerOnFile(session.form, customer, ship.recordNumber);
          windows::ClearPopupContext();
        }
      }
    }
    // Both questions, new bill-to and new ship-to, meet here; only in the first are the two codes
    // sure to be equal.
    if (answer == "Y") customers::AddNewCustomer(session.form, billTo, shipTo);
    customers::ClearCustomerForm(session.form);
  }
}

void LeaveDask(Session& session) {
  errors::EnterStep(steps::kExit);
  // With a threshold of 100, an overflow list of 99 entries is left as it is and one of 100 is
  // merged into the sorted list.
  if (customers::LastOverflowCount() >= customers::kMergeThreshold)
    customers::ShuffleIndicesIfDue(session.messages(kShufflingIndices));
  windows::ClearPopupContext();
  // Passes DASK with the program suffix as the caller, for example "DASK0702".
  frame::Leave("MENU", session.messages(kLeaving), "DASK" + Common().ProgramSuffix);
}

}  // namespace hal::dask
