/*
 * Turns the stored bytes of calls and note lines into structs and back. Decode and Encode of a
 * record share one layout, built on first use, so a change to an offset affects reading and
 * writing alike. Changing one also shifts the meaning of records already on file. The header
 * helpers read and replace the count in record 1 and differ between the two files in its width.
 */
#include "lib/records/phone/phone_records.h"

#include "lib/records/counted_table.h"
#include "platform/core/bytes.h"

namespace hal::popups {

using K = records::FieldKind;

// Each field starts where the previous one ends, through FirstNoteLine at bytes 73 to 76. NextCall
// has two bytes, while the link into the notes has four, like the record numbers there.
const records::Layout<PhoneCallRecord>& PhoneCallLayout() {
  using R = PhoneCallRecord;
  static const records::Layout<R> layout(kPhoneCallLength, {
      {"CustomerCode", 0, 6, K::kText, &R::CustomerCode},
      {"CallDate", 6, 6, K::kDateText, &R::CallDate},
      {"SalesrepCode", 12, 3, K::kText, &R::SalesrepCode},
      {"CallTime", 15, 5, K::kText, &R::CallTime},
      {"CallMinutes", 20, 3, K::kText, &R::CallMinutes},
      {"ActionCode", 23, 3, K::kText, &R::ActionCode},
      {"TalkTo", 26, 8, K::kText, &R::TalkTo},
      {"ShortNote", 34, 37, K::kText, &R::ShortNote},
      {"NextCall", 71, 2, K::kInt16, &R::NextCall},
      {"FirstNoteLine", 73, 4, K::kInt32, &R::FirstNoteLine},
  });
  return layout;
}

// NoteText runs from 14 to 85, so the link to the next line starts at 86.
const records::Layout<PhoneNoteLine>& PhoneNoteLayout() {
  using R = PhoneNoteLine;
  static const records::Layout<R> layout(kPhoneNoteLength, {
      {"CustomerCode", 0, 6, K::kText, &R::CustomerCode},
      {"SalesrepCode", 6, 3, K::kText, &R::SalesrepCode},
      {"CallTime", 9, 5, K::kText, &R::CallTime},
      {"NoteText", 14, 72, K::kText, &R::NoteText},
      {"NextLine", 86, 4, K::kInt32, &R::NextLine},
  });
  return layout;
}

PhoneCallRecord PhoneCallRecord::Decode(std::string_view b) { return PhoneCallLayout().Decode(b); }
std::string PhoneCallRecord::Encode() const { return PhoneCallLayout().Encode(*this); }

PhoneNoteLine PhoneNoteLine::Decode(std::string_view b) { return PhoneNoteLayout().Decode(b); }
std::string PhoneNoteLine::Encode() const { return PhoneNoteLayout().Encode(*this); }

PhoneWorkRecord PhoneWorkRecord::Decode(std::string_view b) {
  PhoneWorkRecord r;
  // Cuts off what follows the call, so the layout sees no more than one call record.
  r.call = PhoneCallRecord::Decode(b.substr(0, std::min<size_t>(b.size(), kPhoneCallLength)));
  r.callRecord = bytes::GetI16(b, kPhoneCallLength);
  return r;
}

std::string PhoneWorkRecord::Encode() const {
  std::string b = call.Encode();
  // Goes right behind the call, at the offset Decode reads it from.
  bytes::PutI16(b, kPhoneCallLength, callRecord);
  return b;
}

// Calls use the default count width and notes ask for kInt32. The functions that write the counts
// below have to keep to the same widths.
int PhoneCallCount(std::string_view header) { return records::StoredCount(header); }
int32_t PhoneNoteCount(std::string_view header) { return records::StoredCount(header, records::CountWidth::kInt32); }

// The header may be empty, as it is for a new file, so the record length is passed along with it.
std::string WithPhoneCallCount(std::string header, int count) {
  return records::WithStoredCount(std::move(header), count, kPhoneCallLength);
}

std::string WithPhoneNoteCount(std::string header, int32_t count) {
  return records::WithStoredCount(std::move(header), count, kPhoneNoteLength, records::CountWidth::kInt32);
}

}  // namespace hal::popups
