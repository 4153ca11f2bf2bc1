/*
 * Shows a printed report on the screen and lets the user scroll through it. ReadScreenReport loads
 * the whole file into memory, ViewScreenReport keeps the top line and left column and redraws
 * everything before each key, and RunScreenReportViewer joins the two and chains to the menu. Both
 * positions count from 0 inside and from 1 in the status line.
 */
#include "suite/queb/screen_report_viewer.h"

#include <algorithm>

#include "lib/common/shared_common.h"
#include "lib/frame/frame.h"
#include "platform/files/dos_files.h"
#include "platform/files/text_file.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"

namespace hal::suite {
namespace {

constexpr char kScreenReport[] = "SCREEN.REP";

// A report line as the screen shows it: from column `left`, 80 characters,
// control characters (form feeds, stray printer codes) as blanks.
std::string Visible(const std::string& line, int left) {
  // The length is compared first because substr throws when it starts beyond the end; a line
  // shorter than `left` comes out blank.
  std::string out = static_cast<size_t>(left) < line.size() ? line.substr(static_cast<size_t>(left), 80) : "";
  // Without the unsigned cast, characters above 127 would be negative where char is signed, and
  // would be blanked as well.
  for (char& ch : out)
    if (static_cast<unsigned char>(ch) < 32) ch = ' ';
  out.resize(80, ' ');
  return out;
}

void Draw(const std::vector<std::string>& lines, int top, int left) {
  const SharedCommon& c = Common();
  screen::Color(c.NormalColour, c.BackColour);
  for (int r = 0; r < kViewerRows; ++r) {
    size_t i = static_cast<size_t>(top + r);
    // Rows past the end of the report are painted blank, which removes what an earlier drawing
    // left there.
    std::string text = i < lines.size() ? Visible(lines[i], left) : std::string(80, ' ');
    for (int col = 1; col <= 80; ++col) {
      screen::Cell cell{static_cast<uint8_t>(text[static_cast<size_t>(col - 1)]), screen::CurrentAttribute()};
      screen::Put(r + 1, col, cell);
    }
  }
  std::string status = " SCREEN.REP  line " + std::to_string(lines.empty() ? 0 : top + 1) + " of " +
                       std::to_string(lines.size()) + "  column " + std::to_string(left + 1) +
                       "   Arrows, PgUp, PgDn, Home, End   Esc: menu";
  status.resize(79, ' ');
  screen::Color(c.StatusColour, c.BackColour);
  screen::PrintAt(25, 1, status);
  screen::Refresh();
}

}  // namespace

std::vector<std::string> ReadScreenReport() {
  std::vector<std::string> lines;
  if (!files::FileExists(kScreenReport)) return lines;
  auto f = files::TextFile::Open(kScreenReport, files::TextMode::kInput);
  while (!f->AtEnd()) lines.push_back(f->ReadLine());
  return lines;
}

void ViewScreenReport(const std::vector<std::string>& lines) {
  const SharedCommon& c = Common();
  const int count = static_cast<int>(lines.size());
  const int lastTop = std::max(0, count - kViewerRows);
  size_t widest = 0;
  for (const std::string& l : lines) widest = std::max(widest, l.size());
  // Likewise sideways: a widest line of 114 characters allows 34 columns.
  const int lastLeft = std::max(0, static_cast<int>(widest) - 80);
  int top = 0, left = 0;
  screen::SetCursorVisible(false);
  for (;;) {
    Draw(lines, top, left);
    std::string key = keyboard::WaitKey();
    if (key == "\x1B" || key == c.KeyEsc) return;
    // Each move is held within 0 and its limit, so with 61 lines a page down from 25 stops at 37
    // and not at 49.
    if (key == c.KeyDown) top = std::min(lastTop, top + 1);
    else if (key == c.KeyUp) top = std::max(0, top - 1);
    else if (key == c.KeyPgDn) top = std::min(lastTop, top + kViewerRows);
    else if (key == c.KeyPgUp) top = std::max(0, top - kViewerRows);
    else if (key == c.KeyHome) top = 0;
    else if (key == c.KeyEnd) top = lastTop;
    else if (key == c.KeyRight) left = std::min(lastLeft, left + kViewerColumnStep);
    else if (key == c.KeyLeft) left = std::max(0, left - kViewerColumnStep);
    else screen::Beep();
  }
}

void RunScreenReportViewer() {
  ViewScreenReport(ReadScreenReport());
  SharedCommon& c = Common();
  // Set before ChainTo, so that the block handed to the menu already names this program.
  c.CallerCode = "QUEB" + c.ProgramSuffix;
  frame::ChainTo("MENU");
}

}  // namespace hal::suite
