#include "suite/haldoren/sysparam_link.h"

#include "lib/common/data_file_names.h"
#include "lib/sysparam/sysparam_writer.h"
#include "lib/sysparam/system_parameters.h"
#include "platform/clock/clock.h"
#include "platform/core/dos_error.h"

namespace hal::suite {
namespace {

// Another workstation starting at the same moment may hold SYSPARAM while
// it creates or reads it: try again for a few seconds before giving up.
constexpr double kBusyWaitSeconds = 5.0;

template <class F>
void WhileBusyRetry(F op) {
  const double start = clock::MonotonicSeconds();
  for (;;) {
    try {
      op();
      return;
    } catch (const DosError& e) {
      const bool busy = e.code() == err::kPermissionDenied || e.code() == err::kPathFileAccess;
      if (!busy || clock::MonotonicSeconds() - start >= kBusyWaitSeconds) throw;
      clock::Sleep(0.05);
    }
  }
}

}  // namespace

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
    WhileBusyRetry([&] {
      sysparam::CreateSysparamIfMissing(name, setup);
      sysparam::FillSharedCommon(sysparam::ReadSystemParameters(name), block);
    });
  } catch (const DosError& e) {
    return "cannot read the system parameters " + name + ": " + e.hostText();
  }
  return "";
}

}  // namespace hal::suite
