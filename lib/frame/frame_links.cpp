#include "lib/frame/frame_links.h"

#include "lib/errors/close_all_files.h"
#include "lib/errors/error_handler.h"
#include "platform/files/dos_names.h"
#include "platform/screen/terminal.h"

namespace hal::frame::links {

void InstallErrorHandler() { errors::InstallErrorHandler(); }
void CloseAllFiles() { ::hal::CloseAllFiles(); }
void ApplyDriveMapping() { files::ConfigureFromEnvironment(); }
void StartTerminal(bool colour) { terminal::Start(colour); }
void StopTerminal() { terminal::Stop(); }
void HandOverTerminal() { terminal::HandOver(); }

}  // namespace hal::frame::links
