// The records of the customer phone-call log: the calls of ARPHONE (77
// bytes), their note lines in ARPHMEMO (90 bytes), the phone log's work
// records (a call and its ARPHONE record number, 79 bytes); the action
// codes of SMACTCOD are the sales-manager files' own record. Record 1 of ARPHONE holds the call count in
// bytes 1-2, record 1 of ARPHMEMO the note-line count in bytes 1-4; the
// other header bytes are kept on every rewrite.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/records/data_file.h"
#include "lib/records/field_layout.h"
#include "lib/records/sales_manager/sales_manager_records.h"

namespace hal::popups {

inline constexpr int kPhoneCallLength = 77;
inline constexpr int kPhoneNoteLength = 90;
inline constexpr int kPhoneWorkLength = 79;
inline constexpr int kActionCodeLength = sales_manager::kActionCodeLength;

inline constexpr int kNoteTextWidth = 72;
// Calls and note lines are linked through 2-byte record numbers.
inline constexpr int kLastPhoneRecord = 32767;
inline constexpr records::FileSpec kPhoneCallFile{"ARPHONE", kPhoneCallLength,
                                                  records::LockRank::kPhoneCalls};
inline constexpr records::FileSpec kPhoneNoteFile{"ARPHMEMO", kPhoneNoteLength,
                                                  records::LockRank::kPhoneNotes};

// A note line that no longer belongs to its call.
inline constexpr std::string_view kDroppedNoteMark = "*@*@*@";

struct PhoneCallRecord;
struct PhoneNoteLine;
// The field tables of a call and a note line.
const records::Layout<PhoneCallRecord>& PhoneCallLayout();
const records::Layout<PhoneNoteLine>& PhoneNoteLayout();

struct PhoneCallRecord {
  std::string CustomerCode;
  std::string CallDate;      // YYMMDD
  std::string SalesrepCode;
  std::string CallTime;      // HH:MM
  std::string CallMinutes;
  std::string ActionCode;
  std::string TalkTo;
  std::string ShortNote;
  int NextCall = 0;          // 2 bytes
  int32_t FirstNoteLine = 0; // 4 bytes

  static PhoneCallRecord Decode(std::string_view bytes);
  std::string Encode() const;
  bool operator==(const PhoneCallRecord&) const = default;
};

struct PhoneNoteLine {
  std::string CustomerCode;
  std::string SalesrepCode;
  std::string CallTime;
  std::string NoteText;
  int32_t NextLine = 0;      // 4 bytes

  bool IsDropped() const { return CustomerCode == kDroppedNoteMark; }
  static PhoneNoteLine Decode(std::string_view bytes);
  std::string Encode() const;
};

struct PhoneWorkRecord {
  PhoneCallRecord call;
  int callRecord = 0;  // 78, 2: the call's record in ARPHONE, 0 for the new call

  static PhoneWorkRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// Counts in the header records, and the headers with a new count (every
// other byte kept; an empty header gets blanks).
int PhoneCallCount(std::string_view header);
int32_t PhoneNoteCount(std::string_view header);
std::string WithPhoneCallCount(std::string header, int count);
std::string WithPhoneNoteCount(std::string header, int32_t count);

}  // namespace hal::popups
