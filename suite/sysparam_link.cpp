#include "suite/sysparam_link.h"

#include "lib/common/data_file_names.h"
#include "lib/sysparam/sysparam_writer.h"
#include "lib/sysparam/system_parameters.h"
#include "platform/core/dos_error.h"

namespace hal::suite {

std::string LoadSystemParameters(SharedCommon& block) {
  const std::string name = DataFileName("SYSPARAM");
  try {
    // The suite's own set-up maintains SYSPARAM; without it the stand-in
    // creates the least an installation needs to start: one division, and
    // the calendar year of the accounting date as fiscal year 1, so that
    // dates can be taken against the fiscal calendar.
    sysparam::SysparamSetup setup = sysparam::StandaloneSetup();
    const std::string& today = block.Today;
    if (today.size() == 6 && today.find_first_not_of("0123456789") == std::string::npos)
      setup.FiscalYears[0] = sysparam::CalendarFiscalYear(1900 + std::stoi(today.substr(0, 2)));
    sysparam::CreateSysparamIfMissing(name, setup);
    sysparam::FillSharedCommon(sysparam::ReadSystemParameters(name), block);
  } catch (const DosError& e) {
    return "cannot read the system parameters " + name + ": " + e.hostText();
  }
  return "";
}

}  // namespace hal::suite
