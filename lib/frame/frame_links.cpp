#include "lib/frame/frame_links.h"

namespace hal::frame::links {

void InstallErrorHandler() {}
void CloseAllFiles() {}
void ApplyDriveMapping() {}
void StartTerminal(bool) {}
void StopTerminal() {}
bool TerminalAvailable() { return false; }

}  // namespace hal::frame::links
