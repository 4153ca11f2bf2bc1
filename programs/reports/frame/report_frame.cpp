/*
 * Carries out the report programs' stops, work file and exit around one file held in process-wide
 * state. CreateLockedWorkFile fills that state, LockedWorkFile and LockedWorkFileName read it, and
 * DeleteLockedWorkFile empties it, so at most one work file is held at a time. LeaveReport goes
 * through DeleteLockedWorkFile before it hands control on.
 */
#include "programs/reports/frame/report_frame.h"

#include <memory>
#include <optional>

#include "lib/common/flags.h"
#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/frame/frame.h"
#include "lib/screen_io/messages.h"
#include "lib/work_files/work_files.h"
#include "platform/screen/screen.h"
#include "programs/reports/frame/frame_steps.h"

namespace hal::reports {

namespace {

struct HeldWorkFile {
  std::string dosName;
  std::string prefix;  // the FileSpec's name, kept as long as the file
  records::FileSpec spec{};
  std::optional<records::DataFile> file;
};

// Never destroyed: the program's end closes the file, not the teardown of statics.
HeldWorkFile& Held() {
  static auto* held = new HeldWorkFile;
  return *held;
}

}  // namespace

void StopForEmptyCodeTable(const CatalogueTables& tables, EmptyCodeTable table) {
  screen::Beep();
  PressSpace(tables.Message(static_cast<int>(table)), 24, Common().ShadowColour);
  screen::SetCursorVisible(true);
  frame::ChainTo("RUMB");
}

void CreateLockedWorkFile(const ReportWorkFile& workFile) {
  // Closing an earlier file first matters because its spec refers to prefix, which is overwritten
  // below.
  DeleteLockedWorkFile();
  HeldWorkFile& h = Held();
  errors::Guard(steps::kWorkFile, [&] {
    const work_files::WorkFileName made =
        work_files::CreateWorkFile(std::string(workFile.prefix), work_files::ClockSuffix());
    Common().WorkFileSuffix = made.suffix;
    // Recorded before the open, so DeleteLockedWorkFile can still remove the file when opening or
    // locking fails.
    h.dosName = made.dosName;
  });
  h.prefix = std::string(workFile.prefix);
  h.spec = records::FileSpec{h.prefix, workFile.recordLength, records::LockRank::kReceivablesLedger};
  h.file = records::DataFile::Open(h.spec, h.dosName, workFile.fileNumber, steps::kWorkFile);
  errors::Guard(steps::kWorkFile, [&] { h.file->Records().Lock(); });
}

// Valid only between CreateLockedWorkFile and DeleteLockedWorkFile; outside that the optional is
// empty and dereferencing it is undefined.
const records::DataFile& LockedWorkFile() { return *Held().file; }

std::string LockedWorkFileName() { return Held().dosName; }

void DeleteLockedWorkFile() {
  HeldWorkFile& h = Held();
  if (h.file) {
    errors::Guard(steps::kWorkFile, [&] { h.file->Records().Unlock(); });
    h.file->Close(steps::kWorkFile);
    h.file.reset();
  }
  if (h.dosName.empty()) return;
  const std::string name = h.dosName;
  // Cleared before the deletion, so a repeated call returns above instead of deleting the same
  // name twice; the copy keeps the name for the call below.
  h.dosName.clear();
  errors::Guard(steps::kWorkFile, [&] { work_files::DeleteWorkFile(name); });
}

void ShowEmptyFileStop(const CatalogueTables& tables, const ReportFrameValues& values) {
  PressSpace(tables.Message(values.emptyFileMessage), 24, Common().ShadowColour);
}

void LeaveReport(const ReportFrameValues& values, const CatalogueTables& tables, const LoopOutcome& outcome) {
  errors::EnterStep(steps::kExit);
  SharedCommon& c = Common();
  const ExitChoice choice = ChooseExit(values, outcome, IsSet(c.ReportToScreen), c.CallerCode, c.ProgramSuffix);
  screen::SetCursorVisible(true);
  screen::Locate(24, 1);
  // Must precede Leave, which does not come back.
  DeleteLockedWorkFile();
  frame::Leave(choice.program, tables.Message(choice.message), choice.callerCode);
}

}  // namespace hal::reports
