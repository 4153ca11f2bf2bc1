// The report frame's start-up and exit steps that come after the rights
// check and the catalogue (main calls frame::StartUp,
// rights::RequireRoutineRights and frame::LoadCatalogue first): the stop
// for an empty code table, the locked work file, the empty-file stop and
// the exit with its leaving message.
#pragma once

#include <string>

#include "lib/records/data_file.h"
#include "programs/reports/frame/catalogue_tables.h"
#include "programs/reports/frame/code_table_lists.h"
#include "programs/reports/frame/exit_choice.h"
#include "programs/reports/frame/frame_values.h"

namespace hal::reports {

// The table's message (1 terms, 2 types, 3 salesreps) with a beep and
// PressSpace on row 24, then RUMB with the block and CallerCode as they are.
[[noreturn]] void StopForEmptyCodeTable(const CatalogueTables& tables, EmptyCodeTable table);

// Creates the row's locked work file through the work-file routine (the
// prefix and the clock's minutes and seconds, or the next free suffix),
// sets WorkFileSuffix to the suffix used, opens it shared under the row's
// file number and locks it whole for the rest of the run.
void CreateLockedWorkFile(const ReportWorkFile& workFile);
// The open work file (after CreateLockedWorkFile).
const records::DataFile& LockedWorkFile();
// Its DOS name, "" when none was made in this run.
std::string LockedWorkFileName();
// Unlocks, closes and deletes the work file this run made; nothing else.
void DeleteLockedWorkFile();

// The row's empty-file message with PressSpace on row 24.
void ShowEmptyFileStop(const CatalogueTables& tables, const ReportFrameValues& values);

// The exit: the path of ChooseExit, its message centred on row 24, the work
// file deleted, CallerCode set, all files closed and the chain.
[[noreturn]] void LeaveReport(const ReportFrameValues& values, const CatalogueTables& tables,
                              const LoopOutcome& outcome);

}  // namespace hal::reports
