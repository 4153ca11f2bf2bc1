#include "lib/frame/frame_links.h"

#include "platform/screen/terminal.h"

namespace hal::frame::links {

void InstallErrorHandler() {}
void CloseAllFiles() {}
void ApplyDriveMapping() {}
void StartTerminal(bool colour) { terminal::Start(colour); }
void StopTerminal() { terminal::Stop(); }
bool TerminalAvailable() { return true; }

}  // namespace hal::frame::links
