#include "programs/customers/DASK/popups/phone_log_save.h"

#include <algorithm>
#include <optional>

#include "platform/files/file_numbers.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/customer_locks.h"

namespace hal::popups {

namespace {

// Writes `texts` as note lines of `call` after the last one counted,
// chained in order; returns the first line's record (0 when none). The
// count is left to the caller.
int32_t WriteNoteLines(PhoneFiles& files, const PhoneCallRecord& call,
                       const std::vector<std::string>& texts, int32_t noteCount) {
  if (texts.empty()) return 0;
  const int32_t first = noteCount + 2;
  for (size_t i = 0; i < texts.size(); ++i) {
    PhoneNoteLine line;
    line.CustomerCode = call.CustomerCode;
    line.SalesrepCode = call.SalesrepCode;
    line.CallTime = call.CallTime;
    line.NoteText = texts[i];
    const int32_t record = first + static_cast<int32_t>(i);
    line.NextLine = i + 1 < texts.size() ? record + 1 : 0;
    files.WriteNote(record, line);
  }
  return first;
}

// The same, counted at once.
int32_t AppendNoteLines(PhoneFiles& files, const PhoneCallRecord& call,
                        const std::vector<std::string>& texts, int32_t& noteCount) {
  const int32_t first = WriteNoteLines(files, call, texts, noteCount);
  if (first == 0) return 0;
  noteCount += static_cast<int32_t>(texts.size());
  files.WriteNoteCount(noteCount);
  return first;
}

bool NotesFit(int32_t noteCount, size_t added) {
  return static_cast<int64_t>(noteCount) + 1 + static_cast<int64_t>(added) <= kLastPhoneRecord;
}

// The customer record whose call chain a call of `code` belongs to: found
// in the index when it is open, else the customer on the screen.
std::optional<customers::CustomerRecord> CustomerOfCall(const PhoneContext& context,
                                                        const std::string& code) {
  if (files::IsNumberOpen(customers::kCustomerIndexFile)) {
    const customers::IndexFind found = customers::FindShipTo(code);
    if (!found.Found()) return std::nullopt;
    return customers::ReadCustomer(found.recordNumber);
  }
  customers::CustomerRecord onScreen = customers::ReadCustomer(context.recordNumber);
  if (onScreen.ShipToCode != code) return std::nullopt;
  return onScreen;
}

// A new call is linked into its chain before it is counted (below). A save
// stopped between the two leaves the call after the last one counted,
// reached by its chain: it is counted now, with its note lines, before a
// new call could take its place. A call there that no chain reaches is
// only the leftover of a save stopped before its link, and is overwritten.
void CountCallLeftUncounted(PhoneFiles& files, const PhoneContext& context, int& callCount,
                            int32_t& noteCount) {
  const int record = callCount + 2;
  if (record > kLastPhoneRecord || !files.IsCallRecord(record)) return;
  const PhoneCallRecord stray = files.ReadCall(record);
  const std::optional<customers::CustomerRecord> owner = CustomerOfCall(context, stray.CustomerCode);
  if (!owner) return;
  const auto chain = ReadCallChain(files, owner->PhoneChainHead, record);
  const bool linked = std::any_of(chain.begin(), chain.end(),
                                  [&](const auto& entry) { return entry.first == record; });
  if (!linked) return;
  int32_t lastNote = noteCount + 1;
  for (const auto& [line, note] : ReadNoteChain(files, stray.FirstNoteLine, kLastPhoneRecord))
    lastNote = std::max(lastNote, line);
  if (lastNote > noteCount + 1) {
    noteCount = lastNote - 1;
    files.WriteNoteCount(noteCount);
  }
  ++callCount;
  files.WriteCallCount(callCount);
}

// The note lines and the call are written after the last ones counted,
// where no chain reaches them; the link to the call makes it part of the
// log in one write; the counts follow. A stop before the link leaves the
// log as it was; one after it is finished by the next save.
SaveResult SaveNewCall(PhoneFiles& files, const PhoneContext& context,
                       customers::CustomerRecord& customer, const PhoneWorkRecord& work,
                       const std::vector<std::string>& notes) {
  int callCount = files.CallCount();
  int32_t noteCount = files.NoteCount();
  if (callCount < 0) return SaveResult::kCallFileFull;
  CountCallLeftUncounted(files, context, callCount, noteCount);
  customer = customers::ReadCustomer(context.recordNumber);
  const int record = callCount + 2;
  if (record > kLastPhoneRecord) return SaveResult::kCallFileFull;
  if (!notes.empty() && !NotesFit(noteCount, notes.size())) return SaveResult::kNoteFileFull;

  // The chain as it is now: another station may have added a call.
  const auto chain = ReadCallChain(files, customer.PhoneChainHead, callCount + 1);

  PhoneCallRecord call = work.call;
  call.NextCall = 0;
  call.FirstNoteLine = WriteNoteLines(files, call, notes, noteCount);
  files.WriteCall(record, call);
  if (chain.empty()) {
    customer.PhoneChainHead = record;
    customers::WriteCustomer(context.recordNumber, customer);
  } else {
    PhoneCallRecord last = chain.back().second;
    last.NextCall = record;
    files.WriteCall(chain.back().first, last);
  }
  if (!notes.empty()) files.WriteNoteCount(noteCount + static_cast<int32_t>(notes.size()));
  files.WriteCallCount(callCount + 1);
  return SaveResult::kSaved;
}

SaveResult SaveChangedCall(PhoneFiles& files, const PhoneWorkRecord& work,
                           const std::vector<std::string>& notes) {
  if (!files.IsCallRecord(work.callRecord)) return SaveResult::kCustomerChanged;
  const PhoneCallRecord onDisk = files.ReadCall(work.callRecord);
  if (onDisk.CustomerCode != work.call.CustomerCode) return SaveResult::kCustomerChanged;
  int32_t noteCount = files.NoteCount();

  PhoneCallRecord call = work.call;
  call.NextCall = onDisk.NextCall;
  call.FirstNoteLine = onDisk.FirstNoteLine;
  auto existing = ReadNoteChain(files, onDisk.FirstNoteLine, kLastPhoneRecord);
  const size_t reused = std::min(existing.size(), notes.size());
  const std::vector<std::string> added(notes.begin() + static_cast<std::ptrdiff_t>(reused), notes.end());
  if (!added.empty() && !NotesFit(noteCount, added.size())) return SaveResult::kNoteFileFull;

  for (size_t i = 0; i < existing.size(); ++i) {
    PhoneNoteLine& line = existing[i].second;
    if (i < notes.size()) {
      // A reused line belongs to the call again, even one dropped before.
      line.CustomerCode = call.CustomerCode;
      line.SalesrepCode = call.SalesrepCode;
      line.CallTime = call.CallTime;
      line.NoteText = notes[i];
    } else {
      line.CustomerCode = std::string(kDroppedNoteMark);
    }
  }
  const int32_t firstAdded = AppendNoteLines(files, call, added, noteCount);
  if (firstAdded != 0) {
    if (existing.empty())
      call.FirstNoteLine = firstAdded;
    else
      existing.back().second.NextLine = firstAdded;
  }
  for (const auto& [record, line] : existing) files.WriteNote(record, line);
  files.WriteCall(work.callRecord, call);
  return SaveResult::kSaved;
}

}  // namespace

std::string SaveRefusal(SaveResult result) {
  switch (result) {
    case SaveResult::kCustomerChanged:
      return "Customer record has been changed, message not saved.";
    case SaveResult::kCallFileFull:
      return "Call file is full, run purge: message not saved.";
    case SaveResult::kNoteFileFull:
      return "Note file is full, run purge: message not saved.";
    case SaveResult::kSaved:
      break;
  }
  return "";
}

SaveResult SavePhoneCall(PhoneFiles& files, const PhoneContext& context,
                         const PhoneWorkRecord& call, const std::vector<std::string>& notes) {
  files.OpenCalls();
  SaveResult result;
  // The customer file, ARPHONE and ARPHMEMO, released in reverse order
  // however the save ends. Unlocking makes the writes durable: a failure
  // there is the save's failure and goes to the common error handler.
  result = records::WithLocks(
      {customers::CustomerFileTarget(), files.CallsTarget(), files.NotesTarget()}, [&] {
        customers::CustomerRecord customer = customers::ReadCustomer(context.recordNumber);
        if (!IsContextCustomer(context, customer) || customer.ShipToCode != call.call.CustomerCode)
          return SaveResult::kCustomerChanged;
        if (call.callRecord == 0) return SaveNewCall(files, context, customer, call, notes);
        return SaveChangedCall(files, call, notes);
      });
  files.CloseCalls();
  return result;
}

}  // namespace hal::popups
