#include "lib/frame/frame.h"

#include <cstdio>
#include <cstdlib>

#include "lib/common/shared_common.h"
#include "lib/common/shared_common_codec.h"
#include "lib/common/texts.h"
#include "lib/catalogue/catalogue_error.h"
#include "lib/catalogue/program_catalogue.h"
#include "lib/errors/error_handler.h"
#include "lib/frame/frame_links.h"
#include "lib/windows/popups_context.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"
#include "platform/screen/terminal.h"
#include "platform/transfer/transfer.h"

namespace hal::frame {

namespace {

std::string gRoutineCode;

// Every chain and every start anew passes here, those started from inside
// the library (the printer selection's Esc, the error handler's No)
// included; an exit or a fatal end deletes the work files at exit.
void BeforeTransfer() {
  links::DeleteWorkFiles();
  links::HandOverTerminal();
}

[[noreturn]] void EndWithMessage(const std::string& text) {
  links::StopTerminal();
  std::fprintf(stderr, "%s\n", text.c_str());
  std::exit(2);
}

// Chain, answering a program that is not installed with a message and a
// return to MENU.
[[noreturn]] void ChainOrBackToMenu(const std::string& program) {
  try {
    transfer::Chain(program, EncodeSharedCommon(Common()));
  } catch (const transfer::ProgramNotInstalled& e) {
    const std::string menu = ProgramName("MENU");
    if (program == menu) EndWithMessage(NotInstalledMessage(menu));
    ShowOnRow24(NotInstalledMessage(e.program));
    keyboard::WaitKey();
    transfer::Chain(menu, EncodeSharedCommon(Common()));
  }
}

}  // namespace

std::string NotInstalledMessage(const std::string& programName) {
  return programName + " is not installed.";
}

const std::string& RoutineCode() { return gRoutineCode; }

const catalogue::Catalogue& LoadCatalogue(const std::vector<std::string>& sections, int columns) {
  try {
    return catalogue::OpenProgramCatalogue(sections, columns);
  } catch (const catalogue::CatalogueError& e) {
    EndWithMessage(e.what());
  }
}

std::string ProgramName(const std::string& code) {
  if (transfer::IsKnownProgram(code)) return code;
  return code + Common().ProgramSuffix;
}

void ShowOnRow24(const std::string& message) {
  const SharedCommon& c = Common();
  screen::Color(c.StatusColour, c.BackColour);
  screen::PrintAt(24, 1, std::string(79, ' '));
  screen::PrintAt(24, 1, CenterText(message.substr(0, 79)));
  screen::Refresh();
}

void StartUp(const std::string& routineCode, const StartOptions& options) {
  links::InstallErrorHandler();
  gRoutineCode = routineCode;
  transfer::SetBeforeTransfer(&BeforeTransfer);
  std::optional<std::string> block;
  try {
    block = transfer::ReceiveBlock();
  } catch (const transfer::BlockRefused& e) {
    EndWithMessage(ProgramName(routineCode) + ": " + e.what());
  }
  if (block) {
    try {
      Common() = DecodeSharedCommon(*block);
      windows::TakePopupContextFromBlock();
    } catch (const BadSharedBlock& e) {
      EndWithMessage(ProgramName(routineCode) + ": " + e.what());
    }
  } else if (options.needsBlock) {
    EndWithMessage(ProgramName(routineCode) + " is started from HALDOREN.");
  }
  // Failures name the program in their "&" field.
  errors::SetProgramNameText(ProgramName(routineCode));
  links::ApplyDriveMapping();
  // Starting the terminal does nothing when input or output is not one; a
  // terminal whose type cannot show the screen ends the program with word
  // of it before anything is drawn.
  if (options.terminal) {
    try {
      links::StartTerminal(Common().ColourScreen > 0);
    } catch (const terminal::UnsupportedTerminal& e) {
      EndWithMessage(ProgramName(routineCode) + ": " + e.what());
    }
  }
}

void Leave(const std::string& nextCode, const std::string& leavingMessage,
           const std::optional<std::string>& callerCode) {
  const std::string next = ProgramName(nextCode);
  ShowOnRow24(leavingMessage);
  Common().CallerCode = callerCode ? *callerCode : ProgramName(gRoutineCode);
  links::CloseAllFiles();
  ChainOrBackToMenu(next);
}

void ChainTo(const std::string& nextCode) {
  links::CloseAllFiles();
  ChainOrBackToMenu(ProgramName(nextCode));
}

int EndSession() {
  links::CloseAllFiles();
  links::StopTerminal();
  return 0;
}

void StartHaldorenAnew() {
  links::CloseAllFiles();
  try {
    transfer::StartAnew("HALDOREN");
  } catch (const transfer::ProgramNotInstalled&) {
    EndWithMessage(NotInstalledMessage("HALDOREN"));
  }
}

}  // namespace hal::frame
