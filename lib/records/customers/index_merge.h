// The merge of the customer index (ShuffleIndices): the overflow list and
// the main list, without their deleted entries, become one main list in code
// order, and ARCUSTS's ActiveCount becomes the number of live entries.
//
// The result is built whole in the work file ARINDEX.NEW while ARINDEX is
// only read; ARINDEX.NEW is synced and marked complete, then copied back over
// ARINDEX (other workstations keep ARINDEX open, so it is not renamed) and
// deleted while ARINDEX is still locked. Should the program stop during the
// copy-back, the next start finishes it from the complete work file; an
// incomplete work file is never used (ARINDEX, not yet written, stays valid)
// and the next merge overwrites it. A complete work file is copied back
// again also when only its delete had been missed: every writer of ARINDEX
// finishes it under the lock before it writes, so the index cannot have
// changed since.
//
// Locks: ARINDEX, ARINDEX.NEW, ARCUSTS in this order (ARINDEX before ARCUSTS
// as everywhere), released in reverse order.
#pragma once

#include <optional>
#include <string>

namespace hal::customers {

struct MergeResult {
  int liveEntries = 0;     // the new main list, and ActiveCount
  int droppedEntries = 0;  // deleted entries left out
  // The counts did not fit the file, or a list was out of order: nothing
  // was written.
  bool indexDamaged = false;
};

// Merges now. `progressMessage` ("Shuffling indices, pass [ ] index [      ]")
// is shown on row 24 from column 19 with the pass and each code moved; ""
// shows nothing. Files 2 and 4 are open again afterwards.
MergeResult ShuffleIndices(const std::string& progressMessage);

// Merges when the overflow list, read again under the lock, holds
// kMergeThreshold entries or more (another workstation may have merged
// meanwhile). Returns the result when it merged.
std::optional<MergeResult> ShuffleIndicesIfDue(const std::string& progressMessage);

// At start-up: finishes a merge that stopped during its copy-back. An
// incomplete work file is left alone: it may be the file utilities' rebuild
// of the index under the same name. Returns true when ARINDEX was completed
// from the work file. Files 2 and 4 are open afterwards.
bool RepairInterruptedMerge();

// Finishing a stopped merge, as OpenCustomerIndex and LockCustomerIndex do:
// the first with file 2 open and not locked, the second with it locked.
void FinishPendingMerge();
void FinishPendingMergeLocked();

// Tests: called with the name of each step of the merge as it is reached:
// "pass 1", "pass 2", "pass 3", "work file written", "work file complete",
// "copy-back half", "copy-back entries", "copy-back done". nullptr: none.
using MergeStepHook = void (*)(const char* step);
void SetMergeStepHook(MergeStepHook hook);

// The 8-byte record written behind the merged entries of ARINDEX.NEW once
// everything before it is on disk: it marks the work file complete.
inline constexpr char kMergeCompleteMark[] = "MERGEDOK";

}  // namespace hal::customers
