/*
 * Reads and writes phone calls and their note lines as typed records over two file handles, the
 * only state kept. A file has to be opened before it is read, written or locked; until then Must
 * raises a bad file number error. Record 1 of each file is the header with its count, and data
 * starts at record 2. Reads and writes take no lock themselves, so a caller that needs several
 * steps to hold together locks around them. The chain readers follow the link in each record to
 * the next one.
 */
#include "lib/records/phone/phone_files.h"

#include <set>

#include "lib/common/data_file_names.h"
#include "lib/errors/error_handler.h"
#include "lib/records/counted_table.h"
#include "lib/records/phone/phone_steps.h"

namespace hal::popups {

using errors::Guard;

namespace {

// Fills a short record with zero bytes so that decoding finds every field. A link that falls in
// the filled part reads as 0, which is not a data record and so ends a chain.
std::string Padded(std::string record, size_t length) {
  if (record.size() < length) record.resize(length, '\0');
  return record;
}

// Called inside Guard the error goes to the common handler; from CallsTarget and NotesTarget,
// which have no Guard, it goes straight to the caller.
files::RecordFile& Must(const std::unique_ptr<files::RecordFile>& f) {
  if (!f) throw DosError(err::kBadFileNumber, "phone log file not open");
  return *f;
}

}  // namespace

std::string PhoneCallFileName() { return DataFileName("ARPHONE"); }
std::string PhoneNoteFileName() { return DataFileName("ARPHMEMO"); }
std::string ActionCodeFileName() { return DataFileName(std::string(sales_manager::kActionCodeFile.name)); }

std::vector<std::string> LoadActionCodes() {
  return Guard(steps::kLoadActionCodes, [] {
    // Built inside the guarded body, so a retry starts from a fresh table instead of adding rows
    // twice. The empty first element puts row 1 at index 1.
    std::vector<std::string> table{""};
    auto file = files::RecordFile::Open(ActionCodeFileName(), kActionCodeLength);
    for (const std::string& row : records::CountedRows(*file)) {
      const sales_manager::ActionCodeRecord action = sales_manager::ActionCodeRecord::Decode(row);
      // Joined without a separator: the code is the first three characters and the text the rest.
      table.push_back(action.ActionCode + action.ActionText);
    }
    return table;
  });
}

void PhoneFiles::OpenCalls() {
  Guard(steps::kOpenPhoneFiles, [&] {
    // Lets go of the old handle first, so that if the open fails calls_ stays null and CallsOpen
    // says so.
    calls_.reset();
    calls_ = files::RecordFile::Open(PhoneCallFileName(), kPhoneCallLength);
  });
}

void PhoneFiles::CloseCalls() { calls_.reset(); }

void PhoneFiles::OpenNotes() {
  Guard(steps::kOpenPhoneFiles, [&] {
    notes_.reset();
    notes_ = files::RecordFile::Open(PhoneNoteFileName(), kPhoneNoteLength);
  });
}

void PhoneFiles::CloseAll() {
  calls_.reset();
  notes_.reset();
}

int PhoneFiles::CallCount() {
  return Guard(steps::kReadPhoneCounts, [&] {
    files::RecordFile& f = Must(calls_);
    // An empty file has no record 1 to read, so its count is 0.
    return f.LengthBytes() == 0 ? 0 : PhoneCallCount(f.Read(1));
  });
}

void PhoneFiles::WriteCallCount(int count) {
  Guard(steps::kWriteCounts, [&] {
    files::RecordFile& f = Must(calls_);
    // Starts from the stored header so that only the count changes; an empty file starts from an
    // empty string.
    f.Write(1, WithPhoneCallCount(f.LengthBytes() == 0 ? "" : f.Read(1), count));
  });
}

int32_t PhoneFiles::NoteCount() {
  return Guard(steps::kReadPhoneCounts, [&] {
    files::RecordFile& f = Must(notes_);
    return f.LengthBytes() == 0 ? 0 : PhoneNoteCount(f.Read(1));
  });
}

void PhoneFiles::WriteNoteCount(int32_t count) {
  Guard(steps::kWriteCounts, [&] {
    files::RecordFile& f = Must(notes_);
    f.Write(1, WithPhoneNoteCount(f.LengthBytes() == 0 ? "" : f.Read(1), count));
  });
}

PhoneCallRecord PhoneFiles::ReadCall(int record) {
  return Guard(steps::kReadCall, [&] {
    return PhoneCallRecord::Decode(Padded(Must(calls_).Read(record), kPhoneCallLength));
  });
}

void PhoneFiles::WriteCall(int record, const PhoneCallRecord& call) {
  // Encoded once outside Guard, so a retry writes the same bytes.
  const std::string bytes = call.Encode();
  Guard(steps::kWriteCall, [&] { Must(calls_).Write(record, bytes); });
}

PhoneNoteLine PhoneFiles::ReadNote(int32_t record) {
  return Guard(steps::kReadNoteLine, [&] {
    return PhoneNoteLine::Decode(Padded(Must(notes_).Read(record), kPhoneNoteLength));
  });
}

void PhoneFiles::WriteNote(int32_t record, const PhoneNoteLine& line) {
  const std::string bytes = line.Encode();
  Guard(steps::kWriteNoteLine, [&] { Must(notes_).Write(record, bytes); });
}

// Records 0 and 1 are turned down before the file is touched. The upper end is the file's own
// record count, not the count in the header, and it is asked afresh on each call.
bool PhoneFiles::IsCallRecord(int record) {
  return record >= 2 && record <= Guard(steps::kReadCall, [&] { return Must(calls_).RecordCount(); });
}

bool PhoneFiles::IsNoteRecord(int32_t record) {
  return record >= 2 &&
         record <= Guard(steps::kReadNoteLine, [&] { return Must(notes_).RecordCount(); });
}

void PhoneFiles::LockCalls() { Guard(steps::kLockPhoneFiles, [&] { Must(calls_).Lock(); }); }
void PhoneFiles::UnlockCalls() { Guard(steps::kUnlockPhoneFiles, [&] { Must(calls_).Unlock(); }); }
void PhoneFiles::LockNotes() { Guard(steps::kLockPhoneFiles, [&] { Must(notes_).Lock(); }); }
void PhoneFiles::UnlockNotes() { Guard(steps::kUnlockPhoneFiles, [&] { Must(notes_).Unlock(); }); }

// Carries a raw pointer to the open file, so the locks must be released before calls_ is reopened
// or closed.
records::LockTarget PhoneFiles::CallsTarget() const {
  return {&Must(calls_), kPhoneCallFile.rank, steps::kLockPhoneFiles, steps::kUnlockPhoneFiles};
}
records::LockTarget PhoneFiles::NotesTarget() const {
  return {&Must(notes_), kPhoneNoteFile.rank, steps::kLockPhoneFiles, steps::kUnlockPhoneFiles};
}

std::vector<std::pair<int, PhoneCallRecord>> ReadCallChain(PhoneFiles& files, int head, int most) {
  std::vector<std::pair<int, PhoneCallRecord>> chain;
  std::set<int> seen;
  // The order of the tests matters: a full list stops without touching the file, and a record is
  // marked as seen only once it is known to be in range. Links 5, 9, 5 give two calls, because the
  // second insert of 5 fails. A head of 0 gives an empty chain.
  for (int record = head; static_cast<int>(chain.size()) < most && files.IsCallRecord(record) &&
                          seen.insert(record).second;) {
    PhoneCallRecord call = files.ReadCall(record);
    // Copied out before `call` is moved into the list.
    const int next = call.NextCall;
    chain.emplace_back(record, std::move(call));
    record = next;
  }
  return chain;
}

std::vector<std::pair<int32_t, PhoneNoteLine>> ReadNoteChain(PhoneFiles& files, int32_t first,
                                                            int most) {
  std::vector<std::pair<int32_t, PhoneNoteLine>> chain;
  std::set<int32_t> seen;
  // The same three tests as for calls, with 32-bit record numbers; a `most` of 0 reads nothing.
  for (int32_t record = first; static_cast<int>(chain.size()) < most &&
                               files.IsNoteRecord(record) && seen.insert(record).second;) {
    PhoneNoteLine line = files.ReadNote(record);
    const int32_t next = line.NextLine;
    chain.emplace_back(record, std::move(line));
    record = next;
  }
  return chain;
}

}  // namespace hal::popups
