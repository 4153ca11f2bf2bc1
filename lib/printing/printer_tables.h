// The built-in printer tables: the 16 printer models with their ten
// control strings, the 16 kinds of printed output (forms) that each keep
// their own printer and port, the 12 ports, and the 64-byte FormPrinters
// member of the shared block that records the choice per form.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"

namespace hal::printing {

inline constexpr int kModelCount = 16;
inline constexpr int kFormCount = 16;
inline constexpr int kPortCount = 12;
inline constexpr int kUserDefinedPrinter = 16;
inline constexpr int kStoredUserDefined = 99;
inline constexpr int kPrintToScreen = 15;
inline constexpr int kLaserJet4 = 8;
inline constexpr int kEscPos = 6;
inline constexpr int kScreenPageLength = 32000;

// The ten PrinterCodes members, in their order in the block.
using PrinterCodes = std::array<std::string, 10>;
PrinterCodes CodesOf(const SharedCommon& c);
void PutCodes(SharedCommon& c, const PrinterCodes& codes);

// The control strings of model 1-15 (model 16 keeps what the block holds).
const PrinterCodes& ControlStrings(int model);

// List name of model 1-17 ("No change" for 17; `setUpMode` gives
// "Return to previous menu").
std::string PrinterListName(int model, bool setUpMode = false);
// Name in the Ready prompt.
std::string PrinterPromptName(int model);
// Lines per form: 60 for the laser printers 2, 7 and 8, else 66.
int DefaultPageLength(int model);
// The receipt printers 3, 6, 11 and 12: no expanded title and no samples
// on the test page.
bool IsNarrowPrinter(int model);

// Form 1-17 as the lists show it in `marketCode`.
std::string FormName(int form, const std::string& marketCode);
// Port 1-12 as the list shows it ("LPT1:", "Local Printer 1").
std::string PortListName(int port);
// LPT1 ... COM4 for ports 1-8.
std::string PortDeviceName(int port);
// LOCAL1, LOCAL2, NETWORK1, NETWORK2 for ports 9-12.
std::string NetworkBatchName(int port);
bool IsNetworkPort(int port);

std::vector<std::string> FormList(const std::string& marketCode);           // element 0 unused
std::vector<std::string> PrinterList(bool setUpMode);                       // 17 names
std::vector<std::string> PortList();                                        // 12 names

// Entry `form` (1-16) of FormPrinters.
struct FormPrinter {
  int printer = 0;
  int port = 0;
};
FormPrinter GetFormPrinter(const std::string& formPrinters, int form);
void SetFormPrinter(std::string& formPrinters, int form, FormPrinter entry);

}  // namespace hal::printing
