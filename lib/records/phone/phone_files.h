// The phone log's data files, on handles of its own (never the numbered
// scratch file 1, which a field search window under the log may hold):
// ARPHONE (calls), ARPHMEMO (note lines) and the action codes of SMACTCOD.
// Every operation runs inside the common error handler, which retries while
// another workstation holds a file locked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lib/records/lock_order.h"
#include "platform/files/record_file.h"
#include "lib/records/phone/phone_records.h"

namespace hal::popups {

std::string PhoneCallFileName();  // ARPHONE.RND
std::string PhoneNoteFileName();  // ARPHMEMO.RND
std::string ActionCodeFileName(); // SMACTCOD.RND

// The action codes table: element 0 unused, then each row's 3-character
// code and 30-character text, in file order. A missing or empty file gives
// no rows.
std::vector<std::string> LoadActionCodes();

class PhoneFiles {
 public:
  void OpenCalls();
  void CloseCalls();
  void OpenNotes();
  void CloseAll();
  bool CallsOpen() const { return calls_ != nullptr; }

  // Counts from the headers (0 for an empty file) and their rewrite, which
  // keeps every other header byte.
  int CallCount();
  void WriteCallCount(int count);
  int32_t NoteCount();
  void WriteNoteCount(int32_t count);

  PhoneCallRecord ReadCall(int record);
  void WriteCall(int record, const PhoneCallRecord& call);
  PhoneNoteLine ReadNote(int32_t record);
  void WriteNote(int32_t record, const PhoneNoteLine& line);

  // Whether `record` can be a call or note line of the file as it is now.
  bool IsCallRecord(int record);
  bool IsNoteRecord(int32_t record);

  void LockCalls();
  void UnlockCalls();
  void LockNotes();
  void UnlockNotes();
  // The open files' entries for TakeLocks.
  records::LockTarget CallsTarget() const;
  records::LockTarget NotesTarget() const;

 private:
  std::unique_ptr<files::RecordFile> calls_;
  std::unique_ptr<files::RecordFile> notes_;
};

// The calls of a chain from `head` with their record numbers, in chain
// order, at most `most`. A link that leaves the file, or a chain that runs
// in a circle, ends the walk.
std::vector<std::pair<int, PhoneCallRecord>> ReadCallChain(PhoneFiles& files, int head, int most);

// The note lines of a call from `first` with their record numbers, at most
// `most`, by the same rules.
std::vector<std::pair<int32_t, PhoneNoteLine>> ReadNoteChain(PhoneFiles& files, int32_t first,
                                                            int most);

}  // namespace hal::popups
