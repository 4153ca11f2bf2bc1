// Work files: a program's scratch files in the shared data directory, named
// NewFileName(prefix + suffix) with a suffix taken from the clock, so that
// workstations do not share one.
//
// CreateWorkFile makes the file for this run alone. It is created new,
// never through a link planted under the name (the link is removed, its
// target left alone). A file of the name that no process has open is the
// leftover of an interrupted run and is deleted; a name that another
// process, or this one, has open is passed over for the next suffix. Names
// are compared as DOS cuts them, so a prefix of five letters passes over to
// the next suffix that still makes another file name.
//
// The file is held open for the whole run, so that no other station takes
// it for a leftover, and it is deleted when the program deletes it or, at
// the latest, on the program's way out: at exit, at a fatal end (the error
// handler's, a hang-up's) and before a chain or a start anew (the frame
// calls DeleteAllWorkFiles). Only files created here are ever deleted.
#pragma once

#include <string>
#include <vector>

namespace hal::work_files {

// The four digits of the minutes and seconds of the time of day.
std::string ClockSuffix();

struct WorkFileName {
  std::string suffix;   // the suffix asked for, or the later one taken
  std::string dosName;  // NewFileName(prefix + suffix)
};

// Creates the work file of `prefix` under `suffix` (four digits; its digits
// are taken as a number) or the next free suffix, empty. Failures other
// than a taken name are DosErrors, for the caller's Guard; no free name at
// all is 75.
WorkFileName CreateWorkFile(const std::string& prefix, const std::string& suffix);

// Deletes the work file `dosName` that CreateWorkFile made in this run;
// opens of this process may still be there. Any other name is left alone.
// Refused with 75 while another process has the file open.
void DeleteWorkFile(const std::string& dosName);

// Deletes every work file of this run, never failing: the ways out.
void DeleteAllWorkFiles();

// The DOS names of the work files this run holds, in the order made.
std::vector<std::string> HeldWorkFiles();

}  // namespace hal::work_files
