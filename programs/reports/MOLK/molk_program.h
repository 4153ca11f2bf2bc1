// MOLK0702, the sales analysis: five reports over the inventory
// transaction lines, the one to print named by the fourth character of
// CallerCode. Start-up on the report frame, the selection steps, the
// confirmation and the exit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"
#include "programs/reports/MOLK/molk_selection.h"
#include "programs/reports/frame/catalogue_tables.h"
#include "programs/reports/frame/exit_choice.h"

namespace hal::molk {

std::vector<std::string> CatalogueSections();

// The texts MOLK shows that its catalogue does not hold.
inline constexpr const char* kNoReportChosen = "No sales analysis report was chosen.";

struct MolkSession {
  reports::CatalogueTables tables;
  SelectionContext selection;
  int stepCount = 14;
  std::optional<records::DataFile> lines;  // INBKET
  reports::LoopOutcome outcome;
};

// The start-up after the catalogue, the steps and the confirmation. A
// CallerCode that names no report ends here, with its message, before any
// data file is opened, as after Esc.
void RunMolk(const catalogue::Catalogue& catalogue, MolkSession& session);
// The exit: message 7 on row 24, CallerCode "MOLK0702", the sort file gone,
// QUEB after a report to the screen, else MENU.
[[noreturn]] void LeaveMolk(MolkSession& session);

}  // namespace hal::molk
