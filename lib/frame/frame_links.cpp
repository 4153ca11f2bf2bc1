/*
 * Forwards every step to the module that does it, with no state or checks, so the order of the
 * steps is the caller's to keep.
 */
#include "lib/frame/frame_links.h"

#include "lib/errors/close_all_files.h"
#include "lib/errors/error_handler.h"
#include "lib/work_files/work_files.h"
#include "platform/files/dos_names.h"
#include "platform/screen/terminal.h"

namespace hal::frame::links {

void InstallErrorHandler() { errors::InstallErrorHandler(); }
// The qualification matters: an unqualified call would find this function itself and recurse.
void CloseAllFiles() { ::hal::CloseAllFiles(); }
void ApplyDriveMapping() { files::ConfigureFromEnvironment(); }
void StartTerminal(bool colour) { terminal::Start(colour); }
void StopTerminal() { terminal::Stop(); }
void HandOverTerminal() { terminal::HandOver(); }
void DeleteWorkFiles() { work_files::DeleteAllWorkFiles(); }

}  // namespace hal::frame::links
