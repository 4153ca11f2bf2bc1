// The system parameters of the demo installation: two divisions with profit
// centres, three fiscal years of the 1990s (the data files hold dates
// YYMMDD of the twentieth century only), an exchange rate, and the log of
// deleted customers switched on.
#pragma once

#include <string>

#include "lib/sysparam/sysparam_writer.h"

namespace hal::sysparam {

// Division 01 with profit centres 01 and 02, division 02 with profit centre
// 01; fiscal years 1996, 1997 and 1998 with monthly periods; rate 1.365.
SysparamSetup DemoSetup();

// Writes the demo SYSPARAM as `dosName`: only when it is missing or empty,
// unless `replace`. True when written.
bool WriteDemoSysparam(const std::string& dosName, bool replace);

}  // namespace hal::sysparam
