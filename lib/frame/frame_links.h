// The frame's links to the modules that run beside it: the common error
// handler, CloseAllFiles, the drive mapping of the file layer and the
// terminal front end. One place, so that the frame's sequence reads plainly.
#pragma once

namespace hal::frame::links {

void InstallErrorHandler();
void CloseAllFiles();
void ApplyDriveMapping();
void StartTerminal(bool colour);
void StopTerminal();
// Before a chain: the terminal goes to the next program as it stands.
void HandOverTerminal();
// The program's own work files go on every way out.
void DeleteWorkFiles();

}  // namespace hal::frame::links
