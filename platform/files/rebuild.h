// Rebuilding data files: NAME.NEW is written, then it replaces NAME.RND.
//
// One routine for one file or a set of files, crash-safe:
//  - the constructor takes the targets for this process (refused with 75
//    while another process has one open), so that nobody writes the old
//    files while the new ones are built, and creates each NAME.NEW empty
//    under its own exclusive lock;
//  - the caller writes the new files (through any record file it opens on
//    NewDosName) and may go on reading the old ones;
//  - Commit syncs the new files, renames each over its old file (the rename
//    replaces atomically) or removes the members marked for removal, syncs
//    the directory, all while the targets are still held, and moves this
//    process's open record files of the targets to the new files.
// For a set of several files the pending renames are recorded first, and
// the next open of any member finishes them, so that a crash between two
// renames never leaves a new file beside an old partner. A NAME.NEW without
// a complete record of a committed set is never promoted.
#pragma once

#include <string>
#include <vector>

namespace hal::files {

struct RebuildTarget {
  std::string dosName;  // the file to replace, usually NAME.RND
  bool remove = false;  // removed at commit instead of replaced
};

class Rebuild {
 public:
  explicit Rebuild(const std::string& dosName);
  explicit Rebuild(const std::vector<RebuildTarget>& targets);
  // Without a Commit the old files stay as they were and are released.
  ~Rebuild();
  Rebuild(const Rebuild&) = delete;
  Rebuild& operator=(const Rebuild&) = delete;

  // The DOS name of member `index`'s new file (NAME.NEW beside it).
  std::string NewDosName(size_t index) const;
  void Commit();

 private:
  struct Member;
  void Release();
  std::vector<Member> members_;
  bool done_ = false;
};

// Finishes the renames of a set left pending beside `hostPath`, when there
// are any. Called by every open of a record file.
void FinishPendingRenames(const std::string& hostPath);

// Tests: called at the named steps of a commit ("synced", "recorded",
// "renamed", "finished"), so that a test can stop the process there.
void SetRebuildStepHook(void (*hook)(const char* step));

}  // namespace hal::files
