/*
 * Carries out the start in a fixed order: settings, shared block, drive mapping, SYSPARAM, then
 * the choice of program. Each stage relies on the one before it, and a failure up to SYSPARAM
 * returns at once with its errors.
 */
#include "suite/haldoren/haldoren.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "lib/frame/frame.h"
#include "platform/files/dos_names.h"
#include "platform/runtime/string_functions.h"
#include "platform/transfer/transfer.h"
#include "suite/haldoren/fiscal_period.h"
#include "suite/haldoren/settings.h"
#include "suite/haldoren/sysparam_link.h"

namespace hal::suite {

HaldorenStart PrepareHaldoren(std::vector<std::string> args) {
  HaldorenStart start;
  // This also removes the settings arguments from args, so that what remains below can only be
  // program names.
  std::string fileName = SettingsFileName(args);
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    start.errors.push_back("cannot read the settings file " + fileName);
    return start;
  }
  std::stringstream text;
  text << in.rdbuf();
  Settings settings = ParseSettings(text.str(), fileName);
  if (!settings.errors.empty()) {
    start.errors = settings.errors;
    return start;
  }
  Common() = settings.block;
  SharedCommon& c = Common();

  // The drive mapping of the installation, for this process and every
  // program it starts.
  for (const auto& [letter, dir] : settings.drives) files::SetDriveMap(letter, dir);
  if (settings.currentDrive != 0) {
    // The letter is checked against the mapped drives first, so the current drive never changes to
    // one without a directory.
    if (!settings.drives.contains(settings.currentDrive)) {
      start.errors.push_back(fileName + ": CurrentDrive " + std::string(1, settings.currentDrive) +
                             " has no Drive" + std::string(1, settings.currentDrive) + " line");
      return start;
    }
    files::SetCurrentDrive(settings.currentDrive);
  }
  files::ExportToEnvironment();

  std::string error = LoadSystemParameters(c);
  if (!error.empty()) {
    start.errors.push_back(error);
    return start;
  }
  // This must follow the SYSPARAM load, which fills the fiscal years. With calendar year 1997 as
  // year 1, 970615 gives 6.
  c.TodayPeriod = FiscalPeriodOf(c.Today, c.FiscalYear1, c.FiscalYear2, c.FiscalYear3);
  c.CallerCode = "HALDOREN";
  c.ChainParameter = "";

  std::string wanted = "MENU";
  if (!args.empty()) {
    wanted = runtime::UCase(args[0]);
  }
  start.program = frame::ProgramName(wanted);
  if (!transfer::IsKnownProgram(start.program) || start.program == "HALDOREN")
    start.errors.push_back(args[0] + " is not a program of the accounts receivable module");
  if (args.size() > 1) start.errors.push_back("only one program name may be given");
  return start;
}

}  // namespace hal::suite
