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
    // creates the least an installation needs to start.
    sysparam::CreateSysparamIfMissing(name, sysparam::StandaloneSetup());
    sysparam::FillSharedCommon(sysparam::ReadSystemParameters(name), block);
  } catch (const DosError& e) {
    return "cannot read the system parameters " + name + ": " + e.hostText();
  }
  return "";
}

}  // namespace hal::suite
