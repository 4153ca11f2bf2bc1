/*
 * Draws the module menu, reads a choice and prepares the shared block for the program chosen.
 * RunModuleMenu repeats drawing and reading until it has a complete choice or Escape; the sales
 * analysis needs a second question before it is complete. The caller then passes the choice's
 * chain parameter and caller code to PrepareBlockForStart and chains to the program. The entry
 * table serves both the drawing and the key search, so a new line in it appears and works at once.
 */
#include "suite/shared/module_menu.h"

#include <cctype>

#include "lib/common/shared_common.h"
#include "lib/frame/frame.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"
#include "suite/shared/sales_analysis_kind.h"

namespace hal::suite {

namespace {

constexpr int kFirstEntryRow = 5;

std::string Centred(const std::string& text) {
  // Kept as a signed number: a text over 80 characters makes it negative, and it then gets no
  // blanks instead of a huge count.
  int spare = 80 - static_cast<int>(text.size());
  return std::string(static_cast<size_t>(spare > 0 ? spare / 2 : 0), ' ') + text;
}

std::string ShownDate(const std::string& yymmdd) {
  // Other lengths are shown as they are, since the cuts below need six characters. 960315 becomes
  // 03.15.96 in format "2", 15.03.96 in "3" and 96.03.15 otherwise.
  if (yymmdd.size() != 6) return yymmdd;
  std::string yy = yymmdd.substr(0, 2), mm = yymmdd.substr(2, 2), dd = yymmdd.substr(4, 2);
  const std::string& format = Common().DateFormat;
  if (format == "2") return mm + "." + dd + "." + yy;
  if (format == "3") return dd + "." + mm + "." + yy;
  return yy + "." + mm + "." + dd;
}

void Draw() {
  const SharedCommon& c = Common();
  DrawMenuFrame("HALDOREN Accounts Receivable " + c.ProgramSuffix);
  int row = kFirstEntryRow;
  // The 16 entries fill rows 5 to 20; one more would fall on the Escape line in row 21.
  for (const auto& e : ModuleMenuEntries()) {
    screen::PrintAt(row++, 20, std::string(1, e.key) + "  " + e.caption);
  }
  screen::PrintAt(21, 20, "Esc  Leave the accounts receivable module");
  screen::Color(c.StatusColour, c.BackColour);
  screen::PrintAt(23, 2, "User " + c.UserCode + " " + c.UserName + "   Level " + c.UserLevel +
                             "   Date " + ShownDate(c.Today));
  screen::PrintAt(25, 2, "Select a program: ");
  screen::SetCursorVisible(true);
}

}  // namespace

void DrawMenuFrame(const std::string& title) {
  const SharedCommon& c = Common();
  screen::Color(c.NormalColour, c.BackColour);
  // Row 24 is left alone, so a message standing there survives the redraw. Row 25 gets 79 blanks
  // and its last column is not written.
  for (int row = 1; row <= 25; ++row)
    if (row != 24) screen::PrintAt(row, 1, std::string(row == 25 ? 79 : 80, ' '));
  screen::Color(c.HighlightFore, c.BackColour);
  screen::PrintAt(1, 1, Centred(title));
  screen::Color(c.NormalColour, c.BackColour);
  screen::PrintAt(2, 1, Centred(c.CompanyName));
  screen::Color(c.FrameColour, c.BackColour);
  // An empty setting has no first character to take, hence the "=".
  const std::string line(78, c.DoubleHorizontal.empty() ? '=' : c.DoubleHorizontal[0]);
  screen::PrintAt(3, 2, line);
  screen::PrintAt(22, 2, line);
  screen::Color(c.NormalColour, c.BackColour);
}

// The table is static, so pointers to its entries stay valid. Keys must be capitals, as the typed
// key is raised before it is compared. PENO stands here twice and only the chain parameter "1"
// tells the two apart, so a program code alone does not identify an entry.
const std::vector<MenuEntry>& ModuleMenuEntries() {
  static const std::vector<MenuEntry> entries = {
      {'1', "DASK", "Customer file maintenance"},
      {'2', "TIVA", "Aged receivables report"},
      {'3', "GORV", "Receivables ledger report"},
      {'4', "FURB", "Customer master listing"},
      {'5', "LORP", "Customer address labels"},
      {'6', "JUNT", "Cash deposit slip"},
      {'7', "MOLK", "Sales analysis reports"},
      {'8', "KEBO", "Special customer pricing report"},
      {'9', "NAZE", "Special product pricing report"},
      {'A', "PENO", "Receivables file utilities"},
      {'B', "QUIL", "Sales-manager file utilities"},
      {'C', "SOLV", "Special price adjustment"},
      {'D', "RUMB", "Terms, customer types and salesreps set-up"},
      {'E', "WEXI", "Version conversion 07.01 to 07.02"},
      {'F', "KUVO", "Cash receipts (posting entry)"},
      {'G', "PENO", "Remove paid invoices", "1"},
  };
  return entries;
}

void PrepareBlockForStart(const std::string& chainParameter, const std::string& callerCode) {
  // Written even when empty, so that the parameter of an earlier start does not reach the next
  // program.
  Common().ChainParameter = chainParameter;
  // With suffix "0702" an empty caller code becomes "MENU0702".
  Common().CallerCode = callerCode.empty() ? "MENU" + Common().ProgramSuffix : callerCode;
}

// Gives the program name only; the entry's chain parameter is lost, so callers that need it use
// ReadMenuEntry.
std::string ReadMenuChoice(const std::vector<MenuEntry>& entries) {
  const MenuEntry* entry = ReadMenuEntry(entries);
  return entry ? frame::ProgramName(entry->code) : "";
}

// The pointer leads into the caller's vector and is good only as long as that vector is unchanged;
// null means Escape.
const MenuEntry* ReadMenuEntry(const std::vector<MenuEntry>& entries) {
  for (;;) {
    screen::Locate(25, 20);
    const std::string key = keyboard::WaitKey();
    if (key == keys::kEsc || key == Common().KeyEsc) return nullptr;
    // Keys that arrive as several characters cannot match an entry and are passed over without a
    // beep.
    if (key.size() != 1) continue;
    const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    for (const auto& e : entries) {
      if (e.key != k) continue;
      const std::string program = frame::ProgramName(e.code);
      if (transfer::IsInstalled(program)) return &e;
      // A program that is not installed is only reported; the loop goes on waiting and the menu
      // stays up.
      frame::ShowOnRow24(frame::NotInstalledMessage(program));
      screen::Color(Common().NormalColour, Common().BackColour);
      screen::Beep();
    }
  }
}

MenuChoice RunModuleMenu() {
  for (;;) {
    Draw();
    const MenuEntry* entry = ReadMenuEntry(ModuleMenuEntries());
    if (!entry) return {true, "", "", ""};
    MenuChoice choice{false, frame::ProgramName(entry->code), entry->chainParameter, ""};
    // Wrapped in a string so that the characters are compared and not two addresses.
    if (std::string(entry->code) != "MOLK") return choice;
    const std::optional<char> kind = AskSalesAnalysisKind();
    // No kind chosen means back to the menu, which is drawn again.
    if (!kind) continue;
    // The kind travels to the program in the caller code, in place of the menu's own.
    choice.callerCode = SalesAnalysisCallerCode(*kind);
    return choice;
  }
}

}  // namespace hal::suite
