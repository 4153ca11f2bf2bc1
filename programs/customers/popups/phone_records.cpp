/*
 * Maps phone calls, their note lines and work-file entries to and from fixed byte positions, and
 * reads and sets the record counts at the start of the header records. Each Decode and its Encode
 * must agree on positions and widths, because the stored bytes carry no field marks.
 */
#include "programs/customers/popups/phone_records.h"

#include "platform/core/bytes.h"

namespace hal::popups {

namespace {

std::string Blank(std::string header, size_t length) {
  if (header.size() < length) header.resize(length, ' ');
  return header;
}

}  // namespace

PhoneCallRecord PhoneCallRecord::Decode(std::string_view b) {
  PhoneCallRecord r;
  r.CustomerCode = bytes::GetText(b, 0, 6);
  r.CallDate = bytes::GetText(b, 6, 6);
  r.SalesrepCode = bytes::GetText(b, 12, 3);
  r.CallTime = bytes::GetText(b, 15, 5);
  r.CallMinutes = bytes::GetText(b, 20, 3);
  r.ActionCode = bytes::GetText(b, 23, 3);
  r.TalkTo = bytes::GetText(b, 26, 8);
  r.ShortNote = bytes::GetText(b, 34, 37);
  r.NextCall = bytes::GetI16(b, 71);
  r.FirstNoteLine = bytes::GetI32(b, 73);
  return r;
}

// Each field starts where the one before it ends: ShortNote at 34 with 37 characters puts NextCall
// at 71, so widening one field shifts all later ones.
std::string PhoneCallRecord::Encode() const {
  std::string b;
  bytes::PutText(b, 0, 6, CustomerCode);
  bytes::PutText(b, 6, 6, CallDate);
  bytes::PutText(b, 12, 3, SalesrepCode);
  bytes::PutText(b, 15, 5, CallTime);
  bytes::PutText(b, 20, 3, CallMinutes);
  bytes::PutText(b, 23, 3, ActionCode);
  bytes::PutText(b, 26, 8, TalkTo);
  bytes::PutText(b, 34, 37, ShortNote);
  bytes::PutI16(b, 71, NextCall);
  bytes::PutI32(b, 73, FirstNoteLine);
  return b;
}

PhoneNoteLine PhoneNoteLine::Decode(std::string_view b) {
  PhoneNoteLine r;
  r.CustomerCode = bytes::GetText(b, 0, 6);
  r.SalesrepCode = bytes::GetText(b, 6, 3);
  r.CallTime = bytes::GetText(b, 9, 5);
  r.NoteText = bytes::GetText(b, 14, 72);
  r.NextLine = bytes::GetI32(b, 86);
  return r;
}

std::string PhoneNoteLine::Encode() const {
  std::string b;
  bytes::PutText(b, 0, 6, CustomerCode);
  bytes::PutText(b, 6, 3, SalesrepCode);
  bytes::PutText(b, 9, 5, CallTime);
  bytes::PutText(b, 14, 72, NoteText);
  // This link takes 4 bytes, as FirstNoteLine does, while NextCall takes 2.
  bytes::PutI32(b, 86, NextLine);
  return b;
}

PhoneWorkRecord PhoneWorkRecord::Decode(std::string_view b) {
  PhoneWorkRecord r;
  // The cut keeps the bytes of callRecord, which follow the call, out of the call's decoding.
  r.call = PhoneCallRecord::Decode(b.substr(0, std::min<size_t>(b.size(), kPhoneCallLength)));
  r.callRecord = bytes::GetI16(b, kPhoneCallLength);
  return r;
}

std::string PhoneWorkRecord::Encode() const {
  std::string b = call.Encode();
  bytes::PutI16(b, kPhoneCallLength, callRecord);
  return b;
}

int PhoneCallCount(std::string_view header) { return bytes::GetI16(header, 0); }
int32_t PhoneNoteCount(std::string_view header) { return bytes::GetI32(header, 0); }

// An empty header becomes a full record of spaces with the count over its first 2 bytes; in a
// longer one the bytes after the count are kept.
std::string WithPhoneCallCount(std::string header, int count) {
  header = Blank(std::move(header), kPhoneCallLength);
  bytes::PutI16(header, 0, count);
  return header;
}

std::string WithPhoneNoteCount(std::string header, int32_t count) {
  header = Blank(std::move(header), kPhoneNoteLength);
  bytes::PutI32(header, 0, count);
  return header;
}

}  // namespace hal::popups
